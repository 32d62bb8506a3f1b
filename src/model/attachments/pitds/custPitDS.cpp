/*
 * Implements the PIT/DS model. Every position of a unit is an offset from nr_Indyw(k) or
 * nr_Wspol(k): part B units start at 7, 29 and 36, part C units at 14, 43 and 54, and part D sits
 * at 25 to 28. Wczytaj loads the amounts, the unit texts and, when the person has several PIT/DS,
 * the sums the others stored. Only after that does it call Oblicz, which adds those sums into part
 * D. Zapisz writes this attachment's own sums back for the others. The print rules, the checks,
 * the declaration rows and the report variables all walk the units by the same offsets.
 */
#include "model/attachments/pitds/custPitDS.h"

#include <algorithm>

#include "core/Bledy.h"
#include "core/StrFun.h"
#include "core/XmlText.h"
#include "core/storage/pom.h"
#include "model/Zmienne.h"

namespace {

// Oblicz adds raw integers and builds the result back with Currency::fromRaw.
std::int64_t Raw(Currency c) { return c.raw(); }

// From a unit's first position (its place), kind +1 and number +2, then
// part B: size +3, revenue +4, costs +5, income +6;
// part C: size +3, share +4, revenue +5 (the taxpayer's +6), costs +7 (+8), income +9 (+10).

}  // namespace

TCustPitDS::TCustPitDS(const TCechyFormy& cechy) : TZalacznik(cechy) {
  // Every position from 10 to 64 starts as a read/write amount. The loop then reshapes each unit:
  // the place, kind and number are texts kept in TEKSTY, so they lose their amount info. Size and
  // share get their own types. The computed incomes (b+6, c+9, c+10) are neither saved nor loaded.
  UstawPola({{.Od = 10, .Do = 64, .Rodzaj = 1, .TypPola = tpKwota, .Flagi = fpZapisOdczyt}});
  for (int k = 1; k <= LiczbaDzialow; ++k) {
    const int b = nr_Indyw(k), c = nr_Wspol(k);
    for (int n : {b, b + 1, b + 2, c, c + 1, c + 2}) ClearKwotaInfo(n);
    UstawPola({{.Od = b + 3, .TypPola = tpLiczba},
               {.Od = c + 3, .TypPola = tpLiczba},
               {.Od = c + 4, .TypPola = tpProcent}});
    for (int n : {b + 6, c + 9, c + 10}) Info[n].Zapis = Info[n].Odczyt = false;
  }
  // Part D is always rebuilt by Oblicz, so it is not stored either.
  for (int n = 25; n <= 28; ++n) Info[n].Zapis = Info[n].Odczyt = false;
}

// ---- load and save ------------------------------------------------------------------------------

void TCustPitDS::Wczytaj(int id) {
  for (TDzial_Spec& d : FIndyw) d.Wyczysc();
  for (TDzial_Spec& d : FWspol) d.Wyczysc();
  TZalacznik::Wczytaj(id);
  WczytajKwoty();
  OpenTeksty();
  for (int k = 1; k <= LiczbaDzialow; ++k) {
    for (auto [d, n] : {std::pair{&GetDzialIndyw(k), nr_Indyw(k)}, {&GetDzialWspol(k), nr_Wspol(k)}}) {
      d->SetMiejsce(ReadTekst(n));
      d->SetRodzaj(ReadTekst(n + 1));
      d->SetNumer(ReadTekst(n + 2));
    }
  }
  CloseTeksty();
  // Reset on every load, so a single attachment, or a second load, adds nothing left over from
  // before.
  FPrzychInnych = FKosztyInnych = Currency();
  // The others' stored sums are read only when the person has more than one PIT/DS.
  if (LiczbaZal() > 1) {
    const recSumyPitDS s = pom().Sumy_PitDS(Zest_Id, Nr_Zal, LiczbaZal(), GetRodzPM());
    FPrzychInnych = SumaPitDS(s.DI_Przych, s.DW_Przych);
    FKosztyInnych = SumaPitDS(s.DI_Koszty, s.DW_Koszty);
    ZglosPominiete(s.Pominiete, GetSymbol(), PolePitDS);
  }
  // Must run last, because part D needs FPrzychInnych and FKosztyInnych.
  Oblicz();
}

