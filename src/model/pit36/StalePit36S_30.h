#pragma once
// Constants of PIT-36S version 30 (tax year 2022).
#include "model/FormyCechy.h"
#include "model/pit36/custPit36Spadek.h"

namespace StalePit36S_30 {

inline constexpr TCechyFormy Cechy = ZPozycjami(Cechy_Pit36S_30, 21, 133);
inline constexpr const TKotwiceJednoosobowe& Kotwice = KotwiceJednoosobowe(kalvar::form::PIT36S, 30);

// Ticks 11-20 (every box two above version 31's); the art. 26i corrections come from PIT/WZ; of ticks 13
// and 14 only the first is declared.
inline constexpr TCechyPit36Spadek Wersja{
    .Rok = 2022,
    .Skala = true,
    .K = 2,
    .KOd = 19,
    .K48 = 2,
    .Podstawa = true,
    .PitWZ = true,
    .OstatniKwadrat = 20,
    .KwadratyWykluczone = true,
    .Zalaczniki = {{
        {TZalSpadek::PitB, 137}, {TZalSpadek::PitBR, 138}, {TZalSpadek::PitZ, 141}, {TZalSpadek::PitSE, 148},
        {TZalSpadek::PitNZI, 139}, {TZalSpadek::PitIP, 140}, {TZalSpadek::PitO, 143},
        {TZalSpadek::PitZG, 144}, {TZalSpadek::PitMIT, 145}, {TZalSpadek::PitPM, 146},
        {TZalSpadek::PitWZ, 147}
    }},
};

}  // namespace StalePit36S_30
