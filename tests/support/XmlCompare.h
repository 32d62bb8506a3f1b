#pragma once
// Comparing XML documents after parsing: two documents are equal when their element trees are
// equal, whatever prefixes name their namespaces and however they are laid out.
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/XmlWriter.h"

namespace kalvar::test {

// One line per element, indented by depth: "{namespace}name", its attributes in document order
// as ` name="value"` (namespace declarations left out) and its own text after " = ": exactly as
// written for an element of text alone, trimmed for one with child elements.
// Throws std::runtime_error when the text is not well-formed XML.
std::string canonicalXml(std::string_view xml);

// The child elements of an element, in order, as "name=text" (local names).
std::vector<std::string> childTexts(XmlElement parent);

}  // namespace kalvar::test
