// PIT-OP of both versions: part C (an organisation) or part D (a withdrawal) and the checks
// between them, the declaration elements of each version, the declarations of stored sets
// against their golden files, and loading and saving on each database backend.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/checks/errModule.h"
#include "model/TworzPIT.h"
#include "model/basic/uPitOP_2.h"
#include "model/basic/uPitOP_3.h"
#include "platform/xml/XmlWriter.h"
#include "support/StorageFixture.h"
#include "support/model/NowyModel.h"
#include "support/model/TestDeklaracja.h"
#include "support/model/TestPodatnik.h"

namespace {

using V = std::vector<std::string>;

std::unique_ptr<TCustPitOP> Model(int wersja) {
  auto m = ModelWersji<TCustPitOP, TPitOP_2, TPitOP_3>(wersja);
  UstawPodatnika(*m, "44051401359");  // a PESEL: the form takes either identifier
  return m;
}

V Bledy() { return WierszeUstalen(err().BledyTbl); }

struct Przypadek {
  const char* opis;
  std::function<void(TCustPitOP&)> ustaw;
  V bledy2, bledy3;  // findings of version 2 and of version 3
  V xml2, xml3;      // detailed elements
};

const std::string kCzescCLubD = "9: Należy wypełnić część C. lub D.";

TEST(PitOP, PartCOrPartDNeverBoth) {
  TUrzadTestowy urzad;
  const Przypadek tabela[] = {
      {"nothing entered", [](TCustPitOP&) {}, {kCzescCLubD}, {kCzescCLubD}, {}, {}},
      {"consent only",
       [](TCustPitOP& m) { m.OppZgoda = true; },
       {"9: Numer KRS nie podany"},
       {"9: Numer KRS nie podany"},
       {"P_9=", "P_11=1"},
       {"P_9=", "P_11=1"}},
      // Set by hand a short number is padded to ten digits; what cannot be made a number stays wrong.
      {"KRS of five digits",
       [](TCustPitOP& m) { m.SetNrKRS("12345"); },
       {},
       {},
       {"P_9=0000012345"},
       {"P_9=0000012345"}},
      {"KRS of eleven digits",
       [](TCustPitOP& m) { m.SetNrKRS("12345678901"); },
       {"9: Błędny numer KRS"},
       {"9: Błędny numer KRS"},
       {"P_9=12345678901"},
       {"P_9=12345678901"}},
      {"withdrawal alone",
       [](TCustPitOP& m) { m.Wycofanie = true; },
       {},
       {},
       {"P_13=1"},
       {"P_12=1"}},
      // Written as set; only the verification stops the filing.
      {"organisation and withdrawal",
       [](TCustPitOP& m) {
         m.SetNrKRS("0000012345");
         m.Wycofanie = true;
       },
       {"13: Gdy wypełniono część C. nie wypełnia się części D."},
       {"12: Gdy wypełniono część C. nie wypełnia się części D."},
       {"P_9=0000012345", "P_13=1"},
       {"P_9=0000012345", "P_12=1"}},
      {"wrong KRS and withdrawal",
       [](TCustPitOP& m) {
         m.SetNrKRS("12A45");
         m.Wycofanie = true;
       },
       {"9: Błędny numer KRS", "13: Gdy wypełniono część C. nie wypełnia się części D."},
       {"9: Błędny numer KRS", "12: Gdy wypełniono część C. nie wypełnia się części D."},
       {"P_9=0000012A45", "P_13=1"},
       {"P_9=0000012A45", "P_12=1"}},
      // The additional information does not put part C in use, and version 3 has no box for it.
      {"additional information alone",
       [](TCustPitOP& m) { m.SetDodatInfo("dla szkoły"); },
       {kCzescCLubD},
       {kCzescCLubD},
       {},
       {}},
      {"full part C",
       [](TCustPitOP& m) {
         m.SetNrKRS("0000012345");
         m.SetCelSzczeg("Na leczenie");
         m.OppZgoda = true;
         m.SetDodatInfo("dla szkoły");
       },
       {},
       {},
       {"P_9=0000012345", "P_10=NA LECZENIE", "P_11=1", "P_12=DLA SZKOŁY"},
       {"P_9=0000012345", "P_10=NA LECZENIE", "P_11=1"}},
      {"specific purpose of blanks",
       [](TCustPitOP& m) {
         m.SetNrKRS("0000012345");
         m.SetCelSzczeg("   ");
       },
       {},
       {},
       {"P_9=0000012345"},
       {"P_9=0000012345"}},
  };
  for (const Przypadek& p : tabela) {
    for (int wersja : {2, 3}) {
      SCOPED_TRACE(std::string(p.opis) + ", version " + std::to_string(wersja));
      auto m = Model(wersja);
      p.ustaw(*m);
      m->Weryfikuj();
      EXPECT_EQ(Bledy(), wersja == 2 ? p.bledy2 : p.bledy3);
      EXPECT_EQ(PozycjeSzczegolowe(*m), wersja == 2 ? p.xml2 : p.xml3);
    }
  }
}

TEST(PitOP, PhoneAndEmailOfVersion3AndAHeaderWithoutThePurposesBox) {
  auto v3 = Model(3);
  v3->Wycofanie = true;
  v3->SetTelefon("   ");  // written as it stands
  v3->SetEmail("");
  EXPECT_EQ(PozycjeSzczegolowe(*v3), (V{"P_12=1", "P_13=   "}));
  v3->SetEmail("a@b.pl");
  EXPECT_EQ(PozycjeSzczegolowe(*v3), (V{"P_12=1", "P_13=   ", "P_14=a@b.pl"}));
  auto v2 = Model(2);
  v2->Wycofanie = true;
  v2->SetTelefon("600100200");  // version 2 has no phone box
  EXPECT_EQ(PozycjeSzczegolowe(*v2), V{"P_13=1"});

  kalvar::XmlDocument doc;
  v3->XmlNaglowek(doc.createRoot("R", ""));
  const kalvar::XmlElement cel = doc.root().child("Naglowek").child("CelZlozenia");
  EXPECT_EQ(cel.text(), "1");
  EXPECT_EQ(doc.toString().find("poz="), std::string::npos) << doc.toString();
}

constexpr int kZest = 700;

class PitOPZapis : public StorageTest {
 protected:
  void Zestaw(int id, int rok, const char* opp, const char* nip = "5260250995") {
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, URZAD, CEL_ZLOZ, NIP_PES_POD, NAZWISKO_POD, "
              "IMIE_POD, DATAUR_POD, KRAJ_POD, MIASTO_POD, OPP_KRS, OPP_CEL_SZCZEG, OPP_ZGODA, OPP_DODAT_INFO) "
              "VALUES (" +
              std::to_string(id) + ", " + std::to_string(rok) + ", 'PIT-OP', '" + (rok == 2022 ? "2" : "3") +
              "', '" + TUrzadTestowy::Nazwa + "', 1, '" + nip + "', 'ŻÓŁTOWSKA', 'ANNA', '1944-05-14', 'POLSKA', 'ŁÓDŹ', " + opp +
              ")");
  }
  static std::string Wzor(const std::string& plik) {
    return PlikKanoniczny(std::string(KALVAR_TEST_FIXTURES) + "/basic/" + plik);
  }
  TUrzadTestowy urzad_;
};

