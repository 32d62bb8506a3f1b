// The PIT-36L family: box attributes, load and save, the compute of the 19% tax, the checks,
// the print rules and the declaration elements of both versions.
#include "model/pit36/custPit36L.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "core/Bledy.h"
#include "core/dictionaries/Pozycje.h"
#include "core/storage/dm.h"
#include "core/storage/rw.h"

namespace {

// Raw currency units in one złoty; limits given in whole złoty are multiplied by it before being
// compared with raw amounts, so a limit of 12000 zł becomes 120,000,000 raw.
constexpr std::int64_t kZl = 10000;

// Clamps a raw amount to zero from below; each "excess of A over B" box uses it, so a negative
// difference lands as zero and shows in the paired box instead.
std::int64_t N(std::int64_t r) { return r < 0 ? 0 : r; }

// The box attributes of the family in the numbering of version 20 (a version brings each box to
// its own number); the advances table is set from the version's anchors.
constexpr TRegulaPol kPola[] = {
    {.Od = 21, .TypPola = tpRok, .Flagi = fpZapisOdczyt},
    {.Od = 23, .Flagi = fpZapisOdczyt},
    {.Od = 25, .Flagi = fpZapisOdczyt},
    {.Od = 27, .Flagi = fpZapisOdczyt},
    {.Od = 32, .TypPola = tpZlote, .Flagi = fpZapisOdczyt, .Lista = 21},
    {.Od = 33, .Do = 34, .Flagi = fpZapisOdczyt | fpPolePitDS},
    {.Od = 37, .TypPola = tpZlote, .Flagi = fpZapisOdczyt, .Lista = 24},
    {.Od = 39, .Flagi = fpZapisOdczyt, .Lista = 73},
    {.Od = 43, .Do = 48, .Flagi = fpZapisOdczyt},
    {.Od = 70, .Flagi = fpZapisOdczyt},
    {.Od = 72, .TypPola = tpZlote},
    {.Od = 75, .Flagi = fpZapisOdczyt, .Lista = 79},
    {.Od = 80, .Do = 83, .TypPola = tpZlote},
    {.Od = 136, .Do = 137, .TypPola = tpZlote},
    {.Od = 138, .Do = 140, .Flagi = fpZapisOdczyt},
    {.Od = 142, .TypPola = tpZlote},
    {.Od = 143, .TypPola = tpZlote, .Flagi = fpZapisOdczyt},
    {.Od = 144, .Do = 145, .TypPola = tpZlote},
    {.Od = 146, .Do = 169, .TypPola = tpZlote, .Flagi = fpZapisOdczyt},
    {.Od = 170, .Flagi = fpZapisOdczyt},
    {.Od = 172, .Flagi = fpZapisOdczyt},
};

// Entered in 2023; taken from PIT/WZ in 2022.
constexpr int kPolaWZ[] = {56, 58, 61, 63, 67, 68};

// The empty list is a function-local static so the reference handed to GetListaIdZal stays valid
// after the call returns.
const TListaId& BrakListy() {
  static const TListaId pusta;
  return pusta;
}

}  // namespace

// The version traits kept here decide whether PIT/WZ sums are computed, the shift K of the boxes
// after 72, and which boxes carry the attachment counts.
TCustPit36L::TCustPit36L(const TCechyFormy& cechy, const TKotwiceJednoosobowe& kotwice, const TCechyPit36L& wersja)
    : TCustPit36L_S_LS(cechy, kotwice), FWersja(wersja) {}

