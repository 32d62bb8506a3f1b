/*
 * Implements the PIT/B family: part B (the person's own business, on number 1 only), two
 * partnership sections, and the totals from part D on, which number 1 builds from its own boxes
 * and the revenue and costs the other PIT/B stored in PITB_PRZYCH. Wczytaj reads the texts,
 * amounts and suspension description, puts the PIT/IP income into 26, reads the others' sums, and
 * then Oblicz derives incomes, losses and the totals 30 to 33. Zapisz stores the attachment and
 * its own revenue row; a number other than 1 then makes AktualizujPitB1 store number 1's totals
 * again.
 */
#include "model/attachments/pitb/custPitB.h"

#include <algorithm>
#include <memory>

#include "core/Bledy.h"
#include "core/StrFun.h"
#include "core/XmlText.h"
#include "core/checks/NumeryPol.h"
#include "core/dictionaries/Pozycje.h"
#include "core/storage/dm.h"
#include "core/storage/pom.h"
#include "core/storage/rw.h"
#include "model/TworzPIT.h"
#include "model/Zmienne.h"
#include "platform/Text.h"

using namespace kalvar::form;

namespace {

// Where each partnership's boxes start: the name; share, NIP and the amounts follow.
constexpr int kSpolka[] = {11, 38};

std::int64_t Raw(Currency c) { return c.raw(); }

}  // namespace

TCustPitB::TCustPitB(const TCechyFormy& cechy) : TZalacznik(cechy) {
  // 7..48 are amounts; part B (7, 8), the partnership columns, 34..36 and the shares 12 and 39 are
  // typed.
  UstawPola({{.Od = 7, .Do = 48, .Rodzaj = 1, .TypPola = tpKwota},
             {.Od = 7, .Do = 8, .Flagi = fpZapisOdczyt},
             {.Od = 14, .Do = 17, .Flagi = fpZapisOdczyt},
             {.Od = 41, .Do = 44, .Flagi = fpZapisOdczyt},
             {.Od = 34, .Do = 36, .Flagi = fpZapisOdczyt},
             {.Od = 12, .TypPola = tpProcent, .Flagi = fpZapisOdczyt},
             {.Od = 39, .TypPola = tpProcent, .Flagi = fpZapisOdczyt},
             // The totals the main returns read: written, rebuilt at every load.
             {.Od = 30, .Do = 33, .Flagi = fpZapis}});
  // 11 and 38 (names), 13 and 40 (NIPs) and 37 (the suspension text) lie inside 7..48 but hold
  // texts, so their amount info is cleared.
  for (int n : {11, 13, 37, 38, 40}) ClearKwotaInfo(n);
}

int TCustPitB::nr_Nazwa_1() const { return poz_PitB_Nazwa_1(Rok); }
int TCustPitB::nr_Nip_1() const { return poz_PitB_Nip_1(Rok); }
int TCustPitB::nr_Nazwa_2() const { return poz_PitB_Nazwa_2(Rok); }
int TCustPitB::nr_Nip_2() const { return poz_PitB_Nip_2(Rok); }

bool TCustPitB::JestCzescB() const { return Pierwszy() && (GetWypelniona(7) || GetWypelniona(8)); }
// Boxes 18..21 are derived, so only the name, the NIP or the typed amounts 14..17 put the
// partnership in use.
bool TCustPitB::JestSpolka1() const { return GetSpolka(1).Wypelniona() || !ZakresPusty(14, 17); }
bool TCustPitB::JestSpolka2() const { return GetSpolka(2).Wypelniona() || !ZakresPusty(41, 44); }

// ---- load and save ------------------------------------------------------------------------------

void TCustPitB::Wczytaj(int id) {
  TZalacznik::Wczytaj(id);
  WczytajSpolki();
  WczytajKwoty();
  ZawieszInfo = WczytajOpis(NrOpisZawiesz);

  const auto z = dm().Zestaw_Info(Zest_Id);
  // The flag is the spouse's or the taxpayer's, depending on Malzonek; with no set record it stays
  // false.
  FJestPitIP = z && TNToBool(z->getString(Malzonek ? "PITIP_MAL" : "PITIP_POD"));
  Currency pitIP;
  // Box 21 of PIT/IP number 1 is taken only when the flag is set and that PIT/IP exists; otherwise
  // 26 gets a default-constructed Currency.
  if (FJestPitIP)
    if (const int ip = dm().GetPitId(Zest_Id, "PIT/IP", 1, GetRodzPM()); ip != 0) pitIP = TPitGL::WczytajKwote(ip, 21);
  // The other attachments as they were stored at their last save, read once for this load.
  FPrzychInnych = FKosztyInnych = Currency();
  if (LiczbaZal() > 1) {
    const recPitBPrzych s = pom().Sumy_PitB(Zest_Id, Nr_Zal, LiczbaZal(), GetRodzPM());
    FPrzychInnych = s.Przych;
    FKosztyInnych = s.Koszty;
    // Each attachment's revenue and costs count in its boxes 22 and 23.
    ZglosPominiete(s.Pominiete, GetSymbol(), [](const std::string& kolumna) { return kolumna == "PRZYCH" ? 22 : 23; });
  }
  BeginUpdate();
  // Box 26 is not a typed box, so it is filled here before Oblicz, which derives 27 and 28 from
  // it.
  SetKwota(26, pitIP);
  EndUpdate();
  Oblicz();
}

