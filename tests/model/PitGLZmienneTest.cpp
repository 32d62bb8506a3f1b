// Report variables, print texts, titles, file names and identifier captions of a main return.
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/model/TestPit.h"
#include "core/Globals.h"
#include "model/NipCaption.h"
#include "support/StorageFixture.h"

namespace {

// Box 5 (an amount) and box 8 (a percent) are not printed; box 7 holds the certificates.
struct TDrukPit : TTestPit {
  // Boxes 5 and 8 report themselves as not printed whatever TTestPit says; every other box keeps
  // the base rule.
  bool GetDruk(int n) const override { return TTestPit::GetDruk(n) && n != 5 && n != 8; }
  // Box 7 becomes the certificates' box, which "zcertyf" and GetCertyf read.
  int nr_Certyfikaty() const override { return 7; }
};

// Seeds the output with "bez zmian", so a test can tell a name GetZmienna rejects (the text comes
// back untouched) from a known box that yields an empty string; the return value goes to *jest
// when asked for.
std::string Z(const TPitGL& m, const std::string& nazwa, bool* jest = nullptr) {
  std::string w = "bez zmian";
  const bool r = m.GetZmienna(nazwa, w);
  if (jest) *jest = r;
  return w;
}

// The PESEL-shaped value strikes the NIP wording and the NIP-shaped value strikes PESEL; "123" and
// "" strike neither. The third argument picks the role word, and 7 picks none.
TEST(NipCaption, WordingsByIdentifierRoleAndYear) {
  const std::string pesel = "44051401359", nip = "5260250995";
  EXPECT_EQ(NipCaption(1, pesel, 0),
            "<b>1. <strike>Identyfikator podatkowy NIP</strike> / numer PESEL</b> <sup>(niepotrzebne skreślić)</sup>"
            "<b> podatnika</b>");
  EXPECT_EQ(NipCaption(2, nip, 1),
            "<b>2. Identyfikator podatkowy NIP / <strike>numer PESEL</strike></b> <sup>(niepotrzebne skreślić)</sup>"
            "<b> małżonka</b>");
  EXPECT_EQ(NipCaption(5, "123", 7),
            "<b>5. Identyfikator podatkowy NIP / numer PESEL</b> <sup>(niepotrzebne skreślić)</sup><b> </b>");
  EXPECT_EQ(NipCaption2023(1, pesel, 0),
            "<b>1. <strike>Identyfikator podatkowy NIP</strike> / numer PESEL podatnika</b> "
            "(skreśl ten, którego nie wskazujesz)");
  EXPECT_EQ(NipCaption2023(3, nip, 2),
            "<b>3. Identyfikator podatkowy NIP / <strike>numer PESEL</strike> dłużnika</b> "
            "(skreśl ten, którego nie wskazujesz)");
  EXPECT_EQ(NipCaption2023(2, "", 3),
            "<b>2. Identyfikator podatkowy NIP / numer PESEL wierzyciela</b> (skreśl ten, którego nie wskazujesz)");
  // Only PIT-37, PIT-OP, PIT/D and PIT/O of 2023 take the new wording.
  for (std::uint8_t k : {8, 11, 20, 22}) EXPECT_EQ(NipCaptionWgRoku(1, pesel, 0, k, 2023), NipCaption2023(1, pesel, 0));
  // A kind of the 2023 list still gets the old wording in 2022.
  EXPECT_EQ(NipCaptionWgRoku(1, pesel, 0, 8, 2022), NipCaption(1, pesel, 0));
  EXPECT_EQ(NipCaptionWgRoku(1, pesel, 0, 9, 2023), NipCaption(1, pesel, 0));
  EXPECT_EQ(NipCaptionDSF(nip),
            "<b>1. Identyfikator podatkowy NIP / <strike>numer PESEL</strike> składającego</b><sup>1)</sup>");
  EXPECT_EQ(NipCaptionDSF(pesel),
            "<b>1. <strike>Identyfikator podatkowy NIP</strike> / numer PESEL składającego</b><sup>1)</sup>");
  EXPECT_EQ(NipCaptionDSF(""), "<b>1. Identyfikator podatkowy NIP / numer PESEL składającego</b><sup>1)</sup>");
}

// Amounts are raw ten-thousandths: 12345000 reads as 1 234,50. Box 6 is printed without decimals.
TEST(PitGLZmienne, BoxVariablesByValueTypeAndPrintRule) {
  TDrukPit m;
  m.Oblicz();
  m.SetKwota(1, Currency::fromRaw(12345000));
  m.SetKwota(5, 7);
  m.SetKwota(6, 1234);
  m.SetKwota(8, Currency::fromRaw(195000));
  bool jest = false;
  EXPECT_EQ(Z(m, "n1", &jest), "1\u00a0234,50");
  EXPECT_TRUE(jest);
  // Leading zeros in the number are accepted.
  EXPECT_EQ(Z(m, "n0001"), "1\u00a0234,50");
  EXPECT_EQ(Z(m, "n5", &jest), "");  // not printed
  EXPECT_TRUE(jest);
  // The print rule blanks box 5's amount but not box 8's percent.
  EXPECT_EQ(Z(m, "n8"), "19,50 %");  // a percent prints even so
  EXPECT_EQ(Z(m, "n6"), "1\u00a0234");
  EXPECT_EQ(Z(m, "n41", &jest), "");  // a box the version does not print
  EXPECT_TRUE(jest);
  // A zero or too-large number, a minus sign, a wrong or capital prefix and the empty name all
  // leave the text untouched and return false.
  for (const char* n : {"n0", "n600", "n-1", "x1", "N1", ""}) {
    EXPECT_EQ(Z(m, n, &jest), "bez zmian") << n;
    EXPECT_FALSE(jest) << n;
  }
  // A prefix of "n" followed by no digits, or by letters, throws instead of returning false.
  EXPECT_THROW(Z(m, "nabc"), std::invalid_argument);
  EXPECT_THROW(Z(m, "n"), std::invalid_argument);
}

// An empty date still returns true with an empty string.
TEST(PitGLZmienne, TextsDatesTitlesAndFileNames) {
  TDrukPit m;
  bool jest = false;
  EXPECT_EQ(m.GetTytul(), "PIT-TEST (1)");
  EXPECT_EQ(m.GetNazwaSzablonu(), "Pit37_1.fr3");
  EXPECT_EQ(Z(m, "ddataur", &jest), "");
  EXPECT_TRUE(jest);
  m.SetNazwisko(1, "kowalska/nowak");
  m.SetImie(1, "anna");
  m.SetDataUr(1, *kalvar::Date::fromYmd(1980, 3, 7));
  m.SetNazwisko(2, "nowak");
  m.SetMiasto(2, "łódź");
  // Only the prefix letter is case-sensitive; texts come back upper-cased, Polish letters
  // included.
  EXPECT_EQ(Z(m, "sNazwisko"), "KOWALSKA/NOWAK");
  EXPECT_EQ(Z(m, "snazwisko"), "KOWALSKA/NOWAK");
  EXPECT_EQ(Z(m, "Snazwisko", &jest), "bez zmian");
  EXPECT_FALSE(jest);
  // The "sm" and "dm" prefixes read person 2; that person has no birth date here, hence the empty
  // text.
  EXPECT_EQ(Z(m, "smnazwisko"), "NOWAK");
  EXPECT_EQ(Z(m, "smmiasto"), "ŁÓDŹ");
  EXPECT_EQ(Z(m, "snieznana", &jest), "bez zmian");
  EXPECT_FALSE(jest);
  EXPECT_EQ(Z(m, "ddataur"), "07-03-1980");
  EXPECT_EQ(Z(m, "dmdataur"), "");
  // Once a surname is set, the title starts with the surname and the first name.
  EXPECT_EQ(m.GetTytul(), "KOWALSKA/NOWAK ANNA - PIT-TEST (1)");
  // A slash cannot stand in a file name.
  EXPECT_EQ(m.GetNazwaPDF(), "KOWALSKA_NOWAK ANNA - PIT-TEST (1) 0.pdf");

  // The count rounds the box's amount with ties to the even number: 2.50 gives 2 and 3.50 gives 4.
  // Zero gives an empty text that still counts as found.
  m.SetKwota(7, Currency::fromRaw(25000));
  EXPECT_EQ(Z(m, "zcertyf"), "2");
  m.SetKwota(7, Currency::fromRaw(35000));
  EXPECT_EQ(Z(m, "zCertyf"), "4");
  m.SetKwota(7, 0);
  EXPECT_EQ(Z(m, "zcertyf", &jest), "");
  EXPECT_TRUE(jest);
  EXPECT_EQ(TTestPit().GetCertyf(), 0);  // no certificate box
}

class PitGLZmienneZestaw : public StorageTest {};

// Set 1 has one PIT/B for each person, so "zpitb" gives 2; PITD 'T' gives 1, and with no PIT/O the
// result is empty.
TEST_P(PitGLZmienneZestaw, CountsReferenceNumberAndCaptionsOfALoadedSet) {
  db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NIP_PES_POD, NR_REFER, PITB_POD, PITB_MAL, "
            "PITD) VALUES (1, 2023, 'PIT-37', '30', 1, '44051401359', ' ABC123 ', 1, 1, 'T')");
  db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NIP_PES_POD) VALUES "
            "(2, 2022, 'PIT-37', '29', 0, '44051401359')");
  TDrukPit m;
  m.Wczytaj(1);
  EXPECT_EQ(Z(m, "zpitb"), "2");
  EXPECT_EQ(Z(m, "zpitd"), "1");
  EXPECT_EQ(Z(m, "zpito"), "");
  EXPECT_EQ(Z(m, "srok"), "2023");
  EXPECT_EQ(Z(m, "snip_caption"), NipCaption2023(1, "44051401359", 0));
  // The file name ends with the loaded year; before any load it ends with 0.
  EXPECT_EQ(m.GetNazwaPDF(), "PIT-TEST (1) 2023.pdf");
  // OpcjaDrukNrRef is global, so it is restored for later tests. The stored number is printed
  // trimmed, and only while the option is on.
  const bool opcja = OpcjaDrukNrRef;
  OpcjaDrukNrRef = false;
  EXPECT_EQ(Z(m, "snr_dokum"), "");
  OpcjaDrukNrRef = true;
  EXPECT_EQ(Z(m, "snr_dokum"), "ABC123");
  OpcjaDrukNrRef = opcja;

  // Loading set 2 drops set 1's PIT/B count. Its year, 2022, brings back the old caption.
  m.Wczytaj(2);
  EXPECT_EQ(Z(m, "zpitb"), "");
  EXPECT_EQ(Z(m, "snip_caption"), NipCaption(1, "44051401359", 0));
}

KALVAR_DATABASE_BACKENDS(PitGLZmienneZestaw);

}  // namespace
