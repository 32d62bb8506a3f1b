// The PIT-37 family: load and save, the compute of both versions, the print rules and the
// checks of the income table.
#include "model/basic/custPit37.h"

#include <algorithm>

#include "core/Bledy.h"
#include "core/dictionaries/Pozycje.h"
#include "core/dictionaries/Slowniki.h"
#include "core/XmlText.h"
#include "core/storage/dm.h"
#include "core/checks/errModule.h"
#include "core/storage/pom.h"
#include "core/storage/rw.h"
#include "model/PodatekSkala.h"

namespace {

// Floors a raw amount at zero. Used for every difference below that must not go negative.
std::int64_t Nieujemna(std::int64_t r) { return r < 0 ? 0 : r; }

}  // namespace

TCustPit37::TCustPit37(const TCechyFormy& cechy, const TCechyPit37& wersja) : TPitGL(cechy), FWersja(wersja) {}

void TCustPit37::UstawPolaWspolne() {
  // The spouse's range 87..121 lies 35 boxes after the taxpayer's 52..86; ObliczOsobe, GetDruk and
  // WeryfikujDochody rely on this offset.
  UstawPola({
      // The entered boxes, saved and loaded.
      {.Od = 52, .Do = 53, .Flagi = fpZapisOdczyt},
      {.Od = 56, .Do = 59, .Flagi = fpZapisOdczyt},
      {.Od = 61, .Do = 63, .Flagi = fpZapisOdczyt},
      {.Od = 66, .Do = 70, .Flagi = fpZapisOdczyt},
      {.Od = 73, .Do = 77, .Flagi = fpZapisOdczyt},
      {.Od = 80, .Do = 82, .Flagi = fpZapisOdczyt},
      {.Od = 87, .Do = 88, .Flagi = fpZapisOdczyt},
      {.Od = 91, .Do = 94, .Flagi = fpZapisOdczyt},
      {.Od = 96, .Do = 98, .Flagi = fpZapisOdczyt},
      {.Od = 101, .Do = 105, .Flagi = fpZapisOdczyt},
      {.Od = 108, .Do = 112, .Flagi = fpZapisOdczyt},
      {.Od = 115, .Do = 117, .Flagi = fpZapisOdczyt},
      {.Od = 126, .Flagi = fpZapisOdczyt | fpPolePitD},
      {.Od = 128, .Flagi = fpZapisOdczyt | fpPolePitD},
      {.Od = 132, .Flagi = fpZapisOdczyt},
      {.Od = 136, .Flagi = fpZapisOdczyt | fpPolePitD},
      {.Od = 140, .Do = 141, .Flagi = fpZapisOdczyt},
      {.Od = 146, .Flagi = fpZapisOdczyt},
      {.Od = 148, .Flagi = fpZapisOdczyt},
      // The spouse's column.
      {.Od = 87, .Do = 121, .Flagi = fpPozMal},
      {.Od = 123, .Flagi = fpPozMal},
      {.Od = 125, .Flagi = fpPozMal},
      {.Od = 134, .Flagi = fpPozMal},
      {.Od = 141, .Flagi = fpPozMal},
      {.Od = 143, .Flagi = fpPozMal},
      // Whole złoty: advances, the tax base, the tax due and the payment boxes.
      {.Od = 56, .TypPola = tpZlote},
      {.Od = 61, .TypPola = tpZlote},
      {.Od = 66, .TypPola = tpZlote},
      {.Od = 73, .TypPola = tpZlote},
      {.Od = 80, .TypPola = tpZlote},
      {.Od = 86, .TypPola = tpZlote},
      {.Od = 91, .TypPola = tpZlote},
      {.Od = 96, .TypPola = tpZlote},
      {.Od = 101, .TypPola = tpZlote},
      {.Od = 108, .TypPola = tpZlote},
      {.Od = 115, .TypPola = tpZlote},
      {.Od = 121, .TypPola = tpZlote},
      {.Od = 129, .TypPola = tpZlote},
      {.Od = 137, .Do = 139, .TypPola = tpZlote},
      // Kinds of the amount-breakdown lists.
      {.Od = 52, .Lista = 7},   {.Od = 53, .Lista = 8},   {.Od = 56, .Lista = 9},   {.Od = 57, .Lista = 10},
      {.Od = 58, .Lista = 11},  {.Od = 59, .Lista = 17},  {.Od = 61, .Lista = 18},  {.Od = 62, .Lista = 31},
      {.Od = 63, .Lista = 32},  {.Od = 66, .Lista = 33},  {.Od = 69, .Lista = 47},  {.Od = 70, .Lista = 48},
      {.Od = 73, .Lista = 49},  {.Od = 74, .Lista = 50},  {.Od = 75, .Lista = 51},  {.Od = 76, .Lista = 61},
      {.Od = 77, .Lista = 62},  {.Od = 80, .Lista = 63},  {.Od = 132, .Lista = 79}, {.Od = 87, .Lista = 12},
      {.Od = 88, .Lista = 13},  {.Od = 91, .Lista = 14},  {.Od = 92, .Lista = 15},  {.Od = 93, .Lista = 16},
      {.Od = 94, .Lista = 19},  {.Od = 96, .Lista = 20},  {.Od = 97, .Lista = 36},  {.Od = 98, .Lista = 37},
      {.Od = 101, .Lista = 38}, {.Od = 104, .Lista = 52}, {.Od = 105, .Lista = 53}, {.Od = 108, .Lista = 54},
      {.Od = 109, .Lista = 55}, {.Od = 110, .Lista = 56}, {.Od = 111, .Lista = 64}, {.Od = 112, .Lista = 65},
      {.Od = 115, .Lista = 66},
  });
  // Texts and ticks kept elsewhere, and the attachment count written from the set.
  for (int n : {131, 147, 149, 150, 151}) ClearKwotaInfo(n);
}

