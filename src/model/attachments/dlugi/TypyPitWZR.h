#pragma once
// TDlug: one debt row of the bad-debt attachments (PIT/WZ and PIT/WZR): the debtor or creditor,
// the identifier, the invoice, bill or contract and its date of issue. The row's amount is a
// position of the attachment, so it is stored, summed and verified like any other position.
// The setters trim; they never change case (the family decides that).
#include <string>

#include "platform/Date.h"

class TDlug {
 public:
  void SetNazwa(const std::string& s);
  void SetNip(const std::string& s);
  void SetNumer(const std::string& s);
  void SetDataWyst(kalvar::Date d) { FDataWyst = d; }

  const std::string& Nazwa() const { return FNazwa; }
  const std::string& Nip() const { return FNip; }
  const std::string& Numer() const { return FNumer; }
  kalvar::Date DataWyst() const { return FDataWyst; }

  // A text or the date is given.
  bool Wypelniony() const;
  bool PodanyNip() const { return !FNip.empty(); }
  // 11 characters are judged as a PESEL, any other length as a NIP; an empty one passes.
  bool SprawdzNipPesel() const;
  // "dd-mm-yyyy", empty for no date.
  std::string DataWystStr() const;

 private:
  std::string FNazwa, FNip, FNumer;
  kalvar::Date FDataWyst;
};
