// The notes editor over the embedded database: typed, saved, closed with and without the
// question, older RTF notes, and a save the database refuses.
#include "shell/Edytor.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextEdit>
#include <chrono>
#include <thread>

#include "core/storage/dm.h"
#include "shell/NotesText.h"
#include "support/window/WindowTest.h"

namespace {

// Each test starts from exactly one set row, 900 with notes "stare" and version '30', and exactly
// one taxpayer row, 901 with no notes, because both tables are emptied before the two inserts.
class NotesEditor : public kalvar::test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        database().exec("DELETE FROM ZESTAW");
        database().exec("DELETE FROM PODATNIK");
        database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, NOTATKI) VALUES (900, 2023, 'PIT-37', '30', 'stare')");
        database().exec("INSERT INTO PODATNIK (PODAT_ID, NAZWISKO_POD) VALUES (901, 'NOWAK')");
    }
    // Returns set 900's notes exactly as stored, which may be RTF, HTML or plain text, so tests
    // that compare shown text pass it through showNotes first.
    std::string notatki() { return dataModule().ReadNotatki(900); }
    // Runs the set's notes editor with `step` once it is shown.
    void edytuj(const std::function<void(TEditorFrm&)>& step, bool zestaw = true) {
        // A new editor on every call: when a second call opens at the old size, that size was kept
        // outside this object.
        TEditorFrm e;
        // The first function opens the editor for the set or the taxpayer; the second runs once
        // the window is shown and must end by closing it.
        runModal(
            [&] {
                if (zestaw)
                    e.EditZestaw(900);
                else
                    e.EditPodatnik(901);
                // The editor's own result is not checked; the tests look at the stored notes and
                // the recorded messages instead.
                return 0;
            },
            [&](QWidget&) {
                activate(e);
                step(e);
            });
        EXPECT_FALSE(e.isVisible());
    }
    static void zamknij(TEditorFrm& e) { QTest::keyClick(e.Editor, Qt::Key_Escape); }
};

TEST_F(NotesEditor, OpenedAndClosedWithoutTypingAsksNothingAndWritesNothing) {
    // Zeroing the counters makes the write count below cover this editor session alone.
    dataModule().Baza().resetCounts();
    edytuj([](TEditorFrm& e) {
        EXPECT_EQ(e.windowTitle(), QStringLiteral("Notatki"));
        EXPECT_EQ(e.Editor->toPlainText(), QStringLiteral("stare"));
        EXPECT_TRUE(e.ZmianyPanel->text().isEmpty());
        EXPECT_EQ(e.PozycjaPanel->text(), QStringLiteral("Wiersz:   1   Kolumna:   1"));
        zamknij(e);
    });
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(dataModule().Baza().counts().writes(), 0);
    EXPECT_EQ(notatki(), "stare");
}

TEST_F(NotesEditor, TypedAndClosedAsksAndNoLeavesTheColumn) {
    messages.answer(false);
    edytuj([](TEditorFrm& e) {
        keys(e.Editor, " i nowe");
        EXPECT_EQ(e.ZmianyPanel->text(), QStringLiteral("Zmodyfikowano"));
        zamknij(e);
    });
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Zapisać wprowadzone zmiany?"});
    EXPECT_EQ(notatki(), "stare");
}

TEST_F(NotesEditor, SavedWithCtrlSAndNothingTypedIsLost) {
    messages.answer(true);
    edytuj([](TEditorFrm& e) {
        // Ctrl+End puts the cursor after "stare", so the typed text is appended rather than put in
        // front.
        QTest::keyClick(e.Editor, Qt::Key_End, Qt::ControlModifier);
        keys(e.Editor, " → ł");  // the arrow has no place in the database's code page
        QTest::keyClick(e.Editor, Qt::Key_S, Qt::ControlModifier);
        EXPECT_TRUE(e.ZmianyPanel->text().isEmpty());
        // "stare → ł" is 9 characters, so the cursor after them stands in column 10.
        EXPECT_EQ(e.PozycjaPanel->text(), QStringLiteral("Wiersz:   1   Kolumna:  10"));
        // Typing after a save marks the text modified again, so closing asks the question, and Yes
        // saves the "!".
        keys(e.Editor, "!");
        EXPECT_EQ(e.ZmianyPanel->text(), QStringLiteral("Zmodyfikowano"));
        zamknij(e);  // the question: Yes saves
    });
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Zapisać wprowadzone zmiany?"});
    QTextEdit view;
    kalvar::showNotes(view, notatki());
    EXPECT_EQ(view.toPlainText(), QStringLiteral("stare → ł!"));
    // The arrow is stored as a numeric character reference, yet it shows as the arrow again when
    // read back.
    EXPECT_NE(notatki().find("&#8594;"), std::string::npos);
}

