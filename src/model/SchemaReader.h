#pragma once
// Reading the ministry's schema file of a form: the namespaces that a declaration of the
// form must declare and the order in which the schema allows the attachment elements.

#include <string>
#include <utility>
#include <vector>

namespace kalvar {

struct FormSchema {
    // "xmlns:prefix" and URI of every namespace declared on a top-level node, in document
    // order; the schema language's own prefixes (xsd, kk, kusex, kw, ssr) are left out.
    std::vector<std::pair<std::string, std::string>> declarations;
    // Every "ref" attribute of the document whose value contains "Zalacznik_", in document
    // order (usually "prefix:Zalacznik_...").
    std::vector<std::string> attachmentRefs;
};

// A file that does not exist gives two empty lists and no report. A file that is not
// well-formed XML throws std::runtime_error with the parser's message. The parser never
// loads a DTD, never substitutes external entities and never reaches the network.
FormSchema ReadFormSchema(const std::string& path);

}  // namespace kalvar
