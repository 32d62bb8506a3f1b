#pragma once
// The application object: title "Kalvar", and the error box for every error that an event
// handler lets through, so that no error ends the program unseen.

#include <QApplication>

namespace kalvar {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // A request to end the program from outside (SIGTERM at log-out or shutdown, SIGINT,
    // SIGHUP) closes the main window the ordinary way, so Kalvar.ini is written and the
    // database closed. Needs blockTerminationSignals() at the start of main().
    void closeOnTerminationSignals(QWidget& mainWindow);
};

// Blocks SIGTERM, SIGINT and SIGHUP in the calling thread and so in every thread created
// after it. Called first thing in main(): the embedded database engine installs handlers of
// its own that swallow those signals, and a signal that lands in one of its threads breaks
// the engine's later shutdown; one thread of ours waits for them instead.
void blockTerminationSignals();

}  // namespace kalvar
