/*
 * Holds the PIT/D version 31 constants: the same positions 10 to 35 as version 30, but variant
 * "31", schema "1-0E" and C2ZawszeDrukowana cleared.
 */
#pragma once
// PIT/D version 31 (tax year 2023).
#include "model/attachments/pitd/custPitD.h"

class TPitD_31 final : public TCustPitD {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 10, .OstatniaPoz = 35, .KodFormularza = "PIT/D",
                                     .KodPodatku = "PIT", .WariantFormularza = "31", .WersjaSchemy = "1-0E"};
  static constexpr TCechyPitD Wersja{.C2ZawszeDrukowana = false};

  TPitD_31() : TCustPitD(Cechy, Wersja) {}
};
