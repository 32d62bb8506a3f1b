// A PIT-36 of a stored set takes each person's PIT/ZG at load: the revenue and costs behind
// the attachments' incomes enter the person's income-source rows, the income exempt with
// progression raises the rate and the tax paid abroad is credited. The attachments are stored
// as the program stores them: the dialogs' rows in their own table, the entered amounts
// through the attachment model's save. Box numbers of 2023 unless a case says 2022.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "core/checks/errModule.h"
#include "core/storage/dm.h"
#include "model/TworzPIT.h"
#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/pitzg/uPitZG_7.h"
#include "model/attachments/pitzg/uPitZG_8.h"
#include "model/pit36/uPit36_30.h"
#include "model/pit36/uPit36_31.h"

namespace {

constexpr std::int64_t kZl = 10000;
constexpr std::int64_t kGr = 100;

std::int64_t R(const TPitGL& m, int n) { return m.GetKwota(n).raw(); }
void PL(TCustPit36& m, int kod, long double zl) { m.SetPolePL(kod, recKwota{Currency(zl), false}); }

class Pit36PitZG : public kalvar::test::ZestawZalacznikow {
 protected:
  struct TWiersz {
    int n;
    long double przych, koszty;
  };
  struct TWpis {
    int n;
    long double zl;
  };
  // A PIT-36 set of the year with the persons' PIT/ZG counts in its header.
  void Zestaw36(int zest, int rok, int sposob, int ilePod, int ileMal) {
    Zestaw(zest, rok, "PIT-36", sposob);
    Exec("UPDATE ZESTAW SET WERSJA = '" + std::string(rok == 2022 ? "30" : "31") + "', PITZG_POD = " + S(ilePod) +
         ", PITZG_MAL = " + S(ileMal) + " WHERE ZEST_ID = " + S(zest));
  }
  // A PIT/ZG of the set: its dialog rows, then its entered amounts saved by its model.
  template <class Z>
  void PitZG(int zest, int pit, int nr, const char* rodz, const std::vector<TWiersz>& wiersze,
             const std::vector<TWpis>& wpisy) {
    Zal(zest, pit, "PIT/ZG", Z::Cechy.WariantFormularza, nr, rodz);
    for (const TWiersz& w : wiersze)
      dm().WriteKwota_ZG(pit, w.n, recKwotaZG{{Currency(w.przych), false}, {Currency(w.koszty), false}, {}});
    if (wpisy.empty()) return;
    Z m;
    m.Wczytaj(pit);
    m.SetKraj("NIEMCY");
    for (const TWpis& w : wpisy) m.SetKwota(w.n, Currency(w.zl));
    m.Zapisz();
  }
};

// Art. 27 ust. 9 with and without income exempt with progression (art. 27 ust. 8): employment
// 40,000.00 at home, 10,000.00 abroad with 1,000.00 tax paid there.
TEST_P(Pit36PitZG, ForeignIncomeIsTaxedAndItsTaxCredited) {
  struct Przypadek {
    long double zwolniony;
    std::int64_t b283, b286, b289, b291, b296;
  };
  const Przypadek przypadki[] = {
      // 12% of 50,000 less 3,600; credit 2,400 × 10,000 / 50,000
      {0, 0, 2400, 480, 1920, 1920},
      // B 60,000, T 3,600.00, rate 6.00% of 50,000; credit 3,000 × 10,000 / 50,000
      {10000, 10000, 3000, 600, 2400, 2400},
  };
  int zest = 1;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(static_cast<double>(p.zwolniony));
    Zestaw36(zest, 2023, 0, 1, 0);
    PitZG<TPitZG_8>(zest, 10 * zest + 1, 1, "P", {{9, 10000, 0}}, {{8, p.zwolniony}, {10, 1000}});
    TPit36_31 m;
    m.Wczytaj(zest);
    PL(m, 1, 40000);
    EXPECT_EQ(R(m, 77), 50000 * kZl);
    EXPECT_EQ(R(m, 283), p.b283 * kZl);
    EXPECT_EQ(R(m, 286), p.b286 * kZl);
    EXPECT_EQ(R(m, 289), p.b289 * kZl);
    EXPECT_EQ(R(m, 291), p.b291 * kZl);
    EXPECT_EQ(R(m, 296), p.b296 * kZl);
    ++zest;
  }
}

