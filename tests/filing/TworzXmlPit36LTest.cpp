// The declaration of a PIT-36L set of either year as the list of sets files it: the builder
// finds the version's model, verifies it (a health contribution above the year's limit stops
// the declaration) and writes the return's part, the attachments and the closing element in
// order. The ministry's PIT-36L schemas are not shipped, so the document is not validated here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Deklar.h"
#include "core/Globals.h"
#include "core/dictionaries/Slowniki.h"
#include "core/dictionaries/rokPliki.h"
#include "filing/TworzXmlFrm.h"
#include "support/StorageFixture.h"

namespace {

namespace form = kalvar::form;

class TworzXmlPit36L : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    if (IsSkipped()) return;
    UstawKatalogProgramu(KALVAR_DATA_DIR);
    WczytajSlowniki(2023);  // the tax offices' codes
    UstawKatalogProgramu(std::string(KALVAR_TEST_FIXTURES) + "/program/");
    OpcjaNieWeryfikujXml = true;
  }
  void TearDown() override {
    UstawKatalogProgramu("");
    OpcjaNieWeryfikujXml = false;
    StorageTest::TearDown();
  }
  void Zestaw(int zest, int rok, const std::string& zdrow) {
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, "
              "DATAUR_POD, URZAD, ZAPL_ZDROW_POD, PITIP_POD) VALUES (" +
              std::to_string(zest) + ", " + std::to_string(rok) + ", 'PIT-36L', '" + (rok == 2022 ? "19" : "20") +
              "', 0, '5260250995', 'NOWAK', 'ANNA', '1970-03-01', 'URZĄD SKARBOWY ŁÓDŹ-POLESIE', " + zdrow +
              ", 'N')");
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(zest) + ", 33, 200000)");
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(zest) + ", 37, 0)");
  }
  std::vector<std::string> Bledy() {
    std::vector<std::string> w;
    for (const TBladWiersz& b : err().BledyTbl.rows()) w.push_back(b.OpisNR + ": " + b.OpisBL);
    return w;
  }

  TTworzXmlFrm b_;
};

TEST_P(TworzXmlPit36L, EachYearsReturnIsFiledInOrderAndTheHealthLimitStopsIt) {
  struct Przypadek {
    int rok;
    const char* wersja;
    const char *wLimicie, *ponadLimit;
  };
  for (const Przypadek& p : {Przypadek{2022, "19", "8700", "8700.01"}, Przypadek{2023, "20", "10200", "10200.01"}}) {
    SCOPED_TRACE(p.rok);
    const int zest = p.rok;
    Zestaw(zest, p.rok, p.wLimicie);
    const TWynikXml w = b_.Tworz(form::PIT36L, p.wersja, zest);
    ASSERT_TRUE(w) << w.Komunikat << " " << ::testing::PrintToString(Bledy());
    std::vector<std::string> elementy;
    for (kalvar::XmlElement e = b_.Doc.root().firstChild(); e; e = e.nextSibling()) elementy.push_back(e.name());
    EXPECT_EQ(elementy, (std::vector<std::string>{"Naglowek", "Podmiot1", "PozycjeSzczegolowe", "Pouczenia"}));
    EXPECT_EQ(b_.Doc.root().child("Naglowek").child("KodFormularza").attribute("kodSystemowy"),
              std::string("PIT36L (") + p.wersja + ")");

    db().exec("UPDATE ZESTAW SET ZAPL_ZDROW_POD = " + std::string(p.ponadLimit) + " WHERE ZEST_ID = " +
              std::to_string(zest));
    const TWynikXml z = b_.Tworz(form::PIT36L, p.wersja, zest);
    EXPECT_EQ(z.Powod, TWynikXml::TPowod::Weryfikacja);
    EXPECT_EQ(z.Rodzaj, form::PIT36L);
    EXPECT_EQ(Bledy(), (std::vector<std::string>{
                           "41: Odliczana kwota składki na ubezpieczenie zdrowotne nie może być większa od " +
                           std::string(p.rok == 2022 ? "8700" : "10200")}));
  }
}

KALVAR_DATABASE_BACKENDS(TworzXmlPit36L);

}  // namespace
