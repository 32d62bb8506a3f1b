// The PIT-36L compute of both versions on stored sets: the business row from the attachments,
// the contributions and their limits, the loss of rights, the bad debts of 2022, the 19% tax, the
// credit of the tax paid abroad, the settlement; the load's mended PIT/B count and its ticks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/checks/errModule.h"
#include "model/pit36/Pit36LZestaw.h"
#include "support/model/NowyModel.h"

namespace {

constexpr std::int64_t kZl = 10000;
using V = std::vector<std::string>;

// An amount written as a stored value is: "174800.00".
std::string Gr(std::int64_t raw) { return KwotaXML(Currency::fromRaw(raw)); }

class Pit36LOblicz : public Pit36LZestaw {
 protected:
  // Expected boxes (numbering of version 20) and their amounts in ten-thousandths.
  void Sprawdz(const TCustPit36L& m, std::initializer_list<std::pair<int, std::int64_t>> pola) {
    for (const auto& [n, v] : pola) EXPECT_EQ(Gr(m.GetKwota(m.Poz(n)).raw()), Gr(v)) << "box " << n << " (v20)";
  }
};

// Art. 30c: 19% of the income less the social contributions and, up to the year's limit, the
// health contributions; the advances of the year against the tax due.
TEST_P(Pit36LOblicz, BusinessIncomeAtNineteenPercentWorkedByHand) {
  struct Przypadek {
    int rok;
    const char* zdrow;
    std::int64_t b49, b72, b73, b80, b82;
  };
  const Przypadek przypadki[] = {
      {2023, "10200", 174800, 174800, 33212, 33212, 3212},
      {2022, "8700", 176300, 176300, 33497, 33497, 3497},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.rok);
    Wyczysc();
    Zestaw(p.rok, ", PITB_POD, ZAPL_SPOL_POD, ZAPL_ZDROW_POD", std::string(", 1, 15000, ") + p.zdrow);
    Zal(501, "PIT/B");
    Kwota(501, 30, "300000");
    Kwota(501, 31, "100000");
    Kwota(501, 32, "200000");
    Pole(32, "30000");
    ZaliczkiMiesieczne("2500");
    auto m = Wczytaj();
    Sprawdz(*m, {{28, 300000 * kZl}, {29, 100000 * kZl}, {30, 200000 * kZl}, {31, 0}, {40, 15000 * kZl},
                 {41, std::stoll(p.zdrow) * kZl}, {49, p.b49 * kZl}, {71, p.b49 * kZl}, {72, p.b72 * kZl},
                 {73, p.b73 * kZl}, {80, p.b80 * kZl}, {81, 30000 * kZl}, {82, p.b82 * kZl}, {83, 0},
                 {114, 30000 * kZl}, {135, 30000 * kZl}, {136, 30000 * kZl}, {144, p.b82 * kZl}, {145, 0}});
    if (p.rok == 2022) {
      EXPECT_EQ(m->GetKwota(72).raw(), p.b49 * kZl);  // the base before rounding
    }
    m->Weryfikuj();
    EXPECT_EQ(WierszeUstalen(err().BledyTbl), V{});
  }
}

// Special agricultural production alone, the advance due of its row paid month by month.
TEST_P(Pit36LOblicz, SpecialAgriculturalProductionSettlesAgainstItsAdvances) {
  Zestaw(2023);
  Pole(33, "10000");
  Pole(34, "4000");
  Pole(37, "1000");
  Pole(84, "400");   // due, month I
  Pole(113, "600");  // due, month XII
  Pole(102, "1000");  // paid, month I
  auto m = Wczytaj();
  Sprawdz(*m, {{35, 6000 * kZl}, {36, 0}, {49, 6000 * kZl}, {66, 6000 * kZl}, {69, 6000 * kZl}, {71, 6000 * kZl},
               {72, 6000 * kZl}, {73, 1140 * kZl}, {77, 1140 * kZl}, {79, 1140 * kZl}, {80, 1140 * kZl},
               {81, 1000 * kZl}, {82, 140 * kZl}, {83, 0}, {114, 1000 * kZl}, {135, 1000 * kZl}, {136, 1000 * kZl},
               {137, 0}, {144, 140 * kZl}, {145, 0}});
  m->Weryfikuj();
  EXPECT_EQ(WierszeUstalen(err().BledyTbl), V{});
}

