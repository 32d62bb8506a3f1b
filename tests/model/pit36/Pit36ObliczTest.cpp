// The PIT-36 compute of 2022 and 2023 on models filled in memory (domestic amounts through the
// income-source codes, entered boxes, contributions, loss of rights; foreign amounts through a
// test subclass until PIT/ZG fills them). Box numbers are those of 2023 unless a case says 2022;
// the amounts are worked out by hand from the scale of art. 27 ust. 1 (12% less 3,600.00 zł up
// to 120,000.00 zł, 10,800.00 zł + 32% above).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/pit36/uPit36_30.h"
#include "model/pit36/uPit36_31.h"
#include "support/model/NowyModel.h"

namespace {

constexpr std::int64_t kZl = 10000;
constexpr std::int64_t kGr = 100;

// A version whose PIT/ZG amounts a test sets.
template <class M>
struct Zagraniczny : M {
  void Zagr(int osoba, const TzPitZG& zg, std::int64_t dochod, std::int64_t podatek) {
    this->ZGOsoby(osoba) = zg;
    this->ZG_Dochod(osoba) = Currency::fromRaw(dochod);
    this->ZG_Podatek(osoba) = Currency::fromRaw(podatek);
    this->Oblicz();
  }
};

template <class M>
std::unique_ptr<Zagraniczny<M>> Model(std::uint8_t sposob) {
  auto m = std::make_unique<Zagraniczny<M>>();
  m->SetSposob(sposob);
  m->Oblicz();
  return m;
}

std::int64_t R(const TPitGL& m, int n) { return m.GetKwota(n).raw(); }
void Ustaw(TPitGL& m, int n, std::int64_t raw) { m.SetKwota(n, Currency::fromRaw(raw)); }
void PL(TCustPit36& m, int kod, std::int64_t raw) { m.SetPolePL(kod, recKwota{Currency::fromRaw(raw), false}); }
void Skladki(TPitGL& m, std::int64_t pod, std::int64_t mal = 0) {
  m.SetZaplSpolPod(recKwota{Currency::fromRaw(pod), false});
  m.SetZaplSpolMal(recKwota{Currency::fromRaw(mal), false});
}

TEST(Pit36Oblicz, EmployeeFilingIndividually) {
  auto m = Model<TPit36_31>(0);
  PL(*m, 1, 100000 * kZl);
  PL(*m, 2, 3000 * kZl);             // 12 × 250 zł
  Skladki(*m, 13710 * kZl);          // 13.71% of the revenue
  Ustaw(*m, 81, 9000 * kZl);
  Ustaw(*m, 409, 9000 * kZl);
  EXPECT_EQ(R(*m, 77), 100000 * kZl);
  EXPECT_EQ(R(*m, 79), 97000 * kZl);
  EXPECT_EQ(R(*m, 80), 0);
  EXPECT_EQ(R(*m, 131), 100000 * kZl);
  EXPECT_EQ(R(*m, 132), 3000 * kZl);
  EXPECT_EQ(R(*m, 133), 97000 * kZl);
  EXPECT_EQ(R(*m, 134), 9000 * kZl);
  EXPECT_EQ(R(*m, 200), 13710 * kZl);
  EXPECT_EQ(R(*m, 202), 83290 * kZl);
  EXPECT_EQ(R(*m, 222), 83290 * kZl);
  EXPECT_EQ(R(*m, 282), 83290 * kZl);
  EXPECT_EQ(R(*m, 285), 83290 * kZl);
  EXPECT_EQ(R(*m, 286), 6394 * kZl + 80 * kGr);  // 9,994.80 − 3,600
  EXPECT_EQ(R(*m, 296), 6395 * kZl);
  EXPECT_EQ(R(*m, 297), 9000 * kZl);
  EXPECT_EQ(R(*m, 298), 0);
  EXPECT_EQ(R(*m, 299), 2605 * kZl);
  EXPECT_EQ(R(*m, 423), 0);
  EXPECT_EQ(R(*m, 425), 2605 * kZl);
  EXPECT_EQ(R(*m, 426), 2605 * kZl);
  EXPECT_EQ(m->MaxKwotaOPP().raw(), 95 * kZl + 90 * kGr);  // 1.5% = 95.925, whole 10 groszy
  EXPECT_EQ(m->DochodDoUlgiNaDziecko().raw(), 83290 * kZl);
  EXPECT_EQ(m->SumaZaliczek().raw(), 9000 * kZl);
}

// Both versions from the same entries: the boxes of 2022 are those of 2023 through Poz.
TEST(Pit36Oblicz, BothVersionsComputeAlike) {
  auto v30 = Model<TPit36_30>(1);
  auto v31 = Model<TPit36_31>(1);
  for (TCustPit36* m : {static_cast<TCustPit36*>(v30.get()), static_cast<TCustPit36*>(v31.get())}) {
    PL(*m, 1, 200000 * kZl);
    PL(*m, 2, 3000 * kZl);
    PL(*m, 11, 20000 * kZl);
    PL(*m, 12, 3000 * kZl);
    PL(*m, 17, 5000 * kZl);  // spouse's art. 18 rights
    PL(*m, 18, 1000 * kZl);
    Skladki(*m, 8000 * kZl, 4000 * kZl);
    Ustaw(*m, m->Poz(218), 1000 * kZl);  // taxpayer's losses of past years
    Ustaw(*m, m->Poz(226), 500 * kZl);   // R&D relief
    Ustaw(*m, m->Poz(308), 99 * kZl);    // additions to tax
  }
  for (int n30 : {149, 211, 222, 223, 242, 243, 302, 305, 306, 311, 316})
    EXPECT_EQ(R(*v30, n30), R(*v31, v31->Poz(n30))) << "box " << n30;
  // taxpayer 197,000 − 1,000 − 8,000 − 500 = 187,500; spouse 21,000 − 4,000 = 17,000
  EXPECT_EQ(R(*v31, 282), 204500 * kZl);
  EXPECT_EQ(R(*v31, 285), 102250 * kZl);
  EXPECT_EQ(R(*v31, 286), 2 * (8670 * kZl));  // 2 × (12% × 102,250 − 3,600)
  EXPECT_EQ(R(*v31, 296), 17439 * kZl);       // 17,340 + 99
  EXPECT_EQ(v31->DochodDoUlgiNaDziecko().raw(), (197000 + 21000 - 8000 - 4000) * kZl);
}

TEST(Pit36Oblicz, FilingMethodsHalveTheBaseAndDoubleTheTax) {
  struct Przypadek {
    std::uint8_t sposob;
    std::int64_t b302, b305, b306;  // version 30: base, rounded base, scale tax (złoty)
  };
  const Przypadek przypadki[] = {
      {1, 214000, 107000, 18480},  // 2 × (12,840 − 3,600)
      {2, 214000, 107000, 18480},
      {0, 197000, 197000, 35440},  // 10,800 + 32% × 77,000; the spouse left out
      {3, 197000, 98500, 16440},   // 2 × (11,820 − 3,600)
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(static_cast<int>(p.sposob));
    auto m = Model<TPit36_30>(p.sposob);
    PL(*m, 1, 200000 * kZl);
    PL(*m, 2, 3000 * kZl);
    PL(*m, 11, 20000 * kZl);
    PL(*m, 12, 3000 * kZl);
    EXPECT_EQ(R(*m, 302), p.b302 * kZl);
    EXPECT_EQ(R(*m, 305), p.b305 * kZl);
    EXPECT_EQ(R(*m, 306), p.b306 * kZl);
  }
}

TEST(Pit36Oblicz, ScaleOfBothYears) {
  struct Przypadek {
    std::int64_t podstawa, zaokr, podatek;  // ten-thousandths
  };
  const Przypadek przypadki[] = {
      {30000 * kZl, 30000 * kZl, 0},                      // 3,600 − 3,600
      {25000 * kZl, 25000 * kZl, 0},                      // below 0: none
      {120000 * kZl, 120000 * kZl, 10800 * kZl},
      {120000 * kZl + 50 * kGr, 120001 * kZl, 10800 * kZl + 32 * kGr},  // rounds into the second bracket
      {150000 * kZl, 150000 * kZl, 20400 * kZl},
      {40004 * kZl, 40004 * kZl, 1200 * kZl + 48 * kGr},
  };
  for (bool v30 : {true, false}) {
    for (const Przypadek& p : przypadki) {
      SCOPED_TRACE(std::to_string(p.podstawa) + (v30 ? " 2022" : " 2023"));
      std::unique_ptr<TCustPit36> m;
      if (v30)
        m = Model<TPit36_30>(0);
      else
        m = Model<TPit36_31>(0);
      PL(*m, 1, p.podstawa);
      EXPECT_EQ(R(*m, m->Poz(302)), p.podstawa);
      EXPECT_EQ(R(*m, m->Poz(305)), p.zaokr);
      EXPECT_EQ(R(*m, m->Poz(306)), p.podatek);
    }
  }
  // Jointly: half of 200,000.49 is 100,000.245, whole złoty 100,000.
  auto m = Model<TPit36_31>(1);
  PL(*m, 1, 200000 * kZl + 49 * kGr);
  EXPECT_EQ(R(*m, 285), 100000 * kZl);
  EXPECT_EQ(R(*m, 286), 16800 * kZl);
}

// Art. 27 ust. 8: exempt foreign income raises the rate. Rate = scale tax of the base with the
// foreign income (B, whole złoty) over B, in percent to 2 decimals, applied to the rounded base.
TEST(Pit36Oblicz, ExemptForeignIncomeRaisesTheRate) {
  struct Przypadek {
    const char* opis;
    std::uint8_t sposob;
    std::int64_t kod1, kod2, kod11, kod12;  // złoty
    std::int64_t zagrPod, zagrMal;          // ten-thousandths
    std::int64_t b285, b286;                // złoty, ten-thousandths
  };
  const Przypadek przypadki[] = {
      // B 60,000, T 3,600.00, rate 6.00: 50,000 × 6% = 3,000.00
      {"individually, 6%", 0, 50000, 0, 0, 0, 10000 * kZl, 0, 50000, 3000 * kZl},
      // B 93,290, T 7,594.80, rate 8.14 (8.1410...): 83,290 × 8.14% = 6,779.806
      {"individually, 8.14%", 0, 86290, 3000, 0, 0, 10000 * kZl, 0, 83290, 6779 * kZl + 81 * kGr},
      // B (214,000 + 10,000) / 2 = 112,000, T 9,840.00, rate 8.79 (8.7857): 107,000 × 2 × 8.79%
      {"jointly, taxpayer's income", 1, 200000, 3000, 20000, 3000, 10000 * kZl, 0, 107000, 18810 * kZl + 60 * kGr},
      {"jointly, spouse's income", 1, 200000, 3000, 20000, 3000, 0, 10000 * kZl, 107000, 18810 * kZl + 60 * kGr},
      // The spouse's foreign income does not count filing individually: plain scale of 197,000.
      {"individually, spouse's income ignored", 0, 200000, 3000, 0, 0, 0, 10000 * kZl, 197000, 35440 * kZl},
      // A rate base that rounds to 0 zł gives no tax (the rate has nothing to divide by).
      {"base 0, 0.30 abroad", 0, 0, 0, 0, 0, 30 * kGr, 0, 0, 0},
      {"base 0, 0.80 abroad jointly", 1, 0, 0, 0, 0, 80 * kGr, 0, 0, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    auto m = Model<TPit36_31>(p.sposob);
    if (p.kod1) PL(*m, 1, p.kod1 * kZl);
    if (p.kod2) PL(*m, 2, p.kod2 * kZl);
    if (p.kod11) PL(*m, 11, p.kod11 * kZl);
    if (p.kod12) PL(*m, 12, p.kod12 * kZl);
    m->Zagr(0, TzPitZG{}, p.zagrPod, 0);
    m->Zagr(1, TzPitZG{}, p.zagrMal, 0);
    EXPECT_EQ(R(*m, 283), p.zagrPod);
    EXPECT_EQ(R(*m, 284), p.sposob == 1 ? p.zagrMal : 0);
    EXPECT_EQ(R(*m, 285), p.b285 * kZl);
    EXPECT_EQ(R(*m, 286), p.b286);
    EXPECT_FALSE(m->GetPusta(286));
  }
}

// Part E: each revenue and cost box of a domestic row is the entry plus the person's foreign
// amount; a sub-row nets with its row; income and loss from the same two sums.
TEST(Pit36Oblicz, IncomeSourceRows) {
  {
    auto m = Model<TPit36_31>(0);
    PL(*m, 1, 10000 * kZl);
    PL(*m, 2, 3000 * kZl);
    TzPitZG zg;
    zg.Wyn_Przych = 2000;
    zg.Gos_Przych = 500;  // a foreign business loss adds nothing and is not a loss of the row
    zg.Gos_Koszty = 800;
    m->Zagr(0, zg, 0, 0);
    EXPECT_EQ(R(*m, 77), 12000 * kZl);
    EXPECT_EQ(R(*m, 78), 3000 * kZl);
    EXPECT_EQ(R(*m, 79), 9000 * kZl);
    EXPECT_EQ(R(*m, 87), 500 * kZl);
    EXPECT_EQ(R(*m, 88), 800 * kZl);
    EXPECT_EQ(R(*m, 89), 0);
    EXPECT_EQ(R(*m, 90), 0);
    recKwota wpis;
    m->GetPolePL(1, wpis);
    EXPECT_EQ(wpis.Kwota.raw(), 10000 * kZl);  // the entry keeps what the user typed
  }
  struct Przypadek {
    const char* opis;
    bool v30;
    std::int64_t wiersz[4], czesc[4];  // row and sub-row: revenue, costs (złoty)
    int kody[2], polaCzesci[2];        // row codes; the sub-row's codes (2023) or boxes (2022)
    int dochod, strata, suma;          // boxes
    std::int64_t oczekDochod;
  };
  const Przypadek przypadki[] = {
      {"2022 employment with its 50% part", true, {1000, 3000}, {5000, 2500}, {1, 2}, {94, 95}, 91, 92, 149, 500},
      {"2023 employment with its 50% part", false, {1000, 3000}, {5000, 2500}, {1, 2}, {21, 22}, 79, 80, 133, 500},
      {"2023 art. 13 with the mandate contracts", false, {1000, 3000}, {5000, 2500}, {3, 4}, {23, 24}, 100, 101, 133, 500},
      {"2023 art. 18 rights with the 50% part", false, {1000, 3000}, {5000, 2500}, {7, 8}, {25, 26}, 107, 108, 133, 500},
      {"2022 rent", true, {3000, 1000}, {0, 0}, {5, 6}, {0, 0}, 119, 120, 149, 2000},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    std::unique_ptr<TCustPit36> m;
    if (p.v30)
      m = Model<TPit36_30>(0);
    else
      m = Model<TPit36_31>(0);
    PL(*m, p.kody[0], p.wiersz[0] * kZl);
    PL(*m, p.kody[1], p.wiersz[1] * kZl);
    if (p.polaCzesci[0]) {
      if (p.v30) {
        Ustaw(*m, p.polaCzesci[0], p.czesc[0] * kZl);
        Ustaw(*m, p.polaCzesci[1], p.czesc[1] * kZl);
      } else {
        PL(*m, p.polaCzesci[0], p.czesc[0] * kZl);
        PL(*m, p.polaCzesci[1], p.czesc[1] * kZl);
      }
    }
    EXPECT_EQ(R(*m, p.dochod), p.oczekDochod * kZl);
    EXPECT_EQ(R(*m, p.strata), 0);
    EXPECT_EQ(R(*m, p.suma), p.oczekDochod * kZl);
  }
  // Other sources with internships and maternity benefit, pensions, and a loss row that the
  // income total leaves out (2022).
  auto m = Model<TPit36_30>(0);
  PL(*m, 9, 1000 * kZl);
  PL(*m, 10, 2000 * kZl);
  Ustaw(*m, 145, 800 * kZl);
  Ustaw(*m, 146, 500 * kZl);
  Ustaw(*m, 96, 4000 * kZl);
  Ustaw(*m, 128, 100 * kZl);  // paid disposal of things at a loss of 50
  Ustaw(*m, 129, 150 * kZl);
  Ustaw(*m, 93, 10 * kZl);
  Ustaw(*m, 98, 20 * kZl);
  Ustaw(*m, 144, 30 * kZl);
  EXPECT_EQ(R(*m, 142), 300 * kZl);
  EXPECT_EQ(R(*m, 143), 0);
  EXPECT_EQ(R(*m, 97), 4000 * kZl);
  EXPECT_EQ(R(*m, 130), 0);
  EXPECT_EQ(R(*m, 131), 50 * kZl);
  EXPECT_EQ(R(*m, 147), (1000 + 800 + 500 + 4000 + 100) * kZl);
  EXPECT_EQ(R(*m, 148), (2000 + 150) * kZl);
  EXPECT_EQ(R(*m, 149), 4300 * kZl);
  EXPECT_EQ(R(*m, 150), 60 * kZl);
}

TEST(Pit36Oblicz, LossesContributionsAndDeductionsFromIncome) {
  struct Przypadek {
    const char* opis;
    std::uint8_t sposob;
    std::int64_t dochod, straty, skladki, ulga;  // złoty: income (code 1), 198, contributions, 206
    std::int64_t b200, b202, b222;
  };
  const Przypadek przypadki[] = {
      {"contributions above the income", 0, 10000, 2000, 9000, 0, 8000, 0, 0},
      {"losses above the income", 0, 10000, 12000, 500, 0, 0, 0, 0},
      {"a relief above what remains", 0, 10000, 0, 1000, 20000, 1000, 9000, 0},
      {"plain", 0, 10000, 1000, 1000, 500, 1000, 8000, 7500},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    auto m = Model<TPit36_31>(p.sposob);
    PL(*m, 1, p.dochod * kZl);
    Ustaw(*m, 198, p.straty * kZl);
    Ustaw(*m, 206, p.ulga * kZl);
    Skladki(*m, p.skladki * kZl);
    EXPECT_EQ(R(*m, 200), p.b200 * kZl);
    EXPECT_EQ(R(*m, 202), p.b202 * kZl);
    EXPECT_EQ(R(*m, 222), p.b222 * kZl);
    EXPECT_EQ(R(*m, 206), p.ulga * kZl);  // an entered relief is not capped
  }
  // The spouse's amounts count only while its part is in use.
  for (std::uint8_t sposob : {0, 1, 3}) {
    SCOPED_TRACE(static_cast<int>(sposob));
    auto m = Model<TPit36_31>(sposob);
    PL(*m, 11, 5000 * kZl);
    Skladki(*m, 0, 1000 * kZl);
    Ustaw(*m, 225, 700 * kZl);  // the spouse's housing deduction, without PIT/D
    const bool w = sposob == 1;
    EXPECT_EQ(R(*m, 135), w ? 5000 * kZl : 0);
    EXPECT_EQ(m->GetPusta(135), !w);  // the spouse's table is emptied, not zeroed
    EXPECT_EQ(R(*m, 201), w ? 1000 * kZl : 0);
    EXPECT_EQ(R(*m, 203), w ? 4000 * kZl : 0);
    EXPECT_EQ(R(*m, 223), w ? 4000 * kZl : 0);
    EXPECT_EQ(R(*m, 225), 700 * kZl);  // capped only while the spouse part is in use
    EXPECT_EQ(R(*m, 271), w ? 3300 * kZl : 0);
    EXPECT_FALSE(m->GetPusta(203));
    recKwota wpis;
    m->GetPolePL(11, wpis);
    EXPECT_EQ(wpis.Pusta, !w);
  }
  // The housing deduction is capped at the income after deductions also without PIT/D.
  auto m = Model<TPit36_31>(0);
  PL(*m, 1, 1000 * kZl);
  Ustaw(*m, 224, 1500 * kZl);
  EXPECT_EQ(R(*m, 224), 1000 * kZl);
  EXPECT_EQ(R(*m, 270), 0);
}

TEST(Pit36Oblicz, BaseCorrections) {
  // Loss of the right to deductions in special agricultural production: the loss of the row
  // takes what it can, the rest raises the base.
  {
    auto m = Model<TPit36_31>(0);
    Ustaw(*m, 94, 3000 * kZl);  // costs without revenue: a loss of 3,000
    m->SetUtrataPrawaPod(2, Currency(5000));
    EXPECT_EQ(R(*m, 96), 3000 * kZl);
    EXPECT_EQ(R(*m, 228), 5000 * kZl);
    EXPECT_EQ(R(*m, 234), 3000 * kZl);
    EXPECT_EQ(R(*m, 238), 0);
    EXPECT_EQ(R(*m, 230), 2000 * kZl);
    EXPECT_EQ(R(*m, 282), 2000 * kZl);
    Ustaw(*m, 94, 0);  // no loss: the whole amount, with the business amount beside it
    m->SetUtrataPrawaPod(1, Currency(700));
    EXPECT_EQ(R(*m, 230), 5700 * kZl);
    EXPECT_EQ(R(*m, 232) + R(*m, 234), 0);
  }
  // 2023 takes the trade-transaction corrections as entered: without a loss a decrease of the
  // loss of 400 is added to the base; a deduction of earlier values above the base is cut.
  {
    auto m = Model<TPit36_31>(0);
    PL(*m, 1, 10000 * kZl);
    Ustaw(*m, 244, 400 * kZl);
    EXPECT_EQ(R(*m, 242), 0);
    EXPECT_EQ(R(*m, 246), 0);
    EXPECT_EQ(R(*m, 248), 400 * kZl);
    EXPECT_EQ(R(*m, 270), 10400 * kZl);
    Ustaw(*m, 272, 100 * kZl);
    Ustaw(*m, 274, 300 * kZl);
    EXPECT_EQ(R(*m, 276), 10200 * kZl);
    Ustaw(*m, 278, 12000 * kZl);
    EXPECT_EQ(R(*m, 278), 10200 * kZl);
    EXPECT_EQ(R(*m, 280), 0);
    EXPECT_EQ(R(*m, 282), 0);
  }
}

TEST(Pit36Oblicz, TaxDueAdditionsAndArt30g) {
  struct Przypadek {
    std::int64_t doliczenia, b296;  // ten-thousandths
  };
  // With no income the tax is the additions: 1,234.50 is due as 1,235, 1,234.49 as 1,234.
  for (const Przypadek& p : {Przypadek{1234 * kZl + 50 * kGr, 1235 * kZl}, Przypadek{1234 * kZl + 49 * kGr, 1234 * kZl}}) {
    auto m = Model<TPit36_31>(0);
    Ustaw(*m, 288, p.doliczenia);
    EXPECT_EQ(R(*m, 291), p.doliczenia);
    EXPECT_EQ(R(*m, 294), p.doliczenia);
    EXPECT_EQ(R(*m, 296), p.b296);
  }
  // The art. 30g tax due of both persons above the tax due: 2,000.40 − 1,000, whole złoty.
  auto m = Model<TPit36_31>(1);
  Ustaw(*m, 288, 1000 * kZl);
  Ustaw(*m, 306, 1500 * kZl + 40 * kGr);  // taxpayer, January
  Ustaw(*m, 383, 500 * kZl);             // spouse, July
  EXPECT_EQ(R(*m, 337), 1500 * kZl + 40 * kGr);
  EXPECT_EQ(R(*m, 389), 500 * kZl);
  EXPECT_EQ(R(*m, 410), 1000 * kZl);
  EXPECT_EQ(R(*m, 423), 2000 * kZl);  // 1,000 due + 1,000 difference
  // A flat-rate tax on foreign revenue: the tax paid there capped at it.
  Ustaw(*m, 413, 300 * kZl);
  Ustaw(*m, 415, 500 * kZl);
  EXPECT_EQ(R(*m, 415), 300 * kZl);
  EXPECT_EQ(R(*m, 417), 0);
  Ustaw(*m, 411, 70 * kZl);
  EXPECT_EQ(R(*m, 423), 2070 * kZl);
}

TEST(Pit36Oblicz, AdvancesMonthlyTotalsAndSettlement) {
  auto m = Model<TPit36_31>(1);
  Ustaw(*m, 288, 5000 * kZl);  // tax due 5,000
  Ustaw(*m, 81, 3000 * kZl);
  Ustaw(*m, 139, 1500 * kZl);
  for (int k = 0; k < 6; ++k) Ustaw(*m, 300 + k, 100 * kZl);   // advances due, January-June
  for (int k = 0; k < 6; ++k) Ustaw(*m, 324 + k, 200 * kZl);   // July-December
  Ustaw(*m, 370, 10 * kZl);                                    // spouse's advance paid in January
  Ustaw(*m, 312, 7 * kZl);                                     // taxpayer's art. 30g tax paid
  EXPECT_EQ(R(*m, 297), 4500 * kZl);
  EXPECT_EQ(R(*m, 298), 500 * kZl);
  EXPECT_EQ(R(*m, 299), 0);
  EXPECT_EQ(R(*m, 330), 1800 * kZl);
  EXPECT_EQ(R(*m, 403), 10 * kZl);
  EXPECT_EQ(R(*m, 344), 7 * kZl);
  EXPECT_EQ(m->SumaZaliczek().raw(), (3000 + 1500 + 7) * kZl);
  struct Przypadek {
    std::int64_t wplacone, b423, b424, b425, b426;  // złoty
  };
  for (const Przypadek& p : {Przypadek{6000, 0, 0, 1000, 1000}, Przypadek{4000, 1000, 1000, 0, 0}}) {
    Ustaw(*m, 409, p.wplacone * kZl);
    EXPECT_EQ(R(*m, 423), p.b423 * kZl);
    EXPECT_EQ(R(*m, 424), p.b424 * kZl);
    EXPECT_EQ(R(*m, 425), p.b425 * kZl);
    EXPECT_EQ(R(*m, 426), p.b426 * kZl);
  }
  // Filing individually the spouse's totals are 0.
  m->SetSposob(0);
  m->Oblicz();
  EXPECT_EQ(R(*m, 403), 0);
  EXPECT_FALSE(m->GetPusta(403));
  EXPECT_EQ(R(*m, 297), 3000 * kZl);
}

TEST(Pit36Oblicz, PublicBenefitAmountFollowsTheTaxDue) {
  auto m = Model<TPit36_31>(0);
  Ustaw(*m, 288, 1001 * kZl);  // 1.5% of 1,001 = 15.015: 15.00
  EXPECT_EQ(m->MaxKwotaOPP().raw(), 15 * kZl);
  Ustaw(*m, 501, 15 * kZl + 10 * kGr);
  EXPECT_TRUE(m->UwagaKwotaOPP.UwagaFlaga);
  Ustaw(*m, 501, 15 * kZl);
  EXPECT_FALSE(m->UwagaKwotaOPP.UwagaFlaga);
  Ustaw(*m, 288, 0);  // nothing due: any amount is marked
  EXPECT_TRUE(m->UwagaKwotaOPP.UwagaFlaga);
}

// An empty return: every computed box is filled with 0 (the spouse's part E, when its part is
// not in use, is emptied instead); box 104 / 92 comes from PIT/Z only.
TEST(Pit36Oblicz, EmptyReturnFillsEveryComputedBoxWithZero) {
  for (bool v30 : {true, false}) {
    for (std::uint8_t sposob : {0, 1, 3}) {
      SCOPED_TRACE(std::string(v30 ? "2022 " : "2023 ") + std::to_string(sposob));
      std::unique_ptr<TCustPit36> m;
      if (v30)
        m = Model<TPit36_30>(sposob);
      else
        m = Model<TPit36_31>(sposob);
      EXPECT_FALSE(m->Updating());
      int liczone = 0;
      for (int n = m->Poz(89); n <= m->Poz(446); ++n) {
        const recKwotaInfo& i = m->KwotaInfo(n);
        if (!(i.Rodzaj == 2 || (i.Rodzaj == 1 && !i.Odczyt)) || n == m->Poz(104) || n == m->Poz(166)) continue;
        ++liczone;
        const bool malE = n >= m->Poz(151) && n <= m->Poz(212);
        EXPECT_EQ(m->GetPusta(n), malE && !m->GetWspolnie()) << "box " << n;
        EXPECT_EQ(R(*m, n), 0) << "box " << n;
      }
      EXPECT_GT(liczone, 120);
    }
  }
}

}  // namespace
