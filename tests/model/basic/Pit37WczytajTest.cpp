// Loading and saving PIT-37 returns of both versions, with the amounts carried from PIT/D and
// PIT/O, on each database backend.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/checks/errModule.h"
#include "model/TworzPIT.h"
#include "model/basic/uPit37_29.h"
#include "model/basic/uPit37_30.h"
#include "platform/xml/XmlWriter.h"
#include "support/RecordingMessages.h"
#include "support/StorageFixture.h"

namespace {

constexpr int kZest = 300;
constexpr std::int64_t kZl = 10000;

std::int64_t R(const TPitGL& m, int n) { return m.GetKwota(n).raw(); }

class Pit37Wczytaj : public StorageTest {
 protected:
  void Exec(const std::string& sql) { db().exec(sql); }

  // A set of the given year, filing method and attachment counts (PIT/O count, PIT/D "T"/"N").
  void Zestaw(int rok, int sposob, int pitO = 0, const char* pitD = "N") {
    Exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITO, PITD, OSOBA_ZGL_POD, OSOBA_ZGL_MAL, "
         "KDR_POD, KDR_MAL, NAZWISKO_MAL, ZAPL_SPOL_POD, ZAPL_SPOL_MAL) VALUES (" +
         std::to_string(kZest) + ", " + std::to_string(rok) + ", 'PIT-37', '" + (rok == 2022 ? "29" : "30") +
         "', " + std::to_string(sposob) + ", " + std::to_string(pitO) + ", '" + pitD +
         "', 'T', 'T', 'T', 'T', 'NOWAK', 1000, 2000)");
  }
  void Kwota(int pit, int n, const char* v) {
    Exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(pit) + ", " + std::to_string(n) +
         ", " + v + ")");
  }
  void Zaznaczenie(int n) {
    Exec("INSERT INTO LOGICZNE (PIT_ID, NR_POLA, NUMER, ZAZN) VALUES (" + std::to_string(kZest) + ", " +
         std::to_string(n) + ", 0, 'T')");
  }
  void Przenies(int n, const char* v) {
    Exec("INSERT INTO PRZENIES (ZEST_ID, PIT_ID, SYMBOL, NR_ZAL, RODZ, NR_POLA, KWOTA) VALUES (" +
         std::to_string(kZest) + ", 401, 'PIT/D', 1, 'P', " + std::to_string(n) + ", " + v + ")");
  }
  // The set's PIT/O number nr (form id 410 + nr) with its child-relief row.
  void PitO(int nr, const char* dzieckoPod, const char* dzieckoMal) {
    Zalacznik(kZest, 410 + nr, "PIT/O", "P", nr);
    Exec("INSERT INTO PITO_ODLICZ (ZEST_ID, NR_PITO, DZIECKO_POD, DZIECKO_MAL) VALUES (" + std::to_string(kZest) +
         ", " + std::to_string(nr) + ", " + dzieckoPod + ", " + dzieckoMal + ")");
  }
};