TEST_P(Pit36LOblicz, TheBaseIsRoundedToWholeZlotyAndTheTaxToGrosze) {
  for (int rok : {2023, 2022}) {
    SCOPED_TRACE(rok);
    Wyczysc();
    Zestaw(rok);
    Pole(33, "10000.50");
    auto m = Wczytaj();
    Sprawdz(*m, {{71, 100005000}, {72, 10001 * kZl}, {73, 19001900}});
  }
}

// Art. 30c ust. 4 and 5: the tax paid abroad is credited up to the share of the tax that falls
// on the foreign income; with no income at all the whole of it stands.
TEST_P(Pit36LOblicz, TaxPaidAbroadIsCreditedUpToItsShare) {
  struct Przypadek {
    const char *przych, *koszty;
    std::int64_t b30, b73, b76, b77;
  };
  const Przypadek przypadki[] = {
      {"8000", "0", 10000, 1900, 380, 1520},
      {"0", "5000", 0, 0, 800, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.przych);
    Wyczysc();
    Zestaw(2023, ", PITB_POD, PITZG_POD", ", 1, 1");
    Zal(501, "PIT/B");
    Kwota(501, 30, p.przych);
    Kwota(501, 31, p.koszty);
    Zal(601, "PIT/ZG");
    WierszZG(601, 27, "2000", "0");
    Kwota(601, 28, "800");
    auto m = Wczytaj();
    EXPECT_EQ(m->SumaPrzychodZG().raw(), 2000 * kZl);
    EXPECT_EQ(m->SumaPodatekZG().raw(), 800 * kZl);
    Sprawdz(*m, {{30, p.b30 * kZl}, {73, p.b73 * kZl}, {76, p.b76 * kZl}, {77, p.b77 * kZl}});
  }
  // 2022 reads the foreign business from its own positions of PIT/ZG.
  Wyczysc();
  Zestaw(2022, ", PITZG_POD", ", 2");
  Zal(601, "PIT/ZG", 1);
  Zal(602, "PIT/ZG", 2);
  for (int pit : {601, 602}) {
    WierszZG(pit, 30, "1000", "250");
    Kwota(pit, 31, "50");
  }
  auto m = Wczytaj();
  EXPECT_EQ(m->SumaPrzychodZG().raw(), 2000 * kZl);
  EXPECT_EQ(m->SumaKosztyZG().raw(), 500 * kZl);
  EXPECT_EQ(m->SumaPodatekZG().raw(), 100 * kZl);
  Sprawdz(*m, {{28, 2000 * kZl}, {30, 1500 * kZl}, {73, 285 * kZl}, {76, 100 * kZl}});
}

// The health contributions are cut to the income left after the losses and the social
// contributions; the year's limit is a finding of the checks, not a cut.
TEST_P(Pit36LOblicz, ContributionsAreCutToTheIncomeLeftForThem) {
  Zestaw(2023, ", PITB_POD, ZAPL_SPOL_POD, ZAPL_ZDROW_POD", ", 1, 15000, 12000");
  Zal(501, "PIT/B");
  Kwota(501, 30, "21000");
  Pole(39, "1000");
  auto m = Wczytaj();
  Sprawdz(*m, {{30, 21000 * kZl}, {40, 15000 * kZl}, {41, 5000 * kZl}, {49, 0}});

  // Social contributions above the income after losses.
  m->SetZaplSpolPod(recKwota{Currency(30000), false});
  m->Oblicz();
  Sprawdz(*m, {{40, 20000 * kZl}, {41, 0}});
}