// Nineteen PIT/ZG of the taxpayer with every box and dialog row at the largest amount an entry
// takes: the foreign totals leave the range of an amount. They are held just beyond it, never
// wrapped, and the verification reports every box beyond it.
TEST_P(Pit36PitZG, NineteenAttachmentsAtTheLargestAmountAreAFindingNotAWrap) {
  const std::string max = "9999999999999.99";
  Zestaw36(1, 2023, 0, 19, 0);
  for (int nr = 1; nr <= 19; ++nr) {
    const int pit = 100 + nr;
    Zal(1, pit, "PIT/ZG", "8", nr, "P");
    for (int n = TPitZG_8::Cechy.PierwszaPoz; n <= TPitZG_8::Cechy.OstatniaPoz; ++n) Kwota(pit, n, max.c_str());
    for (int n : {9, 109, 13, 16, 116, 19, 119, 22, 27, 29, 31, 33})
      Exec("INSERT INTO KWOTY_ZG (PIT_ID, NR_POLA, PRZYCH, KOSZTY, AMORTYZ) VALUES (" + S(pit) + ", " + S(n) + ", " + max +
           ", 0, 0)");
  }
  TPit36_31 m;
  m.Wczytaj(1);
  EXPECT_EQ(m.ZG_Dochod_Pod().raw(), kKwotaPozaZakresem.raw());
  EXPECT_EQ(m.ZG_Podatek_Pod().raw(), kKwotaPozaZakresem.raw());
  EXPECT_EQ(R(m, 77), kKwotaPozaZakresem.raw());  // the employment revenue
  m.Weryfikuj();
  std::vector<int> pola;
  for (std::size_t i = 0; i < err().BledyTbl.recordCount(); ++i)
    if (err().BledyTbl[i].OpisBL == KwotaPozaZakresem().what()) pola.push_back(err().BledyTbl[i].NrPola);
  EXPECT_NE(std::find(pola.begin(), pola.end(), 77), pola.end()) << ::testing::PrintToString(pola);
  for (int n = 1; n <= TPitGL::MaxPoz; ++n)
    if (!KwotaWZakresieWpisu(m.GetKwota(n)) && m.KwotaInfo(n).Rodzaj != 0) {
      EXPECT_NE(std::find(pola.begin(), pola.end(), n), pola.end()) << n;
    }
}

// The spouse's exempt income raises the joint rate; filed individually the spouse's PIT/ZG is
// still summed but enters nothing.
TEST_P(Pit36PitZG, TheSpousesExemptIncomeCountsOnlyWhenFilingJointly) {
  struct Przypadek {
    int sposob;
    std::int64_t b284, b285, b286;
  };
  const Przypadek przypadki[] = {
      // H (214,000 + 20,000) / 2 = 117,000.00, T 10,440.00, rate 8.92% of 2 × 107,000
      {1, 20000 * kZl, 107000 * kZl, 19088 * kZl + 80 * kGr},
      // 197,000: 15,300 + 32% of 77,000
      {0, 0, -1, 35440 * kZl},
  };
  int zest = 1;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.sposob);
    Zestaw36(zest, 2023, p.sposob, 0, 1);
    PitZG<TPitZG_8>(zest, 10 * zest + 1, 1, "M", {}, {{8, 20000}});
    TPit36_31 m;
    m.Wczytaj(zest);
    PL(m, 1, 200000);
    PL(m, 2, 3000);
    if (p.sposob == 1) {
      PL(m, 11, 20000);
      PL(m, 12, 3000);
    }
    EXPECT_EQ(m.ZG_Dochod_Mal().raw(), 20000 * kZl);
    EXPECT_EQ(R(m, 284), p.b284);
    if (p.b285 >= 0) {
      EXPECT_EQ(R(m, 285), p.b285);
    }
    EXPECT_EQ(R(m, 286), p.b286);
    ++zest;
  }
}

// 2022 keeps the rent row: the foreign rent enters it, and its tax is credited up to the
// share of the scale tax.
TEST_P(Pit36PitZG, ForeignRentOf2022) {
  struct Przypadek {
    long double podatek;
    std::int64_t b309, b311, b316;
  };
  const Przypadek przypadki[] = {
      // 12% of 50,000 less 3,600 = 2,400; the credit the whole 1,500
      {1500, 1500, 900, 900},
      // the credit cut to the tax
      {3000, 2400, 0, 0},
  };
  int zest = 1;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(static_cast<double>(p.podatek));
    Zestaw36(zest, 2022, 0, 1, 0);
    PitZG<TPitZG_7>(zest, 10 * zest + 1, 1, "P", {{19, 60000, 10000}}, {{20, p.podatek}});
    TPit36_30 m;
    m.Wczytaj(zest);
    EXPECT_EQ(R(m, 117), 60000 * kZl);
    EXPECT_EQ(R(m, 118), 10000 * kZl);
    EXPECT_EQ(R(m, 119), 50000 * kZl);
    EXPECT_EQ(R(m, 306), 2400 * kZl);
    EXPECT_EQ(R(m, 309), p.b309 * kZl);
    EXPECT_EQ(R(m, 311), p.b311 * kZl);
    EXPECT_EQ(R(m, 316), p.b316 * kZl);
    ++zest;
  }
}

