/*
 * Constant layout of PIT/O variant 27, gathered into the TCechyPitO record Wersja at the end. It
 * holds the key positions of parts B and C, the part B limit pairs (taxpayer Pod, spouse Mal) and
 * the abolition limit. It also lists the positions kept for PIT-36L, the positions always written
 * to XML, and one list of XML steps for each group of main returns. Wersja refers to every array,
 * so each array is defined before it.
 */
#pragma once
// Constants of PIT/O version 27 (tax year 2022).
#include "model/attachments/pito/custPitO.h"

namespace StalePitO_27 {

inline constexpr TCechyFormy Cechy{
    .PierwszaPoz = 11, .OstatniaPoz = 167, .KodFormularza = "PIT/O", .WariantFormularza = "27"};

// Internet, thermal modernisation, trade-union fees, historic monuments, shares.
inline constexpr TLimitPitO LimityB[] = {
    {.Pod = 31, .Mal = 32, .Limit = Currency(760)},     {.Pod = 33, .Mal = 34, .Limit = Currency(53000)},
    {.Pod = 37, .Mal = 38, .Limit = Currency(500)},     {.Pod = 39, .Mal = 40, .Limit = Currency(500000)},
    {.Pod = 41, .Mal = 42, .Limit = Currency(250000)},
};
inline constexpr int ZakresB36L[] = {17, 21, 23, 25, 33, 35, 39, 41, 44};
inline constexpr int ZakresC36L[] = {52, 55, 58};
inline constexpr int XmlZawsze[] = {46, 60};

// A step is a single position, a range with a stride, or a block marker; {11, 25, 2} writes the
// taxpayer donations 11, 13, ... 25.
inline constexpr TKrokXmlPitO XmlPit28[] = {
    {11, 25, 2}, {xpObdarowani}, {27, 39, 2}, {xpInneOdDoch}, {46}, {48, 50, 2},
    {xpDzieciInfo}, {55}, {xpInneOdPodat}, {60},
};
inline constexpr TKrokXmlPitO XmlPit37[] = {
    {11, 26}, {xpObdarowani}, {27, 42}, {xpInneOdDoch}, {46, 47}, {48, 51},
    {xpDzieci}, {55, 56}, {xpInneOdPodat}, {60, 61},
};
inline constexpr TKrokXmlPitO XmlPit36L[] = {
    {17}, {21, 25, 2}, {xpObdarowani}, {33, 35, 2}, {39, 41, 2}, {xpInneOdDoch},
    {46}, {55}, {xpInneOdPodat}, {60}, {xpDzieciInfo},
};

inline constexpr TCechyPitO Wersja{
    .OstatniaDarowizna = 25,
    .Udzialy = 41,
    .InneOdDoch = 43,
    .SumaB = 46,
    .UlgaSzkoleniowa = 48,
    .Aktywizacja = 50,
    .LiczbaDzieci = 52,
    .UlgaNaDzieci = 53,
    .Abolicja = 55,
    .InneOdPodat = 57,
    .SumaC = 60,
    .LimityB = LimityB,
    .LimitAbolicji = {.Pod = 55, .Mal = 56, .Limit = Currency(1360)},
    .ZakresB36L = ZakresB36L,
    .ZakresC36L = ZakresC36L,
    .LiczbaDzieciWymagana = true,
    .XmlZawsze = XmlZawsze,
    .XmlPit28 = XmlPit28,
    .XmlPit37 = XmlPit37,
    .XmlPit36L = XmlPit36L,
};

}  // namespace StalePitO_27
