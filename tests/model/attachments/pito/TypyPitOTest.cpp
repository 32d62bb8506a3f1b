// The PIT/O row records, the row counts by version and the child relief per child and month.
#include <gtest/gtest.h>

#include <string>

#include "core/dictionaries/defListy.h"
#include "model/attachments/pito/TypyPitO.h"
#include "model/attachments/pito/custPitO.h"
#include "support/RecordingMessages.h"

namespace {

TEST(TypyPitO, DoneeTextsAreTrimmedUpperCasedAndCut) {
  // The country list is global: it is saved here, replaced by two entries for the lookups below,
  // and put back at the end of the test.
  const kalvar::CodeList przed = ListaKrajow;
  ListaKrajow = {{"PL", "POLSKA"}, {"DE", "NIEMCY"}};
  TObdarowany o;
  EXPECT_FALSE(o.Wypelniony());
  // Three leading spaces are trimmed, then the 85 characters left are cut to 80 and upper-cased: 5
  // X and 75 Y.
  o.SetNazwa("   " + std::string(5, 'x') + std::string(80, 'y'));
  EXPECT_EQ(o.GetNazwa(), std::string(5, 'X') + std::string(75, 'Y'));
  o.SetKraj(" polska ");
  EXPECT_EQ(o.GetKraj(), "POLSKA");
  EXPECT_EQ(o.GetKodKraju(), "PL");
  o.SetKraj("niemcy");
  EXPECT_EQ(o.GetKodKraju(), "DE");
  // A name not in the list is still stored, but its code lookup yields an empty string.
  o.SetKraj("ATLANTYDA");
  EXPECT_EQ(o.GetKodKraju(), "");
  o.SetNazwa("  ");
  EXPECT_TRUE(o.Wypelniony());  // the country alone fills the row
  o.Wyczysc();
  EXPECT_FALSE(o.Wypelniony());
  ListaKrajow = przed;
}

TEST(TypyPitO, ChildPeselKeepsItsDigitsAndMarksAWrongOne) {
  struct Przypadek {
    const char* wpisany;
    const char* zapisany;
    bool uwaga;
  };
  // Spaces and hyphens are dropped from the entered number; text without digits stores nothing and
  // raises no remark.
  const Przypadek tabela[] = {
      {"4405 1401359", "44051401359", false},
      {"44-05-14-01-359", "44051401359", false},
      {"44051401358", "44051401358", true},  // wrong check digit: kept, marked
      {"", "", false},
      {"ab", "", false},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.wpisany);
    TDziecko d;
    d.SetPesel("15210112340");  // a wrong one first: the new value clears its remark
    d.SetPesel(p.wpisany);
    EXPECT_EQ(d.GetPesel(), p.zapisany);
    // Only a number that fails its check digit gets a remark: code 255, the text and the flag.
    EXPECT_EQ(d.Uwaga().UwagaKod, p.uwaga ? 255 : 0);
    EXPECT_EQ(d.Uwaga().Uwaga, p.uwaga ? "Nieprawidłowy PESEL" : "");
    EXPECT_EQ(d.Uwaga().UwagaFlaga, p.uwaga);
  }
  TDziecko d;
  d.SetImie("  " + std::string(35, 'a'));
  d.SetNazwisko(" kowalska-nowak ");
  // The 35 letters left after the trim are cut to 30.
  EXPECT_EQ(d.GetImie(), std::string(30, 'A'));
  EXPECT_EQ(d.GetNazwisko(), "KOWALSKA-NOWAK");
  EXPECT_TRUE(d.JestDaneOsobowe());
  TDziecko znak;
  znak.Ulga4Mal = true;  // a mark alone fills the row, without identification
  EXPECT_TRUE(znak.Wypelnione());
  EXPECT_FALSE(znak.JestPesel() || znak.JestDaneOsobowe());
}

TEST(TypyPitO, RowCountsByVersion) {
  kalvar::test::RecordingMessages msg;
  // Versions 27 and 28 are known and report nothing; 26 and 29 return 0 and each records one error
  // naming the version and the function.
  EXPECT_EQ(Ilosc_Obdar_NaPit(27), 7);
  EXPECT_EQ(Ilosc_Obdar_NaPit(28), 8);
  EXPECT_EQ(Ilosc_Dzieci_NaPit(27), 8);
  EXPECT_EQ(Ilosc_Dzieci_NaPit(28), 8);
  EXPECT_TRUE(msg.empty());
  EXPECT_EQ(Ilosc_Dzieci_NaPit(26), 0);
  EXPECT_EQ(Ilosc_Obdar_NaPit(29), 0);
  ASSERT_EQ(msg.count(), 2u);
  EXPECT_EQ(msg.messages()[0].kind, kalvar::MessageKind::Error);
  EXPECT_EQ(msg.texts(), (std::vector<std::string>{"Nieobsługiwana wersja: 26 procedura: Ilosc_Dzieci_NaPit",
                                                  "Nieobsługiwana wersja: 29 procedura: Ilosc_Obdar_NaPit"}));
}

TEST(TypyPitO, ChildReliefPerChildAndMonths) {
  struct Przypadek {
    int dziecko, miesiace;
    std::int64_t grosze;
  };
  // Amounts in grosze: the first two children get 111204 a year, 9267 a month (11 months give
  // 101937), the third 200004 (5 months give 83335), the fourth and later 270000 (3 months give
  // 67500); children outside 1..99 and months outside 1..12 give 0.
  const Przypadek tabela[] = {
      {1, 12, 111204}, {2, 12, 111204}, {1, 11, 101937}, {2, 1, 9267},  {3, 12, 200004}, {3, 5, 83335},
      {4, 12, 270000}, {9, 12, 270000}, {99, 3, 67500}, {1, 0, 0},      {1, 13, 0},      {0, 12, 0},
      {100, 12, 0},    {-1, 5, 0},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(std::to_string(p.dziecko) + "/" + std::to_string(p.miesiace));
    // raw() counts ten-thousandths of a złoty, so grosze are multiplied by 100.
    EXPECT_EQ(TCustPitO::KwotaUlgiNaDziecko(p.dziecko, p.miesiace).raw(), p.grosze * 100);
  }
}

}  // namespace
