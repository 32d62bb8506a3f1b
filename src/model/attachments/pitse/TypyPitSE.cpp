/*
 * Normalises the PIT/SE row records as they are set: names are trimmed and upper-cased, and NIPs
 * are cut to their digits. A record counts as filled when any of its texts or dates is given.
 */
#include "model/attachments/pitse/TypyPitSE.h"

#include "core/StrFun.h"
#include "core/checks/NumeryPol.h"

void TPrzedsiebiorca::SetNazwa(const std::string& s) { FNazwa = TrimUpper(s); }
void TPrzedsiebiorca::SetNip(const std::string& s) { FNip = TylkoCyfry(s); }

bool TPrzedsiebiorca::Wypelnione() const {
  return !FNrZezw.empty() || !FNazwa.empty() || !FNip.empty() || !DataWyd.isZero() || !DataRozp.isZero();
}

void TBeneficjent::SetNazwa(const std::string& s) { FNazwa = TrimUpper(s); }
void TBeneficjent::SetNip(const std::string& s) { FNip = TylkoCyfry(s); }

bool TBeneficjent::Wypelnione() const {
  return !FNrZezw.empty() || !FNazwa.empty() || !FNip.empty() || !DataWyd.isZero();
}

bool TBeneficjent::NipPoprawny() const { return SprawdzNIP(FNip); }

// Gives the default Date when fromYmd yields no date for the year.
kalvar::Date OstatniDzienRoku(int rok) { return kalvar::Date::fromYmd(rok, 12, 31).value_or(kalvar::Date()); }
