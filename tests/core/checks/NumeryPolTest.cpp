/*
 * Checks the validators of Polish identifiers and codes: NIP and PESEL with their checksums, KRS,
 * postal code, voivodeship, account number and IBAN, SWIFT, and currency codes against the global
 * list. It also covers the payment account built from a NIP or PESEL and the birth date read from
 * a PESEL. Each Sprawdz* check accepts an empty field. The Jest* checks test only length or
 * membership, and the *SumaOK checks reject empty input.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/checks/NumeryPol.h"
#include "core/dictionaries/defListy.h"

namespace {

struct Case {
  const char* text;
  bool ok;
};

// Failures print the input in quotes, so leading or trailing spaces are visible.
void ExpectAll(bool (*check)(const std::string&), std::initializer_list<Case> cases) {
  for (const auto& c : cases) EXPECT_EQ(check(c.text), c.ok) << '"' << c.text << '"';
}

TEST(IdentifierChecks, Nip) {
  // 5260250995: weighted sum 225, remainder 5. 1234563030 and 1234567890: remainder 10, which
  // no issued NIP has, whatever the last digit.
  ExpectAll(SprawdzNIP, {{"", true},
                         {"5260250995", true},
                         {"5260250994", false},
                         {"1234563030", false},
                         {"1234567890", false},
                         {"1234563031", false},
                         {" 5260250995", false},
                         {"5260250995 ", false},
                         {"526-025-09-95", false},
                         {"526025099", false},
                         {"52602509951", false},
                         {"526025099a", false}});
  EXPECT_FALSE(NipSumaOK(""));
  EXPECT_FALSE(NipSumaOK("1234563030"));
}

TEST(IdentifierChecks, Pesel) {
  ExpectAll(SprawdzPESEL, {{"", true},
                           {"99999999999", true},
                           {"44051401359", true},
                           {"44051401358", false},
                           {"02070803628", true},   // July 1902
                           {"02270803624", true},   // July 2002 (month code 27)
                           {"44131401350", false},  // month code 13
                           {"44001401354", false},  // month code 00
                           {"44050001352", false},  // day 00
                           {"44053201353", false},  // day 32
                           {" 44051401359", false},
                           {"44051401359 ", false},
                           {"4405140135", false},
                           {"4405140135x", false}});
  EXPECT_TRUE(PeselSumaOK("44051401359"));
  EXPECT_FALSE(PeselSumaOK("4405140135"));
}

TEST(IdentifierChecks, LengthOnlyTests) {
  // Only the length is tested, so a checksum failure still counts.
  EXPECT_TRUE(JestNIP("1234567890"));  // not a valid NIP, still treated as one
  EXPECT_FALSE(JestNIP("123456789"));
  EXPECT_TRUE(JestPESEL("12345678901"));
  EXPECT_FALSE(JestPESEL("1234567890"));
}

TEST(IdentifierChecks, KrsPostalCodeVoivodeship) {
  // Only a blank field or exactly ten digits with no spaces passes.
  ExpectAll(SprawdzKRS, {{"", true},
                         {"   ", true},
                         {"0000030897", true},
                         {" 0000030897", false},
                         {"000003089", false},
                         {"00000308971", false},
                         {"000003089x", false}});
  ExpectAll(SprawdzKodPoczt, {{"", true},
                              {"  ", true},
                              {"00-950", true},
                              {"00-95a", false},
                              {"00950", false},
                              {" 00-950", false},
                              {"00 950", false}});
  // Names are trimmed and compared regardless of case. JestWojew rejects the empty name that
  // SprawdzWojew lets through.
  ExpectAll(SprawdzWojew, {{"", true},
                           {"  ", true},
                           {"mazowieckie", true},
                           {" Łódzkie ", true},
                           {"łódzkie", true},
                           {"świętokrzyskie", true},
                           {"MAZOWSZE", false}});
  EXPECT_FALSE(JestWojew(""));
  EXPECT_TRUE(JestWojew("warmińsko-mazurskie"));
}

TEST(IdentifierChecks, AccountAndIban) {
  // Spaces, dashes and underscores are removed but dots are not, so the dotted account number
  // fails.
  EXPECT_EQ(BezSeparatorow("61 1090-1014_0000"), "61109010140000");
  ExpectAll(SprawdzNrRachunku, {{"", true},
                                {"61109010140000071219812874", true},
                                {"61 1090 1014 0000 0712 1981 2874", true},
                                {"61-1090-1014-0000-0712-1981-2874", true},
                                {"61_1090_1014_0000_0712_1981_2874", true},
                                {"61.1090.1014.0000.0712.1981.2874", false},
                                {"62109010140000071219812874", false},
                                {"6110901014000007121981287", false}});
  // A PL number is checked by the mod-97 rule. Foreign numbers are checked only for shape: two
  // upper-case letters, two digits and enough length, since 12 characters fail and 16 pass.
  ExpectAll(SprawdzIBAN, {{"", true},
                          {"PL61109010140000071219812874", true},
                          {"PL61 1090 1014 0000 0712 1981 2874", true},
                          {"PL62109010140000071219812874", false},
                          {"DE89370400440532013000", true},
                          {"DE00123456789012", true},   // foreign: no checksum
                          {"de89370400440532013000", false},
                          {"D189370400440532013000", false},
                          {"DEX9370400440532013000", false},
                          {"DE8937040044", false},      // 12 characters
                          {"PL6110901014", false}});
}

TEST(IdentifierChecks, Swift) {
  // The code has 8 or 11 characters, and the first six must be upper-case letters.
  ExpectAll(SprawdzSWIFT, {{"", true},
                           {"BPKOPLPW", true},
                           {"BPKOPLPWXXX", true},
                           {"DEUTDEFF500", true},
                           {"BPKOPL1W", true},
                           {"BPK0PLPW", false},  // a digit among the first six
                           {"bpkoplpw", false},
                           {"BPKOPLP", false},
                           {"BPKOPLP-", false}});
}

TEST(IdentifierChecks, CurrencyAgainstTheYearsList) {
  // ListaWalut is global, so it is saved and restored. EXPECT rather than ASSERT lets the restore
  // run even after a failure. PLN passes without being in the list.
  const auto saved = ListaWalut;
  ListaWalut = {{"EUR", "euro"}, {"USD", "dolar amerykański"}};
  ExpectAll(SprawdzWalute, {{"", true},
                            {"  ", true},
                            {"pln", true},
                            {" eur ", true},
                            {"USD", true},
                            {"GBP", false},
                            {"EURO", false}});
  ListaWalut = saved;
}

TEST(IdentifierChecks, MicroAccount) {
  // After the two check digits come a fixed run of eleven digits and then 2 for a NIP or 1 for a
  // PESEL. The identifier follows, zero-padded to 24 digits.
  EXPECT_EQ(MikroRachunek("5260250995"), "42101000712222526025099500");
  EXPECT_EQ(MikroRachunek(" 5260250995 "), "42101000712222526025099500");
  const std::string pesel = MikroRachunek("44051401359");
  ASSERT_EQ(pesel.size(), 26u);
  EXPECT_EQ(pesel.substr(2), "101000712221440514013590");
  // The result is a valid Polish account number: its own check digits agree.
  EXPECT_TRUE(SprawdzNrRachunku(pesel));
  EXPECT_TRUE(SprawdzNrRachunku(MikroRachunek("5260250995")));
  // Any identifier failing its check gives "", including the all-nines PESEL that SprawdzPESEL
  // accepts.
  for (const char* bad : {"", "5260250994", "44051401358", "526025099", "99999999999"})
    EXPECT_EQ(MikroRachunek(bad), "") << bad;
}

TEST(IdentifierChecks, BirthDateFromPesel) {
  struct DateCase {
    const char* pesel;
    int y, m, d;
  };
  // The month code sets the century: +80 for the 1800s, +20 for the 2000s, +40 for the 2100s and
  // +60 for the 2200s. A code or day outside the calendar, such as 29 Feb 1900, gives a zero Date.
  for (const auto& c : std::initializer_list<DateCase>{{"44051401359", 1944, 5, 14},
                                                       {"02270803624", 2002, 7, 8},
                                                       {"44851401359", 1844, 5, 14},
                                                       {"44251401359", 2044, 5, 14},
                                                       {"44451401359", 2144, 5, 14},
                                                       {"44651401359", 2244, 5, 14},
                                                       {"00022900000", 1900, 2, 0},   // no 29 Feb 1900
                                                       {"04022900000", 1904, 2, 29},
                                                       {"99999999999", 0, 0, 0},
                                                       {"44043100000", 0, 0, 0},      // 31 April
                                                       {"44133100000", 0, 0, 0},      // month code 13
                                                       {"4405140135", 0, 0, 0},
                                                       {"", 0, 0, 0}}) {
    const kalvar::Date d = DataUrZPesel(c.pesel);
    // A day of 0 in a case marks an expected zero Date.
    if (c.d == 0) {
      EXPECT_TRUE(d.isZero()) << c.pesel;
    } else {
      EXPECT_EQ(d, kalvar::Date::fromYmd(c.y, c.m, c.d).value()) << c.pesel;
    }
  }
}

}  // namespace
