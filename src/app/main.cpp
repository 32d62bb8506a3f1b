// The program: start-up in its fixed order, then the message loop until the main window
// closes. It reads no command-line arguments.

#include <exception>

#include "core/komun.h"
#include "shell/Application.h"
#include "shell/Program.h"
#include "shell/QtMessages.h"
#include "shell/frmMain.h"
#include "windows/attachments/DialogiZalacznikow.h"

int main(int argc, char** argv) {
    kalvar::blockTerminationSignals();  // before any thread starts
    kalvar::Application app(argc, argv);
    app.watchTerminationSignals();  // a signal during start-up ends it too

    kalvar::QtMessageHandler messages;
    kalvar::setMessageHandler(&messages);

    int status = kalvar::Program::kStartFailed;
    try {
        kalvar::Program program;
        // The attachment windows' dialogs live above the shell, so they are made here.
        kalvar::DialogiZalacznikow dialogi;
        if (program.running()) {
            app.closeOnTerminationSignals(program.mainWindow());
            // A signal that came during start-up ends the program before the main window
            // shows; one that comes from now on closes it.
            if (!kalvar::terminationRequested()) {
                program.mainWindow().show();
                status = kalvar::Application::exec();
            }
        }
    } catch (const std::exception& e) {
        // An error during start-up or shutdown: say what it was instead of vanishing.
        MsgBlad(e);
        status = kalvar::Program::kStartFailed;
    }
    kalvar::setMessageHandler(nullptr);
    return status;
}
