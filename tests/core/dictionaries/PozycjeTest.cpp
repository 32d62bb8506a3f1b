/*
 * Checks the routines that give a form's box number for a tax year or a form version. A served
 * year answers without any message. An unserved year shows one error, "Nieobsługiwany rok: <year>
 * procedura: <name>", and returns the routine's fallback. Record routines fill a std::array with a
 * row of boxes. The PIT-O routines take a row number and a version, 27 or 28. An unserved version
 * reports "Nieobsługiwana wersja", and a row outside the version's table is answered silently. A
 * RecordingMessages recorder catches everything that is shown while it exists.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/dictionaries/Pozycje.h"
#include "support/RecordingMessages.h"

namespace {

using kalvar::test::RecordingMessages;

// Each case holds a routine pointer, the name the error text must carry, the year and the expected
// box.
TEST(BoxNumberMaps, ByYearWithFallbackAndMessage) {
  struct Case {
    int (*routine)(int);
    const char* name;
    int year, box;
  };
  // Served years answer silently.
  for (const auto& c : std::initializer_list<Case>{{poz_PitB_Nip_2, "", 2021, 38},
                                                   {poz_PitB_Nip_2, "", 2022, 40},
                                                   {poz_PitB_Nip_2, "", 2023, 40},
                                                   {poz_PitB_Dochod, "", 2020, 32},
                                                   {Wersja_PitO, "", 2022, 27},
                                                   {Wersja_PitO, "", 2023, 28},
                                                   {poz_PitO_Liczba_Dzieci, "", 2023, 48},
                                                   {poz_PitBR_Koszty_Kwalif, "", 2023, 65},
                                                   {poz_PitZG_36L_Dochod, "", 2023, 27},
                                                   {poz_PitZG_39_Podatek, "", 2022, 37},
                                                   {poz_PitM_Zalicz, "", 2023, 37}}) {
    // A fresh recorder for each case, so the absence of messages is checked case by case.
    RecordingMessages messages;
    EXPECT_EQ(c.routine(c.year), c.box) << c.year;
    EXPECT_TRUE(messages.empty());
  }
  // Unserved years: an error box naming the year and the routine, then the fallback.
  for (const auto& c : std::initializer_list<Case>{{poz_PitB_Nip_2, "poz_PitB_Nip_2", 2020, 0},
                                                   {poz_PitZG_36L_Dochod, "poz_PitZG_36L_Dochod", 2024, -1},
                                                   {poz_PitZG_36L_Podatek, "poz_PitZG_36L_Podatek", 2024, 0},
                                                   {poz_PitO_Liczba_Dzieci, "poz_PitO_Liczba_Dzieci", 2021, 0},
                                                   {Wersja_PitO, "Wersja_PitO", 2024, 0}}) {
    RecordingMessages messages;
    // The name is streamed rather than the year, because the same year appears under several
    // routines.
    EXPECT_EQ(c.routine(c.year), c.box) << c.name;
    // Exactly one message, an error whose text joins the year and the routine's name.
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Error);
    // The fallback differs by routine: poz_PitZG_36L_Dochod gives -1 and the others here give 0.
    EXPECT_EQ(messages.last().text,
              "Nieobsługiwany rok: " + std::to_string(c.year) + " procedura: " + c.name);
  }
}

// These routines return 0 for a year whose form has no such box, with no message. For example,
// poz_Pit36S_Rok_Zwol gives 21 for 2022 and 0 for 2023.
TEST(BoxNumberMaps, YearsWithoutSuchABoxGiveZeroSilently) {
  RecordingMessages messages;
  // PIT-36S reads the business row of PIT/ZG in the years it serves too.
  EXPECT_EQ(poz_PitZG_36S_Kwota_A(2023), 12);
  EXPECT_EQ(poz_PitZG_36S_PrzychKoszty(2022), 13);
  EXPECT_EQ(poz_PitZG_36S_Kwota_B(2023), 14);
  EXPECT_EQ(poz_PitZG_36S_Kwota_A(2019), 0);
  EXPECT_EQ(poz_PitZG_36S_Kwota_A(2021), 12);
  EXPECT_EQ(poz_PitZG_36S_PrzychKoszty(2020), 13);
  EXPECT_EQ(poz_PitZG_36S_Kwota_B(2022), 14);
  EXPECT_EQ(poz_Pit36S_Rok_Zwol(2022), 21);
  EXPECT_EQ(poz_Pit36S_Rok_Zwol(2023), 0);
  EXPECT_EQ(poz_Pit36_Kwadrat_PitZ_C_Mal(2022), 41);
  EXPECT_EQ(poz_Pit36_Rok_Zwol_Pod(2022), 0);
  EXPECT_TRUE(messages.empty());
}

TEST(BoxNumberMaps, Records) {
  RecordingMessages messages;
  // Each entry is preset to -7 so that untouched entries stay visible. Index 3 keeps -7 because
  // the routine skips it.
  std::array<int, 5> c{-7, -7, -7, -7, -7};
  poz_PitZ_Kwoty_C(2023, c);
  EXPECT_EQ(c, (std::array<int, 5>{36, 37, 38, -7, 39}));

  std::array<int, 5> b{-7, -7, -7, -7, -7};
  poz_PitB_Kwoty(2022, b);
  EXPECT_EQ(b, (std::array<int, 5>{30, 31, 32, -7, 33}));

  // The PIT/D record has 18 boxes: the first is 11, index 6 is 21 and the last is 35.
  std::array<int, 18> d{};
  poz_PitD_Kwoty(2023, d);
  EXPECT_EQ(d.front(), 11);
  EXPECT_EQ(d[6], 21);
  EXPECT_EQ(d.back(), 35);
  EXPECT_TRUE(messages.empty());

  // A record shorter than the routine's: only the entries it has are written.
  std::array<int, 3> shortRecord{};
  // Only as many entries as the record holds are written, here the first three: 22, 23 and 24.
  poz_PitZ_Kwoty_B(2022, shortRecord);
  EXPECT_EQ(shortRecord, (std::array<int, 3>{22, 23, 24}));

  // An unserved year leaves the record as it was.
  std::array<int, 5> kept{1, 2, 3, 4, 5};
  // In 2021 the record is left as it was and the one error names the routine.
  poz_PitZ_Kwoty_B(2021, kept);
  EXPECT_EQ(kept, (std::array<int, 5>{1, 2, 3, 4, 5}));
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.last().text, "Nieobsługiwany rok: 2021 procedura: poz_PitZ_Kwoty_B");
}

TEST(BoxNumberMaps, PitOChildAndDoneeRows) {
  RecordingMessages messages;
  std::array<int, 10> child{};
  // A child row spans ten boxes. Row 1 runs 90 to 99 and row 8 runs 160 to 169, and both versions
  // agree.
  poz_PitO_Dziecko(1, 27, child);
  EXPECT_EQ(child.front(), 90);
  EXPECT_EQ(child.back(), 99);
  poz_PitO_Dziecko(8, 28, child);
  EXPECT_EQ(child.front(), 160);
  EXPECT_EQ(child.back(), 169);
  // The single-box routines pick an offset inside a child row. Row 1 plus 4 gives 94, row 2 plus 5
  // gives 105, row 3 plus 6 gives 116 and row 8 plus 7 gives 167.
  EXPECT_EQ(poz_PitO_Mies_Pod(1, 28), 94);
  EXPECT_EQ(poz_PitO_Mies_Mal(2, 27), 105);
  EXPECT_EQ(poz_PitO_Odl_Pod(3, 28), 116);
  EXPECT_EQ(poz_PitO_Odl_Mal(8, 28), 167);

  std::array<int, 4> donee{};
  // Donee rows are four boxes. In version 27 row 1 starts at 62, and in version 28 it starts at
  // 58.
  poz_PitO_Obdar(1, 27, donee);
  EXPECT_EQ(donee, (std::array<int, 4>{62, 63, 64, 65}));
  poz_PitO_Obdar(1, 28, donee);
  EXPECT_EQ(donee, (std::array<int, 4>{58, 59, 60, 61}));
  poz_PitO_Obdar(8, 28, donee);
  EXPECT_EQ(donee, (std::array<int, 4>{86, 87, 88, 89}));
  // Row 7 of version 27 lands on the same boxes as row 8 of version 28, 86 to 89, so version 27's
  // table has one row fewer.
  poz_PitO_Obdar(7, 27, donee);
  EXPECT_EQ(donee, (std::array<int, 4>{86, 87, 88, 89}));
  // Obd_Kw_Mal returns the fourth box of a donee row: 89 for row 7 of version 27 and 61 for row 1
  // of version 28.
  EXPECT_EQ(poz_PitO_Obd_Kw_Mal(7, 27), 89);
  EXPECT_EQ(poz_PitO_Obd_Kw_Mal(1, 28), 61);
  EXPECT_TRUE(messages.empty());

  // A row outside a version's table is not read: the record stays, the box is -1.
  std::array<int, 4> kept{1, 2, 3, 4};
  // Row 8 does not exist in version 27. The record is left as it was and no message is shown.
  poz_PitO_Obdar(8, 27, kept);
  EXPECT_EQ(kept, (std::array<int, 4>{1, 2, 3, 4}));
  EXPECT_EQ(poz_PitO_Obd_Kw_Mal(8, 27), -1);
  // Child rows run from 1 to 8, so rows 0 and 9 give -1.
  EXPECT_EQ(poz_PitO_Mies_Pod(9, 28), -1);
  EXPECT_EQ(poz_PitO_Mies_Pod(0, 28), -1);
  poz_PitO_Dziecko(9, 27, child);
  EXPECT_EQ(child.front(), 160);
  EXPECT_TRUE(messages.empty());
}

TEST(BoxNumberMaps, UnservedPitOVersion) {
  RecordingMessages messages;
  // Version 26 is not served: the result is -1 with one error naming the version and the routine.
  EXPECT_EQ(poz_PitO_Mies_Pod(1, 26), -1);
  ASSERT_EQ(messages.count(), 1u);
  EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Error);
  EXPECT_EQ(messages.last().text, "Nieobsługiwana wersja: 26 procedura: poz_PitO_Mies_Pod");

  std::array<int, 10> child{};
  child.fill(5);
  // For the unserved version 29 the record keeps its preset 5s.
  poz_PitO_Dziecko(1, 29, child);
  EXPECT_EQ(child[0], 5);
  EXPECT_EQ(messages.last().text, "Nieobsługiwana wersja: 29 procedura: poz_PitO_Dziecko");
}

}  // namespace
