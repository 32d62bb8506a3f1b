/*
 * Registers DSF-1 version 2 with the model factory when the program starts statically. It then
 * sets the attributes of its boxes: 20 to 27 are amounts, 20 to 22 and 26 are stored, and 24 and
 * 27 are typed tpZlote.
 */
#include "model/basic/uDSF1_2.h"

#include "model/TworzPIT.h"

namespace {
const bool zarejestrowany = RejestrujPitGL(kalvar::form::DSF1, 2, TworzModel<TDSF1_2>);
}  // namespace

TDSF1_2::TDSF1_2() : TCustDSF(Cechy) {
  UstawPola({
      {.Od = 20, .Do = 27, .Rodzaj = 1, .TypPola = tpKwota},
      // Entered; the others are computed on every load.
      {.Od = 20, .Do = 22, .Flagi = fpZapisOdczyt},
      {.Od = 26, .Flagi = fpZapisOdczyt},
      {.Od = 24, .TypPola = tpZlote},
      {.Od = 27, .TypPola = tpZlote},
  });
}