void TCustPitB::WczytajSpolki() {
  for (TSpolka& s : FSpolki) s.Wyczysc();
  OpenTeksty();
  GetSpolka(1).SetNip(ReadTekst(nr_Nip_1()));
  GetSpolka(2).SetNip(ReadTekst(nr_Nip_2()));
  GetSpolka(1).SetNazwa(ReadTekst(nr_Nazwa_1()));
  GetSpolka(2).SetNazwa(ReadTekst(nr_Nazwa_2()));
  CloseTeksty();
}

void TCustPitB::Zapisz() {
  ZapiszSprawdzajac([this] {
    ZapiszSpolki();
    ZapiszKwoty();
    ZapiszOpis(NrOpisZawiesz, ZawieszInfo);
    ZapiszPrzychody();
    // This comes after ZapiszPrzychody, so the row this save wrote is already stored when number
    // 1's totals are rebuilt.
    if (!Pierwszy()) AktualizujPitB1(Zest_Id, GetRodzPM());
  });
}

void TCustPitB::ZapiszSpolki() {
  OpenTeksty();
  WriteTekst(nr_Nip_1(), GetSpolka(1).GetNip());
  WriteTekst(nr_Nip_2(), GetSpolka(2).GetNip());
  WriteTekst(nr_Nazwa_1(), GetSpolka(1).GetNazwa());
  WriteTekst(nr_Nazwa_2(), GetSpolka(2).GetNazwa());
  CloseTeksty();
}

// This attachment's own revenue and costs, for the totals of number 1.
void TCustPitB::ZapiszPrzychody() {
  // Matches what Oblicz adds into 22 and 23: both partnerships' revenue (costs 17 and 44), with
  // part B added only on number 1.
  std::int64_t przych = Raw(GetKwota(15)) + Raw(GetKwota(42));
  std::int64_t koszty = Raw(GetKwota(17)) + Raw(GetKwota(44));
  if (Pierwszy()) {
    przych += Raw(GetKwota(7));
    koszty += Raw(GetKwota(8));
  }
  pom().WritePitB_Przych(Zest_Id, Nr_Zal, GetRodzPM(), recPitBPrzych{Currency::fromRaw(przych), Currency::fromRaw(koszty)});
}

void AktualizujPitB1(int zestId, const std::string& rodz) {
  const int id = dm().GetPitId(zestId, "PIT/B", 1, rodz);
  if (id == 0) return;
  const std::unique_ptr<TZalacznik> m = TworzZalacz(id);
  auto* b = dynamic_cast<TCustPitB*>(m.get());
  if (!b) return;
  // m owns the model for the whole call, so the b captured by the lambda stays valid while the
  // save runs.
  b->ZapiszSprawdzajac([b] { b->ZapiszSumy(); });
}

void TCustPitB::ZapiszSumy() {
  rw().OpenKwoty(Id);
  // A total is rewritten only when its stored raw value differs from the computed one.
  for (int n = 30; n <= 33; ++n)
    if (rw().ReadKwota(Id, n).Kwota.raw() != Raw(GetKwota(n))) rw().WriteKwota(Id, n, GetPole(n));
  rw().CloseKwoty();
}

// ---- compute ------------------------------------------------------------------------------------

