#pragma once
// PIT/Z version 11 (tax years 2022 and 2023; from 2023 the second edition of its schema).
#include "model/attachments/pitz/custPitZ.h"

class TPitZ_11 final : public TCustPitZ {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 6, .OstatniaPoz = 39, .KodFormularza = "PIT/Z",
                                     .WariantFormularza = "11", .Schemat2OdRoku = 2023};

  TPitZ_11() : TCustPitZ(Cechy) {}
};
