// The details window of a taxpayer over the embedded database: its checks, what a save writes
// and keeps, the buttons that fill fields, the account marks, the pages and the notes.
#include "shell/taxpayers/FPodatnikFrm.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "core/Globals.h"
#include "core/checks/NumeryPol.h"
#include "shell/Edytor.h"
#include "shell/NotesText.h"
#include "shell/PickerDialog.h"
#include "widgets/ComboEdit.h"
#include "widgets/DateEdit.h"
#include "TaxpayerFixture.h"

namespace {

using kalvar::mrCancel;
using kalvar::mrOk;

const QString kPesel = QStringLiteral("44051401359");  // born 14 May 1944
const QString kNip = QStringLiteral("5260250274");
const QString kKonto = QStringLiteral("61109010140000071219812874");

class Details : public kalvar::test::TaxpayerWindowTest {
protected:
    // The details of taxpayer `id` with `step` run on them; left with "&Anuluj" when the step
    // leaves them open.
    int edytuj(int id, const std::function<void(TPodatnikFrm&)>& step) {
        TPodatnikFrm& w = *PodatnikFrm;
        // `Edit(id)` shows the window modally, and the second lambda runs once it is the modal
        // window in front. If `step` leaves it open, for example after a refused save, "&Anuluj"
        // closes it so that `runModal` can return. `wynik` is the result `Edit` returns: `mrOk`
        // after a save, `mrCancel` after the cancel.
        const int wynik = runModal([&] { return w.Edit(id); },
                                   [&](QWidget&) {
                                       activate(w);
                                       step(w);
                                       if (w.isVisible()) QTest::mouseClick(w.CancelBtn, Qt::LeftButton);
                                   });
        EXPECT_FALSE(w.isVisible());
        return wynik;
    }
    // An account field that fails its check is marked by turning its text colour pure red, so the
    // mark is read from the palette.
    static bool czerwony(const QLineEdit* e) { return e->palette().color(QPalette::Text) == QColor(Qt::red); }
};

TEST_F(Details, TheIdentifierAndTheNamesAreCheckedBeforeAnythingIsWritten) {
    // Each row is typed into the four fields before a single click on the save button. An empty
    // `komunikat` means a save with `mrOk` and no message. Any other value means exactly that one
    // message, the window still open, and then `mrCancel` from the cancel that `edytuj` presses.
    struct {
        QString id, nazwisko, imie, data;
        std::string komunikat;  // empty: saved
    } cases[] = {
        {"12345", "KOWALSKI", "JAN", "", ""},  // neither a NIP nor a PESEL: not checked
        {"", "KOWALSKI", "JAN", "", ""},
        {kNip, "KOWALSKI", "JAN", "", ""},
        {kPesel, "KOWALSKI", "JAN", "14051944", ""},
        {"99999999999", "KOWALSKI", "JAN", "", ""},
        {"5260250275", "KOWALSKI", "JAN", "", "Nieprawidłowy identyfikator podatkowy podatnika"},
        {"44051401358", "KOWALSKI", "JAN", "", "Nieprawidłowy identyfikator podatkowy podatnika"},
        {"5260250275", "", "", "", "Nieprawidłowy identyfikator podatkowy podatnika"},  // the identifier first
        {kNip, "", "JAN", "", "Nazwisko podatnika musi być podane."},
        {kNip, "", "", "", "Nazwisko podatnika musi być podane."},
        {kNip, "KOWALSKI", "", "", "Imię podatnika musi być podane."},
        {kNip, "KOWALSKI", "JAN", "31021980", "Data urodzenia podatnika: niepoprawna data"},
        {kNip, "KOWALSKI", "ЖАН", "", "Pole \"Imię\" zawiera znaki, których nie można zapisać w bazie danych."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id.toStdString() + " " + c.nazwisko.toStdString() + " " + c.imie.toStdString());
        // Each row gets a fresh taxpayer made without an identifier. A refused save can then be
        // seen as the untouched "NOWAK" with an empty identifier.
        const int id = podatnik("NOWAK", "ADAM");
        messages.clear();
        const int wynik = edytuj(id, [&](TPodatnikFrm& w) {
            type(w.EdIdPod, c.id);
            type(w.EdNazwisko, c.nazwisko);
            type(w.EdImie, c.imie);
            type(w.EdDataUr, c.data);
            QTest::mouseClick(w.PostBtn, Qt::LeftButton);
            // A save that passes every check closes the window; a refused one leaves it open.
            EXPECT_EQ(w.isVisible(), !c.komunikat.empty());
        });
        const recPodatnik p = wiersz(id);
        if (c.komunikat.empty()) {
            EXPECT_EQ(wynik, mrOk);
            EXPECT_TRUE(messages.empty()) << messages.last().text;
            EXPECT_EQ(p.Nip_Pes_Pod, c.id.toStdString());
            EXPECT_EQ(p.Nazwisko_Pod, c.nazwisko.toStdString());
        } else {
            EXPECT_EQ(wynik, mrCancel);
            // Only one message is shown per save: the checks stop at the first one that fails. So
            // the row with a bad identifier and no names reports only the identifier.
            EXPECT_EQ(messages.texts(), std::vector<std::string>{c.komunikat});
            EXPECT_EQ(p.Nazwisko_Pod, "NOWAK");  // nothing written
            EXPECT_TRUE(p.Nip_Pes_Pod.empty());
        }
    }
}

// The window has two birth dates: a date that is no date is named by whose it is, and its page
// comes to the front with the focus in it.
TEST_F(Details, AnInvalidSpouseDateIsNamedAndFocused) {
    const int id = podatnik("NOWAK", "ADAM");
    messages.clear();
    const int wynik = edytuj(id, [&](TPodatnikFrm& w) {
        type(w.EdMDataUr, QStringLiteral("31022015"));
        // The first page is put in front beforehand, so that the check below shows the window
        // itself brought the spouse's page forward.
        w.Strony->setCurrentIndex(0);
        QTest::mouseClick(w.PostBtn, Qt::LeftButton);
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.Strony->currentWidget()->isAncestorOf(w.EdMDataUr), true);
        EXPECT_EQ(QApplication::focusWidget(), w.EdMDataUr);
    });
    EXPECT_EQ(wynik, mrCancel);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Data urodzenia małżonka: niepoprawna data"});
}

