/*
 * Reads the year's code-list schemas with libxml2 into the process-wide lists of defListy, copies
 * the countries into the tables of dic(), fills the first-names and voivodeship tables, and
 * answers name-to-code and code-to-name look-ups over those lists. WczytajSlowniki drives the
 * loading: each schema goes through WczytajXSD, which checks that the file exists before
 * CzytajKody parses it, so a missing file only warns. The look-ups read whatever the last load
 * left in the global lists, so they give the codes of the year loaded last.
 */
#include "core/dictionaries/Slowniki.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include "core/Bledy.h"
#include "core/dictionaries/dicModule.h"
#include "core/dictionaries/rokPliki.h"
#include "core/StrFun.h"
#include "platform/Text.h"
#include "platform/xml/XmlRead.h"

// WczytajWojew appends these in this order, each cut to Tdic::WojewSzer (30) characters; the
// longest name has 19 characters, so none is cut.
const std::array<std::string, 16> Wojewodztwa = {
    "DOLNOŚLĄSKIE", "KUJAWSKO-POMORSKIE", "LUBELSKIE",      "LUBUSKIE",
    "ŁÓDZKIE",      "MAŁOPOLSKIE",        "MAZOWIECKIE",    "OPOLSKIE",
    "PODKARPACKIE", "PODLASKIE",          "POMORSKIE",      "ŚLĄSKIE",
    "ŚWIĘTOKRZYSKIE", "WARMIŃSKO-MAZURSKIE", "WIELKOPOLSKIE", "ZACHODNIOPOMORSKIE"};

