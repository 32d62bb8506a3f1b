#pragma once
// PIT-28S version 25 (tax year 2022): the increases and decreases of revenue come from the
// set's PIT/WZR, whose count is box 195, so the ticks of section S lie one higher.
#include "model/FormyCechy.h"
#include "model/lumpsum/custPit28S.h"

class TPit28S_25 final : public TCustPit28S {
 public:
  static constexpr TCechyFormy Cechy = ZPozycjami(Cechy_Pit28S_25, 10, 189);
  static constexpr TCechyPit28S Wersja{.K = 1, .PitWZR = true};

  TPit28S_25() : TCustPit28S(Cechy, Wersja) {}
};
