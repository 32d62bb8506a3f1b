// The declaration of a stored joint PIT-36 of 2023 whose persons have PIT/ZG: each PIT/ZG is an
// element of its own under "Zalaczniki", the taxpayer's in their order, then the spouse's. The
// list of attachment elements comes from a small schema of our own beside the test; the
// document is validated only against the ministry's schema, where it lies beside the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/checks/errModule.h"
#include "core/dictionaries/Slowniki.h"
#include "core/dictionaries/rokPliki.h"
#include "core/storage/dm.h"
#include "filing/SchemaValidator.h"
#include "filing/TworzXmlFrm.h"
#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/pitzg/uPitZG_8.h"
#include "model/pit36/uPit36_31.h"

namespace {

constexpr int kZest = 130;

class TworzXmlPit36PitZG : public kalvar::test::ZestawZalacznikow {
 protected:
  void SetUp() override {
    ZestawZalacznikow::SetUp();
    if (IsSkipped()) return;
    UstawKatalogProgramu(KALVAR_DATA_DIR);
    WczytajSlowniki(2023);  // the tax offices' codes
    ListaKrajowZagr = {{"DE", "NIEMCY"}, {"CZ", "CZECHY"}};  // the fixture's countries again
    // The attachment elements as our own schema lists them.
    UstawKatalogProgramu(std::string(KALVAR_TEST_FIXTURES) + "/program/");
  }
  void TearDown() override {
    if (!IsSkipped()) {
      UstawKatalogProgramu("");
      OpcjaNieWeryfikujXml = false;
    }
    ZestawZalacznikow::TearDown();
  }
  // A joint set of 2023 whose persons pass the checks, with two PIT/ZG of the taxpayer and one
  // of the spouse, told apart by their income exempt with progression.
  void ZestawZPitZG() {
    Exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, URZAD, PITZG_POD, PITZG_MAL, NIP_PES_POD, "
         "NAZWISKO_POD, IMIE_POD, DATAUR_POD, KRAJ_POD, WOJEW_POD, POWIAT_POD, GMINA_POD, POSESJA_POD, MIASTO_POD, "
         "KOD_POCZT_POD, NIP_PES_MAL, NAZWISKO_MAL, IMIE_MAL, DATAUR_MAL, KRAJ_MAL, WOJEW_MAL, POWIAT_MAL, GMINA_MAL, "
         "POSESJA_MAL, MIASTO_MAL, KOD_POCZT_MAL) VALUES (" +
         S(kZest) +
         ", 2023, 'PIT-36', '31', 1, 'URZĄD SKARBOWY ŁÓDŹ-POLESIE', 2, 1, '44051401359', 'NOWAK', 'ANNA', "
         "'1944-05-14', 'POLSKA', 'ŁÓDZKIE', 'ŁÓDŹ', 'ŁÓDŹ', '1', 'ŁÓDŹ', '90-001', '5260250995', 'NOWAK', 'JAN', "
         "'1950-01-02', 'POLSKA', 'ŁÓDZKIE', 'ŁÓDŹ', 'ŁÓDŹ', '1', 'ŁÓDŹ', '90-001')");
    Kwota(kZest, 409, "0");
    struct {
      int pit, nr;
      const char* rodz;
      const char* kraj;
      int zwolniony;
    } const zal[] = {{1301, 1, "P", "NIEMCY", 100}, {1302, 2, "P", "CZECHY", 200}, {1303, 1, "M", "NIEMCY", 300}};
    for (const auto& z : zal) {
      Zal(kZest, z.pit, "PIT/ZG", "8", z.nr, z.rodz);
      TPitZG_8 m;
      m.Wczytaj(z.pit);
      m.SetKraj(z.kraj);
      m.SetKwota(8, z.zwolniony);
      m.Zapisz();
    }
  }
  std::vector<std::string> Bledy() {
    std::vector<std::string> w;
    for (const TBladWiersz& b : err().BledyTbl.rows()) w.push_back(b.OpisNR + ": " + b.OpisBL);
    return w;
  }

  TTworzXmlFrm b_;
};

TEST_P(TworzXmlPit36PitZG, EachPitZGIsAnElementOfItsOwnInListOrder) {
  ZestawZPitZG();
  OpcjaNieWeryfikujXml = true;
  const TWynikXml w = b_.TworzPit36_31(kZest);
  ASSERT_TRUE(w) << w.Komunikat << " " << ::testing::PrintToString(Bledy());
  std::vector<std::string> zal;
  for (kalvar::XmlElement e = b_.Doc.root().child("Zalaczniki").firstChild(); e; e = e.nextSibling())
    zal.push_back(e.name() + " " + e.child("PozycjeSzczegolowe").child("P_7").text() + " " +
                  e.child("PozycjeSzczegolowe").child("P_8").text());
  EXPECT_EQ(zal, (std::vector<std::string>{"Zalacznik_PIT_ZG DE 100.00", "Zalacznik_PIT_ZG CZ 200.00",
                                            "Zalacznik_PIT_ZG DE 300.00"}));
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

// A foreign business of the taxpayer's first PIT/ZG is declared in the business row and its
// tax paid abroad credited: 200,000.00 − 50,000.00 taxed at the rate raised by the exempt
// incomes of both persons (half of 150,600 is 75,300: 7.22% of 2 × 75,000 = 10,830.00), of
// which the share on the foreign business covers the 1,000.00 paid abroad.
TEST_P(TworzXmlPit36PitZG, AForeignBusinessIsDeclaredWithItsCredit) {
  ZestawZPitZG();
  dm().WriteKwota_ZG(1301, 13, recKwotaZG{{Currency(200000), false}, {Currency(50000), false}, {}});
  {
    TPitZG_8 m;
    m.Wczytaj(1301);
    m.SetKwota(14, Currency(1000));
    m.Zapisz();
  }
  OpcjaNieWeryfikujXml = true;
  const TWynikXml w = b_.TworzPit36_31(kZest);
  ASSERT_TRUE(w) << w.Komunikat << " " << ::testing::PrintToString(Bledy());
  const kalvar::XmlElement p = b_.Doc.root().child("PozycjeSzczegolowe");
  std::vector<std::string> pola;
  for (const char* n : {"P_87", "P_88", "P_89", "P_133", "P_286", "P_289", "P_291", "P_296"})
    pola.push_back(std::string(n) + " " + p.child(n).text());
  EXPECT_EQ(pola, (std::vector<std::string>{"P_87 200000.00", "P_88 50000.00", "P_89 150000.00", "P_133 150000.00",
                                             "P_286 10830.00", "P_289 1000.00", "P_291 9830.00", "P_296 9830"}));
}

// The ministry's schema is not shipped with the program: validated only where it lies.
TEST_P(TworzXmlPit36PitZG, TheDeclarationPassesTheMinistrysSchema) {
  ZestawZPitZG();
  UstawKatalogProgramu(KALVAR_DATA_DIR);
  const std::string plik = TPit36_31().GetPlikXsd();
  if (!std::filesystem::exists(KatalogXSD() + plik))
    GTEST_SKIP() << "the ministry's schema " << plik << " is not among the schemas the program ships";
  OpcjaNieWeryfikujXml = false;
  const TWynikXml v = b_.TworzPit36_31(kZest);
  ASSERT_TRUE(v) << v.Komunikat;
  const kalvar::XsdSchema schemat(KatalogXSD() + plik);
  const kalvar::SchemaValidation s = schemat.validate(b_.Doc);
  EXPECT_TRUE(s.valid()) << s.message();
}

KALVAR_DATABASE_BACKENDS(TworzXmlPit36PitZG);

}  // namespace