// Deductions to which the right was lost: first taken off the year's loss, the rest added to
// the base.
TEST_P(Pit36LOblicz, LostDeductionsReduceTheLossFirst) {
  struct Przypadek {
    const char *przych, *koszty;
    std::int64_t b51, b52, b54;
    bool b52Pusta;
  };
  const Przypadek przypadki[] = {
      {"0", "1000", 2000, 1000, 0, false},
      {"10000", "0", 3000, 0, 0, true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.przych);
    Wyczysc();
    Zestaw(2023, ", PITB_POD", ", 1");
    Zal(501, "PIT/B");
    Kwota(501, 30, p.przych);
    Kwota(501, 31, p.koszty);
    db().exec("INSERT INTO UTRATA_PRAWA (ZEST_ID, GOSP_POD) VALUES (400, 3000)");
    auto m = Wczytaj();
    Sprawdz(*m, {{50, 3000 * kZl}, {51, p.b51 * kZl}, {52, p.b52 * kZl}, {54, p.b54 * kZl}});
    EXPECT_EQ(m->GetPusta(52), p.b52Pusta);
    EXPECT_TRUE(m->GetPusta(53));
  }
  // A changed amount recomputes at once; the same amount or a negative one does nothing.
  auto m = Wczytaj();
  m->SetUtrataPrawa(2, Currency(500));
  Sprawdz(*m, {{50, 3500 * kZl}, {51, 3500 * kZl}});
  m->SetUtrataPrawa(2, Currency(-1));
  m->SetUtrataPrawa(3, Currency(100));
  EXPECT_EQ(m->UtrataPrawaRol().raw(), 500 * kZl);
}

TEST_P(Pit36LOblicz, EarlierReceivablesAreCutToTheBase) {
  Zestaw(2023);
  Pole(33, "5000");
  Pole(70, "6000");
  auto m = Wczytaj();
  Sprawdz(*m, {{69, 5000 * kZl}, {70, 5000 * kZl}, {71, 0}, {73, 0}});
}

// 2022: the bad debts of PIT/WZ change the loss while there is one, the base otherwise; a debt
// of sections B to E accounted for in PIT/IP (its tick set) counts in neither.
TEST_P(Pit36LOblicz, BadDebtsOf2022LeaveOutWhatPitIPAccountedFor) {
  struct Przypadek {
    const char *dochod, *strata;
    std::int64_t b56, b58, b67, b68;
  };
  const Przypadek przypadki[] = {
      {"0", "4000", 500, 300, 0, 0},
      {"10000", "0", 0, 0, 300, 500},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.strata);
    Wyczysc();
    Zestaw(2022, ", PITB_POD, PITWZ_POD, PITIP_POD", ", 1, 1, 'T'");
    Zal(501, "PIT/B");
    Kwota(501, 32, p.dochod);
    Kwota(501, 33, p.strata);
    Zal(701, "PIT/WZ");
    Kwota(701, 11, "1000");  // section B, first debt: went into PIT/IP
    Zazn(701, 140);
    Kwota(701, 83, "500");   // section B, second debt
    Kwota(701, 17, "300");   // section C
    Zal(801, "PIT/IP");
    Kwota(801, 44, "200");
    auto m = Wczytaj();
    Sprawdz(*m, {{56, p.b56 * kZl}, {58, p.b58 * kZl}, {67, p.b67 * kZl}, {68, p.b68 * kZl}});
    EXPECT_EQ(m->GetKwota(143).raw(), 200 * kZl);  // the PIT/IP tax, version 19's box
    EXPECT_TRUE(m->GetPusta(143));
  }
}

// A set whose header lost its PIT/B count (0, NULL or negative) is mended at the load, before
// the PIT/B amounts are read: they are there at once.
TEST_P(Pit36LOblicz, ALostPitBCountIsMendedBeforeTheAmountsAreRead) {
  for (const char* liczba : {"0", "NULL", "-1"}) {
    SCOPED_TRACE(liczba);
    Wyczysc();
    Zestaw(2023, ", PITB_POD", std::string(", ") + liczba);
    Zal(501, "PIT/B");
    Kwota(501, 30, "8000");
    auto m = Wczytaj();
    EXPECT_EQ(m->GetKwota(28).raw(), 8000 * kZl);
    EXPECT_EQ(Licz("SELECT PITB_POD FROM ZESTAW WHERE ZEST_ID = 400"), 1);
  }
}

