// The PIT-28S compute, print rules and checks of both versions on models filled in memory (no
// attachments).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/checks/errModule.h"
#include "model/lumpsum/uPit28S_25.h"
#include "model/lumpsum/uPit28S_26.h"
#include "support/model/NowyModel.h"
#include "support/model/TestDeklaracja.h"
#include "support/model/TestPodatnik.h"
#include "support/model/ZestawRyczaltu.h"

namespace {

std::unique_ptr<TCustPit28S> Model(int wersja) {
  auto m = ModelWersji<TCustPit28S, TPit28S_25, TPit28S_26>(wersja);
  m->Oblicz();
  return m;
}

using V = std::vector<std::string>;

// Returns worked out by hand, box by box: the typed boxes, then the boxes they give.
TEST(Pit28SOblicz, ReturnsWorkedOutByHand) {
  const ZeznanieReczne zeznania[] = {
      {"17% with losses", 26, {{18, Zl(200000)}, {68, Zl(5000)}},
       {{58, Zl(100)}, {72, Zl(195000)}, {73, Zl(5000)}, {82, Zl(5000)}, {92, Zl(195000)}, {150, Zl(195000)},
        {161, Zl(33150)}, {170, Zl(33150)}}},
      // The deduction split 60:40; the bases round half up and down.
      {"two rates", 26, {{10, Zl(60000)}, {13, Zl(40000)}, {68, Gr(250050)}},
       {{50, Zl(60)}, {53, Zl(40)}, {74, Gr(150030)}, {77, Gr(100020)}, {84, Gr(5849970)}, {142, Zl(58500)},
        {145, Zl(39000)}, {153, Zl(1755)}, {156, Zl(3900)}, {170, Zl(5655)}}},
      {"a deduction above the column's revenue", 26, {{10, Zl(1000)}, {68, Zl(5000)}},
       {{74, Zl(1000)}, {72, 0}, {84, 0}, {142, 0}, {170, 0}}},
      // The authority's revenue: five times the rate, at most 75%.
      {"authority at 3%", 26, {{40, Zl(1000)}}, {{59, Zl(100)}, {151, Zl(1000)}, {162, Zl(150)}, {170, Zl(150)}}},
      {"authority at 14%", 26, {{46, Zl(1000)}}, {{162, Zl(700)}}},
      {"authority at 15%", 26, {{47, Zl(1000)}}, {{162, Zl(750)}}},
      {"authority at 17%", 26, {{48, Zl(1000)}}, {{162, Zl(750)}}},
      {"business and the authority's revenue", 26, {{10, Zl(90000)}, {40, Zl(10000)}, {68, Zl(1000)}},
       {{50, Zl(90)}, {59, Zl(10)}, {74, Zl(900)}, {83, Zl(100)}, {93, Zl(9900)}, {151, Zl(9900)},
        {153, Zl(2673)}, {162, Zl(1485)}, {170, Zl(4158)}}},
      {"increases split by share", 26, {{10, Zl(50000)}, {13, Zl(50000)}, {95, Zl(1000)}},
       {{96, Zl(500)}, {99, Zl(500)}, {106, Zl(1000)}, {120, Zl(50500)}, {123, Zl(50500)}, {170, Zl(6565)}}},
      {"decreases and earlier decreases with the authority's revenue", 26,
       {{10, Zl(80000)}, {40, Zl(20000)}, {107, Zl(1000)}, {131, Zl(2000)}},
       {{108, Zl(800)}, {117, Zl(200)}, {118, Zl(1000)}, {129, Zl(19800)}, {130, Zl(99000)}, {132, Zl(1600)},
        {141, Zl(400)}, {142, Zl(77600)}, {151, Zl(19400)}, {162, Zl(2910)}}},
      {"earlier decreases above the revenue", 26, {{10, Zl(3000)}, {131, Zl(5000)}},
       {{130, Zl(3000)}, {131, Zl(3000)}, {132, Zl(3000)}, {142, 0}}},
      {"overpaid", 26, {{10, Zl(100000)}, {172, Zl(100)}, {173, Zl(3500)}},
       {{170, Zl(3000)}, {174, 0}, {175, Zl(400)}}},
      {"to pay", 26, {{10, Zl(100000)}, {172, Zl(100)}, {173, Zl(2000)}}, {{174, Zl(1100)}, {175, 0}}},
      // Revenue typed below 0 at 5.5%, before the revenue at 3%: the shares stay percents (the
      // 3% column 100.00, not 166.67; the 5.5% column 0, not -66.67), the deduction goes to 3%.
      {"revenue below 0 in another column", 26, {{11, Zl(-400)}, {10, Zl(1000)}, {68, Zl(100)}},
       {{50, Zl(100)}, {51, 0}, {74, Zl(100)}, {84, Zl(900)}, {142, Zl(900)}, {153, Zl(27)}, {170, Zl(27)}}},
      // The earlier decreases of the 10% and 12% columns: box 136 above box 135 is a valid return.
      {"earlier decreases in version 25", 25, {{13, Zl(10000)}, {14, Zl(30000)}, {131, Zl(4000)}},
       {{135, Zl(1000)}, {136, Zl(3000)}, {170, Zl(4140)}}},
  };
  PrzeliczZeznania(zeznania, Model);
}

TEST(Pit28SOblicz, NoRevenueClearsTheSharesAndPrintsTheColumnsAsZeros) {
  auto m = Model(26);
  m->SetKwota(68, Currency(100));
  m->SetKwota(95, Currency(100));
  for (int n = 50; n <= 67; ++n) EXPECT_TRUE(m->GetPusta(n)) << n;
  for (int n : {74, 82, 84, 92, 96, 104}) {
    EXPECT_EQ(R(*m, n), 0) << n;
    EXPECT_FALSE(m->GetPusta(n)) << n;
  }
  for (int n : {30, 39, 74, 82, 84, 92}) {
    EXPECT_TRUE(m->GetDruk(n)) << n;
    EXPECT_EQ(m->GetKwotaDruk(n), "0,00") << n;
  }
  EXPECT_FALSE(m->GetDruk(96));  // an increase goes to no column
  EXPECT_FALSE(m->GetDruk(120));
  EXPECT_TRUE(m->GetDruk(95));
  EXPECT_EQ(m->MaxOdDochPod().raw(), 0);
  EXPECT_EQ(m->GetFontSize(), 11);
  m->DodInfo1 = true;
  EXPECT_TRUE(m->GetZnacznik("bDod_Info_1"));
  EXPECT_FALSE(m->GetZnacznik("bDod_Info_2"));
  EXPECT_TRUE(m->GetZnacznik("bCel_Zloz_1"));
}

TEST(Pit28SOblicz, ColumnsPrintWithTheirRevenue) {
  auto m = Model(26);
  m->SetKwota(13, Currency(1000));
  for (int n : {13, 19, 33, 39, 53, 77, 87, 123, 145, 156}) EXPECT_TRUE(m->GetDruk(n)) << n;
  for (int n : {10, 30, 50, 74, 84, 120, 142, 153, 49, 83, 93, 162, 99, 135, 141}) EXPECT_FALSE(m->GetDruk(n)) << n;
  m->SetKwota(131, Currency(100));
  EXPECT_TRUE(m->GetDruk(135));
  EXPECT_FALSE(m->GetDruk(132));
  EXPECT_FALSE(m->GetDruk(141));
  m->SetKwota(44, Currency(100));
  EXPECT_TRUE(m->GetDruk(141));
  EXPECT_EQ(m->SumaRyczaltuMies().raw(), 0);
  for (int n = 176; n <= 187; ++n) m->SetKwota(n, Currency(10));
  EXPECT_EQ(m->SumaRyczaltuMies().raw(), Zl(120));
}

TEST(Pit28SOblicz, PaymentBoxesAndCorrectionKindInTheDeclaration) {
  auto m = Model(26);
  const V w = PozycjeSzczegolowe(*m);
  EXPECT_EQ(w.back(), "P_174=0.00");
  for (const std::string& e : w) EXPECT_NE(e.rfind("P_175", 0), 0u) << e;
  // The correction kind is written only for a correction that has one.
  EXPECT_NE(w.front().rfind("P_6A", 0), 0u);
  m->SetCelZloz(2, true);
  EXPECT_NE(PozycjeSzczegolowe(*m).front().rfind("P_6A", 0), 0u);
  m->SetRodzKorekty(1, true);
  EXPECT_EQ(PozycjeSzczegolowe(*m).front(), "P_6A=1");
}

class Pit28SWeryfikuj : public ::testing::Test {
 protected:
  TUrzadTestowy urzad_;
};

V Bledy() { return WierszeUstalen(err().BledyTbl); }

// A NIP only, no address, the OPP section as in every return; nothing else is checked, the
// earlier decreases of version 25 included.
TEST_F(Pit28SWeryfikuj, TaxpayerAndOpp) {
  struct Przypadek {
    int wersja;
    const char* id;
    bool opp;
    V bledy;
  };
  const Przypadek tabela[] = {
      {26, "5260250995", false, {}},
      {26, "44051401359", false, {"1: Nieprawidłowy NIP"}},
      {25, "44051401359", false, {"1: Nieprawidłowy NIP"}},
      {26, "5260250995", true, {"188: Numer KRS nie podany"}},
      {25, "5260250995", false, {}},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(std::to_string(p.wersja) + " " + p.id);
    auto m = Model(p.wersja);
    UstawPodatnika(*m, p.id);
    m->SetKwota(13, Currency(10000));
    m->SetKwota(14, Currency(30000));
    m->SetKwota(131, Currency(4000));
    if (p.opp) m->SetKwota(189, Currency(10));
    m->Weryfikuj();
    EXPECT_EQ(Bledy(), p.bledy);
    EXPECT_TRUE(err().OstrzezTbl.empty());
  }
}

}  // namespace
