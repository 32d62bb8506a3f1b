// PIT/DS: the incomes and part D over every PIT/DS of the person, the sums stored for the
// main returns, the checks of the units in use, and number 1's element with the units of all.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/storage/dm.h"
#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/pitds/uPitDS_6.h"
#include "support/model/TestPit.h"

namespace {

using kalvar::test::Bledy;
using V = std::vector<std::string>;

std::int64_t Raw(long double zl) { return Currency(zl).raw(); }

class PitDSZestaw : public kalvar::test::ZestawZalacznikow {
 protected:
  // A PIT-36L set of the year with the taxpayer's PIT/DS numbers 1 .. ile (ids 10 * zest + nr).
  void Zestaw36L(int zest, int ile, int rok = 2023, const char* glowny = "PIT-36L") {
    Zestaw(zest, rok, glowny, 0);
    Exec("UPDATE ZESTAW SET PITDS_POD = " + S(ile) + " WHERE ZEST_ID = " + S(zest));
    for (int nr = 1; nr <= ile; ++nr) Zal(zest, 10 * zest + nr, "PIT/DS", "6", nr);
  }
  // A unit of part B or C that passes, with its revenue and costs.
  static void Dzial(TDzial_Spec& d, const char* numer) {
    d.SetMiejsce("wola 1");
    d.SetRodzaj("pieczarki");
    d.SetNumer(numer);
  }
};

TEST_P(PitDSZestaw, PartDTotalsEveryAttachmentOfThePerson) {
  Zestaw36L(1, 2);
  {
    TPitDS_6 m;
    m.Wczytaj(11);
    m.SetKwota(11, 1000);
    m.SetKwota(12, 1500);
    const std::pair<int, long double> wyniki[] = {{13, -500}, {25, 1000}, {26, 1500}, {27, 0}, {28, 500}};
    for (auto [n, zl] : wyniki) EXPECT_EQ(m.GetKwota(n).raw(), Raw(zl)) << n;
    EXPECT_TRUE(m.GetDruk(13));
    EXPECT_FALSE(m.GetDruk(27));
    EXPECT_TRUE(m.GetDruk(28));
  }
  // Number 2 saved with revenue 300, number 1 with 200: number 1 adds number 2's stored sums.
  TPitDS_6 dwa;
  dwa.Wczytaj(12);
  dwa.SetKwota(11, 300);
  dwa.Zapisz();
  dwa.Zapisz();  // saved twice: still one row
  TPitDS_6 m;
  m.Wczytaj(11);
  m.SetKwota(11, 200);
  m.Zapisz();
  EXPECT_EQ(m.GetKwota(25).raw(), Raw(500));
  dwa.Wczytaj(12);
  for (int n = 25; n <= 28; ++n) EXPECT_FALSE(dwa.GetDruk(n)) << n;
  EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM PITDS_PRZYCH WHERE ZEST_ID = 1 AND NR_PITDS = 2"), 1);
  TTestPit pit;
  pit.Wczytaj(1);
  pit.WczytajSumyPitDS();
  EXPECT_EQ(pit.PitDS_PrzychPod().raw(), Raw(500));

  // The set editor lowers the count to 1: number 2 and its row go.
  TPitGL::ZapiszWJednejTransakcji([] {
    dm().UsunZalacznik(
        recZalaczRow{.Zest_Id = 1, .Pit_Id = 12, .Nr_Zal = 2, .Symbol = "PIT/DS", .Wersja = "6", .Rodz = "P"});
  });
  Exec("UPDATE ZESTAW SET PITDS_POD = 1 WHERE ZEST_ID = 1");
  pit.Wczytaj(1);
  pit.WczytajSumyPitDS();
  EXPECT_EQ(pit.PitDS_PrzychPod().raw(), Raw(200));
}

TEST_P(PitDSZestaw, EveryUnitInUseIsChecked) {
  struct Przypadek {
    const char* nazwa;
    std::function<void(TCustPitDS&)> wypelnij;
    V bledy;
  };
  const Przypadek tabela[] = {
      {"C.1 with only the share", [](TCustPitDS& m) { m.SetKwota(18, 50); },
       {"14|poz.14 część C.1.|Miejsce prowadzenia działu (adres) nie podane",
        "15|poz.15 część C.1.|Rodzaj produkcji nie podany", "16|poz.16 część C.1.|Numer działu nie podany",
        "17|poz.17 część C.1.|Rozmiar nie podany", "19|poz.19 część C.1.|Przychód nie podany",
        "20|poz.20 część C.1.|Przychód nie podany", "21|poz.21 część C.1.|Koszty uzyskania przychodu nie podane",
        "22|poz.22 część C.1.|Koszty uzyskania przychodu nie podane"}},
      {"B.2 with a size of 0 and amounts of 0",
       [](TCustPitDS& m) {
         Dzial(m.GetDzialIndyw(2), "05");
         for (int n : {32, 33, 34}) m.SetKwota(n, 0);
       },
       {"32|poz.10 część B.2.|Rozmiar nie podany"}},
      {"B.3 with amounts and no texts",
       [](TCustPitDS& m) {
         m.SetKwota(39, 2);
         m.SetKwota(40, 10);
       },
       {"36|poz.7 część B.3.|Miejsce prowadzenia działu (adres) nie podane",
        "37|poz.8 część B.3.|Rodzaj produkcji nie podany", "38|poz.9 część B.3.|Numer działu nie podany",
        "41|poz.12 część B.3.|Koszty uzyskania przychodu nie podane"}},
      {"nothing in use", [](TCustPitDS&) {}, {}},
  };
  Zestaw36L(2, 1);
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    TPitDS_6 m;
    m.Wczytaj(21);
    p.wypelnij(m);
    m.Weryfikuj();
    EXPECT_EQ(Bledy(), p.bledy);
  }
}

// The B units of number 1 then of number 2, then the C units of both; a unit without texts is
// not written; the schema's second edition from 2023.
TEST_P(PitDSZestaw, NumberOneCarriesTheUnitsOfBoth) {
  Zestaw36L(3, 2);
  {
    TPitDS_6 dwa;
    dwa.Wczytaj(32);
    Dzial(dwa.GetDzialIndyw(1), "02");
    Dzial(dwa.GetDzialWspol(1), "03");
    dwa.SetKwota(40, 99);  // B.3 with an amount only
    dwa.Zapisz();
  }
  TPitDS_6 m;
  m.Wczytaj(31);
  Dzial(m.GetDzialIndyw(2), "01");
  Dzial(m.GetDzialWspol(3), "04");
  m.Zapisz();
  kalvar::XmlDocument doc;
  kalvar::XmlElement root = doc.createRoot("Zalaczniki", "urn:test:pit");
  m.SetPrefiksy(Prefiksy());
  m.XmlZalacznik(root);
  V el;
  // A unit by its branch number (its third field).
  for (kalvar::XmlElement c = root.firstChild().child("PozycjeSzczegolowe").firstChild(); c; c = c.nextSibling())
    el.push_back(c.name() + "=" + (c.firstChild() ? c.firstChild().nextSibling().nextSibling().text() : c.text()));
  EXPECT_EQ(el, (V{"P_B=01", "P_B=02", "P_C=04", "P_C=03", "P_25=99.00", "P_26=0.00", "P_27=99.00"}));
  EXPECT_EQ(m.GetWersjaSchemy(), "2-0E");
  EXPECT_FALSE(root.firstChild().child("Podmiot1"));
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

KALVAR_DATABASE_BACKENDS(PitDSZestaw);

}  // namespace
