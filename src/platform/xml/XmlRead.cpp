#include "platform/xml/XmlRead.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlerror.h>

#include <climits>
#include <cstdio>

namespace kalvar {

const char* const kXmlDoctypeRefused =
    "dokument zawiera deklarację typu dokumentu (<!DOCTYPE>), której program nie przyjmuje";

void XmlDocFree::operator()(_xmlDoc* doc) const { xmlFreeDoc(doc); }

namespace {

struct CtxtFree {
  void operator()(xmlParserCtxt* c) const { xmlFreeParserCtxt(c); }
};

// Called by the parser at "<!DOCTYPE": records the refusal and stops at once, so the
// declarations that follow are never parsed.
void RefuseDoctype(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
  auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
  *static_cast<bool*>(ctxt->_private) = true;
  xmlStopParser(ctxt);
}

template <class Parse>
XmlDocHandle Read(Parse parse) {
  std::unique_ptr<xmlParserCtxt, CtxtFree> ctxt(xmlNewParserCtxt());
  if (!ctxt) throw XmlReadError("brak pamięci na odczyt dokumentu XML");
  bool doctype = false;
  ctxt->_private = &doctype;
  ctxt->sax->internalSubset = RefuseDoctype;
  // With every document type declaration refused no entity can be declared, so substituting
  // entities only decodes the predefined ones: "&amp;" in a namespace URI then reads as "&"
  // (without it libxml2 keeps "&#38;" there).
  const int options = XML_PARSE_NOENT | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  XmlDocHandle doc(parse(ctxt.get(), options));
  if (doctype) throw XmlReadError(kXmlDoctypeRefused);
  if (!doc || !ctxt->wellFormed) {
    const xmlError* err = xmlCtxtGetLastError(ctxt.get());
    std::string msg = err && err->message ? err->message : "niepoprawny dokument XML";
    while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
    if (err && err->line > 0) msg += " (wiersz " + std::to_string(err->line) + ")";
    throw XmlReadError(msg);
  }
  return doc;
}

}  // namespace

XmlDocHandle readXmlFile(const std::string& path) {
  // The file is read here, not through libxml2's loader, which the schema validator replaces
  // with one that itself reads files through this routine.
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) throw XmlReadError("nie można otworzyć pliku " + path);
  std::string text;
  char buf[65536];
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
  const bool failed = std::ferror(f) != 0;
  std::fclose(f);
  if (failed) throw XmlReadError("nie można odczytać pliku " + path);
  return readXmlText(text);
}

XmlDocHandle readXmlText(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(INT_MAX)) throw XmlReadError("dokument XML jest za duży");
  return Read([&](xmlParserCtxtPtr c, int options) {
    return xmlCtxtReadMemory(c, text.data(), static_cast<int>(text.size()), nullptr, nullptr, options);
  });
}

}  // namespace kalvar
