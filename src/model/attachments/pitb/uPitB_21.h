/*
 * Declares the PIT/B version 21 model, which hands TCustPitB positions 7 to 48 and its form codes.
 */
#pragma once
// PIT/B version 21 (tax year 2023).
#include "model/attachments/pitb/custPitB.h"

class TPitB_21 final : public TCustPitB {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 7, .OstatniaPoz = 48, .KodFormularza = "PIT/B",
                                     .WariantFormularza = "21"};

  TPitB_21() : TCustPitB(Cechy) {}
};
