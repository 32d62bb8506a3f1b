// The main data module on a real database: ids, schema upgrades, look-ups and small writes,
// and the one-transaction save of a form.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <latch>
#include <set>
#include <thread>

#include "platform/Text.h"
#include "support/StorageFixture.h"
#include "support/WaitMessage.h"

using kalvar::Date;
using kalvar::SaveScope;

namespace {

class MainDataModule : public StorageTest {};

TEST_P(MainDataModule, NewDatabaseHasEveryTableAndOneCounterRow) {
    const char* tables[] = {"GENER", "PODATNIK", "DZIECKO", "ZESTAW", "ZALACZ", "KWOTY", "TEKSTY", "OPISY", "DATY",
                            "LOGICZNE", "LICZBY", "KWOTY_MIES", "KWOTY_ZG", "PRZENIES", "SKLAD_SUM", "EPITY", "PODPIS",
                            "DLA_PITO", "UTRATA_PRAWA", "LEKI", "PITO_ODLICZ", "ODL_REHAB", "PITB_PRZYCH",
                            "PITDS_PRZYCH", "PIT28B_PRZYCH", "PITWZ_DLUGI", "PITWZR_DLUGI", "STAN_WYSYLKI"};
    for (const char* t : tables)
        EXPECT_EQ(db().count(std::string("SELECT * FROM RDB$RELATIONS WHERE TRIM(RDB$RELATION_NAME) = '") + t + "'"), 1) << t;
    EXPECT_EQ(db().count("SELECT * FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0"), static_cast<long long>(std::size(tables)));
    EXPECT_EQ(db().count("SELECT * FROM GENER"), 1);
    EXPECT_EQ(dm_->NextId(), 1);
}

TEST_P(MainDataModule, NextIdHandsOutTheStoredCounter) {
    struct Case {
        const char* stored;  // nullptr: no row
        int expectId, expectStored;
    } const cases[] = {{"41", 41, 42}, {"0", 1, 2}, {"NULL", 1, 2}, {nullptr, 1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "no row");
        db().exec("DELETE FROM GENER");
        if (c.stored) db().exec(std::string("INSERT INTO GENER (NEXT_ID) VALUES (") + c.stored + ")");
        EXPECT_EQ(dm_->NextId(), c.expectId);
        EXPECT_EQ(db().scalar("SELECT NEXT_ID FROM GENER"), c.expectStored);
        EXPECT_EQ(db().count("SELECT * FROM GENER"), 1);
    }
}

TEST_P(MainDataModule, NextIdRollsBackAndRaisesOnFailure) {
    db().exec("UPDATE GENER SET NEXT_ID = 42");
    db().exec("ALTER TABLE GENER ADD CONSTRAINT GENER_LIMIT CHECK (NEXT_ID < 43)");
    EXPECT_THROW(dm_->NextId(), kalvar::db::Error);
    EXPECT_EQ(db().scalar("SELECT NEXT_ID FROM GENER"), 42);
    db().exec("ALTER TABLE GENER DROP CONSTRAINT GENER_LIMIT");
    dm_->Polacz(db().database());  // statements prepared before the change keep the old check
    EXPECT_EQ(dm_->NextId(), 42);  // the failed call handed nothing out
}

TEST_P(MainDataModule, NextIdWaitsForAnotherUserOfTheCounter) {
    // Another user holds the counter row: our call waits, meets the conflict and tries again.
    kalvar::db::Connection other = kalvar::db::Connection::attach(db().database());
    kalvar::db::Transaction tr(other, kalvar::db::Isolation::Snapshot);
    kalvar::db::Statement(other, "UPDATE GENER SET NEXT_ID = 100").execute(tr);
    int got = 0;
    std::string error;
    std::thread user([&] {
        try {
            got = dm_->NextId();
        } catch (const std::exception& e) {
            error = e.what();
        }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    tr.commit();
    user.join();
    EXPECT_EQ(error, "");
    EXPECT_EQ(got, 100);
    EXPECT_EQ(db().scalar("SELECT NEXT_ID FROM GENER"), 101);
}

TEST_P(MainDataModule, ASaveAgainstARowAnotherWorkstationHoldsEndsWithItsMessage) {
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (7, 10, 5)");
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (7, 11, 1)");
    // Another workstation's save holds box 10 and does not commit.
    kalvar::db::Connection other = kalvar::db::Connection::attach(db().database());
    kalvar::db::Transaction tr(other, kalvar::db::Isolation::ReadCommitted);
    kalvar::db::Statement(other, "UPDATE KWOTY SET KWOTA = 9 WHERE PIT_ID = 7 AND NR_POLA = 10").execute(tr);

    dm_->Baza().setLockTimeout(1);
    try {
        SaveScope save(*dm_);
        rw_->OpenKwoty(7);
        rw_->WriteKwota(7, 11, recKwota{Currency(2), false});
        rw_->WriteKwota(7, 10, recKwota{Currency(6), false});
        rw_->CloseKwoty();
        save.Commit();
        ADD_FAILURE() << "saved";
    } catch (const kalvar::db::Error& e) {
        EXPECT_TRUE(e.isLockConflict());
        // The engine's own words only as the detail, never in the message itself, which names
        // the table and the wait, which runs out within the last second of the lock timeout.
        const auto czekano = kalvar::test::WaitedSeconds(e.what(), "KWOTY");
        ASSERT_TRUE(czekano) << e.what();
        EXPECT_LT(*czekano, 2.0);
        EXPECT_FALSE(e.detail().empty());
    }
    tr.rollback();
    // Nothing of the save stayed, and once the row is free the same save goes through.
    EXPECT_EQ(db().scalar("SELECT KWOTA FROM KWOTY WHERE PIT_ID = 7 AND NR_POLA = 11"), 1);
    {
        SaveScope save(*dm_);
        rw_->OpenKwoty(7);
        rw_->WriteKwota(7, 10, recKwota{Currency(6), false});
        rw_->CloseKwoty();
        save.Commit();
    }
    EXPECT_EQ(db().scalar("SELECT KWOTA FROM KWOTY WHERE PIT_ID = 7 AND NR_POLA = 10"), 6);

}

// Another workstation writes the marks a gateway's answer leaves on a set (sent mark, reference
// number) while this one saves the set's main return: they change no form, so the save waits
// for them to commit and goes through, and both stay.
TEST_P(MainDataModule, ASaveWaitsOutTheMarksOfAGatewaysAnswerInsteadOfFailing) {
    NowyZestaw(5);
    kalvar::db::Connection other = kalvar::db::Connection::attach(db().database());
    kalvar::db::Transaction znaczniki(other, kalvar::db::Isolation::ReadCommitted);
    kalvar::db::Statement(other, "UPDATE ZESTAW SET WYSLANO = 'T', NR_REFER = 'ref-ok' WHERE ZEST_ID = 5").execute(znaczniki);
    std::thread zatwierdza([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        znaczniki.commit();
    });
    kalvar::ZnacznikFormy forma;
    forma.Wczytany(5, false, 0);
    std::string blad;
    try {
        SaveScope save(*dm_);
        dm_->SprawdzZnacznik(forma);
        zest_->SetUrzad(5, "URZĄD");
        save.Commit();
    } catch (const std::exception& e) {
        blad = e.what();
    }
    zatwierdza.join();
    EXPECT_EQ(blad, "");
    EXPECT_EQ(forma.Wartosc(), 1);
    EXPECT_EQ(db().count("SELECT 1 FROM ZESTAW WHERE ZEST_ID = 5 AND NR_ZMIANY = 1 AND URZAD = 'URZĄD' "
                         "AND WYSLANO = 'T' AND NR_REFER = 'ref-ok'"),
              1);
}

TEST_P(MainDataModule, ARowASaveTakesStaysAsTheSaveReadsItUntilTheSaveEnds) {
    NowyZestaw(5);
    kalvar::db::Connection other = kalvar::db::Connection::attach(db().database());
    other.setLockTimeout(1);
    const auto urzad = [&] { return kalvar::trim(dm_->Zestaw_Info(5)->getString("URZAD")); };
    {
        SaveScope save(*dm_);
        EXPECT_FALSE(dm_->ZablokujWiersz("ZESTAW", "ZEST_ID", 6));
        EXPECT_TRUE(dm_->ZablokujWiersz("ZESTAW", "ZEST_ID", 5));
        // Another workstation cannot change it until the save ends.
        kalvar::db::Transaction tr(other, kalvar::db::Isolation::ReadCommitted);
        try {
            kalvar::db::Statement(other, "UPDATE ZESTAW SET URZAD = 'X' WHERE ZEST_ID = 5").execute(tr);
            ADD_FAILURE() << "changed under the save";
        } catch (const kalvar::db::Error& e) {
            EXPECT_TRUE(e.isLockConflict()) << e.what();
        }
        tr.rollback();
        EXPECT_EQ(urzad(), "");
        save.Commit();
    }

    // Another workstation holds a change when the save comes to the row: the save waits for it
    // and, once it is committed, reads it.
    kalvar::db::Transaction tr(other, kalvar::db::Isolation::ReadCommitted);
    kalvar::db::Statement(other, "UPDATE ZESTAW SET URZAD = 'INNY' WHERE ZEST_ID = 5").execute(tr);
    std::thread zatwierdza([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        tr.commit();
    });
    std::string przeczytany;
    {
        SaveScope save(*dm_);
        try {
            EXPECT_TRUE(dm_->ZablokujWiersz("ZESTAW", "ZEST_ID", 5));
            przeczytany = urzad();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
        }
        save.Commit();
    }
    zatwierdza.join();
    EXPECT_EQ(przeczytany, "INNY");
}

TEST_P(MainDataModule, IdsStayTakenWhenASaveRollsBack) {
    {
        SaveScope save(*dm_);
        EXPECT_EQ(dm_->NextId(), 1);
    }  // rolled back
    EXPECT_EQ(dm_->NextId(), 2);
}

TEST_P(MainDataModule, UpgradesAnOldDatabaseOnceAndLeaveANewOneAlone) {
    // An "old" database: no DZIECKO.WPIS_ID, no EPITY documents in Polish, no LEKI.
    db().toSchemaBeforeUpgrades();
    for (int i = 0; i < 3; ++i) db().exec("INSERT INTO DZIECKO (PODAT_ID, IMIE) VALUES (5, 'JAN')");
    db().exec("UPDATE GENER SET NEXT_ID = 10");
    dm_->Rozlacz();
    dm_->Polacz(db().database());

    dm_->AktualizujSchemat();
    EXPECT_EQ(db().count("SELECT * FROM RDB$INDICES WHERE TRIM(RDB$INDEX_NAME) = 'DZIECKO_WPIS_ID'"), 1);
    EXPECT_EQ(db().count("SELECT * FROM RDB$RELATION_FIELDS WHERE TRIM(RDB$RELATION_NAME) = 'EPITY' AND "
                         "TRIM(RDB$FIELD_NAME) IN ('XML_SEND_PL', 'XML_ANSW_PL')"),
              2);
    EXPECT_EQ(db().count("SELECT * FROM RDB$RELATIONS WHERE TRIM(RDB$RELATION_NAME) = 'LEKI'"), 1);
    EXPECT_EQ(db().count("SELECT DISTINCT WPIS_ID FROM DZIECKO WHERE WPIS_ID BETWEEN 10 AND 12"), 3);
    EXPECT_EQ(db().scalar("SELECT NEXT_ID FROM GENER"), 13);

    // The second run changes nothing, except giving an id to a child that has none.
    db().exec("INSERT INTO DZIECKO (PODAT_ID, IMIE, WPIS_ID) VALUES (5, 'EWA', 0)");
    Sent();
    dm_->AktualizujSchemat();
    EXPECT_EQ(Sent().ddl, 0);
    EXPECT_EQ(db().count("SELECT DISTINCT WPIS_ID FROM DZIECKO"), 4);
    EXPECT_EQ(db().scalar("SELECT MAX(WPIS_ID) FROM DZIECKO"), 13);

    // LEKI rows go with their set.
    NowyZestaw(1);
    dm_->WriteLeki(0, 1, "P", 3, "2+2");
    dm_->WriteLeki(0, 1, "M", 4, "1*3");
    EXPECT_EQ(dm_->ReadLeki(1, "P", 3).value_or(""), "2+2");
    EXPECT_THROW(dm_->WriteLeki(0, 1, "X", 5, "1"), kalvar::db::Error);  // a person is "P" or "M"
    db().exec("DELETE FROM ZESTAW WHERE ZEST_ID = 1");
    EXPECT_EQ(db().count("SELECT * FROM LEKI"), 0);
}

// Several workstations of an office open one database of an older release at the same moment:
// each runs the upgrade, and the ones that lose the race to make a column, the procedure or a
// trigger find it made and start all the same. The upgrade is done once; no stored value
// changes.
TEST_P(MainDataModule, WorkstationsOpeningAnOlderDatabaseAtOnceEachStartAndUpgradeItOnce) {
    // No statement of the program's may hold what the older release did not have.
    dm_->Rozlacz();
    const auto wiersze = [&](const std::string& sql) {
        kalvar::db::Transaction tr(db().connection(), kalvar::db::Isolation::ReadCommitted);
        std::vector<std::string> w;
        for (const auto& r : kalvar::db::query(db().connection(), tr, sql)) w.push_back(r.getString(0));
        tr.commit();
        return w;
    };
    const std::string dane =
        "SELECT 'Z' || ZEST_ID || '|' || COALESCE(NAZWISKO_POD, '-') || '|' || COALESCE(WYSLANO, '-') || '|' || "
        "COALESCE(NR_REFER, '-') FROM ZESTAW UNION ALL "
        "SELECT 'E' || NR_WPIS || '|' || ZEST_ID || '|' || STATUS || '|' || COALESCE(NR_REFER, '-') FROM EPITY UNION ALL "
        "SELECT 'A' || PIT_ID || '|' || ZEST_ID || '|' || SYMBOL FROM ZALACZ UNION ALL "
        "SELECT 'K' || PIT_ID || '|' || NR_POLA || '|' || KWOTY.KWOTA FROM KWOTY UNION ALL "
        "SELECT 'D' || PODAT_ID || '|' || IMIE FROM DZIECKO ORDER BY 1";
    constexpr int kDzieci = 3;
    // Three older releases: the previous one, the one before it (no change numbers yet), and
    // one before every upgrade. Each race is run twice: it is lost at another step each time.
    for (int runda = 0; runda < 6; ++runda) {
        SCOPED_TRACE("round " + std::to_string(runda));
        for (const char* t : {"EPITY", "KWOTY", "ZALACZ", "ZESTAW", "DZIECKO"}) db().exec(std::string("DELETE FROM ") + t);
        const int wydanie = runda % 3;
        if (wydanie == 2) db().toSchemaBeforeUpgrades();
        db().toGatewayMarksOf(wydanie == 2 ? kalvar::test::WersjaZnakow::BezOstatniego
                                           : kalvar::test::WersjaZnakow::NaZestawie);
        if (wydanie > 0) {
            db().exec("ALTER TABLE ZESTAW DROP NR_ZMIANY");
            db().exec("ALTER TABLE ZALACZ DROP NR_ZMIANY");
        }
        // The sets as the older release stored them.
        for (int z = 1; z <= 3; ++z) {
            const std::string id = std::to_string(z);
            db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, NAZWISKO_POD, WYSLANO, NR_REFER) VALUES (" + id +
                      ", 2023, 'PIT-37', '30', 'KOWALSKI', " + (z == 1 ? "'T', 'ref-1'" : "NULL, NULL") + ")");
            db().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + id + ", " + id +
                      "0, 1, 'PIT/O', '28', 'P')");
            db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + id + ", 52, 1234.56)");
        }
        db().exec("INSERT INTO EPITY (NR_WPIS, ZEST_ID, NR_REFER, RODZ, STATUS, DATA_WYSL) VALUES "
                  "(7, 1, 'ref-1', 'U', 200, '2024-04-10')");
        db().exec("INSERT INTO EPITY (NR_WPIS, ZEST_ID, NR_REFER, RODZ, STATUS, DATA_WYSL) VALUES "
                  "(8, 2, 'ref-2', 'U', 403, '2024-04-11')");
        // Children without an id only where the release had none: elsewhere the desks would meet
        // first over giving them one, and no more at the later steps.
        const int dzieci = wydanie == 2 ? kDzieci : 0;
        for (int i = 0; i < dzieci; ++i) db().exec("INSERT INTO DZIECKO (PODAT_ID, IMIE) VALUES (5, 'JAN')");
        const long long id = db().scalar("SELECT NEXT_ID FROM GENER");
        const std::vector<std::string> przed = wiersze(dane);

        std::vector<std::unique_ptr<Tdm>> stanowiska;
        for (int i = 0; i < 2; ++i) {
            stanowiska.push_back(std::make_unique<Tdm>());
            stanowiska.back()->Polacz(db().database());
        }
        std::latch start(2);
        std::string bledy[2];
        std::vector<std::thread> w;
        for (int i = 0; i < 2; ++i)
            w.emplace_back([&, i] {
                start.arrive_and_wait();
                try {
                    stanowiska[i]->AktualizujSchemat();
                } catch (const std::exception& e) {
                    bledy[i] = e.what();
                }
            });
        for (std::thread& t : w) t.join();
        ASSERT_EQ(bledy[0], "");
        ASSERT_EQ(bledy[1], "");

        EXPECT_EQ(wiersze(dane), przed);
        // Each child has an id of its own, from the counter.
        EXPECT_EQ(wiersze("SELECT DISTINCT WPIS_ID FROM DZIECKO WHERE WPIS_ID >= " + std::to_string(id)).size(),
                  std::size_t(dzieci));
        EXPECT_EQ(wiersze("SELECT Z.ZEST_ID FROM ZESTAW Z LEFT JOIN STAN_WYSYLKI S ON S.ZEST_ID = Z.ZEST_ID "
                          "WHERE Z.NR_ZMIANY <> 0 OR S.WPIS IS DISTINCT FROM (SELECT WPIS FROM EPITY_STAN(Z.ZEST_ID)) "
                          "UNION ALL SELECT PIT_ID FROM ZALACZ WHERE NR_ZMIANY <> 0"),
                  std::vector<std::string>{});
        EXPECT_EQ(wiersze("SELECT STATUS FROM STAN_WYSYLKI WHERE ZEST_ID = 2"), std::vector<std::string>{"403"});

        // Both desks work on: each records a send of its own and moves a form's number.
        for (int i = 0; i < 2; ++i) {
            Ted ed(*stanowiska[i]);
            recEPity r;
            r.Nr_Wpis = 20 + i;
            r.Zest_Id = 3;
            r.Nr_Refer = "ref-" + std::to_string(20 + i);
            r.Rodz = "U";
            r.Status = 200;
            r.Data_Wysl = *kalvar::Date::fromYmd(2024, 4, 12);
            EXPECT_NO_THROW(ed.ZapiszEPity(r));
            EXPECT_NO_THROW(stanowiska[i]->PrzesunZnacznik(3));
        }
        EXPECT_EQ(wiersze("SELECT Z.NR_ZMIANY || '|' || S.WPIS FROM ZESTAW Z JOIN STAN_WYSYLKI S ON S.ZEST_ID = Z.ZEST_ID "
                          "WHERE Z.ZEST_ID = 3"),
                  std::vector<std::string>{"2|21"});
        stanowiska.clear();

        // Upgraded, the database opens as any other.
        Tdm nastepny;
        nastepny.Polacz(db().database());
        nastepny.Baza().resetCounts();
        nastepny.AktualizujSchemat();
        EXPECT_EQ(nastepny.Baza().counts().ddl, 0);
    }
}

