#pragma once
// Constants of PIT-37 version 30 (tax year 2023).
#include "model/FormyCechy.h"
#include "model/basic/custPit37.h"

namespace StalePit37_30 {

inline constexpr TCechyFormy Cechy = ZPozycjami(Cechy_Pit37_30, 42, 152);

// Version 30 is the reference numbering of the family.
inline constexpr TCechyPit37 Wersja{
    .Rok = 2023,
    .D = 0,
    .K = 0,
    .SumyUlg = true,
    .KwotaWymagaRodzaju = false,
    .PlatnoscZawszeDrukowana = false,
    .TekstBrakRodzaju = "Należy podać rodzaj ulgi",
    .PitO_UlgaPod = 49,
    .PitO_UlgaMal = 50,
};

}  // namespace StalePit37_30
