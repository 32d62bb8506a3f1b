// The declaration of an estate set of either family and year as the list of sets files it: the
// builder finds the version's model, verifies it and writes the return's part, the attachments
// and the instructions in the family's order (PIT-36S writes its instructions before the
// attachments, PIT-36LS after them). The ministry's schemas of these forms are not shipped, so
// the document is not validated here; without the schema the attachments still go under
// "Zalaczniki", in the order the form lists them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Deklar.h"
#include "core/Globals.h"
#include "core/dictionaries/Slowniki.h"
#include "core/dictionaries/rokPliki.h"
#include "filing/TworzXmlFrm.h"
#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/pitzg/uPitZG_7.h"
#include "model/attachments/pitzg/uPitZG_8.h"

namespace {

namespace form = kalvar::form;

class TworzXmlPit36Spadek : public kalvar::test::ZestawZalacznikow {
 protected:
  void SetUp() override {
    ZestawZalacznikow::SetUp();
    if (IsSkipped()) return;
    UstawKatalogProgramu(KALVAR_DATA_DIR);
    WczytajSlowniki(2023);  // the tax offices' codes
    UstawKatalogProgramu(std::string(KALVAR_TEST_FIXTURES) + "/program/");
    OpcjaNieWeryfikujXml = true;
  }
  void TearDown() override {
    UstawKatalogProgramu("");
    OpcjaNieWeryfikujXml = false;
    ZestawZalacznikow::TearDown();
  }
  // A set that passes the return's checks, with a PIT/ZG of the taxpayer when asked.
  template <class PitZG>
  void Zestaw(int zest, int rok, const char* glowny, const char* wersja, bool pitZG) {
    Exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, "
         "DATAUR_POD, URZAD, PITZG_POD) VALUES (" + S(zest) + ", " + S(rok) + ", '" + glowny + "', '" + wersja +
         "', 0, '5260250995', 'NOWAK', 'ANNA', '1950-03-01', 'URZĄD SKARBOWY ŁÓDŹ-POLESIE', " +
         (pitZG ? "1" : "0") + ")");
    // PIT-36S asks for the payments, entered even when nothing was paid.
    Kwota(zest, std::string(glowny) == "PIT-36S" ? (rok == 2022 ? 114 : 112) : 1, "0");
    if (!pitZG) return;
    Zal(zest, 10 * zest + 1, "PIT/ZG", rok == 2022 ? "7" : "8");
    PitZG m;
    m.Wczytaj(10 * zest + 1);
    m.SetKraj("NIEMCY");
    m.SetKwota(11, 1500);
    m.SetKwota(12, 1000);
    m.Zapisz();
  }
  std::vector<std::string> Bledy() {
    std::vector<std::string> w;
    for (const TBladWiersz& b : err().BledyTbl.rows()) w.push_back(b.OpisNR + ": " + b.OpisBL);
    return w;
  }

  TTworzXmlFrm b_;
};

TEST_P(TworzXmlPit36Spadek, EachVersionIsFiledInItsFamilysOrder) {
  struct Przypadek {
    std::uint8_t rodzaj;
    const char *glowny, *wersja;
    int rok;
    std::vector<std::string> elementy;
  };
  const std::vector<std::string> s = {"Naglowek", "Podmiot1", "PozycjeSzczegolowe", "Pouczenia", "Zalaczniki"};
  const std::vector<std::string> ls = {"Naglowek", "Podmiot1", "PozycjeSzczegolowe", "Zalaczniki", "Pouczenia"};
  const Przypadek przypadki[] = {
      {form::PIT36S, "PIT-36S", "30", 2022, s},
      {form::PIT36S, "PIT-36S", "31", 2023, s},
      {form::PIT36LS, "PIT-36LS", "19", 2022, ls},
      {form::PIT36LS, "PIT-36LS", "20", 2023, ls},
  };
  int zest = 60;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::string(p.glowny) + " " + p.wersja);
    for (bool pitZG : {true, false}) {
      ++zest;
      if (p.rok == 2022)
        Zestaw<TPitZG_7>(zest, p.rok, p.glowny, p.wersja, pitZG);
      else
        Zestaw<TPitZG_8>(zest, p.rok, p.glowny, p.wersja, pitZG);
      const TWynikXml w = b_.Tworz(p.rodzaj, p.wersja, zest);
      ASSERT_TRUE(w) << w.Komunikat << " " << ::testing::PrintToString(Bledy());
      std::vector<std::string> elementy;
      for (kalvar::XmlElement e = b_.Doc.root().firstChild(); e; e = e.nextSibling()) elementy.push_back(e.name());
      std::vector<std::string> oczekiwane = p.elementy;
      if (!pitZG) std::erase(oczekiwane, std::string("Zalaczniki"));
      EXPECT_EQ(elementy, oczekiwane);
      std::vector<std::string> zalaczniki;
      for (kalvar::XmlElement e = b_.Doc.root().child("Zalaczniki").firstChild(); e; e = e.nextSibling())
        zalaczniki.push_back(e.name());
      EXPECT_EQ(zalaczniki, pitZG ? std::vector<std::string>{"Zalacznik_PIT_ZG"} : std::vector<std::string>{});
    }
  }
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

// The checks stop the declaration: PIT-36S without its payments.
TEST_P(TworzXmlPit36Spadek, AFaultFoundByTheChecksStopsTheDeclaration) {
  Zestaw<TPitZG_8>(70, 2023, "PIT-36S", "31", false);
  Exec("DELETE FROM KWOTY WHERE PIT_ID = 70");
  const TWynikXml w = b_.Tworz(form::PIT36S, "31", 70);
  EXPECT_EQ(w.Powod, TWynikXml::TPowod::Weryfikacja);
  EXPECT_EQ(Bledy(), (std::vector<std::string>{"112: Suma wpłaconych zaliczek nie podana"}));
}

KALVAR_DATABASE_BACKENDS(TworzXmlPit36Spadek);

}  // namespace
