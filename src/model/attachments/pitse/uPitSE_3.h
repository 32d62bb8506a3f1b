#pragma once
// PIT/SE version 3 (tax year 2022): three amounts per part-E row, their first two added up.
#include "model/attachments/pitse/custPitSE.h"

class TPitSE_3 final : public TCustPitSE {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 12, .OstatniaPoz = 68, .KodFormularza = "PIT/SE",
                                     .WariantFormularza = "3"};
  static constexpr TCechyPitSE Wersja{.KrokB = 38, .KrokD = 28, .KrokE = 27, .KwotyE = 3, .SumaE = 42,
                                      .SumaERoznica = false, .KwotaF = 43, .TekstF = 44};

  TPitSE_3() : TCustPitSE(Cechy, Wersja) {}
};
