/*
 * Declares the PIT/B version 20 model, which hands TCustPitB positions 7 to 48 and its form codes.
 */
#pragma once
// PIT/B version 20 (tax year 2022).
#include "model/attachments/pitb/custPitB.h"

class TPitB_20 final : public TCustPitB {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 7, .OstatniaPoz = 48, .KodFormularza = "PIT/B",
                                     .WariantFormularza = "20"};

  TPitB_20() : TCustPitB(Cechy) {}
};
