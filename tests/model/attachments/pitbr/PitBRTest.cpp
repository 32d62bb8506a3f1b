// PIT/BR: the ticks of one box, the checks of the centre's period and of the deduction limits,
// the costs deducted up to the PIT/B income as the main returns read them, and number 1's
// element with the research units of every PIT/BR of the person.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/pitbr/uPitBR_7.h"
#include "support/model/TestPit.h"

namespace {

using kalvar::Date;
using kalvar::test::Bledy;
using V = std::vector<std::string>;

// Dereferences what Date::fromYmd returns without a check, so every call here passes a real
// calendar date.
Date D(int r, int m, int d) { return *Date::fromYmd(r, m, d); }

// Three rules for a pair of ticks. Dokladnie keeps exactly one: ticking 2 clears 1, and unticking
// 2 ticks 1 again. The default kind keeps at most one, so unticking 2 leaves nothing ticked.
// Niezalezne lets 1 and 2 stand together, and a Set on box 3 still leaves its text at "1".
TEST(ParaZazn, EachKindKeepsItsRule) {
  TParaZazn dokladnie(TParaZazn::Dokladnie), najwyzej, niezalezne(TParaZazn::Niezalezne);
  dokladnie.Set(1, true);
  dokladnie.Set(2, true);
  EXPECT_EQ(dokladnie.Tekst(), "2");
  EXPECT_FALSE(dokladnie.Get(1));
  dokladnie.Set(2, false);  // unticking one ticks the other
  EXPECT_TRUE(dokladnie.Get(1));
  najwyzej.Set(1, true);
  najwyzej.Set(2, true);
  EXPECT_FALSE(najwyzej.Get(1));
  najwyzej.Set(2, false);
  EXPECT_FALSE(najwyzej.Jest());
  niezalezne.Set(1, true);
  niezalezne.Set(2, true);
  EXPECT_TRUE(niezalezne.Get(1) && niezalezne.Get(2));
  niezalezne.Set(3, true);
  EXPECT_EQ(niezalezne.Tekst(), "1");
}

// Each test builds its own set number, so the ids it uses never meet another test's rows.
// Zestaw36(4, 2), for example, gives attachments 41 and 42.
class PitBRZestaw : public kalvar::test::ZestawZalacznikow {
 protected:
  // A PIT-36 set of 2023 with the taxpayer's PIT/BR numbers 1 .. ile (ids 10 * zest + nr).
  void Zestaw36(int zest, int ile, const char* glowny = "PIT-36") {
    Zestaw(zest, 2023, glowny, 0);
    // The set's count of PIT/BR has to match the attachments added on the next line.
    Exec("UPDATE ZESTAW SET PITBR_POD = " + S(ile) + " WHERE ZEST_ID = " + S(zest));
    for (int nr = 1; nr <= ile; ++nr) Zal(zest, 10 * zest + nr, "PIT/BR", "7", nr);
  }
  // The kinds of research that every verified attachment needs.
  static void Badania(TCustPitBR& m) {
    // Without these two ticks every verification reports positions 79 and 80, as the last case of
    // the table shows.
    m.SetZazn79(1, true);
    m.SetZazn80(2, true);
  }
};

TEST_P(PitBRZestaw, TheCentresPeriodAndTheLimitsAreChecked) {
  struct Przypadek {
    const char* nazwa;
    std::function<void(TCustPitBR&)> wypelnij;
    V bledy;
  };
  // The eight deductions of 100 add up to 800, which is the limit for 34. The 1000 in 26 is left
  // out of it, so 800.00 passes and 800.01 fails.
  auto kwoty = [](TCustPitBR& m, long double p34) {
    for (int n : {14, 16, 18, 20, 22, 24, 28, 30}) m.SetKwota(n, 100);
    m.SetKwota(26, 1000);
    m.SetKwota(34, Currency(p34));
  };
  const Przypadek tabela[] = {
      {"the status without its period", [](TCustPitBR& m) { m.SetZazn9(1, true); },
       {"10|10|Pozycja nie została wypełniona", "11|11|Pozycja nie została wypełniona",
        "12|12|Nie zaznaczono żadnego kwadratu"}},
      {"a period outside 2023 to 2030",
       [](TCustPitBR& m) {
         // Status 1 asks for a period and a size. Here 10 lies after 2030 and 11 before 2023, so
         // 10 also falls after 11, and all three findings come out.
         m.SetZazn9(1, true);
         m.SetZazn12(2, true);
         m.SetData(10, D(2031, 3, 15));
         m.SetData(11, D(2022, 12, 31));
       },
       {"10|10|Data nie może być późniejsza niż 31-12-2030", "11|11|Data musi późniejsza niż 01-01-2023",
        "10|10|Data z poz. 10 nie może być późniejsza niż data z poz. 11"}},
      {"the period's bounds pass",
       [](TCustPitBR& m) {
         m.SetZazn9(1, true);
         m.SetZazn12(1, true);
         m.SetData(10, D(2023, 1, 1));
         m.SetData(11, D(2030, 12, 31));
       },
       {}},
      {"no status with a period and a size",
       [](TCustPitBR& m) {
         // Status 2 with a period and a size ticked gives two findings: 10 should stay empty, and
         // 12 belongs only to status 1.
         m.SetZazn9(2, true);
         m.SetData(10, D(2023, 5, 1));
         m.SetZazn12(1, true);
       },
       {"10|10|Pozycja powinna pozostać niewypełniona",
        "12|12|Pozycję 12 wypełniają podatnicy, którzy zaznaczyli kwadrat nr 1 w poz. 9"}},
      {"34 at its limit, 26 not counted", [&](TCustPitBR& m) { kwoty(m, 800); }, {}},
      {"34 a grosz above", [&](TCustPitBR& m) { kwoty(m, 800.01L); },
       {"34|34|Kwota odliczenia przekracza dopuszczalny limit"}},
      {"33 a grosz above the whole of 32",
       [](TCustPitBR& m) {
         // With 500 in 30, the limit for 33 is 500, so 500.01 fails and the next case, at exactly
         // 500, passes.
         m.SetKwota(30, 500);
         m.SetKwota(33, 500.01L);
       },
       {"33|33|Kwota odliczenia przekracza dopuszczalny limit"}},
      {"33 at 32", [](TCustPitBR& m) {
         m.SetKwota(30, 500);
         m.SetKwota(33, 500);
       },
       {}},
      {"no kind of research", [](TCustPitBR& m) {
         // This case runs after Badania, so it can untick the two kinds again.
         m.SetZazn79(1, false);
         m.SetZazn80(2, false);
       },
       {"79|79|Pozycja nie została wypełniona", "80|80|Pozycja nie została wypełniona"}},
  };
  Zestaw36(1, 1);
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    // A fresh object reloads attachment 11 for each case, so no case inherits what an earlier one
    // filled. Badania comes before the case's own fill.
    TPitBR_7 m;
    m.Wczytaj(11);
    Badania(m);
    p.wypelnij(m);
    m.Weryfikuj();
    EXPECT_EQ(Bledy(), p.bledy);
  }
}