// Builds the box rules: one spanning rule typing the whole range as amounts, then one rule per box
// from kPola with its version-20 number mapped through Poz. A range such as 43 to 48 yields six
// single-box rules.
void TCustPit36L::UstawPolaPit36L() {
  std::vector<TRegulaPol> reguly{{.Od = nr_Pierwsza_Poz(), .Do = nr_Ostatnia_Poz(), .Rodzaj = 1, .TypPola = tpKwota}};
  for (const TRegulaPol& r : kPola)
    for (int n = r.Od; n <= (r.Do == 0 ? r.Od : r.Do); ++n) {
      // The copy keeps type, flags and list; only the number changes, and Do is zeroed so each
      // pushed rule names exactly one box.
      TRegulaPol w = r;
      w.Od = Poz(n);
      w.Do = 0;
      reguly.push_back(w);
    }
  // Without PIT/WZ in the version these boxes are entered by hand, so they get plain read-write
  // rules; their numbers are pushed as they stand, not through Poz.
  if (!FWersja.PitWZ)
    for (int n : kPolaWZ) reguly.push_back({.Od = n, .Flagi = fpZapisOdczyt});
  RegulyZaliczek(reguly);
  UstawPola(reguly);
  // The sources of the losses, the title of the additions and the KRS number are texts; the
  // ticks of part D are flags of the model.
  for (int n : {38, Poz(74), Poz(171), 22, 24, 26}) ClearKwotaInfo(n);
}

// ---- row tests and the loss of rights ------------------------------------------------------

bool TCustPit36L::CzyRol() const {
  // The agricultural row counts as present when revenue or costs are positive, or when its
  // advances box was filled, even with zero.
  return GetKwota(nr_Rol_Przych()).raw() > 0 || GetKwota(nr_Rol_Koszty()).raw() > 0 ||
         GetWypelniona(nr_Rol_Zalicz());
}

// Kind 1 is the business row and 2 the agricultural; any other kind, a negative amount or an
// unchanged value returns without recomputing. The compute runs at once only when Updating()
// reports no batch in progress.
void TCustPit36L::SetUtrataPrawa(int rodzaj, Currency kwota) {
  Currency* cel = rodzaj == 1 ? &FUtrataPrawaGos : rodzaj == 2 ? &FUtrataPrawaRol : nullptr;
  if (!cel || kwota.raw() < 0 || cel->raw() == kwota.raw()) return;
  *cel = kwota;
  if (!Updating()) Oblicz();
}

// ---- load and save -------------------------------------------------------------------------

void TCustPit36L::PoWczytaniuNaglowka() {
  // A set whose header lost the count of the taxpayer's PIT/B still holds them: the count is
  // mended before the amounts are read, so that they are not missing until the next load.
  if (JestPitBPod()) return;
  // The count stored for this set under "P" is written back both to storage and to the model.
  const int n = dm().IloscPitB(GetId(), "P");
  if (n > 0) {
    dm().SetIloscPitB(GetId(), "P", n);
    SetLiczbaPitBPod(n);
  }
}

// The base load comes first, then the texts and parts of the form. A missing loss-of-rights record
// is read as an empty one, so both amounts become zero.
void TCustPit36L::Wczytaj(int id) {
  TCustPit36L_S_LS::Wczytaj(id);
  WczytajZapl();
  WczytajOPP();
  WczytajKDR();
  WczytajRachunek();
  WczytajPelnomocnik();
  WczytajZrodloStratPod();
  WczytajTytulDolicz();
  const recUtrataPrawa u = dm().ReadUtrata_Prawa(id).value_or(recUtrataPrawa{});
  FUtrataPrawaGos = u.Gosp_Pod;
  FUtrataPrawaRol = u.Rol_Pod;
  TKwotyPominiete pominiete;  // the taxpayer's amounts make box 50
  for (const recPominieta& p : u.Pominiete)
    if (p.Kolumna.ends_with("_POD")) pominiete.Dodaj({}, Poz(50), p.Kwota);
  pominiete.Zglos();
  WczytajPitZG();

  // All ticks are cleared first so a tick with no stored value stays false; only boxes from 11 up
  // that JestKwadrat names as ticks are read.
  FKwadraty.fill(false);
  rw().OpenLogiczne(id);
  for (int n = 11; n < static_cast<int>(FKwadraty.size()); ++n)
    if (JestKwadrat(n)) FKwadraty[static_cast<std::size_t>(n)] = rw().ReadZazn(id, n, 0);
  rw().CloseLogiczne();
  WczytajPitWZ();
  // The tax of PIT/IP is carried in; the box keeps its empty mark.
  Kwoty[nr_PitIP_Podatek()].Kwota = PodatekPitIP();
  // The compute runs last, after every sum it reads (PIT/ZG, PIT/WZ, PIT/IP) has been loaded.
  Oblicz();
}