void TCustPitB::Oblicz() {
  auto k = [this](int n) { return Raw(GetKwota(n)); };
  auto ustaw = [this](int n, std::int64_t v) { SetKwota(n, Currency::fromRaw(v)); };
  // Each pair of calls gives the income and the loss: with 7 = 1000 and 8 = 300, box 9 gets 700
  // and box 10 gets 0.
  auto dochod = [&](int n, int przych, int koszty) { ustaw(n, std::max<std::int64_t>(0, k(przych) - k(koszty))); };
  BeginUpdate();
  if (Pierwszy()) {
    dochod(9, 7, 8);
    dochod(10, 8, 7);
  } else {
    // On other numbers part B is emptied, so 22 and 23 below take nothing from it.
    ClearKwoty(7, 10);
  }
  ustaw(22, k(7) + k(15) + k(42) + Raw(FPrzychInnych));
  ustaw(23, k(8) + k(17) + k(44) + Raw(FKosztyInnych));
  // a = 14 covers boxes 14..21 and a = 41 covers 41..48, with the same layout in both sections.
  for (int a : {14, 41}) {
    dochod(a + 4, a, a + 2);      // income of the partnership
    dochod(a + 6, a + 2, a);      // its loss
    dochod(a + 5, a + 1, a + 3);  // the taxpayer's income
    dochod(a + 7, a + 3, a + 1);  // the taxpayer's loss
  }
  dochod(24, 22, 23);
  dochod(25, 23, 22);
  // The PIT/IP income reduces the loss: a loss of 500 with 26 = 200 gives 27 = 300 and 28 = 0.
  // This needs 25 computed first.
  dochod(27, 25, 26);
  dochod(28, 26, 25);
  // 29 is the income plus whatever part of 26 the loss did not absorb.
  ustaw(29, k(24) + k(28));
  ustaw(30, k(22));
  ustaw(31, k(23));
  ustaw(32, k(29));
  ustaw(33, k(27));
  EndUpdate();
}

// ---- print rules and verification ---------------------------------------------------------------

bool TCustPitB::GetDruk(int n) const {
  auto dodatnia = [this](int p) { return Raw(GetKwota(p)) > 0; };
  auto zero = [this](int p) { return Raw(GetKwota(p)) == 0; };
  // Income of a partnership (a, a + 1) unless it is nothing while a loss (a + 2, a + 3) is.
  auto dochodSpolki = [&](int a) { return !(!dodatnia(a) && !dodatnia(a + 1) && (!zero(a + 2) || !zero(a + 3))); };
  const bool b = JestCzescB();
  const bool pierwszy = Pierwszy();
  switch (n) {
    case 7: case 8: return b;
    // When revenue equals costs both 9 and 10 are 0, so 9 prints its 0.
    case 9: return b && (dodatnia(9) || zero(10));
    case 10: return b && dodatnia(10);
    case 12: case 14: case 15: case 16: case 17: return JestSpolka1();
    case 18: case 19: return JestSpolka1() && dochodSpolki(18);
    case 20: case 21: return dodatnia(20) || dodatnia(21);
    case 39: case 41: case 42: case 43: case 44: return JestSpolka2();
    case 45: case 46: return JestSpolka2() && dochodSpolki(45);
    case 47: case 48: return dodatnia(47) || dodatnia(48);
    case 22: case 23: case 29: case 30: case 31: return pierwszy;
    case 24: return pierwszy && (dodatnia(24) || zero(25));
    case 25: case 26: case 33: return pierwszy && dodatnia(n);
    // 27 prints whenever 25 prints, even at 0.
    case 27: return pierwszy && (dodatnia(27) || GetDruk(25));
    case 28: return pierwszy && (dodatnia(28) || GetDruk(26));
    case 32: return pierwszy && (dodatnia(32) || zero(33));
    case 34: case 35: case 36: return pierwszy && GetWypelniona(n);
    default: return BrakObslugiDruku(n);
  }
}

// The declaration differs from the print here: 26 is always written on number 1, and 28 is written
// when 27 is 0.
bool TCustPitB::GetXml(int n) const {
  const bool pierwszy = Pierwszy();
  auto dodatnia = [this](int p) { return Raw(GetKwota(p)) > 0; };
  switch (n) {
    case 26: return pierwszy;
    case 27: case 33: return pierwszy && dodatnia(n);
    case 28: return pierwszy && (dodatnia(28) || Raw(GetKwota(27)) == 0);
    case 32: return pierwszy && (dodatnia(32) || Raw(GetKwota(33)) == 0);
    default: return GetDruk(n);
  }
}

