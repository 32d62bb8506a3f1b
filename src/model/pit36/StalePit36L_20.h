#pragma once
// Constants of PIT-36L version 20 (tax year 2023).
#include "model/FormyCechy.h"
#include "model/pit36/custPit36L.h"

namespace StalePit36L_20 {

inline constexpr TCechyFormy Cechy = ZPozycjami(Cechy_Pit36L_20, 21, 172);
inline constexpr const TKotwiceJednoosobowe& Kotwice = KotwiceJednoosobowe(kalvar::form::PIT36L, 20);

// The bad debts are entered; PIT/B and PIT/BR have ticks of their own, PIT/SE one, PIT/WZ none.
inline constexpr TCechyPit36L Wersja{
    .Rok = 2023,
    .K = 0,
    .KOd = 72,
    .PitWZ = false,
    .KwadratyWykluczone = false,
    .ZalPitB = 176,
    .ZalPitBLubBR = false,
    .ZalPitBR = 179,
    .ZalPitZ = 181,
    .ZalPitSE = 186,
    .ZalPitIP = 177,
    .ZalPitZG = 178,
    .ZalPitDS = 180,
    .ZalPitPM = 182,
    .ZalPitO = 183,
    .ZalPitNZI = 184,
    .ZalPitMIT = 185,
    .ZalPitWZ = 0,
    .Kdr = 191,
    .Posiad = 187,
};

}  // namespace StalePit36L_20