// ---- ticks and income rows ---------------------------------------------------------------

bool TCustPit37::GetKwadrat(int n) const {
  // The relief-kind ticks follow box 33, shifted by the version's D. Example with D = 2: box 36 is
  // kind 1 and box 43 is kind 8. Any other box is not a tick.
  const int i = n - 33 - FWersja.D;
  return i >= 1 && i <= 8 && RodzajUlgi[static_cast<std::size_t>(i)];
}

bool TCustPit37::WierszWypelniony(std::initializer_list<int> pola) const {
  // A row counts as filled when any of its boxes is filled. An empty list gives false.
  return std::any_of(pola.begin(), pola.end(), [this](int n) { return GetWypelniona(n); });
}

bool TCustPit37::CzyWyn_Pod() const {
  // The second part of the row (the Wyn50 boxes) counts too, so that part alone makes the row
  // used, both for printing and for the checks.
  return WierszWypelniony({nr_Wyn_Przych_Pod(), nr_Wyn_Koszty_Pod(), nr_Wyn_Zalicz_Pod(), nr_Wyn50_Przych_Pod(),
                           nr_Wyn50_Koszty_Pod()});
}
bool TCustPit37::CzyEm_Pod() const { return WierszWypelniony({nr_Em_Przych_Pod(), nr_Em_Zalicz_Pod()}); }
bool TCustPit37::CzyOs_Pod() const {
  return WierszWypelniony({nr_Os_Przych_Pod(), nr_Os_Koszty_Pod(), nr_Os_Zalicz_Pod(), nr_Zlec_Przych_Pod(),
                           nr_Zlec_Koszty_Pod()});
}
bool TCustPit37::CzyAut_Pod() const {
  return WierszWypelniony({nr_Aut_Przych_Pod(), nr_Aut_Koszty_Pod(), nr_Aut_Zalicz_Pod(), nr_Aut50_Przych_Pod(),
                           nr_Aut50_Koszty_Pod()});
}
bool TCustPit37::CzyInne_Pod() const {
  // This row also counts the nr_Prakt and nr_Macierz revenue boxes, so either one alone marks the
  // row as used.
  return WierszWypelniony({nr_Inne_Przych_Pod(), nr_Inne_Koszty_Pod(), nr_Inne_Zalicz_Pod(), nr_Prakt_Przych_Pod(),
                           nr_Macierz_Przych_Pod()});
}
bool TCustPit37::CzyWyn_Mal() const {
  return WierszWypelniony({nr_Wyn_Przych_Mal(), nr_Wyn_Koszty_Mal(), nr_Wyn_Zalicz_Mal(), nr_Wyn50_Przych_Mal(),
                           nr_Wyn50_Koszty_Mal()});
}
bool TCustPit37::CzyEm_Mal() const { return WierszWypelniony({nr_Em_Przych_Mal(), nr_Em_Zalicz_Mal()}); }
bool TCustPit37::CzyOs_Mal() const {
  return WierszWypelniony({nr_Os_Przych_Mal(), nr_Os_Koszty_Mal(), nr_Os_Zalicz_Mal(), nr_Zlec_Przych_Mal(),
                           nr_Zlec_Koszty_Mal()});
}
bool TCustPit37::CzyAut_Mal() const {
  return WierszWypelniony({nr_Aut_Przych_Mal(), nr_Aut_Koszty_Mal(), nr_Aut_Zalicz_Mal(), nr_Aut50_Przych_Mal(),
                           nr_Aut50_Koszty_Mal()});
}
bool TCustPit37::CzyInne_Mal() const {
  return WierszWypelniony({nr_Inne_Przych_Mal(), nr_Inne_Koszty_Mal(), nr_Inne_Zalicz_Mal(), nr_Prakt_Przych_Mal(),
                           nr_Macierz_Przych_Mal()});
}

bool TCustPit37::CzyDochodyPod() const {
  // Short-circuit evaluation: the first used row settles the answer. The totals 83..86 print only
  // when at least one row is used.
  return CzyWyn_Pod() || CzyEm_Pod() || CzyOs_Pod() || CzyAut_Pod() || CzyInne_Pod();
}
bool TCustPit37::CzyDochodyMal() const {
  return CzyWyn_Mal() || CzyEm_Mal() || CzyOs_Mal() || CzyAut_Mal() || CzyInne_Mal();
}

// ---- load and save -------------------------------------------------------------------------

