// Loading and saving PIT-36 returns of 2022 and 2023: the income-source records, the guard
// against overwriting a change saved elsewhere, the loss of rights, the ticks and the amounts
// read from the attachments, on each database backend.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "model/pit36/uPit36_30.h"
#include "model/pit36/uPit36_31.h"
#include "support/StorageFixture.h"

namespace {

// Serves both as the set's ZEST_ID and as the PIT_ID of the return's own boxes and ticks, so the
// literal 300 in the SQL below has to match it.
constexpr int kZest = 300;
// Raw Currency units per złoty: box 77 stored as "100" reads back with a raw value of 100 * kZl.
constexpr std::int64_t kZl = 10000;

// Replaces the model's compute with a counter, so a test can count how often compute runs, while
// the boxes it would derive stay as they were set.
template <class M>
struct Liczony : M {
  int obliczenia = 0;
  void Oblicz() override { ++obliczenia; }
};

// Integer division truncates toward zero, so a raw value of -5000 * kZl gives -5000.
std::int64_t Zl(Currency a) { return a.raw() / kZl; }

class Pit36Wczytaj : public StorageTest {
 protected:
  void Exec(const std::string& sql) { db().exec(sql); }
  // A PIT-36 set of the year and filing method; `kolumny` and `wartosci` add header columns.
  void Zestaw(int rok, int sposob, const std::string& kolumny = "", const std::string& wartosci = "") {
    // GLOWNY is always 'PIT-36' and WERSJA is "30" for 2022 and "31" for any other year.
    // `wartosci` is pasted in as raw SQL, so it must start with a comma and give one value per
    // column in `kolumny`, as in ", PITB_MAL" with ", 1".
    Exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB" + kolumny + ") VALUES (" + std::to_string(kZest) +
         ", " + std::to_string(rok) + ", 'PIT-36', '" + (rok == 2022 ? "30" : "31") + "', " + std::to_string(sposob) +
         wartosci + ")");
  }
  // `v` goes in unquoted as a SQL literal ("400000.00", "-5000"), and `pit` may be the set itself
  // or an attachment's id.
  void Kwota(int pit, int n, const std::string& v) {
    Exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(pit) + ", " + std::to_string(n) +
         ", " + v + ")");
  }
  // Each tick is stored with NUMER 0 and ZAZN 'T'.
  void Zazn(int pit, int n) {
    Exec("INSERT INTO LOGICZNE (PIT_ID, NR_POLA, NUMER, ZAZN) VALUES (" + std::to_string(pit) + ", " +
         std::to_string(n) + ", 0, 'T')");
  }
  // Every row is tied to the PIT/D attachment 401 (person 'P', number 1), so a test has to
  // register that attachment with the same id.
  void Przenies(int n, const std::string& v) {
    Exec("INSERT INTO PRZENIES (ZEST_ID, PIT_ID, SYMBOL, NR_ZAL, RODZ, NR_POLA, KWOTA) VALUES (" +
         std::to_string(kZest) + ", 401, 'PIT/D', 1, 'P', " + std::to_string(n) + ", " + v + ")");
  }
  long long Licz(const std::string& sql) { return db().scalar(sql); }
  // True only when exactly one row exists and its KWOTA is NULL; if the row is missing, this is
  // false.
  bool WierszNull(int n) {
    return Licz("SELECT COUNT(*) FROM KWOTY WHERE PIT_ID = 300 AND NR_POLA = " + std::to_string(n) +
                " AND KWOTA IS NULL") == 1;
  }
  // Loops that run several cases call this between cases, because every case inserts the same set
  // id 300.
  void Wyczysc() {
    for (const char* t : {"KWOTY", "LOGICZNE", "PRZENIES", "ZALACZ", "UTRATA_PRAWA", "ZESTAW"})
      Exec(std::string("DELETE FROM ") + t);
  }
};

// Codes 1-4, 7-14, 17-32 and their boxes in 2023.
constexpr int kKody31[][2] = {{1, 77},   {2, 78},   {3, 98},   {4, 99},   {7, 105},  {8, 106},  {9, 124},
                              {10, 125}, {11, 135}, {12, 136}, {13, 156}, {14, 157}, {17, 163}, {18, 164},
                              {19, 182}, {20, 183}, {21, 82},  {22, 83},  {23, 103}, {24, 104}, {25, 110},
                              {26, 111}, {27, 140}, {28, 141}, {29, 161}, {30, 162}, {31, 168}, {32, 169}};

