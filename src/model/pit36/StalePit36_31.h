#pragma once
// Constants of PIT-36 version 31 (tax year 2023).
#include "model/FormyCechy.h"
#include "model/pit36/custPit36.h"

namespace StalePit36_31 {

inline constexpr TCechyFormy Cechy = ZPozycjami(Cechy_Pit36_31, 58, 533);

// The form of 2023 lost the rent rows of both persons (boxes 117-120 and 179-182 of version 30)
// and one attachment count among boxes 525-540 of version 30.
inline constexpr TCechyPit36 Wersja{
    .Rok = 2023,
    .Zakresy = {{{.Od = 70, .Do = 116, .O = -12},
                 {.Od = 121, .Do = 178, .O = -16},
                 {.Od = 183, .Do = 524, .O = -20},
                 {.Od = 541, .Do = 554, .O = -21}}},
    .KwadratyC_Do = 57,
    .KwadratyD_Od = 59,
    .KwadratyD_Do = 66,
    .KwadratPitZ = 36,
    .KwadratMal = 41,
    .KwadratyMal_Do = 57,
    .PitWZ = false,
    .CzesciWierszy = true,
    .Poz428Zawsze = false,
    .KwadratRokuZwolnienia = 38,
    .KwadratyWykluczone = false,
    .PraktykiTylkoMlodzi = true,
    .ZwolnionaDzialalnosc = false,
    .ZrodlaStrat = true,
    .PitO_UlgaPod = 49,
    .WersjaPitZG = 8,
    .LiczbyZal = {.PitB = 505, .PitBR = 506, .PitSE = 510, .PitZ = 516, .PitDS = 507, .PitIP = 508, .PitD = 511,
                  .Pit2K = 512, .PitM = 513, .PitO = 514, .PitZG = 515, .PitMIT = 517, .PitWZ = 0, .PitPM = 518,
                  .PitNZI = 519},
};

}  // namespace StalePit36_31
