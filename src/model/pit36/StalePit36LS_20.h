#pragma once
// Constants of PIT-36LS version 20 (tax year 2023).
#include "model/FormyCechy.h"
#include "model/pit36/custPit36Spadek.h"

namespace StalePit36LS_20 {

inline constexpr TCechyFormy Cechy = ZPozycjami(Cechy_Pit36LS_20, 19, 129);
inline constexpr const TKotwiceJednoosobowe& Kotwice = KotwiceJednoosobowe(kalvar::form::PIT36LS, 20);

// The base is rounded in its first box (46); the art. 26i corrections are entered; no PIT/WZ.
inline constexpr TCechyPit36Spadek Wersja{
    .Rok = 2023,
    .Skala = false,
    .K = 0,
    .KOd = 19,
    .K48 = -2,
    .Podstawa = false,
    .PitWZ = false,
    .OstatniKwadrat = 18,
    .KwadratyWykluczone = false,
    .Zalaczniki = {{
        {TZalSpadek::PitB, 133}, {TZalSpadek::PitSE, 137}, {TZalSpadek::PitBR, 140}, {TZalSpadek::PitZ, 142},
        {TZalSpadek::PitIP, 134}, {TZalSpadek::PitZG, 135}, {TZalSpadek::PitPM, 136},
        {TZalSpadek::PitMIT, 138}, {TZalSpadek::PitO, 139}, {TZalSpadek::PitNZI, 141}
    }},
};

}  // namespace StalePit36LS_20
