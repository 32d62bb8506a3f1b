// The PIT-28 compute and print rules of both versions on models filled in memory (no
// attachments).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/lumpsum/uPit28_25.h"
#include "model/lumpsum/uPit28_26.h"
#include "support/RecordingMessages.h"
#include "support/model/NowyModel.h"
#include "support/model/TestDeklaracja.h"
#include "support/model/ZestawRyczaltu.h"

namespace {

// A version model with its recompute running.
std::unique_ptr<TCustPit28> Model(int wersja) {
  auto m = ModelWersji<TCustPit28, TPit28_25, TPit28_26>(wersja);
  m->Oblicz();
  return m;
}

// Returns worked out by hand, box by box: the typed boxes, then the boxes they give.
TEST(Pit28Oblicz, ReturnsWorkedOutByHand) {
  const ZeznanieReczne zeznania[] = {
      {"3% with losses of past years", 26, {{25, Zl(100000)}, {96, Zl(10000)}},
       {{62, Zl(100000)}, {75, Zl(100)}, {103, Zl(10000)}, {108, Zl(10000)}, {131, Zl(90000)}, {196, Zl(90000)},
        {211, Zl(2700)}, {231, Zl(2700)}}},
      // Half of twelve monthly health contributions of 626.93 zł (revenue 60-300 thousand).
      {"health contributions of 2023", 26, {{25, Zl(100000)}, {104, Gr(376158)}},
       {{106, Gr(376158)}, {120, Gr(376158)}, {131, Gr(9623842)}, {196, Zl(96238)}, {211, Gr(288714)},
        {231, Zl(2887)}}},
      // The same with the monthly 559.89 zł of 2022, split 60:40 between 5.5% and 17%.
      {"health contributions of 2022", 25, {{26, Zl(60000)}, {33, Zl(40000)}, {104, Gr(335934)}},
       {{76, Zl(60)}, {85, Zl(40)}, {121, Gr(201560)}, {128, Gr(134374)}, {197, Zl(57984)}, {206, Zl(38656)},
        {212, Gr(318912)}, {221, Gr(657152)}, {231, Zl(9761)}}},
      // The health contributions are split by business revenue with the authority's revenue
      // (3% here): 90% to box 120, 10% to the authority's column; 2,673 + 1,485 due.
      {"health contributions with the authority's revenue, version 25", 25,
       {{25, Zl(90000)}, {64, Zl(10000)}, {104, Zl(1000)}},
       {{120, Zl(900)}, {129, Zl(100)}, {131, Zl(89100)}, {142, Zl(9900)}, {207, Zl(9900)}, {222, Zl(1485)},
        {231, Zl(4158)}}},
      {"health contributions with the authority's revenue, version 26", 26,
       {{25, Zl(90000)}, {64, Zl(10000)}, {104, Zl(1000)}},
       {{120, Zl(900)}, {129, Zl(100)}, {231, Zl(4158)}}},
      // 8.5% rental: 104.975 rounds half up.
      {"private rental", 26, {{45, Gr(123456)}},
       {{47, Gr(123456)}, {53, Gr(123456)}, {77, Zl(100)}, {133, Gr(123456)}, {198, Zl(1235)}, {213, Gr(10498)},
        {231, Zl(105)}}},
      {"private rental at the limit", 26, {{45, Zl(100000)}}, {{213, Zl(8500)}}},
      // The authority's revenue: five times the rate, at most 75%.
      {"authority at 2%", 26, {{63, Zl(10000)}}, {{86, Zl(100)}, {207, Zl(10000)}, {222, Zl(1000)}, {223, Zl(1000)}}},
      {"authority at 14%", 26, {{70, Zl(1000)}}, {{222, Zl(700)}}},
      {"authority at 15%", 26, {{71, Zl(1000)}}, {{222, Zl(750)}}},
      {"authority at 17%", 26, {{72, Zl(1000)}}, {{222, Zl(750)}}},
      // Decreases of earlier years are capped at the revenue left, then split like it.
      {"earlier decreases above the revenue", 26, {{25, Zl(3000)}, {183, Zl(5000)}},
       {{182, Zl(3000)}, {183, Zl(3000)}, {185, Zl(3000)}, {196, 0}, {231, 0}}},
      {"overpaid", 26, {{25, Zl(100000)}, {235, Zl(4000)}}, {{231, Zl(3000)}, {236, 0}, {237, Zl(1000)}}},
      {"to pay with the exemption amount", 26, {{25, Zl(100000)}, {233, Zl(500)}, {235, Zl(1000)}},
       {{236, Zl(2500)}, {237, 0}}},
      // Revenue typed below 0 at 5.5%, before the revenue at 3%: the shares stay percents (the
      // 3% column 100.00, not 166.67; the 5.5% column 0, not -66.67), the losses go to 3%.
      {"revenue below 0 in another column", 26, {{26, Zl(-400)}, {25, Zl(1000)}, {96, Zl(100)}},
       {{75, Zl(100)}, {76, 0}, {108, Zl(100)}, {131, Zl(900)}, {196, Zl(900)}, {211, Zl(27)}, {231, Zl(27)}}},
      // Increases and decreases typed in version 26, split by business revenue.
      {"increases and decreases", 26, {{25, Zl(60000)}, {28, Zl(40000)}, {144, Zl(1000)}, {157, Zl(500)}},
       {{146, Zl(600)}, {149, Zl(400)}, {156, Zl(1000)}, {159, Zl(300)}, {162, Zl(200)}, {169, Zl(500)},
        {172, Zl(60300)}, {175, Zl(40200)}, {182, Zl(100500)}}},
  };
  PrzeliczZeznania(zeznania, Model);
}

// The largest amounts, one of them below 0, leave a whole business revenue of one grosz: a
// column's share of an increase is still at most the whole increase, and the sum of the split
// is the increase (the sanitizer build reports any overflow).
TEST(Pit28Oblicz, ASplitNeverPassesTheAmountSplit) {
  auto m = Model(26);
  m->SetKwota(26, Currency::fromRaw(-kMaxKwotaWpisu.raw() + Gr(1)));
  m->SetKwota(25, kMaxKwotaWpisu);
  m->SetKwota(144, kMaxKwotaWpisu);
  EXPECT_EQ(R(*m, 62), Gr(1));
  EXPECT_EQ(R(*m, 146), kMaxKwotaWpisu.raw());
  EXPECT_EQ(R(*m, 147), 0);
  EXPECT_EQ(R(*m, 156), kMaxKwotaWpisu.raw());
}

TEST(Pit28Oblicz, NothingTypedLeavesTheSplitsEmpty) {
  for (int wersja : {25, 26}) {
    SCOPED_TRACE(wersja);
    auto m = Model(wersja);
    for (int n = 74; n <= 95; ++n) EXPECT_TRUE(m->GetPusta(n)) << n;
    for (auto [od, do_] : {std::pair{107, 129}, {145, 155}, {158, 168}, {184, 194}})
      for (int n = od; n <= do_; ++n) {
        EXPECT_TRUE(m->GetPusta(n)) << n;
        EXPECT_EQ(R(*m, n), 0) << n;
      }
    for (int n : {62, 73, 143, 182, 223, 231, 236, 237}) {
      EXPECT_FALSE(m->GetPusta(n)) << n;
      EXPECT_EQ(R(*m, n), 0) << n;
    }
    // A share typed and revenue gone again: the shares empty once more.
    m->SetKwota(25, Currency(100));
    EXPECT_EQ(R(*m, 75), Zl(100));
    m->SetKwota(25, Currency());
    EXPECT_TRUE(m->GetPusta(75));
  }
}

// Deductions typed without their attachments are capped: the PIT/D ones at what remains, the
// lump-sum due never below 0.
TEST(Pit28Oblicz, DeductionsAreCappedAtWhatRemains) {
  auto m = Model(26);
  m->SetKwota(25, Currency(3000));
  m->SetKwota(100, Currency(5000));
  EXPECT_EQ(R(*m, 100), Zl(3000));
  EXPECT_EQ(R(*m, 101), 0);
  m->SetZaplSpolPod(recKwota{Currency(4000), false});
  m->Oblicz();
  EXPECT_EQ(R(*m, 97), Zl(3000));  // up to the revenue
  EXPECT_EQ(m->LimitZaplSpolPod().raw(), Zl(3000));
  m->SetKwota(224, Currency(50));
  m->SetKwota(230, Currency(80));
  EXPECT_EQ(R(*m, 227), Zl(50));
  EXPECT_EQ(R(*m, 230), Zl(50));
  EXPECT_EQ(R(*m, 231), 0);
  EXPECT_EQ(m->SumaRyczaltuMies().raw(), 0);
  for (int n = 238; n <= 249; ++n) m->SetKwota(n, Currency(100));
  EXPECT_EQ(m->SumaRyczaltuMies().raw(), Zl(1200));
}

TEST(Pit28Oblicz, FontSizeFollowsTheRevenue) {
  const std::pair<std::int64_t, int> przypadki[] = {
      {Zl(100000), 10}, {Zl(100000) + 100, 9}, {Zl(1000000), 9}, {Zl(1000000) + 100, 8}};
  for (const auto& [przychod, rozmiar] : przypadki) {
    auto m = Model(26);
    m->SetKwota(25, Currency::fromRaw(przychod - Zl(1)));
    m->SetKwota(63, Currency(1));  // the authority's revenue counts too
    EXPECT_EQ(m->GetFontSize(), rozmiar) << przychod;
  }
}

TEST(Pit28Oblicz, ExemptionSquaresAndYear) {
  auto m = Model(26);
  m->SetZwol(1, true);
  m->SetZwol(2, true);
  EXPECT_TRUE(!m->Zwol1 && m->Zwol2 && !m->Zwol3);
  m->SetZwol(2, false);
  EXPECT_TRUE(!m->Zwol1 && !m->Zwol2 && !m->Zwol3);
  m->SetZwol(4, true);
  EXPECT_TRUE(!m->Zwol1 && !m->Zwol2 && !m->Zwol3);
  EXPECT_EQ(m->GetZwolRok(), 0);
  m->SetKwota(232, Currency(2020));
  EXPECT_EQ(m->GetZwolRokStr(), "2020");
  m->Ulga2 = true;
  EXPECT_TRUE(m->GetKwadrat(21));
  EXPECT_FALSE(m->GetKwadrat(22));
  // The printed form reads the ticks by name.
  m->SetZwol(3, true);
  m->DodInfo2 = true;
  m->OppZgoda = true;
  for (const char* n : {"bZwol_3", "bDod_Info_2", "b21", "bZgodaOPP"}) EXPECT_TRUE(m->GetZnacznik(n)) << n;
  for (const char* n : {"bZwol_1", "bZwol_2", "bDod_Info_1", "b19", "bZwol_4"}) EXPECT_FALSE(m->GetZnacznik(n)) << n;
}

TEST(Pit28Druk, ExemptionFromAllRevenueHidesThePaymentBoxes) {
  auto m = Model(26);
  m->SetKwota(25, Currency(100000));
  m->SetKwota(235, Currency(1000));
  m->SetKwota(238, Currency(100));
  EXPECT_TRUE(m->GetDruk(235));
  EXPECT_TRUE(m->GetDruk(238));
  m->SetZwol(1, true);
  for (int n : {235, 236, 237, 238, 249}) EXPECT_FALSE(m->GetDruk(n)) << n;
  // Their declaration rule stays: the amount to pay is written.
  EXPECT_TRUE(m->GetXml(236));
  EXPECT_FALSE(m->GetXml(237));
  EXPECT_FALSE(m->GetXml(235));
}

TEST(Pit28Druk, PaymentBoxesInTheDeclaration) {
  auto m = Model(26);
  EXPECT_TRUE(m->GetXml(236));  // nothing to pay and nothing overpaid: 0 to pay
  EXPECT_FALSE(m->GetXml(237));
  const std::vector<std::string> w = PozycjeSzczegolowe(*m);
  EXPECT_NE(std::find(w.begin(), w.end(), "P_236=0"), w.end());
  for (const std::string& e : w) EXPECT_NE(e.rfind("P_237", 0), 0u) << e;
  m->SetKwota(235, Currency(10));
  EXPECT_FALSE(m->GetXml(236));
  EXPECT_TRUE(m->GetXml(237));
}

TEST(Pit28Druk, ColumnsPrintWithTheirRevenue) {
  auto m = Model(26);
  // No revenue: the revenue after deductions and the lump sum of every column print as zeros.
  for (int n : {130, 133, 141, 210, 221}) EXPECT_TRUE(m->GetDruk(n)) << n;
  EXPECT_FALSE(m->GetDruk(75));
  m->SetKwota(28, Currency(1000));  // 10%
  EXPECT_TRUE(m->GetDruk(55));
  EXPECT_TRUE(m->GetDruk(79));
  EXPECT_TRUE(m->GetDruk(200));
  EXPECT_TRUE(m->GetDruk(175));  // its share is above 0
  EXPECT_FALSE(m->GetDruk(171));
  EXPECT_FALSE(m->GetDruk(131));
  EXPECT_FALSE(m->GetDruk(149));  // no increases
  m->SetKwota(144, Currency(10));
  EXPECT_TRUE(m->GetDruk(149));
  EXPECT_FALSE(m->GetDruk(145));
  EXPECT_FALSE(m->GetDruk(155));  // no authority's revenue
  EXPECT_FALSE(m->GetDruk(119));
  m->SetKwota(63, Currency(10));
  EXPECT_TRUE(m->GetDruk(155));
  EXPECT_TRUE(m->GetDruk(119));
  // Version 25 prints the increases from PIT/WZR only above 0, its authority split whenever
  // the authority has revenue.
  auto v25 = Model(25);
  v25->SetKwota(63, Currency(10));
  EXPECT_FALSE(v25->GetDruk(144));
  EXPECT_TRUE(v25->GetDruk(155));
}

TEST(Pit28Druk, ABoxWithoutAValueIsReported) {
  kalvar::test::RecordingMessages komunikaty;
  auto m = Model(25);
  for (int n : {21, 23, 234, 251}) EXPECT_FALSE(m->GetDruk(n)) << n;
  ASSERT_EQ(komunikaty.count(), 4u);
  EXPECT_EQ(komunikaty.texts()[0], "PIT-28 (25) GetDruk brak obsługi poz.21");
}

}  // namespace
