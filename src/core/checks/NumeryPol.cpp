/*
 * Checks the identifiers, codes and bank numbers typed into forms, and derives a birth date and a
 * micro-account from them. Most Sprawdz functions accept an empty field and check only non-empty
 * ones. The checksum helpers (NipSumaOK, PeselSumaOK, Mod97) do the arithmetic. StulecieIMiesiac
 * decodes the PESEL month field, which is shared by the validity check and by DataUrZPesel.
 */
#include "core/checks/NumeryPol.h"

#include <algorithm>
#include <array>

#include "core/dictionaries/Slowniki.h"
#include "core/dictionaries/defListy.h"
#include "core/StrFun.h"
#include "platform/Text.h"

namespace {

bool Cyfra(char c) { return c >= '0' && c <= '9'; }
bool Duza(char c) { return c >= 'A' && c <= 'Z'; }
int Wartosc(char c) { return c - '0'; }

bool SameCyfry(const std::string& s) { return std::all_of(s.begin(), s.end(), Cyfra); }

// Length in characters; equal to the byte length for the ASCII texts the checks accept.
std::size_t Dlugosc(const std::string& s) { return kalvar::charCount(s); }

// The remainder modulo 97 of a number written in decimal digits.
int Mod97(const std::string& cyfry) {
  int r = 0;
  // Works digit by digit so that numbers of any length avoid overflow; for example, "123" gives 1,
  // 12, then 123 % 97 = 26.
  for (char c : cyfry) r = (r * 10 + Wartosc(c)) % 97;
  return r;
}

// Century and month of a PESEL month code; false for a code outside the five ranges.
bool StulecieIMiesiac(int kod, int& stulecie, int& miesiac) {
  struct Zakres {
    int od, stulecie;
  };
  // Each range spans 12 codes from its start. Code 25 gives the 2000s and month 5, while 13 to 20
  // fit no range.
  static constexpr std::array<Zakres, 5> zakresy = {{{1, 1900}, {21, 2000}, {41, 2100}, {61, 2200}, {81, 1800}}};
  for (const auto& z : zakresy)
    if (kod >= z.od && kod <= z.od + 11) {
      stulecie = z.stulecie;
      miesiac = kod - z.od + 1;
      return true;
    }
  return false;
}

}  // namespace

bool NipSumaOK(const std::string& Nip) {
  if (Nip.size() != 10 || !SameCyfry(Nip)) return false;
  static constexpr std::array<int, 9> wagi = {6, 5, 7, 2, 3, 4, 5, 6, 7};
  int suma = 0;
  // For example, 1234563218: the weighted sum of the first nine digits is 118, and 118 % 11 = 8,
  // which matches the last digit.
  for (std::size_t i = 0; i < wagi.size(); ++i) suma += wagi[i] * Wartosc(Nip[i]);
  // A weighted sum leaving 10 has no check digit: no such NIP is ever issued, so the number is
  // refused rather than read as ending in 0.
  const int kontrolna = suma % 11;
  return kontrolna != 10 && kontrolna == Wartosc(Nip[9]);
}

bool SprawdzNIP(const std::string& Nip) {
  if (Nip.empty()) return true;
  return Nip.size() == 10 && SameCyfry(Nip) && NipSumaOK(Nip);
}

bool PeselSumaOK(const std::string& Pesel) {
  if (Pesel.size() != 11 || !SameCyfry(Pesel)) return false;
  static constexpr std::array<int, 10> wagi = {1, 3, 7, 9, 1, 3, 7, 9, 1, 3};
  int suma = 0;
  for (std::size_t i = 0; i < wagi.size(); ++i) suma += wagi[i] * Wartosc(Pesel[i]);
  // The check digit brings the weighted sum up to a multiple of 10, and a remainder of 0 gives 0.
  const int kontrolna = (10 - suma % 10) % 10;
  return kontrolna == Wartosc(Pesel[10]);
}

bool SprawdzPESEL(const std::string& Pesel) {
  // The all-nines value passes without any further check.
  if (Pesel.empty() || Pesel == "99999999999") return true;
  if (Pesel.size() != 11 || !SameCyfry(Pesel)) return false;
  int stulecie = 0, miesiac = 0;
  if (!StulecieIMiesiac(std::stoi(Pesel.substr(2, 2)), stulecie, miesiac)) return false;
  const int dzien = std::stoi(Pesel.substr(4, 2));
  // The day is checked only against 1 to 31, not against the length of its month.
  if (dzien < 1 || dzien > 31) return false;
  return PeselSumaOK(Pesel);
}

// These check only the length, to tell which kind of identifier a field holds; no checksum is
// verified.
bool JestNIP(const std::string& Id) { return Dlugosc(Id) == 10; }
bool JestPESEL(const std::string& Id) { return Dlugosc(Id) == 11; }