TEST_P(MainDataModule, CarriedAmountsAndSigningAmounts) {
    recPrzenies p{1, 2, "PIT/B", 1, "P", 30, Currency(0)};
    Sent();
    dm_->ZapiszPrzenies(p);  // 0 without a row: nothing
    EXPECT_EQ(Sent().writes(), 0);
    p.Kwota = Currency(100);
    dm_->ZapiszPrzenies(p);
    dm_->ZapiszPrzenies(p);  // the same amount again: untouched
    auto s = Sent();
    EXPECT_EQ(s.insert, 1);
    EXPECT_EQ(s.update, 0);
    p.Kwota = Currency(0);
    dm_->ZapiszPrzenies(p);
    EXPECT_EQ(Sent().update, 1);
    EXPECT_EQ(db().scalar("SELECT KWOTA FROM PRZENIES"), 0);
    // Two rows differing only in the form id: the first one's amount.
    db().exec("INSERT INTO PRZENIES (ZEST_ID, PIT_ID, SYMBOL, NR_ZAL, RODZ, NR_POLA, KWOTA) VALUES (1, 1, 'PIT/B', 1, 'P', 30, 7)");
    EXPECT_EQ(dm_->GetKwotaPrzenies(1, "PIT/B", 1, "P", 30).raw(), 70000);
    EXPECT_EQ(dm_->GetKwotaPrzenies(1, "PIT/B", 2, "P", 30).raw(), 0);

    dm_->ZapiszPodpis("O'BRIEN", 2023, Currency::fromRaw(1234567));
    dm_->ZapiszPodpis("O'BRIEN", 2023, Currency::fromRaw(7654321));
    EXPECT_EQ(db().count("SELECT * FROM PODPIS"), 1);
    EXPECT_EQ(dm_->GetKwotaPodpis(2023, "O'BRIEN").raw(), 7654300);  // two decimals
    EXPECT_TRUE(dm_->JestPodpis("O'BRIEN", 2023));
    EXPECT_FALSE(dm_->JestPodpis("O'BRIEN", 2022));
}