TEST_F(NotesEditor, TaxpayerNotesAreAColumnOfTheirOwn) {
    edytuj(
        [](TEditorFrm& e) {
            // Taxpayer 901 was inserted without notes, so its editor opens empty.
            EXPECT_TRUE(e.Editor->toPlainText().isEmpty());
            keys(e.Editor, "podatnik");
            QTest::keyClick(e.Editor, Qt::Key_S, Qt::ControlModifier);
            zamknij(e);
        },
        false);
    QTextEdit view;
    kalvar::showNotes(view, dataModule().ReadPod_Notatki(901));
    EXPECT_EQ(view.toPlainText(), QStringLiteral("podatnik"));
    EXPECT_EQ(notatki(), "stare");
}

TEST_F(NotesEditor, EveryKindOfStoredNoteShowsItsText) {
    // Pairs a raw stored value with the plain text it must show: RTF with a code-page escape,
    // plain text holding "<", HTML, and empty.
    struct Case {
        std::string stored;
        QString shown;
    } cases[] = {
        {"{\\rtf1\\ansi\\ansicpg1250{\\fonttbl{\\f0 Arial;}}\\f0 Zaliczka \\'bfona\\par drugi\\par}", "Zaliczka żona\ndrugi"},
        {"zwykły tekst, 2 < 3", "zwykły tekst, 2 < 3"},
        {"<html><body><p>akapit <b>gruby</b></p></body></html>", "akapit gruby"},
        {"", ""},
    };
    QTextEdit view;
    for (const auto& c : cases) {
        kalvar::showNotes(view, c.stored);
        EXPECT_EQ(view.toPlainText(), c.shown) << c.stored;
        // Loading notes must not mark the document modified; otherwise closing an untouched editor
        // would ask the question.
        EXPECT_FALSE(view.document()->isModified());
    }
    // Stores the RTF case for set 900, so the editor opens RTF and, with nothing typed, closes
    // without asking.
    dataModule().WriteNotatki(900, cases[0].stored);
    edytuj([&](TEditorFrm& e) {
        EXPECT_EQ(e.Editor->toPlainText(), cases[0].shown);
        zamknij(e);
    });
    EXPECT_TRUE(messages.empty());
}

TEST_F(NotesEditor, ReopensWithTheSizeItHadWhenClosed) {
    edytuj([](TEditorFrm& e) {
        e.resize(500, 320);
        zamknij(e);
    });
    edytuj([](TEditorFrm& e) {
        EXPECT_EQ(e.size(), QSize(500, 320));
        zamknij(e);
    });
}

