// The newest gateway row of each set lies on the set's row (ZESTAW.OST_WPIS, OST_STATUS) for
// the list of a year: whoever changes EPITY, in whatever order, the set's row says what a search
// of its EPITY rows would say; a correction starts without its original's; a database from
// before gets the columns, the triggers a new one has and the values of its stored sets.
#include <gtest/gtest.h>

#include <string>

#include "core/storage/Kopia_Zestawu.h"
#include "support/StorageFixture.h"

namespace {

class NewestGatewayRow : public StorageTest {
protected:
    // Sets whose row disagrees with a search of their EPITY rows.
    long long Rozbiezne() {
        return db().count(
            "SELECT Z.ZEST_ID FROM ZESTAW Z "
            "LEFT JOIN EPITY E ON E.ZEST_ID = Z.ZEST_ID AND E.NR_WPIS = "
            "  (SELECT MAX(X.NR_WPIS) FROM EPITY X WHERE X.ZEST_ID = Z.ZEST_ID) "
            "WHERE Z.OST_WPIS IS DISTINCT FROM E.NR_WPIS OR Z.OST_STATUS IS DISTINCT FROM E.STATUS");
    }
    void Wpis(int nr, int zest, int status) {
        db().exec("INSERT INTO EPITY (NR_WPIS, ZEST_ID, NR_REFER, RODZ, STATUS, DATA_WYSL) VALUES (" + std::to_string(nr) +
                  ", " + std::to_string(zest) + ", 'R', 'U', " + std::to_string(status) + ", '2024-04-10')");
    }
    // The list's status of set `zest` of 2023.
    int StatusNaLiscie(int zest) {
        for (const recZestawy& z : dm_->OpenZestawy(2023))
            if (z.Zest_Id == zest) return z.Ost_Status;
        ADD_FAILURE() << "set " << zest << " not on the list";
        return -1;
    }
};

TEST_P(NewestGatewayRow, EveryChangeOfTheGatewayRowsKeepsTheSetsRowInStep) {
    for (int z : {1, 2, 3}) NowyZestaw(z);
    struct Krok {
        const char* co;
        const char* sql;
        int zest, status;  // the list's status of set `zest` afterwards
    } const kroki[] = {
        {"first row", "INSERT INTO EPITY (NR_WPIS, ZEST_ID, NR_REFER, RODZ, STATUS, DATA_WYSL) VALUES (20, 1, 'R', 'U', 301, '2024-04-10')", 1, 301},
        {"a newer row", "INSERT INTO EPITY (NR_WPIS, ZEST_ID, NR_REFER, RODZ, STATUS, DATA_WYSL) VALUES (30, 1, 'R', 'U', 200, '2024-04-11')", 1, 200},
        {"an older row written later", "INSERT INTO EPITY (NR_WPIS, ZEST_ID, NR_REFER, RODZ, STATUS, DATA_WYSL) VALUES (10, 1, 'R', 'U', 401, '2024-04-09')", 1, 200},
        {"the newest row's status", "UPDATE EPITY SET STATUS = 403 WHERE NR_WPIS = 30", 1, 403},
        {"an older row's status", "UPDATE EPITY SET STATUS = 200 WHERE NR_WPIS = 20", 1, 403},
        {"the newest row moved to another set", "UPDATE EPITY SET ZEST_ID = 2 WHERE NR_WPIS = 30", 1, 200},
        {"... which has it now", "UPDATE EPITY SET OPIS_STAT = 'x' WHERE NR_WPIS = 30", 2, 403},
        {"several rows at once", "UPDATE EPITY SET STATUS = STATUS + 1", 1, 201},
        {"the newest row deleted", "DELETE FROM EPITY WHERE NR_WPIS = 20", 1, 402},
        {"every row deleted", "DELETE FROM EPITY", 1, 0},
        {"a set's rows before the set", "INSERT INTO EPITY (NR_WPIS, ZEST_ID, NR_REFER, RODZ, STATUS, DATA_WYSL) VALUES (40, 4, 'R', 'U', 302, '2024-04-12')", 2, 0},
        {"... and the set", "INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA) VALUES (4, 2023, 'PIT-37', '30')", 4, 302},
    };
    for (const Krok& k : kroki) {
        SCOPED_TRACE(k.co);
        db().exec(k.sql);
        EXPECT_EQ(Rozbiezne(), 0);
        EXPECT_EQ(StatusNaLiscie(k.zest), k.status);
    }
    // The program's own writes: a row kept, then removed.
    OdpowiedzBramki(50, 3, "REF", 200, "<x/>");
    EXPECT_EQ(StatusNaLiscie(3), 200);
    ed_->UsunEPity(50);
    EXPECT_EQ(StatusNaLiscie(3), 0);
    EXPECT_EQ(Rozbiezne(), 0);
}

TEST_P(NewestGatewayRow, ACorrectionStartsWithoutTheGatewayRowsOfItsOriginal) {
    NowyZestaw(100);
    Wpis(5, 100, 200);
    TKopia_Zestawu kopia(*dm_);
    kopia.Kopiuj(100);
    ASSERT_GT(kopia.NowyZestId, 0);
    EXPECT_EQ(StatusNaLiscie(100), 200);
    EXPECT_EQ(StatusNaLiscie(kopia.NowyZestId), 0);
    EXPECT_EQ(Rozbiezne(), 0);
}

TEST_P(NewestGatewayRow, AnOlderDatabaseGetsTheColumnsTheTriggersAndTheValuesOfItsSets) {
    const std::string zrodla = "SELECT TRIM(RDB$TRIGGER_NAME) || ':' || RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS "
                               "WHERE TRIM(RDB$TRIGGER_NAME) IN ('EPITY_OSTATNI', 'ZESTAW_OSTATNI') ORDER BY 1";
    const auto nowe = [&] {
        kalvar::db::Transaction tr(db().connection(), kalvar::db::Isolation::ReadCommitted);
        std::string s;
        for (const auto& r : kalvar::db::query(db().connection(), tr, zrodla)) s += r.getString(0) + "\n";
        tr.commit();
        return s;
    };
    const std::string jakWNowej = nowe();
    ASSERT_NE(jakWNowej.find("EPITY_OSTATNI"), std::string::npos);
    ASSERT_NE(jakWNowej.find("ZESTAW_OSTATNI"), std::string::npos);

    db().exec("DROP TRIGGER EPITY_OSTATNI");
    db().exec("DROP TRIGGER ZESTAW_OSTATNI");
    db().exec("ALTER TABLE ZESTAW DROP OST_WPIS, DROP OST_STATUS");
    for (int z : {1, 2, 3}) NowyZestaw(z);
    Wpis(7, 1, 401);
    Wpis(8, 1, 200);
    Wpis(9, 2, 403);
    dm_->Rozlacz();
    dm_->Polacz(db().database());

    dm_->AktualizujSchemat();
    EXPECT_EQ(nowe(), jakWNowej);
    EXPECT_EQ(Rozbiezne(), 0);
    EXPECT_EQ(StatusNaLiscie(1), 200);
    EXPECT_EQ(StatusNaLiscie(2), 403);
    EXPECT_EQ(StatusNaLiscie(3), 0);
    Wpis(10, 3, 302);  // kept in step from now on
    EXPECT_EQ(StatusNaLiscie(3), 302);

    Sent();
    dm_->AktualizujSchemat();  // once is enough
    const auto drugi = Sent();
    EXPECT_EQ(drugi.writes(), 0);
    EXPECT_EQ(drugi.ddl, 0);
}

KALVAR_DATABASE_BACKENDS(NewestGatewayRow);

}  // namespace