void TCustPit37::Wczytaj(int id) {
  BeginUpdate();  // nothing computes before the load is whole
  TPitGL::Wczytaj(id);
  WczytajArt29();
  // The spouse's data and address are read only when filing jointly. In other cases those header
  // fields keep whatever they held before.
  if (GetWspolnie()) {
    WczytajDaneMal();
    WczytajAdresMal();
  }
  WczytajZapl();
  WczytajOPP();
  WczytajPitD();
  WczytajTytulDolicz();
  WczytajKDR();
  WczytajRachunek();
  WczytajPelnomocnik();
  WczytajKwotyPitD();

  rw().OpenLogiczne(id);
  // Index 0 of RodzajUlgi is unused. Odd kinds 1, 3, 5 and 7 are the taxpayer's ticks; even kinds
  // 2, 4, 6 and 8 are the spouse's.
  for (int i = 1; i <= 8; ++i) RodzajUlgi[static_cast<std::size_t>(i)] = rw().ReadZazn(id, nr_RodzajUlgi(i), 0);
  rw().CloseLogiczne();
  // A version without a phone or e-mail box gives a number of 0 or less for it. That value is then
  // neither read here nor written in Zapisz.
  if (nr_Telefon() > 0) WczytajTelefon();
  if (nr_Email() > 0) WczytajEmail();
  WczytajKwotyPitO();
  // Filing individually or as a single parent clears the stored spouse boxes, the spouse's art. 29
  // flag and every even (spouse) tick, so stored spouse values reach neither the compute nor the
  // printout.
  if (SposobIndywidualnie() || SposobSamotnie()) {
    WyczyscPolaMalzonka();
    Art29Mal = false;
    for (int i = 2; i <= 8; i += 2) RodzajUlgi[static_cast<std::size_t>(i)] = false;
  }
  // The squares of the refund account and of the large-family card are the spouse's only when
  // filing jointly; a widow or widower keeps the spouse's boxes but not these two.
  if (!Sposob_2()) {
    OsobaZglMal = false;
    KdrMal = false;
  }
  // The compute runs last, once every source it reads is loaded: the PIT/O and PIT/D amounts, the
  // payments and the ticks.
  Oblicz();
}

void TCustPit37::Zapisz() {
  ZapiszSprawdzajac([this] {
    ZapiszNaglowekOsob();
    ZapiszKwoty();
    ZapiszZapl();
    ZapiszDlaPitO();
    ZapiszTytulDolicz();
    ZapiszOPP();
    ZapiszPitD();
    ZapiszKDR();
    ZapiszRachunek();
    ZapiszPelnomocnik();
    // The ticks go through their own logical-value store, opened and closed around the writes, but
    // still inside the same ZapiszSprawdzajac call as the rest.
    rw().OpenLogiczne(GetId());
    for (int i = 1; i <= 8; ++i)
      rw().WriteZazn(GetId(), nr_RodzajUlgi(i), 0, RodzajUlgi[static_cast<std::size_t>(i)]);
    rw().CloseLogiczne();
    if (nr_Telefon() > 0) ZapiszTelefon();
    if (nr_Email() > 0) ZapiszEmail();
  });
}

void TCustPit37::WczytajKwotyPitD() {
  // Per amount: the total for PIT-36 or PIT-37, unless the taxpayer's share (with the spouse's
  // when filing jointly) is given.
  TPitGL::WczytajKwotyPitD([this](const TPozycjaPitD& pozycja) {
    // Example: a total of 1,000 with shares of 600 and 300 filed jointly gives 900. When no share
    // is given (0), the total of 1,000 is used. A negative share sum also falls back to the total.
    const std::int64_t razem = pozycja(1).raw();
    std::int64_t x = pozycja(4).raw();
    if (GetWspolnie()) x += pozycja(5).raw();
    return Currency::fromRaw(x > 0 ? x : razem);
  });
}

// ---- compute ---------------------------------------------------------------------------

Currency TCustPit37::MaxOdDochPod() const {
  // The room left for deductions from the taxpayer's income: income (85) less social contributions
  // (122), at least 0.
  return Currency::fromRaw(Nieujemna(GetKwota(85).raw() - GetKwota(122).raw()));
}

Currency TCustPit37::MaxOdDochMal() const {
  return Currency::fromRaw(Nieujemna(GetKwota(120).raw() - GetKwota(123).raw()));
}

Currency TCustPit37::MaxOdPodat() const {
  // Tax by the scale (130) plus the entered box 132, at least 0. The same sum caps the PIT/O
  // deductions from tax in ObliczPola.
  return Currency::fromRaw(Nieujemna(GetKwota(130).raw() + GetKwota(132).raw()));
}

Currency TCustPit37::LimitPitD_Kwota1() const {
  // The cap for the first PIT/D amount: both persons' incomes less contributions and PIT/O
  // deductions (122..125), at least 0.
  return Currency::fromRaw(Nieujemna(GetKwota(85).raw() + GetKwota(120).raw() - SumaListy({122, 123, 124, 125}).raw()));
}

// Both persons' totals come from one call over the PIT/O count. The first element of the pair is
// the taxpayer's, the second the spouse's.
Currency TCustPit37::UlgaNaDzieciSumaPod() const { return SumaCalDzieci(LiczbaPitO()).first; }
Currency TCustPit37::UlgaNaDzieciSumaMal() const { return SumaCalDzieci(LiczbaPitO()).second; }
Currency TCustPit37::UlgaNaDzieciPod() const { return KwotaPitO(FWersja.PitO_UlgaPod); }
Currency TCustPit37::UlgaNaDzieciMal() const { return KwotaPitO(FWersja.PitO_UlgaMal); }

