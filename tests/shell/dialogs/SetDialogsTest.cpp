// The small dialogs of a set and the pickers of the form windows, over an embedded database:
// what each shows on entry, what it stores or returns, and that cancelling changes nothing.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/dictionaries/defListy.h"
#include "core/storage/dm.h"
#include "shell/PickerDialog.h"
#include "shell/Wybory.h"
#include "shell/dialogs/KwotaZGFrm.h"
#include "shell/dialogs/OdbiorFrm.h"
#include "shell/dialogs/PrzyczynaFrm.h"
#include "shell/dialogs/SkladkaFrm.h"
#include "shell/FKwotyFrm.h"
#include "shell/dialogs/WyborPodat.h"
#include "widgets/DateEdit.h"
#include "widgets/zz_EditCalc.h"
#include "support/window/WindowTest.h"

namespace {

using kalvar::MessageKind;
using kalvar::mrOk;

// Each test starts from set 1 alone, in an empty register of persons. The first name is stored
// with spaces around it so that trimming shows on display.
class SetDialogs : public kalvar::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        for (const char* t : {"ZESTAW", "PODATNIK"}) database().exec(std::string("DELETE FROM ") + t);
        database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, NAZWISKO_POD, IMIE_POD, PRZYCZYNA) "
                        "VALUES (1, 2023, 'PIT-37', '30', 'KOWALSKI', ' JAN ', 'Pomyłka w kwocie')");
        dataModule();
    }
    // Reads one column of set 1 as text inside a snapshot transaction committed at once. A missing
    // row or an SQL NULL gives the literal "null", so a test can tell NULL from an empty or zero
    // value. A decimal keeps its scale: 99.5 reads as "99.5000".
    std::string Kolumna(const std::string& col) {
        auto& con = database().connection();
        kalvar::db::Transaction tr(con, kalvar::db::Isolation::Snapshot);
        auto rows = kalvar::db::query(con, tr, "SELECT CAST(" + col + " AS VARCHAR(200)) FROM ZESTAW WHERE ZEST_ID = 1");
        tr.commit();
        return rows.empty() || rows[0].isNull(0) ? "null" : rows[0].getString(0);
    }
};

TEST_F(SetDialogs, TheZgAmountShowsTheCarriedPartAndTheSumAndReturnsTheTypedPartOnly) {
    KwotaZGFrm::TKwotaZG d;
    // The first argument is the amount with its empty flag (the fields Kwota and Pusta read
    // below). Then come the part carried from PIT/ZG and the position shown in the title.
    d.Przygotuj({Currency(100), false}, Currency(250.50L), 77);
    activate(d);
    EXPECT_EQ(d.windowTitle(), QStringLiteral("[poz. 77] Kwota (PL) i z PIT/ZG"));
    EXPECT_EQ(d.PitZGLbl->text(), QStringLiteral("250,50"));
    // The sum is the typed part plus the carried part: 100 + 250,50 = 350,50, with a decimal
    // comma.
    EXPECT_EQ(d.SumaLbl->text(), QStringLiteral("350,50"));
    EXPECT_EQ(d.GetKwota().Kwota.raw(), Currency(100).raw());
    EXPECT_FALSE(d.GetKwota().Pusta);

    type(d.EdKwotaPL, QStringLiteral("1200"));
    // Focus leaves the edit before the sum is read: 1200 + 250,50 shows as "1 450,50", with a
    // no-break space between thousands.
    tab();
    EXPECT_EQ(d.SumaLbl->text(), QStringLiteral("1\u00A0450,50"));
    type(d.EdKwotaPL, QString());
    // The emptied edit is saved as an empty amount, and the sum falls back to the carried part
    // alone.
    QTest::mouseClick(d.PostBtn, Qt::LeftButton);
    EXPECT_EQ(d.result(), mrOk);
    EXPECT_TRUE(d.GetKwota().Pusta);
    EXPECT_EQ(d.SumaLbl->text(), QStringLiteral("250,50"));
}