// Part C of PIT/Z replaces PIT/B in the business row; its fourth amount has no box.
TEST_P(Pit36LOblicz, PartCOfPitZGivesTheBusinessRow) {
  Zestaw(2023, ", PITB_POD, PITZ_POD", ", 1, 'T'");
  Zal(501, "PIT/B");
  Kwota(501, 30, "99999");
  Zal(901, "PIT/Z");
  for (int n : {36, 37, 38, 39}) Kwota(901, n, std::to_string(n * 100));
  auto m = Wczytaj();
  EXPECT_EQ(m->KwotyPitZ()[3].raw(), 0);
  Sprawdz(*m, {{28, 3600 * kZl}, {29, 3700 * kZl}, {30, 3800 * kZl}, {31, 3900 * kZl}});
}

// The ticks are flags of the model, kept in the tick table under the set; the entered boxes of
// the year are saved, the computed ones are not.
TEST_P(Pit36LOblicz, TicksAndEnteredBoxesRoundTrip) {
  for (int rok : {2022, 2023}) {
    SCOPED_TRACE(rok);
    Wyczysc();
    Zestaw(rok);
    for (int n : {11, 20, 24}) Zazn(kZest, n);
    auto m = Wczytaj();
    for (int n = 10; n <= 27; ++n) EXPECT_EQ(m->GetKwadrat(n), n == 11 || n == 20 || n == 24) << n;
    m->SetKwadrat(11, false);
    m->SetKwadrat(22, true);
    m->SetKwadrat(21, true);  // not a tick of the form
    m->SetKwota(56, Currency(700));
    m->SetKwota(m->Poz(84), Currency(100));
    m->Zapisz();
    EXPECT_EQ(Licz("SELECT COUNT(*) FROM LOGICZNE WHERE PIT_ID = 400 AND ZAZN = 'T' AND NUMER = 0"), 3);
    EXPECT_EQ(Licz("SELECT COUNT(*) FROM LOGICZNE WHERE PIT_ID = 400 AND ZAZN = 'T' AND NR_POLA = 22"), 1);
    // Box 56 is entered in 2023 only; month I of the advances due in both years.
    EXPECT_EQ(Licz("SELECT COUNT(*) FROM KWOTY WHERE PIT_ID = 400 AND NR_POLA = 56"), rok == 2023 ? 1 : 0);
    EXPECT_EQ(Licz("SELECT COUNT(*) FROM KWOTY WHERE PIT_ID = 400 AND NR_POLA = " + std::to_string(m->Poz(84))), 1);
    EXPECT_EQ(Licz("SELECT COUNT(*) FROM KWOTY WHERE PIT_ID = 400 AND NR_POLA = " + std::to_string(m->Poz(114))), 0);
    auto w = Wczytaj();
    EXPECT_TRUE(w->GetKwadrat(22));
    EXPECT_FALSE(w->GetKwadrat(11));
    EXPECT_EQ(w->GetKwota(w->Poz(114)).raw(), 100 * kZl);
  }
}

// Everything a load reads, the attachments' amounts included, in one read-only transaction.
TEST_P(Pit36LOblicz, TheWholeLoadReadsInOneReadOnlyTransaction) {
  Zestaw(2022, ", PITB_POD, PITZ_POD, PITZG_POD, PITWZ_POD, PITIP_POD, PITDS_POD, PITO", ", 1, 'T', 1, 1, 'T', 1, 1");
  Zal(501, "PIT/B");
  Zal(601, "PIT/ZG");
  WierszZG(601, 30, "1000", "0");
  Zal(701, "PIT/WZ");
  Zazn(701, 140);
  Zal(801, "PIT/IP");
  Zal(901, "PIT/Z");
  Zal(902, "PIT/DS");
  Zal(903, "PIT/O");
  for (int n : {11, 22}) Zazn(kZest, n);
  db().exec("INSERT INTO UTRATA_PRAWA (ZEST_ID, GOSP_POD) VALUES (400, 10)");
  Sent();
  auto m = Wczytaj();
  EXPECT_EQ(dm_->Baza().transactionCounts().started, 1);
  EXPECT_EQ(dm_->Baza().transactionCounts().readOnly, 1);
  EXPECT_EQ(Sent().writes(), 0);
  EXPECT_EQ(m->SumaPrzychodZG().raw(), 1000 * kZl);
}

KALVAR_DATABASE_BACKENDS(Pit36LOblicz);

}  // namespace