namespace {

// An element counts as an XSD element by this namespace URI alone; its prefix is never compared,
// so any prefix bound to this URI works.
constexpr const char* XsdNs = "http://www.w3.org/2001/XMLSchema";

// The error_code overload makes a path that cannot be inspected count as "not a file" instead of
// throwing, so the caller gives the missing-file warning.
bool JestPlikiem(const std::string& Plik) {
  std::error_code ec;
  return std::filesystem::is_regular_file(Plik, ec);
}

// Text nodes, comments and elements with no namespace or another one all fail, which lets the
// loops below walk mixed children without further checks.
bool JestElementem(const xmlNode* n, const char* nazwa) {
  return n && n->type == XML_ELEMENT_NODE && n->ns && n->ns->href &&
         std::strcmp(reinterpret_cast<const char*>(n->ns->href), XsdNs) == 0 &&
         std::strcmp(reinterpret_cast<const char*>(n->name), nazwa) == 0;
}

// A null parent gives nullptr, so calls can nest (annotation, then documentation) with no check in
// between; only direct children are searched.
const xmlNode* PierwszeDziecko(const xmlNode* rodzic, const char* nazwa) {
  for (const xmlNode* n = rodzic ? rodzic->children : nullptr; n; n = n->next)
    if (JestElementem(n, nazwa)) return n;
  return nullptr;
}

// xmlNodeGetContent returns a buffer the caller must free; the unique_ptr frees it on every path,
// and a null result gives the empty text.
std::string Tekst(const xmlNode* n) {
  std::unique_ptr<xmlChar, decltype(xmlFree)> t(xmlNodeGetContent(n), xmlFree);
  return t ? std::string(reinterpret_cast<const char*>(t.get())) : std::string();
}

// The next element named so after n among its siblings, or nullptr.
const xmlNode* NastepneRodzenstwo(const xmlNode* n, const char* nazwa) {
  for (n = n ? n->next : nullptr; n; n = n->next)
    if (JestElementem(n, nazwa)) return n;
  return nullptr;
}

// Reads the first simple type's restriction: one entry per enumeration, its value, the
// documentation of its annotation and, where the annotation has a second one, that (the unit
// of measure of a special branch). Names are kept within what the database can store.
kalvar::CodeList CzytajKody(const std::string& Plik) {
  // The file is data, nothing more: no DTD, no entities, no network.
  kalvar::XmlDocHandle doc;
  // The reader's error is wrapped as CodeListError, so a caller catches one exception type for any
  // unreadable list; nothing has been built yet at this point.
  try {
    doc = kalvar::readXmlFile(Plik);
  } catch (const kalvar::XmlReadError& e) {
    throw kalvar::CodeListError("Plik " + Plik + " nie jest poprawnym dokumentem XML: " + e.what());
  }
  // Only the root's first simpleType is read; a null root flows through PierwszeDziecko to nullptr
  // and ends in the error below.
  const xmlNode* typ = PierwszeDziecko(xmlDocGetRootElement(doc.get()), "simpleType");
  const xmlNode* restrykcja = PierwszeDziecko(typ, "restriction");
  if (!restrykcja)
    throw kalvar::CodeListError("Plik " + Plik + " nie zawiera listy kodów (xsd:simpleType/xsd:restriction)");

  kalvar::CodeList lista;
  for (const xmlNode* n = restrykcja->children; n; n = n->next) {
    // Other children of the restriction (whitespace text, comments) are skipped.
    if (!JestElementem(n, "enumeration")) continue;
    std::unique_ptr<xmlChar, decltype(xmlFree)> wartosc(
        xmlGetProp(n, reinterpret_cast<const xmlChar*>("value")), xmlFree);
    const xmlNode* dok = PierwszeDziecko(PierwszeDziecko(n, "annotation"), "documentation");
    // One undocumented code aborts the whole file: the entries gathered so far are dropped, and
    // the caller's list is never touched.
    if (!dok)
      throw kalvar::CodeListError("Plik " + Plik + ": kod bez opisu (xsd:annotation/xsd:documentation) w wierszu " +
                                  std::to_string(xmlGetLineNo(n)));
    // An enumeration without a value attribute gives an empty code instead of an error.
    std::string kod = wartosc ? reinterpret_cast<const char*>(wartosc.get()) : "";
    // The second documentation is searched only among the siblings after the first one.
    const xmlNode* druga = NastepneRodzenstwo(dok, "documentation");
    lista.push_back({kalvar::toWin1250Safe(kod), kalvar::toWin1250Safe(Tekst(dok)),
                     druga ? kalvar::toWin1250Safe(Tekst(druga)) : std::string()});
  }
  return lista;
}

// A function-local static exists from its first use, whatever the order of static initialisation
// across files; it stays empty until UstawPoWczytaniuOPP sets it.
std::function<void()>& PoWczytaniuOPP() {
  static std::function<void()> f;
  return f;
}

// Only the searched name is normalised; the list's names are compared as stored, so an entry
// matches only if its name is already trimmed upper case.
std::string NazwaDoPorownania(const std::string& Nazwa) { return TrimUpper(Nazwa); }

std::string KodWgNazwy(const kalvar::CodeList& lista, const std::string& Nazwa) {
  const std::string n = NazwaDoPorownania(Nazwa);
  // An empty name returns before the scan, so an entry with an empty name is never found through
  // it.
  if (n.empty()) return {};
  for (const auto& e : lista)
    if (e.Nazwa == n) return e.Kod;
  return {};
}

std::string NazwaWgKodu(const kalvar::CodeList& lista, const std::string& Kod) {
  const std::string k = kalvar::trim(Kod);
  // As in KodWgNazwy, the empty code returns early, and the first entry with an equal code wins.
  if (k.empty()) return {};
  for (const auto& e : lista)
    if (e.Kod == k) return e.Nazwa;
  return {};
}

}  // namespace

// Lista is assigned only after CzytajKody has returned the whole list, which is why a throw leaves
// it as it was.
void WczytajXSD(const std::string& Plik, kalvar::CodeList& Lista) {
  if (!JestPlikiem(Plik)) {
    MsgBrakPliku(Plik);
    return;
  }
  Lista = CzytajKody(Plik);
}

void WczytajXSDUrzedy(const std::string& Plik, kalvar::CodeList& Lista) { WczytajXSD(Plik, Lista); }

