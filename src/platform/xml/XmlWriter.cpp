#include "platform/xml/XmlWriter.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include "platform/xml/XmlRead.h"

#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kalvar {

namespace {

const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

std::string S(const xmlChar* s) { return s ? std::string(reinterpret_cast<const char*>(s)) : std::string(); }

// The text without the characters XML 1.0 cannot carry (control characters other than tab,
// line feed and carriage return, U+FFFE and U+FFFF); a byte that does not belong to a valid
// UTF-8 sequence becomes U+FFFD, so that the document written stays well-formed.
std::string Dozwolone(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto u = static_cast<unsigned char>(text[i]);
    if (u < 0x80) {
      if (u >= 0x20 || u == '\t' || u == '\n' || u == '\r') out.push_back(static_cast<char>(u));
      ++i;
      continue;
    }
    // Length and smallest code point of the sequence a lead byte starts.
    std::size_t n = 0;
    char32_t cp = 0, min = 0;
    if (u >= 0xC2 && u <= 0xDF) n = 2, cp = u & 0x1F, min = 0x80;
    else if (u >= 0xE0 && u <= 0xEF) n = 3, cp = u & 0x0F, min = 0x800;
    else if (u >= 0xF0 && u <= 0xF4) n = 4, cp = u & 0x07, min = 0x10000;
    bool dobry = n > 0 && i + n <= text.size();
    for (std::size_t k = 1; dobry && k < n; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      if ((c & 0xC0) != 0x80) dobry = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (dobry && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) dobry = false;
    if (!dobry) {
      out += "\xEF\xBF\xBD";
      ++i;
      continue;
    }
    if (cp != 0xFFFE && cp != 0xFFFF) out.append(text.substr(i, n));
    i += n;
  }
  return out;
}

// The namespace declared on the node itself under the prefix (nullptr: the default one).
xmlNsPtr WlasnaDeklaracja(xmlNodePtr node, const xmlChar* prefix) {
  for (xmlNsPtr ns = node->nsDef; ns; ns = ns->next) {
    if (prefix == nullptr ? ns->prefix == nullptr : (ns->prefix && xmlStrEqual(ns->prefix, prefix))) return ns;
  }
  return nullptr;
}

// A default namespace with a non-empty URI in scope at the node.
xmlNsPtr DomyslnaWZasiegu(xmlNodePtr node) {
  xmlNsPtr ns = xmlSearchNs(node->doc, node, nullptr);
  return ns && ns->href && ns->href[0] != 0 ? ns : nullptr;
}

void UstawNamespace(xmlNodePtr node, const std::string& uri) {
  // (uri is already free of characters XML cannot carry)
  if (uri.empty()) {
    // No namespace: undeclare a default namespace the element would otherwise inherit.
    if (node->parent && node->parent->type == XML_ELEMENT_NODE && DomyslnaWZasiegu(node->parent))
      xmlNewNs(node, X(uri), nullptr);
    return;
  }
  xmlNsPtr ns = xmlSearchNsByHref(node->doc, node, X(uri));
  if (!ns) ns = xmlNewNs(node, X(uri), nullptr);
  xmlSetNs(node, ns);
}

// libxml2 writes a namespace URI as it stands, only choosing the quotes: a URI holding "&" or
// "<" would make the document unreadable. For the time of one writing every URI that needs it
// is replaced by its escaped form (the quotes then never need choosing), and put back after.
class EscapedNamespaceUris {
 public:
  explicit EscapedNamespaceUris(xmlNodePtr root) { Walk(root); }
  ~EscapedNamespaceUris() {
    for (auto& [ns, original] : swapped_) {
      xmlFree(const_cast<xmlChar*>(ns->href));
      ns->href = original;
    }
  }
  EscapedNamespaceUris(const EscapedNamespaceUris&) = delete;
  EscapedNamespaceUris& operator=(const EscapedNamespaceUris&) = delete;

 private:
  void Walk(xmlNodePtr node) {
    for (; node; node = node->next) {
      if (node->type != XML_ELEMENT_NODE) continue;
      for (xmlNsPtr ns = node->nsDef; ns; ns = ns->next) {
        const std::string href = S(ns->href);
        std::string escaped;
        for (char c : href) {
          switch (c) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\t': escaped += "&#9;"; break;
            case '\n': escaped += "&#10;"; break;
            case '\r': escaped += "&#13;"; break;
            default: escaped += c;
          }
        }
        if (escaped == href) continue;
        swapped_.emplace_back(ns, const_cast<xmlChar*>(ns->href));
        ns->href = xmlStrdup(X(escaped));
      }
      Walk(node->children);
    }
  }
  std::vector<std::pair<xmlNsPtr, xmlChar*>> swapped_;
};

}  // namespace

// ---- XmlElement -----------------------------------------------------------------------

XmlElement XmlElement::addChild(std::string_view name, std::string_view namespaceUri) {
  if (!node_ || name.empty()) return XmlElement();
  const std::string n(name);
  xmlNodePtr child = xmlNewDocNode(node_->doc, nullptr, X(n), nullptr);
  xmlAddChild(node_, child);
  UstawNamespace(child, Dozwolone(namespaceUri));
  return XmlElement(child);
}

XmlElement XmlElement::addChild(std::string_view name) {
  if (!node_ || name.empty()) return XmlElement();
  const std::string n(name);
  xmlNodePtr child = xmlNewDocNode(node_->doc, nullptr, X(n), nullptr);
  xmlAddChild(node_, child);
  if (xmlNsPtr ns = DomyslnaWZasiegu(node_)) xmlSetNs(child, ns);
  return XmlElement(child);
}

