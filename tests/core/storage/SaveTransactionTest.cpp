// A save starts its write transaction at its first write: one that finds nothing changed reads
// in a read-only transaction and writes nothing; one that writes sees its own rows, commits them
// at once, and leaves nothing behind when it is not committed.
#include <gtest/gtest.h>

#include <string>

#include "support/StorageFixture.h"

namespace {

class SaveTransactions : public StorageTest {
protected:
    std::string Urzad() {
        kalvar::db::Transaction tr(db().connection(), kalvar::db::Isolation::ReadCommitted);
        auto r = kalvar::db::query(db().connection(), tr, "SELECT URZAD FROM ZESTAW WHERE ZEST_ID = 7");
        tr.commit();
        return r.empty() ? "?" : r[0].getString(0);
    }
};

TEST_P(SaveTransactions, OnlyASaveThatWritesStartsAWriteTransaction) {
    NowyZestaw(7);
    const recDlaPitO limity{Currency(1), Currency(2), Currency(3)};
    {
        kalvar::SaveScope s(*dm_);
        zest_->SetUrzad(7, "URZĄD");
        dm_->WriteDla_PitO(7, limity);
        s.Commit();
    }
    ASSERT_EQ(Urzad(), "URZĄD");
    kalvar::db::Connection& baza = dm_->Baza();

    // The same values again: read, compared, nothing written.
    baza.resetCounts();
    {
        kalvar::SaveScope s(*dm_);
        zest_->SetUrzad(7, "URZĄD");
        dm_->WriteDla_PitO(7, limity);
        s.Commit();
    }
    EXPECT_GE(baza.counts().select, 1);
    EXPECT_EQ(baza.counts().writes(), 0);
    EXPECT_EQ(baza.transactionCounts().started, 1);
    EXPECT_EQ(baza.transactionCounts().readWrite(), 0);

    // A change: one write transaction; the save reads what it wrote before it commits, and no
    // one else sees it until then.
    baza.resetCounts();
    {
        kalvar::SaveScope s(*dm_);
        zest_->SetUrzad(7, "INNY");
        EXPECT_EQ(dm_->Zestaw_Info(7)->getString("URZAD"), "INNY");
        EXPECT_EQ(Urzad(), "URZĄD");
        zest_->SetUrzad(7, "INNY");  // compared with what the save wrote: nothing more
        s.Commit();
    }
    EXPECT_EQ(baza.counts().writes(), 1);
    EXPECT_EQ(baza.transactionCounts().readWrite(), 1);
    EXPECT_EQ(Urzad(), "INNY");

    // Not committed: nothing stays.
    {
        kalvar::SaveScope s(*dm_);
        zest_->SetUrzad(7, "TRZECI");
    }
    EXPECT_EQ(Urzad(), "INNY");
    EXPECT_EQ(dm_->Zestaw_Info(7)->getString("URZAD"), "INNY");
}

KALVAR_DATABASE_BACKENDS(SaveTransactions);

}  // namespace