// Income rows and totals of one person; o = 0 for the taxpayer, 35 for the spouse.
void TCustPit37::ObliczOsobe(int o) {
  // k reads a box shifted by the person's offset. Example: with o = 35, k(52) reads box 87 and the
  // row writes boxes 89 and 90.
  auto k = [&](int n) { return GetKwota(n + o).raw(); };
  // Income and loss come from the same revenue and costs, so at most one of them is non-zero.
  // Example: revenue 5,000 and costs 7,000 give income 0 and a loss of 2,000.
  auto wiersz = [&](std::int64_t przych, std::int64_t koszty, int dochod, int strata) {
    SetKwota(dochod + o, Currency::fromRaw(Nieujemna(przych - koszty)));
    SetKwota(strata + o, Currency::fromRaw(Nieujemna(koszty - przych)));
  };
  wiersz(k(52) + k(57), k(53) + k(58), 54, 55);
  // This row has no cost box, so its income box 60 copies box 59 exactly as entered, without the
  // floor at zero.
  SetKwota(60 + o, Currency::fromRaw(k(59)));
  wiersz(k(62) + k(67), k(63) + k(68), 64, 65);
  wiersz(k(69) + k(74), k(70) + k(75), 71, 72);
  // Boxes 81 and 82 add only to revenue. The costs of this row are box 77 alone.
  wiersz(k(76) + k(81) + k(82), k(77), 78, 79);
  auto suma = [&](std::initializer_list<int> pola) {
    std::int64_t s = 0;
    for (int n : pola) s += k(n);
    return Currency::fromRaw(s);
  };
  // The totals add raw boxes. The income total 85 sums the incomes written just above, and losses
  // are not netted against it.
  SetKwota(83 + o, suma({52, 57, 59, 62, 67, 69, 74, 76, 81, 82}));
  SetKwota(84 + o, suma({53, 58, 63, 68, 70, 75, 77}));
  SetKwota(85 + o, suma({54, 60, 64, 71, 78}));
  SetKwota(86 + o, suma({56, 61, 66, 73, 80}));
}

void TCustPit37::Oblicz() {
  {
    // The compute reads the set's PIT/O: recompute resumes also when that read raises.
    const TWstrzymanie wstrzymanie(*this);
    ObliczPola();
  }
  SprawdzKwotaOPP();  // the OPP amount's remark follows the tax due
}

void TCustPit37::ObliczPola() {
  auto k = [&](int n) { return GetKwota(n).raw(); };
  auto ustaw = [&](int n, std::int64_t r) { SetKwota(n, Currency::fromRaw(r)); };
  // Lowers only. A value at or below the limit, a negative one included, is left as it is.
  auto obniz = [&](int n, std::int64_t limit) {  // lowered to the limit when above it
    if (k(n) > limit) ustaw(n, limit);
  };
  const bool wspolnie = GetWspolnie();
  // Jointly, as a widow or widower and as a single parent the base is halved and the tax doubled.
  const std::uint8_t sposob = GetSposobRozliczenia();
  // Sposob 1..3 halve the base and double the tax. Example: sposob 2 with 100,000 after deductions
  // taxes a base of 50,000 by the scale and doubles the result.
  const bool polowa = sposob >= 1 && sposob <= 3;

  if (FWersja.SumyUlg) {
    // Versions with totals sum each person's four exempt boxes (even boxes for the taxpayer, odd
    // boxes for the spouse). The spouse's total is 0 unless filing jointly.
    ustaw(50, k(42) + k(44) + k(46) + k(48));
    ustaw(51, wspolnie ? k(43) + k(45) + k(47) + k(49) : 0);
  }

  ObliczOsobe(0);
  // Filing alone empties boxes 87..121, so the later reads of boxes 120, 121 and 123 see zeros.
  if (wspolnie)
    ObliczOsobe(35);
  else
    ClearKwoty(87, 121);

  // Social-insurance contributions, up to the person's income.
  ustaw(122, std::min(GetZaplSpolPod().Kwota.raw(), k(85)));
  ustaw(123, wspolnie ? std::min(GetZaplSpolMal().Kwota.raw(), k(120)) : 0);

  // PIT/O deductions from income, up to what remains of the person's income.
  ustaw(124, JestPitO() ? PitO_OdDochPod().raw() : 0);
  ustaw(125, JestPitO() && wspolnie ? PitO_OdDochMal().raw() : 0);
  // The PIT/O amounts are set first and then lowered to income less contributions. Example: income
  // 6,000, contributions 6,000 and a PIT/O deduction of 500 leave 0 in box 124.
  obniz(124, Nieujemna(k(85) - k(122)));
  if (wspolnie) obniz(125, Nieujemna(k(120) - k(123)));

  // Interest relief of PIT/D (or as entered without PIT/D).
  if (JestPitD()) ustaw(126, PitD_Kwota1().raw());
  obniz(126, LimitPitD_Kwota1().raw());

  // Box 127 holds both persons' income after every deduction made so far, floored at 0. The second
  // PIT/D amount is then taken from it.
  ustaw(127, Nieujemna(k(85) + k(120) - k(122) - k(123) - k(124) - k(125) - k(126)));

  if (JestPitD()) ustaw(128, PitD_Kwota2().raw());
  obniz(128, k(127));

  // Tax base in whole złoty and the tax by the scale.
  long double podstawa = Currency::fromRaw(k(127) - k(128));
  if (polowa) podstawa /= 2.0L;
  SetKwota(129, Zaokraglij(podstawa, 0));
  // The scale for the version's year is applied to the rounded base as stored, so the tax matches
  // box 129 exactly.
  long double podatek = PodatekSkala(GetKwota(129), FWersja.Rok);
  if (polowa) podatek *= 2.0L;
  SetKwota(130, Zaokraglij(podatek, 2));

  // PIT/O deductions from tax. When they exceed the tax, the taxpayer's comes first; the
  // spouse's takes what remains only when the spouse part is in use.
  std::int64_t odPod = JestPitO() ? PitO_OdPodatPod().raw() : 0;
  std::int64_t odMal = JestPitO() && wspolnie ? PitO_OdPodatMal().raw() : 0;
  const std::int64_t u = Nieujemna(k(130) + k(132));
  // Example, filing jointly: tax room 1,000, the taxpayer's 800, the spouse's 500. The result is
  // 800 and 200. When the room is at most the taxpayer's amount, or the return is not joint, the
  // taxpayer takes all the room and the spouse gets 0.
  if (u < odPod + odMal) {
    if (wspolnie && u > odPod) {
      odMal = std::min(u - odPod, odMal);
    } else {
      odPod = u;
      odMal = 0;
    }
  }
  ustaw(133, odPod);
  ustaw(134, odMal);
  // Tax after the PIT/O deductions, at least 0. The third PIT/D amount is then capped by this
  // value.
  ustaw(135, Nieujemna(k(130) + k(132) - k(133) - k(134)));

  if (JestPitD()) ustaw(136, PitD_Kwota3().raw());
  obniz(136, k(135));

  // The tax due is rounded to whole złoty after the PIT/D relief on tax.
  SetKwota(137, Zaokraglij(Currency::fromRaw(Nieujemna(k(135) - k(136))), 0));
  // The tax due less both persons' advances (86 and 121): a positive result goes to 138, the
  // opposite to 139, so at most one of them is non-zero. Example: due 5,000 and advances 5,600
  // give 138 = 0 and 139 = 600.
  ustaw(138, Nieujemna(k(137) - k(86) - k(121)));
  ustaw(139, Nieujemna(k(86) + k(121) - k(137)));

  // Additional refund of the child relief not deducted, up to the contributions paid.
  std::int64_t u142 = 0, u143 = 0, u144 = 0;
  if (JestPitO()) {
    // Example: a child relief of 3,000 with 1,200 deducted in PIT/O leaves 1,800. Box 144 caps
    // this, together with the spouse's part, by the contributions in 140 (plus 141 when filing
    // jointly).
    u142 = Nieujemna(UlgaNaDzieciSumaPod().raw() - UlgaNaDzieciPod().raw());
    if (wspolnie) u143 = Nieujemna(UlgaNaDzieciSumaMal().raw() - UlgaNaDzieciMal().raw());
    u144 = std::min(u142 + u143, k(140) + (wspolnie ? k(141) : 0));
  }
  ustaw(142, u142);
  ustaw(143, u143);
  ustaw(144, u144);
  // The overpayment already includes the additional child-relief refund.
  ustaw(145, k(139) + k(144));
}

