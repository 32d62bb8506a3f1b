#pragma once
// Reading XML documents that come from outside the program (code lists, the ministry's
// schemas, the gateway's answers): no DTD is loaded, no entity substituted, nothing fetched
// from the network, no message written to standard error.
//
// A document with a document type declaration is refused as soon as the parser meets it,
// before any of it is taken in: that is where entities are declared, and a few kilobytes of
// entity references expand to gigabytes when the tree is read. None of the documents the
// program reads needs one.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

struct _xmlDoc;

namespace kalvar {

struct XmlDocFree {
  void operator()(_xmlDoc* doc) const;
};
using XmlDocHandle = std::unique_ptr<_xmlDoc, XmlDocFree>;

// Why a document was not read: the parser's message with its line, or the refusal.
class XmlReadError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The message of a refused document type declaration.
extern const char* const kXmlDoctypeRefused;

// The parsed file or text; raises XmlReadError when it cannot be read, is not well-formed or
// carries a document type declaration.
XmlDocHandle readXmlFile(const std::string& path);
XmlDocHandle readXmlText(std::string_view text);

}  // namespace kalvar
