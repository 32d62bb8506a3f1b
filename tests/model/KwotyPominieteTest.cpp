// Amounts of the attachment tables that another program stored beyond the largest amount an
// entry takes: the load reads such an amount as empty (nothing of it reaches a sum, clean
// under the sanitizers) and says so once, naming the form and the box; an amount at the
// largest entry loads as it is, without a word.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/pitb/uPitB_21.h"
#include "model/attachments/pitds/uPitDS_6.h"
#include "model/attachments/pito/uPitO_28.h"
#include "model/attachments/pitzg/uPitZG_8.h"
#include "model/basic/uPit37_30.h"
#include "model/basic/uPit38_16.h"
#include "model/pit36/uPit36L_20.h"
#include "model/pit36/uPit36_31.h"

namespace {

using V = std::vector<std::string>;

// The largest amount an entry takes; stored like this it loads as it is, so the table of amounts
// expects no warning for it.
constexpr const char* kMax = "9999999999999.99";
// One grosz above kMax: 9 999 999 999 999,99 + 0,01 = 10 000 000 000 000,00. It is the smallest
// amount with two decimals that the load must leave out.
constexpr const char* kPoza = "10000000000000";
// A negative amount far below -kMax, stored with four decimals. It checks that the load also
// leaves out amounts beyond the range on the negative side.
constexpr const char* kPozaUjemna = "-922337203685477.5808";

// The one warning line for an amount left out. The tests compare the whole message list with a
// vector holding only this line, so a second line or other wording fails them.
std::string Linia(const std::string& gdzie, const char* kwota) {
  return gdzie + ": zapisana kwota " + kwota + " jest poza zakresem i została pominięta";
}
// kPoza and kPozaUjemna as the warning shows them: groups of three digits with no-break spaces
// (U+00A0) and a comma before two decimals. For kPozaUjemna the stored .5808 shows as ,58.
const char* const kPozaEkran = "10\u00A0000\u00A0000\u00A0000\u00A0000,00";
const char* const kPozaUjemnaEkran = "-922\u00A0337\u00A0203\u00A0685\u00A0477,58";

// Builds sets with rows holding a chosen amount, through Exec, Zestaw and Zal of the base fixture,
// then loads a form and reads the messages in msg.
class KwotyPominiete : public kalvar::test::ZestawZalacznikow {
 protected:
  // A row of KWOTY_ZG with its revenue and costs.
  void WierszZG(int pit, int n, const char* przych, const char* koszty) {
    // Both amounts go into the SQL as literal text, not as bound values, so the column gets
    // exactly what the constant spells, kPoza included.
    Exec("INSERT INTO KWOTY_ZG (PIT_ID, NR_POLA, PRZYCH, KOSZTY) VALUES (" + S(pit) + ", " + S(n) + ", " + przych + ", " +
         koszty + ")");
  }
  // Sets header columns of the set's ZESTAW row from a raw SET clause, such as "PITZG_POD = 2" for
  // a set with two PIT/ZG.
  void Naglowek(int zest, const std::string& ustaw) { Exec("UPDATE ZESTAW SET " + ustaw + " WHERE ZEST_ID = " + S(zest)); }
  // A PIT-37 set with two PIT/O; the second's child-relief row holds `kwota` in `kolumna`.
  void DwaPitO(int zest, const char* kolumna, const char* kwota) {
    // Form ids are 10 * zest + 1 and + 2 (zest 6 gives 61 and 62). The PITO_ODLICZ row is keyed to
    // NR_PITO 2, so the warning names "PIT/O nr 2" even when number 1 or the PIT-37 is loaded.
    Zestaw(zest, 2023, "PIT-37", 1, 2);
    Zal(zest, 10 * zest + 1, "PIT/O", "28", 1);
    Zal(zest, 10 * zest + 2, "PIT/O", "28", 2);
    Exec("INSERT INTO PITO_ODLICZ (ZEST_ID, NR_PITO, " + std::string(kolumna) + ") VALUES (" + S(zest) + ", 2, " + kwota +
         ")");
  }

