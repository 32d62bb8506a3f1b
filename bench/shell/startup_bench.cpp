// Start-up on an embedded database of 20,000 sets of 2023 (and as many of 2022), each start
// in a process of its own, for the engine loads its ICU libraries once per process, at its
// first attach:
//  * BM_PierwszePolaczenie: the engine's first attach of a fresh process, against the second
//    attach of the same process (counters drugie_ms and x_drugie);
//  * BM_StartDoOknaGlownego: from starting the program to its main window shown, the steps
//    main() takes (the application object, the program's start-up, the main window shown),
//    against the same start of a program whose Kalvar.ini names no database, so that nothing
//    is attached (counters bez_bazy_ms and x_bez_bazy); w_procesie_ms is the part after the
//    process began its main.
// The processes are this benchmark itself, started with --polacz or --start.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../QtBench.h"
#include "ZestawyBench.h"
#include "core/dictionaries/rokPliki.h"
#include "core/storage/NewDatabase.h"
#include "shell/Application.h"
#include "shell/Program.h"
#include "shell/frmMain.h"

namespace fs = std::filesystem;

namespace {

constexpr int kZestawow = 20000;
using Zegar = std::chrono::steady_clock;

double MsOd(Zegar::time_point t0) { return std::chrono::duration<double, std::milli>(Zegar::now() - t0).count(); }

// A program folder: the shipped data files linked in, Kalvar.ini naming `baza` (none when
// empty).
void PrzygotujFolder(const fs::path& folder, const std::string& baza) {
    fs::create_directories(folder);
    const fs::path dane = fs::path(KALVAR_SCHEMA_SQL).parent_path().parent_path() / "data";
    for (const char* nazwa : {"Pliki_XSD", "Pliki_CSV", "Imiona.txt"}) fs::create_symlink(dane / nazwa, folder / nazwa);
    if (!baza.empty()) std::ofstream(folder / "Kalvar.ini") << "[Baza]\nPlik=" << baza << "\n";
}

// The database and the two program folders, made once for the whole run; nothing in this
// process stays attached, so that each started process attaches on its own.
struct Start {
    QTemporaryDir dir;
    std::string baza = (dir.path() + "/kalvar.fdb").toStdString();
    fs::path zBaza = dir.path().toStdString() + "/z_baza";
    fs::path bezBazy = dir.path().toStdString() + "/bez_bazy";
    Start() {
        auto con = kalvar::createDatabase(baza, kalvar::readWholeFile(KALVAR_SCHEMA_SQL));
        WypelnijZestawy(con, kZestawow);
        con.disconnect();
        PrzygotujFolder(zBaza, baza);
        PrzygotujFolder(bezBazy, "");
    }
};

Start& start() {
    static Start s;
    return s;
}

// Starts this benchmark with `args`; the wall time until its first line of output, and that
// line. Its errors are thrown away with `cicho` (the start without a database says why).
struct Wynik {
    double ms = 0;
    std::string linia;
};
Wynik Uruchom(const std::vector<std::string>& args, bool cicho = false) {
    int out[2];
    if (pipe(out) != 0) std::abort();
    posix_spawn_file_actions_t akcje;
    posix_spawn_file_actions_init(&akcje);
    posix_spawn_file_actions_adddup2(&akcje, out[1], 1);
    posix_spawn_file_actions_addclose(&akcje, out[0]);
    if (cicho) posix_spawn_file_actions_addopen(&akcje, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>("/proc/self/exe")};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const auto t0 = Zegar::now();
    if (posix_spawn(&pid, "/proc/self/exe", &akcje, nullptr, argv.data(), environ) != 0) std::abort();
    posix_spawn_file_actions_destroy(&akcje);
    close(out[1]);
    Wynik w;
    char c = 0;
    while (read(out[0], &c, 1) == 1 && c != '\n') w.linia += c;
    w.ms = MsOd(t0);
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return w;
}

// The numbers of a started process's line; the benchmark fails when it said something else.
std::vector<double> Liczby(benchmark::State& state, const Wynik& w, std::size_t ile) {
    std::istringstream in(w.linia);
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    if (v.size() != ile) {
        state.SkipWithError(("the started process said: " + w.linia).c_str());
        v.assign(ile, 0);
    }
    return v;
}

void BM_PierwszePolaczenie(benchmark::State& state) {
    const std::string baza = start().baza;
    double pierwsze = 0, drugie = 0;
    for (auto _ : state) {
        const auto v = Liczby(state, Uruchom({"--polacz", baza}), 2);
        state.SetIterationTime(v[0] / 1000);
        pierwsze += v[0];
        drugie += v[1];
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["drugie_ms"] = drugie / n;
    state.counters["x_drugie"] = drugie > 0 ? pierwsze / drugie : 0;
}
BENCHMARK(BM_PierwszePolaczenie)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_StartDoOknaGlownego(benchmark::State& state) {
    const Start& s = start();
    double zBaza = 0, bezBazy = 0, wProcesie = 0;
    for (auto _ : state) {
        const Wynik bez = Uruchom({"--start", s.bezBazy.string()}, true);
        Liczby(state, bez, 1);
        const Wynik z = Uruchom({"--start", s.zBaza.string()}, true);
        wProcesie += Liczby(state, z, 1)[0];
        state.SetIterationTime(z.ms / 1000);
        zBaza += z.ms;
        bezBazy += bez.ms;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bez_bazy_ms"] = bezBazy / n;
    state.counters["w_procesie_ms"] = wProcesie / n;
    state.counters["x_bez_bazy"] = bezBazy > 0 ? zBaza / bezBazy : 0;
}
BENCHMARK(BM_StartDoOknaGlownego)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// --polacz <database>: the first and the second attach of this process, in milliseconds.
int Polacz(const std::string& baza) {
    auto t0 = Zegar::now();
    auto con = kalvar::db::Connection::attach(baza);
    const double pierwsze = MsOd(t0);
    con.disconnect();
    t0 = Zegar::now();
    con = kalvar::db::Connection::attach(baza);
    const double drugie = MsOd(t0);
    con.disconnect();
    std::printf("%.3f %.3f\n", pierwsze, drugie);
    return 0;
}

// --start <program folder>: main()'s steps up to the main window shown; the milliseconds
// since this process began its main. The main window is shown also when start-up failed (no
// database), so that both starts do the same work but the attach.
int StartDoOkna(int argc, char** argv, const std::string& folder) {
    const auto t0 = Zegar::now();
    kalvar::blockTerminationSignals();
    kalvar::Application app(argc, argv);
    app.watchTerminationSignals();
    QTemporaryDir ustawienia;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ustawienia.path());
    UstawKatalogProgramu(folder + "/");
    kalvar::Program program;
    program.mainWindow().show();
    QApplication::processEvents();
    std::printf("%.3f\n", MsOd(t0));
    std::fflush(stdout);
    return program.running() ? 0 : kalvar::Program::kStartFailed;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--polacz") return Polacz(argv[2]);
    if (argc == 3 && std::string(argv[1]) == "--start") return StartDoOkna(argc, argv, argv[2]);
    return UruchomBenchmarkiQt(argc, argv);
}
