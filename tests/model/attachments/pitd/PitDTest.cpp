// PIT/D: the compute with its remarks and the checks, what both versions print and write, and
// on a stored set the carried amounts in PRZENIES and the spouse of a joint return.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/pitd/uPitD_30.h"
#include "model/attachments/pitd/uPitD_31.h"

namespace {

using kalvar::test::Bledy;
using V = std::vector<std::string>;

// One złoty in raw units, so whole-złoty expectations compare as zl * kZl.
constexpr std::int64_t kZl = 10000;

// The detailed positions alone, as their canonical tree.
std::string Pozycje(TCustPitD& m) {
  kalvar::XmlDocument doc;
  m.XmlPozycjeSzczegolowe(doc.createRoot("Z", ""));
  return kalvar::test::canonicalXml(doc.toString());
}

// Wraps the fragment in the same root and applies the same canonical form, so both sides compare
// alike.
std::string Oczekiwane(const std::string& pozycje) {
  return kalvar::test::canonicalXml("<Z><PozycjeSzczegolowe>" + pozycje + "</PozycjeSzczegolowe></Z>");
}

TEST(PitD, ComputeRemarksAndChecks) {
  // Each share remark starts with this text and ends with the number of the position it is
  // measured against. The 22 case ends with a period and the others do not; \r is the break inside
  // the remark.
  const std::string sumaUdzialow = "Suma kwot odliczeń podatnika i małżonka\rjest różna od kwoty z poz. ";
  struct Przypadek {
    const char* nazwa;
    std::vector<std::pair<int, std::int64_t>> wpisane;  // position, whole złoty
    std::vector<std::string> rodzaje;
    std::vector<std::pair<int, std::int64_t>> wyniki;
    // Positions 10 to 35 are all scanned. One not listed here must have an empty remark and code
    // 0, and one listed must have code 255.
    std::vector<std::pair<int, std::string>> uwagi;  // every other position has none
    V bledy;
  };
  // Worked numbers. Interest of 6000 on a loan of 5000 leaves 12 at 0, not -1000. In B.1, 5000 -
  // 1000 gives 12 = 4000, while the shares 600 + 300 = 900 differ from 11. Housing savings of
  // 20000 are cut to 11340, and 29 = 11340 + 100 = 11440. Shares of -100 and 100 add up to 0, not
  // to 500.
  const Przypadek tabela[] = {
      {"interest above the loan", {{10, 5000}, {11, 6000}}, {}, {{12, 0}},
       {{11, "Wartość nie może być większa\rniż wartość z poz. 10"}},
       {"11|11|Kwota z poz. 11 nie może być większa od kwoty z poz. 10"}},
      {"shares of B.1", {{10, 5000}, {11, 1000}, {13, 600}, {14, 300}, {15, 4000}}, {}, {{12, 4000}},
       {{13, sumaUdzialow + "11"}, {14, sumaUdzialow + "11"}},
       {"13|13|Suma kwot z poz. 13 i 14 jest różna od kwoty z poz. 11"}},
      {"housing expenses without their kinds",
       {{18, 3000}, {19, 1000}, {21, 500}, {23, 100}, {24, 400}, {25, 3000}}, {}, {{20, 4000}, {22, 3500}},
       {{25, sumaUdzialow + "22."}, {26, sumaUdzialow + "22."}},
       {"17|17|Rodzaj wydatków nie podany", "25|25|Suma kwot z poz. 25 i 26 jest różna od kwoty z poz. 22"}},
      {"kinds without the amount", {{21, 10}}, {"remont"}, {{20, 0}, {22, 0}},
       {{21, "Kwota odliczenia nie może być większa\rod kwoty z poz. 20"}},
       {"18|18|Kwota odliczenia nie podana", "21|21|Kwota z poz. 21 nie może być większa od kwoty z poz. 20"}},
      {"housing savings capped at once", {{27, 20000}, {28, 100}, {30, 12000}}, {},
       {{27, 11340}, {29, 11440}, {31, 0}},
       {{30, "Kwota odliczenia nie może być większa\rod kwoty z poz. 29"}},
       {"30|30|Kwota z poz. 30 nie może być większa od kwoty z poz. 29"}},
      {"shares of C.2 that cancel out", {{27, 1000}, {30, 500}, {32, -100}, {33, 100}, {34, 500}}, {},
       {{29, 1000}, {31, 500}},
       {{32, sumaUdzialow + "30"}, {33, sumaUdzialow + "30"}},
       {"32|32|Suma kwot z poz. 32 i 33 jest różna od kwoty z poz. 30"}},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    TPitD_31 m;
    // The kinds are set before the amounts, so the checks already see them.
    m.RodzajeWydatkow = p.rodzaje;
    for (const auto& [n, zl] : p.wpisane) m.SetKwota(n, Currency(zl));
    for (const auto& [n, zl] : p.wyniki) EXPECT_EQ(m.GetKwota(n).raw(), zl * kZl) << n;
    for (int n = 10; n <= 35; ++n) {
      std::string uwaga;
      for (const auto& [u, tekst] : p.uwagi)
        if (u == n) uwaga = tekst;
      EXPECT_EQ(m.GetUwaga(n), uwaga) << n;
      EXPECT_EQ(m.GetUwagaKod(n), uwaga.empty() ? 0 : 255) << n;
    }
    m.Weryfikuj();
    EXPECT_EQ(Bledy(), p.bledy);
  }
}

TEST(PitD, PrintAndDeclarationOfBothVersions) {
  // Collects messages. It must stay empty until GetDruk(17) is asked of version 31.
  kalvar::test::RecordingMessages msg;
  // An amount in 24 alone puts parts B.2 and B.3 in use: the kinds and 18 to 22 are written.
  TPitD_31 m;
  m.SetKwota(24, 400);
  EXPECT_TRUE(m.CzescB2Wypelniona());
  EXPECT_FALSE(m.CzescB1Wypelniona() || m.CzescC2Wypelniona());
  // Version 31 writes 29 to 31 without printing them. Version 30 prints them.
  for (int n : {29, 30, 31}) {
    EXPECT_FALSE(m.GetDruk(n)) << n;
    EXPECT_TRUE(m.GetXml(n)) << n;
  }
  EXPECT_EQ(Pozycje(m), Oczekiwane(
                            "<P_17/><P_18>0.00</P_18><P_19>0.00</P_19><P_20>0.00</P_20><P_21>0.00</P_21>"
                            "<P_22>0.00</P_22><P_24>400.00</P_24><P_29>0.00</P_29><P_30>0.00</P_30>"
                            "<P_31>0.00</P_31>"));
  TPitD_30 s;
  for (int n : {29, 30, 31}) EXPECT_TRUE(s.GetDruk(n)) << n;
  s.SetKwota(10, 100);
  s.RodzajeWydatkow = {"remont dachu", "okna"};
  // The kinds are joined by a space in the XML but by CR LF in the srodz_wydat variable. 12 comes
  // to 100 - 0.
  EXPECT_EQ(Pozycje(s), Oczekiwane(
                            "<P_10>100.00</P_10><P_11>0.00</P_11><P_12>100.00</P_12><P_17>remont dachu okna</P_17>"
                            "<P_18>0.00</P_18><P_19>0.00</P_19><P_20>0.00</P_20><P_21>0.00</P_21>"
                            "<P_22>0.00</P_22><P_29>0.00</P_29><P_30>0.00</P_30><P_31>0.00</P_31>"));
  EXPECT_TRUE(msg.empty());
  // Version 31 has no print rule for 17. It answers false and records the message below.
  EXPECT_FALSE(m.GetDruk(17));
  EXPECT_EQ(msg.texts(), (V{"PIT/D (31) GetDruk brak obsługi poz.17"}));
  std::string w;
  EXPECT_TRUE(s.GetZmienna("srodz_wydat", w));
  EXPECT_EQ(w, "remont dachu\r\nokna");
  EXPECT_EQ(s.GetKodSystemowy(), "PIT/D (30)");
  EXPECT_EQ(s.GetWersjaSchemy(), "2-0E");
  EXPECT_EQ(m.GetWersjaSchemy(), "1-0E");
}

// The spouse's element needs the spouse's birth date; a spouse with only a birth date is
// still written.
TEST(PitD, TheSpouseIsWrittenWithABirthDateOnly) {
  TPitD_31 m;
  // A spouse with only a birth date still gets the element, with empty name tags, and verifies
  // without findings.
  m.SetDataUrMal(*kalvar::Date::fromYmd(1975, 1, 1));
  kalvar::XmlDocument doc;
  m.XmlZalacznik(doc.createRoot("Zalaczniki", ""));
  const std::string xml = kalvar::test::canonicalXml(doc.toString());
  EXPECT_NE(xml.find("{}Podmiot2 rola=\"Małżonek\"\n      {}ImiePierwsze\n      {}Nazwisko\n      {}DataUrodzenia = "
                     "1975-01-01"),
            std::string::npos)
      << xml;
  m.Weryfikuj();
  EXPECT_TRUE(Bledy().empty());

  // A spouse given by PESEL alone has no birth date. Verification asks for one, and the missing
  // date must not turn up in the XML as a 1899 date.
  TPitD_31 bezDaty;
  bezDaty.SetNipPesMal("75010112346");
  bezDaty.Weryfikuj();
  EXPECT_EQ(Bledy(), (V{"9|9|Data urodzenia małżonka nie podana"}));
  kalvar::XmlDocument d2;
  bezDaty.XmlZalacznik(d2.createRoot("Zalaczniki", ""));
  EXPECT_EQ(kalvar::test::canonicalXml(d2.toString()).find("DataUrodzenia = 1899"), std::string::npos);
}

class PitDZestaw : public kalvar::test::ZestawZalacznikow {};

TEST_P(PitDZestaw, ASaveCarriesTheAmountsOnceAndTheSpouseToTheSet) {
  // Set 1 supplies the spouse's surname NOWAK, which is read at load.
  Zestaw(1, 2023, "PIT-37", 1);
  Zal(1, 11, "PIT/D", "31");
  TPitD_31 m;
  m.Wczytaj(11);
  EXPECT_EQ(m.GetNazwiskoMal(), "NOWAK");
  m.SetKwota(10, 5000);
  m.SetKwota(11, 1000);
  m.SetKwota(13, 600);
  m.SetKwota(14, 400);
  m.SetKwota(24, 50);
  m.SetNazwiskoMal("kowalski");
  m.Zapisz();
  // The save also copies the spouse's surname to the set, in upper case.
  EXPECT_EQ(ZestawTekst(1, "NAZWISKO_MAL"), "KOWALSKI");
  const std::string przenies =
      "SELECT NR_POLA FROM PRZENIES WHERE ZEST_ID = 1 AND PIT_ID = 11 AND SYMBOL = 'PIT/D' AND NR_ZAL = 1 AND "
      "RODZ = 'P' AND ";
  EXPECT_EQ(db().count("SELECT * FROM PRZENIES"), 5);  // 11, 12, 13, 14, 24; nothing for 0
  // 12 is carried as the computed 5000 - 1000 = 4000.
  EXPECT_EQ(db().scalar(przenies + "NR_POLA = 12 AND KWOTA = 4000"), 12);
  EXPECT_EQ(db().scalar(przenies + "NR_POLA = 24 AND KWOTA = 50"), 24);

  // Resets the write counter, so the next check sees only what the second save wrote.
  Sent();
  m.Zapisz();  // nothing changed: nothing written
  EXPECT_EQ(Sent().writes(), 0);

  // An emptied 13 keeps its carried row, now at 0, rather than losing it.
  m.SetPole(13, recKwota{});
  m.Zapisz();
  EXPECT_EQ(db().scalar(przenies + "NR_POLA = 13 AND KWOTA = 0"), 13);

  // After a reload, 12 is computed again as 4000 and 13 stays empty. The share 14 alone (400) no
  // longer matches 11 (1000), so 14 gets its remark.
  TPitD_31 z;
  z.Wczytaj(11);
  EXPECT_EQ(z.GetKwota(12).raw(), 4000 * kZl);
  EXPECT_TRUE(z.GetPusta(13));
  EXPECT_EQ(z.GetUwaga(14), "Suma kwot odliczeń podatnika i małżonka\rjest różna od kwoty z poz. 11");
}

// Runs this fixture's cases on each database backend.
KALVAR_DATABASE_BACKENDS(PitDZestaw);

}  // namespace
