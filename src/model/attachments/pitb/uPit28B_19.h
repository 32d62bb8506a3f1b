#pragma once
// PIT-28/B version 19 (tax year 2022): the taxpayer's parts are computed from the share at every
// recompute, the share taken as a fraction rounded to four decimals.
#include "model/attachments/pitb/custPit28B.h"

class TPit28B_19 final : public TCustPit28B {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 9, .OstatniaPoz = 107, .KodFormularza = "PIT-28/B",
                                     .WariantFormularza = "19", .KodSystemowy = "PIT28B (19)"};
  static constexpr TCechyPit28B Wersja{.CzesciWpisywane = false};

  TPit28B_19() : TCustPit28B(Cechy, Wersja) {}
};
