// The dialogs' rows of PIT/ZG read inside one user action: every row of the set comes with one
// query, a missing row reads as none, and a row written meanwhile is seen at the next read.
#include <gtest/gtest.h>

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

KALVAR_DATABASE_BACKENDS(KwotyZG);

}  // namespace
