// The bad-debt attachments PIT/WZ and PIT/WZR: the debt row, the row checks of both section
// tables, and on stored sets the sums over a person's attachments, who prints them, what the
// first attachment writes for the group and what a save keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/storage/rw.h"
#include "model/TworzPIT.h"
#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/dlugi/uPitWZR_2.h"
#include "model/attachments/dlugi/uPitWZ_2.h"

namespace {

using kalvar::Date;
using kalvar::test::Bledy;
using V = std::vector<std::string>;

constexpr const char* kPesel = "44051401359";
constexpr const char* kNip = "5261040828";

TEST(Dlug, IdentifierCheckAndWhatMakesARowFilled) {
  const struct {
    const char* nip;
    bool dobry;
  } nipy[] = {{"", true},           {kPesel, true},        {"44051401358", false},  // 11 digits: a PESEL
              {kNip, true},         {"5261040827", false},  // 10 digits: a NIP
              {"52610408280", false}};                     // a NIP's digits plus one: judged as a PESEL
  for (const auto& p : nipy) {
    TDlug d;
    d.SetNip(std::string("  ") + p.nip + " ");
    EXPECT_EQ(d.SprawdzNipPesel(), p.dobry) << p.nip;
    EXPECT_EQ(d.PodanyNip(), *p.nip != 0) << p.nip;
  }
  TDlug d;
  d.SetNazwa("   ");
  d.SetNumer(" ");
  EXPECT_FALSE(d.Wypelniony());
  EXPECT_EQ(d.DataWystStr(), "");
  d.SetDataWyst(*Date::fromYmd(2022, 3, 1));
  EXPECT_TRUE(d.Wypelniony());
  EXPECT_EQ(d.DataWystStr(), "01-03-2022");
  d.SetNazwa("  firma sp. z o.o. ");
  EXPECT_EQ(d.Nazwa(), "firma sp. z o.o.");  // the record keeps the case
}

// A row in use (its record or its amount filled) is checked field by field; the finding sits at
// the row's own position and is labelled with the printed box and the row.
TEST(Dlugi, RowChecksOfBothForms) {
  enum Forma { WZ, WZR };
  struct Przypadek {
    const char* nazwa;
    Forma forma;
    char sekcja;
    int wiersz;
    const char* nazwaDl;  // nullptr: left empty
    const char* nip;
    bool numerIData;
    bool kwota;
    V bledy;
  };
  const Przypadek tabela[] = {
      {"PIT/WZ B.1 amount only", WZ, 'B', 1, nullptr, "", false, true,
       {"7|poz.7 część B.1.|Nazwa dłużnika nie podana", "9|poz.9 część B.1.|Numer faktury/rachunku/umowy nie podany",
        "10|poz.10 część B.1.|Data wystawienia nie podana"}},
      {"PIT/WZ B.2 amount only", WZ, 'B', 2, nullptr, "", false, true,
       {"79|poz.7 część B.2.|Nazwa dłużnika nie podana", "81|poz.9 część B.2.|Numer faktury/rachunku/umowy nie podany",
        "82|poz.10 część B.2.|Data wystawienia nie podana"}},
      {"PIT/WZ B.2 name only", WZ, 'B', 2, "X", "", false, false,
       {"81|poz.9 część B.2.|Numer faktury/rachunku/umowy nie podany", "82|poz.10 część B.2.|Data wystawienia nie podana",
        "83|poz.11 część B.2.|Wartość wierzytelności nie podana"}},
      {"PIT/WZ wrong PESEL of a debtor", WZ, 'B', 1, "X", "44051401358", true, true,
       {"8|poz.8 część B.1.|Nieprawidłowy NIP/PESEL dłużnika"}},
      {"PIT/WZ wrong NIP of a creditor", WZ, 'C', 1, "X", "5261040827", true, true,
       {"14|poz.14 część C.1.|Nieprawidłowy NIP/PESEL wierzyciela"}},
      {"PIT/WZ M.2 name only", WZ, 'M', 2, "X", "", false, false,
       {"136|poz.75 część M.2.|Numer faktury/rachunku/umowy nie podany",
        "137|poz.76 część M.2.|Data wystawienia nie podana",
        "138|poz.77 część M.2.|Wartość zobowiązania nie podana"}},
      {"PIT/WZ complete with a PESEL", WZ, 'L', 1, "X", kPesel, true, true, {}},
      {"PIT/WZR D.2 amount only", WZR, 'D', 2, nullptr, "", false, true,
       {"65|poz.19 część D.2.|Nazwa dłużnika nie podana", "67|poz.21 część D.2.|Numer faktury/rachunku/umowy nie podany",
        "68|poz.22 część D.2.|Data wystawienia nie podana"}},
      {"PIT/WZR D.2 name only", WZR, 'D', 2, "x", "", false, false,
       {"67|poz.21 część D.2.|Numer faktury/rachunku/umowy nie podany", "68|poz.22 część D.2.|Data wystawienia nie podana",
        "69|poz.23 część D.2.|Wartość wierzytelności nie podana"}},
      {"PIT/WZR wrong NIP of a creditor", WZR, 'I', 2, "x", "1234567890", true, true,
       {"91|poz.50 część I.2.|Nieprawidłowy NIP/PESEL wierzyciela"}},
      {"PIT/WZR complete with a NIP", WZR, 'G', 2, "x", kNip, true, true, {}},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    TPitWZ_2 wz;
    TPitWZR_2 wzr;
    TZalacznikDlugow& m = p.forma == WZ ? static_cast<TZalacznikDlugow&>(wz) : wzr;
    const int k = m.Sekcja(p.sekcja);
    ASSERT_GE(k, 0);
    if (p.nazwaDl) m.SetNazwa(k, p.wiersz, p.nazwaDl);
    m.SetNip(k, p.wiersz, p.nip);
    if (p.numerIData) {
      m.SetNumer(k, p.wiersz, "FV 1/2022");
      m.SetDataWyst(k, p.wiersz, *Date::fromYmd(2022, 1, 10));
    }
    if (p.kwota) m.SetKwota(m.Poz(k, p.wiersz, pdKwota), 100);
    m.Weryfikuj();
    EXPECT_EQ(Bledy(), p.bledy);
  }
  // An empty attachment has nothing to check; a section without rows is neither printed nor
  // a reason for a warning.
  TPitWZ_2 pusty;
  pusty.Weryfikuj();
  EXPECT_TRUE(Bledy().empty());
}

TEST(Dlugi, NamesTrimmedUpperCasedOnPitWZOnly) {
  TPitWZ_2 wz;
  wz.SetNazwa(0, 1, " kowalski ");
  EXPECT_EQ(wz.GetDlug(0, 1).Nazwa(), "KOWALSKI");
  TPitWZR_2 wzr;
  wzr.SetNazwa(0, 1, " kowalski ");
  EXPECT_EQ(wzr.GetDlug(0, 1).Nazwa(), "kowalski");
  EXPECT_THROW(wzr.GetDlug(8, 1), std::out_of_range);
  EXPECT_EQ(wzr.Sekcja('J'), -1);
  // Row 2 is printed with row 1's boxes.
  EXPECT_EQ(wz.NrDruku(83), 11);
  EXPECT_EQ(wz.NrDruku(134), 73);
  EXPECT_EQ(wzr.NrDruku(69), 23);
  EXPECT_EQ(wzr.NrDruku(54), 54);
}

class Dlugi : public kalvar::test::ZestawZalacznikow {
 protected:
  // A complete row.
  static void Wiersz(TZalacznikDlugow& m, char sekcja, int r, std::int64_t zl, const char* nazwa = "Firma") {
    const int k = m.Sekcja(sekcja);
    m.SetNazwa(k, r, nazwa);
    m.SetNip(k, r, kNip);
    m.SetNumer(k, r, "FV 7/2022");
    m.SetDataWyst(k, r, *Date::fromYmd(2022, 2, 3));
    m.SetKwota(m.Poz(k, r, pdKwota), Currency(zl));
  }
  Currency Zapisana(int pit, int n) {
    rw().OpenKwoty(pit);
    const Currency k = rw().ReadKwota(pit, n).Kwota;
    rw().CloseKwoty();
    return k;
  }
  // The names of the children of "PozycjeSzczegolowe" of the attachment's element.
  static V Elementy(TZalacznik& m, std::string* xml = nullptr) {
    kalvar::XmlDocument doc;
    kalvar::XmlElement root = doc.createRoot("Zalaczniki", "urn:test:pit");
    m.SetPrefiksy(Prefiksy());
    m.XmlZalacznik(root);
    if (xml) *xml = kalvar::test::canonicalXml(doc.toString());
    V w;
    for (kalvar::XmlElement e = root.firstChild().child("PozycjeSzczegolowe").firstChild(); e; e = e.nextSibling())
      w.push_back(e.name() + (e.firstChild() ? "" : "=" + e.text()));
    return w;
  }
};

TEST_P(Dlugi, PitWZSumsCoverThePersonsAttachmentsAndTheLastPrintsThem) {
  Zestaw(1, 2022, "PIT-36", 0);
  Zal(1, 11, "PIT/WZ", "2", 1);
  Zal(1, 12, "PIT/WZ", "2", 2);
  Zal(1, 13, "PIT/WZ", "2", 1, "M");  // the spouse's counts apart
  for (int pit : {11, 12, 13}) {
    TPitWZ_2 m;
    m.Wczytaj(pit);
    Wiersz(m, 'C', 1, 100);
    m.Zapisz();
  }
  for (int pit : {11, 12}) {
    SCOPED_TRACE(pit);
    TPitWZ_2 m;
    m.Wczytaj(pit);
    EXPECT_EQ(m.GetKwota(18).raw(), Currency(200).raw());
    EXPECT_EQ(m.GetKwotaDruk(18), pit == 12 ? "200,00" : "");
    EXPECT_EQ(Zapisana(pit, 18).raw(), Currency(100).raw());  // the own part is stored
  }
  TPitWZ_2 mal;
  mal.Wczytaj(13);
  EXPECT_EQ(mal.GetKwota(18).raw(), Currency(100).raw());
  EXPECT_EQ(mal.GetKwotaDruk(18), "100,00");

  // An edit counts at once on its own attachment, on the others only once saved.
  TPitWZ_2 m1;
  m1.Wczytaj(11);
  m1.SetKwota(17, 50);
  EXPECT_EQ(m1.GetKwota(18).raw(), Currency(150).raw());
  TPitWZ_2 m2;
  m2.Wczytaj(12);
  EXPECT_EQ(m2.GetKwota(18).raw(), Currency(200).raw());

  // The first writes the rows of both, then the person's total once.
  TPitWZ_2 pierwszy;
  pierwszy.Wczytaj(11);
  EXPECT_EQ(Elementy(pierwszy), (V{"P_C", "P_C", "P_18=200.00"}));
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

TEST_P(Dlugi, PitWZRowsWithoutDatesNamesAndTicksAsSaved) {
  Zestaw(1, 2022, "PIT-36L", 0);
  Exec("UPDATE ZESTAW SET PITIP_POD = 'N', PITIP_MAL = 'T' WHERE ZEST_ID = 1");
  Zal(1, 11, "PIT/WZ", "2", 1);
  {
    TPitWZ_2 m;
    m.Wczytaj(11);
    EXPECT_FALSE(m.JestPitIP());  // the spouse's PIT/IP is not the taxpayer's
    Wiersz(m, 'B', 1, 100, " kowalski ");
    Wiersz(m, 'B', 2, 0);
    m.SetKwota(83, Currency::fromRaw(505000));
    m.SetNazwa(m.Sekcja('D'), 1, "nowak");  // a name alone: no date written
    m.SetZnacznikWiersza(m.Sekcja('B'), 2, true);
    m.SetZnacznikWiersza(m.Sekcja('G'), 1, true);  // no window offers it, still kept
    m.Zapisz();
  }
  TPitWZ_2 m;
  m.Wczytaj(11);
  EXPECT_EQ(m.GetDlug(0, 1).Nazwa(), "KOWALSKI");
  EXPECT_TRUE(m.GetZnacznikWiersza(0, 2));
  EXPECT_FALSE(m.GetZnacznikWiersza(0, 1));
  EXPECT_TRUE(m.GetZnacznikWiersza(m.Sekcja('G'), 1));
  EXPECT_EQ(m.GetKwota(12).raw(), Currency::fromRaw(1505000).raw());
  EXPECT_EQ(m.GetKwotaDruk(12), "150,50");
  std::string xml;
  EXPECT_EQ(Elementy(m, &xml), (V{"P_B", "P_B", "P_12=150.50", "P_D", "P_24=0.00"}));
  // Under a PIT-36L the element names nobody; the row of D has its name, its (empty) number
  // and its amount, no date.
  EXPECT_EQ(xml.find("Podmiot1"), std::string::npos);
  EXPECT_NE(xml.find("{urn:test:zal}P_D19 = NOWAK"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("P_D22"), std::string::npos) << xml;
  EXPECT_NE(xml.find("{urn:test:zal}P_D23 = 0.00"), std::string::npos) << xml;

  std::string v;
  ASSERT_TRUE(m.GetZmienna("sB1NAZWA", v));
  EXPECT_EQ(v, "KOWALSKI");
  ASSERT_TRUE(m.GetZmienna("db2datawyst", v));
  EXPECT_EQ(v, "03-02-2022");
  ASSERT_TRUE(m.GetZmienna("dd1datawyst", v));
  EXPECT_EQ(v, "");
  ASSERT_TRUE(m.GetZmienna("sc1_nip_cap", v));
  EXPECT_NE(v.find("wierzyciela"), std::string::npos) << v;
  EXPECT_FALSE(m.GetZmienna("sn1nazwa", v));
  EXPECT_FALSE(m.GetZmienna("db1nazwa", v));
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

TEST_P(Dlugi, PitWZRThreeAttachmentsTheLastPrintsTheFirstWritesAll) {
  Zestaw(1, 2022, "PIT-28", 0);
  Exec("UPDATE ZESTAW SET PITWZR = 3 WHERE ZEST_ID = 1");
  for (int nr = 1; nr <= 3; ++nr) {
    Zal(1, 10 + nr, "PIT/WZR", "2", nr);
    TPitWZR_2 m;
    m.Wczytaj(10 + nr);
    Wiersz(m, 'B', 1, 100, "firma kowalski");
    m.Zapisz();
  }
  for (int nr = 1; nr <= 3; ++nr) {
    SCOPED_TRACE(nr);
    TPitWZR_2 m;
    m.Wczytaj(10 + nr);
    EXPECT_EQ(m.GetKwota(12).raw(), Currency(300).raw());
    EXPECT_EQ(m.GetKwotaDruk(12), nr == 3 ? "300,00" : "");
  }
  TPitWZR_2 m;
  m.Wczytaj(11);
  std::string xml;
  EXPECT_EQ(Elementy(m, &xml), (V{"P_B", "P_B", "P_B", "P_12=300.00"}));
  EXPECT_EQ(xml.find("Podmiot1"), std::string::npos);
  EXPECT_NE(xml.find("}Zalacznik_PIT_WZR"), std::string::npos) << xml;
  EXPECT_NE(xml.find("kodSystemowy=\"PITWZR (2)\" wersjaSchemy=\"2-0E\" = PIT/WZR"), std::string::npos) << xml;
  EXPECT_NE(xml.find("P_B7 = firma kowalski"), std::string::npos) << xml;
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

// The 2022 PIT-28 takes the liabilities of section C as saved by the attachment.
TEST_P(Dlugi, ThePit28OfTheSetTakesTheSavedAmounts) {
  Zestaw(1, 2022, "PIT-28", 0);
  Exec("UPDATE ZESTAW SET PITWZR = 1 WHERE ZEST_ID = 1");
  Zal(1, 11, "PIT/WZR", "2", 1);
  TPitWZR_2 m;
  m.Wczytaj(11);
  Wiersz(m, 'C', 1, 200);
  m.Zapisz();
  const std::unique_ptr<TPitGL> pit28 = TworzPitGL(1);
  ASSERT_NE(pit28, nullptr);
  EXPECT_EQ(pit28->GetWariantFormularza(), "25");
  EXPECT_EQ(pit28->GetKwota(144).raw(), Currency(200).raw());
}

KALVAR_DATABASE_BACKENDS(Dlugi);

}  // namespace
