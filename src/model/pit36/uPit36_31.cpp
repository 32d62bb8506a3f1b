#include "model/pit36/uPit36_31.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujPitGL(kalvar::form::PIT36, 31, TworzModel<TPit36_31>);
}  // namespace

TPit36_31::TPit36_31() : TCustPit36(StalePit36_31::Cechy, StalePit36_31::Wersja) {
  UstawPola({{.Od = 58, .Do = 533, .Rodzaj = 1, .TypPola = tpKwota}});
  UstawPolaWspolne();
  UstawPola({
      // The 50%-cost parts and the contracts of mandate are income-source rows of their own.
      {.Od = 82, .Do = 83, .Rodzaj = 2, .Flagi = fpZapisOdczyt | fpPole2},
      {.Od = 103, .Do = 104, .Rodzaj = 2, .Flagi = fpZapisOdczyt | fpPole2},
      {.Od = 110, .Do = 111, .Rodzaj = 2, .Flagi = fpZapisOdczyt | fpPole2},
      {.Od = 140, .Do = 141, .Rodzaj = 2, .Flagi = fpZapisOdczyt | fpPole2},
      {.Od = 161, .Do = 162, .Rodzaj = 2, .Flagi = fpZapisOdczyt | fpPole2},
      {.Od = 168, .Do = 169, .Rodzaj = 2, .Flagi = fpZapisOdczyt | fpPole2},
      // The trade-transaction amounts are entered (the form of 2022 took them from PIT/WZ).
      {.Od = 240, .Do = 241, .Flagi = fpZapisOdczyt},
      {.Od = 244, .Do = 245, .Flagi = fpZapisOdczyt},
      {.Od = 250, .Do = 251, .Flagi = fpZapisOdczyt},
      {.Od = 254, .Do = 255, .Flagi = fpZapisOdczyt},
      {.Od = 260, .Do = 261, .Flagi = fpZapisOdczyt},
      {.Od = 264, .Do = 265, .Flagi = fpZapisOdczyt},
      {.Od = 272, .Do = 275, .Flagi = fpZapisOdczyt},
  });
}
