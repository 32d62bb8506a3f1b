#pragma once
// The amounts, limits and switches of the law and of the forms that change from one tax year
// to the next, one constant row per tax year the program serves. A new tax year is one new row
// in ParametryRoku.cpp with what changed; a year without a row is refused (RokBezParametrow),
// so that no later year silently takes an earlier year's rule.
#include <stdexcept>
#include <string>

#include "core/Kwota.h"

struct ParametryRoku {
  int Rok = 0;

  // ---- the tax scale (art. 27 ust. 1) ------------------------------------------------------
  // Up to the threshold the lower rate less the reducing amount (never below 0); above it the
  // tax at the threshold plus the higher rate of the excess.
  Currency ProgSkali;             // 120,000 zł
  long double StawkaNizsza = 0;   // 12%
  long double StawkaWyzsza = 0;   // 32%
  Currency KwotaZmniejszajaca;    // 3,600 zł (12% of the tax-free 30,000 zł)
  Currency PodatekNaProgu;        // 10,800 zł, as the law states it for the threshold

  // ---- the child relief (art. 27f ust. 1) ---------------------------------------------------
  // The income limit of a parent of one child filing individually, and jointly with the spouse,
  // as a widow or widower, or as a single parent.
  Currency LimitUlgiNaDzieckoSam;       // 56,000 zł
  Currency LimitUlgiNaDzieckoWspolnie;  // 112,000 zł

  // ---- the flat tax on business income ------------------------------------------------------
  // The deduction limit of the health contribution (art. 30c ust. 2), whole złoty.
  Currency LimitSkladkiZdrowotnejLiniowej;  // 8,700 zł in 2022, 10,200 zł in 2023

  // ---- the employee's costs of obtaining revenue (art. 22 ust. 2), złoty a year ---------------
  // Working where one lives, standard and raised; commuting from elsewhere, standard and raised.
  Currency KosztyMiejscStand;  // 3,000 zł
  Currency KosztyMiejscPodw;   // 4,500 zł
  Currency KosztyDojezdStand;  // 3,600 zł
  Currency KosztyDojezdPodw;   // 5,400 zł

  // ---- the forms and the declaration of the year ---------------------------------------------
  // The spouse's attachments of a kind have an element kind of their own in the declaration
  // (xlPitBM beside xlPitB and so on); otherwise one element kind serves both persons.
  bool ElementMalzonkaOsobno = false;
  // The box of the bank account's currency is on the forms (and is checked).
  bool WalutaRachunku = false;
  // PIT-37, PIT-OP, PIT/D and PIT/O word the NIP / PESEL caption of their identifier boxes
  // the newer way.
  bool NowyOpisNip = false;
  // The schema version of the declaration elements of PIT/PM, PIT/MIT and PIT/NZI.
  const char* WersjaSchemyMajatku = "";
  // The boxes of the main return a PIT/Z reads (0: the year's form has no such box): PIT-36S's
  // year of the exemption, PIT-36's tick of part C of the taxpayer's and of the spouse's PIT/Z.
  int PozPit36S_RokZwolnienia = 0;
  int PozPit36_KwadratPitZ_C_Pod = 0;
  int PozPit36_KwadratPitZ_C_Mal = 0;

  // The row of a tax year; RokBezParametrow for a year without one.
  static const ParametryRoku& Dla(int rok);
  // Whether the tax year has a row.
  static bool Jest(int rok);
};

// A tax year the program has no row of parameters for.
class RokBezParametrow : public std::out_of_range {
 public:
  explicit RokBezParametrow(int rok);
  int Rok() const { return FRok; }

 private:
  int FRok;
};
