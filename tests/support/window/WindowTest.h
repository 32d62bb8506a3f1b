#pragma once
// The fixture of every window test: messages recorded (questions answered as the test says),
// a host window that is shown and active so that focus and keys behave as for a user, typing
// and leaving helpers, the error beeps of the amount edits, modal dialogs driven from inside,
// and, for the tests that need one, an embedded database with the program's data modules,
// shared by the tests of one suite (each test uses ids of its own).
#include <QString>
#include <QWidget>
#include <cstdint>

class QTableWidget;
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "support/RecordingMessages.h"
#include "support/TempDatabase.h"

class Tdm;
class Trw;
class TZest;
class Tpom;
class Ted;

namespace kalvar::test {

// A global dialog replaced for one test and given back however the test ends.
template <class T>
struct ReplacedGlobal {
    T*& where;
    T* before;
    ReplacedGlobal(T*& global, T* now) : where(global), before(std::exchange(global, now)) {}
    ~ReplacedGlobal() { where = before; }
    ReplacedGlobal(const ReplacedGlobal&) = delete;
    ReplacedGlobal& operator=(const ReplacedGlobal&) = delete;
};

// An amount as the boxes show it, written in the test with plain blanks between thousands
// (the boxes put U+00A0 there).
inline QString kwotaEkran(const char* tekst) {
    return QString::fromUtf8(tekst).replace(QLatin1Char(' '), QChar(0x00A0));
}

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    static void TearDownTestSuite();

    // A top-level window to put controls in; its layout is a vertical box. showHost() shows it
    // and makes it active once the controls are in.
    QWidget& host();
    void showHost() { activate(host()); }
    // Shows a window and makes it active, so that it takes the focus and the keys.
    static void activate(QWidget& window);

    // The user clicks into the control (it takes the focus) and types the text over
    // everything it held.
    static void type(QWidget* control, const QString& text);
    // Key presses of the text on the control, Polish letters too.
    static void keys(QWidget* control, const QString& text);
    // Tab / Shift+Tab on the focused control.
    static void tab();
    static void backtab();

    // The row of a grid of findings whose description (second column) is the text, or -1; a
    // double click on a row as the user makes it (the row clicked first).
    static int findingRow(const QTableWidget& grid, const QString& text);
    static void doubleClickRow(QTableWidget& grid, int row);

    // Error beeps of the amount edits since the test started.
    int beeps() const;

    // Runs `entry` (which shows a modal dialog) and, once the dialog is shown, `step` on it.
    static int runModal(const std::function<int()>& entry, const std::function<void(QWidget&)>& step);

    // The suite's embedded database, with Tdm, Trw, TZest, Tpom and Ted connected to it.
    TempDatabase& database();
    Tdm& dataModule();
    // The taxpayer's PIT/D of the stored set `zest` (form id zest + 50000), carrying the amounts
    // given (PIT/D box -> amount as SQL text).
    void storePitD(int zest, const std::map<int, const char*>& amounts);
    // A stored set (id pit + 1000: a PIT-36 of 2023 of NOWAK, with the notes given) whose one
    // attachment, form `pit`, is the test attachment (PIT/B 21).
    void storeTestAttachment(int pit, const char* notes = "");

    RecordingMessages messages;

private:
    struct Storage;
    static std::unique_ptr<Storage> storage_;
    std::unique_ptr<QWidget> host_;
    int beepsAtStart_ = 0;
};

// A stored form of `kind` in `version` of tax year `year`, in the new set `set` of NOWAK ANNA
// and NOWAK JAN filed jointly: a main return is the set's own; an attachment is the set's one
// attachment (form id set + 1) under a PIT-37, or for PIT/ZG, which serves no PIT-37, under a
// PIT-39 (whose section stands on the form's second page). Answers the id the form's window
// opens.
int storeForm(TempDatabase& db, std::uint8_t kind, int year, int version, int set);

// A test of one form window `Okno` over the suite's database: the window is closed before the
// database goes.
template <class Okno>
class FormWindowTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        dataModule();
    }
    void TearDown() override {
        okno.reset();
        WindowTest::TearDown();
    }

    std::unique_ptr<Okno> okno;
};

}  // namespace kalvar::test
