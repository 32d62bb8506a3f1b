/*
 * Keeps one PIT/ZG: the country text, the amounts typed in, and the incomes that the version
 * computes from the dialog rows of KWOTY_ZG. A load reads the header, the country and the entered
 * amounts, then lets the version read its dialog rows through WierszZG. WierszZG collects the
 * skipped amounts in FPominiete, and they are reported together before the compute. The main
 * return of the set picks one of four sections, and that choice drives the print rules, the XML
 * positions and one check. Saving writes only the country and the entered amounts.
 */
#include "model/attachments/pitzg/custPitZG.h"

#include <algorithm>

#include "core/StrFun.h"
#include "core/dictionaries/Slowniki.h"
#include "core/storage/dm.h"
#include "model/Zmienne.h"
#include "platform/Text.h"

using namespace kalvar::form;

namespace {

// Whether n appears in the version's list of positions.
bool Na(std::span<const int> lista, int n) { return std::find(lista.begin(), lista.end(), n) != lista.end(); }

// A negative amount in a dialog row reads as 0.
Currency NieUjemna(const recKwota& k) { return k.Kwota.raw() < 0 ? Currency() : k.Kwota; }

}  // namespace

TCustPitZG::TCustPitZG(const TCechyFormy& cechy, const TCechyPitZG& wersja) : TZalacznik(cechy), FWersja(wersja) {
  UstawPola({{.Od = nr_Pierwsza_Poz(), .Do = nr_Ostatnia_Poz(), .Rodzaj = 1, .TypPola = tpKwota}});
  // Only the version's typed-in positions are marked to be read back; the rest are rebuilt by the
  // compute.
  for (int n : FWersja.Wpisywane) SetZapisOdczyt(n);
}

// ---- the country ------------------------------------------------------------------------------

void TCustPitZG::SetKraj(const std::string& s) { FKraj = kalvar::leftChars(TrimUpper(s), MaxKraj); }

// An empty name gives an empty code without a lookup.
std::string TCustPitZG::GetKodKraju() const { return FKraj.empty() ? std::string() : KodKrajuZagr(FKraj); }

void TCustPitZG::WczytajKraj() {
  // The text store is opened only around this one read.
  OpenTeksty();
  SetKraj(ReadTekst(nr_Kraj()));
  CloseTeksty();
}

void TCustPitZG::ZapiszKraj() {
  OpenTeksty();
  WriteTekst(nr_Kraj(), FKraj);
  CloseTeksty();
}

// ---- load and save ----------------------------------------------------------------------------

void TCustPitZG::Wczytaj(int id) {
  TZalacznik::Wczytaj(id);
  WczytajKraj();
  WczytajKwoty();
  // The dialog rows come after the entered amounts, and the report and compute come after both, so
  // Oblicz sees the amounts of this id.
  WczytajKwotyZG();
  FPominiete.Zglos();
  Oblicz();
}

TCustPitZG::TWierszZG TCustPitZG::WierszZG(int n) {
  const std::optional<recKwotaZG> w = dm().ReadKwota_ZG(Id, n);
  // A missing row gives three zero amounts.
  if (!w) return {};
  // Each skipped amount is added under the attachment's name and its position, with 100 taken off
  // for the 50%-costs part: a row stored as 113 is named as position 13.
  for (const recPominieta& p : w->Pominiete) FPominiete.Dodaj(NazwaZalacznika(GetSymbol(), Nr_Zal), n > 100 ? n - 100 : n, p.Kwota);
  return {NieUjemna(w->Przych), NieUjemna(w->Koszty), NieUjemna(w->Amortyz)};
}

void TCustPitZG::ObliczSumy() {
  // The three totals lie at Sumy, Sumy + 1 and Sumy + 2. In version 7 these are 27 from 8, 12, 15,
  // 18, 21 and 24, then 28 from the income (9) list, then 29 from the taxes.
  SetKwota(FWersja.Sumy, SumaListy(FWersja.Dochody8));
  SetKwota(FWersja.Sumy + 1, SumaListy(FWersja.Dochody9));
  SetKwota(FWersja.Sumy + 2, SumaListy(FWersja.Podatki));
}

void TCustPitZG::Zapisz() {
  // Both writes run inside one ZapiszSprawdzajac call; the dialog rows are not written here.
  ZapiszSprawdzajac([this] {
    ZapiszKraj();
    ZapiszKwoty();
  });
}

// ---- sections and print rules -----------------------------------------------------------------

bool TCustPitZG::SekcjaC1() const { return GetGlowny() == PIT36 || GetGlowny() == PIT36S; }
// The sections are chosen by main return and never overlap. Under any other main return none
// applies, and GetDruk passes C positions to BrakObslugiDruku.
bool TCustPitZG::SekcjaC2() const { return GetGlowny() == PIT36L || GetGlowny() == PIT36LS; }
bool TCustPitZG::SekcjaC3() const { return GetGlowny() == PIT38; }
bool TCustPitZG::SekcjaC4() const { return GetGlowny() == PIT39; }