TEST_F(Details, ASaveWritesEveryShownFieldAndKeepsTheOthers) {
    const int id = podatnik("KOWALSKI", "JAN");
    // These three columns are set only in the database and are not typed in this test. The count
    // after the save shows the save left them as they were.
    database().exec("UPDATE PODATNIK SET TELEFON_POD = '600100200', IMIE2_POD = 'PIOTR', MIKRORACH_MAL = 'PL1' WHERE PODAT_ID = " +
                    std::to_string(id));
    const int wynik = edytuj(id, [&](TPodatnikFrm& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Dane podatnika i małżonka"));
        type(w.EdIdPod, kPesel + "0");  // digits only, at most eleven
        EXPECT_EQ(w.EdIdPod->text(), kPesel);
        // Dates are typed as eight digits, day first. The field shows them with dots, as
        // "14.05.1944" when the window is shown again.
        type(w.EdDataUr, QStringLiteral("14051944"));
        type(w.EdKraj, QStringLiteral("POLSKA"));
        type(w.EdWojew, QStringLiteral("mazowieckie"));
        type(w.EdUlica, QStringLiteral("żółta"));
        type(w.EdPosesja, QStringLiteral("12a"));
        type(w.EdKodPoczt, QStringLiteral("00-950"));
        type(w.EdMiasto, QStringLiteral("warszawa"));
        type(w.EdUrzad, QStringLiteral("Urząd Skarbowy Warszawa-Wola"));
        type(w.EdKonto, kKonto);
        w.Strony->setCurrentIndex(1);
        type(w.EdMNazwisko, QStringLiteral("kowalska"));
        type(w.EdMImie, QStringLiteral("anna"));
        type(w.EdmIdPod, QStringLiteral("12"));
        type(w.EdMDataUr, QStringLiteral("01021950"));
        type(w.EdMPoczta, QStringLiteral("warszawa"));
        type(w.EdMKonto, QStringLiteral("PL 61 1090"));
        QTest::keyClick(w.EdMKonto, Qt::Key_Return);  // the default button
    });
    EXPECT_EQ(wynik, mrOk);
    EXPECT_TRUE(messages.empty()) << messages.last().text;
    const recPodatnik p = wiersz(id);
    EXPECT_EQ(p.Nip_Pes_Pod, kPesel.toStdString());
    // The address and the spouse's names come back upper-cased ("żółta" becomes "ŻÓŁTA", "12a"
    // becomes "12A"). The office name is kept in mixed case, and the spouse's account is kept
    // exactly as typed.
    EXPECT_EQ(p.DataUr_Pod, *kalvar::Date::fromYmd(1944, 5, 14));
    EXPECT_EQ(p.Kraj_Pod, "POLSKA");
    EXPECT_EQ(p.Wojew_Pod, "MAZOWIECKIE");
    EXPECT_EQ(p.Ulica_Pod, "ŻÓŁTA");
    EXPECT_EQ(p.Posesja_Pod, "12A");
    EXPECT_EQ(p.Kod_Poczt_Pod, "00-950");
    EXPECT_EQ(p.Miasto_Pod, "WARSZAWA");
    EXPECT_EQ(p.Urzad, "Urząd Skarbowy Warszawa-Wola");
    EXPECT_EQ(p.Konto_Pod, kKonto.toStdString());
    EXPECT_EQ(p.Nazwisko_Mal, "KOWALSKA");
    EXPECT_EQ(p.Imie_Mal, "ANNA");
    EXPECT_EQ(p.Nip_Pes_Mal, "12");  // the spouse's identifier is never checked
    EXPECT_EQ(p.DataUr_Mal, *kalvar::Date::fromYmd(1950, 2, 1));
    EXPECT_EQ(p.Poczta_Mal, "WARSZAWA");
    EXPECT_EQ(p.Konto_Mal, "PL 61 1090");  // as typed
    // Nothing was typed into the micro-account, so the save writes it empty.
    EXPECT_TRUE(p.MikroRach_Pod.empty());
    EXPECT_EQ(database().count("SELECT * FROM PODATNIK WHERE TELEFON_POD = '600100200' AND IMIE2_POD = 'PIOTR' "
                               "AND MIKRORACH_MAL = 'PL1'"),
              1);

    // Shown again as stored; another taxpayer shows nothing of this one, on the page shown last.
    const int inny = podatnik("NOWAK", "EWA");
    edytuj(id, [&](TPodatnikFrm& w) {
        // The window keeps its current page from one `Edit` to the next: the spouse's page was
        // left in front by the first showing.
        EXPECT_EQ(w.Strony->currentIndex(), 1);
        EXPECT_EQ(w.EdMNazwisko->text(), QStringLiteral("KOWALSKA"));
        EXPECT_EQ(w.EdDataUr->text(), QStringLiteral("14.05.1944"));
        EXPECT_EQ(w.EdUrzad->text(), QStringLiteral("Urząd Skarbowy Warszawa-Wola"));
        // Left on the third page, so that the next taxpayer's showing can be checked to open on
        // it.
        w.Strony->setCurrentIndex(2);
    });
    edytuj(inny, [&](TPodatnikFrm& w) {
        EXPECT_EQ(w.Strony->currentIndex(), 2);
        EXPECT_EQ(w.EdNazwisko->text(), QStringLiteral("NOWAK"));
        // The cast gives the list one element type. The dots are removed because the date field
        // shows them even when empty.
        for (QLineEdit* e : {w.EdIdPod, w.EdUlica, w.EdKonto, w.EdMNazwisko, w.EdMKonto, static_cast<QLineEdit*>(w.EdDataUr)})
            EXPECT_TRUE(e->text().remove(u'.').isEmpty()) << e->objectName().toStdString();
        w.Strony->setCurrentIndex(0);
    });
}

