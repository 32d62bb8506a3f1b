#pragma once
// The application object: title "Kalvar", and the error box for every error that an event
// handler lets through, so that no error ends the program unseen.

#include <QApplication>
#include <QPointer>
#include <atomic>

namespace kalvar {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // From now on a request to end the program from outside (SIGTERM at log-out or shutdown,
    // SIGINT, SIGHUP) is honoured at once, whatever the program is doing:
    //  * during start-up (a message box open, the schema upgrade, the dictionaries) the open
    //    boxes are closed, no further box is shown and start-up ends without the main window:
    //    main() then ends with a failure status and Kalvar.ini stays as it was;
    //  * once closeOnTerminationSignals() has named the main window, that window is closed the
    //    ordinary way, so Kalvar.ini is written and the database closed.
    // Needs blockTerminationSignals() at the start of main(). Called once, right after the
    // application object is made.
    void watchTerminationSignals();
    void closeOnTerminationSignals(QWidget& mainWindow);

private:
    void terminationSignalled();
    QPointer<QWidget> mainWindow_;    // used in the GUI thread only
    std::atomic<bool> running_{false};  // the main window is named: start-up is over
};

// Blocks SIGTERM, SIGINT and SIGHUP in the calling thread and so in every thread created
// after it. Called first thing in main(): the embedded database engine installs handlers of
// its own that swallow those signals, and a signal that lands in one of its threads breaks
// the engine's later shutdown; one thread of ours waits for them instead.
void blockTerminationSignals();

// Whether a termination signal has arrived during start-up; message boxes are no longer
// shown after one.
bool terminationRequested();

}  // namespace kalvar
