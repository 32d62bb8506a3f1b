// PIT/M: the compute of both versions from their row tables, what is printed and written (a
// used row's income even beside a loss, the halves after the totals they halve), no findings
// ever; on stored sets the person's element and part B.3 stored for the PIT-36.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/dictionaries/Pozycje.h"
#include "core/storage/rw.h"
#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/pitm/uPitM_10.h"
#include "model/attachments/pitm/uPitM_9.h"

namespace {

using kalvar::test::Bledy;
using V = std::vector<std::string>;

// The positions written, with their texts.
V Elementy(TCustPitM& m) {
  // Elementy writes the detailed positions under a throwaway root "Z" and reads back its first
  // child's children in document order, so each expected list checks the order of the written
  // elements as well as their texts.
  kalvar::XmlDocument doc;
  m.XmlPozycjeSzczegolowe(doc.createRoot("Z", ""));
  V w;
  for (kalvar::XmlElement e = doc.root().firstChild().firstChild(); e; e = e.nextSibling())
    w.push_back(e.name() + "=" + e.text());
  return w;
}

// The positions printed, with their texts.
V Druk(const TCustPitM& m) {
  // Druk walks every position from first to last and keeps only those with a non-empty print text,
  // so a position hidden from print is absent from the list rather than present and empty.
  V w;
  for (int n = m.nr_Pierwsza_Poz(); n <= m.nr_Ostatnia_Poz(); ++n)
    if (const std::string t = m.GetKwotaDruk(n); !t.empty()) w.push_back(std::to_string(n) + "=" + t);
  return w;
}

TEST(PitM, ComputePrintAndWrite) {
  struct Przypadek {
    const char* nazwa;
    int wersja;
    // Raw values are in ten-thousandths: 1000000 is 100.00 zł, printed with a comma as "100,00"
    // and written with a dot as "100.00".
    std::vector<std::pair<int, std::int64_t>> wpisane;  // position, ten-thousandths
    V druk;
    V xml;
  };
  // In the loss case, revenue 100 and costs 150 give 9=50,00; P_8=0.00 is written but 8 is not
  // printed. In the halves case, 101.01 splits into 50.51 and 50.50.
  const Przypadek tabela[] = {
      {"empty: part B.3 alone", 9, {}, {"44=0,00", "45=0,00"}, {"P_44=0.00", "P_45=0.00"}},
      {"a loss: the income is written, not printed", 9, {{6, 1000000}, {7, 1500000}},
       {"6=100,00", "7=150,00", "9=50,00", "20=100,00", "21=150,00", "22=0,00", "23=0", "44=0,00", "45=0,00"},
       {"P_6=100.00", "P_7=150.00", "P_8=0.00", "P_9=50.00", "P_20=100.00", "P_21=150.00", "P_22=0.00", "P_23=0",
        "P_44=0.00", "P_45=0.00"}},
      {"a lease row with revenue alone", 9, {{6, 1000000}},
       {"6=100,00", "7=0,00", "8=100,00", "20=100,00", "21=0,00", "22=100,00", "23=0", "44=100,00", "45=0,00"},
       {"P_6=100.00", "P_7=0.00", "P_8=100.00", "P_20=100.00", "P_21=0.00", "P_22=100.00", "P_23=0",
        "P_44=100.00", "P_45=0.00"}},
      {"halves of B.2 to the grosz; the advance's half keeps its grosze", 10, {{20, 1010100}, {24, 1010000}},
       {"20=101,01", "21=0,00", "22=101,01", "24=101", "30=101,01", "31=0,00", "32=101,01", "33=101", "34=50,51",
        "35=50,50", "36=50,51", "37=50,50"},
       {"P_20=101.01", "P_21=0.00", "P_22=101.01", "P_24=101", "P_30=101.01", "P_31=0.00", "P_32=101.01",
        "P_34=50.51", "P_33=101", "P_35=50.50", "P_36=50.51", "P_37=50.50"}},
      {"both parts add up in B.3", 9, {{15, 2000000}, {16, 500000}, {19, 3000000}, {33, 1000000}, {37, 400000}},
       {"15=200,00", "16=50,00", "17=150,00", "19=300", "20=200,00", "21=50,00", "22=150,00", "23=300",
        "33=100,00", "34=0,00", "35=100,00", "37=40", "38=100,00", "39=0,00", "40=100,00", "41=40", "42=50,00",
        "43=20,00", "44=200,00", "45=320,00"},
       {"P_15=200.00", "P_16=50.00", "P_17=150.00", "P_19=300", "P_20=200.00", "P_21=50.00", "P_22=150.00",
        "P_23=300", "P_33=100.00", "P_34=0.00", "P_35=100.00", "P_37=40", "P_38=100.00", "P_39=0.00", "P_40=100.00",
        "P_42=50.00", "P_41=40", "P_43=20.00", "P_44=200.00", "P_45=320.00"}},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    TPitM_9 v9;
    TPitM_10 v10;
    // Both versions are built for each case and m binds to the one the case names; the static_cast
    // gives the conditional operator a common reference type.
    TCustPitM& m = p.wersja == 9 ? static_cast<TCustPitM&>(v9) : v10;
    for (auto [n, v] : p.wpisane) m.SetKwota(n, Currency::fromRaw(v));
    // A parent's PIT/M never stops a filing.
    m.Weryfikuj();
    EXPECT_TRUE(Bledy().empty());
    EXPECT_EQ(Druk(m), p.druk);
    EXPECT_EQ(Elementy(m), p.xml);
  }
}

class PitM : public kalvar::test::ZestawZalacznikow {};

TEST_P(PitM, PartB3IsStoredForThePit36AndThePersonAlwaysNamed) {
  for (int rok : {2022, 2023}) {
    SCOPED_TRACE(rok);
    // For 2022 this gives set 22 and attachment 221; for 2023, set 23 and attachment 231, so the
    // two rounds never share rows.
    const int zest = rok - 2000, pit = 10 * zest + 1;
    Zestaw(zest, rok, "PIT-36L", 0);
    Exec("UPDATE ZESTAW SET NIP_PES_POD = '123456789' WHERE ZEST_ID = " + S(zest));
    // Version 9 is used for 2022 and version 10 for 2023, matching the class built below.
    Zal(zest, pit, "PIT/M", rok == 2022 ? "9" : "10");
    std::unique_ptr<TCustPitM> m;
    if (rok == 2022)
      m = std::make_unique<TPitM_9>();
    else
      m = std::make_unique<TPitM_10>();
    m->Wczytaj(pit);
    m->SetKwota(6, 1000);
    // With 1000 at position 6, the stored income is 1000 + 99 = 1099 in 2022; in 2023 the income
    // stays 1000 and the 99 is stored as the advance.
    m->SetKwota(10, 99);  // an advance in 2023, revenue from property rights in 2022
    m->Zapisz();
    // The stored amounts are read between OpenKwoty and CloseKwoty; poz_PitM_Dochod and
    // poz_PitM_Zalicz pick the position for the year.
    rw().OpenKwoty(pit);
    const Currency dochod = rw().ReadKwota(pit, poz_PitM_Dochod(rok)).Kwota;
    const Currency zaliczka = rw().ReadKwota(pit, poz_PitM_Zalicz(rok)).Kwota;
    rw().CloseKwoty();
    EXPECT_EQ(dochod.raw(), Currency(rok == 2022 ? 1099 : 1000).raw());
    EXPECT_EQ(zaliczka.raw(), Currency(rok == 2022 ? 0 : 99).raw());
    // A 9-character identifier is neither a NIP nor a PESEL.
    const std::string xml = Xml(*m);
    EXPECT_NE(xml.find("Podmiot1\n      {urn:test:etd}ImiePierwsze = ANNA"), std::string::npos) << xml;
  }
  // The messages are checked once, after both years, so a message from either round fails the
  // test.
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

KALVAR_DATABASE_BACKENDS(PitM);

}  // namespace
