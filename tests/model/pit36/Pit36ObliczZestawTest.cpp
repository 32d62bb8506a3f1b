// The PIT-36 compute over amounts read from the attachments of a stored set: the foreign tax
// credit, the PIT/O deductions from tax and the child-relief refund, PIT/B losses with the loss
// of rights and the PIT/WZ corrections of 2022, PIT/D and PIT/M. The foreign amounts are set
// through a test subclass after the load (the set says the person has PIT/ZG). Box numbers of
// 2023 unless a case says 2022.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/TworzPIT.h"
#include "model/pit36/uPit36_30.h"
#include "model/pit36/uPit36_31.h"
#include "support/StorageFixture.h"

namespace {

constexpr int kZest = 300;
constexpr std::int64_t kZl = 10000;
constexpr std::int64_t kGr = 100;

template <class M>
struct Zagraniczny : M {
  void Zagr(int osoba, const TzPitZG& zg, std::int64_t podatekZl) {
    this->ZGOsoby(osoba) = zg;
    this->ZG_Podatek(osoba) = Currency(podatekZl);
    this->Oblicz();
  }
};

std::int64_t R(const TPitGL& m, int n) { return m.GetKwota(n).raw(); }
void Ustaw(TPitGL& m, int n, std::int64_t raw) { m.SetKwota(n, Currency::fromRaw(raw)); }
void PL(TCustPit36& m, int kod, std::int64_t raw) { m.SetPolePL(kod, recKwota{Currency::fromRaw(raw), false}); }

class Pit36ObliczZestaw : public StorageTest {
 protected:
  // The set of the tax year and filing method, with header columns (`kolumny` ", PITO" and
  // `wartosci` ", 1") and its attachments: {PIT_ID, symbol, person}, each number 1.
  struct TZal {
    int pit;
    const char* symbol;
    const char* rodz;
  };
  void Zestaw(int rok, int sposob, const std::string& kolumny = "", const std::string& wartosci = "",
              std::initializer_list<TZal> zalaczniki = {}) {
    for (const char* t : {"KWOTY", "PRZENIES", "ZALACZ", "PITO_ODLICZ", "ZESTAW"}) db().exec(std::string("DELETE FROM ") + t);
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB" + kolumny + ") VALUES (" +
              std::to_string(kZest) + ", " + std::to_string(rok) + ", 'PIT-36', '" + (rok == 2022 ? "30" : "31") +
              "', " + std::to_string(sposob) + wartosci + ")");
    for (const TZal& z : zalaczniki) Zalacznik(kZest, z.pit, z.symbol, z.rodz, 1);
  }
  void Kwota(int pit, int n, const std::string& v) {
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(pit) + ", " + std::to_string(n) +
              ", " + v + ")");
  }
  // The child relief due to each person in the set's PIT/O.
  void UlgaNalezna(const std::string& pod, const std::string& mal = "0") {
    db().exec("INSERT INTO PITO_ODLICZ (ZEST_ID, NR_PITO, DZIECKO_POD, DZIECKO_MAL) VALUES (" + std::to_string(kZest) +
              ", 1, " + pod + ", " + mal + ")");
  }
};

// Art. 27 ust. 9: the tax paid abroad up to the share of the scale tax that falls on the
// foreign income (of the incomes of part E of both persons).
TEST_P(Pit36ObliczZestaw, ForeignTaxCredit) {
  Zestaw(2023, 0, ", PITZG_POD", ", 1");
  Zagraniczny<TPit36_31> m;
  m.Wczytaj(kZest);
  PL(m, 1, 40000 * kZl);
  TzPitZG zg;
  zg.Wyn_Przych = 10000;
  m.Zagr(0, zg, 1000);
  EXPECT_EQ(R(m, 77), 50000 * kZl);
  EXPECT_EQ(R(m, 286), 2400 * kZl);  // 6,000 − 3,600
  EXPECT_EQ(R(m, 289), 480 * kZl);   // 2,400 × 10,000 / 50,000
  EXPECT_EQ(R(m, 291), 1920 * kZl);
  m.Zagr(0, zg, 400);
  EXPECT_EQ(R(m, 289), 400 * kZl);
  EXPECT_EQ(R(m, 291), 2000 * kZl);

  // No income in part E: a foreign loss (1,000 − 3,000) carries no tax, so none of the tax
  // paid abroad is credited and the additions stay due.
  PL(m, 1, 0);
  TzPitZG strata;
  strata.Wyn_Przych = 1000;
  strata.Wyn_Koszty = 3000;
  Ustaw(m, 288, 500 * kZl);
  m.Zagr(0, strata, 400);
  EXPECT_EQ(R(m, 133), 0);
  EXPECT_EQ(R(m, 289), 0);
  EXPECT_EQ(R(m, 291), 500 * kZl);
  EXPECT_EQ(R(m, 296), 500 * kZl);

  // No income in part E but a scale tax (a base raised by a lost right): no part of that tax
  // falls on a foreign income, so nothing paid abroad is credited.
  Ustaw(m, 288, 0);
  m.SetUtrataPrawaPod(1, Currency(50000));  // base 50,000: tax 2,400.00
  for (const std::int64_t zaplacony : {400, 3000}) {
    m.Zagr(0, strata, zaplacony);
    EXPECT_EQ(R(m, 286), 2400 * kZl);
    EXPECT_EQ(R(m, 289), 0);
    EXPECT_EQ(R(m, 291), 2400 * kZl);
  }
}