// ---- checks of the family ---------------------------------------------------------------

void TCustPit37::WeryfikujDochody(int o) {
  struct Wiersz {
    bool uzyty;
    int przychod;  // 0: the row is not checked for revenue
    int zaliczka;
  };
  const bool pod = o == 0;
  const Wiersz wiersze[] = {
      {pod ? CzyWyn_Pod() : CzyWyn_Mal(), pod ? nr_Wyn_Przych_Pod() : nr_Wyn_Przych_Mal(),
       pod ? nr_Wyn_Zalicz_Pod() : nr_Wyn_Zalicz_Mal()},
      {pod ? CzyEm_Pod() : CzyEm_Mal(), pod ? nr_Em_Przych_Pod() : nr_Em_Przych_Mal(),
       pod ? nr_Em_Zalicz_Pod() : nr_Em_Zalicz_Mal()},
      // The revenue of row 3 may stand in the mandate-contract box alone.
      {pod ? CzyOs_Pod() : CzyOs_Mal(), 0, pod ? nr_Os_Zalicz_Pod() : nr_Os_Zalicz_Mal()},
      {pod ? CzyAut_Pod() : CzyAut_Mal(), pod ? nr_Aut_Przych_Pod() : nr_Aut_Przych_Mal(),
       pod ? nr_Aut_Zalicz_Pod() : nr_Aut_Zalicz_Mal()},
      {pod ? CzyInne_Pod() : CzyInne_Mal(), pod ? nr_Inne_Przych_Pod() : nr_Inne_Przych_Mal(),
       pod ? nr_Inne_Zalicz_Pod() : nr_Inne_Zalicz_Mal()},
  };
  for (const Wiersz& w : wiersze) {
    if (!w.uzyty) continue;
    // An unused row is skipped entirely. A used row needs its advance, and also its revenue where
    // the row checks revenue.
    if (w.przychod > 0 && GetPusta(w.przychod)) DodajBlad(w.przychod, "Należy podać kwotę przychodu");
    if (GetPusta(w.zaliczka)) DodajBlad(w.zaliczka, "Należy podać kwotę zaliczki");
  }
}

void TCustPit37::WeryfikujDochodyPod() { WeryfikujDochody(0); }
// 35 is the spouse's offset, as in ObliczOsobe. Inside WeryfikujDochody only the test o == 0 is
// used to pick the boxes.
void TCustPit37::WeryfikujDochodyMal() { WeryfikujDochody(35); }

