// The dialogs' rows of PIT/ZG read inside one user action: every row of the set comes with one
// query, a missing row reads as none, and a row written meanwhile is seen at the next read. A
// stored amount beyond the entry range reads empty.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "support/StorageFixture.h"

namespace {

class KwotyZG : public StorageTest {};

TEST_P(KwotyZG, OneQueryForEveryRowOfTheSet) {
  NowyZestaw(1);
  Zalacznik(1, 11, "PIT/ZG", "P", 1);
  Zalacznik(1, 12, "PIT/ZG", "M", 1);
  NowyZestaw(2);
  Zalacznik(2, 21, "PIT/ZG", "P", 1);
  dm_->WriteKwota_ZG(11, 9, {{Currency(100), false}, {Currency(10), false}, {}});
  dm_->WriteKwota_ZG(12, 116, {{Currency(200), false}, {}, {}});
  dm_->WriteKwota_ZG(21, 9, {{Currency(300), false}, {}, {}});

  const kalvar::ReadScope odczyt(*dm_);
  Sent();
  EXPECT_EQ(dm_->ReadKwota_ZG(11, 9)->Przych.Kwota, Currency(100));
  EXPECT_EQ(dm_->ReadKwota_ZG(11, 9)->Koszty.Kwota, Currency(10));
  EXPECT_TRUE(dm_->ReadKwota_ZG(11, 9)->Amortyz.Pusta);
  EXPECT_EQ(dm_->ReadKwota_ZG(12, 116)->Przych.Kwota, Currency(200));
  EXPECT_FALSE(dm_->ReadKwota_ZG(12, 9));
  EXPECT_FALSE(dm_->ReadKwota_ZG(11, 16));
  // The set's forms once, their rows once.
  EXPECT_LE(Sent().select, 2);
  // Another set's rows are its own.
  EXPECT_EQ(dm_->ReadKwota_ZG(21, 9)->Przych.Kwota, Currency(300));
  EXPECT_FALSE(dm_->ReadKwota_ZG(21, 116));

  dm_->WriteKwota_ZG(11, 16, {{Currency(50), false}, {}, {}});
  EXPECT_EQ(dm_->ReadKwota_ZG(11, 16)->Przych.Kwota, Currency(50));
}

// Rows another program wrote beyond the largest amount an entry takes: such a column reads
// empty and comes back in the row's Pominiete, read one by one and inside an action alike; the
// loss-of-right row of the set likewise.
TEST_P(KwotyZG, AnAmountBeyondTheEntryRangeReadsEmptyAndIsHandedBack) {
  NowyZestaw(1);
  Zalacznik(1, 11, "PIT/ZG", "P", 1);
  db().exec("INSERT INTO KWOTY_ZG (PIT_ID, NR_POLA, PRZYCH, KOSZTY, AMORTYZ) VALUES "
            "(11, 9, 9999999999999.99, 10000000000000, -922337203685477.5808)");
  for (bool wAkcji : {false, true}) {
    SCOPED_TRACE(wAkcji);
    std::optional<kalvar::ReadScope> odczyt;
    if (wAkcji) odczyt.emplace(*dm_);
    const std::optional<recKwotaZG> w = dm_->ReadKwota_ZG(11, 9);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Przych.Kwota.raw(), kMaxKwotaWpisu.raw());
    EXPECT_FALSE(w->Przych.Pusta);
    EXPECT_TRUE(w->Koszty.Pusta);
    EXPECT_EQ(w->Koszty.Kwota.raw(), 0);
    EXPECT_TRUE(w->Amortyz.Pusta);
    ASSERT_EQ(w->Pominiete.size(), 2u);
    EXPECT_EQ(w->Pominiete[0].Kolumna, "KOSZTY");
    EXPECT_EQ(w->Pominiete[0].Kwota.raw(), Currency(10000000000000LL).raw());
    EXPECT_EQ(w->Pominiete[1].Kolumna, "AMORTYZ");
    EXPECT_EQ(w->Pominiete[1].Kwota.raw(), INT64_MIN);
  }

  db().exec("INSERT INTO UTRATA_PRAWA (ZEST_ID, GOSP_POD, GOSP_MAL, ROL_POD) VALUES (1, 10000000000000, 5, -9999999999999.99)");
  const std::optional<recUtrataPrawa> u = dm_->ReadUtrata_Prawa(1);
  ASSERT_TRUE(u);
  EXPECT_EQ(u->Gosp_Pod.raw(), 0);
  EXPECT_EQ(u->Gosp_Mal.raw(), Currency(5).raw());
  EXPECT_EQ(u->Rol_Pod.raw(), -kMaxKwotaWpisu.raw());
  EXPECT_EQ(u->Rol_Mal.raw(), 0);
  ASSERT_EQ(u->Pominiete.size(), 1u);
  EXPECT_EQ(u->Pominiete[0].Kolumna, "GOSP_POD");
}

KALVAR_DATABASE_BACKENDS(KwotyZG);

}  // namespace
