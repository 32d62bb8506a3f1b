#pragma once
// Crafted XML documents that every reader of documents from outside must refuse.
#include <string>

namespace kalvar::test {

// About 110 KB of text: a document type declaration of `root` with one 50 KB internal
// entity, and `body` (the document element and what it holds) with the entity referenced
// 20,000 times in place of each "@". A reader that expands it takes a gigabyte per "@".
std::string quadraticEntityDocument(const std::string& root, const std::string& body);

}  // namespace kalvar::test