TEST_P(Pit37Wczytaj, JointReturnLoadsTicksPhoneAndCarriedAmounts) {
  Zestaw(2023, 1, 1, "T");
  Kwota(kZest, 52, "100001");
  Kwota(kZest, 87, "20000");
  Kwota(kZest, 126, "77");  // an entered interest relief is replaced by the PIT/D amount
  Zaznaczenie(34);
  Zaznaczenie(41);
  Zaznaczenie(42);  // not a tick of version 30
  Exec("INSERT INTO TEKSTY (PIT_ID, NR_POLA, TEKST) VALUES (300, 164, '600100200')");
  Zalacznik(kZest, 401, "PIT/D", "P", 1);
  Przenies(12, "5000");  // interest relief: total only
  Przenies(22, "9000");  // housing from income: shares win over the total
  Przenies(25, "3000");
  Przenies(26, "2000");
  PitO(1, "1500", "500");
  Kwota(411, 42, "1000");  // PIT/O deductions from income
  Kwota(411, 43, "400");
  Kwota(411, 49, "200");  // child relief already deducted by the taxpayer
  Kwota(kZest, 140, "600");

  TPit37_30 m;
  m.Wczytaj(kZest);
  EXPECT_FALSE(m.Updating());
  EXPECT_TRUE(m.RodzajUlgi[1]);
  EXPECT_TRUE(m.RodzajUlgi[8]);
  EXPECT_FALSE(m.RodzajUlgi[2]);
  EXPECT_EQ(m.GetTelefon(), "600100200");
  EXPECT_TRUE(m.OsobaZglMal && m.KdrMal);  // jointly the spouse keeps both squares
  EXPECT_EQ(m.PitD_Kwota1().raw(), 5000 * kZl);
  EXPECT_EQ(m.PitD_Kwota2().raw(), 5000 * kZl);
  EXPECT_EQ(m.PitD_Kwota3().raw(), 0);

  EXPECT_EQ(R(m, 122), 1000 * kZl);
  EXPECT_EQ(R(m, 123), 2000 * kZl);
  EXPECT_EQ(R(m, 124), 1000 * kZl);
  EXPECT_EQ(R(m, 125), 400 * kZl);
  EXPECT_EQ(R(m, 126), 5000 * kZl);
  EXPECT_EQ(R(m, 127), (100001 + 20000 - 1000 - 2000 - 1000 - 400 - 5000) * kZl);
  EXPECT_EQ(R(m, 128), 5000 * kZl);
  // Child relief: 1,500 due less 200 deducted for the taxpayer, 500 for the spouse, up to box 140
  // (the spouse's 141 is empty).
  EXPECT_EQ(R(m, 142), 1300 * kZl);
  EXPECT_EQ(R(m, 143), 500 * kZl);
  EXPECT_EQ(R(m, 144), 600 * kZl);
  EXPECT_EQ(R(m, 145), R(m, 139) + 600 * kZl);
  EXPECT_TRUE(m.GetDruk(124));
  EXPECT_TRUE(m.GetDruk(126));
  EXPECT_FALSE(m.GetDruk(136));  // PIT/D attached and the box is 0
}

// The child relief already deducted comes from the first PIT/O's boxes of the version: 49/50
// for 2023, 53/54 for 2022; the other version's boxes are ignored.
TEST_P(Pit37Wczytaj, ChildReliefDeductedFromTheVersionsPitOBoxes) {
  struct Wersja {
    int rok;
    int pod, mal, obce;  // the version's boxes and one of the other version
  };
  for (const Wersja& w : {Wersja{2023, 49, 50, 53}, Wersja{2022, 53, 54, 49}}) {
    SCOPED_TRACE(w.rok);
    Exec("DELETE FROM KWOTY");
    Exec("DELETE FROM PITO_ODLICZ");
    Exec("DELETE FROM ZALACZ");
    Exec("DELETE FROM ZESTAW");
    Zestaw(w.rok, 1, 1);
    PitO(1, "1500", "500");
    Kwota(411, w.pod, "200");
    Kwota(411, w.mal, "100");
    Kwota(411, w.obce, "999");
    Kwota(kZest, 140, "5000");
    std::unique_ptr<TPitGL> m = TworzPitGL(kZest);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(R(*m, 142), 1300 * kZl);
    EXPECT_EQ(R(*m, 143), 400 * kZl);
    EXPECT_EQ(R(*m, 144), 1700 * kZl);
  }
}

TEST_P(Pit37Wczytaj, PitDSharesByFilingMethod) {
  Zestaw(2023, 0, 0, "T");
  Zalacznik(kZest, 401, "PIT/D", "P", 1);
  Przenies(12, "5000");
  Przenies(15, "3000");
  Przenies(16, "2000");
  Przenies(31, "100");
  TPit37_30 m;
  m.Wczytaj(kZest);
  EXPECT_EQ(m.PitD_Kwota1().raw(), 3000 * kZl);  // the spouse's share is ignored individually
  EXPECT_EQ(m.PitD_Kwota3().raw(), 100 * kZl);
  m.SetSposob(1);
  m.WczytajKwotyPitD();
  EXPECT_EQ(m.PitD_Kwota1().raw(), 5000 * kZl);
}