// The foreign income and its credit on returns of both years, box by box as the act gives them
// (boxes numbered as in 2022). The credit is the smaller of the tax paid abroad and the share
// of the scale tax falling on the foreign income F of the person's part E income D, rounded
// once to grosze from the exact quotient; it is 0 without income in part E, and the spouse's
// is 0 while the spouse's part is not in use.
TEST_P(Pit36PitZG, ForeignIncomeAndItsCreditOfBothYears) {
  struct Przypadek {
    const char* opis;
    int rok, sposob;
    const char* rodz;  // whose PIT/ZG
    std::vector<TWiersz> wiersze;
    std::vector<TWpis> wpisy;
    long double wyn, spol, pitM;  // code 1, social contributions, the children's income of PIT/M
    std::vector<TWpis> pola;
  };
  const std::vector<Przypadek> przypadki = {
      // The business record of PIT/ZG is taxed in the business row: 801,562.82 − 443,908.84
      // = 357,653.98; base 80,538.93 + 357,653.98 − 8,149.59; half 215,022; tax
      // 2 × (10,800 + 32% of 95,022).
      {"a single parent's foreign business", 2023, 3, "P", {{13, 801562.82L, 443908.84L}}, {},
       80538.93L, 8149.59L, 0,
       {{99, 801562.82L}, {100, 443908.84L}, {101, 357653.98L}, {302, 430043.32L}, {305, 215022},
        {306, 82414.08L}, {309, 0}, {316, 82414}}},
      {"a single parent's foreign business", 2022, 3, "P", {{13, 801562.82L, 443908.84L}}, {},
       80538.93L, 8149.59L, 0,
       {{99, 801562.82L}, {101, 357653.98L}, {302, 430043.32L}, {306, 82414.08L}, {316, 82414}}},
      // Its tax paid abroad: F counts the business income, 2,400 × 10,000 / 50,000.
      {"the tax on a foreign business", 2023, 0, "P", {{13, 20000, 10000}}, {{14, 1000}}, 40000, 0, 0,
       {{99, 20000}, {100, 10000}, {101, 10000}, {306, 2400}, {309, 480}, {311, 1920}}},
      {"the tax on a foreign business", 2022, 0, "P", {{13, 20000, 10000}}, {{14, 1000}}, 40000, 0, 0,
       {{99, 20000}, {101, 10000}, {306, 2400}, {309, 480}, {311, 1920}}},
      // Filed individually the spouse's PIT/ZG credits nothing: 46,444 × 12% − 3,600.
      {"the spouse's tax abroad filing individually", 2022, 0, "M", {{9, 40129.07L, 0}}, {{10, 5000}}, 70638.28L,
       24193.89L, 0, {{149, 70638.28L}, {302, 46444.39L}, {306, 1973.28L}, {310, 0}, {311, 1973.28L}, {316, 1973}}},
      {"the spouse's tax abroad filing individually", 2023, 0, "M", {{9, 40129.07L, 0}}, {{10, 5000}}, 70638.28L,
       24193.89L, 0, {{149, 70638.28L}, {306, 1973.28L}, {310, 0}, {311, 1973.28L}, {316, 1973}}},
      // A foreign loss beside the children's income: no part of the tax falls on a foreign income.
      {"a foreign loss and the children's income", 2023, 0, "P", {{9, 1000, 3000}}, {{10, 400}}, 0, 0, 50000,
       {{149, 0}, {302, 50000}, {306, 2400}, {309, 0}, {311, 2400}, {316, 2400}}},
      {"a foreign loss and the children's income", 2022, 0, "P", {{9, 1000, 3000}}, {{10, 400}}, 0, 0, 50000,
       {{149, 0}, {302, 50000}, {306, 2400}, {309, 0}, {311, 2400}, {316, 2400}}},
      // 824.28 × 5,000 / 36,869 = 111.7849…; a quotient kept to four decimals (0.1356) would
      // give 111.77.
      {"the limit rounded once", 2023, 0, "P", {{9, 5000, 0}}, {{10, 5000}}, 31869, 0, 0,
       {{306, 824.28L}, {309, 111.78L}, {311, 712.50L}}},
      {"the limit rounded once", 2022, 0, "P", {{9, 5000, 0}}, {{10, 5000}}, 31869, 0, 0,
       {{306, 824.28L}, {309, 111.78L}, {311, 712.50L}}},
  };
  int zest = 1;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.opis) + " " + std::to_string(p.rok));
    const bool pod = std::string(p.rodz) == "P";
    Zestaw36(zest, p.rok, p.sposob, pod ? 1 : 0, pod ? 0 : 1);
    if (p.rok == 2022)
      PitZG<TPitZG_7>(zest, 10 * zest + 1, 1, p.rodz, p.wiersze, p.wpisy);
    else
      PitZG<TPitZG_8>(zest, 10 * zest + 1, 1, p.rodz, p.wiersze, p.wpisy);
    if (p.pitM > 0) {
      Exec("UPDATE ZESTAW SET PITM_POD = 'T' WHERE ZEST_ID = " + S(zest));
      Zal(zest, 10 * zest + 2, "PIT/M", p.rok == 2022 ? "9" : "10", 1, "P");
      Kwota(10 * zest + 2, p.rok == 2022 ? 44 : 36, std::to_string(static_cast<long long>(p.pitM)).c_str());
    }
    const std::unique_ptr<TPitGL> model = TworzPitGL(zest);
    auto& m = dynamic_cast<TCustPit36&>(*model);
    PL(m, 1, p.wyn);
    if (p.spol > 0) m.SetZaplSpolPod(recKwota{Currency(p.spol), false});
    for (const TWpis& w : p.pola) EXPECT_EQ(R(m, m.Poz(w.n)), Currency(w.zl).raw()) << "box " << w.n;
    ++zest;
  }
}