void TCustPitDS::Zapisz() {
  // The amounts, the texts and the PITDS_PRZYCH row are written inside one ZapiszSprawdzajac call.
  ZapiszSprawdzajac([this] {
    ZapiszKwoty();
    OpenTeksty();
    for (int k = 1; k <= LiczbaDzialow; ++k) {
      for (auto [d, n] : {std::pair{&GetDzialIndyw(k), nr_Indyw(k)}, {&GetDzialWspol(k), nr_Wspol(k)}}) {
        WriteTekst(n, d->GetMiejsce());
        WriteTekst(n + 1, d->GetRodzaj());
        WriteTekst(n + 2, d->GetNumer());
      }
    }
    CloseTeksty();
    // Stores only this attachment's own sums. Part B sums revenue and costs at b+4 and b+5 (11,
    // 33, 40 and 12, 34, 41). Part C sums the taxpayer's share at c+6 and c+8 (20, 49, 60 and 22,
    // 51, 62). This is the row the other PIT/DS read back in Wczytaj.
    pom().WritePitDS_Przych(Zest_Id, Nr_Zal, GetRodzPM(),
                            recPitDSPrzych{.Przych_Indyw = SumaListy({11, 33, 40}),
                                           .Koszty_Indyw = SumaListy({12, 34, 41}),
                                           .Przych_Spol = SumaListy({20, 49, 60}),
                                           .Koszty_Spol = SumaListy({22, 51, 62})});
  });
}

// ---- compute ------------------------------------------------------------------------------------

// The incomes may be negative (a loss); part D adds the others' stored sums to this one's.
void TCustPitDS::Oblicz() {
  // k and ustaw work on raw integers, so the sums below cannot lose precision in between.
  auto k = [this](int n) { return Raw(GetKwota(n)); };
  auto ustaw = [this](int n, std::int64_t v) { SetKwota(n, Currency::fromRaw(v)); };
  BeginUpdate();
  for (int j = 1; j <= LiczbaDzialow; ++j) {
    const int b = nr_Indyw(j), c = nr_Wspol(j);
    // Unit incomes are left unclamped, so a loss shows as a negative value. For example, revenue
    // 1000 and costs 1500 give -500.
    ustaw(b + 6, k(b + 4) - k(b + 5));
    // In part C, c+9 is the whole unit's income and c+10 the taxpayer's share of it.
    ustaw(c + 9, k(c + 5) - k(c + 7));
    ustaw(c + 10, k(c + 6) - k(c + 8));
  }
  // Adds the B revenues, the taxpayer's C revenues and the others' stored revenue. It uses the
  // same positions that Zapisz stores.
  const std::int64_t przych = k(11) + k(33) + k(40) + k(20) + k(49) + k(60) + Raw(FPrzychInnych);
  const std::int64_t koszty = k(12) + k(34) + k(41) + k(22) + k(51) + k(62) + Raw(FKosztyInnych);
  ustaw(25, przych);
  ustaw(26, koszty);
  // Only one of 27 and 28 is ever positive. For example, revenue 1000 and costs 1500 give 27 = 0
  // and 28 = 500.
  ustaw(27, std::max<std::int64_t>(0, przych - koszty));
  ustaw(28, std::max<std::int64_t>(0, koszty - przych));
  EndUpdate();
}

// ---- print rules and verification ---------------------------------------------------------------