TEST_P(Pit37Wczytaj, IndividualFilingDropsTheSpousePart) {
  Zestaw(2023, 0);
  Kwota(kZest, 87, "20000");
  Kwota(kZest, 43, "100");
  Zaznaczenie(34);
  Zaznaczenie(35);
  Exec("INSERT INTO LOGICZNE (PIT_ID, NR_POLA, NUMER, ZAZN) VALUES (300, 1402, 0, 'T')");
  TPit37_30 m;
  m.Wczytaj(kZest);
  EXPECT_TRUE(m.GetPusta(87));
  EXPECT_TRUE(m.GetPusta(43));
  EXPECT_TRUE(m.RodzajUlgi[1]);
  EXPECT_FALSE(m.RodzajUlgi[2]);
  EXPECT_FALSE(m.Art29Mal);
  EXPECT_FALSE(m.OsobaZglMal || m.KdrMal);
  EXPECT_EQ(R(m, 123), 0);
}

TEST_P(Pit37Wczytaj, WidowKeepsTheSpouseBoxesButNotTheSpouseSquares) {
  Zestaw(2023, 2);
  Kwota(kZest, 87, "20000");
  Zaznaczenie(35);
  TPit37_30 m;
  m.Wczytaj(kZest);
  EXPECT_EQ(R(m, 87), 20000 * kZl);
  EXPECT_EQ(R(m, 120), 20000 * kZl);
  EXPECT_TRUE(m.RodzajUlgi[2]);
  EXPECT_FALSE(m.OsobaZglMal);
  EXPECT_FALSE(m.KdrMal);
}

TEST_P(Pit37Wczytaj, PitODeductionsFromTaxGoToTheTaxpayerFirst) {
  struct Przypadek {
    int sposob;
    const char* odPod;
    std::int64_t d133, d134, d135;
  };
  // 130 + 132 = 1,500 zł (only the addition to tax, no income).
  const Przypadek przypadki[] = {
      {1, "1000", 1000 * kZl, 500 * kZl, 0},  // jointly: the spouse takes what remains
      {3, "2000", 1500 * kZl, 0, 0},          // single parent: capped at the tax
      {3, "1000", 1000 * kZl, 0, 500 * kZl},
  };
  int zest = kZest;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.sposob);
    ++zest;
    Exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITO) VALUES (" + std::to_string(zest) +
         ", 2023, 'PIT-37', '30', " + std::to_string(p.sposob) + ", 1)");
    Zalacznik(zest, zest + 1000, "PIT/O", "P", 1);
    Kwota(zest + 1000, 56, p.odPod);
    Kwota(zest + 1000, 57, "800");
    Kwota(zest, 132, "1500");
    TPit37_30 m;
    m.Wczytaj(zest);
    EXPECT_EQ(R(m, 133), p.d133);
    EXPECT_EQ(R(m, 134), p.d134);
    EXPECT_EQ(R(m, 135), p.d135);
  }
}

TEST_P(Pit37Wczytaj, SaveWritesTheTicksUnderTheVersionsNumbers) {
  Zestaw(2022, 1);
  Zaznaczenie(36);  // version 29: the taxpayer's first tick
  Kwota(kZest, 44, "10");
  Kwota(kZest, 50, "20");
  TPit37_29 m;
  m.Wczytaj(kZest);
  EXPECT_TRUE(m.RodzajUlgi[1]);
  EXPECT_EQ(R(m, 50), 20 * kZl);  // entered in version 29
  m.RodzajUlgi[1] = false;
  m.RodzajUlgi[8] = true;
  m.SetKwota(153, Currency(2));
  m.Zapisz();
  EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM LOGICZNE WHERE PIT_ID = 300 AND ZAZN = 'T'"), 1);
  EXPECT_EQ(db().scalar("SELECT NR_POLA FROM LOGICZNE WHERE PIT_ID = 300 AND ZAZN = 'T'"), 43);
  EXPECT_EQ(db().scalar("SELECT CAST(KWOTA AS INTEGER) FROM KWOTY WHERE PIT_ID = 300 AND NR_POLA = 153"), 2);
  EXPECT_EQ(db().count("SELECT * FROM KWOTY WHERE PIT_ID = 300 AND NR_POLA = 152"), 0);

  TPit37_29 n;
  n.Wczytaj(kZest);
  EXPECT_TRUE(n.RodzajUlgi[8]);
  EXPECT_FALSE(n.RodzajUlgi[1]);
  EXPECT_EQ(R(n, 153), 2 * kZl);
}

