// PIT-38 version 16: box attributes, the compute, the checks, the print rules and the detailed
// elements of the declaration.
#include "model/basic/uPit38_16.h"

#include "core/Bledy.h"
#include "model/TworzPIT.h"

namespace {

const bool zarejestrowany = RejestrujPitGL(kalvar::form::PIT38, 16, TworzModel<TPit38_16>);

constexpr std::int64_t kZl = 10000;
// The highest rate the form allows in boxes 30 and 40, in percent.
constexpr std::int64_t kStawkaMax = 19 * kZl;

std::int64_t Nieujemna(std::int64_t r) { return r < 0 ? 0 : r; }

}  // namespace

TPit38_16::TPit38_16() : TCustPit38(Cechy) {
  UstawPola({
      {.Od = 20, .Do = 65, .Rodzaj = 1, .TypPola = tpKwota},
      // Entered, saved and loaded.
      {.Od = 20, .Do = 21, .Flagi = fpZapisOdczyt},
      {.Od = 28, .Flagi = fpZapisOdczyt},
      {.Od = 30, .TypPola = tpProcent, .Flagi = fpZapisOdczyt},
      {.Od = 36, .Flagi = fpZapisOdczyt},
      {.Od = 40, .TypPola = tpProcent, .Flagi = fpZapisOdczyt},
      {.Od = 44, .Do = 46, .Flagi = fpZapisOdczyt},
      {.Od = 48, .TypPola = tpZlote, .Flagi = fpZapisOdczyt},
      {.Od = 51, .Do = 62, .TypPola = tpZlote, .Flagi = fpZapisOdczyt},
      {.Od = 63, .Flagi = fpZapisOdczyt},
      {.Od = 65, .Flagi = fpZapisOdczyt},
      // Split: only the hand-typed part is stored; the compute adds the PIT/ZG sums.
      {.Od = 22, .Do = 23, .Rodzaj = 2, .Flagi = fpZapisOdczyt | fpPole2},
      {.Od = 34, .Do = 35, .Rodzaj = 2, .Flagi = fpZapisOdczyt | fpPole2},
      // Computed in whole złoty: the tax bases and the taxes due.
      {.Od = 29, .TypPola = tpZlote},
      {.Od = 33, .TypPola = tpZlote},
      {.Od = 39, .TypPola = tpZlote},
      {.Od = 43, .TypPola = tpZlote},
  });
  ClearKwotaInfo(64);  // the KRS number is a header text
}

void TPit38_16::Wczytaj(int id) {
  TCustPit38::Wczytaj(id);
  WczytajRachunek();
  WczytajKDR();
}

void TPit38_16::ZapiszKroki() {
  TCustPit38::ZapiszKroki();
  ZapiszRachunek();
  ZapiszKDR();
}

// ---- compute ---------------------------------------------------------------------------

void TPit38_16::Oblicz() {
  {
    const TWstrzymanie wstrzymanie(*this);
    const TKwotyZG38& zg = KwotyZG();
    const bool pitZG = JestPitZG();
    auto k = [&](int n) { return GetKwota(n).raw(); };
    auto ustaw = [&](int n, std::int64_t r) { SetKwota(n, Currency::fromRaw(r)); };
    auto zlote = [&](int n, std::int64_t r) { SetKwota(n, Zaokraglij(Currency::fromRaw(r), 0)); };
    // The tax paid abroad on section C's foreign income (box 32), up to the tax at the rate of
    // box 30 on the income before past losses that falls on that foreign income; then the tax due.
    auto zagranicaC = [&] {
      Currency z;
      if (pitZG)
        z = OdliczeniePodatkuZagr(zg.ZG_Podatek_A, ProcentKwoty(GetKwota(30), GetKwota(26)), GetKwota(26),
                                  Dochod(zg.ZG_Przych_A, zg.ZG_Koszty_A));
      SetKwota(32, z);
      zlote(33, Nieujemna(k(31) - k(32)));
    };
    // The tax paid abroad on section E's foreign income (box 42), up to the part of the tax of
    // box 41, as computed before the credit, that falls on that foreign income in box 37. Box
    // 41 is taken as it stands: taxed on the base rounded to whole złoty, a tax computed anew
    // on box 37 would let the credit exceed the tax's part by a few grosze. Foreign income
    // above box 37 (a domestic loss or past costs took the rest) makes the part the whole tax.
    auto zagranicaE = [&] {
      Currency z;
      if (pitZG) {
        const Currency dochodZagr = Dochod(zg.ZG_Przych_B, zg.ZG_Koszty_B);
        z = OdliczeniePodatkuZagr(zg.ZG_Podatek_B, GetKwota(41), GetKwota(37),
                                  dochodZagr.raw() > k(37) ? GetKwota(37) : dochodZagr);
      }
      SetKwota(42, z);
      zlote(43, Nieujemna(k(41) - k(42)));
    };

    // Section C/D: securities, derivatives and shares, at the rate of box 30.
    ustaw(22, GetKwota2(22).raw() + zg.ZG_Przych_A.raw());
    ustaw(23, GetKwota2(23).raw() + zg.ZG_Koszty_A.raw());
    ustaw(24, k(20) + k(22));
    ustaw(25, k(21) + k(23));
    SetKwota(26, Dochod(GetKwota(24), GetKwota(25)));
    SetKwota(27, Strata(GetKwota(24), GetKwota(25)));
    if (k(28) > k(26)) ustaw(28, k(26));  // past losses up to the income
    zlote(29, Nieujemna(k(26) - k(28)));
    SetKwota(31, ProcentKwoty(GetKwota(30), GetKwota(29)));
    zagranicaC();

    // Section E/F: virtual currencies, at the rate of box 40.
    ustaw(34, GetKwota2(34).raw() + zg.ZG_Przych_B.raw());
    ustaw(35, GetKwota2(35).raw() + zg.ZG_Koszty_B.raw());
    ustaw(37, Nieujemna(k(34) - k(35) - k(36)));
    ustaw(38, Nieujemna(k(35) + k(36) - k(34)));
    zlote(39, k(37));
    SetKwota(41, ProcentKwoty(GetKwota(40), GetKwota(39)));
    // Limited on this section's own income and its own foreign income: the income of section
    // C, already limited in box 32, does not raise it.
    zagranicaE();

    // Section G: flat-rate taxes no payer collected, the tax to pay or the overpayment.
    if (k(46) > k(45)) ustaw(46, k(45));
    ustaw(47, Nieujemna(k(45) - k(46)));
    const std::int64_t naleznosc = k(33) + k(43) + k(44) + k(47);
    ustaw(49, Nieujemna(naleznosc - k(48)));
    ustaw(50, Nieujemna(k(48) - naleznosc));
  }
  SprawdzKwotaOPP();  // the OPP amount's remark follows the tax due
}