TEST_F(SetDialogs, TheContributionIsTypedOrTakenFromItsBreakdownWheneverTheItemsChanged) {
    database().exec("DELETE FROM SKLAD_SUM");
    // Two items in box 97 of PIT 1: 100 + 250,5 = 350,5.
    database().exec("INSERT INTO SKLAD_SUM (WPIS_ID, PIT_ID, NR_POLA, KWOTA, OPIS) VALUES (901, 1, 97, 100, 'styczeń')");
    database().exec("INSERT INTO SKLAD_SUM (WPIS_ID, PIT_ID, NR_POLA, KWOTA, OPIS) VALUES (902, 1, 97, 250.5, 'luty')");
    TKwotyFrm lista;
    KwotyFrm = &lista;
    // Clears the global list pointer when the test ends, even if an assertion returns early, so no
    // later test sees a dead window.
    struct Reset {
        ~Reset() { KwotyFrm = nullptr; }
    } reset;
    TSkladkaFrm d;
    d.Przygotuj({Currency(50), false}, 1, 97);
    activate(d);
    const auto klik = [](const char* name) {
        return [name](QWidget& w) { QTest::mouseClick(w.findChild<QPushButton*>(name), Qt::LeftButton); };
    };

    // "&Anuluj" with the items unchanged keeps the typed 50. "&Zapisz" then takes the item sum,
    // 350,5.
    runModal([&] { d.SumaBtnClick(); return 0; }, klik("CancelBtn"));  // nothing changed
    EXPECT_EQ(d.EdKwota->ValueReal().raw(), Currency(50).raw());
    runModal([&] { d.SumaBtnClick(); return 0; }, klik("PostBtn"));
    EXPECT_EQ(d.EdKwota->ValueReal().raw(), Currency(350.5L).raw());
    // An item deleted and the list closed with "&Anuluj": the sum of what is stored counts.
    messages.answer(true);
    runModal([&] { d.SumaBtnClick(); return 0; }, [](QWidget& w) {
        auto& l = static_cast<TKwotyFrm&>(w);
        // Row 0 is the 100 item. After it is deleted and the list cancelled, the stored sum is
        // 250,5.
        l.UstawWiersz(0);
        QTest::mouseClick(l.DeleteBtn, Qt::LeftButton);
        QTest::mouseClick(l.CancelBtn, Qt::LeftButton);
    });
    EXPECT_EQ(d.EdKwota->ValueReal().raw(), Currency(250.5L).raw());
    // A box without items: its empty list, closed with "&Zapisz", leaves the typed amount.
    d.Przygotuj({Currency(75), false}, 1, 98);
    runModal([&] { d.SumaBtnClick(); return 0; }, klik("PostBtn"));
    EXPECT_EQ(d.EdKwota->ValueReal().raw(), Currency(75).raw());
    d.Przygotuj({Currency(250.5L), false}, 1, 97);

    // The space used as a thousands separator is accepted: "1 234,56" becomes 1234,56.
    type(d.EdKwota, QStringLiteral("1 234,56"));
    QTest::mouseClick(d.PostBtn, Qt::LeftButton);
    EXPECT_EQ(d.result(), mrOk);
    EXPECT_EQ(d.Kwota.Kwota.raw(), Currency(1234.56L).raw());
    EXPECT_FALSE(d.Kwota.Pusta);
    // An empty amount given on entry is saved back as empty.
    d.Przygotuj({}, 1, 97);
    QTest::mouseClick(d.PostBtn, Qt::LeftButton);
    EXPECT_TRUE(d.Kwota.Pusta);
}