void WczytajImiona() {
  const std::string plik = PlikImion();
  std::ifstream in;
  // The file is opened only after the regular-file check, so a folder or a missing path leads to
  // the warning; binary mode keeps any '\r', removed below.
  if (JestPlikiem(plik)) in.open(plik, std::ios::binary);
  if (!in.is_open()) {
    MsgBrakPliku(plik);
    return;
  }
  Tdic& d = dic();
  d.OpenImiona();
  // The table is emptied only once the file is open; without the file it keeps its rows.
  d.Imiona.emptyTable();
  std::string linia;
  while (std::getline(in, linia)) {
    if (!linia.empty() && linia.back() == '\r') linia.pop_back();
    // Each line is converted from cp1250 to UTF-8 before it is split at its first '='; lines
    // without '=' are skipped. Example: "ANNA=K" gives Imie "ANNA" and Plec "K"; a longer gender
    // text is cut to its first character.
    const std::string tekst = kalvar::cp1250ToUtf8(linia);
    const auto rownosc = tekst.find('=');
    if (rownosc == std::string::npos) continue;
    d.Imiona.append({kalvar::leftChars(tekst.substr(0, rownosc), Tdic::ImieSzer),
                       kalvar::leftChars(tekst.substr(rownosc + 1), Tdic::PlecSzer)});
  }
  d.Imiona.first();
}

void WczytajWojew() {
  Tdic& d = dic();
  d.OpenWojew();
  d.Wojew.emptyTable();
  for (const auto& w : Wojewodztwa) d.Wojew.append({kalvar::leftChars(w, Tdic::WojewSzer)});
  d.Wojew.first();
}

void WczytajSlowniki(int Rok) {
  WczytajXSD(PlikKrajow(Rok), ListaKrajow);
  dic().WypelnijKraje(ListaKrajow);

  // Rebuilt from ListaKrajow on every call, so with the countries file missing it holds the
  // previous countries without "PL".
  ListaKrajowZagr.clear();
  for (const auto& e : ListaKrajow)
    if (e.Kod != "PL") ListaKrajowZagr.push_back(e);

  WczytajXSD(PlikKrajowUE(Rok), ListaKrajowUE);
  dic().WypelnijKrajeUE(ListaKrajowUE);

  WczytajXSDUrzedy(PlikUrzedow(Rok), ListaUrzedow);
  WczytajXSD(PlikDzialowSpec(Rok), ListaDzialowSpec);
  WczytajXSD(PlikWalut(Rok), ListaWalut);

  // The callback runs only when the OPP list was reached, so a CodeListError from an earlier file
  // skips both.
  ListaOrgOPP.Wczytaj(PlikOPP(Rok));
  if (PoWczytaniuOPP()) PoWczytaniuOPP()();
}

void UstawPoWczytaniuOPP(std::function<void()> Funkcja) { PoWczytaniuOPP() = std::move(Funkcja); }

std::string KodKraju(const std::string& Nazwa) {
  // "POLSKA" is answered before the list is searched, so it gives "PL" even with no country list
  // loaded; " polska " is trimmed and upper-cased to "POLSKA" as well.
  if (NazwaDoPorownania(Nazwa) == "POLSKA") return "PL";
  return KodWgNazwy(ListaKrajow, Nazwa);
}

std::string KodKrajuZagr(const std::string& Nazwa) { return KodWgNazwy(ListaKrajowZagr, Nazwa); }
std::string KodKrajuUE(const std::string& Nazwa) { return KodWgNazwy(ListaKrajowUE, Nazwa); }
std::string KodUrzedu(const std::string& Nazwa) { return KodWgNazwy(ListaUrzedow, Nazwa); }
std::string NazwaUrzedu(const std::string& Kod) { return NazwaWgKodu(ListaUrzedow, Kod); }
std::string NazwaDzialuSpec(const std::string& Kod) { return NazwaWgKodu(ListaDzialowSpec, Kod); }

std::string NazwaOPP(const std::string& KRS) {
  // The empty number returns before the organisations list is asked.
  if (KRS.empty()) return {};
  return ListaOrgOPP.NazwaWgKRS(KRS);
}