TEST_F(Details, ButtonsFillTheDateTheAddressAndTheMicroAccount) {
    const int id = podatnik("KOWALSKI", "JAN");
    // These defaults are what the address button inserts into the taxpayer's address.
    DefKraj = "POLSKA";
    DefWojew = "POMORSKIE";
    DefPowiat = "GDAŃSK";
    DefGmina = "GDAŃSK";
    DefMiasto = "GDAŃSK";
    DefKodPoczt = "80-001";
    edytuj(id, [&](TPodatnikFrm& w) {
        // "»": the birth date coded in a PESEL; nothing for a PESEL that codes none or a NIP.
        struct {
            QString id, przed, po;
        } daty[] = {
            {kPesel, "", "14051944"},
            {"99999999999", "01021950", "01021950"},
            {kNip, "01021950", "01021950"},
            {"", "01021950", "01021950"},
        };
        // Each row is tried on both the taxpayer's button and the spouse's. `przed` is the date
        // already in the field and `po` the date expected after the click. For kPesel an empty
        // field becomes 14051944; in every other row 01021950 is left unchanged.
        for (const auto& d : daty) {
            type(w.EdIdPod, d.id);
            type(w.EdDataUr, d.przed);
            QTest::mouseClick(w.ZPeselBtn, Qt::LeftButton);
            EXPECT_EQ(w.EdDataUr->text().remove(u'.'), d.po) << d.id.toStdString();
            type(w.EdmIdPod, d.id);
            type(w.EdMDataUr, d.przed);
            QTest::mouseClick(w.MZPeselBtn, Qt::LeftButton);
            EXPECT_EQ(w.EdMDataUr->text().remove(u'.'), d.po) << d.id.toStdString();
        }

        type(w.EdUlica, QStringLiteral("DŁUGA"));
        type(w.EdPosesja, QStringLiteral("5"));
        type(w.EdLokal, QStringLiteral("7"));
        type(w.EdPoczta, QStringLiteral("SOPOT"));
        // Country, province, district, commune, town and postcode are taken from the defaults.
        // Street, number, flat and post office keep what was typed: "DŁUGA", "5", "7" and "SOPOT".
        QTest::mouseClick(w.WstawDomBtn, Qt::LeftButton);
        const std::pair<QLineEdit*, QString> adres[] = {
            {w.EdKraj, "POLSKA"},   {w.EdWojew, "POMORSKIE"}, {w.EdPowiat, "GDAŃSK"}, {w.EdGmina, "GDAŃSK"},
            {w.EdUlica, "DŁUGA"},   {w.EdPosesja, "5"},       {w.EdLokal, "7"},       {w.EdMiasto, "GDAŃSK"},
            {w.EdKodPoczt, "80-001"}, {w.EdPoczta, "SOPOT"},
        };
        for (const auto& [e, tekst] : adres) EXPECT_EQ(e->text(), tekst) << e->objectName().toStdString();

        // The copy button gives each of the spouse's ten address fields the text of the taxpayer's
        // field beside it.
        QTest::mouseClick(w.UstawBtn, Qt::LeftButton);
        const std::pair<QLineEdit*, QLineEdit*> malzonek[] = {
            {w.EdKraj, w.EdMKraj},     {w.EdWojew, w.EdMWojew},     {w.EdPowiat, w.EdMPowiat}, {w.EdGmina, w.EdMGmina},
            {w.EdUlica, w.EdMUlica},   {w.EdPosesja, w.EdMPosesja}, {w.EdLokal, w.EdMLokal},   {w.EdMiasto, w.EdMMiasto},
            {w.EdKodPoczt, w.EdMKodPoczt}, {w.EdPoczta, w.EdMPoczta},
        };
        for (const auto& [p, m] : malzonek) EXPECT_EQ(m->text(), p->text()) << m->objectName().toStdString();

        type(w.EdNazwisko, QStringLiteral("NOWAK-KOWALSKI"));
        QTest::mouseClick(w.NazwBtn, Qt::LeftButton);
        EXPECT_EQ(w.EdMNazwisko->text(), QStringLiteral("NOWAK-KOWALSKI"));

        // The micro-account of the identifier; nothing for an identifier that has none.
        type(w.EdIdPod, QStringLiteral("5260250275"));
        QTest::mouseClick(w.MikroBtn, Qt::LeftButton);
        EXPECT_TRUE(w.EdMikroRach->text().remove(u' ').isEmpty());
        type(w.EdIdPod, kNip);
        QTest::mouseClick(w.MikroBtn, Qt::LeftButton);
        // The field shows the account with blanks between groups, so the blanks are removed before
        // comparing with "PL" plus the computed account.
        EXPECT_EQ(w.EdMikroRach->text().remove(u' ').toStdString(), "PL" + MikroRachunek(kNip.toStdString()));
        QTest::mouseClick(w.PostBtn, Qt::LeftButton);
    });
    const recPodatnik p = wiersz(id);
    EXPECT_EQ(p.MikroRach_Pod, "PL" + MikroRachunek(kNip.toStdString()));  // without the blanks of its groups
    // 28 characters: the two letters "PL" and the 26 characters left after them.
    EXPECT_EQ(p.MikroRach_Pod.size(), 28u);
    // The copied address and surname are saved with the rest.
    EXPECT_EQ(p.Ulica_Mal, "DŁUGA");
    EXPECT_EQ(p.Nazwisko_Mal, "NOWAK-KOWALSKI");
}

