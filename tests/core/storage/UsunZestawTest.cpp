// Deleting a return set: every row it owns goes in one transaction, another set keeps all of
// its rows, a filed set is refused, and a failure half-way deletes nothing.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "support/StorageFixture.h"

namespace {

class SetDeletion : public StorageTest {
protected:
    // A set `zest` of the main return and two attachments (`zest`+1, `zest`+2), with one row in
    // every table a set owns.
    void SetWithRowsEverywhere(int zest) {
        NowyZestaw(zest);
        const int b = zest + 1, o = zest + 2;
        Zalacznik(zest, b, "PIT/B", "P", 1);
        Zalacznik(zest, o, "PIT/O", "P", 1);
        const std::string z = std::to_string(zest);
        for (int pit : {zest, b, o}) {
            const std::string p = std::to_string(pit);
            for (const char* t : {"KWOTY", "TEKSTY", "OPISY", "DATY", "KWOTY_MIES", "KWOTY_ZG", "LICZBY"})
                db().exec(std::string("INSERT INTO ") + t + " (PIT_ID, NR_POLA) VALUES (" + p + ", 50)");
            db().exec("INSERT INTO LOGICZNE (PIT_ID, NR_POLA, NUMER, ZAZN) VALUES (" + p + ", 20, 0, 'T')");
            db().exec("INSERT INTO SKLAD_SUM (WPIS_ID, PIT_ID, NR_POLA, KWOTA) VALUES (" + p + "0, " + p + ", 50, 1)");
        }
        db().exec("INSERT INTO PRZENIES (ZEST_ID, PIT_ID, SYMBOL, NR_ZAL, RODZ, NR_POLA, KWOTA) VALUES (" + z + ", " +
                  std::to_string(b) + ", 'PIT/D', 1, 'P', 11, 500)");
        for (const char* t : {"DLA_PITO", "UTRATA_PRAWA", "PIT28B_PRZYCH", "PITWZ_DLUGI", "PITWZR_DLUGI"})
            db().exec(std::string("INSERT INTO ") + t + " (ZEST_ID) VALUES (" + z + ")");
        db().exec("INSERT INTO LEKI (ZEST_ID, RODZ, NR_MIES, WYRAZ) VALUES (" + z + ", 'P', 1, '1+2')");
        db().exec("INSERT INTO PITO_ODLICZ (ZEST_ID, NR_PITO, DZIECKO_POD) VALUES (" + z + ", 1, 100)");
        db().exec("INSERT INTO ODL_REHAB (ZEST_ID, RODZ) VALUES (" + z + ", 'P')");
        db().exec("INSERT INTO PITB_PRZYCH (ZEST_ID, NR_PITB, RODZ, PRZYCH) VALUES (" + z + ", 1, 'P', 10)");
        db().exec("INSERT INTO PITDS_PRZYCH (ZEST_ID, NR_PITDS, RODZ) VALUES (" + z + ", 1, 'M')");
        db().exec("INSERT INTO EPITY (NR_WPIS, ZEST_ID, NR_REFER, RODZ, STATUS, DATA_WYSL) VALUES (" + z + ", " + z +
                  ", 'X', 'U', 301, '2024-04-01')");
    }

    // Rows per table of the set `zest` (by set id, or by the ids 'zest' .. 'zest'+2 of its forms).
    std::map<std::string, long long> RowsOf(int zest) {
        std::map<std::string, long long> n;
        for (const std::string& t : OwnedTables()) {
            const std::string col = t == "ZESTAW" || HasZestId(t) ? "ZEST_ID" : "PIT_ID";
            n[t] = col == "ZEST_ID" ? db().count("SELECT * FROM " + t + " WHERE ZEST_ID = " + std::to_string(zest))
                                    : db().count("SELECT * FROM " + t + " WHERE PIT_ID BETWEEN " + std::to_string(zest) +
                                                 " AND " + std::to_string(zest + 2));
        }
        return n;
    }

    bool HasZestId(const std::string& table) {
        return db().count("SELECT * FROM RDB$RELATION_FIELDS WHERE TRIM(RDB$RELATION_NAME) = '" + table +
                          "' AND TRIM(RDB$FIELD_NAME) = 'ZEST_ID'") > 0;
    }