TEST_P(Pit36ObliczZestaw, ForeignTaxCreditOfBothSpouses) {
  Zestaw(2023, 1, ", PITZG_POD, PITZG_MAL", ", 1, 1");
  Zagraniczny<TPit36_31> m;
  m.Wczytaj(kZest);
  PL(m, 1, 100000 * kZl);
  TzPitZG pod, mal;
  pod.Wyn_Przych = 20000;
  mal.Aut_Przych = 30000;
  m.Zagr(0, pod, 5000);
  m.Zagr(1, mal, 5000);
  // D = 120,000 + 30,000; base 150,000, half 75,000: 2 × (9,000 − 3,600) = 10,800.00
  EXPECT_EQ(R(m, 286), 10800 * kZl);
  EXPECT_EQ(R(m, 289), 1440 * kZl);  // 10,800 × 20,000 / 150,000
  EXPECT_EQ(R(m, 290), 2160 * kZl);  // 10,800 × 30,000 / 150,000
  EXPECT_EQ(R(m, 291), 7200 * kZl);
}

TEST_P(Pit36ObliczZestaw, PitODeductionsFromTax) {
  struct Przypadek {
    int sposob;
    const char *pod, *mal;
    std::int64_t b292, b293, b294;  // złoty
  };
  const Przypadek przypadki[] = {
      {1, "800", "700", 800, 200, 0},
      {0, "800", "700", 800, 0, 200},
      {1, "1200", "700", 1000, 0, 0},
      {2, "300", "400", 300, 400, 300},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.sposob) + " " + p.pod + "/" + p.mal);
    Zestaw(2023, p.sposob, ", PITO", ", 1", {{602, "PIT/O", "P"}});
    Kwota(602, 56, p.pod);
    Kwota(602, 57, p.mal);
    TPit36_31 m;
    m.Wczytaj(kZest);
    Ustaw(m, 288, 1000 * kZl);  // a tax of 1,000.00
    EXPECT_EQ(R(m, 291), 1000 * kZl);
    EXPECT_EQ(R(m, 292), p.b292 * kZl);
    EXPECT_EQ(R(m, 293), p.b293 * kZl);
    EXPECT_EQ(R(m, 294), p.b294 * kZl);
  }
}

