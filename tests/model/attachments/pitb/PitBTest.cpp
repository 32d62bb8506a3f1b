// PIT/B: the totals over a person's attachments and what number 1 stores for the main returns,
// the compute with the person's PIT/IP, the partnership checks, the font size and the
// declaration element with the partnerships of every PIT/B of the person.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/TworzPIT.h"
#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/pitb/uPitB_20.h"
#include "model/attachments/pitb/uPitB_21.h"

namespace {

using kalvar::test::Bledy;
using V = std::vector<std::string>;

std::int64_t Raw(long double zl) { return Currency(zl).raw(); }

TEST(PitB, TheFontFollowsTheLargestPartnershipAmount) {
  const std::pair<int, std::int64_t> tabela[] = {
      {11, Currency(99999.99L).raw()}, {10, Currency(100000).raw()}, {9, Currency(10000000).raw()},
      {8, Currency(100000000).raw()}};
  for (auto [rozmiar, kwota] : tabela) {
    TPitB_21 m;
    m.SetKwota(43, Currency::fromRaw(kwota));
    EXPECT_EQ(m.GetFontSize(), rozmiar) << kwota;
  }
}

class PitBZestaw : public kalvar::test::ZestawZalacznikow {
 protected:
  // A PIT-36 set of 2023 with the taxpayer's PIT/B numbers 1 .. ile (ids 10 * zest + nr).
  void Zestaw36(int zest, int ile, const char* glowny = "PIT-36") {
    Zestaw(zest, 2023, glowny, 0);
    Exec("UPDATE ZESTAW SET PITB_POD = " + S(ile) + " WHERE ZEST_ID = " + S(zest));
    for (int nr = 1; nr <= ile; ++nr) Zal(zest, 10 * zest + nr, "PIT/B", "21", nr);
  }
  void Zapisz(int pit, const std::vector<std::pair<int, long double>>& kwoty) {
    TPitB_21 m;
    m.Wczytaj(pit);
    for (auto [n, zl] : kwoty) m.SetKwota(n, Currency(zl));
    m.Zapisz();
  }
  std::int64_t Zapisana(int pit, int n) {
    return db().scalar("SELECT CAST(KWOTA * 10000 AS BIGINT) FROM KWOTY WHERE PIT_ID = " + S(pit) +
                       " AND NR_POLA = " + S(n));
  }
};

// 99 PIT/B of the person at the largest amount an entry takes: number 1 opens (the engine's SUM
// of their rows would overflow), its total is held just beyond the range and the verification
// reports it at its box.
TEST_P(PitBZestaw, NinetyNineAttachmentsAtTheLargestAmountOpenWithAFinding) {
  Zestaw36(1, 99);
  for (int nr = 2; nr <= 99; ++nr)
    Exec("INSERT INTO PITB_PRZYCH (ZEST_ID, NR_PITB, RODZ, PRZYCH, KOSZTY) VALUES (1, " + S(nr) +
         ", 'P', 9999999999999.99, 9999999999999.99)");
  TPitB_21 m;
  m.Wczytaj(11);
  EXPECT_EQ(m.GetKwota(22).raw(), kKwotaPozaZakresem.raw());
  EXPECT_EQ(m.GetKwota(23).raw(), kKwotaPozaZakresem.raw());
  m.Weryfikuj();
  const V bledy = Bledy();
  for (const char* pole : {"22|22|", "23|23|"})
    EXPECT_NE(std::find(bledy.begin(), bledy.end(), pole + std::string(KwotaPozaZakresem().what())), bledy.end())
        << ::testing::PrintToString(bledy);
}

// Number 1's totals cover every PIT/B of the person, whichever is saved last.
TEST_P(PitBZestaw, NumberOneTotalsEveryAttachmentOfThePerson) {
  Zestaw36(1, 2);
  Zapisz(12, {{15, 300}, {42, 200}});
  Zapisz(11, {{7, 1000}, {15, 500}});
  TPitB_21 jeden, dwa;
  jeden.Wczytaj(11);
  dwa.Wczytaj(12);
  EXPECT_EQ(jeden.GetKwota(22).raw(), Raw(2000));
  EXPECT_EQ(Zapisana(11, 30), Raw(2000));
  for (int n : {7, 8, 9, 10, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36})
    EXPECT_FALSE(dwa.GetDruk(n)) << n;
  EXPECT_TRUE(dwa.GetDruk(42));
  EXPECT_EQ(db().scalar("SELECT CAST(PRZYCH * 10000 AS BIGINT) FROM PITB_PRZYCH WHERE ZEST_ID = 1 AND NR_PITB = 1 "
                        "AND RODZ = 'P'"),
            Raw(1500));

  // Saving number 2 after number 1 stores number 1's totals again at once.
  Zestaw36(2, 2);
  Zapisz(21, {{7, 1000}, {15, 500}});
  EXPECT_EQ(Zapisana(21, 30), Raw(1500));
  Zapisz(22, {{15, 300}, {42, 200}, {17, 50}});
  EXPECT_EQ(Zapisana(21, 30), Raw(2000));
  EXPECT_EQ(Zapisana(21, 31), Raw(50));
  EXPECT_EQ(Zapisana(21, 32), Raw(1950));
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

// The loss is reduced by the income the person's PIT/IP taxes at 5%; what is left over is added
// to the income.
TEST_P(PitBZestaw, TheComputeTakesThePersonsPitIP) {
  Zestaw36(3, 1);
  Exec("UPDATE ZESTAW SET PITIP_POD = 'T' WHERE ZEST_ID = 3");
  Zal(3, 39, "PIT/IP", "5");
  Kwota(39, 21, "500");
  Zal(3, 38, "PIT/IP", "5", 1, "M");
  Kwota(38, 21, "900");
  TPitB_21 m;
  m.Wczytaj(31);
  m.SetKwota(7, 100);
  m.SetKwota(8, 300);
  const std::pair<int, long double> wyniki[] = {{9, 0},   {10, 200}, {24, 0},   {25, 200}, {26, 500},
                                                {27, 0}, {28, 300}, {29, 300}, {32, 300}, {33, 0}};
  for (auto [n, zl] : wyniki) EXPECT_EQ(m.GetKwota(n).raw(), Raw(zl)) << n;
  EXPECT_FALSE(m.GetDruk(9));
  EXPECT_TRUE(m.GetDruk(10));
  EXPECT_TRUE(m.GetDruk(28));
  EXPECT_FALSE(m.GetDruk(33));

  // Without the tick of the set the PIT/IP is not read.
  Exec("UPDATE ZESTAW SET PITIP_POD = 'N' WHERE ZEST_ID = 3");
  m.Wczytaj(31);
  EXPECT_EQ(m.GetKwota(26).raw(), 0);
}

TEST_P(PitBZestaw, ThePartnershipsAreCheckedWhereTheyAreInUse) {
  struct Przypadek {
    const char* nazwa;
    std::vector<std::pair<int, long double>> kwoty;
    const char* nazwa1;
    const char* nip1;
    const char* nazwa2;
    V bledy;
  };
  const Przypadek tabela[] = {
      {"C.1 with amounts only", {{14, 100}}, "", "", "",
       {"11|poz.11 część C.1.|Nazwa spółki nie podana",
        "12|poz.12 część C.1.|Udział podatnika w przychodach spółki nie podany"}},
      {"C.2 named without its share", {{12, 50}, {14, 100}}, "SPÓŁKA A", "", "X",
       {"39|poz.12 część C.2.|Udział podatnika w przychodach spółki nie podany"}},
      {"C.2 with an amount only", {{12, 20}, {41, 10}}, " spółka ", "526-104-08-28", "",
       {"38|poz.11 część C.2.|Nazwa spółki nie podana",
        "39|poz.12 część C.2.|Udział podatnika w przychodach spółki nie podany"}},
      // A share alone puts no partnership in use.
      {"a share only", {{39, 10}}, "", "", "", {}},
      {"nothing in use", {}, "", "", "", {}},
  };
  Zestaw36(4, 1);
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    TPitB_21 m;
    m.Wczytaj(41);
    for (auto [n, zl] : p.kwoty) m.SetKwota(n, Currency(zl));
    m.SetNazwaSpolki(1, p.nazwa1);
    m.SetNipSpolki(1, p.nip1);
    m.SetNazwaSpolki(2, p.nazwa2);
    m.Weryfikuj();
    EXPECT_EQ(Bledy(), p.bledy);
  }
  TPitB_21 m;
  m.Wczytaj(41);
  m.SetNazwaSpolki(1, " spółka jawna ");
  m.SetNipSpolki(1, "526-104-08-29");
  m.SetKwota(12, 50);
  m.Zapisz();
  m.Wczytaj(41);
  EXPECT_EQ(m.GetSpolka(1).GetNazwa(), "SPÓŁKA JAWNA");
  EXPECT_EQ(m.GetSpolka(1).GetNip(), "5261040829");
  m.Weryfikuj();
  EXPECT_EQ(Bledy(), (V{"13|poz.13 część C.1.|Nieprawidłowy NIP spółki"}));
}

// The person by NIP under PIT-36 (even for a PESEL), none under PIT-36L; the partnerships of
// every PIT/B of the person; the totals in the form's order.
TEST_P(PitBZestaw, TheElementCarriesEveryPartnershipOfThePerson) {
  for (const char* glowny : {"PIT-36", "PIT-36L"}) {
    SCOPED_TRACE(glowny);
    const int zest = std::string(glowny) == "PIT-36" ? 5 : 6;
    Zestaw36(zest, 2, glowny);
    const int p1 = 10 * zest + 1, p2 = 10 * zest + 2;
    {
      TPitB_21 m;
      m.Wczytaj(p2);
      m.SetNazwaSpolki(1, "trzecia");
      m.SetKwota(12, 10);
      m.SetKwota(16, 50);
      m.Zapisz();
    }
    TPitB_21 m;
    m.Wczytaj(p1);
    m.SetKwota(7, 1000);
    m.SetKwota(34, 5);
    m.SetNazwaSpolki(1, "pierwsza");
    m.SetNipSpolki(1, "5261040828");
    m.SetKwota(12, 25.5L);
    m.SetKwota(14, 400);
    m.SetKwota(15, 100);
    m.SetNazwaSpolki(2, "druga");
    m.SetKwota(39, 50);
    m.ZawieszInfo = {"od 1 marca", "do 30 czerwca"};
    m.Zapisz();
    const std::string xml = Xml(m);
    EXPECT_EQ(xml.find("Podmiot1") != std::string::npos, std::string(glowny) == "PIT-36") << xml;
    if (std::string(glowny) == "PIT-36") {
      EXPECT_NE(xml.find("{urn:test:etd}NIP = 44051401359"), std::string::npos) << xml;
    }
    kalvar::XmlDocument doc;
    kalvar::XmlElement root = doc.createRoot("Zalaczniki", "urn:test:pit");
    m.XmlZalacznik(root);
    V el;
    for (kalvar::XmlElement c = root.firstChild().child("PozycjeSzczegolowe").firstChild(); c; c = c.nextSibling()) {
      std::string e = c.name();
      if (e == "P_C") {
        e += "(";
        for (kalvar::XmlElement d = c.firstChild(); d; d = d.nextSibling()) e += d.name().substr(3) + "=" + d.text() + " ";
        e += ")";
      } else {
        e += "=" + c.text();
      }
      el.push_back(e);
    }
    EXPECT_EQ(el, (V{"P_7=1000.00", "P_8=0.00", "P_9=1000.00",
                     "P_C(11=PIERWSZA 12=25.500000 13=5261040828 14=400.00 15=100.00 16=0.00 17=0.00 18=400.00 "
                     "19=100.00 )",
                     "P_C(11=DRUGA 12=50.000000 14=0.00 15=0.00 16=0.00 17=0.00 18=0.00 19=0.00 )",
                     "P_C(11=TRZECIA 12=10.000000 14=0.00 15=0.00 16=50.00 17=0.00 20=50.00 21=0.00 )", "P_22=1100.00",
                     "P_23=0.00", "P_24=1100.00", "P_26=0.00", "P_28=0.00", "P_29=1100.00", "P_30=1100.00",
                     "P_34=5.00", "P_31=0.00", "P_32=1100.00", "P_37=od 1 marca do 30 czerwca"}));
  }
}

KALVAR_DATABASE_BACKENDS(PitBZestaw);

}  // namespace
