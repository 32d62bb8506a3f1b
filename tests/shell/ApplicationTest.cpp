#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <csignal>
#include <unistd.h>
#include <stdexcept>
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