    // Every table of the schema with a set id or a form id: what a set may own.
    std::set<std::string> OwnedTables() {
        std::set<std::string> out;
        auto& con = db().connection();
        kalvar::db::Transaction tr(con, kalvar::db::Isolation::Snapshot);
        for (const auto& r : kalvar::db::query(con, tr,
                                               "SELECT DISTINCT TRIM(f.RDB$RELATION_NAME) FROM RDB$RELATION_FIELDS f "
                                               "JOIN RDB$RELATIONS r ON r.RDB$RELATION_NAME = f.RDB$RELATION_NAME "
                                               "WHERE r.RDB$SYSTEM_FLAG = 0 AND TRIM(f.RDB$FIELD_NAME) IN ('ZEST_ID', 'PIT_ID')"))
            out.insert(r.getString(0));
        tr.commit();
        return out;
    }
};

TEST_P(SetDeletion, EveryRowTheSetOwnsGoesAndTheOtherSetKeepsAllOfItsRows) {
    SetWithRowsEverywhere(10);
    SetWithRowsEverywhere(20);
    const auto before = RowsOf(20);
    // The fixture fills every table the schema gives a set or a form id: a table added later
    // must be added here and to the deletion.
    for (const auto& [table, rows] : RowsOf(10)) EXPECT_GT(rows, 0) << table << " has no row to delete";

    dm_->UsunZestaw(10);

    for (const auto& [table, rows] : RowsOf(10)) EXPECT_EQ(rows, 0) << table;
    EXPECT_EQ(RowsOf(20), before);
}

TEST_P(SetDeletion, AFiledSetIsRefusedAndKeepsEverything) {
    struct Case {
        const char* how;
        const char* update;  // made to the set before the deletion, ? standing for its id
        bool filed;
    } const cases[] = {
        {"reference number", "UPDATE ZESTAW SET NR_REFER = 'ABC123' WHERE ZEST_ID = ?", true},
        {"blank reference number", "UPDATE ZESTAW SET NR_REFER = '   ' WHERE ZEST_ID = ?", false},
        {"sent mark in small letters", "UPDATE ZESTAW SET WYSLANO = 't' WHERE ZEST_ID = ?", true},
        {"sent mark N", "UPDATE ZESTAW SET WYSLANO = 'N' WHERE ZEST_ID = ?", false},
        {"accepted sending", "UPDATE EPITY SET STATUS = 200 WHERE ZEST_ID = ?", true},
    };
    int zest = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        zest += 10;
        SetWithRowsEverywhere(zest);
        std::string update = c.update;
        update.replace(update.find('?'), 1, std::to_string(zest));
        db().exec(update);
        EXPECT_EQ(dm_->ZestawWyslany(zest), c.filed);
        const auto before = RowsOf(zest);
        if (c.filed) {
            try {
                dm_->UsunZestaw(zest);
                ADD_FAILURE() << "a filed set was deleted";
            } catch (const std::runtime_error& e) {
                EXPECT_STREQ(e.what(), "Zeznanie zostało wysłane. Nie można go usunąć!!!");
            }
            EXPECT_EQ(RowsOf(zest), before);
        } else {
            dm_->UsunZestaw(zest);
            EXPECT_EQ(RowsOf(zest)["ZESTAW"], 0);
        }
    }
}

TEST_P(SetDeletion, AFailureHalfWayDeletesNothing) {
    SetWithRowsEverywhere(40);
    const auto before = RowsOf(40);
    db().exec("CREATE EXCEPTION NIE_USUWAJ 'usuwanie wstrzymane'");
    db().exec("CREATE TRIGGER EPITY_NIE_USUWAJ FOR EPITY BEFORE DELETE AS BEGIN EXCEPTION NIE_USUWAJ; END");
    EXPECT_THROW(dm_->UsunZestaw(40), kalvar::db::Error);
    EXPECT_EQ(RowsOf(40), before);
    // The connection works on afterwards.
    EXPECT_GT(dm_->NextId(), 0);
}

TEST_P(SetDeletion, FormRowsAreWrittenAndDeletedOnlyInsideASave) {
    NowyZestaw(50);
    EXPECT_THROW(dm_->DodajZalacz({50, 51, 1, "PIT/O", "28", "P"}), std::logic_error);
    EXPECT_THROW(dm_->UsunWartosciFormularza(50), std::logic_error);
    EXPECT_EQ(db().count("SELECT * FROM ZALACZ WHERE ZEST_ID = 50"), 0);
}

KALVAR_DATABASE_BACKENDS(SetDeletion);

}  // namespace
