#pragma once
// The repeated rows of PIT/O: the donees of part D (name and country of each recipient of a
// donation) and the children of part E (PESEL, or name and birth date, and the two marks of
// the family 4+ relief). Their amounts (donations, months, relief amounts) are ordinary
// positions of the model; these records keep the texts, dates and marks.
#include <cstddef>
#include <string>

#include "core/Kwota.h"
#include "core/checks/errModule.h"
#include "platform/Date.h"

// One donee row.
class TObdarowany {
 public:
  static constexpr std::size_t MaxNazwa = 80;
  static constexpr std::size_t MaxKraj = 60;

  TObdarowany() { Wyczysc(); }
  void Wyczysc();
  // Trimmed, upper case, cut to the widths above.
  void SetNazwa(const std::string& s);
  void SetKraj(const std::string& s);
  const std::string& GetNazwa() const { return FNazwa; }
  const std::string& GetKraj() const { return FKraj; }
  // The country's code in the year's country list ("POLSKA" is "PL"); empty when not found.
  std::string GetKodKraju() const;
  bool Wypelniony() const { return !FNazwa.empty() || !FKraj.empty(); }

 private:
  std::string FNazwa, FKraj;
};

// The identification and marks of one child row.
class TDziecko {
 public:
  static constexpr std::size_t MaxImie = 30;
  static constexpr std::size_t MaxNazwisko = 81;

  // Keeps the digits only; a PESEL that fails the check stays stored and gets the remark
  // "Nieprawidłowy PESEL" (the empty PESEL passes).
  void SetPesel(const std::string& s);
  void SetImie(const std::string& s);
  void SetNazwisko(const std::string& s);
  void SetDataUr(kalvar::Date d) { FDataUr = d; }
  const std::string& GetPesel() const { return FPesel; }
  const std::string& GetImie() const { return FImie; }
  const std::string& GetNazwisko() const { return FNazwisko; }
  kalvar::Date GetDataUr() const { return FDataUr; }
  const TPoleEx& Uwaga() const { return FUwaga; }

  bool JestPesel() const { return !FPesel.empty(); }
  bool JestDaneOsobowe() const { return !FImie.empty() || !FNazwisko.empty() || !FDataUr.isZero(); }
  bool Wypelnione() const { return JestPesel() || JestDaneOsobowe() || Ulga4Pod || Ulga4Mal; }

  // The family 4+ relief for this child: the taxpayer's, the spouse's.
  bool Ulga4Pod = false;
  bool Ulga4Mal = false;

 private:
  std::string FPesel, FImie, FNazwisko;
  kalvar::Date FDataUr;
  TPoleEx FUwaga;
};

// A donee row gathered from the stored attachments for the declaration.
struct recObdar {
  std::string Nazwa;
  std::string Kraj;
  Currency KwotaPod;
  Currency KwotaMal;
};

// A child row gathered from the stored attachments for the declaration.
struct recDzieckoPitO {
  std::string Pesel;
  std::string Imie;
  std::string Nazwisko;
  kalvar::Date DataUr;
  int MiesPod = 0;
  int MiesMal = 0;
  Currency KwotaPod;
  Currency KwotaMal;
  bool Ulga4Pod = false;
  bool Ulga4Mal = false;
};

// Child and donee rows of a PIT/O version (27 or 28). Another version: the error box
// "Nieobsługiwana wersja: <version> procedura: <function>", and 0.
int Ilosc_Dzieci_NaPit(int wersja);
int Ilosc_Obdar_NaPit(int wersja);