TEST_P(Pit37Wczytaj, OneChildComesFromTheFirstPitO) {
  Zestaw(2023, 1, 1);
  PitO(1, "1000", "0");
  Kwota(411, 48, "1");
  TPit37_30 m;
  m.Wczytaj(kZest);
  EXPECT_TRUE(m.JednoDziecko());
  Exec("UPDATE KWOTY SET KWOTA = 2 WHERE PIT_ID = 411 AND NR_POLA = 48");
  EXPECT_FALSE(m.JednoDziecko());
}

TEST_P(Pit37Wczytaj, OneChildInsideAnActionComesFromWhatItReadAndAgreesWithTheLookUp) {
  Zestaw(2023, 1, 1);
  PitO(1, "1000", "0");
  struct Przypadek {
    const char* liczba;  // the stored number of children, nullptr: none stored
    bool jedno;
  } const przypadki[] = {{"1", true}, {"2", false}, {"0", false}, {"0.5", true}, {"1.4999", true},
                         {"1.5", false}, {"-1", false}, {"NULL", false}, {nullptr, false}};
  kalvar::db::Connection& baza = dm_->Baza();
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.liczba ? p.liczba : "none");
    Exec("DELETE FROM KWOTY WHERE PIT_ID = 411");
    if (p.liczba) Kwota(411, 48, p.liczba);
    TPit37_30 m;
    m.Wczytaj(kZest);
    EXPECT_EQ(m.JednoDziecko(), p.jedno);  // alone: looked up
    kalvar::ReadScope akcja(*dm_);
    m.Wczytaj(kZest);
    baza.resetCounts();
    EXPECT_EQ(m.JednoDziecko(), p.jedno);  // after the load of the same action: from what it read
    ClearBledy();
    m.WeryfikujUlgeNaDziecko();
    EXPECT_EQ(baza.counts().total(), 0);
  }
}

TEST_P(Pit37Wczytaj, ChildReliefIncomeLimitOnlyForOneChildAndTheJointLimit) {
  Zestaw(2023, 1, 1);
  PitO(1, "1000", "0");
  Kwota(411, 48, "1");
  Kwota(kZest, 52, "62000.01");
  Kwota(kZest, 87, "53000");  // 115,000.01 less contributions 1,000 and 2,000
  TPit37_30 m;
  m.Wczytaj(kZest);
  ClearBledy();
  m.WeryfikujUlgeNaDziecko();
  ASSERT_EQ(err().BledyTbl.recordCount(), 1u);
  EXPECT_EQ(err().BledyTbl.rows()[0].NrPola, 0);
  EXPECT_EQ(err().BledyTbl.rows()[0].OpisNR, "");
  EXPECT_EQ(err().BledyTbl.rows()[0].OpisBL, "Prawo do ulgi na dziecko nie przysługuje");

  m.SetKwota(52, Currency(62000));  // exactly 112,000.00
  ClearBledy();
  m.WeryfikujUlgeNaDziecko();
  EXPECT_TRUE(err().BledyTbl.empty());

  m.SetSposob(0);  // individually the 56,000 zł limit is never reported
  m.Oblicz();
  ClearBledy();
  m.WeryfikujUlgeNaDziecko();
  EXPECT_TRUE(err().BledyTbl.empty());

  m.SetSposob(1);
  m.SetKwota(52, Currency(90000));
  Exec("UPDATE KWOTY SET KWOTA = 2 WHERE PIT_ID = 411 AND NR_POLA = 48");  // two children
  ClearBledy();
  m.WeryfikujUlgeNaDziecko();
  EXPECT_TRUE(err().BledyTbl.empty());
}