// Art. 27f ust. 8: the child relief due and not deducted in the return is refunded up to the
// contributions given in part M. Boxes numbered as in 2022; PIT/O keeps the deducted relief in
// box 53 (2023: 49) and the deductions from tax in box 60 (2023: 56).
TEST_P(Pit36ObliczZestaw, ChildReliefRefund) {
  struct Przypadek {
    const char* opis;
    int rok, sposob;
    bool pitO;
    const char *nalPod, *nalMal, *odlPod, *odPodat;  // due (PITO_ODLICZ), deducted, deductions from tax
    std::int64_t dochod, doliczenia, skladkiPod, skladkiMal;  // ten-thousandths
    std::int64_t b312, b426, b427, b428, b446;
  };
  const Przypadek przypadki[] = {
      {"relief due 3,000, deducted 1,000", 2023, 0, true, "3000", "0", "1000", "1000", 0, 5000 * kZl, 1500 * kZl, 0,
       1000 * kZl, 2000 * kZl, 0, 1500 * kZl, 0},
      {"relief due 3,000, deducted 1,000", 2022, 0, true, "3000", "0", "1000", "1000", 0, 5000 * kZl, 2500 * kZl, 0,
       1000 * kZl, 2000 * kZl, 0, 2000 * kZl, 0},
      // The tax of 40,000 is 1,200.00: only that much of the relief was deducted.
      {"relief above the tax", 2023, 0, true, "2224.08", "0", "2224.08", "2224.08", 40000 * kZl, 0, 5000 * kZl, 0,
       1200 * kZl, 1024 * kZl + 8 * kGr, 0, 1024 * kZl + 8 * kGr, 1024 * kZl + 8 * kGr},
      {"jointly, both persons", 2023, 1, true, "3000", "500", "1000", "1000", 0, 5000 * kZl, 1500 * kZl, 200 * kZl,
       1000 * kZl, 2000 * kZl, 500 * kZl, 1700 * kZl, 0},
      {"without PIT/O", 2023, 0, false, "3000", "0", "1000", "1000", 0, 5000 * kZl, 1500 * kZl, 0, 0, 0, 0, 0, 0},
      // The tax of 45,000 is 1,800.00: the other deductions from tax (1,887.96) take it all, so
      // the child relief, counted last, is not deducted and is refunded whole.
      {"the child relief deducted last", 2022, 0, true, "1112.04", "0", "1112.04", "3000", 45000 * kZl, 0,
       5000 * kZl, 0, 1800 * kZl, 1112 * kZl + 4 * kGr, 0, 1112 * kZl + 4 * kGr, 1112 * kZl + 4 * kGr},
      {"the child relief deducted last", 2023, 0, true, "1112.04", "0", "1112.04", "3000", 45000 * kZl, 0,
       5000 * kZl, 0, 1800 * kZl, 1112 * kZl + 4 * kGr, 0, 1112 * kZl + 4 * kGr, 1112 * kZl + 4 * kGr},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.opis) + " " + std::to_string(p.rok));
    const bool v30 = p.rok == 2022;
    Zestaw(p.rok, p.sposob, ", PITO", p.pitO ? ", 1" : ", 0", {{602, "PIT/O", "P"}});
    UlgaNalezna(p.nalPod, p.nalMal);
    Kwota(602, v30 ? 53 : 49, p.odlPod);
    Kwota(602, v30 ? 60 : 56, p.odPodat);
    const std::unique_ptr<TPitGL> model = TworzPitGL(kZest);
    auto& m = dynamic_cast<TCustPit36&>(*model);
    if (p.dochod) PL(m, 1, p.dochod);
    Ustaw(m, m.Poz(308), p.doliczenia);
    Ustaw(m, m.Poz(424), p.skladkiPod);
    Ustaw(m, m.Poz(425), p.skladkiMal);
    EXPECT_EQ(R(m, m.Poz(312)), p.b312);
    EXPECT_EQ(R(m, m.Poz(426)), p.b426);
    EXPECT_EQ(R(m, m.Poz(427)), p.b427);
    EXPECT_EQ(R(m, m.Poz(428)), p.b428);
    EXPECT_EQ(R(m, m.Poz(446)), p.b446);
  }
}

TEST_P(Pit36ObliczZestaw, SettlementWithTheChildReliefRefund) {
  Zestaw(2023, 0, ", PITO", ", 1", {{602, "PIT/O", "P"}});
  UlgaNalezna("300");
  TPit36_31 m;
  m.Wczytaj(kZest);
  Sent();
  Ustaw(m, 288, 5000 * kZl);  // tax due 5,000
  Ustaw(m, 404, 1000 * kZl);
  EXPECT_EQ(Sent().total(), 0);  // the relief amounts were read at load
  EXPECT_EQ(R(m, 296), 5000 * kZl);
  EXPECT_EQ(R(m, 408), 300 * kZl);
  struct Przypadek {
    std::int64_t wplacone, b423, b424, b425, b426;  // złoty
  };
  for (const Przypadek& p : {Przypadek{6000, 0, 0, 1000, 1300}, Przypadek{4000, 1000, 700, 0, 0}}) {
    Ustaw(m, 409, p.wplacone * kZl);
    EXPECT_EQ(R(m, 423), p.b423 * kZl);
    EXPECT_EQ(R(m, 424), p.b424 * kZl);
    EXPECT_EQ(R(m, 425), p.b425 * kZl);
    EXPECT_EQ(R(m, 426), p.b426 * kZl);
  }
}

