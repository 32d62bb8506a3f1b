// A taxpayer's children: the child dialog's checks and its "»", and the children page of the
// details window, whose changes stay even when the details are cancelled.
#include "shell/taxpayers/FDzieckoFrm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "shell/PickerDialog.h"
#include "widgets/DateEdit.h"
#include "TaxpayerFixture.h"

namespace {

using kalvar::Date;
using kalvar::mrCancel;
using kalvar::mrOk;

// Drives the child dialog and the children page of the taxpayer details modally, over a taxpayer
// created in SetUp. dodaj opens the dialog for that taxpayer through runModal, runs a test step on
// it, and cancels the dialog if the step left it open. Each call therefore returns the dialog's
// result: mrOk when the step stored a child, mrCancel otherwise. The children-page test instead
// scripts each dialog with gdyOtwarte before the click that opens it. It also queues its answers
// to the delete questions in messages beforehand.
class Children : public kalvar::test::TaxpayerWindowTest {
protected:
    void SetUp() override {
        TaxpayerWindowTest::SetUp();
        // Every child here is added to this identifier and read back by dzieci(id_).
        id_ = podatnik("KOWALSKI", "JAN");
    }
    // A new child of the taxpayer with `step` run on the dialog.
    int dodaj(const std::function<void(TDzieckoFrm&)>& step) {
        TDzieckoFrm& d = *DzieckoFrm;
        // The surname is passed padded with spaces; the step's first check expects it trimmed in
        // the surname box.
        const int wynik = runModal([&] { return d.Dodaj(id_, "  KOWALSKI "); },
                                   [&](QWidget&) {
                                       activate(d);
                                       step(d);
                                       // A rejected input leaves the dialog open; cancelling it
                                       // here makes the modal call return mrCancel.
                                       if (d.isVisible()) QTest::mouseClick(d.CancelBtn, Qt::LeftButton);
                                   });
        EXPECT_FALSE(d.isVisible());
        return wynik;
    }
    int id_ = 0;
};

TEST_F(Children, AChildIsCheckedBeforeItIsStored) {
    struct {
        QString imie, nazwisko, pesel, data;
        std::string komunikat;  // empty: stored
        // The expected stored date; {} where no date is stored or nothing is stored at all.
        Date zapisana;
    } cases[] = {
        {"", "", "", "", "Nie podano danych dziecka.", {}},
        {"", "  ", "", "", "Nie podano danych dziecka.", {}},
        {"ola", "", "1523101234", "", "Nieprawidłowy PESEL", {}},
        {"ola", "", "15231012341", "", "Nieprawidłowy PESEL", {}},
        {"ola", "", "15231012342", "11032015", "Niezgodność data urodzenia - PESEL", {}},
        {"ola", "", "", "31022015", "Niepoprawna data", {}},
        {"ola", "", "15231012342", "10032015", "", *Date::fromYmd(2015, 3, 10)},
        {"ola", "", "15231012342", "", "", {}},
        {"", "", "", "01022016", "", *Date::fromYmd(2016, 2, 1)},
        // The placeholder PESEL codes no date: a typed date is kept and the child stored.
        {"ola", "", "99999999999", "01022016", "", *Date::fromYmd(2016, 2, 1)},
        {"ola", "", "", "", "", {}},  // only a first name: stored with the zero date
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.imie.toStdString() + "|" + c.nazwisko.toStdString() + "|" + c.pesel.toStdString() + "|" +
                     c.data.toStdString());
        // Each case starts from an empty table, so the size check sees only this case's child.
        database().exec("DELETE FROM DZIECKO");
        messages.clear();
        const int wynik = dodaj([&](TDzieckoFrm& d) {
            EXPECT_EQ(d.EdNazwisko->text(), QStringLiteral("KOWALSKI"));  // the taxpayer's, trimmed
            type(d.EdImie, c.imie);
            type(d.EdNazwisko, c.nazwisko);
            type(d.EdPesel, c.pesel);
            type(d.EdDataUr, c.data);
            QTest::mouseClick(d.PostBtn, Qt::LeftButton);
            // The dialog stays open exactly when a message is expected, that is when the input was
            // rejected.
            EXPECT_EQ(d.isVisible(), !c.komunikat.empty());
        });
        const auto zapisane = dzieci(id_);
        if (c.komunikat.empty()) {
            EXPECT_EQ(wynik, mrOk);
            // messages.last() is streamed only when the expectation fails, and then messages is
            // not empty.
            EXPECT_TRUE(messages.empty()) << messages.last().text;
            ASSERT_EQ(zapisane.size(), 1u);
            // The first name is stored upper-cased: "ola" comes back as "OLA".
            EXPECT_EQ(zapisane[0].Imie, c.imie.toUpper().toStdString());
            EXPECT_EQ(zapisane[0].Pesel, c.pesel.toStdString());
            EXPECT_EQ(zapisane[0].DataUr, c.zapisana);
            EXPECT_EQ(zapisane[0].Wpis_Id, DzieckoFrm->WpisId());
        } else {
            EXPECT_EQ(wynik, mrCancel);
            // A rejection shows exactly one message and stores nothing.
            EXPECT_EQ(messages.texts(), std::vector<std::string>{c.komunikat});
            EXPECT_TRUE(zapisane.empty());
        }
    }
    // After the loop only the last case's child is left, and its empty date is stored as
    // 1899-12-30, so the count is 1.
    EXPECT_EQ(database().count("SELECT * FROM DZIECKO WHERE DATAUR = '1899-12-30'"), 1);  // the last case
}

