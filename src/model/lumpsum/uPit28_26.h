#pragma once
// PIT-28 version 26 (tax year 2023): the increases and decreases of revenue are typed in;
// private rental at 8.5% above 100,000 zł is a warning, above 200,000 zł an error.
#include "model/FormyCechy.h"
#include "model/lumpsum/custPit28.h"

class TPit28_26 final : public TCustPit28 {
 public:
  static constexpr TCechyFormy Cechy = ZPozycjami(Cechy_Pit28_26, 20, 252);
  static constexpr TCechyPit28 Wersja{
      .K = 0,
      .PitWZR = false,
      .LimitNajmuOstrzezenieRaw = 100000LL * 10000,
      .LimitNajmuBladRaw = 200000LL * 10000,
  };

  TPit28_26() : TCustPit28(Cechy, Wersja) {}
};