TEST_P(MainDataModule, LookUpsBindTextsWithApostrophes) {
    NowyZestaw(1);
    db().exec("UPDATE ZESTAW SET NIP_PES_POD = ' 123 ', NAZWISKO_POD = 'O''BRIEN', IMIE_POD = 'SEAN', "
              "NAZWISKO_MAL = ' X ', DATAUR_POD = '1980-02-03' WHERE ZEST_ID = 1");
    recNID pod, mal;
    dm_->GetNIDPod(1, pod);
    dm_->GetNIDMal(1, mal);
    EXPECT_EQ(pod.NipPes, "123");
    EXPECT_EQ(pod.Nazwisko, "O'BRIEN");
    EXPECT_EQ(pod.DataUr.toIso(), "1980-02-03");
    EXPECT_EQ(mal.Nazwisko, " X ");  // the spouse's texts as stored
    EXPECT_TRUE(mal.DataUr.isZero());
    EXPECT_TRUE(dm_->JestZestaw("PIT-37", "O'BRIEN", "SEAN", " 123 ", 2023));
    EXPECT_FALSE(dm_->JestZestaw("PIT-37", "O'BRIEN", "SEAN", " 123 ", 2022));
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, NAZWISKO_POD) VALUES (77, 2022, 'PIT-36', '30', 'NOWAK')");
    EXPECT_TRUE(dm_->JestZestaw("PIT-36", "NOWAK", "", "", 2022));  // no identifier, no first name

    // A text longer than its column finds nothing instead of failing the look-up.
    const std::string tooLong(60, '1');
    EXPECT_EQ(dm_->GetPodatId(tooLong), 0);
    EXPECT_FALSE(dm_->JestPodpis(tooLong, 2023));
    EXPECT_FALSE(dm_->JestZestaw("PIT-37", std::string(100, 'N'), "SEAN", tooLong, 2023));
    EXPECT_FALSE(dm_->ReadPod_Update(tooLong).has_value());
    EXPECT_EQ(dm_->GetPitId(1, std::string(20, 'S'), 1, "P"), 0);

    db().exec("INSERT INTO PODATNIK (PODAT_ID, NIP_PES_POD, KONTO_POD) VALUES (9, 'A''B', '12 3456')");
    EXPECT_EQ(dm_->GetPodatId("A'B"), 9);
    EXPECT_EQ(dm_->GetKontoPod("A'B"), "12 3456");
    EXPECT_FALSE(dm_->MaDzieci("A'B"));
    EXPECT_FALSE(dm_->MaDzieci("nobody"));
    db().exec("INSERT INTO DZIECKO (PODAT_ID, IMIE) VALUES (9, 'ALA')");
    EXPECT_TRUE(dm_->MaDzieci("A'B"));

    Zalacznik(1, 11, "PIT/B", "P", 1);
    Zalacznik(1, 12, "PIT/B", "M", 1);
    EXPECT_EQ(dm_->IloscPitB(1, "P"), 1);
    EXPECT_EQ(dm_->GetPitId(1, "PIT/B", 1, "M"), 12);
    recZalacz z;
    dm_->GetZalacz(12, z);
    EXPECT_EQ(z.Symbol, "PIT/B");
    EXPECT_EQ(z.Rodz, "M");
    dm_->SetIloscPitB(1, "X", 3);  // anything but "P" is the spouse
    EXPECT_EQ(db().scalar("SELECT PITB_MAL FROM ZESTAW"), 3);
}