// The costs deducted are the deductions up to the PIT/B income; the main return reads them.
TEST_P(PitBRZestaw, TheCostsDeductedStopAtThePitBIncome) {
  for (bool zPitB : {true, false}) {
    SCOPED_TRACE(zPitB);
    // The cases with and without a PIT/B each use a set of their own (2 and 3), so the PIT/B of
    // one cannot leak into the other.
    const int zest = zPitB ? 2 : 3;
    Zestaw36(zest, 1);
    if (zPitB) {
      // The person's PIT/B (id 29 in set 2) gets 60000 in its position 32, the income that caps
      // the costs.
      Zal(zest, 10 * zest + 9, "PIT/B", "21");
      Kwota(10 * zest + 9, 32, "60000");
    }
    TPitBR_7 m;
    m.Wczytaj(10 * zest + 1);
    m.SetKwota(13, 40000);
    m.SetKwota(14, 30000);
    m.SetKwota(41, 30000);
    // 64 adds 13, 14 and 41: 40000 + 30000 + 30000 = 100000. 65 takes the smaller of that sum and
    // the PIT/B income: 60000 with the PIT/B, 0 without it.
    EXPECT_EQ(m.GetKwota(64).raw(), Currency(100000).raw());
    EXPECT_EQ(m.GetKwota(65).raw(), Currency(zPitB ? 60000 : 0).raw());
    m.Zapisz();
    // The main return reads back the 65 that was saved, not a value computed again.
    TTestPit pit;
    pit.Wczytaj(zest);
    EXPECT_EQ(pit.PitBR_KosztyPod().raw(), Currency(zPitB ? 60000 : 0).raw());
  }
}

