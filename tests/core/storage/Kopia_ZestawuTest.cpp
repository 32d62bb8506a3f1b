// The correction copier: a whole set copied under new ids as a correction, in one transaction.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/storage/Kopia_Zestawu.h"
#include "support/RecordingMessages.h"
#include "support/StorageFixture.h"

using kalvar::db::Row;

namespace {

// Every table the copy writes, with the column that ties a row to its set or form.
const std::vector<std::pair<std::string, std::string>> kTabele = {
    {"ZESTAW", "ZEST_ID"},      {"ZALACZ", "ZEST_ID"},       {"KWOTY", "PIT_ID"},
    {"TEKSTY", "PIT_ID"},       {"OPISY", "PIT_ID"},         {"DATY", "PIT_ID"},
    {"LOGICZNE", "PIT_ID"},     {"SKLAD_SUM", "PIT_ID"},     {"KWOTY_MIES", "PIT_ID"},
    {"KWOTY_ZG", "PIT_ID"},     {"PRZENIES", "PIT_ID"},      {"ODL_REHAB", "ZEST_ID"},
    {"LEKI", "ZEST_ID"},        {"DLA_PITO", "ZEST_ID"},     {"PITO_ODLICZ", "ZEST_ID"},
    {"UTRATA_PRAWA", "ZEST_ID"}, {"PIT28B_PRZYCH", "ZEST_ID"}, {"PITWZR_DLUGI", "ZEST_ID"},
    {"PITB_PRZYCH", "ZEST_ID"}, {"PITDS_PRZYCH", "ZEST_ID"}, {"PITWZ_DLUGI", "ZEST_ID"},
};

// Tables of box values, keyed by form id.
const char* const kWartosci[] = {"KWOTY", "TEKSTY", "OPISY", "DATY", "LOGICZNE", "SKLAD_SUM"};
// Detail tables, keyed by set id.
const char* const kSzczegoly[] = {"ODL_REHAB",    "LEKI",         "DLA_PITO",    "PITO_ODLICZ",  "UTRATA_PRAWA",
                                  "PIT28B_PRZYCH", "PITWZR_DLUGI", "PITB_PRZYCH", "PITDS_PRZYCH", "PITWZ_DLUGI"};

// A storage fixture run on each database backend: the tests are TEST_P and are instantiated by
// KALVAR_DATABASE_BACKENDS.
class SetCorrection : public StorageTest {
protected:
    void SetUp() override {
        StorageTest::SetUp();
        // The backend cannot be used, so the database is not touched.
        if (IsSkipped()) return;
        // The originals use ids below 1000. The triggers below key on PIT_ID >= 1000 to reach only
        // the copies.
        db().exec("UPDATE GENER SET NEXT_ID = 1000");  // copies take ids from 1000 on
        // The copier works on the fixture's dm_ and is destroyed before the storage is torn down.
        kopia_ = std::make_unique<TKopia_Zestawu>(*dm_);
    }
    void TearDown() override {
        kopia_.reset();
        StorageTest::TearDown();
    }