XmlElement XmlElement::addTextChild(std::string_view name, std::string_view namespaceUri, std::string_view text) {
  XmlElement e = addChild(name, namespaceUri);
  e.addText(text);
  return e;
}

void XmlElement::setAttribute(std::string_view name, std::string_view value) {
  if (!node_ || name.empty()) return;
  if (name == "xmlns") return declareNamespace("", value);
  if (name.substr(0, 6) == "xmlns:") return declareNamespace(name.substr(6), value);
  const std::string n(name), v(Dozwolone(value));
  xmlSetProp(node_, X(n), X(v));
}

void XmlElement::addText(std::string_view text) {
  if (!node_ || text.empty()) return;
  const std::string t = Dozwolone(text);
  if (t.empty()) return;
  xmlAddChild(node_, xmlNewDocTextLen(node_->doc, X(t), static_cast<int>(t.size())));
}

void XmlElement::declareNamespace(std::string_view prefix, std::string_view uri) {
  if (!node_) return;
  const std::string p(prefix), u(Dozwolone(uri));
  // A prefix must be an XML name without a colon, and "xmlns" and "xml" are the language's own.
  if (!p.empty() && (xmlValidateNCName(X(p), 0) != 0 || p == "xmlns" ||
                     (p == "xml" && u != reinterpret_cast<const char*>(XML_XML_NAMESPACE))))
    throw std::invalid_argument("Nieprawidłowy prefiks przestrzeni nazw XML: \"" + p + "\"");
  // A prefix cannot be bound to the empty URI.
  if (!p.empty() && u.empty()) return;
  const xmlChar* px = p.empty() ? nullptr : X(p);
  if (xmlNsPtr ns = WlasnaDeklaracja(node_, px)) {
    xmlFree(const_cast<xmlChar*>(ns->href));
    ns->href = xmlStrdup(X(u));
    return;
  }
  xmlNewNs(node_, X(u), px);
}

std::string XmlElement::name() const { return node_ ? S(node_->name) : std::string(); }
std::string XmlElement::namespaceUri() const { return node_ && node_->ns ? S(node_->ns->href) : std::string(); }
std::string XmlElement::prefix() const { return node_ && node_->ns ? S(node_->ns->prefix) : std::string(); }

std::string XmlElement::text() const {
  if (!node_) return {};
  xmlChar* c = xmlNodeGetContent(node_);
  std::string t = S(c);
  xmlFree(c);
  return t;
}

std::string XmlElement::attribute(std::string_view name) const {
  if (!node_) return {};
  const std::string n(name);
  xmlChar* c = xmlGetNoNsProp(node_, X(n));
  std::string t = S(c);
  xmlFree(c);
  return t;
}

XmlElement XmlElement::firstChild() const { return XmlElement(node_ ? xmlFirstElementChild(node_) : nullptr); }
XmlElement XmlElement::nextSibling() const { return XmlElement(node_ ? xmlNextElementSibling(node_) : nullptr); }

XmlElement XmlElement::child(std::string_view name) const {
  for (XmlElement e = firstChild(); e; e = e.nextSibling())
    if (e.name() == name) return e;
  return XmlElement();
}

// ---- XmlDocument ----------------------------------------------------------------------

XmlDocument::XmlDocument() : doc_(xmlNewDoc(BAD_CAST "1.0")) {}

XmlDocument::~XmlDocument() {
  if (doc_) xmlFreeDoc(doc_);
}

XmlDocument::XmlDocument(XmlDocument&& o) noexcept : doc_(o.doc_) { o.doc_ = nullptr; }

XmlDocument& XmlDocument::operator=(XmlDocument&& o) noexcept {
  if (this != &o) {
    if (doc_) xmlFreeDoc(doc_);
    doc_ = o.doc_;
    o.doc_ = nullptr;
  }
  return *this;
}

XmlElement XmlDocument::createRoot(std::string_view name, std::string_view namespaceUri) {
  const std::string n(name), u(Dozwolone(namespaceUri));
  xmlNodePtr root = xmlNewDocNode(doc_, nullptr, X(n), nullptr);
  if (!u.empty()) xmlSetNs(root, xmlNewNs(root, X(u), nullptr));
  if (xmlNodePtr old = xmlDocSetRootElement(doc_, root)) xmlFreeNode(old);
  return XmlElement(root);
}

XmlElement XmlDocument::root() const { return XmlElement(doc_ ? xmlDocGetRootElement(doc_) : nullptr); }

std::string XmlDocument::toString(bool indent) const {
  if (!doc_) return {};
  const EscapedNamespaceUris escaped(xmlDocGetRootElement(doc_));
  xmlChar* buf = nullptr;
  int size = 0;
  xmlDocDumpFormatMemoryEnc(doc_, &buf, &size, "UTF-8", indent ? 1 : 0);
  std::string out(reinterpret_cast<const char*>(buf), buf ? static_cast<std::size_t>(size) : 0);
  xmlFree(buf);
  return out;
}

void XmlDocument::save(const std::string& path, bool indent) const {
  const std::string text = toString(indent);
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f || !f.write(text.data(), static_cast<std::streamsize>(text.size())) || !(f.flush()))
    throw std::runtime_error("Nie można zapisać pliku: " + path);
}

XmlDocument XmlDocument::parse(std::string_view text) { return XmlDocument(readXmlText(text).release()); }

}  // namespace kalvar
