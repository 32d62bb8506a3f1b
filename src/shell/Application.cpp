#include "shell/Application.h"

#include <QDialog>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>
#include <atomic>
#include <csignal>
#include <exception>
#include <pthread.h>
#include <thread>

#include "core/komun.h"
#include "shell/TWindow.h"
#include "platform/Signals.h"

namespace kalvar {

namespace {

std::atomic<bool> g_terminationRequested{false};

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Kalvar"));
    // Qt's own dialogs (saving the PDF, choosing the printer, the print preview, the file
    // lists) speak Polish like the rest of the program. Without Qt's translation files they
    // stay in English, and nothing else changes.
    auto* qt = new QTranslator(this);
    if (qt->load(QLocale(QLocale::Polish, QLocale::Poland), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(qt);
    else
        delete qt;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    // Every window opens inside the screen, whatever its layout or remembered geometry; a
    // dialog opens over the window that opened it.
    const QEvent::Type typ = event->type();
    QPointer<QWidget> placed;
    if ((typ == QEvent::Show || typ == QEvent::Move || typ == QEvent::WindowActivate) && receiver->isWidgetType()) {
        auto* w = static_cast<QWidget*>(receiver);
        if (w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip &&
            !w->testAttribute(Qt::WA_DontShowOnScreen)) {
            if (typ == QEvent::Show) {
                // Placed here, the dialog is not placed again by its own show event (Qt's
                // placement knows no opener of a dialog without a parent).
                if (!event->spontaneous() && placeOverOpener(*w)) placed = w;
                fitToScreen(*w);
            } else {
                refitWithOwnFrame(*w);
            }
        }
    }
    bool handled = false;
    try {
        handled = QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        MsgBlad(e);
    } catch (...) {
        MsgBlad("Nieoczekiwany błąd programu.");
    }
    // A position of the program's choosing, not the dialog's own: its next showing places it again.
    if (placed) placed->setAttribute(Qt::WA_Moved, false);
    return handled;
}

bool terminationRequested() { return g_terminationRequested.load(); }

void Application::watchTerminationSignals() {
    // The waiting thread lives until the process ends. During start-up it records the request
    // at once (start-up may be busy and sees it when done); the rest is for the GUI thread.
    std::thread([this] {
        const sigset_t set = terminationSignals();
        for (;;) {
            int sig = 0;
            if (sigwait(&set, &sig) != 0) continue;
            if (!running_) g_terminationRequested = true;
            QMetaObject::invokeMethod(this, [this] { terminationSignalled(); }, Qt::QueuedConnection);
        }
    }).detach();
}

void Application::closeOnTerminationSignals(QWidget& mainWindow) {
    mainWindow_ = &mainWindow;
    running_ = true;
}

void Application::terminationSignalled() {
    if (mainWindow_) {
        // The windows open over it end first, the topmost first, as "Anuluj" ends them, each
        // once the one above has returned: closing the main window drops the database, and a
        // window left open would go on without it (nothing it saved, the program not ending).
        QWidget* okno = activeModalWidget();
        if (auto* dialog = qobject_cast<QDialog*>(okno); dialog && okno != konczony_) {
            konczony_ = okno;
            dialog->reject();
            QMetaObject::invokeMethod(this, [this] { terminationSignalled(); }, Qt::QueuedConnection);
            return;
        }
        konczony_ = nullptr;
        mainWindow_->close();
        return;
    }
    // Still starting: a box waiting for an answer would hold start-up (and the program) open.
    for (QWidget* w : topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
}

}  // namespace kalvar