void TCustPit36L::WczytajPitZG() {
  // The sums are zeroed first, so a set without PIT/ZG computes with zeros rather than with a
  // previous set's values.
  FSumaPrzychodZG = FSumaKosztyZG = FSumaPodatekZG = Currency();
  if (!JestPitZG()) return;
  // The attachment's box numbers depend on the tax year; a number of zero or less means that year
  // has no such box, and its sums stay zero.
  const int dochod = poz_PitZG_36L_Dochod(GetRokPodatkowy());
  const int podatek = poz_PitZG_36L_Podatek(GetRokPodatkowy());
  TKwotyPominiete p;
  for (const std::string& s : ListaPitZG_Pod()) {
    // Each list entry is the text of an attachment id.
    const int pitId = std::stoi(s);
    if (dochod > 0) {
      DodajDoSumy(FSumaPrzychodZG, PrzychodZG(pitId, dochod, &p));
      DodajDoSumy(FSumaKosztyZG, KosztyZG(pitId, dochod, &p));
    }
    if (podatek > 0) DodajDoSumy(FSumaPodatekZG, WczytajKwote(pitId, podatek, &p));
  }
  p.Zglos();
}

void TCustPit36L::WczytajPitWZ() {
  // The sums stay zero unless the version carries PIT/WZ and the taxpayer has one attached.
  FSumyPitWZ.fill(Currency());
  if (FWersja.PitWZ && JestPitWZPod())
    ::SumyPitWZ(GetListaIdZal(xlPitWZ, BrakListy()), JestPitIP(), FSumyPitWZ);
}

void TCustPit36L::Zapisz() {
  ZapiszSprawdzajac([this] {
    ZapiszNaglowek();
    ZapiszKwoty();
    ZapiszZapl();
    ZapiszZrodloStratPod();
    ZapiszTytulDolicz();
    ZapiszDlaPitO();
    ZapiszOPP();
    ZapiszRachunek();
    ZapiszKDR();
    ZapiszPelnomocnik();
    const int id = GetId();
    rw().OpenLogiczne(id);
    // The tick loop has the same range and test as in Wczytaj, so saving and loading cover the
    // same boxes.
    for (int n = 11; n < static_cast<int>(FKwadraty.size()); ++n)
      if (JestKwadrat(n)) rw().WriteZazn(id, n, 0, FKwadraty[static_cast<std::size_t>(n)]);
    rw().CloseLogiczne();
  });
}

// ---- compute -------------------------------------------------------------------------------

Currency TCustPit36L::GetKwotaPodpis() const {
  // The signature amount is the sum of business and agricultural revenue.
  return Currency::fromRaw(GetKwota(nr_Gos_Przych()).raw() + GetKwota(nr_Rol_Przych()).raw());
}

// The three limits cut in sequence: both incomes less box 39, then also less 40, then also less
// 41. With 30 = 10000 zł, 35 = 0, 39 = 2000 and 40 = 3000, box 40 may reach 8000 zł and box 41
// 5000 zł.
Currency TCustPit36L::LimitZaplSpolPod() const {
  return Currency::fromRaw(N(GetKwota(30).raw() + GetKwota(35).raw() - GetKwota(39).raw()));
}

Currency TCustPit36L::DochodPoOdliczeniach() const {
  return Currency::fromRaw(N(GetKwota(30).raw() + GetKwota(35).raw() - GetKwota(39).raw() - GetKwota(40).raw()));
}

Currency TCustPit36L::MaxOdDochPod() const {
  return Currency::fromRaw(
      N(GetKwota(30).raw() + GetKwota(35).raw() - GetKwota(39).raw() - GetKwota(40).raw() - GetKwota(41).raw()));
}

void TCustPit36L::Oblicz() {
  {
    TWstrzymanie wstrzymanie(*this);
    ObliczPola();
  }
  SprawdzKwotaOPP();  // the OPP amount's remark follows the tax due
}

