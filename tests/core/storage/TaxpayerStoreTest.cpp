// The taxpayer register store: the list in name order, a new taxpayer, the details written
// without touching the columns no window shows, children, and a deletion that takes the
// children along or nothing at all.
#include "core/storage/TaxpayerStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/Text.h"
#include "support/StorageFixture.h"

using kalvar::Date;

namespace {

// Each test gets a TaxpayerStore built over the fixture's data module, so the store and the test's
// own SQL through db() reach the same database.
class Register : public StorageTest {
protected:
    // The base SetUp runs first because the store is built from *dm_; when the backend is skipped,
    // store_ stays null and the test body does not run.
    void SetUp() override {
        StorageTest::SetUp();
        if (IsSkipped()) return;
        store_ = std::make_unique<TaxpayerStore>(*dm_);
    }
    // The store is reset before the base TearDown, so it is gone before the fixture it was built
    // over is torn down.
    void TearDown() override {
        store_.reset();
        StorageTest::TearDown();
    }
    std::unique_ptr<TaxpayerStore> store_;
};

// The names are added out of order. Wykaz must sort by surname, then first name, with a Polish
// letter right after its base letter: LIS, ŁOŚ, MAJ, and ŻÓŁW last after NOWAK.
TEST_P(Register, ListsByNameAndAddsARowWithOnlyTheNames) {
    const int nowak = store_->Dodaj("NOWAK", "ZOFIA");
    const int kowalskiJan = store_->Dodaj("KOWALSKI", "JAN");
    const int kowalskiAdam = store_->Dodaj("KOWALSKI", "ADAM");
    const int zolw = store_->Dodaj("ŻÓŁW", "ŁUKASZ");
    const int los = store_->Dodaj("ŁOŚ", "EWA");
    const int lis = store_->Dodaj("LIS", "EWA");
    const int maj = store_->Dodaj("MAJ", "EWA");
    // Only the order of the ids is checked, not their values.
    EXPECT_GT(kowalskiJan, nowak);  // ids from the counter

    std::vector<std::pair<int, std::string>> lista;
    // Each row is reduced to its id and "surname first-name", so one vector comparison checks both
    // the order and the names.
    for (const auto& w : store_->Wykaz()) lista.emplace_back(w.Podat_Id, w.Nazwisko_Pod + " " + w.Imie_Pod);
    const std::vector<std::pair<int, std::string>> oczekiwana{
        {kowalskiAdam, "KOWALSKI ADAM"}, {kowalskiJan, "KOWALSKI JAN"}, {lis, "LIS EWA"}, {los, "ŁOŚ EWA"},
        {maj, "MAJ EWA"},           {nowak, "NOWAK ZOFIA"},          {zolw, "ŻÓŁW ŁUKASZ"}};
    EXPECT_EQ(lista, oczekiwana);

    // Nothing but the id and the names: every other column stays null.
    EXPECT_EQ(db().count("SELECT * FROM PODATNIK WHERE PODAT_ID = " + std::to_string(nowak) +
                         " AND NIP_PES_POD IS NULL AND DATAUR_POD IS NULL AND URZAD IS NULL AND KONTO_MAL IS NULL"
                         " AND NOTATKI IS NULL"),
              1);
    // Czytaj gives false for an unknown id. For a found row, the null columns come back as an
    // empty string and the zero date.
    recPodatnik p;
    ASSERT_TRUE(store_->Czytaj(nowak, p));
    EXPECT_EQ(p.Nazwisko_Pod, "NOWAK");
    EXPECT_TRUE(p.Nip_Pes_Pod.empty());
    EXPECT_TRUE(p.DataUr_Pod.isZero());
    EXPECT_FALSE(store_->Czytaj(999999, p));
}

TEST_P(Register, DetailsAreWrittenWithoutTouchingTheColumnsNoWindowShows) {
    const int id = store_->Dodaj("NOWAK", "JAN");
    // These columns are set straight in SQL, outside what Kolumny lists. The count after the save
    // proves that Zapisz left every one of them as it was.
    db().exec("UPDATE PODATNIK SET IMIE2_POD = 'PIOTR', TELEFON_POD = '600100200', EMAIL_POD = 'jan@example.com', "
              "IMIE2_MAL = 'EWA', TELEFON_MAL = '600300400', EMAIL_MAL = 'anna@example.com', "
              "MIKRORACH_MAL = 'PL00111122223333444455556666', NOTATKI = 'notatka' WHERE PODAT_ID = " +
              std::to_string(id));
    recPodatnik p;
    ASSERT_TRUE(store_->Czytaj(id, p));
    // Every column its own value, so that a value landing in the wrong column shows.
    int n = 0;
    // Every listed column gets "Ź", its position and its name, cut to its width. For example,
    // column 2 named "ABC" with width 3 gets "Ź2A". A value swapped into another column then fails
    // the comparison below.
    for (const KolumnaPodatnika& k : TaxpayerStore::Kolumny())
        p.*k.pole = kalvar::leftChars("Ź" + std::to_string(++n) + k.nazwa, static_cast<std::size_t>(k.szerokosc));
    // A leap day is used for the taxpayer's birth date. The spouse's date is the zero date, which
    // must be stored as '1899-12-30' and read back as zero.
    p.DataUr_Pod = *Date::fromYmd(1980, 2, 29);
    p.DataUr_Mal = Date();
    store_->Zapisz(p);

    recPodatnik q;
    ASSERT_TRUE(store_->Czytaj(id, q));
    for (const KolumnaPodatnika& k : TaxpayerStore::Kolumny()) EXPECT_EQ(q.*k.pole, p.*k.pole) << k.nazwa;
    EXPECT_EQ(q.DataUr_Pod, p.DataUr_Pod);
    EXPECT_TRUE(q.DataUr_Mal.isZero());
    EXPECT_EQ(db().count("SELECT * FROM PODATNIK WHERE IMIE2_POD = 'PIOTR' AND TELEFON_POD = '600100200' "
                         "AND EMAIL_POD = 'jan@example.com' AND IMIE2_MAL = 'EWA' AND TELEFON_MAL = '600300400' "
                         "AND EMAIL_MAL = 'anna@example.com' AND MIKRORACH_MAL = 'PL00111122223333444455556666' "
                         "AND NOTATKI = 'notatka' AND DATAUR_MAL = '1899-12-30'"),
              1);

    // A row another workstation deleted meanwhile is not reported as saved.
    db().exec("DELETE FROM PODATNIK WHERE PODAT_ID = " + std::to_string(id));
    // Once the row is gone, the save throws instead of updating nothing quietly.
    EXPECT_THROW(store_->Zapisz(p), std::runtime_error);
}

// Zapisz with a pointer to the record as it was read saves only if the stored row still equals
// that record.
TEST_P(Register, ASaveOverAChangeMadeElsewhereSinceReadingIsRefusedAndWritesNothing) {
    const int id = store_->Dodaj("NOWAK", "JAN");
    recPodatnik wczytany;
    ASSERT_TRUE(store_->Czytaj(id, wczytany));

    // Unchanged since it was read: saved, and the next edit starts from what was saved.
    recPodatnik moje = wczytany;
    moje.Miasto_Pod = "RADOM";
    // After a successful save the row is read again, so the next save compares against what is
    // stored now.
    store_->Zapisz(moje, &wczytany);
    ASSERT_TRUE(store_->Czytaj(id, wczytany));
    EXPECT_EQ(wczytany.Miasto_Pod, "RADOM");

    // Another workstation changes a column, or the spouse's birth date, after this window read
    // the row: this window's save is refused and the other change stays.
    struct Zmiana {
        const char* opis;
        const char* sql;
    };
    // Three outside changes: a column this save also changes, a column it leaves alone, and a
    // date. Each one must make the save refuse.
    for (const Zmiana& z : {Zmiana{"a column this window also changes", "UPDATE PODATNIK SET MIASTO_POD = 'KIELCE'"},
                            Zmiana{"a column this window leaves alone", "UPDATE PODATNIK SET KONTO_MAL = '123'"},
                            Zmiana{"a date", "UPDATE PODATNIK SET DATAUR_MAL = '1970-01-02'"}}) {
        SCOPED_TRACE(z.opis);
        // Each round reads the row first, so only that round's outside change makes the record
        // stale. drugi is the row after that change. teraz must equal it field for field, which
        // proves the refused save wrote nothing.
        ASSERT_TRUE(store_->Czytaj(id, wczytany));
        db().exec(std::string(z.sql) + " WHERE PODAT_ID = " + std::to_string(id));
        recPodatnik drugi;
        ASSERT_TRUE(store_->Czytaj(id, drugi));
        moje = wczytany;
        moje.Miasto_Pod = "LUBLIN";
        try {
            store_->Zapisz(moje, &wczytany);
            ADD_FAILURE() << "a save over another change was not refused";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("zmienione w innym oknie lub na innym stanowisku"), std::string::npos)
                << e.what();
        }
        recPodatnik teraz;
        ASSERT_TRUE(store_->Czytaj(id, teraz));
        EXPECT_EQ(teraz, drugi);
    }
}

