#pragma once
// A temporary program folder for one test: Kalvar.ini and the data files are looked for
// there; the real folder is put back when the test ends.

#include <QTemporaryDir>
#include <string>

namespace kalvar::test {

class ProgramFolder {
public:
    // With links to the shipped data files (code lists, organisations, first names) when
    // withData is true.
    explicit ProgramFolder(bool withData = false);
    ~ProgramFolder();
    ProgramFolder(const ProgramFolder&) = delete;
    ProgramFolder& operator=(const ProgramFolder&) = delete;

    std::string path() const;
    std::string ini() const { return path() + "Kalvar.ini"; }
    void writeIni(const std::string& text) const;
    std::string readIni() const;  // empty when there is none
    bool hasIni() const;

private:
    QTemporaryDir dir_;
};

// The option globals as the program starts.
void resetOptionGlobals();

}  // namespace kalvar::test
