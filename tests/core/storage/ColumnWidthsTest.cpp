// The widths of the text columns as the database's schema declares them, and the register's own
// limits on typing, which must never let more through than the columns hold.
#include "core/storage/ColumnWidths.h"

#include <gtest/gtest.h>

#include "core/storage/TaxpayerStore.h"
#include "support/StorageFixture.h"

namespace {

class ColumnWidthsTest : public StorageTest {};

TEST_P(ColumnWidthsTest, TextColumnsOfTheSchemaAndNothingElse) {
    const struct {
        const char* table;
        const char* column;
        int width;  // 0: not a text column of the table
    } cases[] = {
        {"ZESTAW", "ULICA_POD", 65}, {"ZESTAW", "NIP_PES_MAL", 40}, {"ZESTAW", "PITD_INFO", 255},
        {"TEKSTY", "TEKST", 100},    {"PODATNIK", "POSESJA_POD", 9}, {"ZESTAW", "ZEST_ID", 0},
        {"ZESTAW", "NOTATKI", 0},    {"ZESTAW", "BRAK", 0},          {"BRAK", "ULICA_POD", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kalvar::ColumnWidth(*dm_, c.table, c.column), c.width) << c.table << "." << c.column;
}

TEST_P(ColumnWidthsTest, TheDetailsWindowTakesNoMoreThanTheRegistersColumnsHold) {
    for (const KolumnaPodatnika& k : TaxpayerStore::Kolumny()) {
        const int szerokosc = kalvar::ColumnWidth(*dm_, "PODATNIK", k.nazwa);
        EXPECT_GT(szerokosc, 0) << k.nazwa;
        EXPECT_LE(k.szerokosc, szerokosc) << k.nazwa;
    }
}

KALVAR_DATABASE_BACKENDS(ColumnWidthsTest);

}  // namespace
