/*
 * Constant layout of PIT/O variant 28, collected in the TCechyPitO record Wersja. It holds the key
 * positions of parts B and C, six part B limit pairs (taxpayer Pod, spouse Mal) and the abolition
 * limit at 51 and 52. It also lists the positions kept for PIT-36L, the positions always written
 * to XML, and the XML step lists for each group of main returns. The arrays come before Wersja
 * because it refers to them.
 */
#pragma once
// Constants of PIT/O version 28 (tax year 2023).
#include "model/attachments/pito/custPitO.h"

namespace StalePitO_28 {

inline constexpr TCechyFormy Cechy{
    .PierwszaPoz = 11, .OstatniaPoz = 167, .KodFormularza = "PIT/O", .WariantFormularza = "28"};

// Internet, thermal modernisation, IKZE, trade-union fees, historic monuments, shares.
inline constexpr TLimitPitO LimityB[] = {
    {.Pod = 27, .Mal = 28, .Limit = Currency(760)},    {.Pod = 29, .Mal = 30, .Limit = Currency(53000)},
    {.Pod = 31, .Mal = 32, .Limit = Currency(12483)},  {.Pod = 33, .Mal = 34, .Limit = Currency(840)},
    {.Pod = 35, .Mal = 36, .Limit = Currency(500000)}, {.Pod = 37, .Mal = 38, .Limit = Currency(250000)},
};
// Under PIT-36L, part B keeps only these positions and part C only those of ZakresC36L; every
// other part B and C amount is cleared on load.
inline constexpr int ZakresB36L[] = {17, 21, 29, 31, 35, 37, 40};
inline constexpr int ZakresC36L[] = {51, 54};
inline constexpr int XmlZawsze[] = {42, 56};

inline constexpr TKrokXmlPitO XmlPit28[] = {
    {11, 21, 2}, {xpObdarowani}, {23, 35, 2}, {xpInneOdDoch}, {42}, {44, 46, 2},
    {xpDzieciInfo}, {51}, {xpInneOdPodat}, {56},
};
inline constexpr TKrokXmlPitO XmlPit37[] = {
    {11, 22}, {xpObdarowani}, {23, 38}, {xpInneOdDoch}, {42, 43}, {44, 47},
    {xpDzieci}, {51, 52}, {xpInneOdPodat}, {56, 57},
};
inline constexpr TKrokXmlPitO XmlPit36L[] = {
    {17}, {21}, {xpObdarowani}, {29, 31, 2}, {35, 37, 2}, {xpInneOdDoch},
    {42}, {51}, {xpInneOdPodat}, {56}, {xpDzieciInfo},
};

inline constexpr TCechyPitO Wersja{
    .OstatniaDarowizna = 21,
    .Udzialy = 37,
    .InneOdDoch = 39,
    .SumaB = 42,
    .UlgaSzkoleniowa = 44,
    .Aktywizacja = 46,
    .LiczbaDzieci = 48,
    .UlgaNaDzieci = 49,
    .Abolicja = 51,
    .InneOdPodat = 53,
    .SumaC = 56,
    .LimityB = LimityB,
    // The abolition relief above its limit is only a warning, and the compute marks nothing.
    .LimitAbolicji = {.Pod = 51, .Mal = 52, .Limit = Currency(1360), .Uwaga = false, .Ostrzezenie = true},
    .ZakresB36L = ZakresB36L,
    .ZakresC36L = ZakresC36L,
    .LiczbaDzieciWymagana = false,
    .XmlZawsze = XmlZawsze,
    // The donation rows are written only above 0.
    .XmlDodatnieOd = 11,
    .XmlDodatnieDo = 22,
    .XmlPit28 = XmlPit28,
    .XmlPit37 = XmlPit37,
    .XmlPit36L = XmlPit36L,
};

}  // namespace StalePitO_28
