/*
 * Checks the declaration tables. These cover kind numbers and symbols both ways, report template
 * stems, form versions by tax year, the version error, the filing method, namespace prefix
 * numbers, attachment element names, and ORD-ZU variants by namespace. A version asked for outside
 * the table gives an empty string and records exactly one error message, captioned "Błąd". Lookups
 * inside the table record nothing.
 */
#include "core/Deklar.h"

#include <gtest/gtest.h>

#include "support/RecordingMessages.h"

using kalvar::MessageKind;
using kalvar::test::RecordingMessages;

TEST(Deklar, SymbolsAndKindsBothWays) {
  int symbols = 0;
  for (int kind = 0; kind <= 40; ++kind) {
    const std::string s = Symbol_PIT(static_cast<std::uint8_t>(kind));
    // Kinds 0, 19, 31 and every kind above 32 have no symbol. Every other kind up to 32 must map
    // back to itself through its symbol.
    if (kind == 0 || kind == 19 || kind == 31 || kind > 32) {
      EXPECT_EQ(s, "") << kind;
      continue;
    }
    ++symbols;
    EXPECT_EQ(Rodzaj_PIT(s), kind) << s;
  }
  // Of kinds 1..32, 19 and 31 have no symbol, which leaves 30.
  EXPECT_EQ(symbols, 30);
  EXPECT_EQ(Rodzaj_PIT("PIT-37"), 8);
  EXPECT_EQ(Rodzaj_PIT("ORD-ZU"), 32);
  EXPECT_EQ(Rodzaj_PIT("PIT/ZG"), 25);
  // Rodzaj_PIT matches the symbol exactly: a different case, surrounding spaces, extra characters,
  // a bare prefix or an empty string all give 0.
  for (const char* bad : {"pit-37", " PIT-37", "PIT-37 ", "", "PIT", "PIT-37X"}) EXPECT_EQ(Rodzaj_PIT(bad), 0) << bad;
}

TEST(Deklar, ReportTemplateStems) {
  struct Case {
    std::uint8_t kind;
    const char* stem;
  } cases[] = {{8, "Pit37"},   {25, "PitZG"}, {1, "Pit16A"}, {13, "Pit28B"}, {21, "Pit2K"},
               {12, "DSF1"},   {32, "ORD-ZU"}, {0, ""},      {19, ""},       {36, ""},
               {7, "Pit36LS"}, {30, "PitSE"}};
  // Kinds without a symbol (0, 19, 36) have no stem either.
  for (const auto& c : cases) EXPECT_EQ(Klasa_PIT(c.kind), c.stem) << int(c.kind);
}

TEST(Deklar, VersionsByTaxYear) {
  RecordingMessages rec;
  struct Case {
    std::uint8_t kind;
    const char* v2022;
    const char* v2023;
  } cases[] = {
      {1, "13", "13"}, {2, "25", "26"}, {3, "25", "26"}, {4, "30", "31"}, {5, "30", "31"}, {6, "19", "20"},
      {7, "19", "20"}, {8, "29", "30"}, {9, "16", "16"}, {10, "12", "12"}, {11, "2", "3"},  {12, "2", "2"},
      {13, "19", "20"}, {15, "20", "21"}, {16, "6", "7"}, {17, "6", "6"}, {18, "4", "5"},  {20, "30", "31"},
      {21, "9", "9"}, {22, "27", "28"}, {23, "9", "10"}, {24, "11", "11"}, {25, "7", "8"}, {26, "2", "2"},
      {27, "1", "1"}, {28, "1", "1"},  {30, "3", "4"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Wersja_PIT(c.kind, 2022), c.v2022) << int(c.kind);
    EXPECT_EQ(Wersja_PIT(c.kind, 2023), c.v2023) << int(c.kind);
  }
  // Kinds 14 and 29 have a version only for 2022; for 2023 they fall to the error cases below.
  EXPECT_EQ(Wersja_PIT(14, 2022), "2");
  EXPECT_EQ(Wersja_PIT(29, 2022), "2");
  // ORD-ZU keeps version 3 for 2020 through 2022; 2019 and 2023 lie outside its range.
  for (int year : {2020, 2021, 2022}) EXPECT_EQ(Wersja_PIT(32, year), "3") << year;
  EXPECT_TRUE(rec.empty()) << rec.last().text;
}

TEST(Deklar, VersionOutsideTheTableShowsTheVersionError) {
  struct Case {
    std::uint8_t kind;
    int year;
    const char* text;
  } cases[] = {
      {14, 2023, "Błąd ustalenia wersji: PIT/WZR / 2023 procedura: Wersja_PIT"},
      {29, 2023, "Błąd ustalenia wersji: PIT/WZ / 2023 procedura: Wersja_PIT"},
      {32, 2023, "Błąd ustalenia wersji: ORD-ZU / 2023 procedura: Wersja_PIT"},
      {32, 2019, "Błąd ustalenia wersji: ORD-ZU / 2019 procedura: Wersja_PIT"},
      {8, 2024, "Błąd ustalenia wersji: PIT-37 / 2024 procedura: Wersja_PIT"},
      {8, 2021, "Błąd ustalenia wersji: PIT-37 / 2021 procedura: Wersja_PIT"},
      {19, 2023, "Błąd ustalenia wersji:  / 2023 procedura: Wersja_PIT"},
      {0, 2022, "Błąd ustalenia wersji:  / 2022 procedura: Wersja_PIT"},
      {33, 2022, "Błąd ustalenia wersji:  / 2022 procedura: Wersja_PIT"},
  };
  // For kinds without a symbol (19, 0, 33), the error text has nothing between the colon and the
  // slash.
  for (const auto& c : cases) {
    // Each case gets a fresh recorder, so the count checks exactly one message for that single
    // lookup.
    RecordingMessages rec;
    EXPECT_EQ(Wersja_PIT(c.kind, c.year), "");
    ASSERT_EQ(rec.count(), 1u) << int(c.kind) << " " << c.year;
    EXPECT_EQ(rec.last().text, c.text);
    EXPECT_EQ(rec.last().caption, "Błąd");
    EXPECT_EQ(rec.last().kind, MessageKind::Error);
  }
}

