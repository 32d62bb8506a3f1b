#pragma once
// The row records of PIT/SE: an enterprise with a zone permit or a decision on support (part
// B), a permit under which the exemption is used, with the partnership that benefits (part D),
// and a withdrawn permit or repealed decision (part E). Names are stored trimmed and in upper
// case, NIPs as their digits, permit numbers exactly as typed; dates are 0 when not given.
#include <string>

#include "platform/Date.h"

class TPrzedsiebiorca {
 public:
  kalvar::Date DataWyd;   // issue of the permit or decision
  kalvar::Date DataRozp;  // start of the activity

  void SetNrZezw(const std::string& s) { FNrZezw = s; }
  void SetNazwa(const std::string& s);
  void SetNip(const std::string& s);
  const std::string& NrZezw() const { return FNrZezw; }
  const std::string& Nazwa() const { return FNazwa; }
  const std::string& Nip() const { return FNip; }
  bool Wypelnione() const;

 private:
  std::string FNrZezw, FNazwa, FNip;
};

class TBeneficjent {
 public:
  kalvar::Date DataWyd;

  void SetNrZezw(const std::string& s) { FNrZezw = s; }
  void SetNazwa(const std::string& s);
  void SetNip(const std::string& s);
  const std::string& NrZezw() const { return FNrZezw; }
  const std::string& Nazwa() const { return FNazwa; }
  const std::string& Nip() const { return FNip; }
  bool Wypelnione() const;
  // An empty NIP passes.
  bool NipPoprawny() const;

 private:
  std::string FNrZezw, FNazwa, FNip;
};

class TCofniete_Zezw {
 public:
  kalvar::Date DataCofn;  // withdrawal or repeal

  void SetNrZezw(const std::string& s) { FNrZezw = s; }
  const std::string& NrZezw() const { return FNrZezw; }
  bool Wypelnione() const { return !FNrZezw.empty() || !DataCofn.isZero(); }

 private:
  std::string FNrZezw;
};

// 31 December of the year.
kalvar::Date OstatniDzienRoku(int rok);