TEST_P(MainDataModule, SideTablesWriteOnlyWhatChanged) {
    NowyZestaw(1);
    recDlaPitO limity{Currency(100), Currency(200), Currency::fromRaw(12345)};
    Sent();
    // Twice with the same limits: written once, the row and the stamps of the set's PIT/O.
    dm_->WriteDla_PitO(1, limity);
    dm_->WriteDla_PitO(1, limity);
    EXPECT_EQ(Sent().writes(), 2);
    EXPECT_EQ(dm_->GetMaxOdPodat(1).raw(), 12345);
    limity.Max_Od_Podat = Currency(0);
    dm_->WriteDla_PitO(1, limity);
    EXPECT_EQ(Sent().update, 2);

    recKwotyMies mies;
    mies.Ms[0] = {Currency(0), false};  // January 0, the other months empty
    mies.Ms[11] = {Currency::fromRaw(5), false};
    dm_->WriteKwoty_Mies(1, 40, mies);
    dm_->WriteKwoty_Mies(1, 40, mies);
    EXPECT_EQ(Sent().writes(), 1);
    auto back = dm_->ReadKwoty_Mies(1, 40);
    ASSERT_TRUE(back);
    EXPECT_FALSE(back->Ms[0].Pusta);
    EXPECT_TRUE(back->Ms[1].Pusta);
    EXPECT_EQ(back->Ms[11].Kwota.raw(), 5);
    mies.Ms[0] = {};  // 0 becomes empty: a change
    dm_->WriteKwoty_Mies(1, 40, mies);
    EXPECT_EQ(Sent().update, 1);
    EXPECT_FALSE(dm_->ReadKwoty_Mies(1, 41));

    dm_->WriteKwota_ZG(2, 7, {{Currency(10), false}, {}, {Currency(3), false}});
    auto zg = dm_->ReadKwota_ZG(2, 7);
    ASSERT_TRUE(zg);
    EXPECT_EQ(zg->Przych.Kwota.raw(), Currency(10).raw());
    EXPECT_TRUE(zg->Koszty.Pusta);
    dm_->WriteUtrata_Prawa(1, {Currency(1), Currency(2), Currency(3), Currency(4)});
    EXPECT_EQ(dm_->ReadUtrata_Prawa(1)->Rol_Mal.raw(), Currency(4).raw());
    dm_->WriteWydanie(1, {2, {Currency(50), false}, {Currency(20), false}, Date::fromYmd(2024, 4, 30).value()});
    EXPECT_EQ(dm_->ReadWydanie(1)->Odb_Data.toIso(), "2024-04-30");
    dm_->WriteNotatki(1, "Notatka: Łódź");
    EXPECT_EQ(dm_->ReadNotatki(1), "Notatka: Łódź");
}

