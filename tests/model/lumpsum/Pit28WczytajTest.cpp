// Loading and saving PIT-28 returns of both versions with the amounts of their PIT-28/B,
// PIT/WZR, PIT/D and PIT/O, the checks that need the tax year of the set, the factory, and the
// detailed declaration elements against golden files; on each database backend.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/checks/errModule.h"
#include "core/dictionaries/Slowniki.h"
#include "core/dictionaries/rokPliki.h"
#include "model/lumpsum/uPit28_25.h"
#include "model/lumpsum/uPit28_26.h"
#include "platform/xml/XmlWriter.h"
#include "support/XmlCompare.h"
#include "support/model/NowyModel.h"
#include "support/model/TestDeklaracja.h"
#include "support/model/TestPodatnik.h"
#include "support/model/ZestawRyczaltu.h"

namespace {

class Pit28Wczytaj : public TZestawRyczaltu<TCustPit28> {
 protected:
  Pit28Wczytaj() : TZestawRyczaltu("PIT-28") {}
  void Przenies(int n, const char* v) {
    Exec("INSERT INTO PRZENIES (ZEST_ID, PIT_ID, SYMBOL, NR_ZAL, RODZ, NR_POLA, KWOTA) VALUES (" +
         std::to_string(kZest) + ", 401, 'PIT/D', 1, 'P', " + std::to_string(n) + ", " + v + ")");
  }
  long long Zazn(int n, int numer) {
    return db().count("SELECT 1 FROM LOGICZNE WHERE PIT_ID = " + std::to_string(kZest) +
                      " AND NR_POLA = " + std::to_string(n) + " AND NUMER = " + std::to_string(numer) +
                      " AND ZAZN = 'T'");
  }
};

// 99 PIT-28/B with every rate at the largest amount an entry takes: a rate's partnership
// revenue is beyond what a box holds. It is held just beyond the range, never wrapped, and the
// verification reports it at each box.
TEST_P(Pit28Wczytaj, NinetyNinePit28BAtTheLargestAmountAreAFindingNotAWrap) {
  Zestaw(2023, "PIT28B", "99");
  for (int nr = 1; nr <= 99; ++nr) {
    Zalacznik(kZest, 1000 + nr, "PIT-28/B", "P", nr);
    for (int n = 48; n <= 56; ++n) Kwota(1000 + nr, n, "9999999999999.99");
  }
  auto m = Wczytaj();
  ASSERT_NE(m, nullptr);
  for (int n = 35; n <= 43; ++n) EXPECT_EQ(R(*m, n), kKwotaPozaZakresem.raw()) << n;
  EXPECT_EQ(R(*m, 44), 9 * kKwotaPozaZakresem.raw());
  m->Weryfikuj();
  std::vector<int> pola;
  for (std::size_t i = 0; i < err().BledyTbl.recordCount(); ++i)
    if (err().BledyTbl[i].OpisBL == KwotaPozaZakresem().what()) pola.push_back(err().BledyTbl[i].NrPola);
  for (int n = 35; n <= 44; ++n) EXPECT_NE(std::find(pola.begin(), pola.end(), n), pola.end()) << n;
  for (int n : pola) EXPECT_FALSE(KwotaWZakresieWpisu(m->GetKwota(n))) << n;
}

TEST_P(Pit28Wczytaj, PartnershipRevenueIsTheSumOfEveryPit28B) {
  Zestaw(2023, "PIT28B", "2");
  Zalacznik(kZest, 401, "PIT-28/B", "P", 1);
  Zalacznik(kZest, 402, "PIT-28/B", "P", 2);
  Kwota(401, 48, "1000.00");
  Kwota(402, 48, "250.50");
  Kwota(402, 54, "10");  // 14%
  Kwota(402, 56, "20");  // 17%
  Kwota(kZest, 35, "999");  // never kept with the return
  auto m = Wczytaj();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(R(*m, 35), 12505000);
  EXPECT_EQ(R(*m, 41), Zl(10));
  EXPECT_EQ(R(*m, 43), Zl(20));
  EXPECT_EQ(R(*m, 44), 12805000);
  EXPECT_EQ(R(*m, 51), 12505000);
  EXPECT_TRUE(m->GetDruk(44));

  Exec("UPDATE ZESTAW SET PIT28B = 0");
  m = Wczytaj();
  for (int n = 35; n <= 43; ++n) {
    EXPECT_EQ(R(*m, n), 0) << n;
    EXPECT_FALSE(m->GetPusta(n)) << n;
  }
  EXPECT_FALSE(m->GetDruk(44));
}

TEST_P(Pit28Wczytaj, PitDAmountsPreferTheLumpSumTotal) {
  Zestaw(2023, "PITD", "'T'");
  Zalacznik(kZest, 401, "PIT/D", "P", 1);
  Kwota(kZest, 25, "100000");
  Przenies(11, "500");
  Przenies(13, "0");
  Przenies(21, "700");
  Przenies(30, "90");
  Przenies(32, "40");
  auto m = Wczytaj();
  EXPECT_EQ(m->PitD_Kwota1().raw(), Zl(500));
  EXPECT_EQ(m->PitD_Kwota2().raw(), Zl(700));
  EXPECT_EQ(m->PitD_Kwota3().raw(), Zl(40));
  EXPECT_EQ(R(*m, 100), Zl(500));
  EXPECT_EQ(R(*m, 102), Zl(700));
  EXPECT_EQ(R(*m, 230), Zl(40));
  Exec("UPDATE PRZENIES SET KWOTA = 300 WHERE NR_POLA = 13");
  m = Wczytaj();
  EXPECT_EQ(m->PitD_Kwota1().raw(), Zl(300));
}

TEST_P(Pit28Wczytaj, PitODeductionsAreCapped) {
  Zestaw(2023, "PITO", "1");
  Zalacznik(kZest, 411, "PIT/O", "P", 1);
  Kwota(kZest, 25, "100000");
  Kwota(kZest, 96, "1000");
  Kwota(411, 42, "1000");   // from revenue
  Kwota(411, 56, "5000");   // from the lump sum
  auto m = Wczytaj();
  EXPECT_EQ(R(*m, 98), Zl(1000));
  EXPECT_EQ(R(*m, 227), Zl(2940));
  EXPECT_EQ(R(*m, 228), Zl(2940));
  EXPECT_EQ(R(*m, 231), 0);
  Exec("UPDATE KWOTY SET KWOTA = 200000 WHERE PIT_ID = 411 AND NR_POLA = 42");
  m = Wczytaj();
  EXPECT_EQ(R(*m, 98), Zl(99000));
  EXPECT_EQ(m->MaxOdDochPod().raw(), Zl(99000));
}

// Version 25: the increases of PIT/WZR's sections C, D, G and H and the decreases of B, E, F
// and I, summed over every PIT/WZR of the set.
TEST_P(Pit28Wczytaj, PitWZRGivesTheIncreasesOfVersion25) {
  Zestaw(2022, "PITWZR", "1");
  Zalacznik(kZest, 421, "PIT/WZR", "P", 1);
  Kwota(421, 17, "100");
  Kwota(421, 64, "50");
  Kwota(kZest, 25, "10000");
  Kwota(kZest, 144, "7777");  // typed in version 26 only
  auto m = Wczytaj();
  ASSERT_NE(dynamic_cast<TPit28_25*>(m.get()), nullptr);
  EXPECT_EQ(m->SumyWZR()[1].raw(), Zl(150));
  EXPECT_EQ(R(*m, 144), Zl(150));
  EXPECT_EQ(R(*m, 146), Zl(150));
  EXPECT_EQ(R(*m, 157), 0);
  EXPECT_EQ(R(*m, 196), Zl(10150));
  EXPECT_EQ(R(*m, 211), 3045000);
  EXPECT_EQ(R(*m, 231), Zl(305));

  // A second PIT/WZR adds to the same sums; section B decreases revenue, and what the
  // decreases do not settle stays in box 170.
  Exec("UPDATE ZESTAW SET PITWZR = 2");
  Zalacznik(kZest, 422, "PIT/WZR", "P", 2);
  Kwota(422, 17, "100");
  Kwota(422, 64, "50");
  Kwota(422, 11, "400");
  m = Wczytaj();
  EXPECT_EQ(m->SumyWZR()[1].raw(), Zl(300));
  EXPECT_EQ(m->SumyWZR()[0].raw(), Zl(400));
  EXPECT_EQ(R(*m, 144), Zl(300));
  EXPECT_EQ(R(*m, 157), Zl(400));
  EXPECT_EQ(R(*m, 159), Zl(400));
  EXPECT_EQ(R(*m, 170), 0);
  EXPECT_EQ(R(*m, 172), Zl(9900));

  // Version 26 reads no PIT/WZR: the boxes are typed.
  Exec("UPDATE ZESTAW SET ROK = 2023");
  m = Wczytaj();
  EXPECT_EQ(m->SumyWZR()[1].raw(), 0);
  EXPECT_EQ(R(*m, 144), Zl(7777));
}

// Version 25: the decreases of PIT/WZR take off at most the revenue they may reduce; what they
// could not take is carried to later years in box 170, never lost. Worked out by hand: 3% and,
// on the revenue the authority set, five times 3%.
TEST_P(Pit28Wczytaj, DecreasesAboveTheRevenueAreCarriedForward) {
  struct Przypadek {
    const char* opis;
    std::vector<std::pair<int, const char*>> kwoty;  // boxes of the return
    const char* zmniejszenia;                         // PIT/WZR section B
    Pola wynik;
  };
  const Przypadek tabela[] = {
      {"below the revenue", {{25, "10000"}}, "4000",
       {{157, Zl(4000)}, {159, Zl(4000)}, {170, 0}, {182, Zl(6000)}, {211, Zl(180)}, {231, Zl(180)}}},
      {"equal to the revenue", {{25, "10000"}}, "10000",
       {{157, Zl(10000)}, {170, 0}, {182, 0}, {231, 0}}},
      {"above the revenue", {{25, "10000"}}, "12000",
       {{157, Zl(10000)}, {159, Zl(10000)}, {169, Zl(10000)}, {170, Zl(2000)}, {182, 0}, {231, 0}, {236, 0}}},
      {"no revenue at all", {}, "500", {{157, 0}, {169, 0}, {170, Zl(500)}, {231, 0}}},
      // Half of each decrease falls on the authority's revenue by its share.
      {"with the authority's revenue, below", {{25, "10000"}, {64, "10000"}}, "8000",
       {{157, Zl(8000)}, {159, Zl(4000)}, {168, Zl(4000)}, {170, 0}, {181, Zl(6000)}, {182, Zl(12000)},
        {211, Zl(180)}, {222, Zl(900)}, {231, Zl(1080)}}},
      {"with the authority's revenue, above", {{25, "10000"}, {64, "10000"}}, "25000",
       {{157, Zl(20000)}, {159, Zl(10000)}, {168, Zl(10000)}, {169, Zl(20000)}, {170, Zl(5000)}, {182, 0},
        {231, 0}}},
      // The health contributions left 2,000.00 of the 3% column; its half of the decreases
      // (6,000.00) takes only that, and the 4,000.00 it could not take is carried.
      {"a column's part above its revenue", {{25, "10000"}, {48, "10000"}, {104, "8000"}}, "12000",
       {{131, Zl(2000)}, {157, Zl(12000)}, {158, Zl(6000)}, {159, Zl(6000)}, {169, Zl(12000)},
        {170, Zl(4000)}, {182, Zl(4000)}, {210, Zl(80)}, {231, Zl(80)}}},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.opis);
    for (const char* t : {"KWOTY", "ZALACZ", "ZESTAW"}) Exec(std::string("DELETE FROM ") + t);
    Zestaw(2022, "PITWZR", "1");
    Zalacznik(kZest, 421, "PIT/WZR", "P", 1);
    Kwota(421, 11, p.zmniejszenia);
    for (const auto& [n, v] : p.kwoty) Kwota(kZest, n, v);
    auto m = Wczytaj();
    ASSERT_NE(m, nullptr);
    for (const auto& [n, v] : p.wynik) EXPECT_EQ(R(*m, n), v) << "box " << n;
  }
}