bool SprawdzKRS(const std::string& Krs) {
  if (kalvar::trim(Krs).empty()) return true;
  return Krs.size() == 10 && SameCyfry(Krs);
}

bool SprawdzKodPoczt(const std::string& Kod) {
  if (kalvar::trim(Kod).empty()) return true;
  return Kod.size() == 6 && Cyfra(Kod[0]) && Cyfra(Kod[1]) && Kod[2] == '-' && Cyfra(Kod[3]) &&
         Cyfra(Kod[4]) && Cyfra(Kod[5]);
}

bool JestWojew(const std::string& Wojew) {
  const std::string w = TrimUpper(Wojew);
  if (w.empty()) return false;
  return std::any_of(Wojewodztwa.begin(), Wojewodztwa.end(),
                     [&](const std::string& n) { return kalvar::upperPl(n) == w; });
}

bool SprawdzWojew(const std::string& Wojew) {
  if (kalvar::trim(Wojew).empty()) return true;
  return JestWojew(Wojew);
}

std::string BezSeparatorow(const std::string& Tekst) {
  std::string s;
  s.reserve(Tekst.size());
  for (char c : Tekst)
    if (c != ' ' && c != '-' && c != '_') s += c;
  return s;
}

bool SprawdzNrRachunku(const std::string& Nr) {
  if (Nr.empty()) return true;
  const std::string s = BezSeparatorow(Nr);
  if (s.size() != 26 || !SameCyfry(s)) return false;
  // Rearranged as in the IBAN check: the first two digits move to the end after the fixed digits,
  // and the number is valid when the remainder mod 97 is 1.
  return Mod97(s.substr(2) + "2521" + s.substr(0, 2)) == 1;
}

bool SprawdzIBAN(const std::string& Iban) {
  if (Iban.empty()) return true;
  if (Dlugosc(Iban) <= 13) return false;
  if (!Duza(Iban[0]) || !Duza(Iban[1]) || !Cyfra(Iban[2]) || !Cyfra(Iban[3])) return false;
  // Only Polish numbers get a checksum; any other country passes once the shape of its first four
  // characters fits.
  if (Iban.compare(0, 2, "PL") != 0) return true;
  // The digits after "PL" must be the 26-digit Polish number, including its two check digits.
  return SprawdzNrRachunku(Iban.substr(2));
}

bool SprawdzSWIFT(const std::string& Swift) {
  if (Swift.empty()) return true;
  if (Dlugosc(Swift) < 8) return false;
  for (std::size_t i = 0; i < 6; ++i)
    if (!Duza(Swift[i])) return false;
  for (std::size_t i = 6; i < 8; ++i)
    if (!Duza(Swift[i]) && !Cyfra(Swift[i])) return false;
  return true;
}

bool SprawdzWalute(const std::string& Waluta) {
  const std::string w = TrimUpper(Waluta);
  // The text is trimmed and upper-cased before comparison, so " pln" passes.
  if (w.empty() || w == "PLN") return true;
  return std::any_of(ListaWalut.begin(), ListaWalut.end(),
                     [&](const kalvar::CodeEntry& e) { return e.Kod == w; });
}

// "99999999999" stands for a person without a PESEL: it names no account, so it gives none.
std::string MikroRachunek(const std::string& NipLubPesel) {
  const std::string id = kalvar::trim(NipLubPesel);
  std::string rachunek = "10100071222";
  // Both branches append 13 digits, so every account gets the same length before its check digits.
  if (id.size() == 10 && SprawdzNIP(id))
    rachunek += "2" + id + "00";
  else if (id.size() == 11 && id != "99999999999" && SprawdzPESEL(id))
    rachunek += "1" + id + "0";
  else
    return {};
  const int reszta = Mod97(rachunek + "252100");
  // The check digits are 98 less the remainder, and are padded to two places, so 5 becomes "05",
  // giving a 26-digit number.
  const int kontrolne = 98 - reszta;
  std::string cyfry = std::to_string(kontrolne);
  if (cyfry.size() < 2) cyfry = "0" + cyfry;
  return cyfry + rachunek;
}

kalvar::Date DataUrZPesel(const std::string& Pesel) {
  // Only the first six characters must be digits, since only they are read.
  if (Pesel.size() != 11 || !SameCyfry(Pesel.substr(0, 6))) return {};
  int stulecie = 0, miesiac = 0;
  if (!StulecieIMiesiac(std::stoi(Pesel.substr(2, 2)), stulecie, miesiac)) return {};
  const int rok = stulecie + std::stoi(Pesel.substr(0, 2));
  const int dzien = std::stoi(Pesel.substr(4, 2));
  // An impossible calendar date, such as day 31 of a 30-day month, gives the zero date.
  return kalvar::Date::fromYmd(rok, miesiac, dzien).value_or(kalvar::Date{});
}