// Joint filing (method 1), and every code in kKody31 is stored at its box as 100 times the code,
// e.g. code 21 holds 2100 at box 82.
TEST_P(Pit36Wczytaj, JointRecordsLoadFromTheirBoxesAndAnUnchangedSaveWritesNothing) {
  Zestaw(2023, 1);
  for (const auto& k : kKody31) Kwota(kZest, k[1], std::to_string(100 * k[0]));
  TPit36_31 m;
  m.Wczytaj(kZest);
  for (const auto& k : kKody31) {
    SCOPED_TRACE(k[0]);
    recKwota r;
    m.GetPolePL(k[0], r);
    EXPECT_FALSE(r.Pusta);
    EXPECT_EQ(Zl(r.Kwota), 100 * k[0]);
  }
  // This total equals the 2100 stored for code 21 at box 82.
  EXPECT_EQ(Zl(m.KwotyPod().Wyn50_Przych.Kwota), 2100);
  // These codes have no box in 2023, so they stay empty even though every other code was filled.
  for (int kod : {5, 6, 15, 16}) {
    recKwota r;
    m.GetPolePL(kod, r);
    EXPECT_TRUE(r.Pusta);
  }
  // The first save writes whatever the load produced. Sent() then resets the counts, so only the
  // second save is measured, and it must find nothing to change.
  m.Zapisz();
  Sent();
  m.Zapisz();
  const auto c = Sent();
  EXPECT_EQ(c.insert + c.update + c.del, 0);
  for (const auto& k : kKody31)
    EXPECT_EQ(Licz("SELECT CAST(KWOTA AS INTEGER) FROM KWOTY WHERE PIT_ID = 300 AND NR_POLA = " + std::to_string(k[1])),
              100 * k[0]);
}

// In the 2022 version code 21 is never read, while box 94 loads as a plain amount and code 5 loads
// from box 117.
TEST_P(Pit36Wczytaj, In2022The50PercentCodesAreNotRead) {
  Zestaw(2022, 1);
  Kwota(kZest, 94, "500");  // an ordinary box of 2022
  Kwota(kZest, 117, "40");  // rent revenue, code 5
  TPit36_30 m;
  m.Wczytaj(kZest);
  recKwota r;
  m.GetPolePL(21, r);
  EXPECT_TRUE(r.Pusta);
  EXPECT_EQ(Zl(m.GetKwota(94)), 500);
  m.GetPolePL(5, r);
  EXPECT_EQ(Zl(r.Kwota), 40);
}

// When filing individually (method 0), the spouse's box 135 and the spouse's halves of the loss of
// rights load as empty or zero, even though 20 and 40 are stored.
TEST_P(Pit36Wczytaj, FilingIndividuallyLeavesTheSpouseEmptyAndSavesItAsNull) {
  Zestaw(2023, 0);
  Kwota(kZest, 135, "100");  // the spouse's code 11
  Exec("INSERT INTO UTRATA_PRAWA (ZEST_ID, GOSP_POD, GOSP_MAL, ROL_POD, ROL_MAL) VALUES (300, 10, 20, 30, 40)");
  TPit36_31 m;
  m.Wczytaj(kZest);
  recKwota r;
  m.GetPolePL(11, r);
  EXPECT_TRUE(r.Pusta);
  EXPECT_EQ(Zl(m.Utrata_Gos_Pod()), 10);
  EXPECT_EQ(Zl(m.Utrata_Rol_Pod()), 30);
  EXPECT_EQ(Zl(m.Utrata_Gos_Mal()), 0);
  EXPECT_EQ(Zl(m.Utrata_Rol_Mal()), 0);
  m.Zapisz();
  // The spouse's box is saved as a row with a NULL amount, not deleted and not left at 100.
  EXPECT_TRUE(WierszNull(135));
}

