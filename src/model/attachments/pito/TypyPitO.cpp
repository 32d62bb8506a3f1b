/*
 * Normalises the PIT/O row records as they are set: names and countries are trimmed, upper-cased
 * and cut to their maximum widths, and a PESEL keeps only its digits and is checked. The two count
 * functions give eight child rows for variants 27 and 28, and seven or eight donee rows. Any other
 * version is reported and gives 0.
 */
#include "model/attachments/pito/TypyPitO.h"

#include "core/StrFun.h"
#include "core/checks/NumeryPol.h"
#include "core/dictionaries/Pozycje.h"
#include "core/dictionaries/Slowniki.h"
#include "platform/Text.h"

void TObdarowany::Wyczysc() {
  FNazwa.clear();
  FKraj.clear();
}

void TObdarowany::SetNazwa(const std::string& s) { FNazwa = kalvar::leftChars(TrimUpper(s), MaxNazwa); }
void TObdarowany::SetKraj(const std::string& s) { FKraj = kalvar::leftChars(TrimUpper(s), MaxKraj); }
std::string TObdarowany::GetKodKraju() const { return KodKraju(FKraj); }

void TDziecko::SetPesel(const std::string& s) {
  FPesel = TylkoCyfry(s);
  // The remark is cleared first, so a corrected PESEL drops the remark of the previous value.
  FUwaga.ClearUwaga();
  if (!SprawdzPESEL(FPesel)) FUwaga.SetUwaga("Nieprawidłowy PESEL");
}

void TDziecko::SetImie(const std::string& s) { FImie = kalvar::leftChars(TrimUpper(s), MaxImie); }
void TDziecko::SetNazwisko(const std::string& s) { FNazwisko = kalvar::leftChars(TrimUpper(s), MaxNazwisko); }

int Ilosc_Dzieci_NaPit(int wersja) {
  if (wersja == 27 || wersja == 28) return 8;
  NieobslugiwanaWersja(wersja, "Ilosc_Dzieci_NaPit");
  return 0;
}

int Ilosc_Obdar_NaPit(int wersja) {
  if (wersja == 27) return 7;
  if (wersja == 28) return 8;
  NieobslugiwanaWersja(wersja, "Ilosc_Obdar_NaPit");
  return 0;
}
