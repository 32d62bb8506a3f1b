// PIT/MIT: the checks of the assets and of the monthly base, which belongs to number 1 only, and
// the assets of every PIT/MIT of the person in number 1's element.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/majatek/uPitMIT_2.h"

namespace {

using kalvar::test::Bledy;
using V = std::vector<std::string>;

class PitMITZestaw : public kalvar::test::ZestawZalacznikow {
 protected:
  // A PIT-36 set of 2023 with the taxpayer's PIT/MIT numbers 1 and 2 (ids 11 and 12).
  void SetUp() override {
    ZestawZalacznikow::SetUp();
    if (IsSkipped()) return;
    Zestaw(1, 2023, "PIT-36", 0);
    Zal(1, 11, "PIT/MIT", "2", 1);
    Zal(1, 12, "PIT/MIT", "2", 2);
  }
};

TEST_P(PitMITZestaw, ItemOneAndEveryItemInUseAreChecked) {
  struct Przypadek {
    const char* nazwa;
    int pit;
    std::vector<std::pair<int, const char*>> nazwy;
    std::vector<std::pair<int, long double>> kwoty;
    V bledy;
  };
  const Przypadek tabela[] = {
      {"item 3 with a name only", 11, {{1, "koparka"}, {3, "dźwig"}}, {{10, 1}, {11, 5000}},
       {"26|poz.10 część B.3|Liczba nie podana"}},
      {"nothing on number 1", 11, {}, {},
       {"9|poz.9 część B.1|Nazwa środka trwałego nie podana", "10|poz.10 część B.1|Liczba nie podana",
        "11|11-22|Podstawa opodatkowania nie podana"}},
      {"item 2 with a number only", 11, {{1, "koparka"}}, {{10, 1}, {24, 2}, {22, 100}},
       {"23|poz.9 część B.2|Nazwa środka trwałego nie podana"}},
      // Number 2 has no monthly base to check.
      {"number 2 with item 1 only", 12, {{1, "dźwig"}}, {{10, 3}}, {}},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    TPitMIT_2 m;
    m.Wczytaj(p.pit);
    for (auto [i, t] : p.nazwy) m.SetNazwa(i, t);
    for (auto [n, zl] : p.kwoty) m.SetKwota(n, Currency(zl));
    m.Weryfikuj();
    EXPECT_EQ(Bledy(), p.bledy);
  }
}

// Number 2's months are neither printed nor written; a nameless item is not written; names are
// kept trimmed and upper case.
TEST_P(PitMITZestaw, NumberOneCarriesTheNamedAssetsOfBoth) {
  {
    TPitMIT_2 dwa;
    dwa.Wczytaj(12);
    dwa.SetNazwa(1, " wiertarka ");
    dwa.SetKwota(10, 4);
    dwa.SetKwota(24, 7);  // item 2 without a name
    dwa.SetKwota(11, 900);
    dwa.Zapisz();
    dwa.Wczytaj(12);
    EXPECT_EQ(dwa.GetNazwa(1), "WIERTARKA");
    EXPECT_EQ(dwa.GetLiczbaZal(), "2");
    EXPECT_TRUE(dwa.GetWypelniona(11));
    EXPECT_FALSE(dwa.GetDruk(11));
    EXPECT_TRUE(dwa.GetDruk(24));
  }
  TPitMIT_2 m;
  m.Wczytaj(11);
  m.SetNazwa(1, "koparka");
  m.SetKwota(10, 1);
  m.SetKwota(13, 2500);
  m.Zapisz();
  const std::string xml = Xml(m);
  auto ile = [&xml](const std::string& s) { return Ile(xml, s); };
  EXPECT_EQ(ile("P_B9 = "), 2) << xml;
  EXPECT_LT(xml.find("P_B9 = KOPARKA"), xml.find("P_B9 = WIERTARKA")) << xml;
  EXPECT_EQ(ile("P_B10 = 7"), 0) << xml;
  EXPECT_EQ(ile("P_11 = "), 0) << xml;
  EXPECT_EQ(ile("P_13 = 2500"), 1) << xml;
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

KALVAR_DATABASE_BACKENDS(PitMITZestaw);

}  // namespace
