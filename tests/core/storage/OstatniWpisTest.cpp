// The newest gateway row of each set lies on the set's row (ZESTAW.OST_WPIS, OST_STATUS) for
// the list of a year: whoever changes EPITY, in whatever order, the set's row says what a search
// of its EPITY rows would say; a correction starts without its original's; a database from
// before gets the columns, the triggers a new one has and the values of its stored sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/storage/Kopia_Zestawu.h"
#include "support/GatewayRows.h"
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

// What became of a set's last send: its own row until an answer about it comes (a status check
// of its number), whatever rows of other kinds come after it.
TEST_P(NewestGatewayRow, TheSetGoesByItsLastSendAndTheAnswersAboutIt) {
    using enum kalvar::test::Wpis;
    struct Przypadek {
        const char* co;
        std::vector<kalvar::test::WpisBramki> wiersze;
        int stan;  // the index of the row to go by, -1 for none
    } const przypadki[] = {
        {"a send answered, then a check of it", {{Wysylka, "A", 301}, {Sprawdzenie, "A", 200}}, 1},
        {"a send left without an answer after an answered one", {{Wysylka, "A", 301}, {BezOdpowiedzi, "", 0}}, 1},
        {"... a check of the older send", {{Wysylka, "A", 301}, {BezOdpowiedzi, "", 0}, {Sprawdzenie, "A", 301}}, 1},
        {"... a check without a number, as stored before",
         {{BezOdpowiedzi, "", 0}, {Sprawdzenie, "", 300}}, 0},
        {"... a later send answered", {{BezOdpowiedzi, "", 0}, {Wysylka, "B", 200}}, 1},
        {"... a later send that never went out", {{BezOdpowiedzi, "", 0}, {Nieudana, "", 0}}, 0},
        {"a send that never went out after an answered one", {{Wysylka, "A", 301}, {Nieudana, "", 0}}, 0},
        {"a check answered without a status", {{Wysylka, "A", 301}, {Sprawdzenie, "A", 0}}, 0},
        {"a refusal of an older send", {{Wysylka, "A", 301}, {Wysylka, "B", 302}, {Sprawdzenie, "A", 401}}, 1},
        {"a refusal of the last send", {{Wysylka, "A", 301}, {Wysylka, "B", 302}, {Sprawdzenie, "B", 401}}, 2},
        {"checks only", {{Sprawdzenie, "A", 401}, {Sprawdzenie, "A", 0}}, 0},
        {"only a send that never went out", {{Nieudana, "", 0}}, -1},
    };
    NowyZestaw(1);
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.co);
        db().exec("DELETE FROM EPITY");
        std::vector<int> nr;
        for (const kalvar::test::WpisBramki& w : p.wiersze) {
            const recEPity r = kalvar::test::WierszBramki(dm_->NextId(), 1, w);
            ed_->ZapiszEPity(r);
            nr.push_back(r.Nr_Wpis);
        }
        const int oczekiwany = p.stan < 0 ? 0 : nr[static_cast<std::size_t>(p.stan)];
        EXPECT_EQ(db().count("SELECT 1 FROM ZESTAW WHERE ZEST_ID = 1 AND OST_WPIS IS NOT DISTINCT FROM " +
                             (p.stan < 0 ? std::string("NULL") : std::to_string(oczekiwany))),
                  1);
        const auto stan = ed_->StanOstatniejWysylki(1);
        EXPECT_EQ(stan ? stan->Nr_Wpis : 0, oczekiwany);
        EXPECT_EQ(StatusNaLiscie(1), p.stan < 0 ? 0 : p.wiersze[static_cast<std::size_t>(p.stan)].status);
    }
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

