#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QEvent>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <unistd.h>
#include <stdexcept>
#include <vector>
#include <gtest/gtest.h>

#include "shell/Application.h"
#include "support/RecordingMessages.h"

namespace {

class Throwing : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() == QEvent::User)
            throw std::runtime_error("lock conflict on no wait transaction");
        return QObject::event(e);
    }
};

TEST(Application, AnErrorLetThroughByAHandlerIsShownInTheErrorBox) {
    kalvar::test::RecordingMessages messages;
    Throwing target;
    QEvent e(QEvent::User);
    EXPECT_FALSE(QCoreApplication::sendEvent(&target, &e));
    ASSERT_EQ(messages.count(), 1u);
    EXPECT_EQ(messages.last().kind, kalvar::MessageKind::Error);
    EXPECT_EQ(messages.last().caption, "Błąd");
    EXPECT_EQ(messages.last().text, "lock conflict on no wait transaction");
}

// The embedded database engine swallows SIGTERM; the program must still close its main
// window the ordinary way (which writes Kalvar.ini) when asked to end.
TEST(Application, ATerminationSignalClosesTheMainWindow) {
    QWidget window;
    window.show();
    auto* app = static_cast<kalvar::Application*>(QCoreApplication::instance());
    app->closeOnTerminationSignals(window);
    ::kill(::getpid(), SIGTERM);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
}

// A form window and a dialog over it are open: they end first, as "Anuluj" ends them, and
// the main window (whose close drops the database) only after them, so that no window is left
// working without the database and the program ends.
TEST(Application, ATerminationSignalEndsTheOpenWindowsBeforeTheMainWindow) {
    QWidget window;
    window.show();
    auto* app = static_cast<kalvar::Application*>(QCoreApplication::instance());
    app->closeOnTerminationSignals(window);
    QDialog formWindow(&window);
    QDialog dialog(&formWindow);
    struct CloseWatch : QObject {
        std::vector<bool> dialogsOpen;
        QDialog* a = nullptr;
        QDialog* b = nullptr;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Close) dialogsOpen.push_back(a->isVisible() || b->isVisible());
            return false;
        }
    } watch;
    watch.a = &formWindow;
    watch.b = &dialog;
    window.installEventFilter(&watch);
    int dialogResult = -1;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            ::kill(::getpid(), SIGTERM);
            // Windows the signal leaves open would hold the test for ever: it ends them itself.
            if (!QTest::qWaitFor([&] { return !dialog.isVisible() && !formWindow.isVisible(); })) {
                ADD_FAILURE() << "the open windows did not end";
                dialog.reject();
                formWindow.reject();
            }
        });
        dialogResult = dialog.exec();
    });
    EXPECT_EQ(formWindow.exec(), QDialog::Rejected);
    EXPECT_EQ(dialogResult, QDialog::Rejected);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }));
    EXPECT_EQ(watch.dialogsOpen, std::vector<bool>{false});
}

// Qt's own dialogs (the PDF's file dialog, the printer's dialog) in the program's language.
TEST(Application, QtsOwnDialogsSpeakPolish) {
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(dir + QStringLiteral("/qtbase_pl.qm")))
        GTEST_SKIP() << "Qt's translation files are not installed (" << dir.toStdString() << ")";
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Szukaj w:"));
    // The title of the printer's dialog.
    EXPECT_EQ(QCoreApplication::translate("QPrintDialog", "Print"), QStringLiteral("Drukowanie"));
}

}  // namespace
