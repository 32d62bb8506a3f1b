#pragma once
// PIT/WZR version 2 (tax year 2022): sections B to I, row 1 of section k at 7 + 6k to
// 11 + 6k, the sum at 12 + 6k, row 2 at 55 + 5k to 59 + 5k.
#include "model/attachments/dlugi/custPitWZR.h"

class TPitWZR_2 final : public TCustPitWZR {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 11, .OstatniaPoz = 94, .KodFormularza = "PIT/WZR",
                                     .WariantFormularza = "2", .KodSystemowy = "PITWZR (2)", .WersjaSchemy = "2-0E"};
  static constexpr std::array<TSekcjaDlugow, 8> Sekcje = SekcjeDlugow<8>(55, 0);
  static constexpr TCechyDlugow Dlugi{.Sekcje = Sekcje, .NazwyWielkimi = false};

  TPitWZR_2() : TCustPitWZR(Cechy, Dlugi) {}
};