constexpr const char* kOpp = "'0000012345', 'NA LECZENIE', 'T', 'DLA SZKOŁY'";

// Each version of a stored set: the organisation part (version 3 leaves out the additional
// information it has no box for, yet keeps it stored), the taxpayer without an address, the
// identifier by length with its digits only.
TEST_P(PitOPZapis, DeclarationsOfStoredSets) {
  Zestaw(kZest, 2022, kOpp);
  Zestaw(kZest + 1, 2023, kOpp, "44051401359");
  db().exec("INSERT INTO TEKSTY (PIT_ID, NR_POLA, TEKST) VALUES (701, 13, '600100200')");
  db().exec("INSERT INTO TEKSTY (PIT_ID, NR_POLA, TEKST) VALUES (701, 14, 'anna@example.pl')");
  std::unique_ptr<TPitGL> v2 = TworzPitGL(kZest);
  std::unique_ptr<TPitGL> v3 = TworzPitGL(kZest + 1);
  ASSERT_NE(dynamic_cast<TPitOP_2*>(v2.get()), nullptr);
  ASSERT_NE(dynamic_cast<TPitOP_3*>(v3.get()), nullptr);
  EXPECT_EQ(DeklaracjaKanoniczna(*v2, "urn:test:pitop"), Wzor("Deklaracja_PITOP_2.xml"));
  EXPECT_EQ(DeklaracjaKanoniczna(*v3, "urn:test:pitop"), Wzor("Deklaracja_PITOP_3.xml"));
  EXPECT_EQ(v3->GetDodatInfo(), "DLA SZKOŁY");
}

