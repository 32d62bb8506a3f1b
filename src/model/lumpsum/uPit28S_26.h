#pragma once
// PIT-28S version 26 (tax year 2023): the increases and decreases of revenue are typed in.
#include "model/FormyCechy.h"
#include "model/lumpsum/custPit28S.h"

class TPit28S_26 final : public TCustPit28S {
 public:
  static constexpr TCechyFormy Cechy = ZPozycjami(Cechy_Pit28S_26, 10, 189);
  static constexpr TCechyPit28S Wersja{.K = 0, .PitWZR = false};

  TPit28S_26() : TCustPit28S(Cechy, Wersja) {}
};