TEST_F(Children, TheArrowTakesTheDateFromThePesel) {
    struct {
        QString pesel, przed, po;
        std::string komunikat;
    } cases[] = {
        {"", "", "", "Nie podano numeru PESEL"},
        {"15231012341", "01022016", "01022016", "Błędny numer PESEL"},
        {"15231012342", "", "10032015", ""},
        {"15231012342", "01022016", "10032015", ""},
        {"99999999999", "01022016", "01022016", ""},  // codes no date: the date stays
    };
    // All cases run in one dialog, each retyping both boxes, so no case leans on the date the one
    // before left.
    dodaj([&](TDzieckoFrm& d) {
        for (const auto& c : cases) {
            messages.clear();
            type(d.EdPesel, c.pesel);
            type(d.EdDataUr, c.przed);
            QTest::mouseClick(d.ZPeselBtn, Qt::LeftButton);
            // The date box text is compared with its dots removed, so it matches the digits typed
            // into it.
            EXPECT_EQ(d.EdDataUr->text().remove(u'.'), c.po) << c.pesel.toStdString();
            if (c.komunikat.empty())
                EXPECT_TRUE(messages.empty()) << c.pesel.toStdString();
            else
                EXPECT_EQ(messages.texts(), std::vector<std::string>{c.komunikat}) << c.pesel.toStdString();
        }
    });
    // dodaj cancels the dialog at the end, so the arrow alone stores nothing.
    EXPECT_TRUE(dzieci(id_).empty());
}

