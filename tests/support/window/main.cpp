// The main of the window tests (shell and windows): the application object, the offscreen platform.

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/Application.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    kalvar::blockTerminationSignals();
    kalvar::Application app(argc, argv);
    app.watchTerminationSignals();
    // Window geometry goes to a folder of this run, never to the user's own settings.
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
