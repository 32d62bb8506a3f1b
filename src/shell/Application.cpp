#include "shell/Application.h"

#include <exception>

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

}  // namespace kalvar