TEST_F(Details, AWrongAccountIsMarkedOnLeavingAndStillSaved) {
    const int id = podatnik("KOWALSKI", "JAN");
    // Differs from kKonto in its last digit only.
    const QString zle = QStringLiteral("61109010140000071219812875");
    const int wynik = edytuj(id, [&](TPodatnikFrm& w) {
        type(w.EdKonto, zle);
        EXPECT_FALSE(czerwony(w.EdKonto));  // not while it is typed
        // Moving the focus out of the field is what triggers the check and the mark.
        tab();
        EXPECT_TRUE(czerwony(w.EdKonto));
        EXPECT_EQ(w.EdKonto->toolTip(), TPodatnikFrm::kZlyRachunek);
        // The micro-account field is checked in the same way, with "PL" in front of the digits.
        type(w.EdMikroRach, QStringLiteral("PL") + zle);
        tab();
        EXPECT_TRUE(czerwony(w.EdMikroRach));
        EXPECT_EQ(w.EdMikroRach->toolTip(), TPodatnikFrm::kZlyRachunek);

        // Leaving either account checks both.
        w.Strony->setCurrentIndex(1);
        type(w.EdMKonto, kKonto);
        tab();
        EXPECT_TRUE(czerwony(w.EdKonto));
        EXPECT_FALSE(czerwony(w.EdMKonto));
        EXPECT_TRUE(w.EdMKonto->toolTip().isEmpty());
        w.Strony->setCurrentIndex(0);
        // Correcting the account and leaving the field removes both the red colour and the
        // tooltip.
        type(w.EdKonto, kKonto);
        tab();
        EXPECT_FALSE(czerwony(w.EdKonto));
        EXPECT_TRUE(w.EdKonto->toolTip().isEmpty());
        type(w.EdKonto, zle);
        tab();
        // The account is wrong and marked, yet the save goes through with no message: a mark never
        // blocks a save.
        QTest::mouseClick(w.PostBtn, Qt::LeftButton);
    });
    EXPECT_EQ(wynik, mrOk);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(wiersz(id).Konto_Pod, zle.toStdString());
    EXPECT_EQ(wiersz(id).MikroRach_Pod, "PL" + zle.toStdString());

    // A new showing starts without marks.
    edytuj(id, [&](TPodatnikFrm& w) {
        EXPECT_FALSE(czerwony(w.EdKonto));
        EXPECT_FALSE(czerwony(w.EdMikroRach));
    });
}