// k and u read and write in version-20 numbering through Poz. zl rounds to whole złoty; podatek19
// takes 19% and rounds to grosze, so a base of 12345 zł gives 2345.55 zł.
void TCustPit36L::ObliczPola() {
  auto k = [&](int n20) { return GetKwota(Poz(n20)).raw(); };
  auto u = [&](int n20, std::int64_t r) { SetKwota(Poz(n20), Currency::fromRaw(r)); };
  auto zl = [](std::int64_t r) { return Currency(Zaokraglij(static_cast<long double>(Currency::fromRaw(r)), 0)).raw(); };
  auto podatek19 = [](std::int64_t r) {
    const Currency iloczyn = static_cast<long double>(Currency::fromRaw(r)) * 0.19L;
    return Currency(Zaokraglij(static_cast<long double>(iloczyn), 2)).raw();
  };

  // 1. The business row: from part C of PIT/Z, or from PIT/B, with the foreign business of PIT/ZG.
  const std::int64_t zgP = FSumaPrzychodZG.raw(), zgK = FSumaKosztyZG.raw();
  // Foreign revenue and costs go into boxes 28 and 29 in full, while only a positive foreign
  // income is added to box 30.
  const std::int64_t zgDochod = N(zgP - zgK);
  if (JestPitZPod()) {
    const auto& z = KwotyPitZ();
    u(28, z[0].raw() + zgP);
    u(29, z[1].raw() + zgK);
    u(30, zgDochod + z[2].raw());
    u(31, z[4].raw());
  } else {
    const auto& b = KwotyPitB();
    u(28, b[0].raw() + zgP);
    u(29, b[1].raw() + zgK);
    if (JestPitIPPod()) {
      u(30, zgDochod + b[2].raw());
      u(31, b[3].raw());
    } else {
      // With neither PIT/Z nor PIT/IP the row is derived from its own boxes: 28 = 100 and 29 = 150
      // give income 0 and loss 50.
      u(30, N(k(28) - k(29)));
      u(31, N(k(29) - k(28)));
    }
  }
  // 2. Special agricultural production: PIT/DS gives revenue and costs when attached.
  if (JestPitDSPod()) {
    u(33, PitDS_PrzychPod().raw());
    u(34, PitDS_KosztyPod().raw());
  }
  u(35, N(k(33) - k(34)));
  u(36, N(k(34) - k(33)));
  // 3-5. Contributions, each cut to the income left for it; PIT/O deductions from income.
  u(40, std::min(GetZaplSpolPod().Kwota.raw(), LimitZaplSpolPod().raw()));
  u(41, std::min(GetZaplZdrowPod().Kwota.raw(), DochodPoOdliczeniach().raw()));
  u(42, JestPitO() ? std::min(PitO_OdDochPod().raw(), MaxOdDochPod().raw()) : 0);
  // 6. Income after deductions.
  std::int64_t odliczenia = 0;
  // Boxes 39 to 48 include 40 to 42 just set, so the capped values are the ones summed.
  for (int n = 39; n <= 48; ++n) odliczenia += k(n);
  u(49, N(k(30) + k(35) - odliczenia));
  // 7-10. Deductions to which the right was lost: added to the base or taken off the losses.
  const std::int64_t gos = FUtrataPrawaGos.raw(), rol = FUtrataPrawaRol.raw();
  u(50, gos + rol);
  // Boxes 51 to 53 are cleared on each compute so a previous distribution cannot remain.
  ClearKwoty(51, 53);
  // A lost business deduction first reduces the business loss, and the rest joins the base: a lost
  // 500 against a loss of 300 gives 52 = 300 and 51 = 200.
  if (gos > 0) {
    if (k(31) > 0) {
      u(52, std::min(gos, k(31)));
      if (k(52) < gos) u(51, gos - k(52));
    } else if (k(30) >= 0 && k(31) == 0) {
      u(51, gos);
    }
  }
  if (rol > 0) {
    if (k(36) > 0) {
      u(53, std::min(rol, k(36)));
      // The agricultural remainder is added to what the business row already placed in 51.
      if (k(53) < rol) u(51, k(51) + rol - k(53));
    } else if (k(35) >= 0 && k(36) == 0) {
      u(51, k(51) + rol);
    }
  }
  u(54, N(k(31) - k(52)));
  u(55, N(k(36) - k(53)));
  // 11-16. Bad debts: the losses first, what is left the base (from PIT/WZ in 2022).
  const auto& w = FSumyPitWZ;
  // Indexes 0 to 3 of the PIT/WZ sums feed the business row, 4 to 7 the agricultural one.
  auto wz = [&](std::size_t a, std::size_t b) { return w[a].raw() + w[b].raw(); };
  if (FWersja.PitWZ) {
    // Bad debts adjust a row's loss only while a loss remains (54 or 55 positive); otherwise boxes
    // 67 and 68 carry them to the base.
    u(56, k(54) > 0 ? wz(0, 3) : 0);
    u(58, k(54) > 0 ? wz(1, 2) : 0);
  }
  // Without the PIT/WZ version, 56 and 58 are the values entered by hand.
  u(57, k(54) + k(56));
  u(59, N(k(57) - k(58)));
  u(60, N(k(58) - k(57)));
  if (FWersja.PitWZ) {
    u(61, k(55) > 0 ? wz(4, 7) : 0);
    u(63, k(55) > 0 ? wz(5, 6) : 0);
  }
  u(62, k(55) + k(61));
  u(64, N(k(62) - k(63)));
  u(65, N(k(63) - k(62)));
  u(66, N(k(49) + k(51) + k(60) + k(65)));
  if (FWersja.PitWZ) {
    // The pairs mirror 56 to 63: those that enlarge a loss reduce the base (68), those that reduce
    // a loss enlarge it (67).
    u(67, (k(54) == 0 ? wz(1, 2) : 0) + (k(55) == 0 ? wz(5, 6) : 0));
    u(68, (k(54) == 0 ? wz(0, 3) : 0) + (k(55) == 0 ? wz(4, 7) : 0));
  }
  // 17-18. The base, the earlier receivables and liabilities cut to it, the tax at 19%.
  u(69, N(k(66) + k(67) - k(68)));
  // Earlier items are cut to the base, so box 71 is never negative by more than the clamp hides.
  if (k(70) > k(69)) u(70, k(69));
  u(71, N(k(69) - k(70)));
  // In a shifted version, raw box 72 holds the unrounded base, written without Poz.
  if (FWersja.K > 0) SetKwota(72, Currency::fromRaw(k(71)));  // the base before rounding
  // The base is rounded to whole złoty before the tax is taken.
  u(72, zl(k(71)));
  u(73, podatek19(k(72)));
  // 19. Tax paid abroad, at most the share of the tax that falls on the foreign income.
  u(76, 0);
  if (JestPitZG()) {
    const std::int64_t dochod = k(30) + k(35);
    // The deduction gets the tax paid abroad, the 19% tax on both rows' income, that income and
    // the foreign income.
    u(76, OdliczeniePodatkuZagr(FSumaPodatekZG, Currency::fromRaw(podatek19(dochod)), Currency::fromRaw(dochod),
                                Currency::fromRaw(zgDochod))
              .raw());
  }
  // 20-22. The tax, the PIT/O deductions from tax, the tax due.
  u(77, N(k(73) + k(75) - k(76)));
  // The PIT/O deduction from tax is capped by the tax itself.
  u(78, JestPitO() ? std::min(PitO_OdPodatPod().raw(), k(77)) : 0);
  u(79, N(k(77) - k(78)));
  u(80, zl(k(79)));
  // 23. Against the advances of part E.
  u(81, k(32) + k(37));
  u(82, N(k(80) - k(81)));
  u(83, N(k(81) - k(80)));
  // 24-27. The advances table, the payments, the settlement.
  ObliczSumyZaliczek();
  const std::int64_t zapl30g = GetKwota(Zaliczki(zZaplPodatek30g).Razem()).raw();
  const std::int64_t zaplZalicz = GetKwota(Zaliczki(zZaplZalicz).Razem()).raw();
  const std::int64_t nal30g = GetKwota(Zaliczki(zNalPodatek30g).Razem()).raw();
  u(136, zapl30g + zaplZalicz);
  u(137, N(nal30g - k(80)));
  if (k(140) > k(139)) u(140, k(139));
  u(141, N(k(139) - k(140)));
  // Box 144 is the amount still to pay and 145 the overpayment; at most one of them is positive.
  const std::int64_t nalezne = k(80) + k(137) + k(138) + k(141) + k(142) + k(143);
  u(144, N(nalezne - k(136)));
  u(145, N(k(136) - nalezne));
}

