/*
 * Points the program folder at a temporary directory, through UstawKatalogProgramu, for the
 * object's life, optionally linking the shipped data into it. Kalvar.ini is read and written
 * there, and the destructor sets the folder to an empty path.
 */
#include "support/qt/ProgramFolder.h"

#include <QFile>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Globals.h"
#include "core/dictionaries/rokPliki.h"

namespace kalvar::test {

ProgramFolder::ProgramFolder(bool withData) {
    if (withData) {
        namespace fs = std::filesystem;
        // These are symbolic links under KALVAR_DATA_DIR, not copies; create_symlink throws if a
        // link cannot be made.
        for (const char* name : {"Pliki_XSD", "Pliki_CSV", "Imiona.txt"})
            fs::create_symlink(fs::path(KALVAR_DATA_DIR) / name, fs::path(path()) / name);
    }
    UstawKatalogProgramu(path());
}

ProgramFolder::~ProgramFolder() { UstawKatalogProgramu(""); }

std::string ProgramFolder::path() const { return dir_.path().toStdString() + "/"; }

void ProgramFolder::writeIni(const std::string& text) const {
    // Binary mode keeps the text's line endings unchanged, and any existing file is replaced.
    std::ofstream(ini(), std::ios::binary) << text;
}

std::string ProgramFolder::readIni() const {
    std::ifstream in(ini(), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool ProgramFolder::hasIni() const { return std::filesystem::exists(ini()); }

void resetOptionGlobals() {
    RokPodatkowy = 2023;
    OpcjaCien = false;
    OpcjaDuplex = 0;
    OpcjaDrukNrRef = true;
    OpcjaSprawdzWersje = true;
    OpcjaNieWeryfikujXml = false;
    OpcjaUpoWPrzegladarce = false;
    CzcionkaRozmiar = 10;
    CzcionkaNazwa = "Arial";
    DefKraj = "POLSKA";
    DefWojew = DefPowiat = DefGmina = DefMiasto = DefKodPoczt = "";
}

}  // namespace kalvar::test