TEST_F(Children, TheChildrenPageAddsChangesAndDeletesAndKeepsThemWhenTheDetailsAreCancelled) {
    // The stored first name is padded, to show that the dialog trims it when editing.
    TaxpayerStore(dataModule()).DodajDziecko({0, id_, "15231012342", " OLA ", "KOWALSKA", *Date::fromYmd(2015, 3, 10)});
    // Answers to the two delete questions below, in order: No, then Yes.
    messages.answers({false, true});
    TPodatnikFrm& w = *PodatnikFrm;
    const int wynik = runModal([&] { return w.Edit(id_); }, [&](QWidget&) {
        activate(w);
        w.Strony->setCurrentIndex(2);
        ASSERT_EQ(w.Dzieci().rowCount(), 1);
        EXPECT_EQ(w.Dzieci().data(w.Dzieci().index(0, 3), Qt::DisplayRole).toString(), QStringLiteral("10-03-2015"));
        EXPECT_TRUE(w.EditBtn->isEnabled());

        // A child with only a first name shows no date.
        type(w.EdNazwisko, QStringLiteral("NOWAK"));  // not saved: the child gets the stored surname
        // Registered before the InsertBtn click that opens the dialog; it submits a child with
        // only a first name and the surname cleared.
        gdyOtwarte(*DzieckoFrm, [&] {
            EXPECT_EQ(DzieckoFrm->EdNazwisko->text(), QStringLiteral("KOWALSKI"));
            EXPECT_TRUE(DzieckoFrm->EdImie->text().isEmpty());
            EXPECT_TRUE(DzieckoFrm->EdPesel->text().isEmpty());
            EXPECT_TRUE(DzieckoFrm->EdDataUr->IsBlank());
            type(DzieckoFrm->EdImie, QStringLiteral("ada"));
            type(DzieckoFrm->EdNazwisko, QString());
            QTest::keyClick(DzieckoFrm->EdImie, Qt::Key_Return);
        });
        QTest::mouseClick(w.InsertBtn, Qt::LeftButton);
        ASSERT_EQ(w.Dzieci().rowCount(), 2);
        // The new child becomes the current row, at the end of the grid.
        EXPECT_EQ(w.DzieciGrid->currentIndex().row(), 1);
        EXPECT_EQ(w.Dzieci().data(w.Dzieci().index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("ADA"));
        // The zero date shows as an empty cell.
        EXPECT_TRUE(w.Dzieci().data(w.Dzieci().index(1, 3), Qt::DisplayRole).toString().isEmpty());

        // "Popraw" shows the texts trimmed.
        w.DzieciGrid->setCurrentIndex(w.Dzieci().index(0, 0));
        // Registered before the EditBtn click; the dialog opens on the current row, the first
        // child.
        gdyOtwarte(*DzieckoFrm, [&] {
            EXPECT_EQ(DzieckoFrm->EdImie->text(), QStringLiteral("OLA"));
            EXPECT_EQ(DzieckoFrm->EdDataUr->Date(), *Date::fromYmd(2015, 3, 10));
            type(DzieckoFrm->EdImie, QStringLiteral("aleksandra"));
            QTest::mouseClick(DzieckoFrm->PostBtn, Qt::LeftButton);
        });
        QTest::mouseClick(w.EditBtn, Qt::LeftButton);
        EXPECT_EQ(w.DzieciGrid->currentIndex().row(), 0);
        EXPECT_EQ(w.Dzieci().row(0).Imie, "ALEKSANDRA");

        QTest::mouseClick(w.DeleteBtn, Qt::LeftButton);  // No
        EXPECT_EQ(w.Dzieci().rowCount(), 2);
        // The current row is still ALEKSANDRA, so this Yes deletes her and leaves ADA.
        QTest::mouseClick(w.DeleteBtn, Qt::LeftButton);  // Yes
        ASSERT_EQ(w.Dzieci().rowCount(), 1);
        EXPECT_EQ(w.Dzieci().row(0).Imie, "ADA");
        QTest::mouseClick(w.CancelBtn, Qt::LeftButton);
    });
    // Cancelling the details does not undo the children page: the database holds its addition,
    // edit and deletion.
    EXPECT_EQ(wynik, mrCancel);
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Usunąć wybraną pozycję z wykazu?", "Usunąć wybraną pozycję z wykazu?"}));
    const auto zostaly = dzieci(id_);
    ASSERT_EQ(zostaly.size(), 1u);
    EXPECT_EQ(zostaly[0].Imie, "ADA");
    // The cleared surname is stored empty, not replaced by the taxpayer's.
    EXPECT_TRUE(zostaly[0].Nazwisko.empty());
    EXPECT_EQ(wiersz(id_).Nazwisko_Pod, "KOWALSKI");  // the details were cancelled
    w.Strony->setCurrentIndex(0);
}

}  // namespace