// The closing elements of the declaration with PIT/O, PIT/D and PIT-2K attached: the
// attachment squares by version, and no "who attaches PIT/D" elements once PIT/D is here.
TEST_P(Pit37Wczytaj, AttachedFormsCloseTheDeclaration) {
  struct Wersja {
    int rok;
    std::vector<std::string> koniec;
  };
  const Wersja wersje[] = {
      {2023, {"P_151=1", "P_153=1", "P_154=1", "P_163_1=1", "P_163_2=1"}},
      {2022, {"P_152=1", "P_154=1", "P_155=1", "P_164_1=1", "P_164_2=1"}},
  };
  for (const Wersja& w : wersje) {
    SCOPED_TRACE(w.rok);
    Exec("DELETE FROM ZALACZ");
    Exec("DELETE FROM ZESTAW");
    Zestaw(w.rok, 1, 1, "T");
    Exec("UPDATE ZESTAW SET PIT2K = 'T', PITD_KTO = 1 WHERE ZEST_ID = " + std::to_string(kZest));
    Zalacznik(kZest, 401, "PIT/D", "P", 1);
    Zalacznik(kZest, 411, "PIT/O", "P", 1);
    Zalacznik(kZest, 421, "PIT-2K", "P", 1);
    std::unique_ptr<TPitGL> m = TworzPitGL(kZest);
    auto* p = dynamic_cast<TCustPit37*>(m.get());
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->MaZalaczniki());
    EXPECT_TRUE(p->GetDruk(124));
    EXPECT_TRUE(p->GetDruk(134));
    kalvar::XmlDocument doc;
    kalvar::XmlElement root = doc.createRoot("Deklaracja", "http://crd.gov.pl/wzor/test/pit37/");
    p->XmlPozycjeSzczegolowe(root);
    std::vector<std::string> nazwy;
    for (kalvar::XmlElement e = root.child("PozycjeSzczegolowe").firstChild(); e; e = e.nextSibling())
      nazwy.push_back(e.name() + "=" + e.text());
    ASSERT_GE(nazwy.size(), w.koniec.size());
    EXPECT_EQ(std::vector<std::string>(nazwy.end() - static_cast<std::ptrdiff_t>(w.koniec.size()), nazwy.end()),
              w.koniec);
  }
}

TEST_P(Pit37Wczytaj, TheFactoryCreatesTheVersionOfTheTaxYear) {
  Exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA) VALUES (301, 2023, 'PIT-37', '29')");
  Exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA) VALUES (302, 2022, 'PIT-37', '29')");
  Kwota(301, 52, "100");
  auto m30 = TworzPitGL(301);
  ASSERT_NE(dynamic_cast<TPit37_30*>(m30.get()), nullptr);
  EXPECT_EQ(m30->GetKwota(85).raw(), 100 * kZl);  // loaded and computed
  auto m29 = TworzPitGL(302);
  ASSERT_NE(dynamic_cast<TPit37_29*>(m29.get()), nullptr);
  EXPECT_EQ(m29->GetId(), 302);
}

// The compute reads the child relief of the set's PIT/O: when that read fails, the error reaches
// the caller and the next change recomputes again (no entry is left without its compute).
TEST_P(Pit37Wczytaj, AFailedReadInTheComputeLeavesRecomputeOn) {
  Zestaw(2023, 0, 2);
  PitO(1, "100", "0");
  PitO(2, "100", "0");
  TPit37_30 m;
  m.Wczytaj(kZest);
  // A child-relief amount the engine cannot hand over as the amount the read asks for: the
  // read raises. The change is made on the program's own connection (as the PIT/O window
  // saves), so the compute reads the attachments again.
  dm_->Baza().executeImmediate("ALTER TABLE PITO_ODLICZ ALTER COLUMN DZIECKO_MAL TYPE VARCHAR(40)");
  dm_->Baza().executeImmediate("UPDATE PITO_ODLICZ SET DZIECKO_MAL = 'nie kwota' WHERE NR_PITO = 2");
  EXPECT_ANY_THROW(m.SetKwota(52, Currency(1000)));
  EXPECT_FALSE(m.Updating());
  dm_->Baza().executeImmediate("UPDATE PITO_ODLICZ SET DZIECKO_MAL = '0' WHERE NR_PITO = 2");
  m.SetKwota(52, Currency(2000));
  EXPECT_EQ(R(m, 83), 2000 * kZl);
  EXPECT_EQ(R(m, 142), 200 * kZl);
}