// A negative record stored by older data loads as it stands (the window shows it) and the
// verification names it at its box, the taxpayer's and, jointly, the spouse's; it is never
// dropped unseen.
TEST_P(Pit36Wczytaj, AStoredNegativeRecordLoadsAndTheVerificationNamesIt) {
  Zestaw(2023, 1);
  Kwota(kZest, 77, "-5000");   // code 1
  Kwota(kZest, 135, "-1000");  // the spouse's code 11
  Kwota(kZest, 78, "100");
  TPit36_31 m;
  m.Wczytaj(kZest);
  recKwota r;
  m.GetPolePL(1, r);
  EXPECT_EQ(r.Kwota.raw(), -5000 * kZl);
  EXPECT_FALSE(r.Pusta);
  m.Weryfikuj();
  std::vector<int> ujemne;
  for (const TBladWiersz& b : err().BledyTbl.rows())
    if (b.OpisBL == kKwotaUjemna) ujemne.push_back(b.NrPola);
  // Box 78 holds a positive amount and is not named. Box 135 is named because joint filing reads
  // the spouse's codes.
  EXPECT_EQ(ujemne, (std::vector<int>{77, 135}));
}

// The first save writes 150 at box 77, and the second adds 20 at box 78 without a conflict, so
// saving again over the model's own earlier save is allowed.
TEST_P(Pit36Wczytaj, ASaveOverARecordChangedElsewhereIsRefused) {
  Zestaw(2023, 1);
  Kwota(kZest, 77, "100");
  TPit36_31 m;
  m.Wczytaj(kZest);
  m.SetPolePL(1, recKwota{Currency(150), false});
  m.Zapisz();
  m.SetPolePL(2, recKwota{Currency(20), false});
  m.Zapisz();
  EXPECT_EQ(Licz("SELECT CAST(KWOTA AS INTEGER) FROM KWOTY WHERE PIT_ID = 300 AND NR_POLA = 78"), 20);

  // Only box 77 is changed elsewhere. The next save edits only box 78 and is still refused,
  // because the check covers boxes the save does not touch.
  Exec("UPDATE KWOTY SET KWOTA = 999 WHERE PIT_ID = 300 AND NR_POLA = 77");
  m.SetPolePL(2, recKwota{Currency(30), false});
  try {
    m.Zapisz();
    FAIL() << "saved over a change made elsewhere";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("Zeznanie PIT-36 zostało zmienione"), std::string::npos) << e.what();
  }
  // The refused save writes nothing: box 77 keeps the outside value and box 78 keeps its earlier
  // 20.
  EXPECT_EQ(Licz("SELECT CAST(KWOTA AS INTEGER) FROM KWOTY WHERE PIT_ID = 300 AND NR_POLA = 77"), 999);
  EXPECT_EQ(Licz("SELECT CAST(KWOTA AS INTEGER) FROM KWOTY WHERE PIT_ID = 300 AND NR_POLA = 78"), 20);
}

// An entered 0 at code 1 sets CzyWyn_Pod only when the set has no PIT/ZG. With PITZG_POD = 1 it
// stays false.
TEST_P(Pit36Wczytaj, AnEnteredRecordOfZeroCountsWithoutPitZGOnly) {
  struct Przypadek {
    const char* kolumny;
    const char* wartosci;
    bool wynPod;
  };
  for (const Przypadek& p : {Przypadek{"", "", true}, Przypadek{", PITZG_POD", ", 1", false}}) {
    SCOPED_TRACE(p.kolumny);
    Wyczysc();
    Zestaw(2022, 0, p.kolumny, p.wartosci);
    Liczony<TPit36_30> m;
    m.Wczytaj(kZest);
    EXPECT_FALSE(m.Updating());
    // The count is reset because the load may itself call compute. Setting a record must then add
    // exactly one call.
    m.obliczenia = 0;
    m.SetPolePL(1, recKwota{Currency(), false});
    EXPECT_EQ(m.obliczenia, 1);
    EXPECT_EQ(m.CzyWyn_Pod(), p.wynPod);
  }
}

