// The declaration of a PIT-37 set with its PIT/O, PIT/D and PIT-2K as their own models write
// them: the builder verifies each and writes it once, in the namespace the form's schema gives; and,
// where the ministry's schema of the form lies in Pliki_XSD beside the program, the whole
// document is valid against it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/Deklar.h"
#include "core/Globals.h"
#include "core/dictionaries/Slowniki.h"
#include "core/dictionaries/rokPliki.h"
#include "filing/TworzXmlFrm.h"
#include "model/FormyCechy.h"
#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/uPit2K_9.h"
#include "model/attachments/uPitD_30.h"
#include "model/attachments/uPitD_31.h"
#include "model/attachments/uPitO_27.h"
#include "model/attachments/uPitO_28.h"
#include "model/attachments/uPitWZR_2.h"

namespace {

namespace form = kalvar::form;

// The schema file of the PIT-37 of a tax year.
std::string PlikPit37(int rok) { return PlikXsd(rok == 2022 ? Cechy_Pit37_29 : Cechy_Pit37_30, rok); }

class TworzXmlZalaczniki : public kalvar::test::ZestawZalacznikow {
 protected:
  void TearDown() override {
    UstawKatalogProgramu("");
    OpcjaNieWeryfikujXml = false;
    ZestawZalacznikow::TearDown();
  }

  // A PIT-37 set of the year filed separately that passes the return's checks, with a PIT/O,
  // a PIT/D naming the spouse and a PIT-2K, each filled through its model and saved.
  template <class PitO, class PitD>
  void Zestaw37(int rok) {
    const int z = rok;
    Zestaw(z, rok, "PIT-37", 0);
    Exec("UPDATE ZESTAW SET WERSJA = '" + std::string(rok == 2022 ? "29" : "30") +
         "', PITD = 'T', PIT2K = 'T', URZAD = 'URZĄD SKARBOWY ŁÓDŹ-POLESIE', KRAJ_POD = 'POLSKA', "
         "WOJEW_POD = 'ŁÓDZKIE', POWIAT_POD = 'ŁÓDŹ', GMINA_POD = 'ŁÓDŹ', POSESJA_POD = '1', MIASTO_POD = 'ŁÓDŹ', "
         "KOD_POCZT_POD = '90-001' WHERE ZEST_ID = " + S(z));
    Zal(z, 10 * z + 1, "PIT/O", rok == 2022 ? "27" : "28");
    Zal(z, 10 * z + 2, "PIT/D", rok == 2022 ? "30" : "31");
    Zal(z, 10 * z + 3, "PIT-2K", "9");
    PitO o;
    o.Wczytaj(10 * z + 1);
    o.SetKwota(23, 1000);
    o.GetObdarowany(1).SetNazwa("Fundacja");
    o.SetObdarKraj(1, "POLSKA");
    o.SetKwota(o.nr_Obdar(1)[2], 100);
    o.SetKwota(11, 100);
    o.SetKwota(o.Wersja().LiczbaDzieci, 1);
    o.SetDzieckoPesel(1, "15210112348");
    o.SetKwota(o.nr_Mies_Pod(1), 12);
    o.SetKwota(o.nr_Odl_Pod(1), Currency::fromRaw(11120400));
    o.Zapisz();
    PitD d;
    d.Wczytaj(10 * z + 2);
    d.SetKwota(10, 1000);
    d.SetNipPesMal("75010112346");
    d.SetNazwiskoMal("NOWAK");
    d.SetImieMal("JAN");
    d.SetDataUrMal(*kalvar::Date::fromYmd(1975, 1, 1));
    d.Zapisz();
    TPit2K_9 k;
    k.Wczytaj(10 * z + 3);
    k.SetRodzInw(1, true);
    for (auto [n, zl] : {std::pair{10, 200000}, {11, 150000}, {12, 2003}, {13, 2005}, {14, 2004}, {15, 100000}})
      k.SetKwota(n, zl);
    k.Zapisz();
  }

  TWynikXml Buduj(int rok) {
    if (rok == 2022)
      Zestaw37<TPitO_27, TPitD_30>(rok);
    else
      Zestaw37<TPitO_28, TPitD_31>(rok);
    return b_.Tworz(form::PIT37, rok == 2022 ? "29" : "30", rok);
  }

  std::vector<std::string> BledyTekst() {
    std::vector<std::string> w;
    for (const TBladWiersz& b : err().BledyTbl.rows()) w.push_back(b.OpisNR + ": " + b.OpisBL);
    return w;
  }

