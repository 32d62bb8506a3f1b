/*
 * Holds the PIT/D version 30 constants: positions 10 to 35, variant "30", schema "2-0E", and
 * C2ZawszeDrukowana set. The constructor passes both to TCustPitD.
 */
#pragma once
// PIT/D version 30 (tax year 2022).
#include "model/attachments/pitd/custPitD.h"

class TPitD_30 final : public TCustPitD {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 10, .OstatniaPoz = 35, .KodFormularza = "PIT/D",
                                     .KodPodatku = "PIT", .WariantFormularza = "30", .WersjaSchemy = "2-0E"};
  static constexpr TCechyPitD Wersja{.C2ZawszeDrukowana = true};

  TPitD_30() : TCustPitD(Cechy, Wersja) {}
};
