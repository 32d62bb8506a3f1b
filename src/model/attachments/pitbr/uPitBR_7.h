#pragma once
// PIT/BR version 7 (tax year 2023; 2022 has no model).
#include "model/attachments/pitbr/custPitBR.h"

class TPitBR_7 final : public TCustPitBR {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 13, .OstatniaPoz = 78, .KodFormularza = "PIT/BR",
                                     .WariantFormularza = "7"};

  TPitBR_7() : TCustPitBR(Cechy) {}
};
