// The declaration of a stored PIT-36 set through the builder and the model factory: a set with
// errors stops with its verification, a set without errors is built in the form's order with its
// attachments and, where the ministry's schema lies beside the program, passes it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/checks/errModule.h"
#include "core/dictionaries/Slowniki.h"
#include "core/dictionaries/rokPliki.h"
#include "filing/SchemaValidator.h"
#include "filing/TworzXmlFrm.h"
#include "model/TworzPIT.h"
#include "model/attachments/pitb/uPitB_21.h"
#include "model/attachments/pito/uPitO_28.h"
#include "model/attachments/pitzg/uPitZG_8.h"
#include "model/pit36/uPit36_31.h"
#include "support/RecordingMessages.h"
#include "support/StorageFixture.h"

namespace {

namespace form = kalvar::form;
using P = TWynikXml::TPowod;
constexpr int kZest = 120;

class TworzXmlPit36 : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    if (IsSkipped()) return;
    UstawKatalogProgramu(KALVAR_DATA_DIR);
    WczytajSlowniki(2023);
  }
  void TearDown() override {
    if (!IsSkipped()) {
      UstawKatalogProgramu("");
      OpcjaNieWeryfikujXml = false;
    }
    StorageTest::TearDown();
  }
  // A set of 2023 filed jointly whose persons pass the verification.
  void Zestaw(const std::string& dataUrPod = "'1944-05-14'") {
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, URZAD, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, "
              "DATAUR_POD, KRAJ_POD, WOJEW_POD, POWIAT_POD, GMINA_POD, POSESJA_POD, MIASTO_POD, KOD_POCZT_POD, "
              "NIP_PES_MAL, NAZWISKO_MAL, IMIE_MAL, DATAUR_MAL, KRAJ_MAL, WOJEW_MAL, POWIAT_MAL, GMINA_MAL, "
              "POSESJA_MAL, MIASTO_MAL, KOD_POCZT_MAL) VALUES (" +
              std::to_string(kZest) +
              ", 2023, 'PIT-36', '31', 1, 'URZĄD SKARBOWY ŁÓDŹ-POLESIE', '44051401359', 'NOWAK', 'ANNA', " + dataUrPod +
              ", 'POLSKA', 'ŁÓDZKIE', 'ŁÓDŹ', 'ŁÓDŹ', '1', 'ŁÓDŹ', '90-001', '5260250995', 'NOWAK', 'JAN', "
              "'1950-01-02', 'POLSKA', 'ŁÓDZKIE', 'ŁÓDŹ', 'ŁÓDŹ', '1', 'ŁÓDŹ', '90-001')");
    // The advances paid, answered with 0.
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(kZest) + ", 409, 0)");
  }
  std::vector<std::string> Bledy() {
    std::vector<std::string> w;
    for (const TBladWiersz& b : err().BledyTbl.rows()) w.push_back(b.OpisNR + ": " + b.OpisBL);
    return w;
  }

  kalvar::test::RecordingMessages komunikaty_;
  TTworzXmlFrm b_;
};

TEST_P(TworzXmlPit36, ASetWithErrorsStopsWithItsVerification) {
  Zestaw("NULL");
  db().exec("DELETE FROM KWOTY");
  const TWynikXml w = b_.TworzPit36_31(kZest);
  EXPECT_EQ(w.Powod, P::Weryfikacja);
  EXPECT_EQ(w.Rodzaj, form::PIT36);
  EXPECT_EQ(w.Osoba, "ANNA NOWAK");
  EXPECT_EQ(Bledy(), (std::vector<std::string>{"14: Data urodzenia podatnika nie podana",
                                               "409: Suma wpłaconych zaliczek nie podana"}));
  EXPECT_FALSE(b_.Doc.root());
}

