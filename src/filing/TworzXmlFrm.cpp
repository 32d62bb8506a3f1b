#include "filing/TworzXmlFrm.h"

#include <algorithm>
#include <array>
#include <exception>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>

#include "core/Globals.h"
#include "core/ParametryRoku.h"
#include "core/XmlText.h"
#include "core/checks/errModule.h"
#include "core/dictionaries/rokPliki.h"
#include "core/storage/dm.h"
#include "filing/SchemaValidator.h"
#include "model/TworzPIT.h"
#include "platform/Text.h"

using kalvar::XmlElement;
namespace form = kalvar::form;

namespace {

// ---- attachments: how often each element is written ---------------------------------------

enum class TPolityka : std::uint8_t {
  Pierwszy,          // only the first attachment of the list is verified and written
  Kazdy,             // every attachment, each as an element of its own
  PierwszyZaWszystkie,  // every one verified; the first writes one element with the rows of all
};

// From tax year 2023 one element kind serves both persons.
enum class TOd2023 : std::uint8_t {
  Osobno,  // the taxpayer's attachments, then the spouse's, each list by the rule
  Zestaw,  // the set's one list
  Nic,     // no element any more (the spouse's kinds, PIT/WZ, PIT/WZR)
};

struct TZasada {
  std::uint8_t Rodzaj;  // form kind
  TPolityka Polityka;
  TOd2023 Od2023;
  TxlZalacz Mal;  // Osobno: the spouse's element kind of tax year 2022 (its list is the spouse's)
};

using P = TPolityka;
using O = TOd2023;
// By attachment element (TxlZalacz); entries 0 and the explanation are never written here.
constexpr std::array<TZasada, kTxlZalaczCount> kZasady{{
    {0, P::Pierwszy, O::Nic, xlNone},                                 // xlNone
    {form::PITB, P::PierwszyZaWszystkie, O::Osobno, xlPitBM},         // xlPitB
    {form::PITB, P::PierwszyZaWszystkie, O::Nic, xlNone},             // xlPitBM
    {form::PITBR, P::PierwszyZaWszystkie, O::Osobno, xlPitBRM},       // xlPitBR
    {form::PITBR, P::PierwszyZaWszystkie, O::Nic, xlNone},            // xlPitBRM
    {form::PITD, P::Pierwszy, O::Zestaw, xlNone},                     // xlPitD
    {form::PIT2K, P::Pierwszy, O::Zestaw, xlNone},                    // xlPit2K
    {form::PITDS, P::PierwszyZaWszystkie, O::Osobno, xlPitDSM},       // xlPitDS
    {form::PITDS, P::PierwszyZaWszystkie, O::Nic, xlNone},            // xlPitDSM
    {form::PITO, P::PierwszyZaWszystkie, O::Zestaw, xlNone},          // xlPitO
    {form::PITM, P::Pierwszy, O::Osobno, xlPitMM},                    // xlPitM
    {form::PITM, P::Pierwszy, O::Nic, xlNone},                        // xlPitMM
    {form::PITIP, P::Pierwszy, O::Osobno, xlPitIPM},                  // xlPitIP
    {form::PITIP, P::Pierwszy, O::Nic, xlNone},                       // xlPitIPM
    {form::PITWZ, P::PierwszyZaWszystkie, O::Nic, xlNone},            // xlPitWZ
    {form::PITWZ, P::PierwszyZaWszystkie, O::Nic, xlNone},            // xlPitWZM
    {form::PITZ, P::Pierwszy, O::Osobno, xlPitZM},                    // xlPitZ
    {form::PITZ, P::Pierwszy, O::Nic, xlNone},                        // xlPitZM
    {form::PITZG, P::Kazdy, O::Osobno, xlNone},                       // xlPitZG
    {form::PITMIT, P::PierwszyZaWszystkie, O::Osobno, xlPitMITM},     // xlPitMIT
    {form::PITMIT, P::PierwszyZaWszystkie, O::Nic, xlNone},           // xlPitMITM
    {form::PITPM, P::PierwszyZaWszystkie, O::Osobno, xlPitPMM},       // xlPitPM
    {form::PITPM, P::PierwszyZaWszystkie, O::Nic, xlNone},            // xlPitPMM
    {form::PITSE, P::PierwszyZaWszystkie, O::Osobno, xlPitSEM},       // xlPitSE
    {form::PITSE, P::PierwszyZaWszystkie, O::Nic, xlNone},            // xlPitSEM
    {form::PITNZI, P::Kazdy, O::Osobno, xlNone},                      // xlPitNZI
    {form::PIT28B, P::PierwszyZaWszystkie, O::Zestaw, xlNone},        // xlPit28B
    {form::PITWZR, P::PierwszyZaWszystkie, O::Nic, xlNone},           // xlPitWZR
    {form::ORDZU, P::Pierwszy, O::Nic, xlNone},                       // xlOrdZU
}};

// One person's list of an element kind kept per person from 2023, and whether the person has
// such attachments (by the set's counts, not by the list: a count without rows is an error).
struct TListaOsoby {
  bool Jest;
  const TListaId* Lista;
};

TListaOsoby ListaOsoby(const TPitGL& m, TxlZalacz x, const TZasada& z, bool mal) {
  static const TListaId pusta;
  switch (x) {
    case xlPitZG:
      return mal ? TListaOsoby{m.JestPitZGMal(), &m.ListaPitZG_Mal()} : TListaOsoby{m.JestPitZGPod(), &m.ListaPitZG_Pod()};
    case xlPitNZI:
      return mal ? TListaOsoby{m.JestPitNZIMal(), &m.ListaPitNZI_Mal()}
                 : TListaOsoby{m.JestPitNZIPod(), &m.ListaPitNZI_Pod()};
    default: {
      const TxlZalacz k = mal ? z.Mal : x;
      return TListaOsoby{m.JestZalacznik(k), &m.GetListaIdZal(k, pusta)};
    }
  }
}

TWynikXml Blad(const std::string& komunikat) {
  TWynikXml w;
  w.Powod = TWynikXml::TPowod::Blad;
  w.Komunikat = komunikat;
  return w;
}

TWynikXml Weryfikacja(std::uint8_t rodzaj, const std::string& osoba) {
  TWynikXml w;
  w.Powod = TWynikXml::TPowod::Weryfikacja;
  w.Rodzaj = rodzaj;
  w.Osoba = osoba;
  return w;
}

std::string NazwaFormy(std::uint8_t rodzaj, const std::string& wersja) {
  const std::string s = Symbol_PIT(rodzaj);
  return (s.empty() ? "rodzaju " + std::to_string(rodzaj) : s) + " (" + wersja + ")";
}

// A whole decimal number, or nothing.
std::optional<int> Liczba(const std::string& t) {
  try {
    std::size_t koniec = 0;
    const int n = std::stoi(t, &koniec);
    if (koniec == t.size()) return n;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

int IdZListy(const std::string& id) {
  if (const auto n = Liczba(id)) return *n;
  throw std::invalid_argument("Nieprawidłowy identyfikator załącznika: " + id);
}

// The model's reason lines as one text, for the one line of the explanation.
std::string Przyczyna(const TPitGL& m) {
  std::string t;
  for (const std::string& l : m.GetPrzyczyna()) {
    if (!t.empty()) t += "\r\n";
    t += l;
  }
  return t;
}

}  // namespace

// ---- builders: one row of the table each ----------------------------------------------------------------------------

const TTworzXmlFrm::TBudowa* TTworzXmlFrm::Budowa(std::uint8_t rodzaj, int wersja) {
  static constexpr TBudowa kBudowy[] = {
      {form::PIT16A, 13, TZal::TylkoOrdZU, false, false},
      {form::PIT28, 25, TZal::Rodziny, true, true},
      {form::PIT28, 26, TZal::Rodziny, true, true},
      {form::PIT28S, 25, TZal::Rodziny, true, true},
      {form::PIT28S, 26, TZal::Rodziny, true, true},
      {form::PIT36, 30, TZal::Rodziny, true, true},
      {form::PIT36, 31, TZal::Rodziny, true, true},
      {form::PIT36S, 30, TZal::Rodziny, true, false},
      {form::PIT36S, 31, TZal::Rodziny, true, false},
      {form::PIT36L, 19, TZal::Rodziny, true, true},
      {form::PIT36L, 20, TZal::Rodziny, true, true},
      {form::PIT36LS, 19, TZal::Rodziny, true, true},
      {form::PIT36LS, 20, TZal::Rodziny, true, true},
      {form::PIT37, 29, TZal::Rodziny, true, true},
      {form::PIT37, 30, TZal::Rodziny, true, true},
      {form::PIT38, 16, TZal::Rodziny, true, false},
      {form::PIT39, 12, TZal::Rodziny, true, false},
      {form::PITOP, 2, TZal::Brak, false, false},
      {form::PITOP, 3, TZal::Brak, false, false},
      {form::DSF1, 2, TZal::Brak, false, false},
  };
  for (const TBudowa& b : kBudowy)
    if (b.Rodzaj == rodzaj && b.Wersja == wersja) return &b;
  return nullptr;
}

TWynikXml TTworzXmlFrm::TworzPit16A_13(int zestId) { return Tworz(form::PIT16A, "13", zestId); }
TWynikXml TTworzXmlFrm::TworzPit28_25(int zestId) { return Tworz(form::PIT28, "25", zestId); }
TWynikXml TTworzXmlFrm::TworzPit28_26(int zestId) { return Tworz(form::PIT28, "26", zestId); }
TWynikXml TTworzXmlFrm::TworzPit28S_25(int zestId) { return Tworz(form::PIT28S, "25", zestId); }
TWynikXml TTworzXmlFrm::TworzPit28S_26(int zestId) { return Tworz(form::PIT28S, "26", zestId); }
TWynikXml TTworzXmlFrm::TworzPit36_30(int zestId) { return Tworz(form::PIT36, "30", zestId); }
TWynikXml TTworzXmlFrm::TworzPit36_31(int zestId) { return Tworz(form::PIT36, "31", zestId); }
TWynikXml TTworzXmlFrm::TworzPit36S_30(int zestId) { return Tworz(form::PIT36S, "30", zestId); }
TWynikXml TTworzXmlFrm::TworzPit36S_31(int zestId) { return Tworz(form::PIT36S, "31", zestId); }
TWynikXml TTworzXmlFrm::TworzPit36L_19(int zestId) { return Tworz(form::PIT36L, "19", zestId); }
TWynikXml TTworzXmlFrm::TworzPit36L_20(int zestId) { return Tworz(form::PIT36L, "20", zestId); }
TWynikXml TTworzXmlFrm::TworzPit36LS_19(int zestId) { return Tworz(form::PIT36LS, "19", zestId); }
TWynikXml TTworzXmlFrm::TworzPit36LS_20(int zestId) { return Tworz(form::PIT36LS, "20", zestId); }
TWynikXml TTworzXmlFrm::TworzPit37_29(int zestId) { return Tworz(form::PIT37, "29", zestId); }
TWynikXml TTworzXmlFrm::TworzPit37_30(int zestId) { return Tworz(form::PIT37, "30", zestId); }
TWynikXml TTworzXmlFrm::TworzPit38_16(int zestId) { return Tworz(form::PIT38, "16", zestId); }
TWynikXml TTworzXmlFrm::TworzPit39_12(int zestId) { return Tworz(form::PIT39, "12", zestId); }
TWynikXml TTworzXmlFrm::TworzPitOP_2(int zestId) { return Tworz(form::PITOP, "2", zestId); }
TWynikXml TTworzXmlFrm::TworzPitOP_3(int zestId) { return Tworz(form::PITOP, "3", zestId); }
TWynikXml TTworzXmlFrm::TworzDSF1_2(int zestId) { return Tworz(form::DSF1, "2", zestId); }

TWynikXml TTworzXmlFrm::Tworz(std::uint8_t rodzaj, const std::string& wersja, int zestId) {
  const std::string w = kalvar::trim(wersja);
  const int nr = Liczba(w).value_or(0);
  const TBudowa* b = Budowa(rodzaj, nr);
  if (!b) {
    NowyDokument();
    return Blad("Nie można utworzyć deklaracji formularza " + NazwaFormy(rodzaj, w) +
                ": program nie obsługuje tego formularza.");
  }
  return Buduj(*b, zestId);
}

TWynikXml TTworzXmlFrm::Buduj(const TBudowa& b, int zestId) {
  NowyDokument();
  TWynikXml wynik;
  try {
    wynik = [&]() -> TWynikXml {
      // Every read of the build (the return, its attachments, their lists) in one transaction.
      const kalvar::ReadScope odczyt(dm());
      const TTworzPitGL tworz = TworcaPitGL(b.Rodzaj, b.Wersja);
      if (!tworz)
        return Blad("Nie można utworzyć deklaracji formularza " + NazwaFormy(b.Rodzaj, std::to_string(b.Wersja)) +
                    ": program nie ma modelu tego formularza.");
      std::unique_ptr<TPitGL> m = tworz();
      m->Wczytaj(zestId);
      if (b.Prefiksy) Prefiksy = m->GetPrefiksy();

      m->Weryfikuj();
      if (!err().BledyTbl.empty()) return Weryfikacja(m->GetRodzaj(), m->GetImieNazwisko());

      XmlElement root = Doc.createRoot("Deklaracja", m->GetNamespace());
      m->TworzXml(root);

      const bool zalaczniki =
          b.Zal == TZal::Rodziny ? m->MaZalaczniki() : b.Zal == TZal::TylkoOrdZU && m->JestOrdZU();
      if (zalaczniki) {
        XmlElement z = root.addChild("Zalaczniki", m->GetNamespace());
        if (b.Zal == TZal::Rodziny)
          if (TWynikXml w = DodajZalaczniki(*m, z); !w) return w;
        if (m->JestKorekta() && m->PrzyczynaPodana()) DodajOrdZU(z, m->GetNamespaceZzu(), Przyczyna(*m));
      }
      if (TWynikXml w = SprawdzLiczbyZalacznikow(*m, root.child("Zalaczniki")); !w) return w;
      if (b.Pouczenia) m->XmlPouczenia(root);

      const std::string plik = m->GetPlikXsd();
      m.reset();
      return Weryfikuj(plik);
    }();
  } catch (const std::exception& e) {
    wynik = Blad(e.what());
  } catch (...) {
    wynik = Blad("Nieznany błąd podczas tworzenia deklaracji");
  }
  // A document that did not get through is not kept, except the one the schema rejected,
  // which the error window shows.
  if (wynik.Powod != TWynikXml::TPowod::Brak && wynik.Powod != TWynikXml::TPowod::Schemat) NowyDokument();
  return wynik;
}

// ---- steps ---------------------------------------------------------------------------------

void TTworzXmlFrm::NowyDokument() { Doc = kalvar::XmlDocument(); }

TWynikXml TTworzXmlFrm::DodajZalaczniki(const TPitGL& model, XmlElement zalaczniki) {
  try {
    return Zalaczniki(model, zalaczniki);
  } catch (const std::exception& e) {
    return Blad(e.what());
  }
}

TWynikXml TTworzXmlFrm::Zalaczniki(const TPitGL& m, XmlElement node) {
  // The years of an element kind per person write each list of the set as it stands.
  const bool osobno = ParametryRoku::Dla(m.GetRokPodatkowy()).ElementMalzonkaOsobno;

  // One list of an element kind by its policy.
  auto pisz = [&](const TZasada& z, const TListaId& lista) -> TWynikXml {
    if (lista.empty())
      return Blad("Nie znaleziono załącznika " + Symbol_PIT(z.Rodzaj) +
                  " wśród załączników zestawu, choć zestaw go wskazuje.");
    switch (z.Polityka) {
      case TPolityka::Pierwszy:
        return DodajZalacznik(IdZListy(lista.front()), node);
      case TPolityka::Kazdy:
        for (const std::string& id : lista)
          if (TWynikXml w = DodajZalacznik(IdZListy(id), node); !w) return w;
        return TWynikXml{};
      case TPolityka::PierwszyZaWszystkie:
        if (lista.size() > 1)
          for (const std::string& id : lista)
            if (TWynikXml w = SprawdzZalacznik(IdZListy(id)); !w) return w;
        return DodajZalacznik(IdZListy(lista.front()), node);
    }
    return TWynikXml{};
  };

  static const TListaId pusta;
  std::array<bool, kTxlZalaczCount> zrobione{};
  for (const TxlZalacz x : m.KolejnoscZal()) {
    if (x == xlNone || x == xlOrdZU || x >= kZasady.size()) continue;
    // An element the schema names twice (in two branches of a choice) is written once.
    if (zrobione[x]) continue;
    zrobione[x] = true;
    const TZasada& z = kZasady[x];
    if (osobno) {
      if (!m.JestZalacznik(x)) continue;
      if (TWynikXml w = pisz(z, m.GetListaIdZal(x, pusta)); !w) return w;
      continue;
    }
    switch (z.Od2023) {
      case TOd2023::Nic:
        break;
      case TOd2023::Zestaw:
        if (m.JestZalacznik(x))
          if (TWynikXml w = pisz(z, m.GetListaIdZal(x, pusta)); !w) return w;
        break;
      case TOd2023::Osobno:
        for (bool mal : {false, true}) {
          const TListaOsoby o = ListaOsoby(m, x, z, mal);
          if (!o.Jest) continue;
          if (TWynikXml w = pisz(z, *o.Lista); !w) return w;
        }
        break;
    }
  }
  return TWynikXml{};
}

namespace {

// How many elements of an attachment kind the set's counts call for: one per listed
// attachment of a kind written each on its own (PIT/ZG, PIT/NZI), else one per person (one for
// the set-wide kinds); none for a kind that no longer has an element.
int Oczekiwane(const TPitGL& m, TxlZalacz x) {
  const TZasada& z = kZasady[x];
  if (z.Polityka == TPolityka::Kazdy) {
    const TPitGL::TLiczbyZal& l = m.LiczbyZal();
    const int pod = x == xlPitZG ? l.PitZG_Pod : l.PitNZI_Pod;
    const int mal = x == xlPitZG ? l.PitZG_Mal : l.PitNZI_Mal;
    return std::max(pod, 0) + std::max(mal, 0);
  }
  if (ParametryRoku::Dla(m.GetRokPodatkowy()).ElementMalzonkaOsobno) return m.JestZalacznik(x) ? 1 : 0;
  switch (z.Od2023) {
    case TOd2023::Nic: return 0;
    case TOd2023::Zestaw: return m.JestZalacznik(x) ? 1 : 0;
    case TOd2023::Osobno: return (m.JestZalacznik(x) ? 1 : 0) + (z.Mal != xlNone && m.JestZalacznik(z.Mal) ? 1 : 0);
  }
  return 0;
}

}  // namespace

TWynikXml TTworzXmlFrm::SprawdzLiczbyZalacznikow(const TPitGL& m, XmlElement zalaczniki) {
  std::array<int, kTxlZalaczCount> zapisane{};
  if (zalaczniki)
    for (XmlElement e = zalaczniki.firstChild(); e; e = e.nextSibling()) ++zapisane[kalvar::attachmentFromElement(e.name())];
  // Every attachment the form counts, whatever order the document took.
  for (const TxlZalacz x : KolejnoscZalacznikow(m.GetRodzaj(), m.GetRokPodatkowy())) {
    const int oczekiwane = Oczekiwane(m, x);
    if (oczekiwane == zapisane[x]) continue;
    // Before 2023 the spouse's attachments of a kind have an element of their own.
    bool malzonka = false;
    for (const TZasada& z : kZasady) malzonka = malzonka || z.Mal == x;
    const std::string nazwa = Symbol_PIT(kZasady[x].Rodzaj) + (malzonka && x != xlNone ? " małżonka" : "");
    return Blad("Liczba załączników " + nazwa + " wskazana w zeznaniu (" + std::to_string(oczekiwane) +
                ") różni się od liczby tych załączników w deklaracji (" + std::to_string(zapisane[x]) +
                "). Deklaracja niezgodna z zestawem nie może zostać podpisana ani wysłana.");
  }
  return TWynikXml{};
}

namespace {

// The attachment model of the form, created and verified (given the prefix table first when
// there is one); what stopped it, or nothing.
TWynikXml Zweryfikowany(int pitId, const TPrefArray* prefiksy, std::unique_ptr<TZalacznik>& z) {
  z = TworzZalacz(pitId);
  if (!z) {
    recZalacz zal;
    dm().GetZalacz(pitId, zal);
    return Blad("Nie można utworzyć załącznika " + zal.Symbol + " (" + zal.Wersja +
                "): program nie ma modelu tego formularza.");
  }
  if (prefiksy) z->SetPrefiksy(*prefiksy);
  z->Weryfikuj();
  if (!err().BledyTbl.empty()) return Weryfikacja(z->GetRodzaj(), z->GetImieNazwisko());
  return TWynikXml{};
}

}  // namespace

TWynikXml TTworzXmlFrm::DodajZalacznik(int pitId, XmlElement node) {
  try {
    std::unique_ptr<TZalacznik> z;
    TWynikXml w = Zweryfikowany(pitId, &Prefiksy, z);
    if (w) z->XmlZalacznik(node);
    return w;
  } catch (const std::exception& e) {
    return Blad(e.what());
  }
}

TWynikXml TTworzXmlFrm::SprawdzZalacznik(int pitId) {
  try {
    std::unique_ptr<TZalacznik> z;
    return Zweryfikowany(pitId, nullptr, z);
  } catch (const std::exception& e) {
    return Blad(e.what());
  }
}

void TTworzXmlFrm::DodajOrdZU(XmlElement zalaczniki, const std::string& zzu, const std::string& przyczyna) {
  const std::string wariant = std::to_string(Wariant_OrdZU(zzu));
  XmlElement ord = zalaczniki.addChild("Zalacznik_ORD-ZU", zzu);
  XmlElement nagl = ord.addChild("Naglowek", zzu);
  XmlElement kod = nagl.addChild("KodFormularza", zzu);
  kod.setAttribute("kodSystemowy", "ORD-ZU (" + wariant + ")");
  kod.setAttribute("wersjaSchemy", WersjaSchemy_OrdZU(zzu));
  kod.addText("ORD-ZU");
  nagl.addTextChild("WariantFormularza", zzu, wariant);
  XmlElement poz = ord.addChild("PozycjeSzczegolowe", zzu);
  poz.addTextChild(ElementP(13), zzu, TekstJednaLinia(przyczyna));
}

TWynikXml TTworzXmlFrm::Weryfikuj(const std::string& plikXsd) {
  if (OpcjaNieWeryfikujXml) return TWynikXml{};
  const std::string sciezka = KatalogXSD() + plikXsd;
  Postep("Pobieranie plików do weryfikacji - proszę czekać...");
  const kalvar::XsdSchema schemat(sciezka);
  kalvar::SchemaValidation v = schemat.problems();
  if (schemat.ready()) {
    Postep("Weryfikacja - proszę czekać...");
    v = schemat.validate(Doc);
  }
  Postep("");
  TWynikXml w;
  if (!v.missingFile.empty()) {
    w.Powod = TWynikXml::TPowod::BrakPliku;
    w.Komunikat = "Brak pliku: " + v.missingFile;
  } else if (!v.valid()) {
    w.Powod = TWynikXml::TPowod::Schemat;
    w.Komunikat = v.message();
  }
  return w;
}

void TTworzXmlFrm::Postep(const std::string& tekst) const {
  if (Komun) Komun(tekst);
}

// ---- saving --------------------------------------------------------------------------------

std::string TTworzXmlFrm::NazwaPliku(int zestId) {
  const auto z = dm().Zestaw_Info(zestId);
  if (!z) return ".xml";
  return kalvar::trim(z->getString("IMIE_POD")) + " " + kalvar::trim(z->getString("NAZWISKO_POD")) + " " +
         z->getString("GLOWNY") + ".xml";
}

bool TTworzXmlFrm::Zapisz(const std::string& sciezka) const {
  try {
    Doc.save(sciezka);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