bool TCustPitZG::GetDruk(int n) const {
  const bool pit36 = GetGlowny() == PIT36;
  auto dodatnia = [this](int p) { return GetKwota(p).raw() > 0; };
  // The business row: PIT-36S has it too.
  if (n >= 11 && n <= 14) return SekcjaC1() && (n == 13 ? dodatnia(n) : GetWypelniona(n));
  // Apart from the business row, the source rows print only under PIT-36: incomes (8) and taxes
  // when filled, incomes (9) when above 0.
  if (Na(FWersja.Dochody8, n) || Na(FWersja.Podatki, n)) return pit36 && GetWypelniona(n);
  if (Na(FWersja.Dochody9, n)) return pit36 && dodatnia(n);
  const int s = FWersja.Sumy;
  if (n == s)
    return SekcjaC1() && (GetWypelniona(11) || std::any_of(FWersja.Dochody8.begin(), FWersja.Dochody8.end(),
                                                          [this](int p) { return GetWypelniona(p); }));
  if (n == s + 1 || n == s + 2)
    return SekcjaC1() && (FWersja.SumyRazem ? dodatnia(s + 1) || dodatnia(s + 2) : dodatnia(n));
  // C.2 to C.4 print under their return whatever their amounts.
  if (n == FWersja.C2 || n == FWersja.C2 + 1) return SekcjaC2();
  if (n >= FWersja.C3 && n <= FWersja.C3 + 3) return SekcjaC3();
  if (n == FWersja.C4 || n == FWersja.C4 + 1) return SekcjaC4();
  return BrakObslugiDruku(n);
}

// ---- verification -----------------------------------------------------------------------------

void TCustPitZG::Weryfikuj() {
  TZalacznik::Weryfikuj();
  if (FKraj.empty()) {
    DodajBlad(nr_Kraj(), "Państwo uzyskania dochodu nie podane");
  } else {
    const std::string kod = GetKodKraju();
    // The name must map to a code on the list, and that code may not be Poland's.
    if (kod.empty() || kod == "PL") DodajBlad(nr_Kraj(), "Państwo uzyskania dochodu - niedozwolona wartość");
  }
  // Only C.1 holds the business row, where an income 12 above its revenue 11 is an error.
  if (SekcjaC1() && GetKwota(12).raw() > GetKwota(11).raw())
    DodajBlad(12, "Kwota dochodu jest większa od kwoty przychodu");
}

// ---- declaration ------------------------------------------------------------------------------

void TCustPitZG::XmlZalacznik(kalvar::XmlElement parent) {
  kalvar::XmlElement z = parent.addChild("Zalacznik_PIT_ZG", Namespace);
  XmlNaglowek(z);
  // The person is named only under a PIT-36.
  if (GetGlowny() == PIT36) XmlPodmiot1(z);
  XmlPozycjeSzczegolowe(z);
}

void TCustPitZG::XmlPodmiot1(kalvar::XmlElement node) {
  XmlOsoba(node, "Podmiot1", nullptr, NipPes, Imie, Nazwisko, DataUr);
}

// The country code always; then the section the main return puts in use, each position as
// its print rule says (C.2 to C.4 always under their return).
void TCustPitZG::XmlPozycjeSzczegolowe(kalvar::XmlElement node) {
  kalvar::XmlElement p = node.addChild("PozycjeSzczegolowe", Namespace);
  XmlPozycjaTekst(7, GetKodKraju(), p);
  // These defaults leave the loop empty when no section applies, so only the country code is
  // written. In version 7, C.1 spans 8 to 29 and C.3 spans 32 to 35.
  int od = 0, do_ = -1;
  if (SekcjaC1())
    od = nr_Pierwsza_Poz(), do_ = FWersja.Sumy + 2;
  else if (SekcjaC2())
    od = FWersja.C2, do_ = FWersja.C2 + 1;
  else if (SekcjaC3())
    od = FWersja.C3, do_ = FWersja.C3 + 3;
  else if (SekcjaC4())
    od = FWersja.C4, do_ = FWersja.C4 + 1;
  for (int n = od; n <= do_; ++n) XmlPozycja(n, p);
}

// ---- report variables ---------------------------------------------------------------------------

bool TCustPitZG::GetZmienna(const std::string& nazwa, std::string& wartosc) const {
  // The base class's names win; the names here start with 's' and are matched by the key
  // KluczZmiennej gives.
  if (TZalacznik::GetZmienna(nazwa, wartosc)) return true;
  if (nazwa.empty() || nazwa[0] != 's') return false;
  const std::string k = KluczZmiennej(nazwa);
  if (k == "kraj_zg")
    wartosc = FKraj;
  else if (k == "kod_kraj_zg")
    wartosc = GetKodKraju();
  else
    return false;
  return true;
}