// A suite of its own: the trigger must be there before the data module prepares its update.
TEST_F(NotesEditor, NotesSavedElsewhereWhileOpenAreNotWrittenOver) {
    // The set's notes and the taxpayer's: another workstation saves them while this editor is
    // open, before this editor saves or at the same time (committed while this save waits for
    // the row); this editor's save is refused with a message, keeps its text and the other
    // notes stay.
    struct Przypadek {
        // zestaw chooses set 900 or taxpayer 901; sql is the other workstation's update; naraz
        // means that update is committed only while this save waits for the row.
        bool zestaw;
        const char* sql;
        bool naraz;
    };
    for (const Przypadek& p : {Przypadek{true, "UPDATE ZESTAW SET NOTATKI = 'tamte' WHERE ZEST_ID = 900", false},
                               Przypadek{false, "UPDATE PODATNIK SET NOTATKI = 'tamte' WHERE PODAT_ID = 901", false},
                               Przypadek{true, "UPDATE ZESTAW SET NOTATKI = 'tamte' WHERE ZEST_ID = 900", true},
                               Przypadek{false, "UPDATE PODATNIK SET NOTATKI = 'tamte' WHERE PODAT_ID = 901", true}}) {
        SCOPED_TRACE(std::string(p.zestaw ? "set" : "taxpayer") + (p.naraz ? ", at the same time" : ""));
        // Empties the notes in question, because the previous case left "tamte" in them.
        if (p.zestaw)
            dataModule().WriteNotatki(900, "");
        else
            dataModule().WritePod_Notatki(901, "");
        messages.clear();
        // Yes to the first closing question, whose save is refused again, then No.
        messages.answers({true, false});
        edytuj(
            [&](TEditorFrm& e) {
                keys(e.Editor, "moje ");
                if (!p.naraz) {
                    database().exec(p.sql);
                    QTest::keyClick(e.Editor, Qt::Key_S, Qt::ControlModifier);
                } else {
                    // A second connection to the same database runs the update inside an
                    // uncommitted ReadCommitted transaction, holding the row.
                    kalvar::db::Connection inne = kalvar::db::Connection::attach(database().database());
                    kalvar::db::Transaction tr(inne, kalvar::db::Isolation::ReadCommitted);
                    kalvar::db::Statement(inne, p.sql).execute(tr);
                    // The commit comes 300 ms later, so the Ctrl+S below runs while the row is
                    // held and the save meets the committed change.
                    std::thread zatwierdza([&] {
                        std::this_thread::sleep_for(std::chrono::milliseconds(300));
                        tr.commit();
                    });
                    QTest::keyClick(e.Editor, Qt::Key_S, Qt::ControlModifier);
                    // Joined before the checks, so the other transaction has ended whatever the
                    // save did.
                    zatwierdza.join();
                }
                ASSERT_EQ(messages.count(), 1u);
                EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Error);
                EXPECT_NE(messages.last().text.find("zmienione w innym oknie lub na innym stanowisku"), std::string::npos)
                    << messages.last().text;
                EXPECT_EQ(e.ZmianyPanel->text(), QStringLiteral("Zmodyfikowano"));
                // The notes opened empty and "moje " was typed, so the kept text begins with it.
                EXPECT_TRUE(e.Editor->toPlainText().startsWith(QStringLiteral("moje ")));
                zamknij(e);  // Yes: refused again, the window stays
                EXPECT_TRUE(e.isVisible());
                zamknij(e);  // No
            },
            p.zestaw);
        // In every case the other workstation's notes remain in the database.
        EXPECT_EQ(p.zestaw ? notatki() : dataModule().ReadPod_Notatki(901), "tamte");
    }
}

// Same setup as NotesEditor under a suite name of its own.
class NotesEditorFailure : public NotesEditor {};

TEST_F(NotesEditorFailure, AFailedSaveIsReportedAndKeepsTheText) {
    // The trigger raises the exception on every update of ZESTAW, so every save of the set's notes
    // fails.
    database().exec("CREATE EXCEPTION E_NOTATKI 'Notatki zablokowane w tescie'");
    database().exec("CREATE TRIGGER T_NOTATKI FOR ZESTAW BEFORE UPDATE AS BEGIN EXCEPTION E_NOTATKI; END");
    messages.answers({true, false});
    edytuj([&](TEditorFrm& e) {
        keys(e.Editor, "x");
        QTest::keyClick(e.Editor, Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(messages.count(), 1u);
        EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Error);
        EXPECT_NE(messages.last().text.find("Notatki zablokowane w tescie"), std::string::npos);
        EXPECT_EQ(e.ZmianyPanel->text(), QStringLiteral("Zmodyfikowano"));
        zamknij(e);  // Yes: the save fails again, the window stays
        EXPECT_TRUE(e.isVisible());
        EXPECT_EQ(e.Editor->toPlainText(), QStringLiteral("xstare"));
        zamknij(e);  // No: closed without saving
    });
    // Four messages: the error on Ctrl+S, the question, the error from the Yes save, and the
    // question answered No.
    EXPECT_EQ(messages.count(), 4u);
    EXPECT_EQ(notatki(), "stare");
}

}  // namespace