    // A filed PIT-37 set of 2023 with a value in every table; `zal` adds two PIT/B (taxpayer
    // and spouse, number 1 each) with values of their own.
    void ZlozonyZestaw(int id, bool zal) {
        const std::string z = std::to_string(id);
        db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, URZAD, CEL_ZLOZ, RODZ_KOREKTY, PRZYCZYNA, "
                  "NIP_PES_POD, NAZWISKO_POD, IMIE_POD, DATAUR_POD, MIASTO_POD, NAZWISKO_MAL, DO_ZAPLATY, OPP_KRS, "
                  "WYSLANO, NR_REFER, PITB_POD, PITB_MAL, PITD, ODB_SPOSOB, ODB_NALEZNOSC, ODB_ZAPLACONO, ODB_DATA, "
                  "NOTATKI) VALUES (" +
                  z + ", 2023, 'PIT-37', '30', 1, '1471', 1, 1, 'powód', '44051401359', 'ŻÓŁKIEWSKI', 'JAN', "
                      "'1980-02-29', 'ŁÓDŹ', 'ŻÓŁKIEWSKA', 1234.5600, '0000012345', 'T', 'ab12cd', 1, 1, 'T', 2, "
                      "150, 100, '2024-03-01', 'notatka ąę')");
        // The main return's own box values use n = 1.
        Wartosci(id, 1);
        db().exec("INSERT INTO KWOTY_MIES (PIT_ID, NR_POLA, MS_01, MS_12) VALUES (" + z + ", 40, 1.5, NULL)");
        db().exec("INSERT INTO ODL_REHAB (ZEST_ID, RODZ, MS_01, LIM_2, OPIS_3) VALUES (" + z + ", 'P', 100, 2280, 'opis')");
        db().exec("INSERT INTO LEKI (ZEST_ID, RODZ, NR_MIES, WYRAZ) VALUES (" + z + ", 'M', 3, '100+20')");
        db().exec("INSERT INTO DLA_PITO (ZEST_ID, MAX_OD_DOCH_POD, MAX_OD_PODAT) VALUES (" + z + ", 500, 300.25)");
        db().exec("INSERT INTO PITO_ODLICZ (ZEST_ID, NR_PITO, OBDAR_POD, DZIECKO_POD) VALUES (" + z + ", 1, 10, 1112.04)");
        db().exec("INSERT INTO UTRATA_PRAWA (ZEST_ID, GOSP_POD, ROL_MAL) VALUES (" + z + ", 1, NULL)");
        for (const char* t : {"PIT28B_PRZYCH", "PITWZR_DLUGI", "PITWZ_DLUGI"})
            db().exec(std::string("INSERT INTO ") + t + " (ZEST_ID, NR_ZAL, NR_POLA, KWOTA) VALUES (" + z + ", 1, 7, 99.99)");
        db().exec("INSERT INTO PITB_PRZYCH (ZEST_ID, NR_PITB, RODZ, PRZYCH, KOSZTY) VALUES (" + z + ", 1, 'P', 10, 2)");
        db().exec("INSERT INTO PITDS_PRZYCH (ZEST_ID, NR_PITDS, RODZ, PRZYCH_INDYW) VALUES (" + z + ", 1, 'M', 7)");
        // A gateway filing row, which the copy must not carry over.
        db().exec("INSERT INTO EPITY (NR_WPIS, ZEST_ID, NR_REFER, RODZ, STATUS, DATA_WYSL) VALUES (" + z + ", " + z +
                  ", 'ab12cd', 'P', 200, '2024-03-01')");
        if (!zal) return;
        // The attachments get form ids id+1 (taxpayer) and id+2 (spouse), both with attachment
        // number 1.
        for (auto [pit, rodz] : {std::pair{id + 1, "P"}, std::pair{id + 2, "M"}}) {
            const std::string p = std::to_string(pit);
            db().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + z + ", " + p +
                      ", 1, 'PIT/B', '21', '" + rodz + "')");
            // n is pit - id + 1, so the taxpayer's PIT/B gets n = 2 and the spouse's gets n = 3.
            // Their values therefore differ from each other and from the main return.
            Wartosci(pit, pit - id + 1);
            db().exec("INSERT INTO KWOTY_ZG (PIT_ID, NR_POLA, PRZYCH, KOSZTY) VALUES (" + p + ", 5, 70, NULL)");
            db().exec("INSERT INTO PRZENIES (ZEST_ID, PIT_ID, SYMBOL, NR_ZAL, RODZ, NR_POLA, KWOTA) VALUES (" + z + ", " +
                      p + ", 'PIT/B', 1, '" + rodz + "', 12, 300.5)");
        }
    }
    // Box values of one form, different per `n`; an empty amount among them.
    void Wartosci(int pit, int n) {
        const std::string p = std::to_string(pit), k = std::to_string(n);
        // n is put in front of the digits: for n = 2 the amount is 223.4567.
        db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + p + ", 10, " + k + "23.4567)");
        db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + p + ", 11, NULL)");
        db().exec("INSERT INTO TEKSTY (PIT_ID, NR_POLA, TEKST) VALUES (" + p + ", 20, 'Spółka " + k + "')");
        db().exec("INSERT INTO OPISY (PIT_ID, NR_POLA, OPIS) VALUES (" + p + ", 21, 'długi opis " + k + "')");
        // The month is "0" followed by n, so n = 3 gives 2023-03-15. n must stay between 1 and 9
        // for the date to be valid.
        db().exec("INSERT INTO DATY (PIT_ID, NR_POLA, DATA) VALUES (" + p + ", 22, '2023-0" + k + "-15')");
        db().exec("INSERT INTO LOGICZNE (PIT_ID, NR_POLA, NUMER, ZAZN) VALUES (" + p + ", 23, 0, 'T')");
        db().exec("INSERT INTO LOGICZNE (PIT_ID, NR_POLA, NUMER, ZAZN) VALUES (" + p + ", 23, 1, 'N')");
        for (int w = 1; w <= 2; ++w)
            db().exec("INSERT INTO SKLAD_SUM (WPIS_ID, PIT_ID, NR_POLA, KWOTA, OPIS) VALUES (" + std::to_string(pit * 10 + w) +
                      ", " + p + ", 10, " + std::to_string(w) + ".5, 'pozycja " + std::to_string(w) + "')");
    }

    // The rows of a table tied to `id`, each as its values (the tying and id columns left out).
    std::vector<std::string> Wiersze(const std::string& tabela, const std::string& klucz, int id,
                                     std::vector<std::string> pomin = {}) {
        // The id columns are left out so that rows under different ids compare equal on their
        // values.
        pomin.push_back(klucz);
        pomin.push_back("WPIS_ID");
        pomin.push_back("PIT_ID");
        pomin.push_back("ZEST_ID");
        // A fresh read-committed transaction for each call sees whatever the copier has committed.
        kalvar::db::Transaction tr(db().connection(), kalvar::db::Isolation::ReadCommitted);
        kalvar::db::Statement st(db().connection(), "SELECT * FROM " + tabela + " WHERE " + klucz + " = " + std::to_string(id));
        std::vector<std::string> out;
        for (const Row& r : st.open(tr).all()) {
            std::string s;
            for (std::size_t i = 0; i < r.size(); ++i) {
                if (std::find(pomin.begin(), pomin.end(), r.name(i)) != pomin.end()) continue;
                s += r.name(i) + "=" + Tekst(r, i) + ";";
            }
            out.push_back(s);
        }
        // Sorting makes the comparison ignore row order.
        std::sort(out.begin(), out.end());
        return out;
    }
    // NULL shows as "<null>". Otherwise a string is tried first, then a number, and last a date
    // shown as its serial.
    static std::string Tekst(const Row& r, std::size_t i) {
        if (r.isNull(i)) return "<null>";
        try {
            return r.getString(i);
        } catch (...) {
        }
        try {
            return std::to_string(r.getNumeric(i));
        } catch (...) {
        }
        return std::to_string(r.getDate(i).serial());
    }
    // Row counts of every table the copy writes.
    std::map<std::string, long long> Liczby() {
        std::map<std::string, long long> m;
        // Counts every row of each table, whatever set it belongs to.
        for (const auto& [t, k] : kTabele) m[t] = db().count("SELECT * FROM " + t);
        return m;
    }
    // The form id of a set's attachment, found by the person's kind.
    int PitId(int zest, const char* rodz) {
        return static_cast<int>(db().scalar("SELECT PIT_ID FROM ZALACZ WHERE ZEST_ID = " + std::to_string(zest) +
                                            " AND RODZ = '" + rodz + "'"));
    }

    std::unique_ptr<TKopia_Zestawu> kopia_;
};