TEST_P(Register, AChangeCommittedWhileASaveWaitsForTheRowRefusesTheSave) {
    const int id = store_->Dodaj("NOWAK", "JAN");
    recPodatnik wczytany;
    ASSERT_TRUE(store_->Czytaj(id, wczytany));
    // Another workstation saves the same taxpayer at the same time and commits while this
    // save waits for the row.
    kalvar::db::Connection other = kalvar::db::Connection::attach(db().database());
    kalvar::db::Transaction tr(other, kalvar::db::Isolation::ReadCommitted);
    kalvar::db::Statement(other, "UPDATE PODATNIK SET MIASTO_POD = 'KIELCE' WHERE PODAT_ID = ?").setInt(0, id).execute(tr);
    std::thread zatwierdza([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        tr.commit();
    });
    recPodatnik moje = wczytany;
    moje.Miasto_Pod = "LUBLIN";
    std::string blad;
    try {
        store_->Zapisz(moje, &wczytany);
    } catch (const std::exception& e) {
        blad = e.what();
    }
    // The thread is joined before any check, so it has finished even if Zapisz returned or threw
    // early.
    zatwierdza.join();
    EXPECT_NE(blad.find("Dane podatnika zostały zmienione w innym oknie lub na innym stanowisku"), std::string::npos)
        << blad;
    recPodatnik teraz;
    ASSERT_TRUE(store_->Czytaj(id, teraz));
    // The other connection's value stays, so the waiting save did not overwrite it.
    EXPECT_EQ(teraz.Miasto_Pod, "KIELCE");
}

