#pragma once
// PIT/WZ version 2 (tax year 2022): sections B to M, row 1 of section k at 7 + 6k to 11 + 6k,
// the sum at 12 + 6k, row 2 at 79 + 5k to 83 + 5k, the "to PIT/IP" ticks at 140 + 2k.
#include "model/attachments/dlugi/custPitWZ.h"

class TPitWZ_2 final : public TCustPitWZ {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 11, .OstatniaPoz = 138, .KodFormularza = "PIT/WZ",
                                     .WariantFormularza = "2", .WersjaSchemy = "2-0E"};
  static constexpr std::array<TSekcjaDlugow, 12> Sekcje = SekcjeDlugow<12>(79, 140);
  static constexpr TCechyDlugow Dlugi{.Sekcje = Sekcje, .NazwyWielkimi = true};

  TPitWZ_2() : TCustPitWZ(Cechy, Dlugi) {}
};