// A lost right to deductions first lowers the business loss of PIT/B; the rest raises the base.
TEST_P(Pit36ObliczZestaw, LossOfRightsAgainstTheBusinessLoss) {
  for (const char* strata : {"3000", "0"}) {
    SCOPED_TRACE(strata);
    Zestaw(2023, 0, ", PITB_POD", ", 1", {{501, "PIT/B", "P"}});
    Kwota(501, 33, strata);
    TPit36_31 m;
    m.Wczytaj(kZest);
    m.SetUtrataPrawaPod(1, Currency(5000));
    const bool jest = std::string(strata) != "0";
    EXPECT_EQ(R(m, 90), jest ? 3000 * kZl : 0);
    EXPECT_EQ(R(m, 232), jest ? 3000 * kZl : 0);
    EXPECT_EQ(R(m, 236), 0);
    EXPECT_EQ(R(m, 230), jest ? 2000 * kZl : 5000 * kZl);
    EXPECT_EQ(R(m, 282), R(m, 230));
  }
}

// The business row: PIT/Z by the person's ticks when the person has it (PIT/B is then not used),
// else PIT/B; the foreign business income adds to either. PIT/Z's income under the exemption
// (box 92) stays out of the income total.
TEST_P(Pit36ObliczZestaw, BusinessRowFromPitZOrPitB) {
  struct Przypadek {
    const char* opis;
    bool pitZ, znacznik;
    std::int64_t b87, b88, b89, b90, b92, b133;  // złoty
  };
  const Przypadek przypadki[] = {
      {"PIT/Z part B ticked", true, true, 22 + 500, 23, 24 + 300, 26, 25, 24 + 300},
      {"PIT/Z without its tick", true, false, 500, 0, 300, 0, 0, 300},
      {"PIT/B", false, false, 30 + 500, 31, 32 + 300, 33, 0, 32 + 300},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zestaw(2023, 0, ", PITB_POD, PITZ_POD, PITZG_POD", std::string(", 1, ") + (p.pitZ ? "'T'" : "NULL") + ", 1",
           {{501, "PIT/B", "P"}, {701, "PIT/Z", "P"}});
    db().exec("DELETE FROM LOGICZNE");
    for (int n : {22, 23, 24, 25, 26}) Kwota(701, n, std::to_string(n));
    for (int n : {30, 31, 32, 33}) Kwota(501, n, std::to_string(n));
    if (p.znacznik)
      db().exec("INSERT INTO LOGICZNE (PIT_ID, NR_POLA, NUMER, ZAZN) VALUES (" + std::to_string(kZest) + ", 36, 0, 'T')");
    Zagraniczny<TPit36_31> m;
    m.Wczytaj(kZest);
    TzPitZG zg;
    zg.Gos_Przych = 500;
    zg.Gos_Koszty = 200;
    m.Zagr(0, zg, 0);
    EXPECT_EQ(R(m, 87), p.b87 * kZl);
    EXPECT_EQ(R(m, 88), (p.b88 + 200) * kZl);
    EXPECT_EQ(R(m, 89), p.b89 * kZl);
    EXPECT_EQ(R(m, 90), p.b90 * kZl);
    EXPECT_EQ(R(m, 92), p.b92 * kZl);
    EXPECT_EQ(R(m, 133), p.b133 * kZl);
  }
}

// Special agricultural production of a person with PIT/DS: the row's revenue and costs are the
// PIT/DS totals (individual and in partnership), whatever was entered.
TEST_P(Pit36ObliczZestaw, SpecialAgriculturalRowFromPitDS) {
  Zestaw(2023, 1, ", PITDS_MAL", ", 1");
  db().exec("DELETE FROM PITDS_PRZYCH");
  db().exec("INSERT INTO PITDS_PRZYCH (ZEST_ID, NR_PITDS, RODZ, PRZYCH_INDYW, KOSZTY_INDYW, PRZYCH_SPOL, KOSZTY_SPOL) "
            "VALUES (" + std::to_string(kZest) + ", 1, 'M', 1000, 4000, 500, 0)");
  TPit36_31 m;
  m.Wczytaj(kZest);
  Ustaw(m, 151, 9000 * kZl);
  Ustaw(m, 93, 2000 * kZl);  // the taxpayer without PIT/DS keeps what was entered
  EXPECT_EQ(R(m, 151), 1500 * kZl);
  EXPECT_EQ(R(m, 152), 4000 * kZl);
  EXPECT_EQ(R(m, 153), 0);
  EXPECT_EQ(R(m, 154), 2500 * kZl);
  EXPECT_EQ(R(m, 93), 2000 * kZl);
  EXPECT_EQ(R(m, 95), 2000 * kZl);
}

