#pragma once
// The tax by the progressive scale, the income limit of the child relief and the readers of the
// totals of a stored PIT/Z. Free routines without state, shared by the scale-taxed returns.
#include <array>
#include <cstdint>

#include "core/Kwota.h"

// The tax by the scale for a tax base: 12% less 3,600.00 zł up to 120,000.00 zł (never below 0),
// 10,800.00 zł plus 32% of the excess above it. The product is formed in extended precision,
// kept as an amount (nearest ten-thousandth, ties to even) and then rounded to grosze, a half
// away from zero. The scale has no joint mode: joint filing passes half the base and doubles
// the result.
Currency PodatekSkala(Currency podstawa);
// The scale of tax year 2023 (the same scale as 2022).
Currency PodatekSkala2023(Currency podstawa);

// Income limit of the child relief by filing method: 0 individually 56,000 zł; 1 jointly,
// 2 widow or widower, 3 single parent 112,000 zł; any other code 0.
Currency LimitUlgiNaDziecko(std::uint8_t sposob);

// The five totals of a PIT/Z part, in this order: revenue, costs, income, income covered by
// the exemption, loss.
using TKwotyPitZ = std::array<Currency, 5>;

// Part B of the stored PIT/Z `pitId`; an empty or missing box counts as 0. For a tax year
// the box-number maps do not serve, all five are 0 (after the maps' message).
void WczytajKwotyPitZ_B(int pitId, int rok, TKwotyPitZ& kwoty);
// Part C of the stored PIT/Z; entry 4 (exempt income) is always 0.
void WczytajKwotyPitZ_C(int pitId, int rok, TKwotyPitZ& kwoty);