// ---- checks --------------------------------------------------------------------------------

void TCustPit36L::WeryfikujOsoby() {
  WeryfikujStart();
  WeryfikujPodatnika();
}

void TCustPit36L::Weryfikuj() {
  WeryfikujOsoby();
  const int nrRok = nr_Rok_Zwol();
  // The exemption tick and year go together: a year without the tick is flagged on box 11, a tick
  // without a year as unfilled, and a year outside the loss years as out of range.
  if (GetKwadrat(11) || GetKwota(nrRok).raw() > 0) {
    if (!GetKwadrat(11) && GetKwota(nrRok).raw() > 0) DodajBlad(11, TxtPozKwadrat(nrRok, 11));
    if (!GetWypelniona(nrRok))
      DodajBlad(nrRok, "Pozycja nie została wypełniona");
    else if (RokZwol() < RokStratOd() || RokZwol() > RokStratDo())
      DodajBlad(nrRok, TxtZakresLat(RokStratOd(), RokStratDo()));
  }
  // Each pair is exclusive; the error is placed on the second box.
  for (const auto& [a, b] : {std::pair{14, 15}, std::pair{17, 18}})
    if (GetKwadrat(a) && GetKwadrat(b))
      DodajBlad(b, "Kwadraty w poz. " + std::to_string(a) + " i poz. " + std::to_string(b) +
                       " nie mogą być zaznaczone jednocześnie");
  WeryfikujKwadratKwota(22, GetKwadrat(22));
  WeryfikujKwadratKwota(24, GetKwadrat(24));
  // Box 24 is checked both for its amount and against PIT/O.
  WeryfikujPitO(24, GetKwadrat(24));
  WeryfikujKwadratKwota(26, GetKwadrat(26));
  WeryfikujZaliczki();
  WeryfikujStraty();
  WeryfikujSkladkeZdrowotna();
  WeryfikujDoliczenie();
  WeryfikujOPP();
  WeryfikujRachunek();
}

