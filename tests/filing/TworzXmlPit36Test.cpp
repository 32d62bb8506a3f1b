// The declaration of a stored PIT-36 set through the builder and the model factory: a set with
// errors stops with its verification, a set without errors is built in the order the schema
// wants and, where the ministry's schema lies beside the program, passes it.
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

KALVAR_DATABASE_BACKENDS(TworzXmlPit36);

}  // namespace
