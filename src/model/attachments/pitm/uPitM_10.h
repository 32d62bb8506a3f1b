/*
 * Gives the PIT/M version 10 table. The B.1 rows are 6 to 10 and 11 to 15, with totals 16 to 19.
 * The B.2 rows are 20 to 24 and 25 to 29, with totals 30 to 33. The halves are 34 and 35, and B.3
 * is 36 and 37. Each row lists revenue, costs, income, loss and advance.
 */
#pragma once
// PIT/M version 10 (tax year 2023): property rights and other sources; the lease row is gone.
#include <array>

#include "model/attachments/pitm/custPitM.h"

class TPitM_10 final : public TCustPitM {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 6, .OstatniaPoz = 37, .KodFormularza = "PIT/M",
                                     .WariantFormularza = "10"};
  static constexpr std::array<TWierszPitM, 2> WierszeB1{{{6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}}};
  static constexpr std::array<TWierszPitM, 2> WierszeB2{{{20, 21, 22, 23, 24}, {25, 26, 27, 28, 29}}};
  // The totals carry 0 in place of a loss, because a part total has no loss position.
  static constexpr TCechyPitM Wersja{.B1 = {WierszeB1, {16, 17, 18, 0, 19}},
                                     .B2 = {WierszeB2, {30, 31, 32, 0, 33}},
                                     .PolowaDochodu = 34,
                                     .PolowaZaliczki = 35,
                                     .Dochod = 36,
                                     .Zaliczka = 37};

  TPitM_10() : TCustPitM(Cechy, Wersja) {}
};
