// What the list knows of each set's last send lies in STAN_WYSYLKI, a row per set, for the list
// of a year: whoever changes EPITY, in whatever order, that row says what a search of the set's
// EPITY rows would say, and writing it never waits for the set's own row, which a save holds; a
// correction starts without its original's; a database of any version before gets the table,
// the trigger a new one has and the rows of its stored sets.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/storage/Kopia_Zestawu.h"
#include "support/GatewayRows.h"
#include "support/StorageFixture.h"

namespace {

class NewestGatewayRow : public StorageTest {
protected:
    // Sets whose row disagrees with a search of their EPITY rows (here every row is a send, so
    // the newest is the one to go by), and rows of sets that have no EPITY row.
    long long Rozbiezne() {
        return db().count(
                   "SELECT Z.ZEST_ID FROM ZESTAW Z "
                   "LEFT JOIN STAN_WYSYLKI S ON S.ZEST_ID = Z.ZEST_ID "
                   "LEFT JOIN EPITY E ON E.ZEST_ID = Z.ZEST_ID AND E.NR_WPIS = "
                   "  (SELECT MAX(X.NR_WPIS) FROM EPITY X WHERE X.ZEST_ID = Z.ZEST_ID) "
                   "WHERE S.WPIS IS DISTINCT FROM E.NR_WPIS OR S.STATUS IS DISTINCT FROM E.STATUS "
                   "OR S.NR_REFER IS DISTINCT FROM TRIM(E.NR_REFER)") +
               db().count("SELECT 1 FROM STAN_WYSYLKI S WHERE NOT EXISTS (SELECT 1 FROM EPITY E WHERE E.ZEST_ID = S.ZEST_ID)");
    }
    void Wpis(int nr, int zest, int status) {
        db().exec("INSERT INTO EPITY (NR_WPIS, ZEST_ID, NR_REFER, RODZ, STATUS, DATA_WYSL) VALUES (" + std::to_string(nr) +
                  ", " + std::to_string(zest) + ", 'R', 'U', " + std::to_string(status) + ", '2024-04-10')");
    }
    // The list's row of set `zest` of 2023.
    recZestawy NaLiscie(int zest) {
        for (recZestawy& z : dm_->OpenZestawy(2023))
            if (z.Zest_Id == zest) return z;
        ADD_FAILURE() << "set " << zest << " not on the list";
        return {};
    }
    int StatusNaLiscie(int zest) { return NaLiscie(zest).Ost_Status; }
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
        {"the newest row's number", "UPDATE EPITY SET NR_REFER = ' S ' WHERE NR_WPIS = 30", 1, 403},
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
    EXPECT_EQ(NaLiscie(3).Ost_Nr, "REF");
    ed_->UsunEPity(50);
    EXPECT_EQ(StatusNaLiscie(3), 0);
    EXPECT_EQ(Rozbiezne(), 0);
}

// Another workstation's save holds the set's row (it moved the set's change number first and
// has not committed): a gateway row of the set is written, changed and deleted at once all the
// same, and the list reads what it says.
TEST_P(NewestGatewayRow, AGatewayRowIsWrittenWhileAnotherWorkstationsSaveHoldsTheSetsRow) {
    NowyZestaw(1);
    kalvar::db::Connection stanowisko = kalvar::db::Connection::attach(db().database());
    kalvar::db::Transaction zapis(stanowisko, kalvar::db::Isolation::ReadCommitted);
    kalvar::db::Statement(stanowisko, "UPDATE ZESTAW SET NR_ZMIANY = NR_ZMIANY + 1 WHERE ZEST_ID = 1").execute(zapis);
    dm_->Baza().setLockTimeout(1);

    OdpowiedzBramki(10, 1, "", 0, "");
    recEPity r = ed_->OpenEPity(1).at(0);
    r.Status = 200;
    r.Nr_Refer = "ref-ok";
    ed_->ZapiszEPity(r);
    OdpowiedzBramki(11, 1, "ref-2", 301, "");
    ed_->UsunEPity(11);
    EXPECT_EQ(Rozbiezne(), 0);
    zapis.commit();
    const recZestawy z = NaLiscie(1);
    EXPECT_EQ(z.Ost_Status, 200);
    EXPECT_EQ(z.Ost_Nr, "ref-ok");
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
        EXPECT_EQ(db().scalar("SELECT WPIS FROM STAN_WYSYLKI WHERE ZEST_ID = 1"), oczekiwany);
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

// The database as an older version of the program left it, and what it stored for the sets.
// Opened by this version, a database of each older one gets the objects a new database has (the
// columns an older one kept on ZESTAW stay, unused), and each set the mark its history gives:
// what became of its last send beside what an earlier accepted send made of it, whatever marks
// the older version left on the set.
TEST_P(NewestGatewayRow, AnOlderDatabaseGetsTodaysObjectsAndEachSetTheMarkOfItsHistory) {
    const std::string obiekty =
        "SELECT 'T ' || TRIM(RDB$TRIGGER_NAME) || ':' || RDB$TRIGGER_SOURCE FROM RDB$TRIGGERS "
        "WHERE TRIM(RDB$TRIGGER_NAME) IN ('EPITY_OSTATNI', 'ZESTAW_OSTATNI') "
        "UNION ALL SELECT 'P ' || TRIM(RDB$PROCEDURE_NAME) || ':' || RDB$PROCEDURE_SOURCE FROM RDB$PROCEDURES "
        "WHERE TRIM(RDB$PROCEDURE_NAME) IN ('EPITY_STAN', 'STAN_WYSYLKI_ZAPISZ') "
        "UNION ALL SELECT 'C ' || TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS "
        "WHERE TRIM(RDB$RELATION_NAME) = 'STAN_WYSYLKI' ORDER BY 1";
    const auto jakie = [&] {
        kalvar::db::Transaction tr(db().connection(), kalvar::db::Isolation::ReadCommitted);
        std::string s;
        for (const auto& r : kalvar::db::query(db().connection(), tr, obiekty)) s += r.getString(0) + "\n";
        tr.commit();
        return s;
    };
    const std::string jakWNowej = jakie();
    ASSERT_NE(jakWNowej.find("T EPITY_OSTATNI:"), std::string::npos);
    ASSERT_NE(jakWNowej.find("P STAN_WYSYLKI_ZAPISZ:"), std::string::npos);
    ASSERT_NE(jakWNowej.find("C NR_REFER"), std::string::npos);
    ASSERT_EQ(jakWNowej.find("ZESTAW_OSTATNI"), std::string::npos);

    // The sets as the older versions left them: their marks, their gateway rows.
    const std::string koperta = "<?xml version=\"1.0\"?><soapenv:Envelope><soapenv:Body><xsd:requestUPO><xsd:refId>";
    struct Zestaw {
        int id;
        const char* znaczniki;  // WYSLANO, NR_REFER
        struct Wiersz {
            const char* nr;
            int status;
            const char* opis;
            bool sprawdzenie;
        };
        std::vector<Wiersz> wiersze;
        const char* znak;  // the list's mark after the upgrade
    } const zestawy[] = {
        // Sent twice; the older send's refusal found afterwards took the sent mark away.
        {1, "'N', NULL", {{"A", 301, "w toku", false}, {"B", 302, "w toku", false}, {"A", 401, "błąd", true}}, "\u2713"},
        // Sent and confirmed, then sent again without an answer.
        {2, "'T', 'A'", {{"A", 301, "w toku", false}, {"A", 200, "UPO", true}, {"", 0, "Brak odpowiedzi bramki", false}},
         "\u2713\u2713?"},
        // Sent and confirmed, then sent again and refused.
        {3, "'N', 'A'", {{"A", 301, "w toku", false}, {"A", 200, "UPO", true}, {"B", 403, "błąd", false}},
         "\u2713\u2713\u2717"},
        // Sent without an answer, then "checked" without a number as the program once did.
        {4, "'N', NULL", {{"", 0, "Brak odpowiedzi bramki", false}, {"", 300, "Brak dokumentu", true}}, "?"},
        // Sent twice, the later one confirmed; then a receipt of the older one took the set over.
        {5, "'T', 'A'",
         {{"A", 301, "w toku", false}, {"B", 301, "w toku", false}, {"B", 200, "UPO", true}, {"A", 200, "UPO", true}},
         "\u2713\u2713?"},
        {6, "NULL, NULL", {}, ""},
    };
    const auto dane = [&] {
        int wpis = 0;
        for (const Zestaw& z : zestawy) {
            db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, WYSLANO, NR_REFER) VALUES (" +
                      std::to_string(z.id) + ", 2023, 'PIT-37', '30', " + z.znaczniki + ")");
            for (const Zestaw::Wiersz& w : z.wiersze)
                db().exec("INSERT INTO EPITY (NR_WPIS, ZEST_ID, NR_REFER, RODZ, STATUS, OPIS_STAT, XML_SEND, DATA_WYSL) "
                          "VALUES (" + std::to_string(100 + ++wpis) + ", " + std::to_string(z.id) + ", '" +
                          w.nr + "', 'U', " + std::to_string(w.status) + ", '" + w.opis + "', '" +
                          (w.sprawdzenie ? koperta + w.nr + "</xsd:refId>" : std::string("<Deklaracja/>")) +
                          "', '2024-04-10')");
        }
    };
    const auto znaki = [&] {
        std::string s;
        for (const recZestawy& z : dm_->OpenZestawy(2023)) s += std::to_string(z.Zest_Id) + ":" + z.eStatus + " ";
        return s;
    };
    std::string oczekiwane;
    for (const Zestaw& z : zestawy) oczekiwane += std::to_string(z.id) + ":" + z.znak + " ";

    for (const kalvar::test::WersjaZnakow w : {kalvar::test::WersjaZnakow::BezOstatniego, kalvar::test::WersjaZnakow::Najnowszy,
                                                 kalvar::test::WersjaZnakow::NaZestawie}) {
        SCOPED_TRACE(static_cast<int>(w));
        // No statement of the program's may hold what the older version did not have.
        dm_->Rozlacz();
        db().exec("DELETE FROM EPITY");
        db().exec("DELETE FROM ZESTAW");
        db().toGatewayMarksOf(w);
        dane();
        dm_->Polacz(db().database());

        dm_->AktualizujSchemat();
        EXPECT_EQ(jakie(), jakWNowej);
        EXPECT_EQ(znaki(), oczekiwane);
        for (const recZestawy& z : dm_->OpenZestawy(2023)) {
            if (z.Zest_Id != 5) continue;
            EXPECT_EQ(z.eStatusOpis, Ted::OpisNieoznaczonej("B") +
                                         "\nWcześniejsza wysyłka została przyjęta (numer referencyjny A).");
        }
        // Kept in step from now on.
        Wpis(70, 6, 302);
        EXPECT_EQ(StatusNaLiscie(6), 302);

        Sent();
        dm_->AktualizujSchemat();  // once is enough
        const auto drugi = Sent();
        EXPECT_EQ(drugi.writes(), 0);
        EXPECT_EQ(drugi.ddl, 0);
    }
}

KALVAR_DATABASE_BACKENDS(NewestGatewayRow);

}  // namespace