// The only PIT/B belongs to the spouse ("M"), so positions 30-33 (300, 310, 320, 330) go to the
// spouse and the taxpayer's amounts stay 0.
TEST_P(Pit36Wczytaj, BusinessAmountsOfEachPersonsFirstPitB) {
  Zestaw(2023, 1, ", PITB_MAL", ", 1");
  Zalacznik(kZest, 501, "PIT/B", "M", 1);
  for (int n = 30; n <= 33; ++n) Kwota(501, n, std::to_string(n * 10));
  TPit36_31 m;
  m.Wczytaj(kZest);
  EXPECT_EQ(Zl(m.PitB_Przych_Pod()) + Zl(m.PitB_Strata_Pod()), 0);
  EXPECT_EQ(Zl(m.PitB_Przych_Mal()), 300);
  EXPECT_EQ(Zl(m.PitB_Koszty_Mal()), 310);
  EXPECT_EQ(Zl(m.PitB_Dochod_Mal()), 320);
  EXPECT_EQ(Zl(m.PitB_Strata_Mal()), 330);
}

// The header claims no PIT/B while a 'P' attachment exists. The load resets PITB_POD to 1 and
// reads its revenue, so a business is recognised.
TEST_P(Pit36Wczytaj, ALostPitBCountIsMendedBeforeTheAmountsAreRead) {
  Zestaw(2023, 0, ", PITB_POD", ", 0");
  Zalacznik(kZest, 501, "PIT/B", "P", 1);
  Kwota(501, 30, "400000.00");
  TPit36_31 m;
  m.Wczytaj(kZest);
  EXPECT_EQ(m.PitB_Przych_Pod().raw(), 400000 * kZl);
  EXPECT_EQ(Licz("SELECT PITB_POD FROM ZESTAW WHERE ZEST_ID = 300"), 1);
  EXPECT_TRUE(m.CzyGos_Pod());
}

// Position 12 (1000) is split by 15/16. Jointly, two zeros give everything to the taxpayer and
// 600/400 splits as stored. Individually, 600 is used as it stands and 0 falls back to the whole
// 1000.
TEST_P(Pit36Wczytaj, PitDAmountsAreSplitByTheFilingMethod) {
  struct Przypadek {
    int sposob;
    const char *p15, *p16;
    std::int64_t pod, mal;
  };
  const Przypadek przypadki[] = {
      {1, "0", "0", 1000, 0}, {1, "600", "400", 600, 400}, {1, "0", "400", 0, 400},
      {0, "600", "0", 600, 0}, {0, "0", "0", 1000, 0},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.sposob) + " " + p.p15 + "/" + p.p16);
    Wyczysc();
    Zestaw(2023, p.sposob, ", PITD", ", 'T'");
    Zalacznik(kZest, 401, "PIT/D", "P", 1);
    Przenies(12, "1000");
    Przenies(15, p.p15);
    Przenies(16, p.p16);
    Przenies(31, "500");
    Przenies(34, "200");
    Przenies(35, "300");
    TPit36_31 m;
    m.Wczytaj(kZest);
    EXPECT_EQ(Zl(m.PitD_Kwota1_Pod()), p.pod);
    EXPECT_EQ(Zl(m.PitD_Kwota1_Mal()), p.mal);
    // The third amount comes from position 31 (500) when filing jointly, and from position 34
    // (200) when filing individually.
    EXPECT_EQ(Zl(m.PitD_Kwota3()), p.sposob == 1 ? 500 : 200);
  }
}

TEST_P(Pit36Wczytaj, PitMAndPitOBoxesOfTheTaxYear) {
  struct Przypadek {
    int rok, dochod, zalicz, dzieci;
  };
  // The PIT/M and PIT/O box numbers depend on the year: 44/45/52 in 2022 and 36/37/48 in 2023.
  for (const Przypadek& p : {Przypadek{2022, 44, 45, 52}, Przypadek{2023, 36, 37, 48}}) {
    SCOPED_TRACE(p.rok);
    for (const char* liczba : {"1", "2"}) {
      Wyczysc();
      Zestaw(p.rok, 1, ", PITM_MAL, PITO", ", 'T', 1");
      Zalacznik(kZest, 601, "PIT/M", "M", 1);
      Zalacznik(kZest, 602, "PIT/O", "P", 1);
      Kwota(601, p.dochod, "7000");
      Kwota(601, p.zalicz, "900");
      Kwota(602, p.dzieci, liczba);
      std::unique_ptr<TCustPit36> m;
      if (p.rok == 2022)
        m = std::make_unique<TPit36_30>();
      else
        m = std::make_unique<TPit36_31>();
      m->Wczytaj(kZest);
      EXPECT_EQ(Zl(m->PitM_Dochod_Mal()), 7000);
      EXPECT_EQ(Zl(m->PitM_Zalicz_Mal()), 900);
      EXPECT_EQ(Zl(m->PitM_Dochod_Pod()), 0);
      // JednoDziecko holds only when the PIT/O child count is 1. A count of 2, or no PIT/O at all
      // (checked below), gives false.
      EXPECT_EQ(m->JednoDziecko(), std::string(liczba) == "1");
    }
  }
  Wyczysc();
  Zestaw(2023, 1);
  TPit36_31 bez;
  bez.Wczytaj(kZest);
  EXPECT_FALSE(bez.JednoDziecko());
}