TEST_P(Register, ChildrenInTheOrderAddedWithTheZeroDateForNoDate) {
    const int id = store_->Dodaj("NOWAK", "JAN");
    const int inny = store_->Dodaj("KOWALSKI", "ADAM");
    // A Wpis_Id of 0 lets the store pick the id, and DodajDziecko returns it.
    const int ola = store_->DodajDziecko({0, id, "15231012340", "OLA", "NOWAK", *Date::fromYmd(2015, 3, 10)});
    const int bez = store_->DodajDziecko({0, id, "", "ADA", "", Date()});
    store_->DodajDziecko({0, inny, "", "OBCE", "KOWALSKI", Date()});
    EXPECT_GT(bez, ola);
    // A child with no date is stored with the zero date '1899-12-30'.
    EXPECT_EQ(db().count("SELECT * FROM DZIECKO WHERE WPIS_ID = " + std::to_string(bez) + " AND DATAUR = '1899-12-30'"), 1);

    store_->ZmienDziecko({ola, id, "15231012340", "ALEKSANDRA", "NOWAK-KOT", *Date::fromYmd(2015, 3, 10)});
    // Dzieci keeps the order the children were added, even after one was renamed, and leaves out
    // the other taxpayer's child.
    auto dzieci = store_->Dzieci(id);
    ASSERT_EQ(dzieci.size(), 2u);
    EXPECT_EQ(dzieci[0].Wpis_Id, ola);
    EXPECT_EQ(dzieci[0].Imie, "ALEKSANDRA");
    EXPECT_EQ(dzieci[0].Nazwisko, "NOWAK-KOT");
    EXPECT_EQ(dzieci[0].DataUr, *Date::fromYmd(2015, 3, 10));
    EXPECT_EQ(dzieci[1].Imie, "ADA");
    EXPECT_TRUE(dzieci[1].DataUr.isZero());

    store_->UsunDziecko(ola);
    dzieci = store_->Dzieci(id);
    ASSERT_EQ(dzieci.size(), 1u);
    EXPECT_EQ(dzieci[0].Wpis_Id, bez);
    // Changing a child that no longer exists throws.
    EXPECT_THROW(store_->ZmienDziecko({ola, id, "", "X", "", Date()}), std::runtime_error);
}

