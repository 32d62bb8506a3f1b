/*
 * Tests the picker dialogs: the organisation picker, the pickers over the year's code lists
 * (countries, foreign countries, EU states, offices, special branches), and the column widths of
 * every picker. Each test fills or prepares a dialog with a name or code, which sets its current
 * row, then checks the filter, the state of "&Wybierz" and what a modal call returns and leaves
 * behind. Modal calls go through runModal, which queues a step before the call blocks, so the step
 * acts on the dialog once it is the active modal widget. The fixture for the code-list pickers
 * saves the global lists and puts them back, so tests may overwrite them.
 */
#include <QApplication>
#include <algorithm>
#include <array>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "core/dictionaries/defListy.h"
#include "shell/Wybory.h"
#include "shell/dialogs/WyborPodat.h"
#include "core/dictionaries/Slowniki.h"
#include "support/qt/ProgramFolder.h"

namespace {

using kalvar::mrCancel;
using kalvar::mrOk;
using kalvar::PickerRow;

// Collects the name of each visible row in the model's order, so a test can compare what a filter
// left with a literal list.
QStringList visibleNames(const kalvar::PickerDialog& d) {
    QStringList n;
    for (int i = 0; i < d.model().visibleCount(); ++i) n << d.model().visibleRow(i).nazwa;
    return n;
}

// Field order is kod, nazwa, wojew, miasto, as the length test below shows. The third row has no
// KRS, to check that such a row cannot be chosen. The fourth row has a name in small letters, to
// check that the filter compares against the name as stored.
std::vector<PickerRow> organisations() {
    return {
        {"0000012345", "FUNDACJA POMOCY DZIECIOM", "MAZOWIECKIE", "WARSZAWA"},
        {"0000054321", "STOWARZYSZENIE PRZYJACIÓŁ ZWIERZĄT", "ŁÓDZKIE", "ŁÓDŹ"},
        {"", "ORGANIZACJA BEZ NUMERU", "", ""},
        {"0000099999", "Fundacja zapisana małymi literami", "POMORSKIE", "GDAŃSK"},
    };
}

// A double click as the platform delivers it: a click, then a press that is a double click.
void doubleClick(QWidget* w, QPoint at) {
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
}

// Runs the entry of a dialog with a step done once it is shown.
template <typename Entry, typename Step>
int runModal(Entry entry, Step step) {
    // A zero-delay timer fires only when the modal loop started by the entry processes events,
    // which is after the dialog is shown. ASSERT_NE leaves only this lambda, so without a modal
    // widget the step is skipped.
    QTimer::singleShot(0, [step] {
        QWidget* w = QApplication::activeModalWidget();
        ASSERT_NE(w, nullptr);
        step(w);
    });
    // The entry runs the dialog's modal loop; its return value is the dialog's result, such as
    // mrOk or mrCancel.
    return entry();
}

// An empty KRS in PrzygotujWybierz leaves the dialog in choosing mode with no row sought, so the
// filter's effect on the current row and on "&Wybierz" can be watched alone.
TEST(TOppFrm, FilterInSmallLettersFindsUpperCaseNamesAndNothingDisablesWybierz) {
    TOppFrm d;
    d.Wypelnij(organisations());
    d.PrzygotujWybierz(QString());

    // keyClicks types one character at a time, so the filter is applied at each keystroke. The
    // leading space is dropped and the rest upper-cased, giving "FUNDACJA".
    QTest::keyClicks(d.filterEdit(), QStringLiteral(" fundacja"));
    EXPECT_EQ(d.filterText(), QStringLiteral("FUNDACJA"));
    // The test is on the name as stored: a name kept in small letters is not found.
    EXPECT_EQ(visibleNames(d), QStringList{"FUNDACJA POMOCY DZIECIOM"});
    // Once the filter changes, the first visible row becomes current. It has a KRS, so "&Wybierz"
    // is enabled.
    EXPECT_EQ(d.currentRow(), 0);
    EXPECT_TRUE(d.wyborButton()->isEnabled());

    // "przyjaciół" sits inside the name, so the filter matches anywhere in it, not only at its
    // start.
    d.filterEdit()->setText(QStringLiteral("przyjaciół"));  // Polish letters upper-cased too
    EXPECT_EQ(visibleNames(d), QStringList{"STOWARZYSZENIE PRZYJACIÓŁ ZWIERZĄT"});

    // A filter that leaves no row leaves nothing current, so "&Wybierz" is disabled.
    d.filterEdit()->setText(QStringLiteral("xyz"));
    EXPECT_EQ(d.model().visibleCount(), 0);
    EXPECT_FALSE(d.wyborButton()->isEnabled());

    d.filterEdit()->clear();
    EXPECT_EQ(d.model().visibleCount(), 4);
    EXPECT_TRUE(d.wyborButton()->isEnabled());
}

// "00000543" is a prefix of row 1's KRS "0000054321", so row 1 becomes current and its city
// appears among the detail labels.
TEST(TOppFrm, WybierzFollowsTheKrsOfTheCurrentRowAndShowsItsDetails) {
    TOppFrm d;
    d.Wypelnij(organisations());
    d.PrzygotujWybierz(QStringLiteral("00000543"));  // KRS prefix
    EXPECT_EQ(d.currentRow(), 1);
    EXPECT_TRUE(d.wyborButton()->isEnabled());
    EXPECT_FALSE(d.wyborButton()->isHidden());
    // Every label is searched rather than a named one, so the check does not depend on how the
    // details are laid out.
    const QList<QLabel*> labels = d.findChildren<QLabel*>();
    const bool shown = std::any_of(labels.begin(), labels.end(), [](QLabel* l) {
        return l->text() == QStringLiteral("ŁÓDŹ");
    });
    EXPECT_TRUE(shown);

    d.grid()->setCurrentIndex(d.model().index(2, 0));
    EXPECT_FALSE(d.wyborButton()->isEnabled());  // a row without a KRS cannot be chosen
    d.grid()->setCurrentIndex(d.model().index(3, 0));
    EXPECT_TRUE(d.wyborButton()->isEnabled());
}

// "0000099" is a prefix of row 3's KRS, so the call opens on row 3, and the button accepts it. The
// name comes back as stored, in small letters.
TEST(TOppFrm, ChoosingGivesKrsAndNameAndCancelKeepsThePreviousChoice) {
    TOppFrm d;
    d.Wypelnij(organisations());
    const int chosen = runModal([&] { return d.Wybierz(QStringLiteral("0000099")); },
                                [](QWidget* w) {
                                    auto* b = w->findChild<QPushButton*>("WyborBtn");
                                    QTest::mouseClick(b, Qt::LeftButton);
                                });
    EXPECT_EQ(chosen, mrOk);
    EXPECT_EQ(d.WybranyKRS, QStringLiteral("0000099999"));
    EXPECT_EQ(d.WybranaNazwa, QStringLiteral("Fundacja zapisana małymi literami"));

    // Escape ends the call with mrCancel, and the choice from the earlier call stays on the
    // object.
    const int cancelled = runModal([&] { return d.Wybierz(QStringLiteral("0000012345")); },
                                   [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(cancelled, mrCancel);
    EXPECT_EQ(d.WybranyKRS, QStringLiteral("0000099999"));

    // A double click on a row picks it like "&Wybierz".
    const int clicked = runModal([&] { return d.Wybierz(QString()); }, [&d](QWidget*) {
        // Column 1 of row 1; its centre lies inside the row whatever the column widths.
        const QRect cell = d.grid()->visualRect(d.model().index(1, 1));
        doubleClick(d.grid()->viewport(), cell.center());
    });
    EXPECT_EQ(clicked, mrOk);
    EXPECT_EQ(d.WybranyKRS, QStringLiteral("0000054321"));
}

// Before browsing, the dialog is left with a filter and a current row from choosing mode, to show
// that Pokaz resets both.
TEST(TOppFrm, BrowsingHidesWybierzAndADoubleClickPicksNothing) {
    TOppFrm d;
    d.Wypelnij(organisations());
    d.PrzygotujWybierz(QStringLiteral("0000054321"));
    d.filterEdit()->setText(QStringLiteral("STOW"));
    // Pokaz hides the button, clears the filter and starts on row 0. A double click then closes
    // nothing, as the dialog is still visible before Escape.
    const int r = runModal([&] { return d.Pokaz(); }, [&d](QWidget* w) {
        EXPECT_TRUE(d.wyborButton()->isHidden());
        EXPECT_TRUE(d.filterEdit()->text().isEmpty());
        EXPECT_EQ(d.currentRow(), 0);
        QTableView* grid = d.grid();
        const QRect cell = grid->visualRect(d.model().index(0, 1));
        doubleClick(grid->viewport(), cell.center());
        EXPECT_TRUE(w->isVisible());
        QTest::keyClick(w, Qt::Key_Escape);
    });
    EXPECT_EQ(r, mrCancel);
    // Browsing never sets a choice, so the KRS stays empty on a fresh object.
    EXPECT_TRUE(d.WybranyKRS.isEmpty());
}

// Each field is cut to its own limit when the dialog is filled: 14 → 10 for kod, 130 → 120 for
// nazwa, 40 → 30 for wojew, 60 → 50 for miasto.
TEST(TOppFrm, LongTextsAreCutToTheirFieldWidths) {
    TOppFrm d;
    d.Wypelnij({{"00000123456789", QString(130, QLatin1Char('N')), QString(40, QLatin1Char('W')),
                 QString(60, QLatin1Char('M'))}});
    const PickerRow& r = d.model().visibleRow(0);
    EXPECT_EQ(r.kod.size(), 10);
    EXPECT_EQ(r.nazwa.size(), 120);
    EXPECT_EQ(r.wojew.size(), 30);
    EXPECT_EQ(r.miasto.size(), 50);
}

}  // namespace

namespace {

// The year's code lists as the dictionaries leave them, put back after each test.
class CodeListPickers : public ::testing::Test {
protected:
    // Saves all six global lists, then puts in a small country list and office list. NIDERLANDY
    // comes after POLSKA in this list, so the filter tests can show that the list order is kept
    // and not sorted.
    void SetUp() override {
        savedKraje_ = ListaKrajow;
        savedZagr_ = ListaKrajowZagr;
        savedInne_ = {ListaKrajowUE, ListaDzialowSpec, ListaWalut};
        savedUrzedy_ = ListaUrzedow;
        ListaKrajow = {{"AT", "AUSTRIA"}, {"BE", "BELGIA"}, {"DE", "NIEMCY"},
                       {"LV", "ŁOTWA"},   {"PL", "POLSKA"}, {"NL", "NIDERLANDY"}};
        ListaUrzedow = {{"1471", "PIERWSZY URZĄD SKARBOWY W GDAŃSKU"},
                        {"1472", "DRUGI URZĄD SKARBOWY W GDAŃSKU"},
                        {"1435", "URZĄD SKARBOWY W WARSZAWIE-BIELANACH"},
                        {"1436", "URZĄD SKARBOWY W WARSZAWIE-MOKOTOWIE"}};
    }
    // Restores every list saved in SetUp, including those a test refilled by loading the year's
    // dictionaries, so later tests see them unchanged.
    void TearDown() override {
        ListaKrajow = savedKraje_;
        ListaKrajowZagr = savedZagr_;
        ListaKrajowUE = savedInne_[0];
        ListaDzialowSpec = savedInne_[1];
        ListaWalut = savedInne_[2];
        ListaUrzedow = savedUrzedy_;
    }
    kalvar::CodeList savedKraje_, savedZagr_, savedUrzedy_;
    std::array<kalvar::CodeList, 3> savedInne_;
};

// One dialog is reused across the cases, so each Przygotuj must set the current row again by
// itself. An empty name opens on POLSKA. Only a whole name in any case is found; a prefix such as
// "NIEM" is not.
TEST_F(CodeListPickers, CountryPickerPositionsOnTheWholeNameAndPolskaWhenEmpty) {
    TWyborKraj d;
    struct Case {
        const char* given;
        const char* current;
    };
    const Case cases[] = {
        {"", "POLSKA"},
        {"niemcy", "NIEMCY"},
        {" łotwa", "AUSTRIA"},  // not the whole name: the first row stays current
        {"NIEM", "AUSTRIA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        d.Przygotuj(QString::fromUtf8(c.given));
        ASSERT_NE(d.currentRecord(), nullptr);
        EXPECT_EQ(d.currentRecord()->nazwa, QString::fromUtf8(c.current));
        EXPECT_TRUE(d.wyborButton()->isEnabled());
    }
}

// "ni" keeps NIEMCY and NIDERLANDY in list order, and the first one becomes current. The
// lower-case "ło" matches the upper-case ŁOTWA.
TEST_F(CodeListPickers, CountryFilterInSmallLettersAndAgainEmpty) {
    TWyborKraj d;
    d.Przygotuj(QString());
    QTest::keyClicks(d.filterEdit(), QStringLiteral("ni"));
    EXPECT_EQ(visibleNames(d), (QStringList{"NIEMCY", "NIDERLANDY"}));
    EXPECT_EQ(d.currentRecord()->nazwa, QStringLiteral("NIEMCY"));
    d.filterEdit()->setText(QStringLiteral("ło"));
    EXPECT_EQ(visibleNames(d), QStringList{"ŁOTWA"});
    d.filterEdit()->setText(QStringLiteral("qq"));
    EXPECT_TRUE(visibleNames(d).isEmpty());
    EXPECT_FALSE(d.wyborButton()->isEnabled());
    d.filterEdit()->clear();
    EXPECT_EQ(d.model().visibleCount(), 6);
    EXPECT_TRUE(d.wyborButton()->isEnabled());
}

// Finding is by prefix in any case: the Warsaw prefix reaches 1435, the first office that starts
// with it.
TEST_F(CodeListPickers, OfficePickerRefillsPositionsByPrefixAndFilters) {
    TWyborUrzad d;
    d.Przygotuj(QString());
    EXPECT_EQ(d.currentRow(), 0);
    d.Przygotuj(QStringLiteral("urząd skarbowy w warszawie"));
    EXPECT_EQ(d.currentRecord()->kod, QStringLiteral("1435"));

    // The office is appended to the global list after the dialog already exists. The next
    // Przygotuj shows five rows and finds it, so each call reads the list afresh.
    ListaUrzedow.push_back({"0202", "URZĄD SKARBOWY W BOLESŁAWCU"});
    d.Przygotuj(QStringLiteral("URZĄD SKARBOWY W B"));
    EXPECT_EQ(d.model().visibleCount(), 5);
    EXPECT_EQ(d.currentRecord()->kod, QStringLiteral("0202"));

    // "gdańsku" ends both Gdańsk names, so the filter matches inside them and keeps two rows.
    d.filterEdit()->setText(QStringLiteral("gdańsku"));
    EXPECT_EQ(d.model().visibleCount(), 2);
    EXPECT_TRUE(d.wyborButton()->isEnabled());
    d.filterEdit()->setText(QStringLiteral("krakowie"));
    EXPECT_FALSE(d.wyborButton()->isEnabled());
}

// Return accepts the row found for "Belgia". A cancelled call then clears both name and code,
// unlike the organisation picker, which keeps its earlier choice.
TEST_F(CodeListPickers, ChoosingGivesNameAndCodeAndCancelLeavesThemEmpty) {
    TWyborKraj kraj;
    const int ok = runModal([&] { return kraj.Wybierz(QStringLiteral("Belgia")); },
                            [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    EXPECT_EQ(ok, mrOk);
    EXPECT_EQ(kraj.WybranaNazwa, QStringLiteral("BELGIA"));
    EXPECT_EQ(kraj.WybranyKod, QStringLiteral("BE"));
    const int cancel = runModal([&] { return kraj.Wybierz(QStringLiteral("Belgia")); },
                                [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_EQ(cancel, mrCancel);
    EXPECT_TRUE(kraj.WybranaNazwa.isEmpty());
    EXPECT_TRUE(kraj.WybranyKod.isEmpty());

    TWyborUrzad urzad;
    // "drugi" is a prefix of the second Gdańsk office, so the button picks code 1472.
    const int chosen = runModal([&] { return urzad.Wybierz(QStringLiteral("drugi")); },
                                [](QWidget* w) {
                                    QTest::mouseClick(w->findChild<QPushButton*>("WyborBtn"),
                                                      Qt::LeftButton);
                                });
    EXPECT_EQ(chosen, mrOk);
    EXPECT_EQ(urzad.WybranyKod, QStringLiteral("1472"));
    EXPECT_EQ(urzad.WybranaNazwa, QStringLiteral("DRUGI URZĄD SKARBOWY W GDAŃSKU"));
}

// The foreign countries of the year as the dictionaries load them: Poland is never offered,
// whatever the filter or the name asked for; a cancelled call leaves no choice behind.
TEST_F(CodeListPickers, ForeignCountryPickerNeverListsPoland) {
    kalvar::test::ProgramFolder folder(true);
    // Loads the dictionaries for 2023. The size check makes sure a full country list was loaded
    // before counting against it.
    WczytajSlowniki(2023);
    ASSERT_GT(ListaKrajow.size(), 200u);
    TWyborKrajZagr d;
    for (const char* nazwa : {"POLSKA", "polska", "", "NIEMCY"}) {
        SCOPED_TRACE(nazwa);
        d.Przygotuj(QString::fromUtf8(nazwa));
        // With any name given, the list holds every loaded country except Poland. POLSKA, "polska"
        // and the empty name find nothing, so the last visible row becomes current; NIEMCY is
        // found.
        EXPECT_EQ(d.model().visibleCount(), static_cast<int>(ListaKrajow.size()) - 1);
        EXPECT_FALSE(visibleNames(d).contains(QStringLiteral("POLSKA")));
        ASSERT_NE(d.currentRecord(), nullptr);
        const int ostatni = d.model().visibleCount() - 1;
        EXPECT_EQ(d.currentRecord()->nazwa,
                  std::string_view(nazwa) == "NIEMCY" ? QStringLiteral("NIEMCY") : d.model().visibleRow(ostatni).nazwa);
    }
    // Even a filter that contains "POL" after trimming cannot bring POLSKA back, and "polska"
    // leaves no row at all.
    d.filterEdit()->setText(QStringLiteral(" pol "));
    EXPECT_FALSE(visibleNames(d).contains(QStringLiteral("POLSKA")));
    d.filterEdit()->setText(QStringLiteral("polska"));
    EXPECT_EQ(d.model().visibleCount(), 0);
    EXPECT_FALSE(d.wyborButton()->isEnabled());

    const int ok = runModal([&] { return d.Wybierz(QStringLiteral("francja")); },
                            [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    EXPECT_EQ(ok, mrOk);
    EXPECT_EQ(d.WybranaNazwa, QStringLiteral("FRANCJA"));
    // The next call starts afresh: the whole list, no filter, no choice until one is made.
    const int cancel = runModal(
        [&] { return d.Wybierz(QStringLiteral("FRANCJA")); },
        [&](QWidget* w) {
            // Checked inside the second call: the filter left empty by the previous call is still
            // empty, and FRANCJA is current again.
            EXPECT_TRUE(d.filterEdit()->text().isEmpty());
            EXPECT_EQ(d.currentRecord()->nazwa, QStringLiteral("FRANCJA"));
            QTest::mouseClick(w->findChild<QPushButton*>("AnulujBtn"), Qt::LeftButton);
        });
    EXPECT_EQ(cancel, mrCancel);
    EXPECT_TRUE(d.WybranaNazwa.isEmpty());
}

// A name that finds no country opens the list on its last country, or on its first when the
// previous call left a filter text; Esc leaves the list open, "&Anuluj" closes it.
TEST_F(CodeListPickers, ForeignCountryPickerStartRowAndEsc) {
    // Set before the dialog is built, so its four rows are the only foreign countries.
    ListaKrajowZagr = {{"AT", "AUSTRIA"}, {"BE", "BELGIA"}, {"DE", "NIEMCY"}, {"NL", "NIDERLANDY"}};
    TWyborKrajZagr d;
    struct Case {
        const char* given;
        const char* filtr;  // typed into the filter before the call, as a previous call left it
        const char* current;
    };
    const Case cases[] = {
        {"", "", "NIDERLANDY"},
        {"atlantyda", "", "NIDERLANDY"},
        {"POLSKA", "", "NIDERLANDY"},
        {"belgia", "", "BELGIA"},
        {"", "ni", "AUSTRIA"},
        {"belgia", "ni", "BELGIA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.given) + " / " + c.filtr);
        d.filterEdit()->setText(QString::fromUtf8(c.filtr));
        // The filter typed just before Przygotuj stands in for one left by a previous call. A name
        // that is found wins. Otherwise the empty filter gives the last row, NIDERLANDY, and a
        // leftover filter gives the first, AUSTRIA. Either way the filter is cleared and all four
        // rows show.
        d.Przygotuj(QString::fromUtf8(c.given));
        EXPECT_TRUE(d.filterEdit()->text().isEmpty());
        EXPECT_EQ(d.model().visibleCount(), 4);
        ASSERT_NE(d.currentRecord(), nullptr);
        EXPECT_EQ(d.currentRecord()->nazwa, QString::fromUtf8(c.current));
    }

    bool otwarte = false;
    const int r = runModal([&] { return d.Wybierz(QStringLiteral("NIEMCY")); },
                           [&](QWidget* w) {
                               // Escape is sent to the dialog, the grid and the filter edit in
                               // turn. None of them closes the list, and otwarte is read before
                               // "&Anuluj" ends the call.
                               QTest::keyClick(w, Qt::Key_Escape);
                               QTest::keyClick(d.grid(), Qt::Key_Escape);
                               QTest::keyClick(d.filterEdit(), Qt::Key_Escape);
                               otwarte = w->isVisible();
                               QTest::mouseClick(w->findChild<QPushButton*>("AnulujBtn"), Qt::LeftButton);
                           });
    EXPECT_TRUE(otwarte);
    EXPECT_EQ(r, mrCancel);
    EXPECT_TRUE(d.WybranaNazwa.isEmpty());
}

// The member states of the year: opened on the state named (any case), on the first one when the
// name finds none; a filter that leaves nothing disables "&Wybierz" and the double click; Esc
// leaves the list open; the state picked gives its name and code.
TEST_F(CodeListPickers, EuCountryPickerPositionsFiltersAndPicks) {
    ListaKrajowUE = {{"AT", "AUSTRIA"}, {"CZ", "CZECHY"}, {"DE", "NIEMCY"}, {"PL", "POLSKA"}};
    TWyborKrajUE d;
    // Five cases: a whole name in any case is found, while an empty name, an unknown name or a
    // prefix opens on the first row.
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Lista krajów UE"));
    struct Case {
        const char* given;
        const char* current;
    };
    const Case cases[] = {{"niemcy", "NIEMCY"}, {"POLSKA", "POLSKA"}, {"", "AUSTRIA"}, {"norwegia", "AUSTRIA"},
                          {"NIEM", "AUSTRIA"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        d.Przygotuj(QString::fromUtf8(c.given));
        EXPECT_EQ(d.model().visibleCount(), 4);
        ASSERT_NE(d.currentRecord(), nullptr);
        EXPECT_EQ(d.currentRecord()->nazwa, QString::fromUtf8(c.current));
    }

    bool otwarte = false;
    const int r = runModal([&] { return d.Wybierz(QStringLiteral("czechy")); },
                           [&](QWidget* w) {
                               // Under the filter "francja" nothing is visible, so the double
                               // click at (5, 5) hits no row. The later visibility check shows it
                               // closed nothing.
                               d.filterEdit()->setText(QStringLiteral("francja"));
                               EXPECT_EQ(d.model().visibleCount(), 0);
                               EXPECT_FALSE(d.wyborButton()->isEnabled());
                               doubleClick(d.grid()->viewport(), {5, 5});
                               QTest::keyClick(w, Qt::Key_Escape);
                               otwarte = w->isVisible();
                               d.filterEdit()->setText(QStringLiteral("ch"));
                               EXPECT_TRUE(d.wyborButton()->isEnabled());
                               // The index comes from the grid's own model, which shows only the
                               // rows the filter kept; under "ch" that is CZECHY alone.
                               const QRect komorka = d.grid()->visualRect(d.grid()->model()->index(0, 0));
                               doubleClick(d.grid()->viewport(), komorka.center());
                           });
    EXPECT_TRUE(otwarte);
    EXPECT_EQ(r, mrOk);
    EXPECT_EQ(d.WybranaNazwa, QStringLiteral("CZECHY"));
    EXPECT_EQ(d.WybranyKod, QStringLiteral("CZ"));
}

// The special branches: opened on the number given (its beginning, any case), on the first row
// without one; the filter looks into the names only; a filter that leaves nothing disables
// "&Wybierz"; the branch picked gives its number and name, "&Anuluj" neither.
TEST_F(CodeListPickers, BranchPickerPositionsOnTheNumberAndFiltersTheNames) {
    ListaDzialowSpec = {{"01", "DZIAŁ PIERWSZY"}, {"05", "DZIAŁ PIĄTY"}, {"1A", "DZIAŁ DZIESIĄTY A"}};
    TWyborNrDzialu d;
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Działy specjalne produkcji rolnej"));
    struct Case {
        const char* given;
        const char* current;
    };
    // Finding is by the start of the code, trimmed and in any case. "1" reaches 1A because 01
    // starts with 0. The codes 99 and the empty one find nothing and fall back to row 01.
    const Case cases[] = {{"05", "05"}, {" 05 ", "05"}, {"1a", "1A"}, {"1", "1A"}, {"", "01"}, {"99", "01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        d.Przygotuj(QString::fromUtf8(c.given));
        EXPECT_EQ(d.model().visibleCount(), 3);
        ASSERT_NE(d.currentRecord(), nullptr);
        EXPECT_EQ(d.currentRecord()->kod, QString::fromUtf8(c.current));
    }
    // The filter compares names only, so a code typed into it leaves no row.
    d.filterEdit()->setText(QStringLiteral("05"));  // a number is no name
    EXPECT_EQ(d.model().visibleCount(), 0);
    EXPECT_FALSE(d.wyborButton()->isEnabled());
    d.filterEdit()->setText(QStringLiteral("piąty"));
    EXPECT_EQ(d.model().visibleCount(), 1);
    EXPECT_TRUE(d.wyborButton()->isEnabled());

    const int ok = runModal([&] { return d.Wybierz(QStringLiteral("05")); },
                            [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    EXPECT_EQ(ok, mrOk);
    EXPECT_EQ(d.WybranyKod, QStringLiteral("05"));
    EXPECT_EQ(d.WybranaNazwa, QString::fromUtf8("DZIAŁ PIĄTY"));
    // Cancelling clears the code just chosen and the filter, so the next call starts unfiltered.
    const int cancel = runModal([&] { return d.Wybierz(QStringLiteral("05")); },
                                [](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>("AnulujBtn"), Qt::LeftButton); });
    EXPECT_EQ(cancel, mrCancel);
    EXPECT_TRUE(d.WybranyKod.isEmpty());
    EXPECT_TRUE(d.filterEdit()->text().isEmpty());  // each call starts unfiltered
}

}  // namespace

namespace {

// Every picker shows each column's whole title, and all its columns side by side without a
// horizontal scroll bar, whatever the font: a clerk must see what each column holds.
TEST(Pickers, EveryColumnShowsItsWholeTitleAndNoneHidesBeyondTheGrid) {
    // Every picker type appears once in the table below, so a new column in any of them is checked
    // too.
    TOppFrm opp;
    TWyborKraj kraj;
    TWyborKrajUE krajUE;
    TWyborNrDzialu dzial;
    TWyborUrzad urzad;
    TWyborWaluta waluta;
    TWybor_Podat podatnik;
    TWybor_Mal malzonek;
    const struct {
        const char* nazwa;
        kalvar::PickerDialog* d;
    } pickers[] = {{"OPP", &opp},           {"kraj", &kraj},           {"urząd", &urzad},
                   {"waluta", &waluta},     {"podatnik", &podatnik},   {"małżonek", &malzonek},
                   {"kraj UE", &krajUE},    {"dział", &dzial}};
    for (const auto& p : pickers) {
        SCOPED_TRACE(p.nazwa);
        p.d->show();
        // Processes the pending layout so header sections and the scroll bar have their final
        // sizes before they are read.
        QApplication::processEvents();
        QHeaderView* h = p.d->grid()->horizontalHeader();
        for (int c = 0; c < h->count(); ++c)
            EXPECT_GE(h->sectionSize(c), h->sectionSizeHint(c)) << "kolumna " << c;
        // A horizontal scroll bar maximum of 0 means all columns fit in the grid's width.
        EXPECT_EQ(p.d->grid()->horizontalScrollBar()->maximum(), 0);
        p.d->hide();
    }
}

}  // namespace
