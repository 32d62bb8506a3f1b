#pragma once
// PIT-28 version 25 (tax year 2022): the increases and decreases of revenue come from the set's
// PIT/WZR, which has its own square (box 260), so the closing boxes lie one higher.
#include "model/FormyCechy.h"
#include "model/lumpsum/custPit28.h"

class TPit28_25 final : public TCustPit28 {
 public:
  static constexpr TCechyFormy Cechy = ZPozycjami(Cechy_Pit28_25, 20, 252);
  static constexpr TCechyPit28 Wersja{
      .K = 1,
      .PitWZR = true,
      .LimitNajmuOstrzezenieRaw = 0,
      .LimitNajmuBladRaw = 100000LL * 10000,
  };

  TPit28_25() : TCustPit28(Cechy, Wersja) {}
};