bool TCustPitDS::GetDruk(int n) const {
  // Part D is printed on the first attachment only.
  const bool pierwszy = Nr_Zal == 1;
  for (int j = 1; j <= LiczbaDzialow; ++j) {
    const int b = nr_Indyw(j), c = nr_Wspol(j);
    // The loop returns for the first unit whose range holds n. The positions 25 to 28 fall in no
    // unit's range, so they reach the switch. Unit incomes print whenever they are not zero,
    // losses included.
    if (n >= b + 3 && n <= b + 5) return GetWypelniona(n);
    if (n == b + 6) return GetKwota(n).raw() != 0;
    if (n >= c + 3 && n <= c + 8) return GetWypelniona(n);
    if (n == c + 9 || n == c + 10) return GetKwota(n).raw() != 0;
  }
  switch (n) {
    case 25: case 26: return pierwszy;
    case 27: return pierwszy && DodatniaLubZero(27, 28);
    case 28: return pierwszy && GetKwota(28).raw() > 0;
    default: return BrakObslugiDruku(n);
  }
}

// Every unit in use, B.1 to B.3 then C.1 to C.3; a finding names the box as the form numbers
// it in every unit (7 to 12 in part B, 14 to 22 in part C) and the unit.
void TCustPitDS::Weryfikuj() {
  TZalacznik::Weryfikuj();
  // wspolne runs the checks that parts B and C share and returns blad, so the caller can add its
  // part's own checks. blad reports offset o at position a+o, labelled pierwszaDruk+o within
  // czesc. For example, offset 8 of unit C.2 is position 51, labelled 22 in "C.2.".
  auto wspolne = [this](const TDzial_Spec& d, int a, int pierwszaDruk, const std::string& czesc) {
    // czesc is copied into the lambda because the string passed to wspolne is a temporary that
    // ends before blad is called.
    auto blad = [this, a, pierwszaDruk, czesc](int o, const char* tekst) {
      DodajBlad(a + o, TxtPozCzesc(czesc, pierwszaDruk + o), tekst);
    };
    if (d.GetMiejsce().empty()) blad(0, "Miejsce prowadzenia działu (adres) nie podane");
    if (d.GetRodzaj().empty()) blad(1, "Rodzaj produkcji nie podany");
    if (d.GetNumer().empty()) blad(2, "Numer działu nie podany");
    // The size must be above zero; a negative size is reported as well.
    if (GetKwota(a + 3).raw() <= 0) blad(3, "Rozmiar nie podany");
    return blad;
  };
  for (int j = 1; j <= LiczbaDzialow; ++j) {
    const TDzial_Spec& d = GetDzialIndyw(j);
    const int a = nr_Indyw(j);
    // A unit is skipped only when all its texts and its size, revenue and costs are empty.
    if (!d.Wypelniony() && ZakresPusty(a + 3, a + 5)) continue;
    auto blad = wspolne(d, a, 7, "B." + std::to_string(j) + ".");
    if (GetPusta(a + 4)) blad(4, "Przychód nie podany");
    if (GetPusta(a + 5)) blad(5, "Koszty uzyskania przychodu nie podane");
  }
  for (int j = 1; j <= LiczbaDzialow; ++j) {
    const TDzial_Spec& d = GetDzialWspol(j);
    const int a = nr_Wspol(j);
    if (!d.Wypelniony() && ZakresPusty(a + 3, a + 8)) continue;
    auto blad = wspolne(d, a, 14, "C." + std::to_string(j) + ".");
    if (GetPusta(a + 4)) blad(4, "Udział podatnika nie podany");
    if (GetPusta(a + 5)) blad(5, "Przychód nie podany");
    if (GetPusta(a + 6)) blad(6, "Przychód nie podany");
    if (GetPusta(a + 7)) blad(7, "Koszty uzyskania przychodu nie podane");
    if (GetPusta(a + 8)) blad(8, "Koszty uzyskania przychodu nie podane");
  }
}

// ---- declaration --------------------------------------------------------------------------------

void TCustPitDS::XmlZalacznik(kalvar::XmlElement parent) { XmlZalacznikPit36(parent, GetElementXml()); }

