#pragma once
// Writing XML documents: a thin layer over the libxml2 tree, as the declaration builder and the
// models write the ministry's declarations.
//
//  * Every element is created in a namespace given by its URI. The prefix follows from the
//    declarations in scope: a URI declared on an ancestor (as the default namespace or under a
//    prefix) is used through that declaration; a URI declared nowhere is declared as the
//    default namespace of the new element. The empty URI is "no namespace" (a default
//    namespace in scope is undeclared on the element with xmlns="").
//  * A child created by name alone is placed in the default namespace in scope at its parent
//    (the form's "tns" namespace of a declaration), or in no namespace when none is declared.
//  * Namespace declarations are made explicitly on an element (usually the root). A URI is
//    escaped when written, whatever it holds; a prefix that is not an XML name is refused.
//  * Attributes carry no namespace and keep the order in which they were set.
//  * Texts are UTF-8 and are escaped when the document is written; characters that XML 1.0
//    cannot carry (control characters other than tab, line feed and carriage return, U+FFFE,
//    U+FFFF) are left out and a byte that is not valid UTF-8 becomes U+FFFD, so the document
//    written is always well-formed.
//  * Output is UTF-8 with an XML declaration.
#include <memory>
#include <string>
#include <string_view>

struct _xmlDoc;
struct _xmlNode;

namespace kalvar {

class XmlElement {
public:
  XmlElement() = default;
  explicit XmlElement(_xmlNode* node) : node_(node) {}

  bool valid() const { return node_ != nullptr; }
  explicit operator bool() const { return valid(); }

  // Children: an empty name adds nothing and gives an invalid element (on which every writer
  // does nothing), so that the document stays well-formed.
  // A new last child in the namespace of the URI (empty: no namespace).
  XmlElement addChild(std::string_view name, std::string_view namespaceUri);
  // A new last child in the default namespace in scope at this element.
  XmlElement addChild(std::string_view name);
  // A new last child in the namespace of the URI holding the text.
  XmlElement addTextChild(std::string_view name, std::string_view namespaceUri, std::string_view text);

  // Sets (or replaces) the attribute without namespace. An empty name sets nothing.
  void setAttribute(std::string_view name, std::string_view value);
  // Appends the text (escaped on output).
  void addText(std::string_view text);
  // Declares a namespace on this element: the default namespace for an empty prefix, else the
  // prefix. A prefix this element already declares gets the new URI. Raises
  // std::invalid_argument for a prefix that is not an XML name without a colon, or is "xmlns"
  // (or "xml" bound elsewhere than to its own namespace).
  void declareNamespace(std::string_view prefix, std::string_view uri);

  // Readers, mostly for tests and for callers that look at what was written.
  std::string name() const;
  std::string namespaceUri() const;
  std::string prefix() const;
  std::string text() const;
  std::string attribute(std::string_view name) const;
  XmlElement firstChild() const;
  XmlElement nextSibling() const;
  // The first child element of that local name, in any namespace.
  XmlElement child(std::string_view name) const;

  _xmlNode* raw() const { return node_; }

private:
  _xmlNode* node_ = nullptr;
};

class XmlDocument {
public:
  XmlDocument();
  ~XmlDocument();
  XmlDocument(XmlDocument&&) noexcept;
  XmlDocument& operator=(XmlDocument&&) noexcept;
  XmlDocument(const XmlDocument&) = delete;
  XmlDocument& operator=(const XmlDocument&) = delete;

  // The root element in the namespace of the URI, which becomes its default namespace
  // (empty: no namespace). A second call replaces the root.
  XmlElement createRoot(std::string_view name, std::string_view namespaceUri);
  XmlElement root() const;

  // The document as UTF-8 text with the XML declaration; `indent` lays it out on lines.
  std::string toString(bool indent = false) const;
  // Writes toString to the file; throws std::runtime_error when the file cannot be written.
  void save(const std::string& path, bool indent = false) const;

  // Parses UTF-8 text without loading a DTD or any external entity and without network
  // access; throws XmlReadError (a std::runtime_error) with the parser's message when it is not
  // well-formed, and refuses a document type declaration (see XmlRead.h).
  static XmlDocument parse(std::string_view text);

  _xmlDoc* raw() const { return doc_; }

private:
  explicit XmlDocument(_xmlDoc* doc) : doc_(doc) {}
  _xmlDoc* doc_ = nullptr;
};

}  // namespace kalvar
