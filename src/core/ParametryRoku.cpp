/*
 * Holds one constant row of tax-year parameters per served year and looks rows up by year number.
 * The 2023 row is built at compile time from a copy of the 2022 row, so any field it does not
 * overwrite keeps the 2022 value. Znajdz searches kLata linearly. Dla turns a miss into a
 * RokBezParametrow exception, and Jest turns it into false.
 */
#include "core/ParametryRoku.h"

#include <array>

namespace {

// PodatekNaProgu matches the scale: 12% of 120,000 is 14,400, less the reducing 3,600, gives
// 10,800.
constexpr ParametryRoku k2022{
    .Rok = 2022,
    .ProgSkali = 120000,
    .StawkaNizsza = 0.12L,
    .StawkaWyzsza = 0.32L,
    .KwotaZmniejszajaca = 3600,
    .PodatekNaProgu = 10800,
    .LimitUlgiNaDzieckoSam = 56000,
    .LimitUlgiNaDzieckoWspolnie = 112000,
    .LimitSkladkiZdrowotnejLiniowej = 8700,
    .KosztyMiejscStand = 3000,
    .KosztyMiejscPodw = 4500,
    .KosztyDojezdStand = 3600,
    .KosztyDojezdPodw = 5400,
    .ElementMalzonkaOsobno = true,
    .WalutaRachunku = true,
    .NowyOpisNip = false,
    .WersjaSchemyMajatku = "4-0E",
    .PozPit36S_RokZwolnienia = 21,
    .PozPit36_KwadratPitZ_C_Pod = 40,
    .PozPit36_KwadratPitZ_C_Mal = 41,
};

// A year is the year before it with what changed.
constexpr ParametryRoku k2023 = [] {
  ParametryRoku p = k2022;
  p.Rok = 2023;
  p.LimitSkladkiZdrowotnejLiniowej = 10200;
  // One element kind of an attachment serves both persons.
  p.ElementMalzonkaOsobno = false;
  p.NowyOpisNip = true;
  p.WersjaSchemyMajatku = "1-0E";
  // The forms of the year have no such boxes.
  p.PozPit36S_RokZwolnienia = 0;
  p.PozPit36_KwadratPitZ_C_Pod = 0;
  p.PozPit36_KwadratPitZ_C_Mal = 0;
  return p;
}();

// Only rows listed here can be found; a new year's row must be added and the array size raised, or
// Dla throws for that year.
constexpr std::array<const ParametryRoku*, 2> kLata{&k2022, &k2023};

// Returns the first row whose Rok matches, and nullptr when none does.
const ParametryRoku* Znajdz(int rok) {
  for (const ParametryRoku* p : kLata)
    if (p->Rok == rok) return p;
  return nullptr;
}

}  // namespace

RokBezParametrow::RokBezParametrow(int rok)
    : std::out_of_range("Brak parametrów roku podatkowego " + std::to_string(rok)), FRok(rok) {}

const ParametryRoku& ParametryRoku::Dla(int rok) {
  if (const ParametryRoku* p = Znajdz(rok)) return *p;
  throw RokBezParametrow(rok);
}

bool ParametryRoku::Jest(int rok) { return Znajdz(rok) != nullptr; }
