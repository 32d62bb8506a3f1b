#pragma once
// Constants of PIT-36LS version 19 (tax year 2022).
#include "model/FormyCechy.h"
#include "model/pit36/custPit36Spadek.h"

namespace StalePit36LS_19 {

inline constexpr TCechyFormy Cechy = ZPozycjami(Cechy_Pit36LS_19, 19, 130);
inline constexpr const TKotwiceJednoosobowe& Kotwice = KotwiceJednoosobowe(kalvar::form::PIT36LS, 19);

// The base before rounding has a box of its own (46); the art. 26i corrections come from PIT/WZ; of ticks
// 13 and 14 only the first is declared.
inline constexpr TCechyPit36Spadek Wersja{
    .Rok = 2022,
    .Skala = false,
    .K = 0,
    .KOd = 19,
    .K48 = -1,
    .Podstawa = true,
    .PitWZ = true,
    .OstatniKwadrat = 18,
    .KwadratyWykluczone = true,
    .Zalaczniki = {{
        {TZalSpadek::PitB, 134}, {TZalSpadek::PitSE, 138}, {TZalSpadek::PitBR, 141}, {TZalSpadek::PitZ, 143},
        {TZalSpadek::PitIP, 135}, {TZalSpadek::PitZG, 136}, {TZalSpadek::PitPM, 137},
        {TZalSpadek::PitMIT, 139}, {TZalSpadek::PitO, 140}, {TZalSpadek::PitNZI, 142},
        {TZalSpadek::PitWZ, 144}
    }},
};

}  // namespace StalePit36LS_19