TEST_P(Pit36Wczytaj, TicksLoadAndSaveUnderTheFormsId) {
  Zestaw(2022, 1);
  for (int n = 36; n <= 78; ++n) Zazn(kZest, n);
  TPit36_30 m;
  m.Wczytaj(kZest);
  // Every tick from 36 to 78 loads except 70.
  for (int n = 36; n <= 78; ++n) EXPECT_EQ(m.GetKwadrat(n), n != 70) << n;

  Wyczysc();
  Zestaw(2022, 1);
  TPit36_30 w;
  w.Wczytaj(kZest);
  w.UstawKwadrat(42, true);
  w.Zapisz();
  // Saving one tick writes exactly one LOGICZNE row, under the set's id 300.
  EXPECT_EQ(Licz("SELECT COUNT(*) FROM LOGICZNE WHERE PIT_ID = 300"), 1);
  EXPECT_EQ(Licz("SELECT COUNT(*) FROM LOGICZNE WHERE PIT_ID = 300 AND NR_POLA = 42 AND ZAZN = 'T'"), 1);
}

TEST_P(Pit36Wczytaj, PitZAmountsFollowTheirTicks) {
  struct Przypadek {
    std::vector<int> ticks;
    std::array<std::int64_t, 5> kwoty;
  };
  // Tick 36 takes PIT/Z positions 22-26. Tick 38 takes 36-39, with 0 as the fourth amount. When
  // both are ticked, 38 wins, and with no tick every amount is 0.
  const Przypadek przypadki[] = {
      {{36}, {22, 23, 24, 25, 26}},
      {{38}, {36, 37, 38, 0, 39}},
      {{36, 38}, {36, 37, 38, 0, 39}},
      {{}, {0, 0, 0, 0, 0}},
  };
  for (const Przypadek& p : przypadki) {
    Wyczysc();
    Zestaw(2023, 0, ", PITZ_POD", ", 'T'");
    Zalacznik(kZest, 701, "PIT/Z", "P", 1);
    for (int n : {22, 23, 24, 25, 26, 36, 37, 38, 39}) Kwota(701, n, std::to_string(n));
    for (int n : p.ticks) Zazn(kZest, n);
    Liczony<TPit36_31> m;
    m.Wczytaj(kZest);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(Zl(m.KwotyPitZ_Pod()[i]), p.kwoty[i]) << i;
    // An unchanged tick does nothing; a changed one re-reads and recomputes at once.
    m.obliczenia = 0;
    // Setting a tick to its current value runs no compute. Only a real change re-reads PIT/Z and
    // computes once.
    m.SetKwadrat(36, m.GetKwadrat(36));
    EXPECT_EQ(m.obliczenia, 0);
    if (p.ticks.empty()) {
      m.SetKwadrat(36, true);
      EXPECT_EQ(m.obliczenia, 1);
      EXPECT_EQ(Zl(m.KwotyPitZ_Pod()[0]), 22);
    }
  }
}