TEST_P(Pit28Wczytaj, TicksAndSquaresSurviveSaveAndLoad) {
  struct Wersja {
    int rok;
    int dodInfo1;
  };
  for (const Wersja& w : {Wersja{2023, 264}, Wersja{2022, 265}}) {
    SCOPED_TRACE(w.rok);
    Exec("DELETE FROM LOGICZNE");
    Exec("DELETE FROM ZESTAW");
    Zestaw(w.rok);
    auto m = Wczytaj();
    m->Ulga2 = true;
    m->SetZwol(3, true);
    m->DodInfo1 = true;
    m->DodInfo2 = true;
    m->Zapisz();
    EXPECT_EQ(Zazn(22, 0), 1);
    EXPECT_EQ(Zazn(21, 0), 0);
    EXPECT_EQ(Zazn(234, 3), 1);
    EXPECT_EQ(Zazn(w.dodInfo1, 0), 1);
    EXPECT_EQ(Zazn(w.dodInfo1 + 1, 0), 1);
    EXPECT_EQ(db().count("SELECT 1 FROM LOGICZNE"), 4);  // unticked values insert no row

    auto n = Wczytaj();
    EXPECT_TRUE(n->GetKwadrat(21));
    EXPECT_FALSE(n->GetKwadrat(22));
    EXPECT_TRUE(n->Zwol3 && !n->Zwol1 && !n->Zwol2);
    EXPECT_TRUE(n->DodInfo1 && n->DodInfo2);
    n->DodInfo1 = false;
    n->SetZwol(1, true);
    n->Zapisz();
    EXPECT_EQ(Zazn(w.dodInfo1, 0), 0);
    EXPECT_EQ(db().count("SELECT 1 FROM LOGICZNE WHERE NR_POLA = " + std::to_string(w.dodInfo1) +
                         " AND ZAZN = 'N'"),
              1);
    EXPECT_EQ(Zazn(234, 1), 1);
    EXPECT_EQ(Zazn(234, 3), 0);
  }
}