// The rehabilitation expenses: a row per set and person, read back as written, written only when
// something changed; a refused write leaves no transaction running.
TEST_P(MainDataModule, RehabilitationRowsPerPersonWrittenWhenChanged) {
    NowyZestaw(1);
    EXPECT_FALSE(dm_->ReadOdl_Rehab(1, "P"));
    recOdlRehab r;
    r.Ms[0] = Currency::fromRaw(1500000);
    r.Ms[11] = Currency(-3);
    r.Lim[1] = Currency(3000);
    r.NieLim[2] = Currency::fromRaw(12345);
    r.Opis[0] = "Turnus w Ciechocinku";
    r.Opis[2] = std::string(55, 'X');
    Sent();
    dm_->WriteOdl_Rehab(0, 0, 1, "P", r);
    dm_->WriteOdl_Rehab(0, 0, 1, "P", r);
    EXPECT_EQ(Sent().writes(), 1);
    dm_->WriteOdl_Rehab(0, 0, 1, "M", recOdlRehab{});

    auto p = dm_->ReadOdl_Rehab(1, "P");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Ms[0].raw(), 1500000);
    EXPECT_EQ(p->Ms[11].raw(), Currency(-3).raw());
    EXPECT_EQ(p->Ms[5].raw(), 0);
    EXPECT_EQ(p->Lim[1].raw(), Currency(3000).raw());
    EXPECT_EQ(p->NieLim[2].raw(), 12345);
    EXPECT_EQ(p->Opis[0], "Turnus w Ciechocinku");
    EXPECT_EQ(p->Opis[2], std::string(50, 'X'));
    auto m = dm_->ReadOdl_Rehab(1, "M");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Lim[1].raw(), 0);
    EXPECT_EQ(db().count("SELECT * FROM ODL_REHAB"), 2);

    r.Lim[1] = Currency(2000);
    dm_->WriteOdl_Rehab(0, 0, 1, "P", r);
    EXPECT_EQ(Sent().update, 1);
    EXPECT_EQ(dm_->ReadOdl_Rehab(1, "P")->Lim[1].raw(), Currency(2000).raw());

    EXPECT_ANY_THROW(dm_->WriteOdl_Rehab(0, 0, 1, "PM", r));  // a person is one letter
    EXPECT_FALSE(dm_->trOdl_Rehab.Active());
    EXPECT_ANY_THROW(dm_->WriteLeki(0, 1, "X", 1, "1"));
    EXPECT_FALSE(dm_->trLeki.Active());
}

