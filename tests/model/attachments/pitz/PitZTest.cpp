// PIT/Z: the part in use by the main return, the PIT/B amounts and the exemption year it reads,
// the compute of both parts, what is printed, and the totals the main returns read.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/pitz/uPitZ_11.h"

namespace {

std::int64_t Raw(long double zl) { return Currency(zl).raw(); }

class PitZZestaw : public kalvar::test::ZestawZalacznikow {
 protected:
  // The person's PIT/B number 1 with its stored totals 30 to 33.
  void PitB(int zest, int pit, const char* rodz, const char* przych, const char* koszty, const char* dochod,
            const char* strata) {
    Zal(zest, pit, "PIT/B", "21", 1, rodz);
    Kwota(pit, 30, przych);
    Kwota(pit, 31, koszty);
    Kwota(pit, 32, dochod);
    Kwota(pit, 33, strata);
  }
  std::int64_t Zapisana(int pit, int n) {
    return db().scalar("SELECT CAST(KWOTA * 10000 AS BIGINT) FROM KWOTY WHERE PIT_ID = " + S(pit) +
                       " AND NR_POLA = " + S(n));
  }
  static void Sprawdz(const TPitZ_11& m, const std::vector<std::pair<int, long double>>& wyniki) {
    for (auto [n, zl] : wyniki) {
      EXPECT_FALSE(m.GetPusta(n)) << n;
      EXPECT_EQ(m.GetKwota(n).raw(), Raw(zl)) << n;
    }
  }
};

// A PIT-36L fills part C from the PIT/B and the year of its box 21; the totals 36 to 39 are
// stored for the return and rebuilt at the next load.
TEST_P(PitZZestaw, PartCAddsTheIncomeAfterTheExemptYear) {
  Zestaw(1, 2023, "PIT-36L", 0);
  Kwota(1, 21, "2020");
  PitB(1, 12, "P", "5000", "3000", "2000", "0");
  Zal(1, 11, "PIT/Z", "11");
  TPitZ_11 m;
  m.Wczytaj(11);
  EXPECT_TRUE(m.WypelniaCzescC());
  m.SetKwota(32, 500);
  Sprawdz(m, {{27, 5000}, {28, 3000}, {29, 2000}, {30, 0}, {31, 2020}, {33, 0}, {34, 500}, {35, 2500},
              {36, 5000}, {37, 3000}, {38, 2500}, {39, 0}});
  for (int n = 6; n <= 26; ++n) EXPECT_TRUE(m.GetPusta(n)) << n;
  // 33 to 35 follow the entry in 32, also when 0.
  for (int n : {31, 33, 34, 35}) EXPECT_TRUE(m.GetDruk(n)) << n;
  m.Zapisz();
  EXPECT_EQ(Zapisana(11, 38), Raw(2500));
  EXPECT_EQ(Zapisana(11, 32), Raw(500));
  TPitZ_11 w;
  w.Wczytaj(11);
  EXPECT_EQ(w.GetKwota(38).raw(), Raw(2500));

  // The loss of the PIT/B is reduced by the addition; a year of 0 is stored as 0, not printed.
  Zestaw(2, 2022, "PIT-36LS", 0);
  PitB(2, 22, "P", "1000", "1800", "0", "800");
  Zal(2, 21, "PIT/Z", "11");
  m.Wczytaj(21);
  m.SetKwota(32, 300);
  Sprawdz(m, {{31, 0}, {33, 500}, {34, 0}, {35, 0}, {38, 0}, {39, 500}});
  EXPECT_FALSE(m.GetDruk(31));
}

TEST_P(PitZZestaw, PartBSplitsTheIncomeOfTheExemptActivity) {
  struct Przypadek {
    const char* nazwa;
    std::vector<std::pair<int, long double>> wpisy, wyniki;
    std::vector<int> drukowane, niedrukowane;
  };
  const Przypadek tabela[] = {
      {"an IP income below the loss", {{18, 100}},
       {{14, 10000}, {15, 10300}, {16, 0}, {17, 300}, {19, 200}, {20, 0}, {21, 0}, {26, 200}},
       {17, 18, 19, 20, 26}, {12, 13}},
      {"an IP income above the loss", {{18, 500}},
       {{17, 300}, {19, 0}, {20, 200}, {21, 200}, {25, 200}, {26, 0}}, {20, 21, 24}, {26}},
      {"a loss of the activity not exempt", {{10, 1000}, {11, 1500}},
       {{12, 0}, {13, 500}, {14, 9000}, {15, 8800}, {16, 200}, {17, 0}, {24, 0}, {26, 500}},
       {10, 11, 13, 16, 26}, {12, 17}},
  };
  Zestaw(3, 2023, "PIT-36", 0);
  PitB(3, 32, "P", "10000", "10300", "0", "300");
  Zal(3, 31, "PIT/Z", "11");
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    TPitZ_11 m;
    m.Wczytaj(31);
    EXPECT_TRUE(m.WypelniaCzescB());
    for (auto [n, zl] : p.wpisy) m.SetKwota(n, Currency(zl));
    Sprawdz(m, p.wyniki);
    for (int n : p.drukowane) EXPECT_TRUE(m.GetDruk(n)) << n;
    for (int n : p.niedrukowane) EXPECT_FALSE(m.GetDruk(n)) << n;
    for (int n = 27; n <= 39; ++n) EXPECT_TRUE(m.GetPusta(n)) << n;
  }
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

// In 2022 each spouse's box of the PIT-36 chooses part C for that spouse's PIT/Z alone, and the
// PIT/B read is the person's own.
TEST_P(PitZZestaw, EachSpouseOfA2022Pit36HasTheirOwnPart) {
  Zestaw(4, 2022, "PIT-36", 1);
  Exec("INSERT INTO LOGICZNE (PIT_ID, NR_POLA, NUMER, ZAZN) VALUES (4, 41, 0, 'T')");
  PitB(4, 43, "P", "100", "0", "100", "0");
  PitB(4, 44, "M", "700", "200", "500", "0");
  Zal(4, 41, "PIT/Z", "11", 1, "P");
  Zal(4, 42, "PIT/Z", "11", 1, "M");
  TPitZ_11 pod, mal;
  pod.Wczytaj(41);
  mal.Wczytaj(42);
  EXPECT_TRUE(pod.WypelniaCzescB());
  EXPECT_TRUE(mal.WypelniaCzescC());
  EXPECT_EQ(pod.GetKwota(6).raw(), Raw(100));
  EXPECT_EQ(mal.GetKwota(27).raw(), Raw(700));
  EXPECT_EQ(mal.GetKwota(29).raw(), Raw(500));

  // Without a PIT/B of the person the amounts are 0, printed where the part asks for them.
  Zestaw(5, 2023, "PIT-36", 0);
  Zal(5, 51, "PIT/Z", "11");
  TPitZ_11 m;
  m.Wczytaj(51);
  for (int n = 6; n <= 9; ++n) EXPECT_EQ(m.GetKwota(n).raw(), 0) << n;
  for (int n : {6, 7, 8, 22, 23, 24}) EXPECT_TRUE(m.GetDruk(n)) << n;
  for (int n : {9, 10, 12, 13, 25, 26}) EXPECT_FALSE(m.GetDruk(n)) << n;
}

KALVAR_DATABASE_BACKENDS(PitZZestaw);

}  // namespace