// ---- checks ------------------------------------------------------------------------------

void TPit38_16::Weryfikuj() {
  WeryfikujStart();
  WeryfikujPodatnika();
  WeryfikujAdresPod();
  // A base taxed at an empty rate would give a return of no tax that looks complete.
  for (int n : {30, 40}) {
    if (GetKwota(n - 1).raw() > 0 && GetPusta(n))
      DodajBlad(n, "Stawka podatku nie podana");
    else if (GetKwota(n).raw() > kStawkaMax)
      DodajBlad(n, TxtStawka("19"));
  }
  // A public-benefit request with a bad KRS number or above 1.5% of the tax due must not reach
  // the declaration.
  WeryfikujOPP();
  WeryfikujRachunek();
}

// ---- print rules and the declaration ------------------------------------------------------

bool TPit38_16::JestCzescE() const { return GetKwota(34).raw() > 0 || GetKwota(35).raw() > 0 || GetKwota(36).raw() > 0; }

bool TPit38_16::JestCzescF() const {
  return GetKwota(39).raw() > 0 || GetWypelniona(40) || GetKwota(42).raw() > 0;
}

bool TPit38_16::GetDruk(int n) const {
  if ((n >= 51 && n <= 62) || n == 63) return GetWypelniona(n);
  if (n >= 34 && n <= 38) return JestCzescE();
  switch (n) {
    case 20: case 21: case 28: case 44: case 45: case 46: case 48:
      return GetWypelniona(n);
    case 22: case 23:
      return GetKwota(22).raw() > 0 || GetKwota(23).raw() > 0;
    case 24: case 25: case 29: case 30: case 31: case 33: case 49: case 50:
      return true;
    case 26:
      return GetKwota(26).raw() > 0 || GetKwota(27).raw() == 0;
    case 27: case 32: case 42: case 65:
      return GetKwota(n).raw() > 0;
    case 39: case 40: case 41: case 43:
      return JestCzescF();
    case 47:
      return GetDruk(45) || GetDruk(46);
    default:
      break;
  }
  MsgBrakObslugiPoz(GetSymbolWersja(), "GetDruk", n);
  return false;
}

bool TPit38_16::GetXml(int n) const {
  switch (n) {
    case 49: return GetKwota(49).raw() > 0 || GetKwota(50).raw() == 0;  // 0 unless there is an overpayment
    case 50: return GetKwota(50).raw() > 0;
    default: return GetDruk(n);
  }
}

void TPit38_16::XmlPozycjeSzczegolowe(kalvar::XmlElement parent) const {
  kalvar::XmlElement poz = parent.addChild("PozycjeSzczegolowe", GetNamespace());
  XmlRodzKorekty(poz);
  for (int n = 20; n <= 63; ++n) XmlPozycja(n, poz);
  if (JestOPP()) XmlOPP(poz);
  if (!GetDodatInfo().empty()) XmlPozycjaTekst(nr_Dodat_Info(), GetDodatInfo(), poz);
  if (JestPitZG()) XmlPozycjaTekst(69, GetLiczbaPitZG(), poz);
  if (RachunekPodany()) XmlRachunek(poz);
  if (KdrPod) XmlZaznacz(74, poz);
}