TEST_P(MainDataModule, ListOfSetsMarks) {
    recZestawy r;
    r.Cel_Zloz = 2;
    r.Nr_Refer = "ABC";
    r.Odb_Data = Date::fromYmd(2023, 4, 5).value();
    Tdm::qZestawyCalcFields(r);
    EXPECT_FALSE(r.Korekta.empty());
    EXPECT_EQ(r.eStatus.size(), 2 * r.Korekta.size());
    EXPECT_EQ(r.Str_Odb_Data, "");
    r.Nr_Refer.clear();
    r.Wyslano = "t";
    r.Cel_Zloz = 1;
    Tdm::qZestawyCalcFields(r);
    EXPECT_EQ(r.Korekta, "");
    EXPECT_FALSE(r.eStatus.empty());
    EXPECT_EQ(r.Str_Odb_Data, "05-04-2023");

    NowyZestaw(3);
    db().exec("UPDATE ZESTAW SET NAZWISKO_POD = 'B' WHERE ZEST_ID = 3");
    NowyZestaw(4);
    db().exec("UPDATE ZESTAW SET NAZWISKO_POD = 'A', CEL_ZLOZ = 2 WHERE ZEST_ID = 4");
    NowyZestaw(5, 2022);
    auto lista = dm_->OpenZestawy(2023);
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].Zest_Id, 4);
    EXPECT_FALSE(lista[0].Korekta.empty());
    dm_->UsunZestaw(4);
    EXPECT_EQ(dm_->OpenZestawy(2023).size(), 1u);
}

