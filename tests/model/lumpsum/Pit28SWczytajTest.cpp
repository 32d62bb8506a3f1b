// Loading and saving PIT-28S returns of both versions with the amounts of their PIT-28/B, PIT/O
// and PIT/WZR, the factory, and the declaration against golden files; on each database backend.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/lumpsum/uPit28S_25.h"
#include "model/lumpsum/uPit28S_26.h"
#include "support/model/TestDeklaracja.h"
#include "support/model/TestPodatnik.h"
#include "support/model/ZestawRyczaltu.h"

namespace {

class Pit28SWczytaj : public TZestawRyczaltu<TCustPit28S> {
 protected:
  Pit28SWczytaj() : TZestawRyczaltu("PIT-28S") {}
};

TEST_P(Pit28SWczytaj, PartnershipRevenueByRateFromEveryPit28B) {
  Zestaw(2023, "PIT28B", "2");
  Zalacznik(kZest, 401, "PIT-28/B", "P", 1);
  Zalacznik(kZest, 402, "PIT-28/B", "P", 2);
  for (int pit : {401, 402})
    for (int k = 0; k < 9; ++k) Kwota(pit, 48 + k, std::to_string((k + 1) * (pit - 400)));
  Kwota(kZest, 26, "999");  // never kept with the return
  auto m = Wczytaj();
  ASSERT_NE(m, nullptr);
  for (int k = 0; k < 9; ++k) EXPECT_EQ(R(*m, 20 + k), Zl(3 * (k + 1))) << 20 + k;
  EXPECT_EQ(R(*m, 29), Zl(135));
  EXPECT_EQ(R(*m, 36), Zl(21));

  Exec("UPDATE ZESTAW SET PIT28B = 0");
  m = Wczytaj();
  for (int n = 20; n <= 28; ++n) {
    EXPECT_EQ(R(*m, n), 0) << n;
    EXPECT_FALSE(m->GetPusta(n)) << n;
  }
}

TEST_P(Pit28SWczytaj, PitODeductionsAreCapped) {
  Zestaw(2023, "PITO", "1");
  Zalacznik(kZest, 411, "PIT/O", "P", 1);
  Kwota(kZest, 10, "100000");
  Kwota(kZest, 68, "2000");
  Kwota(411, 42, "1000");  // from revenue
  Kwota(411, 56, "500");   // from the lump sum
  auto m = Wczytaj();
  EXPECT_EQ(R(*m, 70), Zl(1000));
  EXPECT_EQ(R(*m, 73), Zl(3000));
  EXPECT_EQ(R(*m, 153), Zl(2910));
  EXPECT_EQ(R(*m, 168), Zl(500));
  EXPECT_EQ(R(*m, 170), Zl(2410));
  EXPECT_TRUE(m->GetDruk(70));
  Exec("UPDATE KWOTY SET KWOTA = 99000 WHERE PIT_ID = 411 AND NR_POLA = 42");
  m = Wczytaj();
  EXPECT_EQ(R(*m, 70), Zl(98000));
  EXPECT_EQ(R(*m, 170), 0);
  EXPECT_EQ(R(*m, 168), 0);
}

// Version 25: the increases of PIT/WZR's sections C and D, the decreases of B and E, and what
// the decreases leave unsettled; version 26 takes the same boxes as typed.
TEST_P(Pit28SWczytaj, PitWZRGivesTheIncreasesOfVersion25) {
  Zestaw(2022, "PITWZR", "1");
  Zalacznik(kZest, 421, "PIT/WZR", "P", 1);
  Kwota(421, 11, "100");  // B
  Kwota(421, 17, "300");  // C
  Kwota(421, 23, "200");  // D
  Kwota(kZest, 10, "10000");
  Kwota(kZest, 95, "7777");
  auto m = Wczytaj();
  ASSERT_NE(dynamic_cast<TPit28S_25*>(m.get()), nullptr);
  EXPECT_EQ(R(*m, 95), Zl(500));
  EXPECT_EQ(R(*m, 96), Zl(500));
  EXPECT_EQ(R(*m, 107), Zl(100));
  EXPECT_EQ(R(*m, 108), Zl(100));
  EXPECT_EQ(R(*m, 119), 0);
  EXPECT_EQ(R(*m, 120), Zl(10400));
  EXPECT_EQ(R(*m, 170), Zl(312));

  Exec("UPDATE ZESTAW SET ROK = 2023");
  m = Wczytaj();
  EXPECT_EQ(R(*m, 95), Zl(7777));
  EXPECT_EQ(R(*m, 107), 0);
}

// Version 25: decreases above the revenue take it all, and the rest is carried in box 119.
TEST_P(Pit28SWczytaj, DecreasesAboveTheRevenueAreCarriedForward) {
  Zestaw(2022, "PITWZR", "1");
  Zalacznik(kZest, 421, "PIT/WZR", "P", 1);
  Kwota(421, 11, "12000");  // B
  Kwota(kZest, 10, "10000");
  auto m = Wczytaj();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(R(*m, 107), Zl(10000));
  EXPECT_EQ(R(*m, 108), Zl(10000));
  EXPECT_EQ(R(*m, 119), Zl(2000));
  EXPECT_EQ(R(*m, 130), 0);
  EXPECT_EQ(R(*m, 170), 0);
}

TEST_P(Pit28SWczytaj, TicksSurviveSaveAndLoadAndOnlyChangesAreWritten) {
  Zestaw(2023, "NIP_PES_POD, NAZWISKO_POD, IMIE_POD, ZARZADCA", "'5260250995', 'NOWAK', 'JAN', 'ANNA NOWAK'");
  Kwota(kZest, 10, "100000");
  Kwota(kZest, 131, "500000");  // capped by the compute and saved so
  Kwota(kZest, 152, "10");
  auto m = Wczytaj();
  EXPECT_EQ(m->GetZarzadca(), "ANNA NOWAK");
  m->DodInfo1 = m->DodInfo2 = true;
  m->Zapisz();
  EXPECT_EQ(db().count("SELECT 1 FROM LOGICZNE WHERE PIT_ID = 300 AND NR_POLA IN (195, 196) AND NUMER = 0 "
                       "AND ZAZN = 'T'"),
            2);
  EXPECT_EQ(db().scalar("SELECT CAST(KWOTA AS INTEGER) FROM KWOTY WHERE PIT_ID = 300 AND NR_POLA = 131"), 100000);

  auto n = Wczytaj();
  EXPECT_TRUE(n->DodInfo1 && n->DodInfo2);
  Sent();
  n->Zapisz();
  auto c = Sent();
  EXPECT_EQ(c.writes(), 0) << "insert " << c.insert << " update " << c.update;
  n->SetKwota(152, Currency(20));  // foreign revenue raising the rate: nothing follows from it
  Sent();
  n->Zapisz();
  c = Sent();
  EXPECT_EQ(c.update, 2);  // and the form's change stamp, checked and moved on once per save
  EXPECT_EQ(c.writes(), 2);  // and the form's change stamp, checked and moved on once per save

  n->DodInfo1 = false;
  n->Zapisz();
  EXPECT_EQ(db().count("SELECT 1 FROM LOGICZNE WHERE PIT_ID = 300 AND NR_POLA = 195 AND ZAZN = 'N'"), 1);
  EXPECT_FALSE(Wczytaj()->DodInfo1);
}

TEST_P(Pit28SWczytaj, TheFactoryCreatesTheVersionOfTheTaxYear) {
  Exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA) VALUES (301, 2022, 'PIT-28S', '26')");
  Exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA) VALUES (302, 2023, 'PIT-28S', '25')");
  Kwota(302, 10, "100");
  auto v25 = TworzPitGL(301);
  ASSERT_NE(dynamic_cast<TPit28S_25*>(v25.get()), nullptr);
  EXPECT_EQ(v25->GetKodSystemowy(), "PIT28S (25)");
  auto v26 = TworzPitGL(302);
  ASSERT_NE(dynamic_cast<TPit28S_26*>(v26.get()), nullptr);
  EXPECT_EQ(R(*v26, 39), Zl(100));  // loaded and computed
  EXPECT_EQ(v26->GetKodSystemowy(), "PIT28S (26)");
  EXPECT_EQ(v26->GetPlikXsd(), "PIT-28S(26).xsd");
}

