// The box-value store on a real database: null versus 0, write only when different, the cut of
// TEKSTY, reads and writes after Close, and the buffered writer.
#include <gtest/gtest.h>

#include <optional>

#include "support/StorageFixture.h"

using kalvar::Date;
using kalvar::SaveScope;

namespace {

class BoxValues : public StorageTest {};

struct KwotaCase {
    const char* name;
    std::optional<std::optional<std::int64_t>> stored;  // no row / row with null / row with amount
    recKwota write;
    std::optional<std::int64_t> expectNumeric;  // std::nullopt: null
    bool expectRow;
    long inserts, updates;
};

TEST_P(BoxValues, WriteKwotaKeepsNullAndZeroApart) {
    const KwotaCase cases[] = {
        {"5 empty stores 5", std::nullopt, {Currency(5), true}, 50000, true, 1, 0},
        {"empty over 0 sets null", std::optional<std::int64_t>(0), {Currency(0), true}, std::nullopt, true, 0, 1},
        {"0 over null sets 0", std::optional<std::int64_t>(), {Currency(0), false}, 0, true, 0, 1},
        {"empty for a new box inserts null", std::nullopt, {Currency(0), true}, std::nullopt, true, 1, 0},
        {"same amount sends nothing", std::optional<std::int64_t>(12345), {Currency::fromRaw(12345), false}, 12345, true, 0, 0},
        {"empty over null sends nothing", std::optional<std::int64_t>(), {Currency(0), true}, std::nullopt, true, 0, 0},
        {"last digit differs", std::optional<std::int64_t>(12345), {Currency::fromRaw(12346), false}, 12346, true, 0, 1},
    };
    int pit = 100;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ++pit;
        if (c.stored) {
            char lit[32] = "NULL";
            if (c.stored->has_value())
                std::snprintf(lit, sizeof lit, "%lld.%04lld", static_cast<long long>(**c.stored / 10000),
                              static_cast<long long>(**c.stored % 10000));
            const std::string v = lit;
            db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(pit) + ", 7, " + v + ")");
        }
        rw_->OpenKwoty(pit);
        Sent();
        rw_->WriteKwota(pit, 7, c.write);
        auto sent = Sent();
        rw_->CloseKwoty();
        EXPECT_EQ(sent.insert, c.inserts);
        EXPECT_EQ(sent.update, c.updates);
        rw_->OpenKwoty(pit);
        recKwota back = rw_->ReadKwota(pit, 7);
        rw_->CloseKwoty();
        EXPECT_EQ(back.Pusta, !c.expectNumeric.has_value());
        EXPECT_EQ(back.Kwota.raw(), c.expectNumeric.value_or(0));
    }
}

TEST_P(BoxValues, ReadKwotaOfMissingNullAndZero) {
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (1, 10, NULL)");
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (1, 11, 0)");
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (1, 12, 922337203685477.5807)");
    rw_->OpenKwoty(1);
    EXPECT_TRUE(rw_->ReadKwota(1, 9).Pusta);
    EXPECT_TRUE(rw_->ReadKwota(1, 10).Pusta);
    EXPECT_FALSE(rw_->ReadKwota(1, 11).Pusta);
    // The largest stored amount is read exactly; as a box value it is refused (no entry takes
    // more than kMaxKwotaWpisu): the box reads empty and the caller hears what was stored.
    EXPECT_EQ(rw_->StanKwot().at(12), 9223372036854775807LL);
    std::optional<Currency> pominieta;
    const recKwota k = rw_->ReadKwota(1, 12, &pominieta);
    EXPECT_TRUE(k.Pusta);
    EXPECT_EQ(k.Kwota.raw(), 0);
    ASSERT_TRUE(pominieta);
    EXPECT_EQ(pominieta->raw(), 9223372036854775807LL);
    rw_->ReadKwota(1, 11, &pominieta);
    EXPECT_FALSE(pominieta);
    rw_->CloseKwoty();
}