TEST_P(Pit36Wczytaj, TheSpousesTicksAreClearedUnlessItsPartIsInUse) {
  // version 30: the spouse's ticks of part C up to 59 and the PIT/Z ticks, 61 beyond them
  for (int sposob : {0, 2}) {
    SCOPED_TRACE(sposob);
    Wyczysc();
    Zestaw(2022, sposob);
    // The odd ticks 37-59 belong to the spouse and survive only with method 2, while tick 61
    // survives either way.
    for (int n = 37; n <= 61; n += 2) Zazn(kZest, n);
    TPit36_30 m;
    m.Wczytaj(kZest);
    for (int n = 37; n <= 59; n += 2) EXPECT_EQ(m.GetKwadrat(n), sposob == 2) << n;
    EXPECT_TRUE(m.GetKwadrat(61));
  }
  Wyczysc();
  // In 2023, filing individually clears the spouse's tick 41 but keeps 59.
  Zestaw(2023, 0);
  Zazn(kZest, 59);
  Zazn(kZest, 41);
  TPit36_31 m;
  m.Wczytaj(kZest);
  EXPECT_TRUE(m.GetKwadrat(59));
  EXPECT_FALSE(m.GetKwadrat(41));
}

TEST_P(Pit36Wczytaj, PitWZTotalsLeaveOutWhatPitIPAccountedFor) {
  // The taxpayer has two PIT/WZ and a PIT/IP, the spouse has one PIT/WZ and no PIT/IP, and every
  // PIT/WZ carries tick 140.
  Zestaw(2022, 1, ", PITWZ_POD, PITWZ_MAL, PITIP_POD", ", 2, 1, 'T'");
  Zalacznik(kZest, 801, "PIT/WZ", "P", 1);
  Zalacznik(kZest, 802, "PIT/WZ", "P", 2);
  Zalacznik(kZest, 803, "PIT/WZ", "M", 1);
  for (int pit : {801, 802, 803}) {
    for (int k = 1; k <= 12; ++k) {
      // Each attachment puts (pit - 800) at the 12 positions 11, 17, … and ten times that at 83,
      // 88, …, so attachment 801 holds 1 and 10.
      Kwota(pit, 11 + 6 * (k - 1), std::to_string(pit - 800));
      Kwota(pit, 83 + 5 * (k - 1), std::to_string(10 * (pit - 800)));
    }
    Zazn(pit, 140);  // W1's first amount went into PIT/IP
  }
  TPit36_30 m;
  m.Wczytaj(kZest);
  // taxpayer with PIT/IP: W1 without the positions 11; the others whole
  EXPECT_EQ(Zl(m.SumyPitWZ_Pod()[0]), 10 + 20);
  EXPECT_EQ(Zl(m.SumyPitWZ_Pod()[11]), 1 + 2 + 10 + 20);
  // spouse without PIT/IP: the tick is not honoured
  EXPECT_EQ(Zl(m.SumyPitWZ_Mal()[0]), 3 + 30);
  EXPECT_EQ(Zl(m.SumyPitWZ_Mal()[3]), 3 + 30);
}

// The set has every kind of attachment. Sent() clears earlier counts, so the counts below cover
// the load alone: one read-only transaction and no writes.
TEST_P(Pit36Wczytaj, TheWholeLoadReadsInOneReadOnlyTransaction) {
  Zestaw(2022, 1, ", PITB_POD, PITM_POD, PITZ_POD, PITWZ_POD, PITO, PITD", ", 1, 'T', 'T', 2, 1, 'T'");
  Zalacznik(kZest, 501, "PIT/B", "P", 1);
  Zalacznik(kZest, 601, "PIT/M", "P", 1);
  Zalacznik(kZest, 602, "PIT/O", "P", 1);
  Zalacznik(kZest, 701, "PIT/Z", "P", 1);
  Zalacznik(kZest, 801, "PIT/WZ", "P", 1);
  Zalacznik(kZest, 802, "PIT/WZ", "P", 2);
  Zalacznik(kZest, 401, "PIT/D", "P", 1);
  Zazn(kZest, 38);
  Kwota(kZest, 89, "100");
  Exec("INSERT INTO UTRATA_PRAWA (ZEST_ID, GOSP_POD) VALUES (300, 10)");
  Sent();
  TPit36_30 m;
  m.Wczytaj(kZest);
  EXPECT_EQ(dm_->Baza().transactionCounts().started, 1);
  EXPECT_EQ(dm_->Baza().transactionCounts().readOnly, 1);
  EXPECT_EQ(Sent().writes(), 0);
}

// Runs every TEST_P above against each database backend.
KALVAR_DATABASE_BACKENDS(Pit36Wczytaj);

}  // namespace