TEST_F(Details, TownsAndStreetsOfTheRegisterCompleteAsTheyAreTyped) {
    const int inny = podatnik("NOWAK", "EWA");
    // The other taxpayer's town and street are what the register offers for completion. The later
    // rows show both the taxpayer's and the spouse's fields draw from them.
    database().exec("UPDATE PODATNIK SET MIASTO_POD = 'KONSTANCIN-JEZIORNA', ULICA_POD = 'ŚWIĘTOKRZYSKA' WHERE PODAT_ID = " +
                    std::to_string(inny));
    // A town entered since the window was made is offered: the lists are read on every Edit.
    const int id = podatnik("KOWALSKI", "JAN");
    edytuj(id, [&](TPodatnikFrm& w) {
        // Lower-case typing is upper-cased and completed. The completed tail after the five typed
        // letters stays selected, so the next key typed replaces it.
        type(w.EdMiasto, QStringLiteral("konst"));
        EXPECT_EQ(w.EdMiasto->text(), QStringLiteral("KONSTANCIN-JEZIORNA"));
        EXPECT_EQ(w.EdMiasto->selectedText(), QStringLiteral("ANCIN-JEZIORNA"));
        QTest::keyClick(w.EdMiasto, Qt::Key_Backspace);  // takes the tail away, completes nothing
        EXPECT_EQ(w.EdMiasto->text(), QStringLiteral("KONST"));
        EXPECT_FALSE(w.EdMiasto->hasSelectedText());

        w.Strony->setCurrentIndex(1);
        // The spouse's street completes from the street the other taxpayer keeps.
        type(w.EdMUlica, QStringLiteral("świę"));
        EXPECT_EQ(w.EdMUlica->text(), QStringLiteral("ŚWIĘTOKRZYSKA"));
        type(w.EdMPoczta, QStringLiteral("konst"));  // the post office completes from nothing
        EXPECT_EQ(w.EdMPoczta->text(), QStringLiteral("KONST"));
        w.Strony->setCurrentIndex(0);
    });
}

