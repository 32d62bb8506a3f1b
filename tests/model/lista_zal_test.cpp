// The attachment lists of a return set.
#include <gtest/gtest.h>

#include "core/dm.h"
#include "model/ListaZal.h"
#include "support/TempDatabase.h"

namespace {

class AttachmentLists : public kalvar::test::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // A skipped backend gets no data module, and the test body does not run.
        if (IsSkipped()) return;
        dm_ = std::make_unique<Tdm>();
        dm_->Polacz(db().database());
    }
    void TearDown() override {
        // The data module is released first, while the database it was connected to still exists.
        dm_.reset();
        DatabaseTest::TearDown();
    }
    // Adds an attachment row to set 1 with version '21'; `pit` identifies it, `nr` orders it and
    // `rodz` is its kind.
    void Zal(int pit, const char* symbol, const char* rodz, int nr) {
        db().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (1, " + std::to_string(pit) +
                  ", " + std::to_string(nr) + ", '" + symbol + "', '21', '" + rodz + "')");
    }
    std::unique_ptr<Tdm> dm_;
};

TEST_P(AttachmentLists, ByNumberPersonAndSymbol) {
    Zal(20, "PIT/B", "P", 2);
    Zal(10, "PIT/B", "P", 1);
    Zal(30, "PIT/B", "M", 1);
    Zal(40, "PIT/O", "M", 1);  // PIT/O has a taxpayer's list only
    // The list starts with "stale" to show that each call replaces the contents rather than
    // appending to them.
    TListaZal lista{"stale"};
    ListaZal_PitB_Pod(lista, 1);
    // The order follows NR_ZAL, not the order the rows were inserted.
    EXPECT_EQ(lista, (TListaZal{"10", "20"}));
    ListaZal_PitB_Mal(lista, 1);
    EXPECT_EQ(lista, (TListaZal{"30"}));
    ListaZal_PitO(lista, 1);
    EXPECT_TRUE(lista.empty());
    lista = {"stale"};
    // Set 2 has no attachments, so the list comes back empty.
    ListaZal_PitZG_Pod(lista, 2);
    EXPECT_TRUE(lista.empty());
}

KALVAR_DATABASE_BACKENDS(AttachmentLists);

}  // namespace