TEST_P(BoxValues, TextsDatesTicksFollowTheirRules) {
    db().exec("INSERT INTO TEKSTY (PIT_ID, NR_POLA, TEKST) VALUES (1, 2, 'abc')");
    db().exec("INSERT INTO LOGICZNE (PIT_ID, NR_POLA, NUMER, ZAZN) VALUES (1, 5, 0, 'T')");
    db().exec("INSERT INTO LOGICZNE (PIT_ID, NR_POLA, NUMER, ZAZN) VALUES (1, 6, 0, 't')");
    db().exec("INSERT INTO DATY (PIT_ID, NR_POLA, DATA) VALUES (1, 8, '2023-05-01')");
    rw_->OpenTekstyDatyLogiczneKwoty(1);
    rw_->OpenOpisy(1);
    Sent();
    rw_->WriteTekst(1, 1, "");             // empty, no row: nothing
    rw_->WriteTekst(1, 2, "ABC");          // differs in case only: update
    rw_->WriteTekst(1, 3, std::string(60, 'x') + std::string(60, 'y'));  // 120 characters
    rw_->WriteOpis(1, 4, "");              // a long text is inserted even empty
    rw_->WriteData(1, 9, Date());          // date 0 for a new box: nothing
    rw_->WriteData(1, 8, Date());          // date 0 over a stored date: stores the date 0
    rw_->WriteZazn(1, 7, 0, false);        // not ticked, no row: nothing
    rw_->WriteZazn(1, 7, 1, true);         // ticked: "T"
    rw_->WriteZazn(1, 5, 0, false);        // "T" becomes "N"
    auto sent = Sent();
    EXPECT_EQ(sent.insert, 3);
    EXPECT_EQ(sent.update, 3);
    EXPECT_FALSE(rw_->ReadZazn(1, 6, 0));  // lower-case t is not a tick
    rw_->CloseTekstyDatyLogiczneKwoty();
    rw_->CloseOpisy();

    EXPECT_EQ(db().count("SELECT * FROM TEKSTY WHERE PIT_ID = 1 AND NR_POLA = 1"), 0);
    rw_->OpenTekstyDatyLogiczne(1);
    rw_->OpenOpisy(1);
    EXPECT_EQ(rw_->ReadTekst(1, 2), "ABC");
    EXPECT_EQ(rw_->ReadTekst(1, 3), std::string(60, 'x') + std::string(40, 'y'));
    EXPECT_EQ(rw_->ReadOpis(1, 4), "");
    EXPECT_EQ(db().count("SELECT * FROM OPISY WHERE PIT_ID = 1 AND NR_POLA = 4"), 1);
    EXPECT_TRUE(rw_->ReadData(1, 9).isZero());
    EXPECT_EQ(db().count("SELECT * FROM DATY WHERE PIT_ID = 1 AND NR_POLA = 8 AND DATA = '1899-12-30'"), 1);
    EXPECT_TRUE(rw_->ReadZazn(1, 7, 1));
    EXPECT_FALSE(rw_->ReadZazn(1, 7, 0));
    EXPECT_FALSE(rw_->ReadZazn(1, 5, 0));
    EXPECT_EQ(db().count("SELECT * FROM LOGICZNE WHERE PIT_ID = 1 AND NR_POLA = 7"), 1);
    // Writing the 120 characters again changes nothing: compared as stored.
    Sent();
    rw_->WriteTekst(1, 3, std::string(60, 'x') + std::string(60, 'y'));
    EXPECT_EQ(Sent().writes(), 0);
    rw_->CloseTekstyDatyLogiczne();
    rw_->CloseOpisy();
}

TEST_P(BoxValues, TheCutOfTekstyCountsLettersNotBytes) {
    std::string zz;
    for (int i = 0; i < 120; ++i) zz += "ż";  // two bytes each in UTF-8, one in the column
    rw_->OpenTeksty(1);
    rw_->WriteTekst(1, 1, zz);
    rw_->CloseTeksty();
    rw_->OpenTeksty(1);
    EXPECT_EQ(rw_->ReadTekst(1, 1), zz.substr(0, 200));
    Sent();
    rw_->WriteTekst(1, 1, zz);  // the same long text again: compared as stored, nothing sent
    EXPECT_EQ(Sent().writes(), 0);
    rw_->CloseTeksty();
}

TEST_P(BoxValues, ReadsAndWritesAfterCloseDoNothing) {
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (1, 1, 5)");
    db().exec("INSERT INTO TEKSTY (PIT_ID, NR_POLA, TEKST) VALUES (1, 1, 'a')");
    rw_->OpenTekstyDatyLogiczneKwoty(1);
    rw_->CloseTekstyDatyLogiczneKwoty();
    Sent();
    EXPECT_TRUE(rw_->ReadKwota(1, 1).Pusta);
    EXPECT_EQ(rw_->ReadTekst(1, 1), "");
    EXPECT_FALSE(rw_->ReadZazn(1, 1, 0));
    rw_->WriteKwota(1, 1, {Currency(9), false});
    rw_->WriteTekst(1, 1, "b");
    rw_->WriteData(1, 1, Date::fromSerial(45000));
    rw_->WriteZazn(1, 1, 0, true);
    EXPECT_EQ(Sent().total(), 0);
    EXPECT_EQ(db().scalar("SELECT KWOTA FROM KWOTY WHERE PIT_ID = 1"), 5);
}

TEST_P(BoxValues, AnotherFormsBoxIsLookedUpNotDuplicated) {
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (2, 1, 5)");
    rw_->OpenKwoty(1);
    EXPECT_EQ(rw_->ReadKwota(2, 1).Kwota.raw(), 50000);
    rw_->WriteKwota(2, 1, {Currency(6), false});
    rw_->CloseKwoty();
    EXPECT_EQ(db().scalar("SELECT KWOTA FROM KWOTY WHERE PIT_ID = 2 AND NR_POLA = 1"), 6);
}

