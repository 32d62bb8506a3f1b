/*
 * Registers version 30 of PIT-37 and lays out its boxes. Boxes 42 to 152 are amounts, 42 to 49 are
 * typed in, and the odd boxes 43 to 51 are flagged fpPozMal. XmlSposob writes the correction kind,
 * the method in box 9 and two ticks.
 */
#include "model/basic/uPit37_30.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujPitGL(kalvar::form::PIT37, 30, TworzModel<TPit37_30>);
}  // namespace

TPit37_30::TPit37_30() : TCustPit37(StalePit37_30::Cechy, StalePit37_30::Wersja) {
  UstawPola({
      {.Od = 42, .Do = 152, .Rodzaj = 1, .TypPola = tpKwota},
      {.Od = 42, .Do = 49, .Flagi = fpZapisOdczyt},
      {.Od = 43, .Flagi = fpPozMal},
      {.Od = 45, .Flagi = fpPozMal},
      {.Od = 47, .Flagi = fpPozMal},
      {.Od = 49, .Flagi = fpPozMal},
      {.Od = 51, .Flagi = fpPozMal},
      {.Od = 42, .Lista = 1},
      {.Od = 43, .Lista = 2},
      {.Od = 44, .Lista = 3},
      {.Od = 45, .Lista = 4},
      // The number of residence certificates.
      {.Od = 152, .TypPola = tpLiczba, .Flagi = fpZapisOdczyt},
  });
  UstawPolaWspolne();
}

void TPit37_30::XmlSposob(kalvar::XmlElement poz) const {
  XmlRodzKorekty(poz);
  XmlPozycjaTekst(9, GetSposobStr(), poz);
  // Written under literal element names rather than by box number, and only when the flag is set.
  if (Art29Pod) XmlTekst(poz, "P_9_5", "1");
  if (Art29Mal) XmlTekst(poz, "P_9_6", "1");
}
