/*
 * Points XDG_CONFIG_HOME at a temporary folder for the object's life, first noting whether it was
 * set and to what, so the destructor can restore or unset it.
 */
#include "support/qt/ConfigFolder.h"

#include <QtGlobal>

namespace kalvar::test {

ConfigFolder::ConfigFolder()
    : had_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")), previous_(qgetenv("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
}

ConfigFolder::~ConfigFolder() {
    if (had_)
        qputenv("XDG_CONFIG_HOME", previous_);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

std::string ConfigFolder::path() const { return dir_.path().toStdString() + "/"; }

}  // namespace kalvar::test
