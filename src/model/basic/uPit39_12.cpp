// PIT-39 version 12: box attributes, the compute, the checks, the print rules and the detailed
// elements of the declaration.
#include "model/basic/uPit39_12.h"

#include "core/Bledy.h"
#include "model/TworzPIT.h"

namespace {

const bool zarejestrowany = RejestrujPitGL(kalvar::form::PIT39, 12, TworzModel<TPit39_12>);

// The rate of the tax on the sale of real estate.
constexpr long double kStawka = 0.19L;

std::int64_t Nieujemna(std::int64_t r) { return r < 0 ? 0 : r; }

}  // namespace

TPit39_12::TPit39_12() : TCustPit39(Cechy) {
  UstawPola({
      {.Od = 20, .Do = 49, .Rodzaj = 1, .TypPola = tpKwota},
      // Split: only the hand-typed part is stored; the compute adds the PIT/ZG sums.
      {.Od = 20, .Do = 22, .Rodzaj = 2, .Flagi = fpZapisOdczyt | fpPole2},
      // Entered, saved and loaded.
      {.Od = 25, .Flagi = fpZapisOdczyt},
      {.Od = 30, .Do = 32, .Flagi = fpZapisOdczyt},
      {.Od = 35, .Do = 46, .TypPola = tpZlote, .Flagi = fpZapisOdczyt},
      {.Od = 47, .Flagi = fpZapisOdczyt},
      {.Od = 49, .Flagi = fpZapisOdczyt},
      // Computed in whole złoty: the tax base and the tax due.
      {.Od = 26, .TypPola = tpZlote},
      {.Od = 29, .TypPola = tpZlote},
  });
  ClearKwotaInfo(48);  // the KRS number is a header text
}

// ---- compute ---------------------------------------------------------------------------

void TPit39_12::Oblicz() {
  {
    const TWstrzymanie wstrzymanie(*this);
    const TKwotyZG39& zg = KwotyZG();
    auto k = [&](int n) { return GetKwota(n).raw(); };
    auto ustaw = [&](int n, std::int64_t r) { SetKwota(n, Currency::fromRaw(r)); };
    auto podatek = [](Currency podstawa) { return Currency(Zaokraglij(podstawa * kStawka, 2)); };

    // Section C: depreciation written off is added back to the income, but does not reduce
    // the loss.
    ustaw(20, GetKwota2(20).raw() + zg.ZG_Przych.raw());
    ustaw(21, GetKwota2(21).raw() + zg.ZG_Koszty.raw());
    ustaw(22, GetKwota2(22).raw() + zg.ZG_Amortyz.raw());
    ustaw(23, Nieujemna(k(20) - k(21) + k(22)));
    ustaw(24, Nieujemna(k(21) - k(20)));

    // Section D.
    SetKwota(26, Zaokraglij(Currency::fromRaw(Nieujemna(k(23) - k(25))), 0));
    SetKwota(27, podatek(GetKwota(26)));
    // The tax paid abroad, up to the tax on the income before the exemption that falls on the
    // foreign income.
    Currency b28;
    if (JestPitZG()) {
      const Currency dochodZagr =
          Currency::fromRaw(Nieujemna(zg.ZG_Przych.raw() - zg.ZG_Koszty.raw() + zg.ZG_Amortyz.raw()));
      b28 = OdliczeniePodatkuZagr(zg.ZG_Podatek, podatek(GetKwota(23)), GetKwota(23), dochodZagr);
    }
    SetKwota(28, b28);
    SetKwota(29, Zaokraglij(Currency::fromRaw(Nieujemna(k(27) - k(28))), 0));

    // Section E: flat-rate taxes no payer collected, and the tax to pay.
    if (k(32) > k(31)) ustaw(32, k(31));
    ustaw(33, Nieujemna(k(31) - k(32)));
    ustaw(34, k(29) + k(30) + k(33));
  }
  SprawdzKwotaOPP();  // the OPP amount's remark follows the tax due
}

// ---- checks ------------------------------------------------------------------------------

void TPit39_12::Weryfikuj() {
  WeryfikujStart();
  WeryfikujPodatnika();
  WeryfikujAdresPod();
  WeryfikujOPP();
}

// ---- print rules and the declaration ------------------------------------------------------

bool TPit39_12::JestCzescC() const {
  return GetKwota(20).raw() > 0 || GetKwota(21).raw() > 0 || GetKwota(22).raw() > 0;
}

bool TPit39_12::GetDruk(int n) const {
  if ((n >= 30 && n <= 33) || (n >= 35 && n <= 47) || n == 25) return GetWypelniona(n);
  switch (n) {
    case 20: case 21: case 22:
      return JestCzescC();
    case 23:
      return JestCzescC() && (GetKwota(23).raw() > 0 || GetKwota(24).raw() == 0);
    case 24: case 49:
      return GetKwota(n).raw() > 0;
    case 26: case 27: case 29: case 34:
      return true;
    case 28:
      return JestPitZGPod();
    default:
      break;
  }
  MsgBrakObslugiPoz(GetSymbolWersja(), "GetDruk", n);
  return false;
}

bool TPit39_12::GetXml(int n) const {
  if (n == 23) return JestCzescC();  // written whenever section C is used, even when 0
  return GetDruk(n);
}

void TPit39_12::XmlPozycjeSzczegolowe(kalvar::XmlElement parent) const {
  kalvar::XmlElement poz = parent.addChild("PozycjeSzczegolowe", GetNamespace());
  XmlRodzKorekty(poz);
  for (int n = 20; n <= 47; ++n) XmlPozycja(n, poz);
  if (JestOPP()) XmlOPP(poz);
  if (!GetDodatInfo().empty()) XmlPozycjaTekst(nr_Dodat_Info(), GetDodatInfo(), poz);
  if (JestPitZG()) XmlPozycjaTekst(53, GetLiczbaPitZG(), poz);
}
