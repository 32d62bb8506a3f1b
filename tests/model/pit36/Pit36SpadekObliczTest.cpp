// The compute of the estate returns on stored sets, worked by hand: PIT-36S on the scale with the
// foreign income that raises the rate and the credit of the tax paid abroad, PIT-36LS at 19% with
// a business row that may show an income and a loss at once; the art. 26i corrections from PIT/WZ
// in 2022; the payments and the settlement.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "model/pit36/Pit36SpadekZestaw.h"

namespace {

constexpr std::int64_t kZl = 10000;

std::string Gr(std::int64_t raw) { return KwotaXML(Currency::fromRaw(raw)); }

class Pit36SpadekOblicz : public Pit36SpadekZestaw {
 protected:
  // Expected boxes (numbering of PIT-36S version 31) and their amounts in ten-thousandths.
  static void Sprawdz(const TCustPit36Spadek& m, std::initializer_list<std::pair<int, std::int64_t>> pola) {
    for (const auto& [n, v] : pola)
      EXPECT_EQ(Gr(m.GetKwota(m.Poz(n)).raw()), Gr(v)) << "box " << n << " (box " << m.Poz(n) << " of the version)";
  }
};

// Art. 27 ust. 8 and 9: the foreign income of 20,000 zł raises the rate on the 50,000 zł base
// (B = 70,000, T = 4,800.00, rate 6.86%); of the tax paid abroad (1,000.00) only the share of
// the tax on the foreign business income (10,000 of 50,000) is credited.
TEST_P(Pit36SpadekOblicz, ProgressionWithExemptionAndTheCreditOfTheTaxPaidAbroad) {
  for (int rok : {2023, 2022}) {
    SCOPED_TRACE(rok);
    Wyczysc();
    Zestaw(true, rok, ", PITB_POD, PITZG_POD", ", 1, 1");
    PitB("60000", "20000", "40000");
    Zal(601, "PIT/ZG");
    Kwota(601, 11, "25000");
    Kwota(601, 12, "20000");
    WierszZG(601, 13, "15000", "5000");
    Kwota(601, 14, "1000");
    Pole(24, "2744");
    auto m = Wczytaj();
    EXPECT_EQ(m->SumaZG_DochodStopa().raw(), 20000 * kZl);
    Sprawdz(*m, {{20, 75000 * kZl}, {21, 25000 * kZl}, {22, 50000 * kZl}, {23, 0}, {34, 50000 * kZl},
                 {46, 50000 * kZl}, {47, 20000 * kZl}, {48, 50000 * kZl}, {49, 3430 * kZl}, {52, 686 * kZl},
                 {53, 2744 * kZl}, {55, 2744 * kZl}, {56, 2744 * kZl}, {57, 2744 * kZl}, {58, 0}, {59, 0}});
  }
}

// The scale itself: the tax-free amount, the threshold, a base rounded up to whole złoty; and a
// foreign income so small that with no base nothing is left to take the rate from.
TEST_P(Pit36SpadekOblicz, TheScaleOnTheRoundedBase) {
  struct Przypadek {
    int rok;
    const char* przychod;
    const char* stopa;  // PIT/ZG position 12, or none
    std::int64_t b47, b48, b49;
  };
  const Przypadek przypadki[] = {
      {2023, "120000", nullptr, 0, 120000 * kZl, 10800 * kZl},
      {2023, "120000.50", nullptr, 0, 120001 * kZl, 108003200},
      {2022, "30000", nullptr, 0, 30000 * kZl, 0},
      {2023, "0", "0.30", 3000, 0, 0},
      {2022, "0", "0.30", 3000, 0, 0},
      {2022, "0", "20000", 20000 * kZl, 0, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.rok) + " " + p.przychod + " " + (p.stopa ? p.stopa : "-"));
    Wyczysc();
    Zestaw(true, p.rok, ", PITB_POD, PITZG_POD", std::string(", 1, ") + (p.stopa ? "1" : "0"));
    PitB(p.przychod, "0");
    if (p.stopa) {
      Zal(601, "PIT/ZG");
      Kwota(601, 12, p.stopa);
    }
    auto m = Wczytaj();
    Sprawdz(*m, {{47, p.b47}, {48, p.b48}, {49, p.b49}});
  }
}

// Art. 30c: 19% of the base rounded to whole złoty; the tax paid abroad credited up to the share
// of the tax on the foreign income (2,000 of 10,000).
TEST_P(Pit36SpadekOblicz, NineteenPercentAndItsCredit) {
  for (int rok : {2023, 2022}) {
    SCOPED_TRACE(rok);
    Wyczysc();
    Zestaw(false, rok, ", PITB_POD", ", 1");
    PitB("10000.50", "0", "10000.50");
    auto m = Wczytaj();
    Sprawdz(*m, {{22, 100005000}, {45, 100005000}, {48, 10001 * kZl}, {49, 19001900}, {53, 19001900},
                 {56, 1900 * kZl}});
    if (rok == 2022) {
      EXPECT_EQ(m->GetKwota(46).raw(), 100005000);  // the base before rounding
    }

    const int zg = rok == 2022 ? 30 : 27;
    Wyczysc();
    Zestaw(false, rok, ", PITB_POD, PITZG_POD", ", 1, 1");
    PitB("8000", "0", "8000");
    Zal(601, "PIT/ZG");
    WierszZG(601, zg, "2000", "0");
    Kwota(601, zg + 1, "800");
    m = Wczytaj();
    Sprawdz(*m, {{20, 10000 * kZl}, {22, 10000 * kZl}, {49, 1900 * kZl}, {52, 380 * kZl}, {53, 1520 * kZl}});
  }
}

