#include "filing/SchemaValidator.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/uri.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <system_error>

#include "platform/xml/XmlRead.h"

namespace kalvar {

namespace {

namespace fs = std::filesystem;

// What one schema parse needs in the entity loader: the folder files come from, and what the
// parse lacked.
struct Odczyt {
  std::string folder;
  std::string missing;
  std::vector<std::string>* errors = nullptr;
};

// libxml2 calls the entity loader without a context of ours: the parse in progress.
thread_local Odczyt* gOdczyt = nullptr;

std::string NazwaPliku(const char* url) {
  std::string s = url ? url : "";
  const auto koniec = s.find_first_of("?#");
  if (koniec != std::string::npos) s.erase(koniec);
  const auto ukosnik = s.find_last_of("/\\");
  if (ukosnik != std::string::npos) s.erase(0, ukosnik + 1);
  if (char* u = xmlURIUnescapeString(s.c_str(), 0, nullptr)) {
    s = u;
    xmlFree(u);
  }
  return s;
}

bool PlikXsd(const std::string& nazwa) {
  if (nazwa.size() < 4) return false;
  std::string k = nazwa.substr(nazwa.size() - 4);
  for (char& c : k) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return k == ".xsd";
}

xmlParserInputPtr Loader(const char* url, const char* /*id*/, xmlParserCtxtPtr ctxt) {
  Odczyt* o = gOdczyt;
  if (!o) return nullptr;
  const std::string nazwa = NazwaPliku(url);
  if (!PlikXsd(nazwa)) {
    if (o->errors) o->errors->push_back(std::string("Odmowa wczytania pliku: ") + (url ? url : ""));
    return nullptr;
  }
  const std::string sciezka = o->folder + nazwa;
  std::error_code ec;
  if (!fs::is_regular_file(sciezka, ec)) {
    if (o->missing.empty()) o->missing = sciezka;
    return nullptr;
  }
  // The schema parser substitutes entities: a file that declares any is refused before.
  try {
    readXmlFile(sciezka);
  } catch (const XmlReadError& e) {
    if (o->errors) o->errors->push_back(sciezka + ": " + e.what());
    return nullptr;
  }
  return xmlNewInputFromFile(ctxt, sciezka.c_str());
}

std::string Tekst(const xmlError* e) {
  std::string m = e && e->message ? e->message : "";
  while (!m.empty() && (m.back() == '\n' || m.back() == '\r' || m.back() == ' ')) m.pop_back();
  return m;
}

void Zbierz(void* ctx, xmlErrorPtr e) {
  if (!ctx || !e || e->level < XML_ERR_ERROR) return;
  const std::string m = Tekst(e);
  if (!m.empty()) static_cast<std::vector<std::string>*>(ctx)->push_back(m);
}

void Pomin(void*, const char*, ...) {}

// For the time of one parse: our entity loader and our error handlers in place of the
// process's, put back afterwards whatever happens.
class Zastepstwo {
 public:
  Zastepstwo(Odczyt& o, std::vector<std::string>& errors)
      : loader_(xmlGetExternalEntityLoader()),
        structured_(xmlStructuredError),
        structuredCtx_(xmlStructuredErrorContext),
        generic_(xmlGenericError),
        genericCtx_(xmlGenericErrorContext) {
    gOdczyt = &o;
    xmlSetExternalEntityLoader(Loader);
    xmlSetStructuredErrorFunc(&errors, Zbierz);
    xmlSetGenericErrorFunc(nullptr, Pomin);
  }
  ~Zastepstwo() {
    xmlSetExternalEntityLoader(loader_);
    xmlSetStructuredErrorFunc(structuredCtx_, structured_);
    xmlSetGenericErrorFunc(genericCtx_, generic_);
    gOdczyt = nullptr;
  }
  Zastepstwo(const Zastepstwo&) = delete;
  Zastepstwo& operator=(const Zastepstwo&) = delete;