// Every PIT/ZG of a person adds to that person's sums, the spouse's apart; an attachment
// without stored rows adds nothing.
TEST_P(Pit36PitZG, EachPersonsAttachmentsAreSummed2022) {
  Zestaw36(1, 2022, 1, 3, 1);
  PitZG<TPitZG_7>(1, 11, 1, "P",
                  {{9, 100, 10}, {13, 200, 20}, {16, 300, 30}, {19, 400, 40}, {22, 500, 50}, {25, 600, 60}},
                  {{8, 1000}, {10, 7}, {26, 3}});
  PitZG<TPitZG_7>(1, 12, 2, "P", {{9, 1, 2}, {13, 3, 4}, {16, 5, 6}, {19, 7, 8}, {22, 9, 10}, {25, 11, 12}},
                  {{24, 2000}, {14, 5}});
  PitZG<TPitZG_7>(1, 13, 3, "P", {}, {});
  PitZG<TPitZG_7>(1, 14, 1, "M", {{19, 70, 7}}, {{18, 50}, {20, 9}});
  TPit36_30 m;
  m.Wczytaj(1);
  const TzPitZG& p = m.ZGPod();
  EXPECT_EQ(p.Wyn_Przych, Currency(101));
  EXPECT_EQ(p.Wyn_Koszty, Currency(12));
  EXPECT_EQ(p.Gos_Przych, Currency(203));
  EXPECT_EQ(p.Gos_Koszty, Currency(24));
  EXPECT_EQ(p.Os_Przych, Currency(305));
  EXPECT_EQ(p.Os_Koszty, Currency(36));
  EXPECT_EQ(p.Naj_Przych, Currency(407));
  EXPECT_EQ(p.Naj_Koszty, Currency(48));
  EXPECT_EQ(p.Aut_Przych, Currency(509));
  EXPECT_EQ(p.Aut_Koszty, Currency(60));
  EXPECT_EQ(p.Inne_Przych, Currency(611));
  EXPECT_EQ(p.Inne_Koszty, Currency(72));
  EXPECT_EQ(p.Wyn50_Przych, Currency());
  EXPECT_EQ(m.ZG_Dochod_Pod(), Currency(3000));
  EXPECT_EQ(m.ZG_Podatek_Pod(), Currency(15));
  const TzPitZG& s = m.ZGMal();
  EXPECT_EQ(s.Naj_Przych, Currency(70));
  EXPECT_EQ(s.Naj_Koszty, Currency(7));
  EXPECT_EQ(s.Wyn_Przych, Currency());
  EXPECT_EQ(m.ZG_Dochod_Mal(), Currency(50));
  EXPECT_EQ(m.ZG_Podatek_Mal(), Currency(9));
}

