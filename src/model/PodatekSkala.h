#pragma once
// The tax by the progressive scale, the income limit of the child relief and the readers of the
// totals of a stored PIT/Z. Free routines without state, shared by the scale-taxed returns.
#include <array>
#include <cstdint>

#include "core/Kwota.h"
#include "core/ParametryRoku.h"

// The tax by the scale of a tax year for a tax base: up to the year's threshold the lower rate
// less the reducing amount (never below 0), above it the tax at the threshold plus the higher
// rate of the excess (2022 and 2023: 12% less 3,600.00 zł up to 120,000.00 zł, 10,800.00 zł plus
// 32% above). The product is formed in extended precision, kept as an amount (nearest
// ten-thousandth, ties to even) and then rounded to grosze, a half away from zero. The scale
// has no joint mode: joint filing passes half the base and doubles the result.
Currency PodatekSkala(Currency podstawa, const ParametryRoku& rok);
Currency PodatekSkala(Currency podstawa, int rok);
// The scales of 2022 and 2023 by their earlier names.
Currency PodatekSkala(Currency podstawa);
Currency PodatekSkala2023(Currency podstawa);

// Income limit of the child relief by filing method: 0 individually (56,000 zł in 2022 and
// 2023); 1 jointly, 2 widow or widower, 3 single parent (112,000 zł); any other code 0.
Currency LimitUlgiNaDziecko(std::uint8_t sposob, const ParametryRoku& rok);
// The limits of 2023.
Currency LimitUlgiNaDziecko(std::uint8_t sposob);
// The child relief of a parent of one child is refused when the parent files jointly, as a
// widow or widower or as a single parent and the income exceeds the year's limit; filing
// individually it is not refused by this rule.
bool UlgaNaDzieckoPonadLimit(std::uint8_t sposob, Currency dochod, const ParametryRoku& rok);

// The five totals of a PIT/Z part, in this order: revenue, costs, income, income covered by
// the exemption, loss.
using TKwotyPitZ = std::array<Currency, 5>;

// Part B of the stored PIT/Z `pitId`; an empty or missing box counts as 0. For a tax year
// the box-number maps do not serve, all five are 0 (after the maps' message).
void WczytajKwotyPitZ_B(int pitId, int rok, TKwotyPitZ& kwoty);
// Part C of the stored PIT/Z; entry 4 (exempt income) is always 0.
void WczytajKwotyPitZ_C(int pitId, int rok, TKwotyPitZ& kwoty);
