/*
 * Checks OpisyKwot, which maps an amount kind number to its Polish description. Kind 0 and any
 * number outside 1 to OpisyKwotLiczba - 1 give an empty string, so callers need no range check of
 * their own.
 */
#include <gtest/gtest.h>

#include "core/dictionaries/Opisy.h"

namespace {

TEST(IncomeSourceDescriptions, Entries) {
  // Kind 0 is a valid argument but has no description.
  EXPECT_EQ(OpisyKwot(0), "");
  // Most texts end in a suffix naming whose value the kind holds, such as the taxpayer's or the
  // spouse's.
  EXPECT_EQ(OpisyKwot(1),
            "Przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej, spółdzielczego "
            "stosunku pracy - podatnik");
  EXPECT_EQ(OpisyKwot(11),
            "Stosunek służbowy, stosunek pracy, praca nakładcza, spółdzielczy stosunek pracy (50% "
            "koszty) - koszty podatnika");
  EXPECT_EQ(OpisyKwot(20),
            "Emerytury – renty oraz inne krajowe świadczenia, o których mowa w art. 34 ust. 7 ustawy - "
            "zaliczka małżonka");
  EXPECT_EQ(OpisyKwot(21), "Pozarolnicza działalność gospodarcza - należna zaliczka");
  EXPECT_EQ(OpisyKwot(24), "Działy specjalne produkcji rolnej - należna zaliczka");
  EXPECT_EQ(OpisyKwot(30), "Działy specjalne produkcji rolnej - zaliczka małżonka");
  EXPECT_EQ(OpisyKwot(39),
            "Działalność wykonywana osobiście, o której mowa w art.13 ustawy (50% koszty) - przychód "
            "małżonka");
  EXPECT_EQ(OpisyKwot(60),
            "Odpłatne zbycie rzeczy (w art. 10 ust. 1 pkt 8 lit. d ustawy) - koszty małżonka");
  EXPECT_EQ(OpisyKwot(66), "Inne źródła - zaliczka małżonka");
  EXPECT_EQ(OpisyKwot(83), "Wydatki z tutułu użytkowania sieci Internet - podatnik");
  EXPECT_EQ(OpisyKwot(86), "Wydatki na realizację przedsięwzięcia termomodernizacyjnego - małżonek");
}

// Some kinds carry only the base text, with no person suffix after it.
TEST(IncomeSourceDescriptions, BaseTextsWithoutSuffix) {
  EXPECT_EQ(OpisyKwot(67), "Dochód zwolniony od podatku – na podstawie art. 21 ust. 1 pkt 63a ustawy");
  EXPECT_EQ(OpisyKwot(70), "Dochód zwolniony od podatku – na podstawie art. 21 ust. 1 pkt 63b ustawy");
  EXPECT_EQ(OpisyKwot(73), "Straty z lat ubiegłych");
  EXPECT_EQ(OpisyKwot(76), "Składki na ubezpieczenia społeczne");
  EXPECT_EQ(OpisyKwot(79), "Doliczenia do podatku");
  EXPECT_EQ(OpisyKwot(80), "Składki na ubezpieczenie zdrowotne");
  EXPECT_EQ(OpisyKwot(81), "Składki na ubezpieczenie zdrowotne - podatnik");
}

TEST(IncomeSourceDescriptions, EveryKindButZeroHasATextAndOutOfRangeIsEmpty) {
  // Every number from 1 up to one below OpisyKwotLiczba must have a text. The kind number is
  // streamed so that a failure names it.
  for (int k = 1; k < OpisyKwotLiczba; ++k) EXPECT_FALSE(OpisyKwot(k).empty()) << k;
  // Number 87 lies past the table and yields an empty string rather than an out-of-range read.
  EXPECT_EQ(OpisyKwot(87), "");
  // A negative kind is handled the same way and gives an empty string.
  EXPECT_EQ(OpisyKwot(-1), "");
}

}  // namespace
