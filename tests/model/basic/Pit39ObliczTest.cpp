// The PIT-39 compute, print rules and checks on models filled in memory (no PIT/ZG; the
// amounts carried from PIT/ZG are tested on stored sets).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/checks/errModule.h"
#include "model/basic/uPit39_12.h"
#include "support/RecordingMessages.h"

namespace {

// A box number and the amount in złoty to type into it or expect from it.
struct Pole {
  int n;
  long double zl;
};

// Compares amounts through Currency's raw integer, so expected values pass through the same
// conversion as the model's.
std::int64_t Raw(long double zl) { return Currency(zl).raw(); }

// Each row starts from a freshly computed empty return, types its boxes, and checks only the boxes
// it lists.
TEST(Pit39Oblicz, ReturnsWorkedOutByHand) {
  struct Przypadek {
    const char* opis;
    std::vector<Pole> wpisane;
    // Boxes 20–22 are split, so their hand-typed part goes in through SetKwota2; with no PIT/ZG,
    // the full box equals that part.
    std::vector<Pole> wlasne;  // hand-typed parts of 20, 21, 22
    std::vector<Pole> oczekiwane;
  };
  // Worked example for the depreciation row: income 23 is 100 − 150 + 80 = 30, the loss in 24 is
  // 150 − 100 = 50, and box 27 is 19% of 30, which is 5.70, rounded to 6 in box 29.
  const Przypadek tabela[] = {
      // The exempt income is typed: income × housing spending 300,000 / revenue 600,000.
      {"exempt income spent on housing",
       {{25, 125000}},
       {{20, 600000}, {21, 350000}},
       {{20, 600000}, {21, 350000}, {22, 0}, {23, 250000}, {24, 0}, {26, 125000}, {27, 23750}, {28, 0},
        {29, 23750}, {34, 23750}}},
      {"depreciation raises the income but not the loss",
       {},
       {{20, 100}, {21, 150}, {22, 80}},
       {{23, 30}, {24, 50}, {26, 30}, {27, 5.70L}, {29, 6}, {34, 6}}},
      {"exempt income above the income",
       {{25, 2000}},
       {{20, 1000}},
       {{23, 1000}, {26, 0}, {27, 0}, {29, 0}, {34, 0}}},
      {"a half złoty of base rounds up, the tax due to whole złoty",
       {},
       {{20, 1000.50L}},
       {{26, 1001}, {27, 190.19L}, {29, 190}}},
      {"without PIT/ZG nothing paid abroad counts",
       {{28, 500}},
       {{20, 1000}},
       {{28, 0}, {29, 190}}},
      {"flat-rate taxes: the sum keeps its grosze",
       {{30, 120.40L}, {31, 500.55L}, {32, 300}},
       {{20, 40000}},
       {{29, 7600}, {32, 300}, {33, 200.55L}, {34, 7920.95L}}},
      {"tax paid abroad above the flat-rate tax is lowered to it",
       {{30, 120.40L}, {31, 500.55L}, {32, 600}},
       {},
       {{32, 500.55L}, {33, 0}, {34, 120.40L}}},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.opis);
    TPit39_12 m;
    // Oblicz runs first so that later edits trigger the recompute.
    m.Oblicz();
    // Typed boxes go in before the hand-typed parts here, the reverse of the PIT-38 helper's
    // order.
    for (const Pole& w : p.wpisane) m.SetKwota(w.n, Currency(w.zl));
    for (const Pole& w : p.wlasne) m.SetKwota2(w.n, Currency(w.zl));
    for (const Pole& o : p.oczekiwane) EXPECT_EQ(m.GetKwota(o.n).raw(), Raw(o.zl)) << "box " << o.n;
    // After each row the model must not be left in the middle of an update.
    EXPECT_FALSE(m.Updating());
  }
}