TEST_F(SetDialogs, TheHandOverShowsTheStoredRecordAndStoresEmptyAsNone) {
    // Way 2 of handing over, a date, an amount due and a paid amount of 0, so that a stored zero
    // can be told from none.
    database().exec("UPDATE ZESTAW SET ODB_SPOSOB = 2, ODB_DATA = '2024-04-20', ODB_NALEZNOSC = 150, ODB_ZAPLACONO = 0 WHERE ZEST_ID = 1");
    TOdbiorFrm d;
    d.Przygotuj(1);
    activate(d);
    EXPECT_EQ(d.EdSposob->currentText(), QStringLiteral("Plik .pdf"));
    EXPECT_EQ(d.EdDataWyd->Date().toIso(), "2024-04-20");
    EXPECT_EQ(d.EdNaleznosc->ValueReal().raw(), Currency(150).raw());
    EXPECT_FALSE(d.EdZaplacono->IsEmpty());  // a stored 0 is not "none"

    // Index 0 and empty fields store 0 as the way, and NULL for the date and both amounts, as the
    // reads that follow show.
    d.EdSposob->setCurrentIndex(0);
    type(d.EdDataWyd, QString());
    type(d.EdNaleznosc, QString());
    type(d.EdZaplacono, QString());
    QTest::mouseClick(d.ZapiszBtn, Qt::LeftButton);
    EXPECT_EQ(d.result(), mrOk);
    EXPECT_EQ(Kolumna("ODB_SPOSOB"), "0");
    EXPECT_EQ(Kolumna("ODB_DATA"), "null");
    EXPECT_EQ(Kolumna("ODB_NALEZNOSC"), "null");
    EXPECT_EQ(Kolumna("ODB_ZAPLACONO"), "null");

    // Reopened on an empty record: the empty item, no date, no amounts.
    database().exec("UPDATE ZESTAW SET ODB_SPOSOB = NULL WHERE ZEST_ID = 1");
    d.Przygotuj(1);
    EXPECT_EQ(d.EdSposob->currentIndex(), 0);
    EXPECT_TRUE(d.EdNaleznosc->IsEmpty());
    EXPECT_TRUE(d.EdDataWyd->IsBlank());

    d.EdSposob->setCurrentIndex(1);
    // 31 April fails the date check. The message is shown and nothing is stored, so the amount due
    // is still NULL afterwards.
    type(d.EdDataWyd, QStringLiteral("31.04.2024"));  // no such day
    type(d.EdNaleznosc, QStringLiteral("99,5"));
    QTest::mouseClick(d.ZapiszBtn, Qt::LeftButton);
    EXPECT_EQ(messages.last().text, "Niepoprawna data wydania.");
    EXPECT_EQ(Kolumna("ODB_NALEZNOSC"), "null");
    type(d.EdDataWyd, QStringLiteral("30.04.2024"));
    QTest::mouseClick(d.ZapiszBtn, Qt::LeftButton);
    EXPECT_EQ(Kolumna("ODB_SPOSOB"), "1");
    EXPECT_EQ(Kolumna("ODB_DATA"), "2024-04-30");
    // Saved with the valid date: the way by its index, the date in ISO form, and the amount with
    // the column's four decimals.
    EXPECT_EQ(Kolumna("ODB_NALEZNOSC"), "99.5000");
}

TEST_F(SetDialogs, TheCorrectionReasonIsStoredBySaveAndKeptByCancel) {
    TPrzyczynaFrm d;
    d.Przygotuj(1);
    activate(d);
    // The client line is the form followed by the trimmed first name and the surname, each after a
    // space: ' JAN ' shows as "JAN".
    EXPECT_EQ(d.Klient->text(), QStringLiteral(" PIT-37 JAN KOWALSKI"));
    EXPECT_EQ(d.EdPrzyczyna->toPlainText(), QStringLiteral("Pomyłka w kwocie"));
    QTest::keyClicks(d.EdPrzyczyna, QStringLiteral(" i dacie"));
    // Text typed and then cancelled leaves the stored reason as it was.
    QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
    EXPECT_NE(d.result(), mrOk);
    EXPECT_EQ(Kolumna("PRZYCZYNA"), "Pomyłka w kwocie");

    d.Przygotuj(1);
    activate(d);
    // A line break in the reason is stored and read back unchanged.
    d.EdPrzyczyna->setPlainText(QStringLiteral("Zła ulga\nna dziecko"));
    QTest::mouseClick(d.PostBtn, Qt::LeftButton);
    EXPECT_EQ(d.result(), mrOk);
    EXPECT_EQ(Kolumna("PRZYCZYNA"), "Zła ulga\nna dziecko");
}