// The units of part B of every PIT/DS of the person, then those of part C, then part D.
void TCustPitDS::XmlPozycjeSzczegolowe(kalvar::XmlElement node) {
  kalvar::XmlElement p = node.addChild("PozycjeSzczegolowe", Namespace);
  // Two passes over the person's list put every part B row before any part C row. The static_cast
  // relies on each attachment visited being a TCustPitDS.
  DlaKazdegoZListy([&p](const TZalacznik& z) { static_cast<const TCustPitDS&>(z).XmlDzialyIndyw(p); });
  DlaKazdegoZListy([&p](const TZalacznik& z) { static_cast<const TCustPitDS&>(z).XmlDzialyWspol(p); });
  // Part D comes from this attachment only.
  for (int n = 25; n <= 28; ++n) XmlPozycja(n, p);
}

// A unit whose texts are all empty is not written (the verification reports its amounts).
void TCustPitDS::XmlDzialyIndyw(kalvar::XmlElement node) const {
  for (int j = 1; j <= LiczbaDzialow; ++j) {
    const TDzial_Spec& d = GetDzialIndyw(j);
    if (!d.Wypelniony()) continue;
    const int a = nr_Indyw(j);
    kalvar::XmlElement w = XmlWiersz(node, 'B');
    XmlPoleWiersza(w, ElementP_B(7), d.GetMiejsce());
    XmlPoleWiersza(w, ElementP_B(8), d.GetRodzaj());
    XmlPoleWiersza(w, ElementP_B(9), d.GetNumer());
    // Offsets 3 to 6 map to the form boxes 10 to 13. For example, unit 2's revenue, at position
    // 33, goes out as box 11.
    for (int o = 3; o <= 6; ++o) XmlPoleWiersza(w, ElementP_B(7 + o), GetKwotaXml(a + o));
  }
}

void TCustPitDS::XmlDzialyWspol(kalvar::XmlElement node) const {
  for (int j = 1; j <= LiczbaDzialow; ++j) {
    const TDzial_Spec& d = GetDzialWspol(j);
    if (!d.Wypelniony()) continue;
    const int a = nr_Wspol(j);
    kalvar::XmlElement w = XmlWiersz(node, 'C');
    XmlPoleWiersza(w, ElementP_C(14), d.GetMiejsce());
    XmlPoleWiersza(w, ElementP_C(15), d.GetRodzaj());
    XmlPoleWiersza(w, ElementP_C(16), d.GetNumer());
    // Offsets 3 to 10 map to the form boxes 17 to 24.
    for (int o = 3; o <= 10; ++o) XmlPoleWiersza(w, ElementP_C(14 + o), GetKwotaXml(a + o));
  }
}

// ---- report variables ---------------------------------------------------------------------------

bool TCustPitDS::GetZmienna(const std::string& nazwa, std::string& wartosc) const {
  // The base class's variables win over these.
  if (TZalacznik::GetZmienna(nazwa, wartosc)) return true;
  if (nazwa.empty() || nazwa[0] != 's') return false;
  const std::string k = KluczZmiennej(nazwa);
  // The key must be 'i' or 'w', then a digit from '1' to '3', then a field name. For example,
  // "w3rodzaj" gives the kind of part C unit 3.
  if (k.size() < 3 || (k[0] != 'i' && k[0] != 'w') || k[1] < '1' || k[1] > '0' + LiczbaDzialow) return false;
  const int j = k[1] - '0';
  const TDzial_Spec& d = k[0] == 'i' ? GetDzialIndyw(j) : GetDzialWspol(j);
  const std::string pole = k.substr(2);
  if (pole == "miejsce") wartosc = d.GetMiejsce();
  else if (pole == "rodzaj") wartosc = d.GetRodzaj();
  else if (pole == "numer") wartosc = d.GetNumer();
  else return false;
  return true;
}