// Number 2 prints, writes and checks nothing of its own; its units ride on number 1's element
// after number 1's. A date not given is not written; the person by NIP under a PIT-36.
TEST_P(PitBRZestaw, NumberOneCarriesTheUnitsOfBoth) {
  Zestaw36(4, 2);
  {
    // Number 2 is saved and reloaded. It prints nothing in 13 to 78 and verifies clean, even
    // without the ticks of 79 and 80.
    TPitBR_7 dwa;
    dwa.Wczytaj(42);
    dwa.SetKwota(13, 100);
    for (int k = 1; k <= 2; ++k) {
      dwa.GetJednNauk(k).SetNazwa("instytut " + std::to_string(k));
      dwa.GetJednNauk(k).SetKraj("niemcy");
      dwa.GetJednNauk(k).SetMiasto("berlin");
    }
    dwa.Zapisz();
    dwa.Wczytaj(42);
    for (int n = 13; n <= 78; ++n) EXPECT_FALSE(dwa.GetDruk(n)) << n;
    dwa.Weryfikuj();
    EXPECT_EQ(Bledy(), V{});
  }
  TPitBR_7 m;
  m.Wczytaj(41);
  m.SetZazn9(2, true);
  m.SetData(10, D(2023, 2, 1));
  Badania(m);
  // Number 1 carries three units, so the element has five: three of its own and then two from
  // number 2.
  for (int k = 1; k <= 3; ++k) {
    m.GetJednNauk(k).SetNazwa(" uczelnia " + std::to_string(k));
    m.GetJednNauk(k).SetKraj("polska");
    m.GetJednNauk(k).SetMiasto("łódź");
  }
  m.GetJednNauk(1).SetUlica("piotrkowska");
  m.Zapisz();
  const std::string xml = Xml(m);
  // Ile counts the occurrences of the text in the canonical XML.
  auto ile = [&xml](const std::string& s) { return Ile(xml, s); };
  EXPECT_EQ(ile("P_F typ"), 5) << xml;
  EXPECT_LT(xml.find("P_F82 = UCZELNIA 3"), xml.find("P_F82 = INSTYTUT 1")) << xml;
  // The country names typed in lower case come out as codes, PL for "polska" and DE for "niemcy".
  EXPECT_EQ(ile("P_F83A = PL"), 3) << xml;
  EXPECT_EQ(ile("P_F83A = DE"), 2) << xml;
  EXPECT_EQ(ile("P_F87 = PIOTRKOWSKA"), 1) << xml;
  EXPECT_EQ(ile("P_F84"), 0) << xml;
  EXPECT_EQ(ile("P_10 = 2023-02-01"), 1) << xml;
  // Position 11 was never given a date, so no P_11 is written at all.
  EXPECT_EQ(ile("P_11"), 0) << xml;
  EXPECT_EQ(ile("P_9 = 2"), 1) << xml;
  EXPECT_EQ(ile("P_79 = 1"), 1) << xml;
  EXPECT_EQ(ile("P_80 = 2"), 1) << xml;
  // The person appears by NIP under PIT-36.
  EXPECT_EQ(ile("NIP = 44051401359"), 1) << xml;
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

// TEST_P cases run only once the fixture is instantiated, and this line does so for the database
// backends.
KALVAR_DATABASE_BACKENDS(PitBRZestaw);

}  // namespace