TEST_P(TworzXmlPit36, ASetWithoutErrorsIsBuiltInTheSchemasOrder) {
  Zestaw();
  OpcjaNieWeryfikujXml = true;
  const TWynikXml w = b_.TworzPit36_31(kZest);
  ASSERT_TRUE(w) << w.Komunikat << " " << ::testing::PrintToString(Bledy());
  std::vector<std::string> dzieci;
  for (kalvar::XmlElement e = b_.Doc.root().firstChild(); e; e = e.nextSibling()) dzieci.push_back(e.name());
  EXPECT_EQ(dzieci, (std::vector<std::string>{"Naglowek", "Podmiot1", "Podmiot2", "PozycjeSzczegolowe", "Oswiadczenie",
                                               "Pouczenia"}));
  EXPECT_EQ(b_.Doc.root().child("PozycjeSzczegolowe").child("P_6").text(), "2");

  // The ministry's schema is not shipped with the program: validated only where it lies.
  const std::string plik = TPit36_31().GetPlikXsd();
  if (!std::filesystem::exists(KatalogXSD() + plik))
    GTEST_SKIP() << "the ministry's schema " << plik << " is not among the schemas the program ships";
  const kalvar::XsdSchema schemat(KatalogXSD() + plik);
  const kalvar::SchemaValidation v = schemat.validate(b_.Doc);
  EXPECT_TRUE(v.valid()) << v.message();
}

// The program ships no form schema: with "Nie weryfikuj pliku XML" the declaration still holds
// every attachment its boxes count (505 PIT/B, 514 PIT/O, 515 PIT/ZG), in the order the form
// lists them, whatever order they were stored in. A set whose counts name more than it holds
// is refused before anything can be signed.
TEST_P(TworzXmlPit36, WithoutASchemaTheAttachmentsGoInTheFormsOrderAndTheCountsMustMatch) {
  ASSERT_FALSE(std::filesystem::exists(KatalogXSD() + TPit36_31().GetPlikXsd()));
  Zestaw();
  // A business: the taxpayer is known by a NIP.
  db().exec("UPDATE ZESTAW SET NIP_PES_POD = '5261040828', PITB_POD = 1, PITO = 1, PITZG_POD = 1 WHERE ZEST_ID = " +
            std::to_string(kZest));
  const auto zal = [&](int pit, const char* symbol, const char* wersja) {
    db().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + std::to_string(kZest) +
              ", " + std::to_string(pit) + ", 1, '" + symbol + "', '" + wersja + "', 'P')");
  };
  zal(1201, "PIT/ZG", "8");
  zal(1202, "PIT/O", "28");
  zal(1203, "PIT/B", "21");
  TPitZG_8 zg;
  zg.Wczytaj(1201);
  zg.SetKraj("NIEMCY");
  zg.SetKwota(8, 100);
  zg.Zapisz();
  TPitO_28 o;
  o.Wczytaj(1202);
  o.SetKwota(23, 1000);
  o.Zapisz();
  TPitB_21 b;
  b.Wczytaj(1203);
  b.SetKwota(7, 1000);
  b.Zapisz();
  OpcjaNieWeryfikujXml = true;

  TWynikXml w = b_.TworzPit36_31(kZest);
  ASSERT_TRUE(w) << w.Komunikat << " " << ::testing::PrintToString(Bledy());
  std::vector<std::string> zalaczniki;
  for (kalvar::XmlElement e = b_.Doc.root().child("Zalaczniki").firstChild(); e; e = e.nextSibling())
    zalaczniki.push_back(e.name());
  EXPECT_EQ(zalaczniki, (std::vector<std::string>{"Zalacznik_PIT_B", "Zalacznik_PIT_O", "Zalacznik_PIT_ZG"}));
  const kalvar::XmlElement poz = b_.Doc.root().child("PozycjeSzczegolowe");
  for (const char* p : {"P_505", "P_514", "P_515"}) EXPECT_EQ(poz.child(p).text(), "1") << p;

  // Two PIT/ZG counted, one stored: nothing to sign.
  db().exec("UPDATE ZESTAW SET PITZG_POD = 2 WHERE ZEST_ID = " + std::to_string(kZest));
  w = b_.TworzPit36_31(kZest);
  EXPECT_EQ(w.Powod, P::Blad);
  EXPECT_EQ(w.Komunikat,
            "Liczba załączników PIT/ZG wskazana w zeznaniu (2) różni się od liczby tych załączników w deklaracji (1). "
            "Deklaracja niezgodna z zestawem nie może zostać podpisana ani wysłana.");
  EXPECT_FALSE(b_.Doc.root());
}

KALVAR_DATABASE_BACKENDS(TworzXmlPit36);

}  // namespace