TEST_P(MainDataModule, TheListOfSetsAndThePickersOfPersonsGoInThePolishAlphabet) {
    // Stored in a shuffled order; Polish letters sort after their base letter, not after "Z".
    const std::vector<std::string> nazwiska{"ŻAK", "NOWAK", "ŁOŚ", "CZAJKA", "ĆWIKŁA", "LIS", "ŚLIWA", "SOWA", "ĘCKA", "EWA"};
    const std::vector<std::string> oczekiwane{"CZAJKA", "ĆWIKŁA", "EWA", "ĘCKA", "LIS", "ŁOŚ", "NOWAK", "SOWA", "ŚLIWA", "ŻAK"};
    int id = 100;
    for (const std::string& n : nazwiska) {
        ++id;
        NowyZestaw(id);
        db().exec("UPDATE ZESTAW SET NAZWISKO_POD = '" + n + "' WHERE ZEST_ID = " + std::to_string(id));
        db().exec("INSERT INTO PODATNIK (PODAT_ID, NAZWISKO_POD, IMIE_POD, NAZWISKO_MAL, IMIE_MAL) VALUES (" +
                  std::to_string(id) + ", '" + n + "', 'JAN', '" + n + "', 'EWA')");
    }
    std::vector<std::string> zestawy, podatnicy, malzonkowie;
    for (const recZestawy& z : dm_->OpenZestawy(2023)) zestawy.push_back(z.Nazwisko_Pod);
    for (const recPodUpdate& p : dm_->OpenPodat(false)) podatnicy.push_back(p.Nazwisko_Pod);
    for (const recPodUpdate& p : dm_->OpenPodat(true)) malzonkowie.push_back(p.Nazwisko_Pod);
    EXPECT_EQ(zestawy, oczekiwane);
    EXPECT_EQ(podatnicy, oczekiwane);
    EXPECT_EQ(malzonkowie, oczekiwane);
}

TEST_P(MainDataModule, ConnectsToTheDatabaseOfKalvarIni) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("kalvar-ini-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    Tdm other;
    other.FolderProgramu = dir.string();
    EXPECT_EQ(other.PlikBazy(), "");
    EXPECT_FALSE(other.PolaczBaze());  // no key Plik: an empty name fails
    std::ofstream(dir / "Kalvar.ini") << "[Baza]\nPlik=" << db().database() << "\n";
    EXPECT_EQ(other.PlikBazy(), db().database());
    EXPECT_TRUE(other.PolaczBaze());
    other.Rozlacz();
    fs::remove_all(dir);
}

TEST_P(MainDataModule, AConnectionBegunAtStartIsTakenOnlyByTheConnectOfItsDatabase) {
    namespace fs = std::filesystem;
    const std::string missing = "/nonexistent/folder/none.fdb";
    struct Case {
        const char* name;
        std::string ini;       // [Baza] Plik when the connection is begun
        std::string connect;   // what is connected to then
        bool connected;
    } const cases[] = {
        {"its database", db().database(), db().database(), true},
        {"its database is missing: the engine's error", missing, missing, false},
        {"another database than begun", missing, db().database(), true},
        {"the begun one is not taken for another", db().database(), missing, false},
    };
    const fs::path dir = fs::temp_directory_path() / ("kalvar-begun-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(dir / "Kalvar.ini") << "[Baza]\nPlik=" << c.ini << "\n";
        Tdm other;
        other.FolderProgramu = dir.string();
        other.ZacznijPolaczenie();
        EXPECT_EQ(other.PolaczBaze(c.connect), c.connected);
        EXPECT_EQ(other.Polaczona(), c.connected);
        if (c.connected) {
            EXPECT_EQ(other.Baza().database(), c.connect);
            EXPECT_EQ(other.BladPolaczenia(), "");
            kalvar::db::Transaction tr(other.Baza(), kalvar::db::Isolation::Snapshot);
            EXPECT_EQ(kalvar::db::Statement(other.Baza(), "SELECT COUNT(*) FROM GENER").first(tr)->getInt(0), 1);
        } else {
            EXPECT_NE(other.BladPolaczenia().find("none.fdb"), std::string::npos) << other.BladPolaczenia();
        }
        // Taken once: the next connect attaches anew.
        EXPECT_TRUE(other.PolaczBaze(db().database()));
        EXPECT_EQ(other.Baza().database(), db().database());
    }
    fs::remove_all(dir);
}

// ---- the one-transaction save

TEST_P(MainDataModule, ASaveCommitsOnceAndAFailureInTheMiddleLeavesTheFormAsBefore) {
    NowyZestaw(1);
    db().exec("UPDATE ZESTAW SET URZAD = 'STARY', NAZWISKO_POD = 'KOWALSKI' WHERE ZEST_ID = 1");
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (1, 10, 100)");
    db().exec("INSERT INTO TEKSTY (PIT_ID, NR_POLA, TEKST) VALUES (1, 1500, 'stary')");
    auto snapshot = [&] {
        return std::to_string(db().scalar("SELECT KWOTA FROM KWOTY WHERE PIT_ID = 1 AND NR_POLA = 10")) + "|" +
               std::to_string(db().count("SELECT * FROM KWOTY")) + "|" +
               std::to_string(db().count("SELECT * FROM ZESTAW WHERE URZAD = 'STARY' AND NAZWISKO_POD = 'KOWALSKI'")) + "|" +
               std::to_string(db().count("SELECT * FROM TEKSTY WHERE TEKST = 'stary'")) + "|" +
               std::to_string(db().count("SELECT * FROM PRZENIES"));
    };
    const std::string before = snapshot();

    // The save of one form: box values, header columns, a carried amount ... and then a failure.
    auto save = [&](bool fail) {
        SaveScope scope(*dm_);
        rw_->OpenKwoty(1);
        rw_->WriteKwota(1, 10, {Currency(200), false});
        rw_->WriteKwota(1, 11, {Currency(5), false});
        rw_->CloseKwoty();
        zest_->SetUrzad(1, "NOWY");
        zest_->SetNazwisko_POD(1, "O'BRIEN");
        rw_->StoreTekst(1, 1500, "nowy");
        dm_->ZapiszPrzenies({1, 1, "PIT/B", 1, "P", 30, Currency(7)});
        if (fail) throw std::runtime_error("injected");
        scope.Commit();
    };
    EXPECT_THROW(save(true), std::runtime_error);
    EXPECT_EQ(snapshot(), before);

    // A database error in the middle (a text too long for its column) does the same.
    EXPECT_THROW(
        {
            SaveScope scope(*dm_);
            zest_->SetUrzad(1, "NOWY");
            rw_->OpenKwoty(1);
            rw_->WriteKwota(1, 10, {Currency(300), false});
            rw_->CloseKwoty();
            kalvar::db::Statement bad(dm_->Baza(), "UPDATE ZESTAW SET GLOWNY = ? WHERE ZEST_ID = 1");
            bad.setString(0, std::string(11, 'X')).execute(*dm_->SaveTransaction());
            scope.Commit();
        },
        kalvar::db::Error);
    EXPECT_EQ(snapshot(), before);

    // Nothing is visible to others until the one commit.
    {
        SaveScope scope(*dm_);
        zest_->SetUrzad(1, "NOWY");
        EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE URZAD = 'NOWY'"), 0);
        scope.Commit();
    }
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE URZAD = 'NOWY'"), 1);
    save(false);
    EXPECT_EQ(db().scalar("SELECT KWOTA FROM KWOTY WHERE PIT_ID = 1 AND NR_POLA = 10"), 200);
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE NAZWISKO_POD = 'O''BRIEN'"), 1);
}