TEST_P(SetCorrection, AFiledSetBecomesACorrectionWithEqualValuesUnderNewIds) {
    ZlozonyZestaw(100, true);
    kopia_->Kopiuj(100);
    // NowyZestId is the set id given to the copy.
    const int nowy = kopia_->NowyZestId;
    ASSERT_GE(nowy, 1000);

    // The header: the same year, form, persons and amounts; a correction; no filing, no reason,
    // no hand-over.
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE ZEST_ID = " + std::to_string(nowy) +
                         " AND CEL_ZLOZ = 2 AND RODZ_KOREKTY = 0 AND WYSLANO IS NULL AND NR_REFER IS NULL AND "
                         "PRZYCZYNA IS NULL AND ODB_SPOSOB IS NULL AND ODB_NALEZNOSC IS NULL AND "
                         "ODB_ZAPLACONO IS NULL AND ODB_DATA IS NULL"),
              1);
    // The set's own filing: its gateway rows (and their newest on its row) stay with it.
    const std::vector<std::string> bezRoznic = {"CEL_ZLOZ", "RODZ_KOREKTY", "WYSLANO",       "NR_REFER",
                                                "PRZYCZYNA", "ODB_SPOSOB",  "ODB_NALEZNOSC", "ODB_ZAPLACONO",
                                                "ODB_DATA",  "OST_WPIS",    "OST_STATUS"};
    // All the other header columns, OST_WPIS and OST_STATUS among them, equal the original's.
    EXPECT_EQ(Wiersze("ZESTAW", "ZEST_ID", nowy, bezRoznic), Wiersze("ZESTAW", "ZEST_ID", 100, bezRoznic));
    // The text follows the column order of SELECT *, so the three columns must be adjacent.
    EXPECT_NE(Wiersze("ZESTAW", "ZEST_ID", nowy)[0].find("ROK=2023;GLOWNY=PIT-37;WERSJA=30;"), std::string::npos);
    EXPECT_NE(Wiersze("ZESTAW", "ZEST_ID", nowy)[0].find("NOTATKI=notatka ąę;"), std::string::npos);

    // Main return and set detail tables.
    for (const char* t : kWartosci) EXPECT_EQ(Wiersze(t, "PIT_ID", nowy), Wiersze(t, "PIT_ID", 100)) << t;
    EXPECT_EQ(Wiersze("KWOTY_MIES", "PIT_ID", nowy), Wiersze("KWOTY_MIES", "PIT_ID", 100));
    for (const char* t : kSzczegoly) {
        EXPECT_EQ(Wiersze(t, "ZEST_ID", nowy), Wiersze(t, "ZEST_ID", 100)) << t;
        // Each detail table gets exactly one copied row.
        EXPECT_EQ(Wiersze(t, "ZEST_ID", nowy).size(), 1u) << t;
    }
    EXPECT_EQ(db().count("SELECT * FROM EPITY WHERE ZEST_ID = " + std::to_string(nowy)), 0);

    // Both PIT/B keep number, person and version, each with a new id and its own values.
    EXPECT_EQ(Wiersze("ZALACZ", "ZEST_ID", nowy), Wiersze("ZALACZ", "ZEST_ID", 100));
    for (const char* rodz : {"P", "M"}) {
        SCOPED_TRACE(rodz);
        const int stary = PitId(100, rodz), nowyPit = PitId(nowy, rodz);
        EXPECT_GE(nowyPit, 1000);
        for (const char* t : kWartosci) EXPECT_EQ(Wiersze(t, "PIT_ID", nowyPit), Wiersze(t, "PIT_ID", stary)) << t;
        for (const char* t : {"KWOTY_ZG", "PRZENIES"})
            EXPECT_EQ(Wiersze(t, "PIT_ID", nowyPit), Wiersze(t, "PIT_ID", stary)) << t;
        // The carried amount is tied to both the new set and the new attachment.
        EXPECT_EQ(db().count("SELECT * FROM PRZENIES WHERE PIT_ID = " + std::to_string(nowyPit) +
                             " AND ZEST_ID = " + std::to_string(nowy)),
                  1);
    }
    // The two attachments keep their own values, so a copy that mixed them up would fail here.
    EXPECT_NE(Wiersze("KWOTY", "PIT_ID", PitId(nowy, "P")), Wiersze("KWOTY", "PIT_ID", PitId(nowy, "M")));
    // Monthly amounts belong to the main return, amounts from PIT/ZG and carried amounts to the
    // attachments only.
    EXPECT_EQ(db().count("SELECT * FROM KWOTY_MIES"), 2);
    EXPECT_EQ(db().count("SELECT * FROM KWOTY_ZG WHERE PIT_ID = " + std::to_string(nowy)), 0);

    // Breakdown rows have new ids of their own: the two breakdowns are independent.
    EXPECT_EQ(db().count("SELECT * FROM SKLAD_SUM A JOIN SKLAD_SUM B ON A.WPIS_ID = B.WPIS_ID AND A.PIT_ID <> B.PIT_ID"), 0);
    // Twelve rows: 6 forms (3 originals and 3 copies) times 2 rows each.
    EXPECT_EQ(db().count("SELECT * FROM SKLAD_SUM"), 12);
}