TEST_P(BoxValues, UnchangedSaveOf300BoxesSendsNoWrite) {
    rw_->OpenKwoty(7);
    for (int n = 1; n <= 300; ++n) rw_->WriteKwota(7, n, {Currency::fromRaw(n * 1234567LL), false});
    rw_->CloseKwoty();
    Sent();
    rw_->OpenKwoty(7);
    for (int n = 1; n <= 300; ++n) rw_->WriteKwota(7, n, rw_->ReadKwota(7, n));
    rw_->CloseKwoty();
    auto sent = Sent();
    EXPECT_EQ(sent.writes(), 0);
    EXPECT_EQ(sent.select, 1);  // one query fetched the form's rows
}

// The KWOTY rows of form `pit` as "box=value" (NULL for a null amount).
std::string Wiersze(kalvar::test::TempDatabase& db, int pit) {
    kalvar::db::Transaction tr(db.connection(), kalvar::db::Isolation::ReadCommitted);
    std::string w;
    for (const kalvar::db::Row& r : kalvar::db::Statement(db.connection(),
                                                          "SELECT NR_POLA, KWOTA FROM KWOTY WHERE PIT_ID = ? ORDER BY NR_POLA")
                                        .setInt(0, pit)
                                        .open(tr)
                                        .all())
        w += std::to_string(r.getInt(0)) + "=" + (r.isNull(1) ? "NULL" : std::to_string(r.getNumeric(1))) + " ";
    tr.commit();
    return w;
}

TEST_P(BoxValues, AnAmountChangedElsewhereAfterItWasReadIsNotWrittenOver) {
    // A save reads the form's rows, writes box 6, and another workstation commits a change of
    // box 7 before this save writes it: the write is refused, and the save rolled back leaves
    // the rows as the other workstation left them.
    struct Przypadek {
        const char* opis;
        const char* zapisana;  // box 7 as stored at the read, nullptr for no row
        const char* inna;      // the other workstation's statement, on box 7 of the form
    };
    const Przypadek przypadki[] = {
        {"an amount changed", "5", "UPDATE KWOTY SET KWOTA = 9 WHERE PIT_ID = ? AND NR_POLA = 7"},
        {"a null given an amount", "NULL", "UPDATE KWOTY SET KWOTA = 9 WHERE PIT_ID = ? AND NR_POLA = 7"},
        {"an amount emptied", "5", "UPDATE KWOTY SET KWOTA = NULL WHERE PIT_ID = ? AND NR_POLA = 7"},
        {"the row deleted", "5", "DELETE FROM KWOTY WHERE PIT_ID = ? AND NR_POLA = 7"},
        {"a row added", nullptr, "INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (?, 7, 9)"},
    };
    kalvar::db::Connection inna = kalvar::db::Connection::attach(db().database());
    int pit = 300;
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ++pit;
        if (p.zapisana)
            db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(pit) + ", 7, " + p.zapisana + ")");
        std::string poInnej;
        try {
            SaveScope zapis(*dm_);
            rw_->OpenKwoty(pit);
            rw_->WriteKwota(pit, 6, {Currency(1), false});
            kalvar::db::Transaction tr(inna, kalvar::db::Isolation::ReadCommitted);
            kalvar::db::Statement(inna, p.inna).setInt(0, pit).execute(tr);
            tr.commit();
            poInnej = Wiersze(db(), pit);
            rw_->WriteKwota(pit, 7, {Currency(3), false});
            rw_->CloseKwoty();
            zapis.Commit();
            ADD_FAILURE() << "written over";
        } catch (const kalvar::ZmienioneWTrakcieZapisu& e) {
            EXPECT_NE(std::string(e.what()).find("zostały zmienione w innym oknie lub na innym stanowisku"), std::string::npos);
        }
        EXPECT_EQ(Wiersze(db(), pit), poInnej);
        EXPECT_EQ(poInnej.find("6="), std::string::npos);
    }
}

TEST_P(BoxValues, DbWriterWritesOnlyItsTablesAndKeepsEqualsSigns) {
    TDbWriter w(3, *rw_);
    w.AddTekst(10, "a=b=c");
    w.AddTekst(11, "pierwszy");
    w.AddTekst(11, "drugi");  // added twice: the later value stays
    Sent();
    w.Flush();
    auto sent = Sent();
    EXPECT_EQ(sent.select, 1);  // TEKSTY alone was opened
    EXPECT_EQ(sent.insert, 2);
    EXPECT_EQ(sent.update, 1);
    rw_->OpenTeksty(3);
    EXPECT_EQ(rw_->ReadTekst(3, 10), "a=b=c");
    EXPECT_EQ(rw_->ReadTekst(3, 11), "drugi");
    rw_->CloseTeksty();

    TDbWriter all(4, *rw_);
    all.AddData(1, Date::fromSerial(45291));
    all.AddZazn(2, true);
    all.Flush();
    Sent();
    all.Flush();  // a second flush writes the same values: nothing changes
    EXPECT_EQ(Sent().writes(), 0);
    rw_->OpenTekstyDatyLogiczne(4);
    EXPECT_EQ(rw_->ReadData(4, 1).serial(), 45291);
    EXPECT_TRUE(rw_->ReadZazn(4, 2, 0));
    rw_->CloseTekstyDatyLogiczne();
}

KALVAR_DATABASE_BACKENDS(BoxValues);

}  // namespace
