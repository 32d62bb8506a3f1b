#pragma once
// PIT/DS version 6 (tax years 2022 and 2023; from 2023 the second edition of its schema).
#include "model/attachments/pitds/custPitDS.h"

class TPitDS_6 final : public TCustPitDS {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 10, .OstatniaPoz = 64, .KodFormularza = "PIT/DS",
                                     .WariantFormularza = "6", .Schemat2OdRoku = 2023};

  TPitDS_6() : TCustPitDS(Cechy) {}
};
