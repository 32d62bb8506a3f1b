#pragma once
// Start-up and shutdown of the program: the main window, the data modules and the
// long-lived dialogs in a fixed order, the database connection, the schema upgrade of an
// older database, the dictionaries. main() then enters the message loop, or ends at once
// when start-up asked for that.

#include <memory>
#include <string>
#include <vector>

#include "core/komun.h"

class TfrmMain;
class TWyborKraj;
class TWyborKrajZagr;
class TWyborKrajUE;
class TWyborNrDzialu;
class TWyborUrzad;
class TOppFrm;
class TMarginesyFrm;
class TUstawWydruk;
class TKwotyFrm;
class Tdm;
class Ted;
class Trw;
class Tpom;
class TZest;
class TOpcjeAktualFrm;
class TDomyslneFrm;
class TTestFrm;
class TfrmNowePity;
class TKopia_Zestawu;
class TPotwierdzFrm;
class TDzieckoFrm;
class TPodatnikFrm;
class TNowyPodatFrm;

namespace kalvar {

class Program {
public:
    // Runs the start-up steps; the main window is created but not yet shown.
    Program();
    // Frees the objects in the reverse order of their creation.
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // False when the program must end without entering the message loop (no database, or
    // the upgrade of the schema failed); the user has been told why.
    bool running() const { return running_; }
    // The exit status of a program that ends during start-up.
    static constexpr int kStartFailed = 1;

    TfrmMain& mainWindow() { return *main_; }

private:
    void connect();
    void loadDictionaries();

    std::unique_ptr<TfrmMain> main_;
    std::unique_ptr<Tdm> dm_;
    std::unique_ptr<Ted> ed_;
    std::unique_ptr<Trw> rw_;
    std::unique_ptr<TWyborKraj> wyborKraj_;
    std::unique_ptr<TWyborKrajZagr> wyborKrajZagr_;
    std::unique_ptr<TWyborKrajUE> wyborKrajUE_;
    std::unique_ptr<TWyborNrDzialu> wyborNrDzialu_;
    std::unique_ptr<TWyborUrzad> wyborUrzad_;
    std::unique_ptr<TOppFrm> opp_;
    std::vector<std::shared_ptr<void>> longLived_;
    std::unique_ptr<TKwotyFrm> kwoty_;
    std::unique_ptr<Tpom> pom_;
    std::unique_ptr<TZest> zest_;
    std::unique_ptr<TOpcjeAktualFrm> opcjeAktual_;
    std::unique_ptr<TDomyslneFrm> domyslne_;
    std::unique_ptr<TfrmNowePity> nowePity_;
    std::unique_ptr<TTestFrm> test_;
    std::unique_ptr<TKopia_Zestawu> kopia_;
    std::unique_ptr<TDzieckoFrm> dziecko_;
    std::unique_ptr<TPodatnikFrm> podatnik_;
    std::unique_ptr<TNowyPodatFrm> nowyPodat_;
    std::unique_ptr<TMarginesyFrm> marginesy_;
    std::unique_ptr<TUstawWydruk> ustawWydruk_;
    std::unique_ptr<TPotwierdzFrm> potwierdz_;
    // The list of return sets with its editors, dialogs and print windows.
    struct OknaZestawow;
    std::unique_ptr<OknaZestawow> zestawy_;
    bool running_ = true;
};

// The warning shown when the database named in Kalvar.ini cannot be opened; lines are
// separated by carriage returns. The engine's own message, when there is one, is its last line
// (it tells the causes the usual two do not). When the engine says that another program holds
// the database, the warning says that cause alone, kBazaZajeta, and the engine's words are only
// its detail.
Message connectionWarning(const std::string& database, const std::string& engineMessage = {});
extern const char* const kBazaZajeta;

}  // namespace kalvar
