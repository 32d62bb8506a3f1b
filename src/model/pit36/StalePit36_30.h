/*
 * Holds the compile-time traits of PIT-36 version 30 and its TCechyPit36 record; its one piece,
 * 70-554 with offset 0, makes TCustPit36::Poz return each box in that range unchanged and -1
 * outside it.
 */
#pragma once
// Constants of PIT-36 version 30 (tax year 2022).
#include "model/FormyCechy.h"
#include "model/pit36/custPit36.h"

namespace StalePit36_30 {

// 70 and 554 are the ends of the piece; version 31's 58 and 533 follow as 70-12 and 554-21.
inline constexpr TCechyFormy Cechy = ZPozycjami(Cechy_Pit36_30, 70, 554);

// Version 30 is the reference numbering of the family.
inline constexpr TCechyPit36 Wersja{
    .Rok = 2022,
    .Zakresy = {{{.Od = 70, .Do = 554, .O = 0}}},
    .KwadratyC_Do = 69,
    .KwadratyD_Od = 71,
    .KwadratyD_Do = 78,
    .KwadratPitZ = 38,
    .KwadratMal = 37,
    .KwadratyMal_Do = 59,
    .PitWZ = true,
    .CzesciWierszy = false,
    .Poz428Zawsze = true,
    .KwadratRokuZwolnienia = 40,
    .KwadratyWykluczone = true,
    .PraktykiTylkoMlodzi = false,
    .ZwolnionaDzialalnosc = true,
    .ZrodlaStrat = false,
    .PitO_UlgaPod = 53,
    .WersjaPitZG = 7,
    .LiczbyZal = {.PitB = 525, .PitBR = 526, .PitSE = 530, .PitZ = 536, .PitDS = 527, .PitIP = 528, .PitD = 531,
                  .Pit2K = 532, .PitM = 533, .PitO = 534, .PitZG = 535, .PitMIT = 537, .PitWZ = 538, .PitPM = 539,
                  .PitNZI = 540},
};

}  // namespace StalePit36_30