// A database whose triggers kept the newest row of any kind: a status check recorded after a
// send left without an answer took the set's "?" away. Opened, it gets today's triggers and its
// sets the row of their last send.
TEST_P(NewestGatewayRow, ADatabaseWhoseTriggersKeptTheNewestRowGetsTodaysAndItsSetsTheirMark) {
    const std::string zrodla =
        "SELECT TRIM(RDB$TRIGGER_NAME) || ':' || RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS "
        "WHERE TRIM(RDB$TRIGGER_NAME) IN ('EPITY_OSTATNI', 'ZESTAW_OSTATNI') "
        "UNION ALL SELECT TRIM(RDB$PROCEDURE_NAME) || ':' || RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES "
        "WHERE TRIM(RDB$PROCEDURE_NAME) = 'EPITY_STAN' ORDER BY 1";
    const auto obiekty = [&] {
        kalvar::db::Transaction tr(db().connection(), kalvar::db::Isolation::ReadCommitted);
        std::string s;
        for (const auto& r : kalvar::db::query(db().connection(), tr, zrodla)) s += r.getString(0) + "\n";
        tr.commit();
        return s;
    };
    const std::string jakWNowej = obiekty();
    ASSERT_NE(jakWNowej.find("EPITY_STAN:"), std::string::npos);

    // The triggers as they were.
    const std::string najnowszy =
        "      SELECT FIRST 1 NR_WPIS, STATUS FROM EPITY WHERE ZEST_ID = :ZEST ORDER BY NR_WPIS DESC INTO :WPIS, :STAT;\n";
    db().exec(
        "CREATE OR ALTER TRIGGER EPITY_OSTATNI FOR EPITY ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0 AS\n"
        "DECLARE VARIABLE ZEST INTEGER;\nDECLARE VARIABLE WPIS INTEGER;\nDECLARE VARIABLE STAT INTEGER;\n"
        "DECLARE VARIABLE KROK INTEGER = 0;\nBEGIN\n  WHILE (KROK < 2) DO\n  BEGIN\n    ZEST = NULL;\n"
        "    IF (KROK = 0 AND NOT INSERTING) THEN ZEST = OLD.ZEST_ID;\n"
        "    IF (KROK = 1 AND NOT DELETING) THEN ZEST = NEW.ZEST_ID;\n    IF (ZEST IS NOT NULL) THEN\n    BEGIN\n"
        "      WPIS = NULL;\n      STAT = NULL;\n" + najnowszy +
        "      UPDATE ZESTAW SET OST_WPIS = :WPIS, OST_STATUS = :STAT\n"
        "        WHERE ZEST_ID = :ZEST AND (OST_WPIS IS DISTINCT FROM :WPIS OR OST_STATUS IS DISTINCT FROM :STAT);\n"
        "    END\n    KROK = KROK + 1;\n  END\nEND");
    db().exec(
        "CREATE OR ALTER TRIGGER ZESTAW_OSTATNI FOR ZESTAW ACTIVE BEFORE INSERT POSITION 0 AS\n"
        "DECLARE VARIABLE WPIS INTEGER;\nDECLARE VARIABLE STAT INTEGER;\nBEGIN\n  WPIS = NULL;\n  STAT = NULL;\n"
        "  SELECT FIRST 1 NR_WPIS, STATUS FROM EPITY WHERE ZEST_ID = NEW.ZEST_ID ORDER BY NR_WPIS DESC INTO :WPIS, :STAT;\n"
        "  NEW.OST_WPIS = WPIS;\n  NEW.OST_STATUS = STAT;\nEND");
    db().exec("DROP PROCEDURE EPITY_STAN");
    // Set 1: sent and in progress, sent again without an answer, then the first send checked;
    // set 2: sent without an answer, then "checked" without a number as the program once did.
    const std::string koperta = "<?xml version=\"1.0\"?><soapenv:Envelope><soapenv:Body><xsd:requestUPO><xsd:refId>";
    for (int z : {1, 2}) NowyZestaw(z);
    db().exec("UPDATE ZESTAW SET WYSLANO = 'T' WHERE ZEST_ID = 1");
    db().exec("INSERT INTO EPITY (NR_WPIS, ZEST_ID, NR_REFER, RODZ, STATUS, OPIS_STAT, XML_SEND, DATA_WYSL) VALUES "
              "(11, 1, 'A', 'U', 301, 'w toku', '<Deklaracja/>', '2024-04-10')");
    db().exec("INSERT INTO EPITY (NR_WPIS, ZEST_ID, NR_REFER, RODZ, STATUS, OPIS_STAT, XML_SEND, DATA_WYSL) VALUES "
              "(12, 1, '', 'U', 0, 'Brak odpowiedzi bramki: cisza', '<Deklaracja/>', '2024-04-11')");
    db().exec("INSERT INTO EPITY (NR_WPIS, ZEST_ID, NR_REFER, RODZ, STATUS, OPIS_STAT, XML_SEND, DATA_WYSL) VALUES "
              "(13, 1, 'A', 'U', 301, 'w toku', '" + koperta + "A</xsd:refId>', '2024-04-12')");
    db().exec("INSERT INTO EPITY (NR_WPIS, ZEST_ID, NR_REFER, RODZ, STATUS, OPIS_STAT, XML_SEND, DATA_WYSL) VALUES "
              "(21, 2, '', 'U', 0, 'Brak odpowiedzi bramki', '<Deklaracja/>', '2024-04-11')");
    db().exec("INSERT INTO EPITY (NR_WPIS, ZEST_ID, NR_REFER, RODZ, STATUS, OPIS_STAT, XML_SEND, DATA_WYSL) VALUES "
              "(22, 2, '', 'U', 300, 'Brak dokumentu', '" + koperta + "</xsd:refId>', '2024-04-12')");
    const auto znaki = [&] {
        std::string s;
        for (const recZestawy& z : dm_->OpenZestawy(2023)) s += std::to_string(z.Zest_Id) + z.eStatus + " ";
        return s;
    };
    ASSERT_EQ(znaki(), "1\u2713 2 ");  // as the list showed them
    dm_->Rozlacz();
    dm_->Polacz(db().database());

    dm_->AktualizujSchemat();
    EXPECT_EQ(obiekty(), jakWNowej);
    EXPECT_EQ(znaki(), "1? 2? ");
    for (const recZestawy& z : dm_->OpenZestawy(2023)) EXPECT_EQ(z.eStatusOpis, Ted::kOpisBezOdpowiedzi);

    Sent();
    dm_->AktualizujSchemat();  // once is enough
    const auto drugi = Sent();
    EXPECT_EQ(drugi.writes(), 0);
    EXPECT_EQ(drugi.ddl, 0);
}

KALVAR_DATABASE_BACKENDS(NewestGatewayRow);

}  // namespace
