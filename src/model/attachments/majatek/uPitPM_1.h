/*
 * Sets PIT/PM variant 1's traits: positions 13 to 41, code and variant, all passed to TCustPitPM.
 */
#pragma once
// PIT/PM version 1 (tax years 2022 and 2023).
#include "model/attachments/majatek/custPitPM.h"

class TPitPM_1 final : public TCustPitPM {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 13, .OstatniaPoz = 41, .KodFormularza = "PIT/PM",
                                     .WariantFormularza = "1"};

  TPitPM_1() : TCustPitPM(Cechy) {}
};
