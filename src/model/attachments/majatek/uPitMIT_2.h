/*
 * Sets PIT/MIT variant 2's traits: positions 10 to 30, code and variant, all passed to
 * TCustPitMIT.
 */
#pragma once
// PIT/MIT version 2 (tax years 2022 and 2023).
#include "model/attachments/majatek/custPitMIT.h"

class TPitMIT_2 final : public TCustPitMIT {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 10, .OstatniaPoz = 30, .KodFormularza = "PIT/MIT",
                                     .WariantFormularza = "2"};

  TPitMIT_2() : TCustPitMIT(Cechy) {}
};
