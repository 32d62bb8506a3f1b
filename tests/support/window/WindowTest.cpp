/*
 * Supports window tests with one embedded database, its dm and four storage objects built on it.
 * They are made on first use and shared by every test of a suite until TearDownTestSuite. The file
 * also provides a lazily made host widget, keyboard and mouse helpers driven through QTest, and
 * inserts that seed ZESTAW, ZALACZ and PRZENIES rows. SetUp notes the beep counter so that beeps()
 * counts only the current test's beeps.
 */
#include "support/window/WindowTest.h"

#include <QApplication>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "core/Deklar.h"
#include "core/storage/Zest.h"
#include "core/storage/dm.h"
#include "core/storage/ed.h"
#include "core/storage/pom.h"
#include "core/storage/rw.h"
#include "widgets/zz_EditCalc.h"
#include "support/qt/Modal.h"

namespace kalvar::test {

struct WindowTest::Storage {
    TempDatabase db{Backend::Embedded};
    Tdm dm;
    std::unique_ptr<Trw> rw;
    std::unique_ptr<TZest> zest;
    std::unique_ptr<Tpom> pom;
    std::unique_ptr<Ted> ed;
    // dm is connected first, because each of the four objects below is constructed from it.
    Storage() {
        dm.Polacz(db.database());
        rw = std::make_unique<Trw>(dm);
        zest = std::make_unique<TZest>(dm);
        pom = std::make_unique<Tpom>(dm);
        ed = std::make_unique<Ted>(dm);
    }
    // The four objects go newest first, before the members dm and db are destroyed.
    ~Storage() {
        ed.reset();
        pom.reset();
        zest.reset();
        rw.reset();
    }
};

// This static pointer is shared by all tests of a suite, so rows a test inserts stay for the tests
// after it.
std::unique_ptr<WindowTest::Storage> WindowTest::storage_;

void WindowTest::SetUp() { beepsAtStart_ = TGSkEditCalc::Beeps(); }

void WindowTest::TearDown() {
    host_.reset();
    // A dialog a failed test left open must not hang the next one.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal()) w->close();
}

void WindowTest::TearDownTestSuite() { storage_.reset(); }

QWidget& WindowTest::host() {
    if (!host_) {
        host_ = std::make_unique<QWidget>();
        host_->setWindowTitle(QStringLiteral("test"));
        // The layout is set on the host, so tests can add widgets to it.
        new QVBoxLayout(host_.get());
        host_->resize(400, 300);
    }
    return *host_;
}

void WindowTest::activate(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    // EXPECT rather than ASSERT lets the test go on when activation times out.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

void WindowTest::type(QWidget* control, const QString& text) {
    ASSERT_NE(control, nullptr);
    control->setFocus(Qt::MouseFocusReason);
    // Ctrl+A selects what the control holds, so the typed text replaces it; for empty text, Delete
    // then clears the selection.
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(control, Qt::Key_Delete);
    else
        keys(control, text);
}

void WindowTest::keys(QWidget* control, const QString& text) {
    for (const QChar c : text) {
        // ASCII goes as a key click; other characters carry their text in a Qt::Key_unknown event,
        // since they have no key code here.
        if (c.unicode() < 128)
            QTest::keyClick(control, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, control, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void WindowTest::tab() {
    QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    QTest::keyClick(f, Qt::Key_Tab);
}

void WindowTest::backtab() {
    QWidget* f = QApplication::focusWidget();
    ASSERT_NE(f, nullptr);
    QTest::keyClick(f, Qt::Key_Backtab, Qt::ShiftModifier);
}

int WindowTest::findingRow(const QTableWidget& grid, const QString& text) {
    // Only column 1 is compared, and the first match wins; -1 means no row matched.
    for (int r = 0; r < grid.rowCount(); ++r)
        if (const QTableWidgetItem* i = grid.item(r, 1); i && i->text() == text) return r;
    return -1;
}

void WindowTest::doubleClickRow(QTableWidget& grid, int row) {
    // Clicks once, then double-clicks, at the centre of the row's column-1 cell in viewport
    // coordinates.
    const QPoint at = grid.visualItemRect(grid.item(row, 1)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
}

int WindowTest::beeps() const { return TGSkEditCalc::Beeps() - beepsAtStart_; }

int WindowTest::runModal(const std::function<int()>& entry, const std::function<void(QWidget&)>& step) {
    return kalvar::test::runModal(entry, step);
}

TempDatabase& WindowTest::database() {
    if (!storage_) storage_ = std::make_unique<Storage>();
    return storage_->db;
}

Tdm& WindowTest::dataModule() {
    // The call is made only so that storage_ exists before it is used.
    database();
    return storage_->dm;
}

void WindowTest::storePitD(int zest, const std::map<int, const char*>& amounts) {
    const std::string z = std::to_string(zest);
    // The attachment's PIT_ID is the set id plus 50000, so set 7 gives PIT_ID 50007; each entry of
    // `amounts` becomes a PRZENIES row whose field number is the key and whose amount is the
    // value, inserted as written.
    const std::string pit = std::to_string(zest + 50000);
    database().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + z + ", " + pit +
                    ", 1, 'PIT/D', '31', 'P')");
    for (const auto& [n, v] : amounts)
        database().exec("INSERT INTO PRZENIES (ZEST_ID, PIT_ID, SYMBOL, NR_ZAL, RODZ, NR_POLA, KWOTA) VALUES (" + z +
                        ", " + pit + ", 'PIT/D', 1, 'P', " + std::to_string(n) + ", " + v + ")");
}

int storeForm(TempDatabase& db, std::uint8_t kind, int year, int version, int set) {
    const std::string S = std::to_string(set);
    // Kinds from form::PIT28B on are attachments, hung on PIT39 for PITZG and on PIT37 otherwise,
    // and the main form then takes Wersja_PIT's version. The call returns `set` for a main form,
    // or `set` + 1 (the attachment's PIT_ID) otherwise, so set 5 returns 6.
    const bool attachment = kind >= form::PIT28B;
    const std::uint8_t main = !attachment ? kind : kind == form::PITZG ? form::PIT39 : form::PIT37;
    const std::string mainVersion = attachment ? Wersja_PIT(main, year) : std::to_string(version);
    db.exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, "
            "NAZWISKO_MAL, IMIE_MAL) VALUES (" + S + ", " + std::to_string(year) + ", '" + Symbol_PIT(main) + "', '" +
            mainVersion + "', 2, '44051401359', 'NOWAK', 'ANNA', 'NOWAK', 'JAN')");
    if (!attachment) return set;
    db.exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + S + ", " +
            std::to_string(set + 1) + ", 1, '" + Symbol_PIT(kind) + "', '" + std::to_string(version) + "', 'P')");
    return set + 1;
}

void WindowTest::storeTestAttachment(int pit, const char* notes) {
    // The set id is pit + 1000, so pit 3 stores set 1003, which holds a PIT/B attachment with
    // PIT_ID 3.
    const std::string zest = std::to_string(pit + 1000);
    database().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NAZWISKO_POD, NOTATKI) VALUES (" + zest +
                    ", 2023, 'PIT-36', '31', 0, 'NOWAK', '" + notes + "')");
    database().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + zest + ", " +
                    std::to_string(pit) + ", 1, 'PIT/B', '21', 'P')");
}

}  // namespace kalvar::test
