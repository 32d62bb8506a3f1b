// PIT/PM: the checks of the rows, the country code that follows the name, and the rows of
// every PIT/PM of the person in number 1's element, without the dates that were not given.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/majatek/uPitPM_1.h"

namespace {

using kalvar::Date;
using kalvar::test::Bledy;
using V = std::vector<std::string>;

Date D(int r, int m, int d) { return *Date::fromYmd(r, m, d); }

// A row that passes: a known country, a kind, a transfer in the year and the value (row r).
void Pelny(TCustPitPM& m, int r, const char* kraj = "niemcy") {
  m.GetSkladnik(r).SetKraj(kraj);
  m.GetSkladnik(r).SetRodzaj("maszyna");
  m.GetSkladnik(r).DataPrzeniesienia = D(2023, 3, 1);
  m.SetKwota(m.PozWiersza1(13, r), 1000 * r);
}

class PitPMZestaw : public kalvar::test::ZestawZalacznikow {};

TEST_P(PitPMZestaw, RowOneAndEveryRowInUseAreChecked) {
  struct Przypadek {
    const char* nazwa;
    std::function<void(TCustPitPM&)> wypelnij;
    V bledy;
  };
  const V pusty1 = {"9|Część B.1. poz.9|Nazwa kraju nie podana",
                    "11|Część B.1. poz.11|Rodzaj składnika majątku nie podany",
                    "12|Część B.1. poz.12|Data przeniesienia składnika majątku nie podana",
                    "13|Część B.1. poz.13|Kwota nie podana"};
  const Przypadek tabela[] = {
      {"an empty row 1", [](TCustPitPM&) {}, pusty1},
      {"row 2 with only a return date before the year",
       [](TCustPitPM& m) {
         Pelny(m, 1);
         m.GetSkladnik(2).DataPowrotu = D(2022, 12, 15);
       },
       {"16|Część B.2. poz.9|Nazwa kraju nie podana", "18|Część B.2. poz.11|Rodzaj składnika majątku nie podany",
        "19|Część B.2. poz.12|Data przeniesienia składnika majątku nie podana",
        "20|Część B.2. poz.13|Kwota nie podana", "21|Część B.2. poz.14|Data musi późniejsza niż 01-01-2023"}},
      {"dates before the year; the 1st of January passes",
       [](TCustPitPM& m) {
         Pelny(m, 1);
         m.GetSkladnik(1).DataPrzeniesienia = D(2022, 12, 31);
         m.GetSkladnik(1).DataPrzewidywana = D(2022, 6, 1);
         Pelny(m, 3);
         m.GetSkladnik(3).DataPrzeniesienia = D(2023, 1, 1);
         m.GetSkladnik(3).DataPowrotu = D(2023, 1, 1);
       },
       {"12|Część B.1. poz.12|Data musi późniejsza niż 01-01-2023",
        "15|Część B.1. poz.15|Data musi późniejsza niż 01-01-2023"}},
      // A country off the list is kept as typed, upper case, without a code and without a finding.
      {"a country off the list", [](TCustPitPM& m) { Pelny(m, 1, " atlantyda "); }, {}},
      {"row 5 with a value only", [](TCustPitPM& m) {
         Pelny(m, 1);
         m.SetKwota(41, 10);
       },
       {"37|Część B.5. poz.9|Nazwa kraju nie podana", "39|Część B.5. poz.11|Rodzaj składnika majątku nie podany",
        "40|Część B.5. poz.12|Data przeniesienia składnika majątku nie podana"}},
  };
  Zestaw(1, 2023, "PIT-36L", 0);
  Zal(1, 11, "PIT/PM", "1");
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    TPitPM_1 m;
    m.Wczytaj(11);
    p.wypelnij(m);
    m.Weryfikuj();
    EXPECT_EQ(Bledy(), p.bledy);
  }
  TPitPM_1 m;
  m.Wczytaj(11);
  Pelny(m, 1, " atlantyda ");
  m.Zapisz();
  m.Wczytaj(11);
  EXPECT_EQ(m.GetSkladnik(1).GetKraj(), "ATLANTYDA");
  EXPECT_EQ(m.GetSkladnik(1).GetKod(), "");
  m.GetSkladnik(1).SetKraj("Niemcy");
  EXPECT_EQ(m.GetSkladnik(1).GetKod(), "DE");
}

// Five rows on number 1 and two on number 2: seven rows in number 1's element, in order; a date
// that was not given has no element. A spouse's PIT/PM of 2022 has the spouse's element name.
TEST_P(PitPMZestaw, NumberOneCarriesTheRowsOfBoth) {
  Zestaw(2, 2023, "PIT-36", 0);
  Zal(2, 21, "PIT/PM", "1", 1);
  Zal(2, 22, "PIT/PM", "1", 2);
  {
    TPitPM_1 dwa;
    dwa.Wczytaj(22);
    Pelny(dwa, 1, "czechy");
    Pelny(dwa, 2, "czechy");
    dwa.GetSkladnik(2).DataPrzeniesienia = Date();
    dwa.GetSkladnik(2).DataPrzewidywana = D(2024, 5, 1);
    dwa.Zapisz();
  }
  TPitPM_1 m;
  m.Wczytaj(21);
  for (int r = 1; r <= 5; ++r) Pelny(m, r);
  m.GetSkladnik(4).DataPowrotu = D(2023, 9, 30);
  m.Zapisz();
  kalvar::XmlDocument doc;
  kalvar::XmlElement root = doc.createRoot("Zalaczniki", "urn:test:pit");
  m.SetPrefiksy(Prefiksy());
  m.XmlZalacznik(root);
  V wiersze;
  for (kalvar::XmlElement c = root.firstChild().child("PozycjeSzczegolowe").firstChild(); c; c = c.nextSibling()) {
    std::string w = c.name() + ":";
    for (kalvar::XmlElement d = c.firstChild(); d; d = d.nextSibling()) w += " " + d.name().substr(3) + "=" + d.text();
    wiersze.push_back(w);
  }
  const std::string de = " 11=MASZYNA 12=2023-03-01 13=";
  EXPECT_EQ(wiersze, (V{"P_B: 10=DE" + de + "1000.00", "P_B: 10=DE" + de + "2000.00", "P_B: 10=DE" + de + "3000.00",
                        "P_B: 10=DE" + de + "4000.00 14=2023-09-30", "P_B: 10=DE" + de + "5000.00",
                        "P_B: 10=CZ" + de + "1000.00", "P_B: 10=CZ 11=MASZYNA 13=2000.00 15=2024-05-01"}));

  Zestaw(3, 2022, "PIT-36", 1);
  Zal(3, 31, "PIT/PM", "1", 1, "M");
  TPitPM_1 mal;
  mal.Wczytaj(31);
  EXPECT_EQ(mal.GetElementXml(), "Zalacznik_PIT_PMM");
  EXPECT_EQ(mal.GetWersjaSchemy(), "4-0E");
  EXPECT_EQ(m.GetWersjaSchemy(), "1-0E");
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

KALVAR_DATABASE_BACKENDS(PitPMZestaw);

}  // namespace
