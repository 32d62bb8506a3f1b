#include "shell/Program.h"

#include <exception>
#include <string>

#include "core/dictionaries/Slowniki.h"
#include "core/dictionaries/defListy.h"
#include "core/storage/Zest.h"
#include "core/dictionaries/dicModule.h"
#include "core/storage/dm.h"
#include "core/storage/ed.h"
#include "core/checks/errModule.h"
#include "core/storage/pom.h"
#include "core/storage/rw.h"
#include "core/dictionaries/rokPliki.h"
#include "core/komun.h"
#include "core/storage/Kopia_Zestawu.h"
#include "filing/ui/PotwierdzFrm.h"
#include "shell/TestFrm.h"
#include "shell/sets/ListHooks.h"
#include "printing/przelew/MarginesyFrm.h"
#include "printing/przelew/PrzelewFrm.h"
#include "printing/przelew/UstawWydruk.h"
#include "printing/DrukFrm.h"
#include "printing/WydrukFrm.h"
#include "shell/FKwotyFrm.h"
#include "shell/LongLived.h"
#include "shell/sets/NowePity.h"
#include "shell/Wybory.h"
#include "shell/dialogs/KwotaZGFrm.h"
#include "shell/dialogs/OdbiorFrm.h"
#include "shell/dialogs/PrzyczynaFrm.h"
#include "shell/dialogs/SumaZaliczekFrm.h"
#include "shell/dialogs/SkladkaFrm.h"
#include "shell/dialogs/WyborPodat.h"
#include "shell/frmMain.h"
#include "shell/options/DomyslneFrm.h"
#include "shell/options/OpcjeAktualFrm.h"
#include "shell/sets/ZestawFrm.h"
#include "shell/sets/ZeznaniaFrm.h"
#include "shell/taxpayers/FDzieckoFrm.h"
#include "shell/taxpayers/FNowyPodatFrm.h"
#include "shell/taxpayers/FPodatnicyFrm.h"
#include "shell/taxpayers/FPodatnikFrm.h"