  TTworzXmlFrm b_;
};

// The small schemas of the builder's tests give the attachments' order and namespaces but not
// their content, so the document is not validated here.
TEST_P(TworzXmlZalaczniki, TheAttachmentsAreVerifiedAndEachWrittenOnce) {
  UstawKatalogProgramu(KALVAR_DATA_DIR);
  WczytajSlowniki(2023);
  UstawKatalogProgramu(std::string(KALVAR_TEST_FIXTURES) + "/program/");
  OpcjaNieWeryfikujXml = true;
  for (int rok : {2022, 2023}) {
    SCOPED_TRACE(rok);
    const TWynikXml w = Buduj(rok);
    ASSERT_TRUE(w) << w.Komunikat << " " << ::testing::PrintToString(BledyTekst());
    std::vector<std::string> zal;
    for (kalvar::XmlElement e = b_.Doc.root().child("Zalaczniki").firstChild(); e; e = e.nextSibling()) {
      zal.push_back(e.name());
      EXPECT_EQ(e.namespaceUri(), "http://crd.gov.pl/wzor/test/deklaracja/");
    }
    std::sort(zal.begin(), zal.end());
    EXPECT_EQ(zal, (std::vector<std::string>{"Zalacznik_PIT-2K", "Zalacznik_PIT_D", "Zalacznik_PIT_O"}));
  }
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

// The ministry's schemas are not shipped (see README): without the PIT-37 schemas in Pliki_XSD
// beside the program there is nothing to validate against, and no database is made for it.
class TworzXmlZalacznikiXsd : public TworzXmlZalaczniki {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(KatalogXSD() + PlikPit37(2022)) &&
        !std::filesystem::exists(KatalogXSD() + PlikPit37(2023)))
      GTEST_SKIP() << "the ministry's schemas " << PlikPit37(2022) << " and " << PlikPit37(2023) << " are not in "
                   << KatalogXSD();
    TworzXmlZalaczniki::SetUp();
  }
};

TEST_P(TworzXmlZalacznikiXsd, TheDeclarationIsValidAgainstTheMinistrysSchema) {
  for (int rok : {2022, 2023}) {
    if (!std::filesystem::exists(KatalogXSD() + PlikPit37(rok))) continue;
    SCOPED_TRACE(PlikPit37(rok));
    WczytajSlowniki(rok);
    const TWynikXml w = Buduj(rok);
    EXPECT_TRUE(w) << w.Komunikat << " " << ::testing::PrintToString(BledyTekst());
  }
}

// A 2022 PIT-28 with its PIT/WZR: one element, valid against the ministry's schema of the
// PIT-28, which is not shipped either.
class TworzXmlPitWZRXsd : public TworzXmlZalaczniki {
 protected:
  void SetUp() override {
    if (!std::filesystem::exists(KatalogXSD() + PlikXsd(Cechy_Pit28_25, 2022)))
      GTEST_SKIP() << "the ministry's schema " << PlikXsd(Cechy_Pit28_25, 2022) << " is not in " << KatalogXSD();
    TworzXmlZalaczniki::SetUp();
  }
};

TEST_P(TworzXmlPitWZRXsd, ThePit28CarriesOnePitWZRElementValidAgainstItsSchema) {
  WczytajSlowniki(2022);
  Zestaw(1, 2022, "PIT-28", 0);
  Exec("UPDATE ZESTAW SET WERSJA = '25', PITWZR = 2, URZAD = 'URZĄD SKARBOWY ŁÓDŹ-POLESIE', KRAJ_POD = 'POLSKA', "
       "WOJEW_POD = 'ŁÓDZKIE', POWIAT_POD = 'ŁÓDŹ', GMINA_POD = 'ŁÓDŹ', POSESJA_POD = '1', MIASTO_POD = 'ŁÓDŹ', "
       "KOD_POCZT_POD = '90-001' WHERE ZEST_ID = 1");
  for (int nr = 1; nr <= 2; ++nr) {
    Zal(1, 10 + nr, "PIT/WZR", "2", nr);
    TPitWZR_2 m;
    m.Wczytaj(10 + nr);
    const int c = m.Sekcja('C');
    m.SetNazwa(c, 1, "Hurtownia");
    m.SetNip(c, 1, "5261040828");
    m.SetNumer(c, 1, "FV 1");
    m.SetDataWyst(c, 1, *kalvar::Date::fromYmd(2022, 2, 1));
    m.SetKwota(m.Poz(c, 1, pdKwota), 100);
    m.Zapisz();
  }
  const TWynikXml w = b_.Tworz(form::PIT28, "25", 1);
  ASSERT_TRUE(w) << w.Komunikat << " " << ::testing::PrintToString(BledyTekst());
  int elementy = 0;
  for (kalvar::XmlElement e = b_.Doc.root().child("Zalaczniki").firstChild(); e; e = e.nextSibling())
    if (e.name() == "Zalacznik_PIT_WZR") ++elementy;
  EXPECT_EQ(elementy, 1);
}

KALVAR_DATABASE_BACKENDS(TworzXmlZalaczniki);
KALVAR_DATABASE_BACKENDS(TworzXmlPitWZRXsd);
KALVAR_DATABASE_BACKENDS(TworzXmlZalacznikiXsd);

}  // namespace