// The whole part of the return: the header, the deceased entrepreneur without an address and
// the identifier as stored, no instructions; a correction of the second kind, one PIT/O, two
// PIT-28/B, both ticks of section S (version 25: with its PIT/WZR count).
TEST_P(Pit28SWczytaj, DeclarationOfBothVersions) {
  TUrzadTestowy urzad;
  for (int rok : {2023, 2022}) {
    SCOPED_TRACE(rok);
    Exec("DELETE FROM KWOTY");
    Exec("DELETE FROM ZALACZ");
    Exec("DELETE FROM ZESTAW");
    Zestaw(rok,
           "PIT28B, PITO, PITWZR, CEL_ZLOZ, RODZ_KOREKTY, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, DATAUR_POD, "
           "URZAD, KRAJ_POD, MIASTO_POD, OPP_KRS, OPP_CEL_SZCZEG, OPP_DODAT_INFO",
           "2, 1, 1, 2, 2, '526-025-09-95', 'NOWAK', 'JAN', '1950-01-02', '" + std::string(TUrzadTestowy::Nazwa) +
               "', 'POLSKA', 'ŁÓDŹ', '0000012345', 'NA LECZENIE', 'UWAGI'");
    Zalacznik(kZest, 401, "PIT-28/B", "P", 1);
    Zalacznik(kZest, 402, "PIT-28/B", "P", 2);
    Zalacznik(kZest, 411, "PIT/O", "P", 1);
    Zalacznik(kZest, 421, "PIT/WZR", "P", 1);
    Kwota(401, 50, "20000");  // 8.5%
    Kwota(411, 42, "1000");  // the deduction from revenue of PIT/O 2023
    Kwota(411, 46, "1000");  // and of 2022
    Kwota(kZest, 10, "100000");
    Kwota(kZest, 40, "10000");
    Kwota(kZest, 68, "2000");
    Kwota(kZest, 171, "2021");
    Kwota(kZest, 173, "5000");
    Kwota(kZest, 176, "400");
    Kwota(kZest, 189, "50");
    auto m = Wczytaj();
    m->DodInfo1 = m->DodInfo2 = true;
    EXPECT_TRUE(m->MaZalaczniki());
    const std::string plik = rok == 2023 ? "Deklaracja_PIT28S_26.xml" : "Deklaracja_PIT28S_25.xml";
    EXPECT_EQ(DeklaracjaKanoniczna(*m, "urn:test:pit28s"),
              PlikKanoniczny(std::string(KALVAR_TEST_FIXTURES) + "/lumpsum/" + plik));
  }
}

KALVAR_DATABASE_BACKENDS(Pit28SWczytaj);

}  // namespace
