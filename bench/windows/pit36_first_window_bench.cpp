// The PIT-36 window of 2023 over a filled joint return opened for the first time in a process,
// against its later openings in that same process, as a ratio. An opening is what "Wypełnij"
// does up to the first paint: the window made, the set loaded and shown, the window shown and
// painted.
//
// What makes a first opening dear lives in the process (fonts, the style, the metrics of the
// captions, the glyphs of the pages), so every iteration runs a process of its own: this program
// started again with the database made once. The process opens the window once, then again a
// few times, and answers both times; the benchmark's time is the first opening, its counters the
// medians of the first and the later openings and their ratio, by the clock and of the
// processor (a busy machine stretches the clock, not the processor time). The embedded database is held by one process at a time, so
// the benchmark's own process never connects to it.
//
// Two states of the process: the form window is the first window it shows at all (argument 0),
// or the program's main window was shown before it, as in the program (argument 1; a window of
// the same kinds of controls stands in for it).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "../BazaBench.h"
#include "../QtBench.h"
#include "ZestawPit36.h"
#include "windows/pit36/FPit36_31Frm.h"

namespace {

// Later openings measured by each process after its first.
constexpr int kKolejnych = 5;

// The database file, made once and left unconnected; removed when the program ends.
struct TPlikBazy {
    std::filesystem::path dir;
    std::string plik;
    TPlikBazy() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "kalvar-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        dir = tmpl;
        plik = (dir / "bench.fdb").string();
        auto con = kalvar::createDatabase(plik, kalvar::readWholeFile(KALVAR_SCHEMA_SQL));
        WypelnijZestawPit36(con);
        con.disconnect();
    }
    ~TPlikBazy() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

const std::string& plikBazy() {
    static TPlikBazy b;
    return b.plik;
}

// The processor time of this process so far, in milliseconds (every thread's, the embedded
// database's included).
double CzasProcesora() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// What an opening took, in milliseconds: by the clock, and of the processor. On a busy machine
// the clock counts the waits for a processor too; the processor time does not.
struct Czasy {
    double zegar;
    double procesor;
};

Czasy Otworz() {
    QElapsedTimer t;
    t.start();
    const double p0 = CzasProcesora();
    TPit36_31Frm okno;
    okno.Przygotuj(kZestPit36);
    okno.show();
    QApplication::processEvents();
    return {static_cast<double>(t.nsecsElapsed()) / 1e6, CzasProcesora() - p0};
}

// A window of the main window's kinds of controls, shown and painted, then closed.
void PokazOknoGlowne() {
    QWidget w;
    auto* u = new QVBoxLayout(&w);
    auto* zakladki = new QTabWidget(&w);
    auto* lista = new QTableWidget(5, 4);
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 4; ++c) lista->setItem(r, c, new QTableWidgetItem(QStringLiteral("Zestaw 2023 %1").arg(r)));
    zakladki->addTab(lista, QStringLiteral("&Zestawy"));
    u->addWidget(new QLabel(QStringLiteral("Podatnik: NOWAK ANNA, NIP 4405140135"), &w));
    u->addWidget(new QLineEdit(QStringLiteral("Szukaj"), &w));
    u->addWidget(zakladki);
    u->addWidget(new QPushButton(QStringLiteral("&Wypełnij"), &w));
    w.resize(800, 600);
    w.show();
    QApplication::processEvents();
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

std::string g_program;

// Each iteration a process of its own: its first opening is the time, the medians of its first
// and later openings (clock and processor) the counters.
void BM_PierwszeOtwarcieDoKolejnego(benchmark::State& state) {
    const std::string& plik = plikBazy();
    // first and later by the clock, first and later of the processor
    std::vector<double> pomiary[4];
    for (auto _ : state) {
        QProcess p;
        p.start(QString::fromStdString(g_program),
                {QStringLiteral("--otworz"), QString::number(state.range(0)), QString::fromStdString(plik)});
        const QStringList czasy =
            p.waitForFinished(120000) && p.exitCode() == 0
                ? QString::fromLatin1(p.readAllStandardOutput()).split(QLatin1Char(' '), Qt::SkipEmptyParts)
                : QStringList();
        if (czasy.size() != 4) {
            state.SkipWithError("the opening process failed");
            break;
        }
        for (int i = 0; i < 4; ++i) pomiary[i].push_back(czasy[i].toDouble());
        state.SetIterationTime(pomiary[0].back() / 1000.0);
    }
    if (pomiary[0].empty()) return;
    const auto licznik = [&state](const char* nazwa, double pierwsze, double kolejne) {
        state.counters[std::string("pierwsze_") + nazwa] = pierwsze;
        state.counters[std::string("kolejne_") + nazwa] = kolejne;
        state.counters[std::string("krotnosc_") + nazwa] = kolejne > 0 ? pierwsze / kolejne : 0;
    };
    licznik("ms", mediana(pomiary[0]), mediana(pomiary[1]));
    licznik("cpu_ms", mediana(pomiary[2]), mediana(pomiary[3]));
}
BENCHMARK(BM_PierwszeOtwarcieDoKolejnego)->Arg(0)->Arg(1)->UseManualTime()->Iterations(9)->Unit(benchmark::kMillisecond);

// The process of one iteration: the first opening, then the medians of the later ones.
int OtworzWProcesie(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir ustawienia;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, ustawienia.path());
    auto dm = std::make_unique<Tdm>();
    dm->Polacz(argv[3]);
    Trw rw(*dm);
    TZest zest(*dm);
    Tpom pom(*dm);
    if (std::strcmp(argv[2], "1") == 0) PokazOknoGlowne();
    const Czasy pierwsze = Otworz();
    std::vector<double> zegar, procesor;
    for (int i = 0; i < kKolejnych; ++i) {
        const Czasy c = Otworz();
        zegar.push_back(c.zegar);
        procesor.push_back(c.procesor);
    }
    std::printf("%f %f %f %f\n", pierwsze.zegar, mediana(zegar), pierwsze.procesor, mediana(procesor));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    g_program = argv[0];
    if (argc == 4 && std::strcmp(argv[1], "--otworz") == 0) return OtworzWProcesie(argc, argv);
    return UruchomBenchmarkiQt(argc, argv);
}
