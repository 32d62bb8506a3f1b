/*
 * Defines the test return TTestPit: its form traits, the box layout handed to UstawPola, a compute
 * that derives boxes 13, 15 and 16, and load and save sequences made of the base class's
 * per-section steps.
 */
#include "support/model/TestPit.h"

const TCechyFormy TTestPit::Cechy{
    .PierwszaPoz = 1,
    .OstatniaPoz = 40,
    .KodFormularza = "PIT-TEST",
    .KodPodatku = "PIT",
    .RodzajZobowiazania = "Z",
    .WariantFormularza = "1",
};

TTestPit::TTestPit() : TPitGL(Cechy) {
  // The ranges overlap: 1..25 are kind-1 amounts, 1..13 are loaded and saved, and the single boxes
  // after them give their own value type or flags.
  UstawPola({
      {.Od = 1, .Do = 25, .Rodzaj = 1, .TypPola = tpKwota},
      {.Od = 1, .Do = 13, .Flagi = fpZapisOdczyt},
      {.Od = 6, .TypPola = tpZlote},
      {.Od = 7, .TypPola = tpLiczba},
      {.Od = 8, .TypPola = tpProcent},
      {.Od = 9, .TypPola = tpRok},
      {.Od = 10, .TypPola = tpMiesiace},
      {.Od = 11, .Do = 12, .Flagi = fpPozMal},
      {.Od = 13, .Rodzaj = 2, .Flagi = fpPole2, .Lista = 7},
      {.Od = 14, .Flagi = fpOdczyt},
      {.Od = 15, .Flagi = fpZapis},
      {.Od = 20, .Do = 25, .Flagi = fpZapisOdczyt},
  });
}

// Box 16 = boxes 1 + 2; box 15 (saved for other forms, never loaded) = 2 × box 1;
// box 13 = its typed part + box 3.
void TTestPit::Oblicz() {
  // Counts the runs, so tests can tell whether loading or typing triggered a compute.
  ++ObliczWywolan;
  BeginUpdate();
  // Raw values are added, so sums are exact in ten-thousandths: 12.34 in box 1 and 1.00 in box 2
  // give 13.34 in box 16.
  SetKwota(16, Currency::fromRaw(GetKwota(1).raw() + GetKwota(2).raw()));
  SetKwota(15, Currency::fromRaw(2 * GetKwota(1).raw()));
  // Box 13's result adds box 3 to the box's typed second value, read through GetKwota2.
  SetKwota(13, Currency::fromRaw(GetKwota2(13).raw() + GetKwota(3).raw()));
  EndUpdate();
}

void TTestPit::Wczytaj(int id) {
  TPitGL::Wczytaj(id);
  // The spouse's data and address are loaded only for a joint filing.
  if (GetWspolnie()) {
    WczytajDaneMal();
    WczytajAdresMal();
  }
  WczytajPola2();
  WczytajZapl();
  WczytajOPP();
  WczytajPitD();
  WczytajKDR();
  WczytajRachunek();
  WczytajPelnomocnik();
  WczytajTytulDolicz();
  WczytajZrodloStratPod();
  WczytajTelefon();
  WczytajEmail();
  WczytajArt29();
  // The compute runs after every section has loaded, so derived boxes reflect the stored values.
  Oblicz();
}

void TTestPit::Zapisz() {
  // Every section is written inside the one transaction ZapiszWJednejTransakcji provides, in this
  // fixed order.
  ZapiszWJednejTransakcji([this] {
    ZapiszNaglowekOsob();
    ZapiszKwoty();
    ZapiszPola2();
    ZapiszZapl();
    ZapiszDlaPitO();
    ZapiszTytulDolicz();
    ZapiszZrodloStratPod();
    ZapiszOPP();
    ZapiszPitD();
    ZapiszKDR();
    ZapiszRachunek();
    ZapiszPelnomocnik();
    ZapiszTelefon();
    ZapiszEmail();
  });
}
