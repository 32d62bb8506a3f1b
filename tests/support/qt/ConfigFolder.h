#pragma once
// A temporary user configuration folder for one test: XDG_CONFIG_HOME points at it while the
// object lives, and back to what it was afterwards.
#include <QByteArray>
#include <QTemporaryDir>
#include <string>

namespace kalvar::test {

class ConfigFolder {
public:
    ConfigFolder();
    ~ConfigFolder();
    ConfigFolder(const ConfigFolder&) = delete;
    ConfigFolder& operator=(const ConfigFolder&) = delete;

    std::string path() const;

private:
    QTemporaryDir dir_;
    bool had_;
    QByteArray previous_;
};

}  // namespace kalvar::test
