// PIT/IP: the compute of the base and the 5% tax with the limits of the deductions, the checks and
// print rules of both versions, and on stored sets the debt amounts version 4 takes from the
// person's PIT/WZ rows ticked for it, the tax the main return reads and the person's element.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/pitip/uPitIP_4.h"
#include "model/attachments/pitip/uPitIP_5.h"
#include "model/attachments/dlugi/uPitWZ_2.h"
#include "support/model/TestPit.h"

namespace {

using kalvar::test::Bledy;
using V = std::vector<std::string>;
using Pola = std::vector<std::pair<int, std::int64_t>>;  // position, ten-thousandths

constexpr std::int64_t Zl(std::int64_t zl) { return zl * 10000; }

// The names and texts of the detailed positions written.
V Elementy(TCustPitIP& m) {
  kalvar::XmlDocument doc;
  m.XmlPozycjeSzczegolowe(doc.createRoot("Z", ""));
  V w;
  for (kalvar::XmlElement e = doc.root().firstChild().firstChild(); e; e = e.nextSibling())
    w.push_back(e.name() + "=" + e.text());
  return w;
}

TEST(PitIP, BaseTaxAndTheLimitsOfTheDeductions) {
  struct Przypadek {
    const char* nazwa;
    int wersja;
    Pola wpisane;
    Pola wyniki;
  };
  const Przypadek tabela[] = {
      {"loss after the exemption's addition", 4, {{22, Zl(1000)}, {26, Zl(300)}},
       {{27, Zl(700)}, {28, 0}, {29, 0}, {31, Zl(700)}, {33, Zl(700)}, {44, 0}}},
      {"the base in whole złoty", 4, {{20, 100004900}},
       {{29, Zl(10000)}, {35, Zl(10000)}, {38, Zl(10000)}, {40, Zl(10000)}, {41, Zl(500)}, {44, Zl(500)}}},
      {"half a złoty of tax rounds up", 4, {{20, Zl(10010)}}, {{40, Zl(10010)}, {41, Zl(501)}}},
      {"the exemption's income is added, the exempt part taken off", 4,
       {{20, Zl(5000)}, {23, Zl(1000)}, {22, Zl(100)}, {26, Zl(400)}}, {{27, 0}, {28, Zl(300)}, {29, Zl(4300)}}},
      {"a deduction above the base is lowered", 5, {{20, Zl(3000)}, {39, Zl(5000)}},
       {{38, Zl(3000)}, {39, Zl(3000)}, {40, 0}, {44, 0}}},
      {"deductions from tax above the tax and its additions", 4, {{20, Zl(10000)}, {42, Zl(100)}, {43, Zl(1000)}},
       {{41, Zl(500)}, {43, Zl(600)}, {44, 0}}},
      {"version 5 takes the typed debts", 5,
       {{20, Zl(1000)}, {36, Zl(200)}, {37, Zl(50)}, {22, Zl(100)}, {30, Zl(40)}, {32, Zl(300)}},
       {{31, Zl(140)}, {33, 0}, {34, Zl(160)}, {35, Zl(1160)}, {38, Zl(1310)}, {40, Zl(1310)}, {41, Zl(66)}}},
      {"version 4 overwrites them from PIT/WZ", 4, {{20, Zl(1000)}, {36, Zl(200)}, {30, Zl(40)}},
       {{30, 0}, {36, 0}, {38, Zl(1000)}}},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    TPitIP_4 v4;
    TPitIP_5 v5;
    TCustPitIP& m = p.wersja == 4 ? static_cast<TCustPitIP&>(v4) : v5;
    for (auto [n, v] : p.wpisane) m.SetKwota(n, Currency::fromRaw(v));
    for (auto [n, v] : p.wyniki) EXPECT_EQ(m.GetKwota(n).raw(), v) << n;
  }
}

TEST(PitIP, ChecksAndWhatIsPrintedAndWritten) {
  for (int wersja : {4, 5}) {
    SCOPED_TRACE(wersja);
    TPitIP_4 v4;
    TPitIP_5 v5;
    TCustPitIP& m = wersja == 4 ? static_cast<TCustPitIP&>(v4) : v5;
    m.Weryfikuj();
    V oczekiwane = {wersja == 4 ? "6|6|Żadna pozycja od 6 do 14 nie została wypełniona"
                                : "6|6|Żadna z pozycji od 6 do 14 nie została wypełniona"};
    for (int n = 16; n <= 22; ++n) oczekiwane.push_back(std::to_string(n) + "|" + std::to_string(n) + "|Kwota nie podana");
    EXPECT_EQ(Bledy(), oczekiwane);
    m.SetKwota(14, 2);
    for (int n = 16; n <= 22; ++n) m.SetKwota(n, 0);
    m.Weryfikuj();
    EXPECT_TRUE(Bledy().empty()) << ::testing::PrintToString(Bledy());

    // Without the exemption part 25 to 28 are left out; with a loss after it P_27 alone.
    m.SetKwota(22, 1000);
    EXPECT_FALSE(m.GetDruk(27));
    m.SetKwota(26, 300);
    EXPECT_TRUE(m.GetDruk(28));
    m.SetKwota(30, 0);  // typed 0: shown in version 5 only
    m.Znacznik15 = true;
    V e = Elementy(m);
    EXPECT_NE(std::find(e.begin(), e.end(), "P_15=1"), e.end());
    EXPECT_NE(std::find(e.begin(), e.end(), "P_27=700.00"), e.end());
    EXPECT_EQ(std::count_if(e.begin(), e.end(), [](const std::string& s) { return s.rfind("P_28=", 0) == 0; }), 0);
    EXPECT_EQ(std::find(e.begin(), e.end(), "P_30=0.00") != e.end(), wersja == 5);
    EXPECT_TRUE(m.GetZnacznik("b15"));
    m.Znacznik15 = false;
    e = Elementy(m);
    EXPECT_EQ(std::count_if(e.begin(), e.end(), [](const std::string& s) { return s.rfind("P_15", 0) == 0; }), 0);
  }
}

class PitIP : public kalvar::test::ZestawZalacznikow {
 protected:
  // A PIT/WZ whose rows B.1 and B.2 hold the amounts; the ticked ones go to PIT/IP.
  void PitWZ(int pit, std::int64_t b1, bool zazn1, std::int64_t b2, bool zazn2) {
    TPitWZ_2 m;
    m.Wczytaj(pit);
    m.SetKwota(11, b1);
    m.SetKwota(83, b2);
    m.SetZnacznikWiersza(0, 1, zazn1);
    m.SetZnacznikWiersza(0, 2, zazn2);
    m.SetKwota(17, 7000);  // section C, never ticked
    m.Zapisz();
  }
};

TEST_P(PitIP, Version4TakesThePersonsTickedDebtRows) {
  Zestaw(1, 2022, "PIT-36", 1);
  Exec("UPDATE ZESTAW SET PITIP_POD = 'T', PITIP_MAL = 'T' WHERE ZEST_ID = 1");
  Zal(1, 11, "PIT/WZ", "2", 1);
  Zal(1, 12, "PIT/WZ", "2", 2);
  Zal(1, 13, "PIT/WZ", "2", 1, "M");
  Zal(1, 21, "PIT/IP", "4", 1);
  Zal(1, 22, "PIT/IP", "4", 1, "M");
  PitWZ(11, 2000, true, 300, false);
  PitWZ(12, 0, false, 400, true);
  PitWZ(13, 500, true, 0, false);

  TPitIP_4 m;
  m.Wczytaj(21);
  EXPECT_EQ(m.SumyPitWZ()[0].raw(), Zl(2400));
  EXPECT_EQ(m.SumyPitWZ()[1].raw(), 0);
  m.SetKwota(20, 10000);
  EXPECT_EQ(m.GetKwota(37).raw(), Zl(2400));  // no loss: the base is reduced
  EXPECT_EQ(m.GetKwota(30).raw(), 0);
  EXPECT_EQ(m.GetKwota(38).raw(), Zl(7600));
  m.SetKwota(22, 100);
  EXPECT_EQ(m.GetKwota(30).raw(), Zl(2400));  // a loss: it grows
  EXPECT_EQ(m.GetKwota(37).raw(), 0);
  EXPECT_EQ(m.GetKwota(31).raw(), Zl(2500));

  TPitIP_4 mal;
  mal.Wczytaj(22);
  EXPECT_EQ(mal.SumyPitWZ()[0].raw(), Zl(500));

  // Version 5 of 2023 reads no PIT/WZ.
  Exec("UPDATE ZESTAW SET ROK = 2023 WHERE ZEST_ID = 1");
  Exec("UPDATE ZALACZ SET WERSJA = '5' WHERE PIT_ID = 21");
  TPitIP_5 v5;
  v5.Wczytaj(21);
  EXPECT_EQ(v5.GetKwota(37).raw(), 0);
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

TEST_P(PitIP, TheTaxIsStoredForTheMainReturnAndTheTickKept) {
  Zestaw(1, 2022, "PIT-36", 0);
  Zal(1, 21, "PIT/IP", "4", 1);
  {
    TPitIP_4 m;
    m.Wczytaj(21);
    m.SetKwota(20, Currency::fromRaw(100004900));
    m.SetKwota(7, 1);
    m.Znacznik15 = true;
    m.Zapisz();
  }
  TTestPit glowny;
  glowny.Wczytaj(1);
  EXPECT_EQ(glowny.PitIP_PodatekPod().raw(), Zl(500));
  TPitIP_4 m;
  m.Wczytaj(21);
  EXPECT_TRUE(m.Znacznik15);
  EXPECT_EQ(m.GetKwota(44).raw(), Zl(500));

  // "Podmiot1" always with "NIP", the identifier as stored, under a PIT-36 only.
  std::string xml = Xml(m);
  EXPECT_NE(xml.find("Podmiot1\n      {urn:test:etd}NIP = 44051401359"), std::string::npos) << xml;
  Exec("UPDATE ZESTAW SET GLOWNY = 'PIT-36L' WHERE ZEST_ID = 1");
  m.Wczytaj(21);
  xml = Xml(m);
  EXPECT_EQ(xml.find("Podmiot1"), std::string::npos) << xml;
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

KALVAR_DATABASE_BACKENDS(PitIP);

}  // namespace
