#include "model/basic/uPit37_29.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujPitGL(kalvar::form::PIT37, 29, TworzModel<TPit37_29>);
}  // namespace

TPit37_29::TPit37_29() : TCustPit37(StalePit37_29::Cechy, StalePit37_29::Wersja) {
  UstawPola({
      {.Od = 44, .Do = 153, .Rodzaj = 1, .TypPola = tpKwota},
      // Exempt revenue of part D, all entered (the version has no totals).
      {.Od = 44, .Do = 51, .Flagi = fpZapisOdczyt},
      {.Od = 45, .Flagi = fpPozMal},
      {.Od = 47, .Flagi = fpPozMal},
      {.Od = 49, .Flagi = fpPozMal},
      {.Od = 51, .Flagi = fpPozMal},
      {.Od = 44, .Lista = 1},
      {.Od = 45, .Lista = 2},
      {.Od = 46, .Lista = 3},
      {.Od = 47, .Lista = 4},
      // Box 152 is an attachment count (neither saved nor loaded); 153 the number of residence
      // certificates.
      {.Od = 153, .TypPola = tpLiczba, .Flagi = fpZapisOdczyt},
  });
  UstawPolaWspolne();
}

void TPit37_29::XmlSposob(kalvar::XmlElement poz) const {
  XmlPozycjaTekst(6, GetSposobStr(), poz);
  XmlZaznaczGdy(7, Art29Pod, poz);
  XmlZaznaczGdy(8, Art29Mal, poz);
  XmlRodzKorekty(poz);
}