// 2022: the PIT/WZ values correct the business loss while there is one, else the base.
TEST_P(Pit36ObliczZestaw, TradeTransactionCorrectionsOf2022) {
  struct Przypadek {
    const char* opis;
    const char* strata;                            // PIT/B loss
    const char *w11, *w17, *w23;                   // PIT/WZ positions of W1, W2, W3
    std::int64_t b260, b262, b264, b266, b268, b292, b294, b302;  // złoty
  };
  const Przypadek przypadki[] = {
      // Loss 0, decrease pair W2 + W3 = 700: nothing in H.2, the 700 raise the base in H.6.
      {"no loss", "0", "0", "300", "400", 0, 0, 0, 0, 0, 700, 0, 700},
      // Loss 1,000, increase pair 200 and decrease pair 1,500: loss 1,200, none carried,
      // 300 added to the base.
      {"a loss", "1000", "200", "1500", "0", 200, 1200, 1500, 0, 300, 0, 0, 300},
      // Without a loss the increase pair lowers the base.
      {"no loss, an increase", "0", "200", "0", "0", 0, 0, 0, 0, 0, 0, 200, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zestaw(2022, 0, ", PITB_POD, PITWZ_POD", ", 1, 1", {{501, "PIT/B", "P"}, {801, "PIT/WZ", "P"}});
    Kwota(501, 33, p.strata);
    Kwota(801, 11, p.w11);
    Kwota(801, 17, p.w17);
    Kwota(801, 23, p.w23);
    TPit36_30 m;
    m.Wczytaj(kZest);
    EXPECT_EQ(R(m, 260), p.b260 * kZl);
    EXPECT_EQ(R(m, 262), p.b262 * kZl);
    EXPECT_EQ(R(m, 264), p.b264 * kZl);
    EXPECT_EQ(R(m, 266), p.b266 * kZl);
    EXPECT_EQ(R(m, 268), p.b268 * kZl);
    EXPECT_EQ(R(m, 292), p.b292 * kZl);
    EXPECT_EQ(R(m, 294), p.b294 * kZl);
    EXPECT_EQ(R(m, 302), p.b302 * kZl);
  }
}

// PIT/D's amounts replace what was entered; PIT/M's income and advances of the minor children.
TEST_P(Pit36ObliczZestaw, PitDAndPitMAmounts) {
  Zestaw(2023, 1, ", PITD, PITM_MAL", ", 'T', 'T'", {{401, "PIT/D", "P"}, {601, "PIT/M", "M"}});
  for (const auto& [n, v] : {std::pair{12, "1000"}, std::pair{22, "60000"}, std::pair{31, "300"}})
    db().exec("INSERT INTO PRZENIES (ZEST_ID, PIT_ID, SYMBOL, NR_ZAL, RODZ, NR_POLA, KWOTA) VALUES (" +
              std::to_string(kZest) + ", 401, 'PIT/D', 1, 'P', " + std::to_string(n) + ", " + v + ")");
  Kwota(601, 36, "7000");
  Kwota(601, 37, "900");
  TPit36_31 m;
  m.Wczytaj(kZest);
  PL(m, 1, 50000 * kZl);
  Ustaw(m, 218, 5000 * kZl);  // replaced by PIT/D's 1,000 at the next compute
  Ustaw(m, 81, 100 * kZl);
  EXPECT_EQ(R(m, 218), 1000 * kZl);
  EXPECT_EQ(R(m, 222), 49000 * kZl);
  EXPECT_EQ(R(m, 224), 49000 * kZl);  // 60,000 cut to the income after deductions
  EXPECT_EQ(R(m, 194), 7000 * kZl);
  EXPECT_EQ(R(m, 196), 900 * kZl);
  EXPECT_EQ(R(m, 203), 7000 * kZl);
  EXPECT_EQ(R(m, 282), 7000 * kZl);
  // Half of 7,000 is 3,500: 2 × 0 = 0; the PIT/D deduction from tax cut to it.
  EXPECT_EQ(R(m, 286), 0);
  EXPECT_EQ(R(m, 295), 0);
  EXPECT_EQ(R(m, 297), 1000 * kZl);
  EXPECT_EQ(R(m, 299), 1000 * kZl);
  EXPECT_EQ(m.SumaZaliczek().raw(), 1000 * kZl);
}

KALVAR_DATABASE_BACKENDS(Pit36ObliczZestaw);

}  // namespace
