/*
 * Checks the message helpers. The three warning boxes must record their exact texts, including
 * trailing spaces, with the warning kind and the caption "Uwaga". The text builders must produce
 * fixed sentences, with amounts written using a non-breaking space between thousands and a comma
 * before the grosze.
 */
#include "core/Bledy.h"

#include <gtest/gtest.h>

#include "support/RecordingMessages.h"

using kalvar::Date;
using kalvar::MessageKind;
using kalvar::test::RecordingMessages;

TEST(Bledy, WarningBoxes) {
  RecordingMessages rec;
  MsgBrakPliku("/opt/kalvar/Imiona.txt");
  MsgBrakKomponentu("F12");
  MsgBrakObslugiPoz("TPit37_30", "GetDruk", 77);
  EXPECT_EQ(rec.texts(), (std::vector<std::string>{"Brak pliku: /opt/kalvar/Imiona.txt ", "Brak komponentu: F12 ",
                                                   "TPit37_30 GetDruk brak obsługi poz.77"}));
  for (const auto& m : rec.messages()) {
    EXPECT_EQ(m.kind, MessageKind::Warning);
    EXPECT_EQ(m.caption, "Uwaga");
  }
}

TEST(Bledy, Texts) {
  // This is the non-breaking space that amount formatting puts between thousands; for example,
  // 2280 is written as "2", this space, then "280,00 zł".
  const std::string nb = "\u00A0";
  struct Case {
    std::string got, expected;
  } cases[] = {
      {TxtPozCzescNr(45, "D", 2), "poz. 45 część D.2."},
      {TxtPozCzesc("E.1", 45), "poz.45 część E.1"},
      {TxtLimit(Currency(2280)), "Kwota przekracza dopuszczalny limit  [ 2" + nb + "280,00 zł ]"},
      {TxtSumaLimit(10, 11, 12, 0, Currency(1000)),
       "Suma kwot z poz. 10, 11, 12 przekracza dopuszczalny limit  [ 1" + nb + "000,00 zł ]"},
      {TxtSumaLimit(10, 11, 12, -1, Currency(5)), "Suma kwot z poz. 10, 11, 12 przekracza dopuszczalny limit  [ 5,00 zł ]"},
      {TxtSumaLimit(10, 11, 12, 13, Currency(5)),
       "Suma kwot z poz. 10, 11, 12, 13 przekracza dopuszczalny limit  [ 5,00 zł ]"},
      {TxtSumaLimit5(1, 2, 3, 4, 5, Currency(0.5L)),
       "Suma kwot z poz. 1, 2, 3, 4, 5 przekracza dopuszczalny limit  [ 0,50 zł ]"},
      {TxtStawka("17"), "Stawka podatku nie może być większa niż 17%"},
      {TxtDataPozniejsza(*Date::fromYmd(2023, 1, 5)), "Data musi późniejsza niż 05-01-2023"},
      {TxtDataNiePozniejsza(*Date::fromYmd(2024, 4, 30)), "Data nie może być późniejsza niż 30-04-2024"},
      {TxtZakresLat(1900, 3000), "Dozwolony zakres lat: 1900 - 3000"},
      {TxtPozNieZaznaczona(5, 6), "Pozycja 6 nie może być zaznaczona, gdy zaznaczono pozycję 5"},
      {TxtPozKwadrat(5, 6), "Gdy wypełniana jest poz. 5 należy zaznaczyć kwadrat w poz. 6"},
      {TxtKwadratKwota(5, 6), "Gdy zaznaczono kwadrat w poz. 6 należy podać kwotę w poz. 5"},
      {TxtKwotaNiePrzekroczy(5, 6), "Kwota z poz. 6 nie może przekroczyć kwoty z poz. 5"},
      {TxtZalaczDoZestawu("PIT/ZG", "PIT-36"), "Gdy składany jest PIT/ZG do zestawu należy dołączyć PIT-36 "},
  };
  // A fourth box of 0 or -1 is left out of the listed boxes, while 13 is added to them.
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

// The alternatives stop at the first zero even when later ones are set, so (1, 0, 3, 4) gives only
// 1. The last two listed are joined with "lub" and the earlier ones with commas.
TEST(Bledy, TxtKwotaKwadratListsAlternativesUpToTheFirstZero) {
  const std::string head = "Gdy podano kwotę w poz. 40 należy zaznaczyć kwadrat w poz. ";
  EXPECT_EQ(TxtKwotaKwadrat(40, 1, 0, 3, 4), head + "1");
  EXPECT_EQ(TxtKwotaKwadrat(40, 1, 2, 0, 4), head + "1 lub 2");
  EXPECT_EQ(TxtKwotaKwadrat(40, 1, 2, 3, 0), head + "1, 2 lub 3");
  EXPECT_EQ(TxtKwotaKwadrat(40, 1, 2, 3, 4), head + "1, 2, 3 lub 4");
}
