#pragma once
// TSpolka: one partnership of a PIT/B attachment, its name (trimmed, upper case) and its NIP
// (digits only).
#include <string>

class TSpolka {
 public:
  void SetNazwa(const std::string& s);
  void SetNip(const std::string& s);
  const std::string& GetNazwa() const { return FNazwa; }
  const std::string& GetNip() const { return FNip; }
  bool JestNazwa() const { return !FNazwa.empty(); }
  bool JestNip() const { return !FNip.empty(); }
  bool Wypelniona() const { return JestNazwa() || JestNip(); }
  void Wyczysc();

 private:
  std::string FNazwa, FNip;
};