TEST_P(Pit28Wczytaj, SavingWritesOnlyWhatChanged) {
  Zestaw(2023, "NIP_PES_POD, NAZWISKO_POD, IMIE_POD", "'5260250995', 'NOWAK', 'ANNA'");
  Kwota(kZest, 25, "100000");
  Kwota(kZest, 183, "500000");  // capped by the compute and saved so
  Kwota(kZest, 250, "10");
  auto m = Wczytaj();
  EXPECT_EQ(R(*m, 183), Zl(100000));
  m->Zapisz();
  EXPECT_EQ(db().scalar("SELECT CAST(KWOTA AS INTEGER) FROM KWOTY WHERE PIT_ID = 300 AND NR_POLA = 183"), 100000);
  EXPECT_EQ(db().count("SELECT 1 FROM KWOTY WHERE PIT_ID = 300 AND NR_POLA = 62"), 0);  // computed

  auto n = Wczytaj();
  Sent();
  n->Zapisz();
  auto c = Sent();
  EXPECT_EQ(c.writes(), 0) << "insert " << c.insert << " update " << c.update;
  n->SetKwota(250, Currency(20));  // revenue of a suspension period: nothing follows from it
  Sent();
  n->Zapisz();
  c = Sent();
  EXPECT_EQ(c.update, 2);  // and the form's change stamp, checked and moved on once per save
  EXPECT_EQ(c.writes(), 2);  // and the form's change stamp, checked and moved on once per save
}