  // Creates and loads M and returns it, so a test can read the loaded amounts. The first test
  // drops the result and looks only at what the load said.
  template <class M>
  std::unique_ptr<M> Wczytaj(int id) {
    auto m = std::make_unique<M>();
    m->Wczytaj(id);
    return m;
  }
};

// Every case is run with every amount, each time in a fresh set: 9 cases × 4 amounts use sets 1 to
// 36. Form ids 10 * zest + n with n up to 3 never clash between sets.
TEST_P(KwotyPominiete, AnAmountBeyondTheEntryRangeLoadsEmptyAndTheLoadNamesFormAndBox) {
  struct Przypadek {
    const char* opis;
    // Stores the set `zest` (its forms' ids from 10 * zest) with the amount `kwota`.
    std::function<void(int zest, const char* kwota)> zapisz;
    // Loads the form that reads the amount.
    std::function<void(int zest)> wczytaj;
    // The warning's line for an amount beyond the range (its amount shown after the colon).
    std::string gdzie;
  };
  // Most cases load a different form from the one whose row holds the amount, such as PIT/B nr 1
  // reading nr 2's row. The expected place names the attachment that stored the amount.
  const std::vector<Przypadek> przypadki{
      {"KWOTY_ZG read by PIT/ZG (the 50% part of position 9)",
       [this](int zest, const char* kwota) {
         Zestaw(zest, 2023, "PIT-36", 0);
         Zal(zest, 10 * zest + 2, "PIT/ZG", "8", 2);
         // The revenue of position 9 is in row 9 and the tested amount in row 109. The case
         // description calls row 109 the 50% part of position 9, and the warning names poz. 9.
         WierszZG(10 * zest + 2, 9, "100", "0");
         WierszZG(10 * zest + 2, 109, "200", kwota);
       },
       [this](int zest) { Wczytaj<TPitZG_8>(10 * zest + 2); }, "PIT/ZG nr 2, poz. 9"},
      {"KWOTY_ZG read by PIT-38 (row A of the second PIT/ZG)",
       [this](int zest, const char* kwota) {
         Zestaw(zest, 2023, "PIT-38", 0);
         Naglowek(zest, "PITZG_POD = 2");
         Zal(zest, 10 * zest + 1, "PIT/ZG", "8", 1);
         Zal(zest, 10 * zest + 2, "PIT/ZG", "8", 2);
         // The first PIT/ZG holds kMax, which always loads silently, so any warning can only come
         // from the second one's revenue in row 29.
         WierszZG(10 * zest + 1, 29, kMax, "0");
         WierszZG(10 * zest + 2, 29, kwota, "1");
       },
       [this](int zest) { Wczytaj<TPit38_16>(zest); }, "PIT/ZG nr 2, poz. 29"},
      {"PITB_PRZYCH read by PIT/B number 1",
       [this](int zest, const char* kwota) {
         Zestaw(zest, 2023, "PIT-36", 0);
         Naglowek(zest, "PITB_POD = 2");
         Zal(zest, 10 * zest + 1, "PIT/B", "21", 1);
         Zal(zest, 10 * zest + 2, "PIT/B", "21", 2);
         // The revenue is stored for PIT/B number 2 while number 1 is loaded, so the expected
         // place is "PIT/B nr 2, poz. 22".
         Exec("INSERT INTO PITB_PRZYCH (ZEST_ID, NR_PITB, RODZ, PRZYCH, KOSZTY) VALUES (" + S(zest) + ", 2, 'P', " + kwota +
              ", 0)");
       },
       [this](int zest) { Wczytaj<TPitB_21>(10 * zest + 1); }, "PIT/B nr 2, poz. 22"},
      {"PITDS_PRZYCH read by PIT-36 (the spouse's, boxes 93 and 95)",
       [this](int zest, const char* kwota) {
         Zestaw(zest, 2023, "PIT-36", 1);
         // A set with a spouse: one PIT/DS of the taxpayer and two of the spouse. The amount goes
         // to PRZYCH_SPOL of the spouse's number 2, which the warning places at poz. 25.
         Naglowek(zest, "PITDS_POD = 1, PITDS_MAL = 2");
         Zal(zest, 10 * zest + 1, "PIT/DS", "6", 1, "P");
         Zal(zest, 10 * zest + 2, "PIT/DS", "6", 1, "M");
         Zal(zest, 10 * zest + 3, "PIT/DS", "6", 2, "M");
         Exec("INSERT INTO PITDS_PRZYCH (ZEST_ID, NR_PITDS, RODZ, PRZYCH_INDYW, KOSZTY_INDYW, PRZYCH_SPOL, KOSZTY_SPOL) "
              "VALUES (" + S(zest) + ", 2, 'M', 0, 0, " + kwota + ", 0)");
       },
       [this](int zest) { Wczytaj<TPit36_31>(zest); }, "PIT/DS nr 2, poz. 25"},
      {"PITDS_PRZYCH read by PIT/DS number 1",
       [this](int zest, const char* kwota) {
         Zestaw(zest, 2023, "PIT-36", 0);
         Naglowek(zest, "PITDS_POD = 2");
         Zal(zest, 10 * zest + 1, "PIT/DS", "6", 1);
         Zal(zest, 10 * zest + 2, "PIT/DS", "6", 2);
         // Here the amount sits in KOSZTY_INDYW of the taxpayer's number 2, which the warning
         // places at poz. 26 rather than 25.
         Exec("INSERT INTO PITDS_PRZYCH (ZEST_ID, NR_PITDS, RODZ, PRZYCH_INDYW, KOSZTY_INDYW, PRZYCH_SPOL, KOSZTY_SPOL) "
              "VALUES (" + S(zest) + ", 2, 'P', 0, " + kwota + ", 0, 0)");
       },
       [this](int zest) { Wczytaj<TPitDS_6>(10 * zest + 1); }, "PIT/DS nr 2, poz. 26"},
      {"PITO_ODLICZ read by PIT-37", [this](int zest, const char* kwota) { DwaPitO(zest, "DZIECKO_MAL", kwota); },
       [this](int zest) { Wczytaj<TPit37_30>(zest); }, "PIT/O nr 2, poz. 48"},
      {"PITO_ODLICZ read by PIT/O number 1", [this](int zest, const char* kwota) { DwaPitO(zest, "DZIECKO_POD", kwota); },
       [this](int zest) { Wczytaj<TPitO_28>(10 * zest + 1); }, "PIT/O nr 2, poz. 48"},
      {"UTRATA_PRAWA read by PIT-36 (the spouse's)",
       [this](int zest, const char* kwota) {
         // The expected place for this case is taken from TPit36_31().Poz(249) rather than written
         // as a number.
         Zestaw(zest, 2023, "PIT-36", 1);
         Exec("INSERT INTO UTRATA_PRAWA (ZEST_ID, GOSP_POD, ROL_MAL) VALUES (" + S(zest) + ", 1, " + kwota + ")");
       },
       [this](int zest) { Wczytaj<TPit36_31>(zest); }, "Poz. " + S(TPit36_31().Poz(249))},
      {"UTRATA_PRAWA read by PIT-36L",
       [this](int zest, const char* kwota) {
         Zestaw(zest, 2023, "PIT-36L", 0);
         // PIT-36L takes the amount in GOSP_POD, and the warning is expected at "Poz. 50".
         Exec("INSERT INTO UTRATA_PRAWA (ZEST_ID, GOSP_POD) VALUES (" + S(zest) + ", " + kwota + ")");
       },
       [this](int zest) { Wczytaj<TPit36L_20>(zest); }, "Poz. 50"},
  };
  // A stored amount paired with its screen text in the warning; nullptr means the load must say
  // nothing.
  struct Kwota {
    const char* zapisana;
    const char* ekran;  // nullptr: the amount loads, and nothing is said
  };
  // Both ends of the entry range load silently; kPoza and kPozaUjemna must each give exactly one
  // warning line.
  const Kwota kwoty[] = {{kMax, nullptr}, {"-9999999999999.99", nullptr}, {kPoza, kPozaEkran}, {kPozaUjemna, kPozaUjemnaEkran}};
  int zest = 1;
  for (const Przypadek& p : przypadki) {
    for (const Kwota& k : kwoty) {
      SCOPED_TRACE(std::string(p.opis) + " " + k.zapisana);
      p.zapisz(zest, k.zapisana);
      // Cleared after the rows are stored, so only what the load says is compared.
      msg.clear();
      p.wczytaj(zest);
      EXPECT_EQ(msg.texts(), k.ekran ? V{Linia(p.gdzie, k.ekran)} : V{});
      ++zest;
    }
  }
}

// The amount left out is left out of what the form computes from it.
TEST_P(KwotyPominiete, TheAmountLeftOutCountsAsNothing) {
  // The left-out revenue of the second PIT/ZG counts as 0, while its costs still count. Row A's
  // revenue is 1000 + 0 = 1000 and its costs are 100 + 200 = 300.
  Zestaw(1, 2023, "PIT-38", 0);
  Naglowek(1, "PITZG_POD = 2");
  Zal(1, 11, "PIT/ZG", "8", 1);
  Zal(1, 12, "PIT/ZG", "8", 2);
  WierszZG(11, 29, "1000", "100");
  WierszZG(12, 29, kPoza, "200");
  const auto m = Wczytaj<TPit38_16>(1);
  EXPECT_EQ(m->KwotyZG().ZG_Przych_A.raw(), Currency(1000).raw());
  EXPECT_EQ(m->KwotyZG().ZG_Koszty_A.raw(), Currency(300).raw());

  Zestaw(2, 2023, "PIT-36L", 0);
  // GOSP_POD is beyond the range and ROL_POD is 700. The business amount reads 0, the farming one
  // stays 700, and box 50 comes out 700 with nothing added from the left-out amount.
  Exec("INSERT INTO UTRATA_PRAWA (ZEST_ID, GOSP_POD, ROL_POD) VALUES (2, " + std::string(kPoza) + ", 700)");
  const auto l = Wczytaj<TPit36L_20>(2);
  EXPECT_EQ(l->UtrataPrawaGos().raw(), 0);
  EXPECT_EQ(l->UtrataPrawaRol().raw(), Currency(700).raw());
  EXPECT_EQ(l->GetKwota(50).raw(), Currency(700).raw());
}

// Runs each TEST_P of the suite once for every database backend.
KALVAR_DATABASE_BACKENDS(KwotyPominiete);

}  // namespace
