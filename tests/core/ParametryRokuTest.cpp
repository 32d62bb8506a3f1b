/*
 * Checks the parameter rows of tax years 2022 and 2023 and the refusal of any other year. A table
 * of readers turns each field into one long double so both rows can be compared field by field in
 * one loop. ParametryRoku::Jest answers whether a row exists. ParametryRoku::Dla returns the row
 * or throws RokBezParametrow, which carries the year and a message naming it.
 */
#include "core/ParametryRoku.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// One field of a year's row as a number: amounts in złoty, rates as fractions, switches 0/1,
// box numbers as they are. Compared exactly: the scale computes with these very values.
struct Pole {
  const char* nazwa;
  std::function<long double(const ParametryRoku&)> odczyt;
  long double r2022, r2023;
};

// This brings Currency fields to the same long double type as rates and switches, so one table can
// hold all of them.
long double Zl(Currency k) { return static_cast<long double>(k); }

}  // namespace

TEST(ParametryRoku, EveryFieldOfBothYearsHoldsTheLandedValue) {
  using P = const ParametryRoku&;
  // The row values agree with each other: ProgSkali × StawkaNizsza − KwotaZmniejszajaca = 120000 ×
  // 0.12 − 3600 = 10800 = PodatekNaProgu.
  const std::vector<Pole> pola = {
      {"ProgSkali", [](P p) { return Zl(p.ProgSkali); }, 120000, 120000},
      {"StawkaNizsza", [](P p) { return p.StawkaNizsza; }, 0.12L, 0.12L},
      {"StawkaWyzsza", [](P p) { return p.StawkaWyzsza; }, 0.32L, 0.32L},
      {"KwotaZmniejszajaca", [](P p) { return Zl(p.KwotaZmniejszajaca); }, 3600, 3600},
      {"PodatekNaProgu", [](P p) { return Zl(p.PodatekNaProgu); }, 10800, 10800},
      {"LimitUlgiNaDzieckoSam", [](P p) { return Zl(p.LimitUlgiNaDzieckoSam); }, 56000, 56000},
      {"LimitUlgiNaDzieckoWspolnie", [](P p) { return Zl(p.LimitUlgiNaDzieckoWspolnie); }, 112000, 112000},
      {"LimitSkladkiZdrowotnejLiniowej", [](P p) { return Zl(p.LimitSkladkiZdrowotnejLiniowej); }, 8700, 10200},
      {"KosztyMiejscStand", [](P p) { return Zl(p.KosztyMiejscStand); }, 3000, 3000},
      {"KosztyMiejscPodw", [](P p) { return Zl(p.KosztyMiejscPodw); }, 4500, 4500},
      {"KosztyDojezdStand", [](P p) { return Zl(p.KosztyDojezdStand); }, 3600, 3600},
      {"KosztyDojezdPodw", [](P p) { return Zl(p.KosztyDojezdPodw); }, 5400, 5400},
      {"ElementMalzonkaOsobno", [](P p) { return p.ElementMalzonkaOsobno ? 1 : 0; }, 1, 0},
      {"WalutaRachunku", [](P p) { return p.WalutaRachunku ? 1 : 0; }, 1, 1},
      {"NowyOpisNip", [](P p) { return p.NowyOpisNip ? 1 : 0; }, 0, 1},
      {"PozPit36S_RokZwolnienia", [](P p) { return p.PozPit36S_RokZwolnienia; }, 21, 0},
      {"PozPit36_KwadratPitZ_C_Pod", [](P p) { return p.PozPit36_KwadratPitZ_C_Pod; }, 40, 0},
      {"PozPit36_KwadratPitZ_C_Mal", [](P p) { return p.PozPit36_KwadratPitZ_C_Mal; }, 41, 0},
  };
  const ParametryRoku& r2022 = ParametryRoku::Dla(2022);
  const ParametryRoku& r2023 = ParametryRoku::Dla(2023);
  EXPECT_EQ(r2022.Rok, 2022);
  EXPECT_EQ(r2023.Rok, 2023);
  for (const Pole& p : pola) {
    EXPECT_EQ(p.odczyt(r2022), p.r2022) << p.nazwa << " 2022";
    EXPECT_EQ(p.odczyt(r2023), p.r2023) << p.nazwa << " 2023";
  }
  // The schema version is a C string, so it is compared by content with EXPECT_STREQ.
  EXPECT_STREQ(r2022.WersjaSchemyMajatku, "4-0E");
  EXPECT_STREQ(r2023.WersjaSchemyMajatku, "1-0E");
}

TEST(ParametryRoku, AYearWithoutARowIsRefusedByName) {
  EXPECT_TRUE(ParametryRoku::Jest(2022));
  EXPECT_TRUE(ParametryRoku::Jest(2023));
  // The years around the served ones, and the year of a form without its set.
  for (int rok : {2021, 2024, 0}) {
    SCOPED_TRACE(rok);
    EXPECT_FALSE(ParametryRoku::Jest(rok));
    // ADD_FAILURE runs only if Dla returns. An exception of any other type escapes the try and
    // fails the test.
    try {
      ParametryRoku::Dla(rok);
      ADD_FAILURE() << "no refusal";
    } catch (const RokBezParametrow& e) {
      EXPECT_EQ(e.Rok(), rok);
      // The message must be exactly this text, with the year appended in decimal.
      EXPECT_EQ(std::string(e.what()), "Brak parametrów roku podatkowego " + std::to_string(rok));
    }
  }
}
