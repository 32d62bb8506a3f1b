#include "core/XmlText.h"

#include <gtest/gtest.h>

TEST(XmlText, ElementP) {
  EXPECT_EQ(ElementP(12), "P_12");
  EXPECT_EQ(ElementP(0), "P_0");
  EXPECT_EQ(ElementP(600), "P_600");
  EXPECT_EQ(ElementP(-1), "P_-1");
}

TEST(XmlText, DataXML) {
  EXPECT_EQ(DataXML(*kalvar::Date::fromYmd(2023, 1, 5)), "2023-01-05");
  EXPECT_EQ(DataXML(kalvar::Date()), "1899-12-30");
}

TEST(XmlText, TekstJednaLinia) {
  EXPECT_EQ(TekstJednaLinia("  Wyjaśnienie\r\nw dwóch\r\nliniach\r\n"), "Wyjaśnienie w dwóch liniach");
  EXPECT_EQ(TekstJednaLinia("a\r\n\r\nb"), "a  b");
  EXPECT_EQ(TekstJednaLinia("\t\r\n"), "");
  EXPECT_EQ(TekstJednaLinia("bez zmian"), "bez zmian");
}
