#pragma once
// Constants of PIT-36L version 19 (tax year 2022).
#include "model/FormyCechy.h"
#include "model/pit36/custPit36L.h"

namespace StalePit36L_19 {

inline constexpr TCechyFormy Cechy = ZPozycjami(Cechy_Pit36L_19, 21, 173);
inline constexpr const TKotwiceJednoosobowe& Kotwice = KotwiceJednoosobowe(kalvar::form::PIT36L, 19);

// The base before rounding has a box of its own (72); the bad debts come from PIT/WZ; PIT/B and
// PIT/BR share one tick, PIT/WZ has one, PIT/SE none.
inline constexpr TCechyPit36L Wersja{
    .Rok = 2022,
    .K = 1,
    .KOd = 72,
    .PitWZ = true,
    .KwadratyWykluczone = true,
    .ZalPitB = 177,
    .ZalPitBLubBR = true,
    .ZalPitBR = 180,
    .ZalPitZ = 182,
    .ZalPitSE = 0,
    .ZalPitIP = 178,
    .ZalPitZG = 179,
    .ZalPitDS = 181,
    .ZalPitPM = 183,
    .ZalPitO = 184,
    .ZalPitNZI = 185,
    .ZalPitMIT = 186,
    .ZalPitWZ = 187,
    .Kdr = 193,
    .Posiad = 189,
};

}  // namespace StalePit36L_19