namespace kalvar {

const char* const kBazaZajeta =
    "Baza jest już otwarta przez inny uruchomiony program (na przykład drugą kopię programu Kalvar): "
    "należy go zamknąć i uruchomić program ponownie. Kilka programów naraz może korzystać z jednej bazy "
    "tylko na serwerze Firebird.";

Message connectionWarning(const std::string& database, const std::string& engineMessage) {
    // The engine's message on one line: its parts follow one another ("-" starts each next one).
    std::string engine;
    std::size_t start = 0;
    while (start <= engineMessage.size()) {
        std::size_t end = engineMessage.find('\n', start);
        if (end == std::string::npos) end = engineMessage.size();
        std::string part = engineMessage.substr(start, end - start);
        start = end + 1;
        while (!part.empty() && (part.front() == '-' || part.front() == ' ' || part.front() == '\r')) part.erase(0, 1);
        while (!part.empty() && (part.back() == ' ' || part.back() == '\r')) part.pop_back();
        if (part.empty()) continue;
        engine += (engine.empty() ? "" : "; ") + part;
    }
    const std::string naglowek = "Nie udało się połączyć z bazą: " + database;
    // A database file that another running program holds (the embedded engine of a second
    // copy of this program) is neither of the usual causes: the clerk is told that one alone,
    // in words, and the engine's own only on request.
    if (engine.find("Database already opened") != std::string::npos || engine.find("\"lock\" operation") != std::string::npos)
        return {MessageKind::Warning, "Uwaga", naglowek + "\r\r" + kBazaZajeta, engine};
    // On Linux the usual first cause is a Firebird server service that is not running
    // (only a database on a server needs one; the embedded engine needs nothing started).
    return {MessageKind::Warning, "Uwaga",
            naglowek +
                "\r"
                "\r"
                "Najczęstsze przyczyny to:\r"
                "1. Nie został uruchomiony serwer baz danych Firebird\r"
                "   (dla bazy na serwerze należy uruchomić usługę serwera Firebird, \r"
                "    np. poleceniem \"systemctl start firebird3.0\"),\r"
                "2. Błędna ścieżka określona w pliku konfiguracyjnym Kalvar.ini." +
                (engine.empty() ? std::string() : "\r\rKomunikat bazy danych: " + engine)};
}

// The list of return sets and what it and the form windows call, each published through its
// global while it lives.
struct Program::OknaZestawow {
    template <class T>
    struct Okno {
        T*& global;
        std::unique_ptr<T> okno = std::make_unique<T>();
        explicit Okno(T*& g) : global(g) { global = okno.get(); }
        ~Okno() { global = nullptr; }
    };
    Okno<KwotaZGFrm::TKwotaZG> kwotaZG{KwotaZGFrm::KwotaZG};
    Okno<TZeznaniaFrm> zeznania{ZeznaniaFrm};
    Okno<TWybor_Podat> wyborPodat{Wybor_Podat};
    Okno<TWybor_Mal> wyborMal{Wybor_Mal};
    Okno<TSkladkaFrm> skladka{SkladkaFrm};
    Okno<TWyborWaluta> wyborWaluta{WyborWaluta};
    Okno<TZestaw2022Frm> zestaw2022{Zestaw2022Frm};
    Okno<TWydrukFrm> wydruk{WydrukFrm};
    Okno<TOdbiorFrm> odbior{OdbiorFrm};
    Okno<TZestaw2023Frm> zestaw2023{Zestaw2023Frm};
    Okno<TDrukFrm> druk{DrukFrm};
    Okno<TPrzyczynaFrm> przyczyna{PrzyczynaFrm};
    Okno<TSumaZaliczekFrm> sumaZaliczek{SumaZaliczekFrm};
};

Program::Program() {
    // Created in this order; the main window reads Kalvar.ini before anything else exists.
    main_ = std::make_unique<TfrmMain>();
    frmMain = main_.get();
    // The data modules live as long as the program; every later store works on this Tdm.
    dm_ = std::make_unique<Tdm>();
    main_->DataModule = dm_.get();
    // The engine's first attach of a process takes long (it looks for its libraries): it runs
    // while the windows below are made, and connect() takes it.
    dm_->ZacznijPolaczenie();
    dic();
    err();
    ed_ = std::make_unique<Ted>(*dm_);
    rw_ = std::make_unique<Trw>(*dm_);
    wyborKraj_ = std::make_unique<TWyborKraj>();
    WyborKraj = wyborKraj_.get();
    wyborKrajZagr_ = std::make_unique<TWyborKrajZagr>();
    WyborKrajZagr = wyborKrajZagr_.get();
    wyborKrajUE_ = std::make_unique<TWyborKrajUE>();
    WyborKrajUE = wyborKrajUE_.get();
    wyborNrDzialu_ = std::make_unique<TWyborNrDzialu>();
    WyborNrDzialu = wyborNrDzialu_.get();
    wyborUrzad_ = std::make_unique<TWyborUrzad>();
    WyborUrzad = wyborUrzad_.get();
    opp_ = std::make_unique<TOppFrm>();
    OppFrm = opp_.get();
    // The dialogs that the form windows bring themselves.
    longLived_ = createLongLived();
    opcjeAktual_ = std::make_unique<TOpcjeAktualFrm>();
    OpcjeAktualFrm = opcjeAktual_.get();
    // The taxpayer details and the new-taxpayer dialog live as long as the program; the
    // register itself is made for each use, also from the list of sets.
    dziecko_ = std::make_unique<TDzieckoFrm>();
    DzieckoFrm = dziecko_.get();
    podatnik_ = std::make_unique<TPodatnikFrm>();
    PodatnikFrm = podatnik_.get();
    nowyPodat_ = std::make_unique<TNowyPodatFrm>();
    NowyPodatFrm = nowyPodat_.get();
    akcjeListy().Podatnicy = [](const std::string& nipPes) { TPodatnicyFrm().PokazPodatnika(nipPes); };
    domyslne_ = std::make_unique<TDomyslneFrm>();
    DomyslneFrm = domyslne_.get();
    nowePity_ = std::make_unique<TfrmNowePity>();
    frmNowePity = nowePity_.get();
    test_ = std::make_unique<TTestFrm>();
    TestFrm = test_.get();
    kwoty_ = std::make_unique<TKwotyFrm>();
    KwotyFrm = kwoty_.get();
    pom_ = std::make_unique<Tpom>(*dm_);
    zest_ = std::make_unique<TZest>(*dm_);
    kopia_ = std::make_unique<TKopia_Zestawu>(*dm_);
    akcjeListy().TworzKorekte = [this](int zestId, const std::function<void(int)>& pokaz) {
        UtworzKorekteZestawu(*kopia_, zestId, pokaz);
    };
    // The payment order's print setup keeps its printer and copies for the whole run.
    marginesy_ = std::make_unique<TMarginesyFrm>();
    MarginesyFrm = marginesy_.get();
    ustawWydruk_ = std::make_unique<TUstawWydruk>();
    UstawWydruk = ustawWydruk_.get();
    akcjeListy().Przelew = [](int zestId) { TPrzelewFrm().Pokaz(zestId); };
    // The e-filing window, with its builder, sending wizard and receipt print window.
    potwierdz_ = std::make_unique<TPotwierdzFrm>();
    akcjeListy().Wysylka = [this](int zestId) { potwierdz_->Pokaz(zestId); };
    zestawy_ = std::make_unique<OknaZestawow>();
    UstawPoWczytaniuOPP([this] { opp_->Wypelnij(ListaOrgOPP); });

    connect();
    // The dictionaries are loaded whether or not the database could be opened.
    loadDictionaries();
}

Program::~Program() {
    UstawPoWczytaniuOPP({});
    zestawy_.reset();
    akcjeListy().Wysylka = nullptr;
    potwierdz_.reset();
    akcjeListy().Przelew = nullptr;
    UstawWydruk = nullptr;
    ustawWydruk_.reset();
    MarginesyFrm = nullptr;
    marginesy_.reset();
    akcjeListy().TworzKorekte = nullptr;
    kopia_.reset();
    zest_.reset();
    pom_.reset();
    KwotyFrm = nullptr;
    kwoty_.reset();
    TestFrm = nullptr;
    test_.reset();
    frmNowePity = nullptr;
    nowePity_.reset();
    DomyslneFrm = nullptr;
    domyslne_.reset();
    akcjeListy().Podatnicy = nullptr;
    NowyPodatFrm = nullptr;
    nowyPodat_.reset();
    PodatnikFrm = nullptr;
    podatnik_.reset();
    DzieckoFrm = nullptr;
    dziecko_.reset();
    OpcjeAktualFrm = nullptr;
    opcjeAktual_.reset();
    while (!longLived_.empty()) longLived_.pop_back();
    OppFrm = nullptr;
    opp_.reset();
    WyborUrzad = nullptr;
    wyborUrzad_.reset();
    WyborNrDzialu = nullptr;
    wyborNrDzialu_.reset();
    WyborKrajUE = nullptr;
    wyborKrajUE_.reset();
    WyborKrajZagr = nullptr;
    wyborKrajZagr_.reset();
    WyborKraj = nullptr;
    wyborKraj_.reset();
    rw_.reset();
    ed_.reset();
    main_->DataModule = nullptr;
    dm_.reset();
    frmMain = nullptr;
    main_.reset();
}

void Program::connect() {
    if (!dm_->PolaczBaze()) {
        messageHandler().show(connectionWarning(dm_->PlikBazy(), dm_->BladPolaczenia()));
        running_ = false;
        return;
    }
    // A failed upgrade leaves the schema in an unknown state: say why and end rather than
    // work on a database the program does not fully understand.
    try {
        dm_->AktualizujSchemat();
    } catch (const std::exception& e) {
        MsgBlad(std::string("Nie udało się zaktualizować struktury bazy danych:\r") + e.what());
        dm_->Rozlacz();
        running_ = false;
    }
}

void Program::loadDictionaries() {
    // A code list that cannot be read is reported; the program goes on with the others.
    const auto step = [](auto&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            MsgBlad(e);
        }
    };
    step([] { WczytajWojew(); });
    step([] { WczytajImiona(); });
    step([] { WczytajSlowniki(2023); });
}

}  // namespace kalvar
