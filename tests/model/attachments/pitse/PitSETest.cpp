// PIT/SE: the row records, the compute of parts C, D and E over a person's attachments with the
// cap of part D, the checks field by field, what each attachment prints, and what the first
// writes for the group.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/pitse/uPitSE_3.h"
#include "model/attachments/pitse/uPitSE_4.h"

namespace {

using kalvar::Date;
using kalvar::test::Bledy;
using V = std::vector<std::string>;

// A NIP that passes the check; the same digits ending in 7 instead of 8 fail it, as the
// beneficiary row shows.
constexpr const char* kNip = "5261040828";

// The start date alone fills a row of B; the name is trimmed and upper-cased, the NIP loses its
// hyphens, and the permit number is kept exactly as entered, spaces included.
TEST(PitSE, RowRecordsKeepTheirOwnForms) {
  TPrzedsiebiorca b;
  EXPECT_FALSE(b.Wypelnione());
  b.DataRozp = *Date::fromYmd(2022, 1, 1);
  EXPECT_TRUE(b.Wypelnione());
  b.SetNazwa("  spółka jawna  ");
  b.SetNip("526-104-08-28");
  b.SetNrZezw(" 12/SSE ");
  EXPECT_EQ(b.Nazwa(), "SPÓŁKA JAWNA");
  EXPECT_EQ(b.Nip(), kNip);
  EXPECT_EQ(b.NrZezw(), " 12/SSE ");
  TBeneficjent d;
  // An empty NIP counts as correct; only a wrong one that was entered fails.
  EXPECT_TRUE(d.NipPoprawny());
  d.SetNip("5261040827");
  EXPECT_FALSE(d.NipPoprawny());
  EXPECT_EQ(OstatniDzienRoku(2023), *Date::fromYmd(2023, 12, 31));
}

TEST(PitSE, TotalsOfOneAttachment) {
  struct Przypadek {
    const char* nazwa;
    int wersja;
    std::vector<std::pair<int, int>> wpisane;  // position, złoty
    std::vector<std::pair<int, int>> wyniki;
  };
  // First case: 23 = 100 - 0 and 28 = 20 - 0, so part D's 80 + 50 = 130 is capped at 120. Second:
  // 1000 - 400 = 600 leaves 80 + 50 uncapped; the second D row's amount is 60 in version 4 and 61
  // in version 3. Losses go to 25 (400 - 100) and 30 (7 - 5). Version 4 gives 50 - 30 + 5 - 1 =
  // 24; version 3 puts 1 + 2 + 10 = 13 into 42 and leaves out 41.
  const Przypadek tabela[] = {
      {"part D capped by 23 + 28", 3, {{21, 100}, {26, 20}, {27, 0}, {33, 80}, {61, 50}},
       {{23, 100}, {25, 0}, {28, 20}, {36, 120}}},
      {"part D below the cap", 4, {{21, 1000}, {22, 400}, {33, 80}, {60, 50}}, {{23, 600}, {36, 130}}},
      {"losses of part C", 4, {{21, 100}, {22, 400}, {26, 5}, {27, 7}}, {{23, 0}, {25, 300}, {28, 0}, {30, 2}}},
      {"version 4: tax due less tax paid, floored", 4, {{39, 10}, {40, 30}}, {{41, 0}}},
      {"version 4: both rows", 4, {{39, 50}, {40, 30}, {65, 5}, {66, 1}}, {{41, 24}}},
      {"version 3: the first two amounts of each row", 3, {{39, 1}, {40, 2}, {41, 4}, {66, 10}}, {{42, 13}}},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    TPitSE_3 v3;
    TPitSE_4 v4;
    // One base reference drives either version through the same loop; both objects are built on
    // every pass.
    TCustPitSE& m = p.wersja == 3 ? static_cast<TCustPitSE&>(v3) : v4;
    for (auto [n, zl] : p.wpisane) m.SetKwota(n, zl);
    for (auto [n, zl] : p.wyniki) EXPECT_EQ(m.GetKwota(n).raw(), Currency(zl).raw()) << n;
  }
}

// A model with nothing entered: the required fields of the first B.1 row and of part C are
// reported, in this order.
TEST(PitSE, ChecksFieldByField) {
  TPitSE_4 m;
  m.Weryfikuj();
  V b11;
  for (const char* w : {"7|poz. 7 część B.1.|Numer zezwolenia lub decyzji o wsparciu nie podany",
                        "8|poz. 8 część B.1.|Data nie podana", "9|poz. 9 część B.1.|Data nie podana",
                        "10|poz. 10 część B.1.|Nazwisko i imię lub nazwa spółki nie podane",
                        "11|poz. 11 część B.1.|NIP nie podany",
                        "12|poz. 12 część B.1.|Pozycja nie została wypełniona"})
    b11.push_back(w);
  for (int n = 13; n <= 20; ++n)
    b11.push_back(std::to_string(n) + "|poz. " + std::to_string(n) + " część B.1.|Kwota nie podana");
  // Part C positions carry their bare number in place of a described label.
  for (int n : {21, 22, 26, 27}) b11.push_back(std::to_string(n) + "|" + std::to_string(n) + "|Kwota nie podana");
  EXPECT_EQ(Bledy(), b11);

}

// A row of part D above the first attachment's incomes 23 and 28 is flagged, alone.
TEST(PitSE, ARowOfPartDAboveTheCap) {
  const std::string przekroczona = "Kwota nie może przekroczyć sumy kwot z poz. 23 i poz.28";
  auto ponadLimit = [&] {
    V w;
    for (const std::string& b : Bledy())
      if (b.find(przekroczona) != std::string::npos) w.push_back(b);
    return w;
  };
  TPitSE_3 m;
  // The same entries as the first case of the totals table, so 36 is capped at 120.
  for (auto [n, zl] : {std::pair{21, 100}, {22, 0}, {26, 20}, {27, 0}, {33, 80}, {61, 50}}) m.SetKwota(n, zl);
  EXPECT_EQ(m.GetKwota(36).raw(), Currency(120).raw());
  m.Weryfikuj();
  // Each D row is compared alone with 23 + 28: 80 and 50 each stay within 120 although their sum
  // does not.
  EXPECT_TRUE(ponadLimit().empty());
  m.SetKwota(61, 130);
  m.Weryfikuj();
  // Position 61 is the second D row's amount, labelled as box 33 of D.2.
  EXPECT_EQ(ponadLimit(), (V{"61|poz. 33 część D.2.|" + przekroczona}));
}

class PitSE : public kalvar::test::ZestawZalacznikow {
 protected:
  // Attachments 1..n of the taxpayer; the first with part C.
  void Zalaczniki(int rok, const char* glowny, int n) {
    // Set 1 holds the main return; the attachments get ids from 11 on, version 3 for 2022 and 4
    // otherwise, numbered from 1.
    Zestaw(1, rok, glowny, 0);
    for (int nr = 1; nr <= n; ++nr) Zal(1, 10 + nr, "PIT/SE", rok == 2022 ? "3" : "4", nr);
  }
};

TEST_P(PitSE, ChecksOfUsedRows) {
  // Row B.2 with dates after the year and a discounted value above its value; rows of D and E
  // with an amount alone; part F with its amount alone.
  Zalaczniki(2022, "PIT-36", 1);
  TPitSE_3 v3;
  v3.Wczytaj(11);
  // Part C gets zeros so that its missing-amount errors stay out of the list.
  for (int n : {21, 22, 26, 27}) v3.SetKwota(n, 0);
  for (int r = 1; r <= 2; ++r) {
    TPrzedsiebiorca& b = v3.GetPrzedsiebiorca(r);
    b.SetNrZezw("1/2022");
    b.SetNazwa("x");
    b.SetNip(r == 1 ? kNip : "1234567890");
    b.DataWyd = *Date::fromYmd(r == 1 ? 2022 : 2023, 1, 1);
    b.DataRozp = *Date::fromYmd(2022, 12, 31);
    // The second row of B sits 38 positions further on: its amounts are 50 to 58, and 52 (15)
    // exceeds 51 (10); its NIP and its 2023 issue date fail too.
    for (int n = 12; n <= 20; ++n) v3.SetKwota(n + 38 * (r - 1), n == 14 && r == 2 ? 15 : 10);
  }
  v3.SetKwota(61, 5);
  v3.SetKwota(66, 5);
  // 43 is filled without 44, which is then reported as not filled.
  v3.SetKwota(43, 100);
  v3.Weryfikuj();
  EXPECT_EQ(Bledy(), (V{"46|poz. 8 część B.2.|Data nie może być późniejsza niż 31-12-2022",
                        "49|poz. 11 część B.2.|Nieprawidłowy NIP",
                        "52|poz. 14 część B.2.|Kwota z poz. 14 nie może przekroczyć kwoty z poz. 13",
                        "59|poz. 31 część D.2.|Numer zezwolenia lub decyzji o wsparciu nie podany",
                        "60|poz. 32 część D.2.|Data nie podana",
                        "61|poz. 33 część D.2.|Kwota nie może przekroczyć sumy kwot z poz. 23 i poz.28",
                        "62|poz. 34 część D.2.|Nazwa spółki nie podana", "63|poz. 35 część D.2.|NIP spółki nie podany",
                        "64|poz. 37 część E.2.|Numer zezwolenia lub decyzji o wsparciu nie podany",
                        "65|poz. 38 część E.2.|Data nie podana", "44|44|Pozycja nie została wypełniona"}));
  // The rows of D and E with an amount alone are reported, not written (the rows written are
  // the stored ones).
  v3.Zapisz();
  // Only the B rows reach the XML.
  const std::string xml = Xml(v3);
  EXPECT_EQ(xml.find("P_D typ"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("P_E typ"), std::string::npos) << xml;
  EXPECT_NE(xml.find("P_B typ"), std::string::npos) << xml;
}

TEST_P(PitSE, TheGroupSumsCapsPrintsAndWritesTogether) {
  Zalaczniki(2022, "PIT-36", 3);
  for (int nr = 1; nr <= 3; ++nr) {
    TPitSE_3 m;
    m.Wczytaj(10 + nr);
    m.SetKwota(21, 100);
    m.SetKwota(26, 20);
    m.SetKwota(33, 50);
    // 39 takes the attachment's number, so the group's total is 1 + 2 + 3 = 6.
    m.SetKwota(39, nr);
    m.GetBeneficjent(1).SetNrZezw("D" + std::to_string(nr));
    m.GetCofnieteZezw(1).SetNrZezw("E" + std::to_string(nr));
    m.Zapisz();
  }
  TPitSE_3 drugi;
  drugi.Wczytaj(12);
  // Part C belongs to the first attachment, so the second holds and prints none of it.
  for (int n = 21; n <= 30; ++n) {
    EXPECT_TRUE(drugi.GetPusta(n)) << n;
    EXPECT_EQ(drugi.GetKwotaDruk(n), "") << n;
  }
  drugi.SetKwota(22, 5);  // every recompute empties part C again
  EXPECT_TRUE(drugi.GetPusta(22));
  EXPECT_EQ(drugi.GetKwota(36).raw(), Currency(120).raw());  // 150 over the three, capped by the first's 120
  // 36 prints only on the first attachment and 42 only on the last; the second prints neither.
  EXPECT_EQ(drugi.GetKwotaDruk(36), "");
  EXPECT_EQ(drugi.GetKwotaDruk(42), "");
  TPitSE_3 trzeci;
  trzeci.Wczytaj(13);
  EXPECT_EQ(trzeci.GetKwotaDruk(42), "6,00");

  TPitSE_3 pierwszy;
  pierwszy.Wczytaj(11);
  EXPECT_EQ(pierwszy.GetKwotaDruk(36), "120,00");
  std::string xml = Xml(pierwszy);
  V e;
  kalvar::XmlDocument doc;
  // The first attachment writes the whole group: its own part C, one D and one E row per
  // attachment, the capped 36 and the summed 42.
  pierwszy.XmlPozycjeSzczegolowe(doc.createRoot("Z", ""));
  // The elements one level below the element written under the root are collected by name.
  for (kalvar::XmlElement c = doc.root().firstChild().firstChild(); c; c = c.nextSibling())
    e.push_back(c.name());
  EXPECT_EQ(e, (V{"P_21", "P_22", "P_23", "P_26", "P_27", "P_28", "P_D", "P_D", "P_D", "P_36", "P_E", "P_E", "P_E",
                  "P_42"}));
  EXPECT_NE(xml.find("P_42 = 6.00"), std::string::npos) << xml;
  EXPECT_NE(xml.find("Podmiot1"), std::string::npos);
  // Rows without dates carry no date element.
  EXPECT_EQ(xml.find("P_D32"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("P_E38"), std::string::npos) << xml;

  std::string v;
  // Variable names are case-sensitive; sD1NRZEZW reads the permit number of beneficiary row 1.
  EXPECT_TRUE(pierwszy.GetZmienna("sD1NRZEZW", v));
  EXPECT_EQ(v, "D1");
  EXPECT_FALSE(pierwszy.GetZmienna("SD1NRZEZW", v));
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

TEST_P(PitSE, ASecondAttachmentChecksOnlyItsUsedRowsAndSavedRecordsComeBack) {
  Zalaczniki(2023, "PIT-36L", 2);
  {
    TPitSE_4 m;
    m.Wczytaj(12);
    // An untouched second attachment passes the checks, because only the rows in use are checked.
    m.Weryfikuj();
    EXPECT_TRUE(Bledy().empty()) << ::testing::PrintToString(Bledy());
    TPrzedsiebiorca& b = m.GetPrzedsiebiorca(2);
    b.SetNrZezw(" 7/SSE ");
    b.SetNazwa(" firma ");
    b.SetNip("526-104-08-28");
    b.DataWyd = *Date::fromYmd(2023, 3, 1);
    m.SetNrZezwKoszty("K/1");
    m.Zapisz();
  }
  TPitSE_4 m;
  m.Wczytaj(12);
  // After saving and loading, the permit number keeps its spaces, the name is trimmed and
  // upper-cased, and the NIP is stored as digits only.
  EXPECT_EQ(m.GetPrzedsiebiorca(2).NrZezw(), " 7/SSE ");
  EXPECT_EQ(m.GetPrzedsiebiorca(2).Nazwa(), "FIRMA");
  EXPECT_EQ(m.GetPrzedsiebiorca(2).Nip(), kNip);
  EXPECT_EQ(m.GetPrzedsiebiorca(2).DataWyd, *Date::fromYmd(2023, 3, 1));
  EXPECT_EQ(m.NrZezwKoszty(), "K/1");
  // Under a PIT-36L nobody is named.
  EXPECT_EQ(Xml(m).find("Podmiot1"), std::string::npos);
}

KALVAR_DATABASE_BACKENDS(PitSE);

}  // namespace