// Odd kinds are the taxpayer's ticks and even kinds the spouse's, matching the layout read in
// Wczytaj.
bool TCustPit37::UlgaZaznaczonaPod() const { return RodzajUlgi[1] || RodzajUlgi[3] || RodzajUlgi[5] || RodzajUlgi[7]; }
bool TCustPit37::UlgaZaznaczonaMal() const { return RodzajUlgi[2] || RodzajUlgi[4] || RodzajUlgi[6] || RodzajUlgi[8]; }
bool TCustPit37::UlgaWypelnionaPod() const {
  // The four exempt-amount boxes of the taxpayer, kinds 0..3. Any filled box counts, even with no
  // kind ticked.
  return WierszWypelniony({UlgaPod(0), UlgaPod(1), UlgaPod(2), UlgaPod(3)});
}
bool TCustPit37::UlgaWypelnionaMal() const {
  return WierszWypelniony({UlgaMal(0), UlgaMal(1), UlgaMal(2), UlgaMal(3)});
}

Currency TCustPit37::DochodDoUlgiNaDziecko() const {
  std::int64_t d = GetKwota(85).raw() - GetKwota(122).raw();
  // Filing jointly, the spouse's income less contributions is added first and the floor is applied
  // only to the sum.
  if (GetWspolnie()) d += GetKwota(120).raw() - GetKwota(123).raw();
  return Currency::fromRaw(Nieujemna(d));
}

void TCustPit37::WeryfikujNaglowek() {
  WeryfikujStart();
  WeryfikujNipPod();
  // The spouse's NIP, data and address are checked only when filing jointly.
  if (GetWspolnie()) WeryfikujNipMal();
  WeryfikujUrzad();
  WeryfikujDanePod();
  WeryfikujAdresPod();
  if (GetWspolnie()) {
    WeryfikujDaneMal();
    WeryfikujAdresMal();
  }
}

void TCustPit37::Weryfikuj() {
  WeryfikujNaglowek();
  // The relief for families of four or more needs PIT/O.
  WeryfikujPitO(nr_RodzajUlgi(5), RodzajUlgi[5]);
  WeryfikujPitO(nr_RodzajUlgi(6), RodzajUlgi[6]);
  WeryfikujRodzajeUlg();
  WeryfikujLimityUlg();
  // Costs of the employment rows against the revenue taxed beside the relief.
  WeryfikujKosztyUlgi(UlgaPod(0), nr_Wyn_Przych_Pod(), nr_Wyn_Koszty_Pod());
  WeryfikujKosztyUlgi(UlgaPod(0), nr_Wyn50_Przych_Pod(), nr_Wyn50_Koszty_Pod());
  WeryfikujDochodyPod();
  if (GetWspolnie()) {
    WeryfikujDochodyMal();
    WeryfikujKosztyUlgi(UlgaMal(0), nr_Wyn_Przych_Mal(), nr_Wyn_Koszty_Mal());
    WeryfikujKosztyUlgi(UlgaMal(0), nr_Wyn50_Przych_Mal(), nr_Wyn50_Koszty_Mal());
  }
  WeryfikujDoliczenie();
  WeryfikujOPP();
  WeryfikujRachunek();
  WeryfikujUlgeNaDziecko();
}

void TCustPit37::WeryfikujRodzajeUlg() {
  // The relief for young people and the one for working seniors exclude each other.
  if (RodzajUlgi[1] && RodzajUlgi[7]) DodajBlad(nr_RodzajUlgi(7), TxtPozNieZaznaczona(nr_RodzajUlgi(1), nr_RodzajUlgi(7)));
  if (RodzajUlgi[2] && RodzajUlgi[8]) DodajBlad(nr_RodzajUlgi(8), TxtPozNieZaznaczona(nr_RodzajUlgi(2), nr_RodzajUlgi(8)));
  auto brak = [&](int pierwszy) {
    // Example: with a first tick box of 36, the message lists boxes 36, 38, 40 and 42, the
    // person's four kind ticks.
    return std::string(FWersja.TekstBrakRodzaju) + " (poz. " + std::to_string(pierwszy) + ", " +
           std::to_string(pierwszy + 2) + ", " + std::to_string(pierwszy + 4) + ", " + std::to_string(pierwszy + 6) +
           ")";
  };
  if (UlgaWypelnionaPod() && !UlgaZaznaczonaPod()) DodajBlad(nr_RodzajUlgi(1), brak(nr_RodzajUlgi(1)));
  // Whatever the filing method: spouse amounts without a kind are reported too.
  if (UlgaWypelnionaMal() && !UlgaZaznaczonaMal()) DodajBlad(nr_RodzajUlgi(2), brak(nr_RodzajUlgi(2)));
}

void TCustPit37::WeryfikujLimityUlg() {
  // The kinds an exempt amount of kind k (0..3) of the person (1 taxpayer, 2 spouse) allows:
  // internships and traineeships only the relief for young people; the others any kind where
  // the version asks for one.
  auto osoba = [&](int o, int (TCustPit37::*pole)(int) const) {
    std::array<TKwotaZwolniona, 4> w{};
    // For o = 1 or 2 this is that person's young-people tick. The person's other kinds follow
    // every second box.
    const int mlodzi = nr_RodzajUlgi(o);
    for (int k = 0; k < 4; ++k) {
      TKwotaZwolniona& z = w[static_cast<std::size_t>(k)];
      z.Pole = (this->*pole)(k);
      // Kind 2 allows only the young-people tick. The other kinds allow all four ticks, or keep
      // their default kinds when the version does not require a kind.
      if (k == 2)
        z.Rodzaje = {mlodzi, 0, 0, 0};
      else if (FWersja.KwotaWymagaRodzaju)
        z.Rodzaje = {mlodzi, mlodzi + 2, mlodzi + 4, mlodzi + 6};
    }
    return w;
  };
  const auto pod = osoba(1, &TCustPit37::UlgaPod);
  const auto mal = osoba(2, &TCustPit37::UlgaMal);
  WeryfikujLimityZwolnien(pod, mal, Currency::fromRaw(LimitUlgiRaw));
}

