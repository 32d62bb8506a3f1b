/*
 * Sets PIT/NZI variant 1's traits: positions 12 to 27, code and variant, all passed to
 * TCustPitNZI.
 */
#pragma once
// PIT/NZI version 1 (tax years 2022 and 2023).
#include "model/attachments/majatek/custPitNZI.h"

class TPitNZI_1 final : public TCustPitNZI {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 12, .OstatniaPoz = 27, .KodFormularza = "PIT/NZI",
                                     .WariantFormularza = "1"};

  TPitNZI_1() : TCustPitNZI(Cechy) {}
};