TEST_P(MainDataModule, AFailedInnerSaveStopsTheOuterCommit) {
    NowyZestaw(1);
    SaveScope outer(*dm_);
    try {
        SaveScope inner(*dm_);
        zest_->SetUrzad(1, "X");
        throw std::runtime_error("inner");
    } catch (const std::runtime_error&) {
    }
    EXPECT_THROW(outer.Commit(), kalvar::db::Error);
}

TEST_P(MainDataModule, BreakdownItemsOfOneBoxAreKeptApartAndEachWriteIsCommitted) {
    const int a = dm_->DodajSklad_Sum(10, 52, "Umowa zlecenie", Currency::fromRaw(1005000));
    const int b = dm_->DodajSklad_Sum(10, 52, std::string(60, 'x'), Currency::fromRaw(-202500));
    dm_->DodajSklad_Sum(10, 53, "inne pole", 7);
    dm_->DodajSklad_Sum(11, 52, "inny formularz", 8);
    EXPECT_LT(a, b);
    // Committed at once: another connection sees the rows.
    EXPECT_EQ(db().count("SELECT * FROM SKLAD_SUM WHERE PIT_ID = 10 AND NR_POLA = 52"), 2);

    auto rows = dm_->OpenSklad_Sum(10, 52);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Wpis_Id, a);
    EXPECT_EQ(rows[0].Opis, "Umowa zlecenie");
    EXPECT_EQ(rows[0].Kwota.raw(), 1005000);
    EXPECT_EQ(rows[1].Opis, std::string(50, 'x'));  // cut to its column
    EXPECT_EQ(rows[1].Pit_Id, 10);
    EXPECT_EQ(rows[1].Nr_Pola, 52);

    dm_->ZmienSklad_Sum(b, "Zwrot", Currency::fromRaw(-1));
    dm_->UsunSklad_Sum(a);
    rows = dm_->OpenSklad_Sum(10, 52);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Opis, "Zwrot");
    EXPECT_EQ(rows[0].Kwota.raw(), -1);
    EXPECT_EQ(dm_->OpenSklad_Sum(11, 52).size(), 1u);
    EXPECT_TRUE(dm_->OpenSklad_Sum(12, 52).empty());
}

TEST_P(MainDataModule, AFailedSmallWriteIsRolledBackAndLeavesNoTransactionRunning) {
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, NOTATKI) VALUES (1, 2023, 'PIT-37', '30', 'stara')");
    db().exec("INSERT INTO PODATNIK (PODAT_ID, NOTATKI) VALUES (2, 'stara')");
    db().exec("CREATE EXCEPTION E_ZAPIS 'zapis odrzucony'");
    db().exec("CREATE TRIGGER T_ZESTAW FOR ZESTAW BEFORE UPDATE AS BEGIN EXCEPTION E_ZAPIS; END");
    db().exec("CREATE TRIGGER T_PODATNIK FOR PODATNIK BEFORE UPDATE AS BEGIN EXCEPTION E_ZAPIS; END");
    // Neither statement was prepared before on the module's connection, so both see the triggers.
    EXPECT_ANY_THROW(dm_->WriteNotatki(1, "nowa"));
    EXPECT_FALSE(dm_->trNotatki.Active());
    EXPECT_ANY_THROW(dm_->WritePod_Notatki(2, "nowa"));
    EXPECT_FALSE(dm_->trPod_Notatki.Active());
    EXPECT_EQ(dm_->ReadPod_Notatki(2), "stara");

    db().exec("CREATE TRIGGER T_KWOTY_MIES FOR KWOTY_MIES BEFORE INSERT AS BEGIN EXCEPTION E_ZAPIS; END");
    recKwotyMies mies;
    mies.Ms[2] = {Currency(100), false};
    EXPECT_ANY_THROW(dm_->WriteKwoty_Mies(3, 25, mies));
    EXPECT_FALSE(dm_->trKwoty_Mies.Active());
    EXPECT_FALSE(dm_->ReadKwoty_Mies(3, 25));
}

KALVAR_DATABASE_BACKENDS(MainDataModule);

}  // namespace
