#pragma once
// Constants of PIT-37 version 29 (tax year 2022).
#include "model/FormyCechy.h"
#include "model/basic/custPit37.h"

namespace StalePit37_29 {

inline constexpr TCechyFormy Cechy = ZPozycjami(Cechy_Pit37_29, 44, 153);

// Part D two boxes later than in version 30 and without totals; the closing boxes of the
// declaration one later.
inline constexpr TCechyPit37 Wersja{
    .Rok = 2022,
    .D = 2,
    .K = 1,
    .SumyUlg = false,
    .KwotaWymagaRodzaju = true,
    .PlatnoscZawszeDrukowana = true,
    .TekstBrakRodzaju = "Należy podać rodzaj zwolnienia",
    .PitO_UlgaPod = 53,
    .PitO_UlgaMal = 54,
};

}  // namespace StalePit37_29
