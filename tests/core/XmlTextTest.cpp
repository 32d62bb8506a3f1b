/*
 * Checks the XML text helpers: element names made of P_, an optional row-group letter and a
 * number, the XML date text, and folding a multi-line text into one line.
 */
#include "core/XmlText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

TEST(XmlText, ElementP) {
  EXPECT_EQ(ElementP(12), "P_12");
  EXPECT_EQ(ElementP(0), "P_0");
  EXPECT_EQ(ElementP(600), "P_600");
  // The number is appended as printed, sign included, without any range check.
  EXPECT_EQ(ElementP(-1), "P_-1");
}

TEST(XmlText, ElementsOfRowGroupsCarryTheirLetter) {
  using F = std::string (*)(int);
  const std::pair<F, const char*> przypadki[] = {
      {ElementP_B, "P_B7"}, {ElementP_C, "P_C7"}, {ElementP_D, "P_D7"}, {ElementP_E, "P_E7"},
      {ElementP_F, "P_F7"}, {ElementP_G, "P_G7"}, {ElementP_H, "P_H7"}, {ElementP_I, "P_I7"},
      {ElementP_J, "P_J7"}, {ElementP_K, "P_K7"}, {ElementP_L, "P_L7"}, {ElementP_M, "P_M7"},
  };
  for (const auto& [f, nazwa] : przypadki) EXPECT_EQ(f(7), nazwa);
  EXPECT_EQ(ElementP_C(3), "P_C3");
  EXPECT_EQ(ElementP_M(120), "P_M120");
}

TEST(XmlText, DataXML) {
  EXPECT_EQ(DataXML(*kalvar::Date::fromYmd(2023, 1, 5)), "2023-01-05");
  // A zero Date comes out as 1899-12-30.
  EXPECT_EQ(DataXML(kalvar::Date()), "1899-12-30");
}

TEST(XmlText, TekstJednaLinia) {
  EXPECT_EQ(TekstJednaLinia("  Wyjaśnienie\r\nw dwóch\r\nliniach\r\n"), "Wyjaśnienie w dwóch liniach");
  // Each CRLF becomes one space and only outer blanks are trimmed, so an empty middle line leaves
  // two spaces.
  EXPECT_EQ(TekstJednaLinia("a\r\n\r\nb"), "a  b");
  EXPECT_EQ(TekstJednaLinia("\t\r\n"), "");
  EXPECT_EQ(TekstJednaLinia("bez zmian"), "bez zmian");
}