TEST_P(SetCorrection, ASetWithoutAttachmentsAndACorrectionOfACorrection) {
    ZlozonyZestaw(200, false);
    kopia_->Kopiuj(200);
    const int pierwsza = kopia_->NowyZestId;
    ASSERT_GT(pierwsza, 0);
    // Neither the original nor the copy has any attachments.
    EXPECT_EQ(db().count("SELECT * FROM ZALACZ"), 0);
    EXPECT_EQ(Wiersze("KWOTY", "PIT_ID", pierwsza), Wiersze("KWOTY", "PIT_ID", 200));
    EXPECT_EQ(Wiersze("LEKI", "ZEST_ID", pierwsza), Wiersze("LEKI", "ZEST_ID", 200));

    // The first copy gets a correction kind and a reason, so that copying it can be seen to reset
    // both.
    db().exec("UPDATE ZESTAW SET RODZ_KOREKTY = 3, PRZYCZYNA = 'błąd' WHERE ZEST_ID = " + std::to_string(pierwsza));
    kopia_->Kopiuj(pierwsza);
    const int druga = kopia_->NowyZestId;
    // Ids grow, so the second copy comes after the first.
    ASSERT_GT(druga, pierwsza);
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE ZEST_ID = " + std::to_string(druga) +
                         " AND CEL_ZLOZ = 2 AND RODZ_KOREKTY = 0 AND PRZYCZYNA IS NULL"),
              1);
    // The values travel unchanged through two copies.
    EXPECT_EQ(Wiersze("KWOTY", "PIT_ID", druga), Wiersze("KWOTY", "PIT_ID", 200));
    EXPECT_EQ(Wiersze("ODL_REHAB", "ZEST_ID", druga), Wiersze("ODL_REHAB", "ZEST_ID", 200));
}

