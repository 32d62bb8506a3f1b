#include "shell/Application.h"

#include <QPointer>
#include <QWidget>
#include <csignal>
#include <exception>
#include <pthread.h>
#include <thread>

#include "core/komun.h"

namespace kalvar {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Kalvar"));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        MsgBlad(e.what());
    } catch (...) {
        MsgBlad("Nieoczekiwany błąd programu.");
    }
    return false;
}

namespace {

sigset_t terminationSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGHUP);
    return set;
}

}  // namespace

void blockTerminationSignals() {
    const sigset_t set = terminationSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

void Application::closeOnTerminationSignals(QWidget& mainWindow) {
    QPointer<QWidget> window(&mainWindow);
    // The waiting thread lives until the process ends; it only hands the request over to
    // the GUI thread.
    std::thread([this, window] {
        const sigset_t set = terminationSignals();
        for (;;) {
            int sig = 0;
            if (sigwait(&set, &sig) != 0) continue;
            QMetaObject::invokeMethod(
                this, [window] { if (window) window->close(); }, Qt::QueuedConnection);
        }
    }).detach();
}

}  // namespace kalvar