void TCustPit36L::WeryfikujZaliczki() {
  const int zalicz = nr_Gos_Zalicz(), razem = nr_Nal_Zalicz_Razem(), rol = nr_Rol_Zalicz();
  // The business advance is required with PIT/B, and the total must equal the sum of both rows'
  // advances.
  if (JestPitB() && GetPusta(zalicz)) DodajBlad(zalicz, "Pozycja nie została wypełniona");
  if (GetKwota(razem).raw() != GetKwota(zalicz).raw() + GetKwota(rol).raw())
    DodajBlad(zalicz, "Suma należnych zaliczek z poz. " + std::to_string(razem) +
                          " jest różna od sumy zaliczek z poz. " + std::to_string(zalicz) + " i z poz. " +
                          std::to_string(rol));
  if (CzyRol() && GetPusta(rol)) DodajBlad(rol, "Pozycja nie została wypełniona");
}

void TCustPit36L::WeryfikujSkladkeZdrowotna() {
  const int limit = LimitSkladkiZdrowotnej();
  if (GetKwota(nr_Zapl_Zdrow_Pod()).raw() > limit * kZl)
    DodajBlad(nr_Zapl_Zdrow_Pod(), "Odliczana kwota składki na ubezpieczenie zdrowotne nie może być większa od " +
                                       std::to_string(limit));
}

// ---- print rules ---------------------------------------------------------------------------

int TCustPit36L::GetFontSize() const {
  // Font 10 is used when any of the four amounts reaches 100 million złoty, otherwise 11.
  const std::int64_t max = std::max({GetKwota(28).raw(), GetKwota(29).raw(), GetKwota(33).raw(), GetKwota(34).raw()});
  return max >= 100000000LL * kZl ? 10 : 11;
}