TEST_F(SetDialogs, PersonPickersFilterTheRegisterBySurnameAsStoredAndReturnTheWholePerson) {
    database().exec("INSERT INTO PODATNIK (PODAT_ID, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, DATAUR_POD, URZAD, MIASTO_POD, "
                    "KOD_POCZT_POD, NAZWISKO_MAL, IMIE_MAL, NIP_PES_MAL, DATAUR_MAL) VALUES "
                    "(1, '85010112345', 'KOWALSKI', 'JAN', '1985-01-01', 'US Kraków', 'KRAKÓW', '30-001', 'KOWALSKA', 'ANNA', "
                    "'86020254321', '1986-02-02')");
    // Person 2's surname is stored in small letters, and person 3 has an empty spouse surname.
    // These are the two cases the pickers must leave out.
    database().exec("INSERT INTO PODATNIK (PODAT_ID, NIP_PES_POD, NAZWISKO_POD, IMIE_POD) VALUES (2, '1', 'nowakowski', 'ADAM')");
    database().exec("INSERT INTO PODATNIK (PODAT_ID, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, NAZWISKO_MAL) VALUES (3, '2', 'NOWAK', 'EWA', '')");

    TWybor_Podat podat;
    podat.Przygotuj(QStringLiteral("nowak"));  // positioned on the surname equal in any case
    activate(podat);
    ASSERT_NE(podat.currentRecord(), nullptr);
    EXPECT_EQ(podat.currentRecord()->nazwa, QStringLiteral("NOWAK"));
    // "ow" keeps KOWALSKI and NOWAK but not "nowakowski", as the filter is compared with the
    // surname as stored. KOWALSKI then becomes current, so the button picks person 1.
    QTest::keyClicks(podat.filterEdit(), QStringLiteral("ow"));
    QStringList widoczne;
    for (int i = 0; i < podat.model().visibleCount(); ++i) widoczne << podat.model().visibleRow(i).nazwa;
    EXPECT_EQ(widoczne, (QStringList{"KOWALSKI", "NOWAK"}));  // "nowakowski" is stored in small letters
    QTest::mouseClick(podat.wyborButton(), Qt::LeftButton);
    EXPECT_EQ(podat.result(), mrOk);
    const recPodUpdate& p = podat.Wybrany;
    EXPECT_EQ(p.Nip_Pes_Pod, "85010112345");
    EXPECT_EQ(p.Imie_Pod, "JAN");
    EXPECT_EQ(p.DataUr_Pod.toIso(), "1985-01-01");
    EXPECT_EQ(p.Urzad, "US Kraków");
    EXPECT_EQ(p.Miasto_Pod, "KRAKÓW");
    EXPECT_EQ(p.Kod_Poczt_Pod, "30-001");

    podat.filterEdit()->setText(QStringLiteral("xyz"));
    EXPECT_FALSE(podat.wyborButton()->isEnabled());

    TWybor_Mal mal;
    mal.Przygotuj(QString());
    // Only person 1 has a non-empty spouse surname. Person 2 has NULL and person 3 an empty one.
    ASSERT_EQ(mal.model().allCount(), 1);  // only rows with a spouse's surname
    QTest::mouseClick(mal.wyborButton(), Qt::LeftButton);
    // The spouse is returned in the _Pod fields of the record. The office comes back empty, since
    // the register holds no office for the spouse.
    EXPECT_EQ(mal.Wybrany.Nazwisko_Pod, "KOWALSKA");
    EXPECT_EQ(mal.Wybrany.Nip_Pes_Pod, "86020254321");
    EXPECT_EQ(mal.Wybrany.DataUr_Pod.toIso(), "1986-02-02");
    EXPECT_EQ(mal.Wybrany.Urzad, "");
}

TEST_F(SetDialogs, TheCurrencyPickerOpensOnTheGivenCodeAndOnPlnWithoutOne) {
    const kalvar::CodeList saved = ListaWalut;
    ListaWalut = {{"EUR", "EURO"}, {"PLN", "ZŁOTY"}, {"USD", "DOLAR AMERYKAŃSKI"}};
    TWyborWaluta d;
    // A code that is blank after trimming opens on PLN. "usd" finds USD in any case.
    d.Przygotuj(QStringLiteral("  "));
    EXPECT_EQ(d.currentRecord()->kod, QStringLiteral("PLN"));
    d.Przygotuj(QStringLiteral("usd"));
    EXPECT_EQ(d.currentRecord()->kod, QStringLiteral("USD"));
    d.filterEdit()->setText(QStringLiteral("eur"));
    QTest::mouseClick(d.wyborButton(), Qt::LeftButton);
    EXPECT_EQ(d.WybranyKod, QStringLiteral("EUR"));
    EXPECT_EQ(d.WybranaNazwa, QStringLiteral("EURO"));
    // Przygotuj clears the previous choice, so a cancelled later call cannot return EUR.
    d.Przygotuj(QString());  // each entry clears the previous choice
    EXPECT_TRUE(d.WybranyKod.isEmpty());
    ListaWalut = saved;
}

}  // namespace
