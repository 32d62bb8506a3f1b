/*
 * Validates XML against an XSD with libxml2 and reads namespace declarations from a schema's root
 * element; diagnostics from schema parsing and validation are appended to the result's message
 * text instead of being printed.
 */
#include "support/SchemaCheck.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlschemas.h>

#include <cstdarg>
#include <cstdio>
#include <memory>

namespace kalvar::test {
namespace {

// The NOERROR and NOWARNING flags keep libxml2 from printing its own parse errors.
constexpr int kOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

struct DocFree {
  void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

// Formats one diagnostic into a 1024-byte buffer, cutting longer ones short, and appends it to the
// std::string given as context.
void Collect(void* ctx, const char* format, ...) {
  char buf[1024];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buf, sizeof buf, format, args);
  va_end(args);
  *static_cast<std::string*>(ctx) += buf;
}

Doc ReadFile(const std::string& path) { return Doc(xmlReadFile(path.c_str(), nullptr, kOptions)); }

std::string Text(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : std::string(); }

}  // namespace

SchemaCheck validateAgainstSchema(const std::string& xsdPath, const std::string& xml, bool firstChild) {
  SchemaCheck r;
  Doc schemaDoc = ReadFile(xsdPath);
  if (!schemaDoc) {
    r.messages = "cannot read " + xsdPath;
    return r;
  }
  xmlSchemaParserCtxtPtr pctx = xmlSchemaNewDocParserCtxt(schemaDoc.get());
  xmlSchemaSetParserErrors(pctx, Collect, Collect, &r.messages);
  xmlSchemaPtr schema = xmlSchemaParse(pctx);
  xmlSchemaFreeParserCtxt(pctx);
  // A schema that does not compile leaves loaded false, with its reasons already in messages.
  if (!schema) return r;
  r.loaded = true;
  // A document that does not parse leaves element null, so valid stays false; its parse error is
  // not collected.
  Doc doc(xmlReadMemory(xml.data(), static_cast<int>(xml.size()), nullptr, nullptr, kOptions));
  xmlSchemaValidCtxtPtr vctx = xmlSchemaNewValidCtxt(schema);
  xmlSchemaSetValidErrors(vctx, Collect, Collect, &r.messages);
  xmlNode* element = doc ? xmlDocGetRootElement(doc.get()) : nullptr;
  // With firstChild set, a root without element children also leaves valid false.
  if (element && firstChild) element = xmlFirstElementChild(element);
  if (element)
    r.valid = (firstChild ? xmlSchemaValidateOneElement(vctx, element) : xmlSchemaValidateDoc(vctx, doc.get())) == 0;
  xmlSchemaFreeValidCtxt(vctx);
  xmlSchemaFree(schema);
  // This is read from libxml2's message wording.
  r.rootUndeclared = r.messages.find("No matching global declaration available for the validation root") !=
                     std::string::npos;
  return r;
}

std::string schemaTargetNamespace(const std::string& xsdPath) {
  Doc d = ReadFile(xsdPath);
  if (!d || !xmlDocGetRootElement(d.get())) return {};
  xmlChar* v = xmlGetProp(xmlDocGetRootElement(d.get()), reinterpret_cast<const xmlChar*>("targetNamespace"));
  std::string s = Text(v);
  xmlFree(v);
  return s;
}

std::string schemaPrefixNamespace(const std::string& xsdPath, const std::string& prefix) {
  Doc d = ReadFile(xsdPath);
  xmlNode* root = d ? xmlDocGetRootElement(d.get()) : nullptr;
  // The default namespace has a null prefix, which Text turns into "", so an empty prefix finds
  // it.
  for (xmlNs* ns = root ? root->nsDef : nullptr; ns; ns = ns->next)
    if (Text(ns->prefix) == prefix) return Text(ns->href);
  return {};
}

}  // namespace kalvar::test