// A finding names the printed box (11 to 13 in both sections) and the section.
void TCustPitB::Weryfikuj() {
  TZalacznik::Weryfikuj();
  for (int s = 1; s <= 2; ++s) {
    if (!(s == 1 ? JestSpolka1() : JestSpolka2())) continue;
    const TSpolka& sp = GetSpolka(s);
    const int a = kSpolka[s - 1];
    const std::string sekcja = s == 1 ? "C.1." : "C.2.";
    if (!sp.JestNazwa()) DodajBlad(a, TxtPozCzesc(sekcja, 11), "Nazwa spółki nie podana");
    if (Raw(GetKwota(a + 1)) == 0) DodajBlad(a + 1, TxtPozCzesc(sekcja, 12), "Udział podatnika w przychodach spółki nie podany");
    // The NIP is checked whatever it holds; there is no separate message for an empty one.
    if (!SprawdzNIP(sp.GetNip())) DodajBlad(a + 2, TxtPozCzesc(sekcja, 13), "Nieprawidłowy NIP spółki");
  }
}

// ---- declaration --------------------------------------------------------------------------------

void TCustPitB::XmlZalacznik(kalvar::XmlElement parent) {
  kalvar::XmlElement z = parent.addChild(GetElementXml(), Namespace);
  XmlNaglowek(z);
  // Only when the main return is PIT-36 does the attachment carry the taxpayer element.
  if (GetGlowny() == PIT36) XmlPodmiot1(z);
  XmlPozycjeSzczegolowe(z);
}

// The partnerships of every PIT/B of the person, as stored, ride on this element.
void TCustPitB::XmlPozycjeSzczegolowe(kalvar::XmlElement node) {
  kalvar::XmlElement p = node.addChild("PozycjeSzczegolowe", Namespace);
  for (int n = 7; n <= 10; ++n) XmlPozycja(n, p);
  // Every entry is cast to TCustPitB, so the list must hold only this family.
  DlaKazdegoZListy([&p](const TZalacznik& z) { static_cast<const TCustPitB&>(z).XmlSpolki(p); });
  for (int n = 22; n <= 29; ++n) XmlPozycja(n, p);
  // The totals are interleaved with 34..36 in the order the schema lists them.
  for (int n : {30, 34, 31, 35, 36, 32, 33}) XmlPozycja(n, p);
  if (const std::string t = TekstJednaLinia(TekstLinii(ZawieszInfo)); !t.empty()) XmlPozycjaTekst(37, t, p);
}

// Each partnership in use: its name, share, NIP when there is one, the four amounts always,
// the incomes and losses as printed; numbered as the form numbers section C.1.
void TCustPitB::XmlSpolki(kalvar::XmlElement node) const {
  for (int s = 1; s <= 2; ++s) {
    if (!(s == 1 ? JestSpolka1() : JestSpolka2())) continue;
    const TSpolka& sp = GetSpolka(s);
    // The offset is 0 or 27, so partnership 2's share 39 is written under the element of 12.
    const int o = kSpolka[s - 1] - 11;
    kalvar::XmlElement w = XmlWiersz(node, 'C');
    XmlPoleWiersza(w, ElementP_C(11), sp.GetNazwa());
    XmlPoleWiersza(w, ElementP_C(12), GetKwotaXml(12 + o));
    if (sp.JestNip()) XmlPoleWiersza(w, ElementP_C(13), sp.GetNip());
    for (int j = 14; j <= 17; ++j) XmlPoleWiersza(w, ElementP_C(j), GetKwotaXml(j + o));
    for (int j = 18; j <= 21; ++j)
      if (GetXml(j + o)) XmlPoleWiersza(w, ElementP_C(j), GetKwotaXml(j + o));
  }
}

// ---- report variables and font ---------------------------------------------------------------------

bool TCustPitB::GetZmienna(const std::string& nazwa, std::string& wartosc) const {
  if (TZalacznik::GetZmienna(nazwa, wartosc)) return true;
  if (nazwa.empty() || nazwa[0] != 's') return false;
  const std::string k = KluczZmiennej(nazwa);
  if (k == "sp1nazwa") wartosc = GetSpolka(1).GetNazwa();
  else if (k == "sp2nazwa") wartosc = GetSpolka(2).GetNazwa();
  else if (k == "sp1nip") wartosc = GetSpolka(1).GetNip();
  else if (k == "sp2nip") wartosc = GetSpolka(2).GetNip();
  else if (k == "zawiesz_info") wartosc = TekstLinii(ZawieszInfo);
  else return false;
  return true;
}

int TCustPitB::GetFontSize() const {
  // The size follows the largest amount in either section: 12,345,678.00 passes the 10,000,000
  // threshold and gives size 9.
  const std::int64_t m = std::max(Raw(MaxZakresu(14, 21)), Raw(MaxZakresu(41, 48)));
  if (m >= Raw(Currency(100000000))) return 8;
  if (m >= Raw(Currency(10000000))) return 9;
  if (m >= Raw(Currency(100000))) return 10;
  return 11;
}