TEST(Pit39Oblicz, ConstantsOfTheForm) {
  TPit39_12 m;
  m.Oblicz();
  // Typing the revenue before the checks lets GetKwotaPodpis show that the signing amount follows
  // box 20.
  m.SetKwota2(20, Currency(1234.56L));
  EXPECT_EQ(m.GetRodzaj(), 10);
  EXPECT_EQ(m.GetKodFormularza(), "PIT-39");
  EXPECT_EQ(m.GetKodPodatku(), "PPR");
  EXPECT_EQ(m.GetRodzajZobowiazania(), "Z");
  EXPECT_EQ(m.GetWariantFormularza(), "12");
  EXPECT_EQ(m.GetKodSystemowy(), "PIT-39 (12)");
  EXPECT_EQ(m.nr_Pierwsza_Poz(), 20);
  EXPECT_EQ(m.nr_Ostatnia_Poz(), 49);
  EXPECT_EQ(m.GetKwotaPodpis().raw(), Raw(1234.56L));  // the revenue of box 20
  EXPECT_EQ(m.nr_Nadplata(), -1);
  // Box 21 is split and stored, box 25 is typed and stored, and computed boxes 23 and 34 are not
  // stored.
  EXPECT_TRUE(m.GetZapisOdczyt(21) && m.KwotaInfo(21).Rodzaj == 2 && m.GetPozMal(21));
  EXPECT_TRUE(m.GetZapisOdczyt(25) && m.KwotaInfo(25).Rodzaj == 1);
  EXPECT_FALSE(m.GetZapisOdczyt(23) || m.GetZapisOdczyt(34));
  EXPECT_EQ(m.KwotaInfo(48).Rodzaj, 0);
  EXPECT_EQ(m.GetTypPola(26), tpZlote);
  EXPECT_EQ(m.GetTypPola(40), tpZlote);
  EXPECT_EQ(m.GetTypPola(33), tpKwota);
}

TEST(Pit39Druk, SectionCAndTheBoxesPrintedAboveZero) {
  kalvar::test::RecordingMessages msg;
  TPit39_12 m;
  m.Oblicz();
  // Box 48 is skipped because GetDruk reports it as an unhandled box.
  auto drukowane = [&] {
    std::vector<int> w;
    for (int n = 20; n <= 49; ++n)
      if (n != 48 && m.GetDruk(n)) w.push_back(n);
    return w;
  };
  // Box 33 is computed, so always filled and printed.
  EXPECT_EQ(drukowane(), (std::vector<int>{26, 27, 29, 33, 34}));
  // With no revenue and no costs, the income box stays out of the declaration.
  EXPECT_FALSE(m.GetXml(23));

  // A revenue of 100 against costs of 150 gives a loss.
  m.SetKwota2(20, Currency(100));
  m.SetKwota2(21, Currency(150));
  m.SetKwota(36, Currency(5));
  m.SetKwota(49, Currency(1));
  // A loss: box 23 is printed only while 24 is 0, but written to the declaration.
  EXPECT_EQ(drukowane(), (std::vector<int>{20, 21, 22, 24, 26, 27, 29, 33, 34, 36, 49}));
  EXPECT_TRUE(m.GetXml(23));
  EXPECT_FALSE(m.GetDruk(28));  // no PIT/ZG
  EXPECT_TRUE(msg.empty());

  // Boxes below 20, above 49 and box 48 return false, and each logs one message naming the form
  // and the box.
  for (int n : {19, 48, 50}) EXPECT_FALSE(m.GetDruk(n)) << n;
  EXPECT_EQ(msg.texts(), (std::vector<std::string>{"PIT-39 (12) GetDruk brak obsługi poz.19",
                                                   "PIT-39 (12) GetDruk brak obsługi poz.48",
                                                   "PIT-39 (12) GetDruk brak obsługi poz.50"}));
}

TEST(Pit39Weryfikuj, OnlyThePublicBenefitRequestIsTheVersionsOwn) {
  TPit39_12 m;
  m.Oblicz();
  m.SetKwota2(20, Currency(600000));
  m.SetKwota2(21, Currency(350000));
  // Typed exempt income 125,000 leaves a base of 125,000 from an income of 250,000.
  m.SetKwota(25, Currency(125000));  // tax due 23,750: 1.5% is 356.25, cut to 356.20
  m.SetNrKRS("0000012345");
  // Only findings on the form's own boxes (20 and up) are collected.
  auto bledy = [&] {
    m.Weryfikuj();
    std::vector<std::string> w;
    for (const TBladWiersz& b : err().BledyTbl.rows())
      if (b.NrPola >= 20) w.push_back(std::to_string(b.NrPola) + ": " + b.OpisBL);
    return w;
  };
  // An amount exactly at the limit passes; 10 grosze above it gives the finding.
  m.SetKwota(49, Currency(356.20L));
  EXPECT_EQ(bledy(), std::vector<std::string>{});
  m.SetKwota(49, Currency(356.30L));
  EXPECT_EQ(bledy(), std::vector<std::string>{"49: Wnioskowana kwota przekracza kwotę możliwego odliczenia"});
  // The notice flag is set by the last SetKwota, as the PIT-38 test checks right after a set.
  EXPECT_TRUE(m.UwagaKwotaOPP.UwagaFlaga);
}

}  // namespace