TEST_P(Register, DeletingATaxpayerTakesTheChildrenAndLeavesTheSets) {
    // The database refuses to delete one of them (made before the first deletion is prepared).
    db().exec("CREATE EXCEPTION E_PODATNIK 'Usuwanie zablokowane w tescie'");
    db().exec("CREATE TRIGGER T_PODATNIK FOR PODATNIK BEFORE DELETE AS BEGIN "
              "IF (OLD.NAZWISKO_POD = 'ZABLOKOWANY') THEN EXCEPTION E_PODATNIK; END");
    const int id = store_->Dodaj("NOWAK", "JAN");
    const int inny = store_->Dodaj("KOWALSKI", "ADAM");
    const int zablokowany = store_->Dodaj("ZABLOKOWANY", "ADAM");
    store_->DodajDziecko({0, id, "15231012340", "OLA", "NOWAK", Date()});
    store_->DodajDziecko({0, inny, "", "OBCE", "KOWALSKI", Date()});
    store_->DodajDziecko({0, zablokowany, "", "ZOSTAJE", "", Date()});
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, NAZWISKO_POD, IMIE_POD) VALUES (77, 2023, 'PIT-37', '30', "
              "'NOWAK', 'JAN')");

    // Usun removes the taxpayer and its child. The other taxpayer's child and set 77, which has
    // the same names, stay.
    store_->Usun(id);
    EXPECT_TRUE(store_->Dzieci(id).empty());
    EXPECT_EQ(store_->Dzieci(inny).size(), 1u);
    EXPECT_EQ(store_->Wykaz().size(), 2u);
    EXPECT_EQ(db().count("SELECT * FROM DZIECKO WHERE PODAT_ID = " + std::to_string(id)), 0);
    EXPECT_EQ(db().count("SELECT * FROM ZESTAW WHERE ZEST_ID = 77"), 1);

    // A deletion the database refuses keeps the children as well.
    try {
        // The trigger's refusal reaches the caller as kalvar::db::Error carrying the exception's
        // message.
        store_->Usun(zablokowany);
        ADD_FAILURE() << "the deletion was not refused";
    } catch (const kalvar::db::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Usuwanie zablokowane w tescie"), std::string::npos) << e.what();
    }
    // The blocked taxpayer's child survives too, so the child rows and the taxpayer are removed
    // together or not at all.
    EXPECT_EQ(store_->Dzieci(zablokowany).size(), 1u);
    EXPECT_EQ(store_->Wykaz().size(), 2u);
}

KALVAR_DATABASE_BACKENDS(Register);

}  // namespace