TEST_P(Pit28Wczytaj, TheFactoryCreatesTheVersionOfTheTaxYear) {
  Exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA) VALUES (301, 2022, 'PIT-28', '26')");
  Exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA) VALUES (302, 2023, 'PIT-28', '25')");
  Kwota(302, 25, "100");
  auto v25 = TworzPitGL(301);
  EXPECT_NE(dynamic_cast<TPit28_25*>(v25.get()), nullptr);
  auto v26 = TworzPitGL(302);
  ASSERT_NE(dynamic_cast<TPit28_26*>(v26.get()), nullptr);
  EXPECT_EQ(R(*v26, 62), Zl(100));  // loaded and computed
  EXPECT_FALSE(v26->Updating());
  EXPECT_EQ(v26->GetKodSystemowy(), "PIT-28 (26)");
  EXPECT_EQ(v26->GetPlikXsd(), "PIT-28(26).xsd");
}

TEST_P(Pit28Wczytaj, ExemptYearWithinTheFiveYearsBefore) {
  Zestaw(2023);
  TUrzadTestowy urzad;
  struct Przypadek {
    const char* rok;  // nullptr: empty
    const char* kwota;
    std::vector<std::string> bledy;
  };
  const Przypadek tabela[] = {
      {"2023", "500", {"232: Dozwolony zakres lat: 2018 - 2022"}},
      {"2017", "500", {"232: Dozwolony zakres lat: 2018 - 2022"}},
      {"2018", "500", {}},
      {"2022", nullptr, {"233: Kwota musi być podana"}},
      {nullptr, nullptr, {}},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.rok ? p.rok : "-");
    Exec("DELETE FROM KWOTY");
    if (p.rok) Kwota(kZest, 232, p.rok);
    if (p.kwota) Kwota(kZest, 233, p.kwota);
    auto m = Wczytaj();
    ClearBledy();
    m->WeryfikujZwol();
    EXPECT_EQ(WierszeUstalen(err().BledyTbl), p.bledy);
  }
}