TEST_F(Details, TheNotesPageEditsTheTaxpayersNotes) {
    const int id = podatnik("KOWALSKI", "JAN");
    // The notes are written straight through the data module, so the page must read them from
    // storage when `Edit` runs.
    dataModule().WritePod_Notatki(id, "pierwsza notatka");
    edytuj(id, [&](TPodatnikFrm& w) {
        w.Strony->setCurrentIndex(3);
        EXPECT_EQ(w.Editor->toPlainText(), QStringLiteral("pierwsza notatka"));
        // The page's own view is read-only. Editing goes through the click on `EditPan`, which
        // opens the editor as a further modal window inside this step.
        EXPECT_TRUE(w.Editor->isReadOnly());
        runModal(
            [&] {
                QTest::mouseClick(w.EditPan, Qt::LeftButton);
                return 0;
            },
            [&](QWidget& okno) {
                auto& e = dynamic_cast<TEditorFrm&>(okno);
                activate(e);
                // Ctrl+End places the cursor after the old text. Ctrl+S stores the notes, and
                // Escape closes the editor so the inner `runModal` returns.
                QTest::keyClick(e.Editor, Qt::Key_End, Qt::ControlModifier);
                keys(e.Editor, QStringLiteral(" i druga"));
                QTest::keyClick(e.Editor, Qt::Key_S, Qt::ControlModifier);
                QTest::keyClick(e.Editor, Qt::Key_Escape);
            });
        // Once the editor closes, the page's view shows what was stored.
        EXPECT_EQ(w.Editor->toPlainText(), QStringLiteral("pierwsza notatka i druga"));
        type(w.EdImie, QStringLiteral("JANUSZ"));
        QTest::mouseClick(w.PostBtn, Qt::LeftButton);
    });
    EXPECT_TRUE(messages.empty());
    QTextEdit view;
    // The stored notes are turned into text the same way the page shows them, then compared as
    // plain text.
    kalvar::showNotes(view, dataModule().ReadPod_Notatki(id));
    EXPECT_EQ(view.toPlainText(), QStringLiteral("pierwsza notatka i druga"));  // the save leaves the notes
    EXPECT_EQ(wiersz(id).Imie_Pod, "JANUSZ");
    PodatnikFrm->Strony->setCurrentIndex(0);
}

// A suite of its own: the trigger must be there before the data module prepares the update.
class DetailsFailure : public Details {};

TEST_F(DetailsFailure, ASaveTheDatabaseRefusesIsReportedAndTheWindowKeepsWhatWasTyped) {
    // Any update of PODATNIK now raises this exception, so every save in this test is refused by
    // the database.
    database().exec("CREATE EXCEPTION E_PODATNIK_ZAPIS 'Zapis podatnika zablokowany w tescie'");
    database().exec("CREATE TRIGGER T_PODATNIK_ZAPIS FOR PODATNIK BEFORE UPDATE AS BEGIN EXCEPTION E_PODATNIK_ZAPIS; END");
    const int id = podatnik("KOWALSKI", "JAN");
    const int wynik = edytuj(id, [&](TPodatnikFrm& w) {
        type(w.EdNazwisko, QStringLiteral("NOWAK"));
        QTest::mouseClick(w.PostBtn, Qt::LeftButton);
        // The refused save keeps the window open and what was typed. It shows one error message
        // that carries the database's text, and the row keeps its old surname.
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.EdNazwisko->text(), QStringLiteral("NOWAK"));
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Error);
        EXPECT_NE(messages.last().text.find("Zapis podatnika zablokowany w tescie"), std::string::npos) << messages.last().text;
    });
    EXPECT_EQ(wynik, mrCancel);
    EXPECT_EQ(wiersz(id).Nazwisko_Pod, "KOWALSKI");
}

}  // namespace