TEST_P(SetCorrection, AFailureOnTheWayLeavesNothingOfTheCopy) {
    ZlozonyZestaw(300, true);
    db().exec("CREATE EXCEPTION E_TEST 'Zapis kwoty odrzucony'");
    // Every amount the copy writes, under an id from 1000 on, is rejected.
    db().exec("CREATE TRIGGER T_KWOTY_TEST FOR KWOTY BEFORE INSERT AS BEGIN "
              "IF (NEW.PIT_ID >= 1000) THEN EXCEPTION E_TEST; END");
    const auto przed = Liczby();
    // A preset value, so that the failure can be seen to reset it to 0.
    kopia_->NowyZestId = 77;
    try {
        kopia_->Kopiuj(300);
        FAIL() << "the copy did not fail";
    } catch (const kalvar::db::Error& e) {
        // The database's own exception text reaches the caller.
        EXPECT_NE(std::string(e.what()).find("Zapis kwoty odrzucony"), std::string::npos) << e.what();
    }
    EXPECT_EQ(kopia_->NowyZestId, 0);
    // The transaction is rolled back: every table has as many rows as before.
    EXPECT_EQ(Liczby(), przed);

    // A set that does not exist is an error too, and makes nothing.
    EXPECT_THROW(kopia_->Kopiuj(12345), kalvar::db::Error);
    EXPECT_EQ(Liczby(), przed);
}

TEST_P(SetCorrection, TheListsActionAsksCopiesAndReports) {
    ZlozonyZestaw(400, false);
    // Box 99 of a copy cannot be written (the trigger is there before the first copy: a
    // statement prepared earlier would not see it).
    db().exec("CREATE EXCEPTION E_TEST 'Zapis kwoty odrzucony'");
    // Only box 99 is rejected, so the first copy succeeds.
    db().exec("CREATE TRIGGER T_KWOTY_TEST FOR KWOTY BEFORE INSERT AS BEGIN "
              "IF (NEW.PIT_ID >= 1000 AND NEW.NR_POLA = 99) THEN EXCEPTION E_TEST; END");
    kalvar::test::RecordingMessages msg;
    std::vector<int> pokazane;
    // Records which set id the action asks to have shown.
    const auto pokaz = [&](int id) { pokazane.push_back(id); };

    // A "No" answer returns 0, and only the question is shown.
    msg.answer(false);  // No: nothing happens
    const auto przed = Liczby();
    EXPECT_EQ(UtworzKorekteZestawu(*kopia_, 400, pokaz), 0);
    EXPECT_EQ(msg.texts(), std::vector<std::string>{"Utworzyć korektę zeznania na podstawie aktualnego zestawu? "});
    EXPECT_EQ(Liczby(), przed);

    msg.clear();
    msg.answer(true);
    const int nowy = UtworzKorekteZestawu(*kopia_, 400, pokaz);
    // A "Yes" answer returns the new set id, shows it once and reports completion.
    EXPECT_GT(nowy, 0);
    EXPECT_EQ(pokazane, std::vector<int>{nowy});
    EXPECT_EQ(msg.texts(), (std::vector<std::string>{"Utworzyć korektę zeznania na podstawie aktualnego zestawu? ",
                                                     "Operacja zakończona."}));

    // A failed copy: its error is shown, the list does not move, no "Operacja zakończona.".
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (400, 99, 1)");
    msg.clear();
    msg.answer(true);
    // The original now has box 99, so this copy must fail at that box.
    const auto przedBledem = Liczby();
    EXPECT_EQ(UtworzKorekteZestawu(*kopia_, 400, pokaz), 0);
    // Two messages: the question and then the error.
    ASSERT_EQ(msg.count(), 2u);
    EXPECT_EQ(msg.messages()[1].kind, kalvar::MessageKind::Error);
    EXPECT_NE(msg.messages()[1].text.find("Zapis kwoty odrzucony"), std::string::npos);
    // The failed copy asks for nothing to be shown.
    EXPECT_EQ(pokazane.size(), 1u);
    EXPECT_EQ(Liczby(), przedBledem);
}

// Instantiates every SetCorrection test for each database backend.
KALVAR_DATABASE_BACKENDS(SetCorrection);

}  // namespace