// The detailed elements of a return with every kind of element: the relief, revenue of three
// kinds, the exemption, OPP, who attaches PIT/D to which return (written before the PIT-28/B
// square), the large-family card, both ticks of section W and a foreign refund account.
TEST_P(Pit28Wczytaj, PozycjeSzczegoloweOfBothVersions) {
  UstawKatalogProgramu(KALVAR_DATA_DIR);
  WczytajSlowniki(2023);  // the country codes
  UstawKatalogProgramu("");
  for (int rok : {2023, 2022}) {
    SCOPED_TRACE(rok);
    Exec("DELETE FROM KWOTY");
    Exec("DELETE FROM ZALACZ");
    Exec("DELETE FROM ZESTAW");
    Zestaw(rok,
           "PIT28B, PITWZR, CEL_ZLOZ, RODZ_KOREKTY, PITD_KTO, PITD_FORM, PITD_INFO, KDR_POD, OPP_KRS, OPP_ZGODA, "
           "OPP_DODAT_INFO, POSIAD_RACH, BANK_KRAJ, NR_IBAN, KOD_SWIFT",
           "1, 1, 2, 1, 2, 1, 'DOŁĄCZA MĄŻ', 'T', '0000012345', 'T', 'UWAGI', 'ANNA NOWAK', 'NIEMCY', "
           "'DE89370400440532013000', 'DEUTDEFF'");
    Zalacznik(kZest, 401, "PIT-28/B", "P", 1);
    Zalacznik(kZest, 421, "PIT/WZR", "P", 1);
    Kwota(401, 49, "5000");      // 5.5% in partnerships
    Kwota(421, 11, "300");       // section B: decreases revenue in 2022
    Kwota(kZest, 20, "1000");
    Kwota(kZest, 25, "100000");
    Kwota(kZest, 45, "1234.56");
    Kwota(kZest, 104, "1000");
    Kwota(kZest, 232, "2020");
    Kwota(kZest, 233, "500");
    Kwota(kZest, 235, "2000");
    Kwota(kZest, 252, "40");
    auto m = Wczytaj();
    m->Ulga1 = true;
    m->SetZwol(2, true);
    m->DodInfo1 = m->DodInfo2 = true;
    m->SetWaluta("EUR");
    EXPECT_TRUE(m->MaZalaczniki());

    kalvar::FormSchema schemat;
    schemat.declarations = {{"xmlns:etd", "urn:test:etd"}, {"xmlns:tns", "urn:test:pit28"}};
    m->UstawSchemat(schemat);
    kalvar::XmlDocument doc;
    kalvar::XmlElement root = doc.createRoot("Deklaracja", m->GetNamespace());
    m->XmlPozycjeSzczegolowe(root);
    const std::string plik = rok == 2023 ? "PozycjeSzczegolowe_26.xml" : "PozycjeSzczegolowe_25.xml";
    EXPECT_EQ(kalvar::test::canonicalXml(doc.toString()),
              PlikKanoniczny(std::string(KALVAR_TEST_FIXTURES) + "/lumpsum/" + plik));

    // The return's part under the root: no instructions, no statement.
    kalvar::XmlDocument caly;
    kalvar::XmlElement r = caly.createRoot("Deklaracja", m->GetNamespace());
    m->TworzXml(r);
    std::vector<std::string> nazwy;
    for (kalvar::XmlElement e = r.firstChild(); e; e = e.nextSibling()) nazwy.push_back(e.name());
    EXPECT_EQ(nazwy, (std::vector<std::string>{"Naglowek", "Podmiot1", "PozycjeSzczegolowe"}));
    EXPECT_TRUE(r.child("Podmiot1").child("AdresZamieszkania"));
  }
}

KALVAR_DATABASE_BACKENDS(Pit28Wczytaj);

}  // namespace
