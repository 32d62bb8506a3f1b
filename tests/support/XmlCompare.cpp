/*
 * Renders a parsed XML tree as indented lines of text, so tests compare documents by content.
 * canonicalXml parses with XmlDocument and walks from the root through Element, while childTexts
 * flattens one level of an XmlElement. Prefixes vanish because every name is written with its
 * namespace URI in braces.
 */
#include "support/XmlCompare.h"

#include <libxml/tree.h>

#include "platform/Text.h"
#include "platform/xml/XmlWriter.h"

namespace kalvar::test {

namespace {

// A null libxml string, such as a missing name or content, becomes empty text.
std::string S(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : ""; }

void Element(xmlNodePtr n, int depth, std::string& out) {
  out += std::string(static_cast<std::size_t>(depth) * 2, ' ');
  out += "{" + (n->ns ? S(n->ns->href) : std::string()) + "}" + S(n->name);
  for (xmlAttrPtr a = n->properties; a; a = a->next) {
    // xmlNodeGetContent returns a newly allocated copy of the value, so it is freed after it has
    // been appended.
    xmlChar* v = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a));
    out += " " + (a->ns ? "{" + S(a->ns->href) + "}" : std::string()) + S(a->name) + "=\"" + S(v) + "\"";
    xmlFree(v);
  }
  std::string text;
  bool elementy = false;
  // Text and CDATA children are joined in order, so text split around a child element counts as
  // one value.
  for (xmlNodePtr c = n->children; c; c = c->next) {
    if (c->type == XML_TEXT_NODE || c->type == XML_CDATA_SECTION_NODE) text += S(c->content);
    if (c->type == XML_ELEMENT_NODE) elementy = true;
  }
  // Between child elements the text is only the layout; an element of text alone keeps its
  // text exactly, so that blanks a writer adds or drops show.
  if (elementy) text = kalvar::trim(text);
  if (!text.empty()) out += " = " + text;
  out += "\n";
  // Children follow their parent's line, depth first, two more spaces per level.
  for (xmlNodePtr c = n->children; c; c = c->next)
    if (c->type == XML_ELEMENT_NODE) Element(c, depth + 1, out);
}

}  // namespace

std::string canonicalXml(std::string_view xml) {
  const XmlDocument doc = XmlDocument::parse(xml);
  std::string out;
  // A document without a root element gives an empty string.
  if (xmlNodePtr root = xmlDocGetRootElement(doc.raw())) Element(root, 0, out);
  return out;
}

std::vector<std::string> childTexts(XmlElement parent) {
  std::vector<std::string> w;
  for (XmlElement e = parent.firstChild(); e; e = e.nextSibling()) w.push_back(e.name() + "=" + e.text());
  return w;
}

}  // namespace kalvar::test
