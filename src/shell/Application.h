#pragma once
// The application object: title "Kalvar", the error box for every error that an event
// handler lets through, so that no error ends the program unseen, and every window opened
// inside the screen (fitToScreen).

#include <QApplication>
#include <QPointer>
#include <atomic>

#include "platform/Signals.h"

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
    //  * once closeOnTerminationSignals() has named the main window, the windows open over it
    //    are ended as "Anuluj" ends them (topmost first), then that window is closed the
    //    ordinary way, so Kalvar.ini is written and the database closed.
    // Needs blockTerminationSignals() at the start of main(). Called once, right after the
    // application object is made.
    void watchTerminationSignals();
    void closeOnTerminationSignals(QWidget& mainWindow);

private:
    void terminationSignalled();
    QPointer<QWidget> mainWindow_;    // used in the GUI thread only
    QPointer<QWidget> konczony_;      // the open window last asked to end on a termination signal
    std::atomic<bool> running_{false};  // the main window is named: start-up is over
};

// Whether a termination signal has arrived during start-up; message boxes are no longer
// shown after one.
bool terminationRequested();

}  // namespace kalvar