void TCustPit37::WeryfikujUlgeNaDziecko() {
  // The check applies only with PIT/O and one child. Otherwise nothing is reported here.
  if (!JestPitO() || !JednoDziecko()) return;
  if (UlgaNaDzieckoPonadLimit(GetSposobRozliczenia(), DochodDoUlgiNaDziecko(), ParametryRoku::Dla(FWersja.Rok)))
    DodajBladBezPola("Prawo do ulgi na dziecko nie przysługuje");
}

// ---- print rules -------------------------------------------------------------------------

bool TCustPit37::GetDruk(int n) const {
  // Spouse boxes never print when not filing jointly, whatever their stored value.
  if (PoleMalzonka(n) && !GetWspolnie()) return false;
  const int d = FWersja.D;
  // The exempt amounts of part D move with the version's D shift and print only when filled.
  if (n >= 42 + d && n <= 49 + d) return GetWypelniona(n);
  if (FWersja.SumyUlg && n == 50) return GetKwota(50).raw() > 0 || UlgaZaznaczonaPod();
  if (FWersja.SumyUlg && n == 51) return GetKwota(51).raw() > 0 || UlgaZaznaczonaMal();

  // Spouse boxes 87..121 are mapped back by 35 so one switch serves both persons. Example: box 89
  // becomes 54 with o = 35 and uses the spouse's row test.
  if (n >= 52 && n <= 121) {
    const bool mal = n >= 87;
    const int o = mal ? 35 : 0;
    const int m = n - o;
    auto zero = [&](int b) { return GetKwota(b + o).raw() == 0; };
    switch (m) {
      case 52: case 53: case 56:
        return mal ? CzyWyn_Mal() : CzyWyn_Pod();
      case 54:
        // The income box prints only when the row has no loss, so a used row shows either its
        // income or its loss.
        return (mal ? CzyWyn_Mal() : CzyWyn_Pod()) && zero(55);
      case 55: case 65: case 72: case 79:
        return GetKwota(n).raw() > 0;
      case 57: case 58: case 67: case 68: case 74: case 75: case 81: case 82:
        return GetWypelniona(n);
      case 59: case 60: case 61:
        return mal ? CzyEm_Mal() : CzyEm_Pod();
      case 62: case 63: case 66:
        return mal ? CzyOs_Mal() : CzyOs_Pod();
      case 64:
        return (mal ? CzyOs_Mal() : CzyOs_Pod()) && zero(65);
      case 69: case 70: case 73:
        return mal ? CzyAut_Mal() : CzyAut_Pod();
      case 71:
        return (mal ? CzyAut_Mal() : CzyAut_Pod()) && zero(72);
      case 76: case 77: case 80:
        return mal ? CzyInne_Mal() : CzyInne_Pod();
      case 78:
        return (mal ? CzyInne_Mal() : CzyInne_Pod()) && zero(79);
      case 83: case 84: case 85: case 86:
        return mal ? CzyDochodyMal() : CzyDochodyPod();
      default:
        break;
    }
  }
  switch (n) {
    case 122:
      return !KwotaPusta(GetZaplSpolPod());
    case 123:
      return !KwotaPusta(GetZaplSpolMal());
    case 124: case 125: case 133: case 134:
      return JestPitO();
    case 126: case 128: case 136:
      // With PIT/D these boxes come from it and print only when positive. Without PIT/D they print
      // whenever the user filled them.
      return JestPitD() ? GetKwota(n).raw() > 0 : GetWypelniona(n);
    case 127: case 129: case 130: case 135: case 137: case 144: case 145:
      return true;
    case 132: case 140: case 141: case 146:
      return GetWypelniona(n);
    case 138:
      // When the version does not always print payments, the amount to pay shows when positive or
      // when there is no overpayment. That way one of 138 and 139 appears even when both are 0.
      return FWersja.PlatnoscZawszeDrukowana || GetKwota(138).raw() > 0 || GetKwota(139).raw() == 0;
    case 139:
      return FWersja.PlatnoscZawszeDrukowana || GetKwota(139).raw() > 0;
    case 148:
      return GetKwota(148).raw() > 0;
    case 142:
      // Each refund box prints when positive or when its contribution box prints. This recursive
      // call ends at the plain filled-box case.
      return GetKwota(142).raw() > 0 || GetDruk(140);
    case 143:
      return GetKwota(143).raw() > 0 || GetDruk(141);
    default:
      break;
  }
  // Unlisted boxes are reported and left off the printout.
  MsgBrakObslugiPoz(GetKodSystemowy(), "GetDruk", n);
  return false;
}

bool TCustPit37::GetXml(int n) const {
  if (PoleMalzonka(n) && !GetWspolnie()) return false;
  switch (n) {
    // In the XML, income boxes are written whenever their row is used, even beside a loss. Every
    // box not listed here is decided by GetXmlPlatnosci.
    case 54: return CzyWyn_Pod();
    case 60: return CzyEm_Pod();
    case 64: return CzyOs_Pod();
    case 71: return CzyAut_Pod();
    case 78: return CzyInne_Pod();
    case 89: return CzyWyn_Mal();
    case 95: return CzyEm_Mal();
    case 99: return CzyOs_Mal();
    case 106: return CzyAut_Mal();
    case 113: return CzyInne_Mal();
    default: return GetXmlPlatnosci(n);
  }
}

