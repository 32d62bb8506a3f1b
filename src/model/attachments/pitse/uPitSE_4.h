#pragma once
// PIT/SE version 4 (tax year 2023): two amounts per part-E row, the tax due less the tax paid.
#include "model/attachments/pitse/custPitSE.h"

class TPitSE_4 final : public TCustPitSE {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 12, .OstatniaPoz = 66, .KodFormularza = "PIT/SE",
                                     .WariantFormularza = "4"};
  static constexpr TCechyPitSE Wersja{.KrokB = 37, .KrokD = 27, .KrokE = 26, .KwotyE = 2, .SumaE = 41,
                                      .SumaERoznica = true, .KwotaF = 42, .TekstF = 43};

  TPitSE_4() : TCustPitSE(Cechy, Wersja) {}
};
