/*
 * Trims and holds one debt row's texts and date, and judges whether the row is filled and its
 * identifier valid.
 */
#include "model/attachments/dlugi/TypyPitWZR.h"

#include "core/StrFun.h"
#include "core/checks/NumeryPol.h"
#include "platform/Text.h"

void TDlug::SetNazwa(const std::string& s) { FNazwa = kalvar::trim(s); }
void TDlug::SetNip(const std::string& s) { FNip = kalvar::trim(s); }
void TDlug::SetNumer(const std::string& s) { FNumer = kalvar::trim(s); }

bool TDlug::Wypelniony() const { return !FNazwa.empty() || !FNip.empty() || !FNumer.empty() || !FDataWyst.isZero(); }

bool TDlug::SprawdzNipPesel() const {
  if (FNip.empty()) return true;
  // charCount counts characters, so exactly 11 of them go to the PESEL check; any other length,
  // dashed or not, goes to SprawdzNIP.
  return kalvar::charCount(FNip) == 11 ? SprawdzPESEL(FNip) : SprawdzNIP(FNip);
}

std::string TDlug::DataWystStr() const { return DataStr(FDataWyst); }
