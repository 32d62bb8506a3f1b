/*
 * Describes PIT/M variant 9 purely as constant data. Its form traits cover positions 6 to 45.
 * Parts B1 and B2 each have three five-position rows and one closing row, and positions 42 to 45
 * hold PolowaDochodu, PolowaZaliczki, Dochod and Zaliczka. The constructor passes both records to
 * TCustPitM.
 */
#pragma once
// PIT/M version 9 (tax year 2022): lease, property rights and other sources in both parts.
#include <array>

#include "model/attachments/pitm/custPitM.h"

class TPitM_9 final : public TCustPitM {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 6, .OstatniaPoz = 45, .KodFormularza = "PIT/M",
                                     .WariantFormularza = "9"};
  static constexpr std::array<TWierszPitM, 3> WierszeB1{{{6, 7, 8, 9, 0}, {10, 11, 12, 13, 14}, {15, 16, 17, 18, 19}}};
  static constexpr std::array<TWierszPitM, 3> WierszeB2{
      {{24, 25, 26, 27, 0}, {28, 29, 30, 31, 32}, {33, 34, 35, 36, 37}}};
  static constexpr TCechyPitM Wersja{.B1 = {WierszeB1, {20, 21, 22, 0, 23}},
                                     .B2 = {WierszeB2, {38, 39, 40, 0, 41}},
                                     .PolowaDochodu = 42,
                                     .PolowaZaliczki = 43,
                                     .Dochod = 44,
                                     .Zaliczka = 45};

  TPitM_9() : TCustPitM(Cechy, Wersja) {}
};