// An attachment count another program left NULL or negative in the set's header is taken from
// the stored attachments (and stored so), where a count of 0 leaves them out on purpose: the
// child relief of both PIT/O is there at once, and the PIT/ZG are listed for the declaration.
TEST_P(Pit37Wczytaj, AnAttachmentCountLeftNullOrNegativeIsTakenFromTheStoredAttachments) {
  struct Przypadek {
    const char* zapisana;
    int liczba;
    std::int64_t ulga;
    const char* potem;
  };
  const Przypadek przypadki[] = {
      {"NULL", 2, 1500 * kZl, "2"}, {"-1", 2, 1500 * kZl, "2"}, {"0", 0, 0, "0"}, {"1", 1, 1000 * kZl, "1"}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.zapisana);
    Exec("DELETE FROM PITO_ODLICZ");
    Exec("DELETE FROM ZALACZ");
    Exec("DELETE FROM ZESTAW");
    Zestaw(2023, 0);
    Exec(std::string("UPDATE ZESTAW SET PITO = ") + p.zapisana + ", PITZG_POD = " + p.zapisana);
    PitO(1, "1000", "0");
    PitO(2, "500", "0");
    Zalacznik(kZest, 421, "PIT/ZG", "P", 1);
    Zalacznik(kZest, 422, "PIT/ZG", "P", 2);
    TPit37_30 m;
    m.Wczytaj(kZest);
    EXPECT_EQ(m.LiczbaPitO(), p.liczba);
    EXPECT_EQ(m.UlgaNaDzieciSumaPod().raw(), p.ulga);
    EXPECT_EQ(m.LiczbaPitZG(), p.liczba);
    EXPECT_EQ(m.GetListaIdZal(xlPitZG, {}).size(), p.liczba > 0 ? 2u : 0u);  // a count above 0 lists them all
    EXPECT_EQ(db().scalar("SELECT COALESCE(PITO, 99) FROM ZESTAW"), std::stoll(p.potem));
    EXPECT_EQ(db().scalar("SELECT COALESCE(PITZG_POD, 99) FROM ZESTAW"), std::stoll(p.potem));
  }
}

TEST_P(Pit37Wczytaj, AStoredAmountBeyondTheEntryLimitLoadsAsAnEmptyBoxWithAMessage) {
  // Written by another program: no entry takes more than 9 999 999 999 999,99 zł.
  Zestaw(2023, 0);
  Kwota(kZest, 52, "50000000000000");
  Kwota(kZest, 53, "-10000000000000");
  Kwota(kZest, 56, "9999999999999.99");  // the largest entry stays
  kalvar::test::RecordingMessages messages;
  TPit37_30 m;
  m.Wczytaj(kZest);
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Warning);
  EXPECT_EQ(messages.last().text,
            "Poz. 52: zapisana kwota 50\u00A0000\u00A0000\u00A0000\u00A0000,00 jest poza zakresem i została pominięta\n"
            "Poz. 53: zapisana kwota -10\u00A0000\u00A0000\u00A0000\u00A0000,00 jest poza zakresem i została pominięta");
  recKwota k;
  m.GetPole(52, k);
  EXPECT_TRUE(k.Pusta);
  EXPECT_EQ(R(m, 52), 0);
  EXPECT_EQ(R(m, 53), 0);
  EXPECT_EQ(R(m, 56), 99'999'999'999'999'900);
  // The compute runs on what was kept (clean under the sanitizers), and typing goes on.
  m.SetKwota(52, Currency(1000));
  EXPECT_EQ(R(m, 52), 1000 * kZl);
  // Saving writes the empty box over the stored amount: the next load says nothing.
  m.Zapisz();
  messages.clear();
  TPit37_30 again;
  again.Wczytaj(kZest);
  EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages.texts());
  EXPECT_EQ(R(again, 52), 1000 * kZl);
}