// ---- the declaration ---------------------------------------------------------------------

void TCustPit37::TworzXml(kalvar::XmlElement root) const {
  XmlNamespaces(root);
  XmlNaglowek(root);
  XmlPodmiot1(root);
  // The second person is written only when filing jointly, before the detailed boxes.
  if (GetWspolnie()) XmlPodmiot2(root);
  XmlPozycjeSzczegolowe(root);
  XmlOswiadczenie(root);
}

bool TCustPit37::MaZalaczniki() const { return JestOrdZU() || JestPitD() || JestPit2K() || JestPitO(); }

void TCustPit37::XmlTekst(kalvar::XmlElement parent, const std::string& nazwa, const std::string& tekst) const {
  parent.addTextChild(nazwa, GetNamespace(), tekst);
}

void TCustPit37::XmlPozycjeSzczegolowe(kalvar::XmlElement root) const {
  const int k = FWersja.K;
  kalvar::XmlElement poz = root.addChild("PozycjeSzczegolowe", GetNamespace());
  XmlSposob(poz);

  // Part D in the schema's order: young people, internships, seniors, return, families of
  // four or more, then the exempt revenue.
  // o = 0 the taxpayer, 1 the spouse (the spouse's ticks and boxes follow the taxpayer's).
  auto czescD = [&](int o) {
    // o = 1 moves both the tick index and the box by one. For example, kwadrat(1) writes the
    // spouse's kind-2 tick.
    auto kwadrat = [&](int i) { XmlZaznaczGdy(nr_RodzajUlgi(i + o), RodzajUlgi[static_cast<std::size_t>(i + o)], poz); };
    kwadrat(1);
    XmlPozycja(UlgaPod(2) + o, poz);
    kwadrat(7);
    kwadrat(3);
    kwadrat(5);
    for (int rodzaj : {0, 1, 3}) XmlPozycja(UlgaPod(rodzaj) + o, poz);
    // Totals 50 and 51 are written only in versions with SumyUlg. Adding o selects the spouse's
    // box 51.
    if (FWersja.SumyUlg) XmlPozycja(50 + o, poz);
  };
  czescD(0);
  if (GetWspolnie()) czescD(1);

  // Boxes 52..130 go in numeric order. XmlDoliczenie writes its part between the tax by the scale
  // and box 133.
  for (int n = 52; n <= 130; ++n) XmlPozycja(n, poz);
  XmlDoliczenie(poz);
  for (int n = 133; n <= 137; ++n) XmlPozycja(n, poz);
  // Exactly one of the payment boxes: the overpayment, or the amount to pay even when 0.
  if (KwotaNadplaty().raw() > 0)
    XmlPozycjaTekst(nr_Nadplata(), GetKwotaXml(nr_Nadplata()), poz);
  else
    XmlPozycjaTekst(nr_Do_Zaplaty(), GetKwotaXml(nr_Do_Zaplaty()), poz);
  // The order 140, 142, 141, 143 puts each person's contributions before that person's refund.
  for (int n : {140, 142, 141, 143, 144, 145, 146}) XmlPozycja(n, poz);
  if (JestOPP()) XmlOPP(poz);
  if (nr_Dodat_Info() > 0 && !GetDodatInfo().empty()) XmlPozycjaTekst(nr_Dodat_Info(), GetDodatInfo(), poz);

  // The closing boxes move by the version's K. Example: with K = 1, the PIT/O flag goes to box
  // 152.
  if (JestPitO()) XmlPozycjaTekst(151 + k, "1", poz);
  const Currency certyfikaty = GetKwota(nr_Certyfikaty());
  if (certyfikaty.raw() > 0) XmlPozycjaTekst(152 + k, LiczbaXML(certyfikaty), poz);
  // With PIT/D attached, only the flag boxes are written. The who-attaches boxes are written only
  // when PIT/D is absent and a person is given.
  if (JestPitD()) {
    if (JestPit2K()) XmlPozycjaTekst(153 + k, "1", poz);
    XmlPozycjaTekst(154 + k, "1", poz);
  } else if (PitD_KtoPodany()) {
    // Who attaches PIT/D, and to which return: children by name alone, in the default
    // namespace of the declaration.
    poz.addChild(ElementP(155 + k)).addText(GetPitD_KtoStr());
    poz.addChild(ElementP(156 + k)).addText(GetPitD_FormStr());
    if (PitD_InfoPodane()) poz.addChild(ElementP(157 + k)).addText(TekstJednaLinia(GetPitD_Info()));
  }
  if (RachunekPodany()) {
    // The suffixes _1 and _2 mark the taxpayer's and the spouse's ticks within one box, both
    // written only when an account is given.
    if (OsobaZglPod) XmlTekst(poz, ElementP(158 + k) + "_1", "1");
    if (OsobaZglMal) XmlTekst(poz, ElementP(158 + k) + "_2", "1");
    XmlRachunek(poz);
  }
  if (KdrPod) XmlTekst(poz, ElementP(163 + k) + "_1", "1");
  if (KdrMal) XmlTekst(poz, ElementP(163 + k) + "_2", "1");
  if (nr_Telefon() > 0 && !GetTelefon().empty()) XmlPozycjaTekst(nr_Telefon(), GetTelefon(), poz);
  if (nr_Email() > 0 && !GetEmail().empty()) XmlPozycjaTekst(nr_Email(), GetEmail(), poz);
}