bool TCustPit36L::GetDruk(int n) const {
  if (n >= nr_Pierwsza_Poz() && n <= nr_Ostatnia_Poz()) {
    if (const std::optional<bool> t = DrukTabeli(n)) return *t;
    if (FWersja.K > 0 && n == 72) return true;  // the base before rounding
    // Boxes after 72 are shifted back by K to their version-20 rule; with K = 1, box 74 takes the
    // rule of 73.
    if (const std::optional<bool> d = DrukWgPoz20(n > 72 ? n - FWersja.K : n, n)) return *d;
  }
  // A box outside the range, or one with no rule, is reported and not printed.
  MsgBrakObslugiPoz(GetSymbolWersja(), "GetDruk", n);
  return false;
}

// The rule of box n, given as n20 in the numbering of version 20; none for the ticks and texts.
std::optional<bool> TCustPit36L::DrukWgPoz20(int n20, int n) const {
  // Both helpers test box n itself, while the switch picks the rule by n20.
  auto wyp = [&] { return GetWypelniona(n); };
  auto dod = [&] { return GetKwota(n).raw() > 0; };
  if ((n20 >= 43 && n20 <= 48) || (n20 >= 138 && n20 <= 140) || (n20 >= 146 && n20 <= 170)) return wyp();
  if (n20 >= 50 && n20 <= 53) return dod();
  switch (n20) {
    case 21: return dod();
    case 23: case 25: case 27: case 39: case 70: case 75: case 143: return wyp();
    case 28: case 29: case 32: return JestPitBLubPitZ();
    // Income prints when positive, or when an attachment is present and there is no loss, so a
    // zero income still shows.
    case 30: return dod() || (JestPitBLubPitZ() && GetKwota(31).raw() == 0);
    case 31: case 36: return dod();
    case 33: case 34: case 37: return CzyRol();
    case 35: return dod() || (JestPitDSPod() && GetKwota(36).raw() == 0);
    case 40: return !KwotaPusta(GetZaplSpolPod());
    case 41: return !KwotaPusta(GetZaplZdrowPod());
    case 42: case 78: return JestPitO();
    case 54: case 57: case 59: case 60: return JestStrata_Gos();
    case 55: case 62: case 64: case 65: return JestStrata_Rol();
    // In the PIT/WZ version these boxes are computed and print when positive; otherwise they are
    // entered and print when filled.
    case 56: case 58: case 61: case 63: case 67: case 68: return FWersja.PitWZ ? dod() : wyp();
    case 49: case 66: case 69: case 71: case 72: case 73: case 77: case 79: case 80: case 81: case 82: case 83:
    case 136: case 137: case 141: case 144: case 145:
      return true;
    case 76: return dod() || JestPitZGPod();
    case 142: return JestPitIPPod();
    case 172: return KwotaOPP().raw() > 0;
    // No value is given for ticks and texts; GetDruk then reports the box.
    default: return std::nullopt;
  }
}

bool TCustPit36L::GetXml(int n) const {
  if (n == nr_Gos_Dochod()) return CzyGos();
  if (n == nr_Rol_Dochod()) return CzyRol();
  // Box 82 is sent when positive or when 83 is zero, so with both zero the element still appears
  // with 82.
  if (n == Poz(82)) return GetKwota(n).raw() > 0 || GetKwota(Poz(83)).raw() == 0;
  if (n == Poz(83)) return GetKwota(n).raw() > 0;
  return GetXmlPlatnosci(n);
}

// ---- the declaration -------------------------------------------------------------------------

bool TCustPit36L::MaZalaczniki() const {
  // Every attachment the declaration ticks goes with it: a PIT/IP, PIT/Z, PIT/SE, PIT/MIT,
  // PIT/PM or PIT/NZI without any of the others would otherwise be declared and not sent.
  return JestOrdZU() || JestPitB() || JestPitBR() || JestPitDS() || JestPitO() || JestPitZG() || JestPitWZ() ||
         JestPitIP() || JestPitZ() || JestPitSE() || JestPitMIT() || JestPitPM() || JestPitNZI();
}