TEST_P(PitOPZapis, SavedStatementReloadsEqualAndAChangeWritesOneRow) {
  struct Wersja {
    int rok, wycofanie;
  };
  for (const Wersja w : {Wersja{2022, 13}, Wersja{2023, 12}}) {
    SCOPED_TRACE(w.rok);
    const int id = kZest + w.rok;
    Zestaw(id, w.rok, "NULL, NULL, NULL, NULL");
    std::unique_ptr<TPitGL> z = TworzPitGL(id);
    auto& m = dynamic_cast<TCustPitOP&>(*z);
    EXPECT_FALSE(m.Wycofanie);
    m.Wycofanie = true;
    m.SetTelefon("600 100 200");
    m.SetEmail("anna@example.pl");
    m.SetDodatInfo("info");
    m.Zapisz();
    EXPECT_EQ(db().count("SELECT 1 FROM LOGICZNE WHERE PIT_ID = " + std::to_string(id) + " AND NR_POLA = " +
                         std::to_string(w.wycofanie) + " AND NUMER = 0 AND ZAZN = 'T'"),
              1);
    EXPECT_EQ(db().count("SELECT 1 FROM KWOTY WHERE PIT_ID = " + std::to_string(id)), 0);
    // Phone and e-mail only where the version has them.
    EXPECT_EQ(db().count("SELECT 1 FROM TEKSTY WHERE PIT_ID = " + std::to_string(id)), w.rok == 2023 ? 2 : 0);

    std::unique_ptr<TPitGL> z2 = TworzPitGL(id);
    auto& n = dynamic_cast<TCustPitOP&>(*z2);
    EXPECT_TRUE(n.Wycofanie);
    EXPECT_EQ(n.GetDodatInfo(), "INFO");
    EXPECT_EQ(n.GetTelefon(), w.rok == 2023 ? "600 100 200" : "");
    EXPECT_EQ(n.GetEmail(), w.rok == 2023 ? "anna@example.pl" : "");
    Sent();
    n.Zapisz();
    auto c = Sent();
    EXPECT_EQ(c.writes(), 0) << "insert " << c.insert << " update " << c.update;

    n.SetCelSzczeg("cel");
    Sent();
    n.Zapisz();
    c = Sent();
    EXPECT_EQ(c.update, 2);  // and the form's change stamp, checked and moved on once per save
    EXPECT_EQ(c.writes(), 2);  // and the form's change stamp, checked and moved on once per save

    // Clearing the withdrawal is stored too.
    n.Wycofanie = false;
    n.Zapisz();
    std::unique_ptr<TPitGL> z3 = TworzPitGL(id);
    EXPECT_FALSE(dynamic_cast<TCustPitOP&>(*z3).Wycofanie);
  }
}

KALVAR_DATABASE_BACKENDS(PitOPZapis);

}  // namespace
