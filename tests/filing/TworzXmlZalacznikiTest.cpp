// The declarations of a PIT-37 set with its PIT/O, PIT/D and PIT-2K, of a PIT-38 set with two
// PIT/ZG and of PIT-28 sets with two PIT-28/B or two PIT/WZR, as their own models write them:
// the builder verifies each and writes it in the namespace the form's schema gives (every
// PIT/ZG, one PIT-28/B and one PIT/WZR for all); and, where the ministry's schema of the form
// lies in Pliki_XSD beside the program, the whole document is valid against it.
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
#include "model/attachments/pitb/uPit28B_20.h"
#include "model/attachments/pit2k/uPit2K_9.h"
#include "model/attachments/pitd/uPitD_30.h"
#include "model/attachments/pitd/uPitD_31.h"
#include "model/attachments/pito/uPitO_27.h"
#include "model/attachments/pito/uPitO_28.h"
#include "model/attachments/pitzg/uPitZG_8.h"
#include "model/attachments/dlugi/uPitWZR_2.h"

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

  // The set header that the main returns' checks ask for (tax office, address).
  void Naglowek(int z) {
    Exec("UPDATE ZESTAW SET URZAD = 'URZĄD SKARBOWY ŁÓDŹ-POLESIE', KRAJ_POD = 'POLSKA', WOJEW_POD = 'ŁÓDZKIE', "
         "POWIAT_POD = 'ŁÓDŹ', GMINA_POD = 'ŁÓDŹ', POSESJA_POD = '1', MIASTO_POD = 'ŁÓDŹ', KOD_POCZT_POD = '90-001' "
         "WHERE ZEST_ID = " + S(z));
  }

  // A PIT-38 of 2023 with two PIT/ZG of the taxpayer, number 2 stored first.
  TWynikXml BudujPit38() {
    Zestaw(38, 2023, "PIT-38", 0, 0);
    Exec("UPDATE ZESTAW SET WERSJA = '16', PITZG_POD = 2 WHERE ZEST_ID = 38");
    Naglowek(38);
    const std::pair<int, const char*> zalaczniki[] = {{2, "FRANCJA"}, {1, "NIEMCY"}};
    for (auto [nr, kraj] : zalaczniki) {
      const int pit = 380 + nr;
      Zal(38, pit, "PIT/ZG", "8", nr);
      TPitZG_8 m;
      m.Wczytaj(pit);
      m.SetKraj(kraj);
      m.SetKwota(30, 10);
      m.Zapisz();
    }
    return b_.Tworz(form::PIT38, "16", 38);
  }

  // A PIT-28 of 2022 with two PIT/WZR, each with a liability of 100,00 in C.1.
  TWynikXml BudujPit28WZR() {
    Zestaw(25, 2022, "PIT-28", 0, 0);
    Exec("UPDATE ZESTAW SET WERSJA = '25', PITWZR = 2, NIP_PES_POD = '5261040828' WHERE ZEST_ID = 25");
    Naglowek(25);
    for (int nr : {1, 2}) {
      const int pit = 250 + nr;
      Zal(25, pit, "PIT/WZR", "2", nr);
      TPitWZR_2 m;
      m.Wczytaj(pit);
      const int c = m.Sekcja('C');
      m.SetNazwa(c, 1, "Hurtownia");
      m.SetNip(c, 1, "5261040828");
      m.SetNumer(c, 1, "FV " + std::to_string(nr));
      m.SetDataWyst(c, 1, *kalvar::Date::fromYmd(2022, 2, 1));
      m.SetKwota(m.Poz(c, 1, pdKwota), 100);
      m.Zapisz();
    }
    return b_.Tworz(form::PIT28, "25", 25);
  }

  // A PIT-28 of 2023 with two PIT-28/B, each naming a partnership.
  TWynikXml BudujPit28() {
    Zestaw(28, 2023, "PIT-28", 0, 0);
    Exec("UPDATE ZESTAW SET WERSJA = '26', PIT28B = 2, NIP_PES_POD = '5261040828' WHERE ZEST_ID = 28");
    Naglowek(28);
    for (int nr : {1, 2}) {
      const int pit = 280 + nr;
      Zal(28, pit, "PIT-28/B", "20", nr);
      TPit28B_20 m;
      m.Wczytaj(pit);
      m.SetNazwaSpolki(1, nr == 1 ? "PIERWSZA" : "DRUGA");
      m.SetNipSpolki(1, "5261040828");
      m.SetKwota(9, 50);
      m.SetKwota(11, 100 * nr);
      m.WstawPrzych_SpolkaA();
      m.Zapisz();
    }
    return b_.Tworz(form::PIT28, "26", 28);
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

// Every PIT/ZG is an element of its own, in the order of its number; all PIT-28/B ride on one.
TEST_P(TworzXmlZalaczniki, EveryPitZGIsWrittenAndOnePit28BCarriesThemAll) {
  UstawKatalogProgramu(KALVAR_DATA_DIR);
  WczytajSlowniki(2023);
  UstawKatalogProgramu(std::string(KALVAR_TEST_FIXTURES) + "/program/");
  OpcjaNieWeryfikujXml = true;
  TWynikXml w = BudujPit38();
  ASSERT_TRUE(w) << w.Komunikat << " " << ::testing::PrintToString(BledyTekst());
  std::vector<std::string> kraje;
  for (kalvar::XmlElement e = b_.Doc.root().child("Zalaczniki").firstChild(); e; e = e.nextSibling()) {
    EXPECT_EQ(e.name(), "Zalacznik_PIT_ZG");
    EXPECT_EQ(e.namespaceUri(), "http://crd.gov.pl/wzor/test/deklaracja/");
    kraje.push_back(e.child("PozycjeSzczegolowe").child("P_7").text());
  }
  EXPECT_EQ(kraje, (std::vector<std::string>{"DE", "FR"}));

  w = BudujPit28();
  ASSERT_TRUE(w) << w.Komunikat << " " << ::testing::PrintToString(BledyTekst());
  std::vector<std::string> spolki;
  int elementy = 0;
  for (kalvar::XmlElement e = b_.Doc.root().child("Zalaczniki").firstChild(); e; e = e.nextSibling(), ++elementy) {
    EXPECT_EQ(e.name(), "Zalacznik_PIT-28_B");
    for (kalvar::XmlElement c = e.child("PozycjeSzczegolowe").firstChild(); c; c = c.nextSibling())
      if (c.name() == "P_C") spolki.push_back(c.child("P_C7").text());
    EXPECT_EQ(e.child("PozycjeSzczegolowe").child("P_48").text(), "150.00");
  }
  EXPECT_EQ(elementy, 1);
  EXPECT_EQ(spolki, (std::vector<std::string>{"PIERWSZA", "DRUGA"}));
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

// One PIT/WZR element carries the rows of both attachments, and the section's sum once.
TEST_P(TworzXmlZalaczniki, OnePitWZRCarriesThemAll) {
  UstawKatalogProgramu(KALVAR_DATA_DIR);
  WczytajSlowniki(2022);
  UstawKatalogProgramu(std::string(KALVAR_TEST_FIXTURES) + "/program/");
  OpcjaNieWeryfikujXml = true;
  const TWynikXml w = BudujPit28WZR();
  ASSERT_TRUE(w) << w.Komunikat << " " << ::testing::PrintToString(BledyTekst());
  std::vector<std::string> elementy;
  for (kalvar::XmlElement e = b_.Doc.root().child("Zalaczniki").firstChild(); e; e = e.nextSibling()) {
    elementy.push_back(e.name());
    std::vector<std::string> pozycje;
    for (kalvar::XmlElement c = e.child("PozycjeSzczegolowe").firstChild(); c; c = c.nextSibling())
      pozycje.push_back(c.name() + (c.name() == "P_C" ? "" : "=" + c.text()));
    EXPECT_EQ(pozycje, (std::vector<std::string>{"P_C", "P_C", "P_18=200.00"}));
  }
  EXPECT_EQ(elementy, std::vector<std::string>{"Zalacznik_PIT_WZR"});
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

// The same declarations against the ministry's PIT-38 and PIT-28 schemas of 2023 (and the
// PIT-28 of 2022 with its PIT/WZR), where they lie in Pliki_XSD beside the program.
TEST_P(TworzXmlZalaczniki, Pit38AndPit28AreValidAgainstTheMinistrysSchemas) {
  const std::string pit38 = PlikXsd(Cechy_Pit38_16, 2023), pit28 = PlikXsd(Cechy_Pit28_26, 2023);
  const bool jest38 = std::filesystem::exists(KatalogXSD() + pit38);
  const bool jest28 = std::filesystem::exists(KatalogXSD() + pit28);
  const std::string pit28_2022 = PlikXsd(Cechy_Pit28_25, 2022);
  const bool jest28_2022 = std::filesystem::exists(KatalogXSD() + pit28_2022);
  if (!jest38 && !jest28 && !jest28_2022)
    GTEST_SKIP() << "the ministry's schemas " << pit38 << ", " << pit28 << " and " << pit28_2022 << " are not in "
                 << KatalogXSD();
  if (jest28_2022) {
    WczytajSlowniki(2022);
    const TWynikXml w = BudujPit28WZR();
    EXPECT_TRUE(w) << w.Komunikat << " " << ::testing::PrintToString(BledyTekst());
  }
  WczytajSlowniki(2023);
  if (jest38) {
    const TWynikXml w = BudujPit38();
    EXPECT_TRUE(w) << w.Komunikat << " " << ::testing::PrintToString(BledyTekst());
  }
  if (jest28) {
    const TWynikXml w = BudujPit28();
    EXPECT_TRUE(w) << w.Komunikat << " " << ::testing::PrintToString(BledyTekst());
  }
}

KALVAR_DATABASE_BACKENDS(TworzXmlZalaczniki);
KALVAR_DATABASE_BACKENDS(TworzXmlZalacznikiXsd);

}  // namespace