TEST_P(Pit37Wczytaj, ALoadReadsInOneReadOnlyTransactionAndARecomputeSendsNothing) {
  Zestaw(2023, 1, 1, "T");
  Kwota(kZest, 52, "100001");
  Zalacznik(kZest, 401, "PIT/D", "P", 1);
  for (int n : {12, 22, 25, 26}) Przenies(n, "1000");
  PitO(1, "100", "0");
  Kwota(411, 42, "1000");
  kalvar::db::Connection& baza = dm_->Baza();
  baza.resetCounts();
  TPit37_30 m;
  m.Wczytaj(kZest);
  EXPECT_EQ(baza.transactionCounts().started, 1);
  EXPECT_EQ(baza.transactionCounts().readOnly, 1);
  EXPECT_EQ(baza.counts().writes(), 0);
  // The header, the set's forms, the carried amounts, the child relief, and each table of
  // box values once for every form of the set.
  EXPECT_LE(baza.counts().select, 8);
  EXPECT_EQ(R(m, 142), 100 * kZl);

  // Typed boxes: the recompute goes by what the load read.
  baza.resetCounts();
  m.SetKwota(52, Currency(2000));
  m.SetKwota(87, Currency(3000));
  EXPECT_EQ(baza.counts().total(), 0);
  EXPECT_EQ(baza.transactionCounts().started, 0);
  EXPECT_EQ(R(m, 83), 2000 * kZl);
  EXPECT_EQ(R(m, 142), 100 * kZl);

  // A change written on this connection (the PIT/O window's save) is read by the next recompute.
  baza.executeImmediate("UPDATE PITO_ODLICZ SET DZIECKO_POD = 250");
  m.SetKwota(52, Currency(2100));
  EXPECT_EQ(R(m, 142), 250 * kZl);

  // A save with nothing changed since the last one: one transaction, a few reads, no write.
  m.Zapisz();
  baza.resetCounts();
  m.Zapisz();
  EXPECT_EQ(baza.counts().writes(), 0);
  EXPECT_LE(baza.counts().select, 8);
  EXPECT_EQ(baza.transactionCounts().started, 1);
}

TEST_P(Pit37Wczytaj, AnUnchangedSaveReadsEachTableOnceAndStillSeesAChangeMadeElsewhere) {
  // A whole taxpayer, so that the save also looks at the register and the signature amount.
  Zestaw(2023, 1, 1);
  Exec("UPDATE ZESTAW SET NIP_PES_POD = '85010112345', NAZWISKO_POD = 'KOWALSKI', IMIE_POD = 'JAN', "
       "DATAUR_POD = '1985-01-01', URZAD = 'URZĄD SKARBOWY' WHERE ZEST_ID = " + std::to_string(kZest));
  Kwota(kZest, 52, "100001");
  Exec("INSERT INTO TEKSTY (PIT_ID, NR_POLA, TEKST) VALUES (" + std::to_string(kZest) + ", 1510, 'TYTUŁ')");
  PitO(1, "100", "0");
  TPit37_30 m;
  m.Wczytaj(kZest);
  m.Zapisz();  // stores what the compute derived, the register entry and the signature amount
  ASSERT_EQ(db().count("SELECT * FROM PODATNIK WHERE NIP_PES_POD = '85010112345'"), 1);
  ASSERT_EQ(db().count("SELECT * FROM PODPIS WHERE NIP_PES = '85010112345' AND ROK = 2023"), 1);
  ASSERT_EQ(db().count("SELECT * FROM DLA_PITO WHERE ZEST_ID = " + std::to_string(kZest)), 1);

  kalvar::db::Connection& baza = dm_->Baza();
  baza.resetCounts();
  m.Zapisz();
  // The header, the form's box tables together, the PIT/O limits, the register, the signature.
  EXPECT_LE(baza.counts().select, 5);
  EXPECT_EQ(baza.counts().writes(), 0);
  EXPECT_EQ(baza.transactionCounts().started, 1);

  // A box saved by another workstation since the load: the save is refused and writes nothing.
  Exec("UPDATE KWOTY SET KWOTA = 7 WHERE PIT_ID = " + std::to_string(kZest) + " AND NR_POLA = 52");
  m.SetKwota(53, Currency(5));
  baza.resetCounts();
  EXPECT_THROW(m.Zapisz(), std::runtime_error);
  EXPECT_EQ(db().scalar("SELECT KWOTA FROM KWOTY WHERE PIT_ID = " + std::to_string(kZest) + " AND NR_POLA = 52"), 7);
  EXPECT_EQ(db().count("SELECT * FROM KWOTY WHERE PIT_ID = " + std::to_string(kZest) + " AND NR_POLA = 53 AND KWOTA = 5"), 0);
}

KALVAR_DATABASE_BACKENDS(Pit37Wczytaj);

}  // namespace
