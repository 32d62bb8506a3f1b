#pragma once
// Constants of PIT-36 version 30 (tax year 2022).
#include "model/FormyCechy.h"
#include "model/pit36/custPit36.h"

namespace StalePit36_30 {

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
};

}  // namespace StalePit36_30