// 2023: the second parts (dialog rows n + 100) go to the 50%-cost and mandate rows; the
// business record goes to the business row.
TEST_P(Pit36PitZG, EachPersonsAttachmentsAreSummed2023) {
  Zestaw36(1, 2023, 1, 2, 1);
  PitZG<TPitZG_8>(1, 11, 1, "P",
                  {{9, 100, 10}, {109, 200, 20}, {16, 300, 30}, {116, 400, 40}, {19, 500, 50}, {119, 600, 60},
                   {22, 700, 70}, {13, 800, 80}},
                  {{8, 1000}, {10, 7}});
  PitZG<TPitZG_8>(1, 12, 2, "P", {{9, 1, 2}, {119, 3, 4}}, {{21, 2000}, {23, 5}});
  PitZG<TPitZG_8>(1, 13, 1, "M", {{116, 90, 9}}, {{10, 4}});
  TPit36_31 m;
  m.Wczytaj(1);
  const TzPitZG& p = m.ZGPod();
  EXPECT_EQ(p.Wyn_Przych, Currency(101));
  EXPECT_EQ(p.Wyn_Koszty, Currency(12));
  EXPECT_EQ(p.Wyn50_Przych, Currency(200));
  EXPECT_EQ(p.Wyn50_Koszty, Currency(20));
  EXPECT_EQ(p.Os_Przych, Currency(300));
  EXPECT_EQ(p.Os_Koszty, Currency(30));
  EXPECT_EQ(p.Zlec_Przych, Currency(400));
  EXPECT_EQ(p.Zlec_Koszty, Currency(40));
  EXPECT_EQ(p.Aut_Przych, Currency(500));
  EXPECT_EQ(p.Aut_Koszty, Currency(50));
  EXPECT_EQ(p.Aut50_Przych, Currency(603));
  EXPECT_EQ(p.Aut50_Koszty, Currency(64));
  EXPECT_EQ(p.Inne_Przych, Currency(700));
  EXPECT_EQ(p.Inne_Koszty, Currency(70));
  EXPECT_EQ(p.Gos_Przych, Currency(800));
  EXPECT_EQ(p.Gos_Koszty, Currency(80));
  EXPECT_EQ(p.Naj_Przych, Currency());
  EXPECT_EQ(m.ZG_Dochod_Pod(), Currency(3000));
  EXPECT_EQ(m.ZG_Podatek_Pod(), Currency(12));
  EXPECT_EQ(m.ZGMal().Zlec_Przych, Currency(90));
  EXPECT_EQ(m.ZGMal().Zlec_Koszty, Currency(9));
  EXPECT_EQ(m.ZG_Podatek_Mal(), Currency(4));
  EXPECT_EQ(m.ZG_Dochod_Mal(), Currency());
}

// A foreign loss lowers the income and carries no credit; the same model loaded with a set
// without PIT/ZG keeps nothing of the earlier one.
TEST_P(Pit36PitZG, AForeignLossAndASetWithoutAttachments) {
  Zestaw36(1, 2023, 0, 1, 0);
  PitZG<TPitZG_8>(1, 11, 1, "P", {{9, 5000, 8000}}, {{10, 500}});
  Zestaw36(2, 2023, 0, 0, 0);
  TPit36_31 m;
  m.Wczytaj(1);
  PL(m, 1, 40000);
  EXPECT_EQ(R(m, 77), 45000 * kZl);
  EXPECT_EQ(R(m, 78), 8000 * kZl);
  EXPECT_EQ(R(m, 79), 37000 * kZl);
  EXPECT_EQ(R(m, 289), 0);
  EXPECT_EQ(m.ZG_Podatek_Pod(), Currency(500));

  m.Wczytaj(2);
  EXPECT_EQ(m.ZGPod().Wyn_Przych, Currency());
  EXPECT_EQ(m.ZGPod().Wyn_Koszty, Currency());
  EXPECT_EQ(m.ZG_Podatek_Pod(), Currency());
  EXPECT_EQ(m.ZG_Dochod_Pod(), Currency());
  EXPECT_EQ(R(m, 77), 0);
}

// A PIT/ZG that cannot be read stops the return's load with the error (its amounts unread);
// the attachment model read with is freed on the way out (the sanitizer build watches that).
TEST_P(Pit36PitZG, AnAttachmentThatCannotBeReadStopsTheLoad) {
  Zestaw36(1, 2023, 0, 1, 0);
  Zal(1, 11, "PIT/ZG", "8", 1, "P");
  Exec("DROP TABLE KWOTY_ZG");
  TPit36_31 m;
  EXPECT_ANY_THROW(m.Wczytaj(1));
}

KALVAR_DATABASE_BACKENDS(Pit36PitZG);

}  // namespace