 private:
  xmlExternalEntityLoader loader_;
  xmlStructuredErrorFunc structured_;
  void* structuredCtx_;
  xmlGenericErrorFunc generic_;
  void* genericCtx_;
};

struct SchemaDeleter {
  void operator()(xmlSchemaPtr s) const { xmlSchemaFree(s); }
};
using SchemaPtr = std::shared_ptr<xmlSchema>;

struct Wpis {
  fs::file_time_type czas;
  std::uintmax_t rozmiar = 0;
  SchemaPtr schemat;
};

std::mutex gMutex;
// Lives as long as the program: never destroyed, so that no schema is freed after libxml2
// has been shut down at exit.
std::map<std::string, Wpis>& Pamiec() {
  static auto* m = new std::map<std::string, Wpis>();
  return *m;
}

// The parsed schema, from the cache when its file has not changed since.
SchemaPtr Schemat(const std::string& sciezka, SchemaValidation& wynik) {
  std::error_code ec;
  const fs::path plik(sciezka);
  if (!fs::is_regular_file(plik, ec)) {
    wynik.missingFile = sciezka;
    return nullptr;
  }
  const auto czas = fs::last_write_time(plik, ec);
  const auto rozmiar = fs::file_size(plik, ec);
  auto& pamiec = Pamiec();
  if (auto it = pamiec.find(sciezka); it != pamiec.end() && it->second.czas == czas && it->second.rozmiar == rozmiar)
    return it->second.schemat;

  Odczyt o;
  o.folder = plik.parent_path().string();
  if (!o.folder.empty() && o.folder.back() != '/') o.folder += '/';
  o.errors = &wynik.errors;
  SchemaPtr schemat;
  {
    Zastepstwo z(o, wynik.errors);
    xmlSchemaParserCtxtPtr p = xmlSchemaNewParserCtxt(sciezka.c_str());
    if (p) {
      xmlSchemaSetParserStructuredErrors(p, Zbierz, &wynik.errors);
      if (xmlSchemaPtr s = xmlSchemaParse(p)) schemat = SchemaPtr(s, SchemaDeleter());
      xmlSchemaFreeParserCtxt(p);
    }
  }
  if (!o.missing.empty()) {
    wynik.missingFile = o.missing;
    wynik.errors.clear();
    return nullptr;
  }
  if (!schemat) {
    if (wynik.errors.empty()) wynik.errors.push_back("Nie udało się odczytać schematu: " + sciezka);
    return nullptr;
  }
  wynik.errors.clear();  // warnings of a schema that parsed are no errors of the document
  pamiec[sciezka] = Wpis{czas, rozmiar, schemat};
  return schemat;
}

}  // namespace

std::string SchemaValidation::message() const {
  std::string m;
  for (const std::string& e : errors) {
    if (!m.empty()) m += '\n';
    m += e;
  }
  return m;
}

XsdSchema::XsdSchema(const std::string& schemaPath) : path_(schemaPath) {
  std::lock_guard<std::mutex> lock(gMutex);
  schema_ = Schemat(schemaPath, problems_);
}

SchemaValidation XsdSchema::validate(const XmlDocument& doc) const {
  if (!schema_) return problems_;
  SchemaValidation wynik;
  std::lock_guard<std::mutex> lock(gMutex);
  xmlSchemaValidCtxtPtr v = xmlSchemaNewValidCtxt(schema_.get());
  if (!v) {
    wynik.errors.push_back("Nie udało się przygotować weryfikacji schematu: " + path_);
    return wynik;
  }
  xmlSchemaSetValidStructuredErrors(v, Zbierz, &wynik.errors);
  const int rc = doc.raw() ? xmlSchemaValidateDoc(v, doc.raw()) : -1;
  xmlSchemaFreeValidCtxt(v);
  if (rc != 0 && wynik.errors.empty())
    wynik.errors.push_back(rc < 0 ? "Wewnętrzny błąd weryfikacji dokumentu XML" : "Dokument XML niezgodny ze schematem");
  return wynik;
}

}  // namespace kalvar