TEST(Deklar, FilingMethod) {
  // Only 1, 2 and 3 pass through; any other number, negative or large, becomes 0.
  for (int n : {1, 2, 3}) EXPECT_EQ(IntToSposob(n), n);
  for (int n : {0, -1, 4, 255, 1000}) EXPECT_EQ(IntToSposob(n), 0) << n;
}

TEST(Deklar, NamespacePrefixNumbers) {
  // An "xmlns:" lead is ignored, but the match is case-sensitive. Unknown names, a bare "xmlns"
  // and an empty string all give 0.
  EXPECT_EQ(NrPrefiksu("zzu"), 3);
  EXPECT_EQ(NrPrefiksu("xmlns:zzu"), 3);
  EXPECT_EQ(NrPrefiksu("etd"), 1);
  EXPECT_EQ(NrPrefiksu("xmlns:zwzr"), 47);
  EXPECT_EQ(NrPrefiksu("xmlns:xsd"), 0);
  EXPECT_EQ(NrPrefiksu("ZZU"), 0);
  EXPECT_EQ(NrPrefiksu("xmlns"), 0);
  EXPECT_EQ(NrPrefiksu(""), 0);
  // namespacePrefix and NrPrefiksu are inverses over 1..47; 0 and 48 give an empty prefix.
  for (int n = 1; n <= 47; ++n) EXPECT_EQ(NrPrefiksu(kalvar::namespacePrefix(n)), n);
  EXPECT_EQ(kalvar::namespacePrefix(0), "");
  EXPECT_EQ(kalvar::namespacePrefix(48), "");
}

TEST(Deklar, AttachmentElements) {
  EXPECT_EQ(kalvar::attachmentElement(xlNone), "");
  EXPECT_EQ(kalvar::attachmentElement(xlPitB), "Zalacznik_PIT_B");
  EXPECT_EQ(kalvar::attachmentElement(xlPit2K), "Zalacznik_PIT-2K");
  EXPECT_EQ(kalvar::attachmentElement(xlPitWZM), "Zalacznik_PIT_WZM");
  EXPECT_EQ(kalvar::attachmentElement(xlPitZ), "Zalacznik_PIT_Z");
  EXPECT_EQ(kalvar::attachmentElement(xlPit28B), "Zalacznik_PIT-28_B");
  EXPECT_EQ(kalvar::attachmentElement(xlOrdZU), "Zalacznik_ORD-ZU");
  // Every attachment kind from 1 up to kTxlZalaczCount - 1 must round-trip through its element
  // name. An unknown name or an empty string gives xlNone.
  for (int k = 1; k < kTxlZalaczCount; ++k) {
    const auto x = static_cast<TxlZalacz>(k);
    EXPECT_EQ(kalvar::attachmentFromElement(kalvar::attachmentElement(x)), x);
  }
  EXPECT_EQ(kalvar::attachmentFromElement("Zalacznik_PIT_X"), xlNone);
  EXPECT_EQ(kalvar::attachmentFromElement(""), xlNone);
}

TEST(Deklar, OrdZuNamespaces) {
  const std::string host = "http://crd.gov.pl";
  struct Case {
    std::string ns;
    int variant;
    const char* schema;
  } cases[] = {
      {host + "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU/", 3, "10-0E"},
      {host + "/xml/schematy/dziedzinowe/mf/2022/03/15/eD/ORDZU/", 3, "9-0E"},
      {host + "/xml/schematy/dziedzinowe/mf/2021/12/23/eD/ORDZU/", 3, "7-0E"},
      {host + "/xml/schematy/dziedzinowe/mf/2020/07/06/eD/ORDZU/", 3, "4-0E"},
      {host + "/xml/schematy/dziedzinowe/mf/2018/08/24/eD/ORDZU/", 3, "2-0E"},
      {host + "/xml/schematy/dziedzinowe/mf/2019/01/01/eD/ORDZU/", 0, "1-0E"},
      {host + "/xml/schematy/dziedzinowe/mf/2022/09/13/eD/ORDZU", 0, "1-0E"},
      {"", 0, "1-0E"},
  };
  // Only the listed namespaces that end with a slash give variant 3 and their own schema. An
  // unlisted date, the same path without its trailing slash, and an empty string all give variant
  // 0 and "1-0E".
  for (const auto& c : cases) {
    EXPECT_EQ(Wariant_OrdZU(c.ns), c.variant) << c.ns;
    EXPECT_EQ(WersjaSchemy_OrdZU(c.ns), c.schema) << c.ns;
  }
}