// PIT-36LS takes the attachment's own income and adds the foreign loss beside it; PIT-36S
// derives both from the row's revenue and costs.
TEST_P(Pit36SpadekOblicz, TheBusinessRowOfEachFamilyWithAForeignLoss) {
  struct Przypadek {
    bool skala;
    int rok;
    std::int64_t b22, b23;
  };
  const Przypadek przypadki[] = {
      {false, 2023, 10000, 2000},
      {false, 2022, 10000, 2000},
      {true, 2023, 8000, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.skala) + " " + std::to_string(p.rok));
    Wyczysc();
    Zestaw(p.skala, p.rok, ", PITB_POD, PITZG_POD", ", 1, 1");
    PitB("10000", "0", "10000");
    Zal(601, "PIT/ZG");
    WierszZG(601, p.skala ? 13 : (p.rok == 2022 ? 30 : 27), "3000", "5000");
    auto m = Wczytaj();
    Sprawdz(*m, {{20, 13000 * kZl}, {21, 5000 * kZl}, {22, p.b22 * kZl}, {23, p.b23 * kZl}});
    if (!p.skala) {
      // The loss takes the corrections of the loss; the base keeps the income.
      Sprawdz(*m, {{36, 2000 * kZl}, {38, 2000 * kZl}, {40, 10000 * kZl}, {45, 10000 * kZl}});
    }
  }
}

// Art. 26i in 2022: with a loss the debts of PIT/WZ correct the loss (B and E raise it, C and D
// lower it); without one they correct the base. Earlier decreases above the base are cut to it.
TEST_P(Pit36SpadekOblicz, TheBadDebtCorrectionsOf2022ComeFromPitWZ) {
  Zestaw(true, 2022, ", PITB_POD, PITWZ_POD", ", 1, 1");
  PitB("50000", "60000");
  Zal(701, "PIT/WZ");
  Kwota(701, 11, "1000");  // section B
  Kwota(701, 17, "3000");  // section C
  auto m = Wczytaj();
  EXPECT_EQ(m->Poz(23), 25);
  Sprawdz(*m, {{22, 0}, {23, 10000 * kZl}, {35, 1000 * kZl}, {36, 11000 * kZl}, {37, 3000 * kZl},
               {38, 8000 * kZl}, {39, 0}, {41, 0}, {42, 0}, {43, 0}, {49, 0}});

  Wyczysc();
  Zestaw(true, 2022, ", PITB_POD, PITWZ_POD", ", 1, 1");
  PitB("50000", "40000");
  Zal(701, "PIT/WZ");
  Kwota(701, 88, "2000");  // section C, second debt
  Kwota(701, 29, "500");   // section E
  Pole(44, "1000000");
  m = Wczytaj();
  Sprawdz(*m, {{22, 10000 * kZl}, {35, 0}, {37, 0}, {41, 2000 * kZl}, {42, 500 * kZl}, {43, 11500 * kZl},
               {44, 11500 * kZl}, {45, 0}, {49, 0}});

  // In 2023 the corrections are entered and kept.
  Wyczysc();
  Zestaw(false, 2023);
  Pole(35, "200");
  Pole(41, "300");
  m = Wczytaj();
  Sprawdz(*m, {{35, 200 * kZl}, {36, 200 * kZl}, {38, 200 * kZl}, {41, 300 * kZl}, {43, 300 * kZl},
               {48, 300 * kZl}, {49, 57 * kZl}});
}

// The payments and the settlement: PIT-36LS adds the two paid columns of the monthly table,
// PIT-36S takes the payments entered; the art. 30g tax above the tax due and PIT/IP's tax are
// paid on top.
TEST_P(Pit36SpadekOblicz, PaymentsAndTheSettlement) {
  Zestaw(false, 2023, ", PITB_POD", ", 1");
  PitB("10000", "0", "10000");
  Pole(72, "500");   // art. 30g tax paid, month I
  Pole(78, "1000");  // advance paid, months I-III
  Pole(79, "1000");
  Pole(80, "1000");
  Pole(66, "2500");  // art. 30g tax due, month I
  auto m = Wczytaj();
  Sprawdz(*m, {{104, 500 * kZl}, {111, 3000 * kZl}, {97, 2500 * kZl}, {112, 3500 * kZl}, {56, 1900 * kZl},
               {113, 600 * kZl}, {116, 0}, {117, 1000 * kZl}});
  EXPECT_EQ(m->nr_Suma_Wplat(), 110);

  Wyczysc();
  Zestaw(true, 2023, ", PITB_POD", ", 1");
  PitB("60000", "0");
  Pole(78, "1000");   // advance paid: not the payments of PIT-36S
  Pole(112, "2000");  // payments entered
  Pole(115, "100");
  m = Wczytaj();
  Sprawdz(*m, {{49, 3600 * kZl}, {56, 3600 * kZl}, {111, 1000 * kZl}, {112, 2000 * kZl}, {116, 1700 * kZl},
               {117, 0}});
}

KALVAR_DATABASE_BACKENDS(Pit36SpadekOblicz);

}  // namespace