void TCustPit36L::XmlPozycjeSzczegolowe(kalvar::XmlElement root) const {
  const std::string& ns = GetNamespace();
  kalvar::XmlElement poz = root.addChild("PozycjeSzczegolowe", ns);
  auto zakres = [&](int od20, int do20) {
    for (int n = Poz(od20); n <= Poz(do20); ++n) XmlPozycja(n, poz);
  };
  XmlRodzKorekty(poz);
  // The year is sent whenever the tick is set or a year is stored.
  if (GetKwadrat(11) || RokZwol() > 0) {
    XmlZaznacz(11, poz);
    XmlPozycjaTekst(nr_Rok_Zwol(), std::to_string(RokZwol()), poz);
  }
  for (int n = 12; n <= 20; ++n) {
    // With KwadratyWykluczone, box 15 is left out when 14 is ticked, and 18 when 17 is.
    const bool pominiety = FWersja.KwadratyWykluczone && ((n == 15 && GetKwadrat(14)) || (n == 18 && GetKwadrat(17)));
    if (!pominiety) XmlZaznaczGdy(n, GetKwadrat(n), poz);
  }
  // Each of 22, 24 and 26 is followed by its amount in the next box.
  for (int n : {22, 24, 26}) {
    XmlZaznaczGdy(n, GetKwadrat(n), poz);
    XmlPozycja(n + 1, poz);
  }
  zakres(28, 37);
  if (StratyPod()) {
    XmlPozycjaTekst(nr_Zrodlo_Strat(), GetZrodloStratOsoby(1), poz);
    XmlPozycjaTekst(nr_Straty_Pod(), GetKwotaXml(nr_Straty_Pod()), poz);
  }
  for (int n = 40; n <= Poz(73); ++n) XmlPozycja(n, poz);
  if (JestDoliczenie()) {
    XmlPozycjaTekst(nr_Doliczenia_Tytul(), GetTytulDolicz(), poz);
    XmlPozycjaTekst(nr_Doliczenia_Kwota(), GetKwotaXml(nr_Doliczenia_Kwota()), poz);
  }
  zakres(76, 83);
  XmlZaliczki(poz);
  zakres(136, 170);
  if (JestOPP()) XmlOPP(poz);
  if (!GetDodatInfo().empty()) XmlPozycjaTekst(nr_Dodat_Info(), GetDodatInfo(), poz);

  const TCechyPit36L& w = FWersja;
  // A box number of zero or less means the version has no box for that attachment. The count goes
  // out for PIT/ZG and PIT/NZI, "1" otherwise, so three PIT/ZG write "3".
  const struct {
    int nr;
    bool jest;
    int liczba;  // 0: a tick
  } zalaczniki[] = {
      {w.ZalPitB, w.ZalPitBLubBR ? JestPitBPod() || JestPitBRPod() : JestPitBPod(), 0},
      {w.ZalPitBR, JestPitBRPod(), 0},
      {w.ZalPitZ, JestPitZPod(), 0},
      {w.ZalPitSE, JestPitSEPod(), 0},
      {w.ZalPitIP, JestPitIPPod(), 0},
      {w.ZalPitZG, JestPitZGPod(), LiczbyZal().PitZG_Pod},
      {w.ZalPitDS, JestPitDSPod(), 0},
      {w.ZalPitPM, JestPitPMPod(), 0},
      {w.ZalPitO, JestPitO(), 0},
      {w.ZalPitNZI, JestPitNZIPod(), LiczbyZal().PitNZI_Pod},
      {w.ZalPitMIT, JestPitMITPod(), 0},
      {w.ZalPitWZ, JestPitWZPod(), 0},
  };
  for (const auto& z : zalaczniki) {
    if (z.nr <= 0 || !z.jest) continue;
    XmlPozycjaTekst(z.nr, z.liczba > 0 ? std::to_string(z.liczba) : "1", poz);
  }
  if (RachunekPodany()) XmlRachunek(poz);
  // The KDR tick is written from the model's KdrPod flag.
  XmlZaznaczGdy(w.Kdr, KdrPod, poz);
}
