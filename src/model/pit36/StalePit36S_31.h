/*
 * Holds the compile-time constants of PIT-36S version 31: the form traits, the anchors and the
 * TCechyPit36Spadek record, each inline constexpr so every including unit shares one definition.
 */
#pragma once
// Constants of PIT-36S version 31 (tax year 2023).
#include "model/FormyCechy.h"
#include "model/pit36/custPit36Spadek.h"

namespace StalePit36S_31 {

// Both arguments are two below version 30's 21 and 133, as are its attachment boxes (PIT/B 135
// against 137).
inline constexpr TCechyFormy Cechy = ZPozycjami(Cechy_Pit36S_31, 19, 131);
inline constexpr const TKotwiceJednoosobowe& Kotwice = KotwiceJednoosobowe(kalvar::form::PIT36S, 31);

// The art. 26i corrections are entered; no PIT/WZ.
inline constexpr TCechyPit36Spadek Wersja{
    .Rok = 2023,
    .Skala = true,
    .K = 0,
    .KOd = 19,
    .K48 = 0,
    .Podstawa = true,
    .PitWZ = false,
    .OstatniKwadrat = 18,
    .KwadratyWykluczone = false,
    .Zalaczniki = {{
        {TZalSpadek::PitB, 135}, {TZalSpadek::PitBR, 136}, {TZalSpadek::PitZ, 139}, {TZalSpadek::PitSE, 145},
        {TZalSpadek::PitNZI, 137}, {TZalSpadek::PitIP, 138}, {TZalSpadek::PitO, 141},
        {TZalSpadek::PitZG, 142}, {TZalSpadek::PitMIT, 143}, {TZalSpadek::PitPM, 144}
    }},
};

}  // namespace StalePit36S_31
