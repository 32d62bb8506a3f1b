// The PIT-37 window of 2023 over a filled joint return: opened, and one amount box typed and
// left, which the window hands to the model (the whole form recomputed) and follows with the
// redisplay of every amount box, repaint included.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "../BazaBench.h"
#include "../QtBench.h"
#include "OknoBench.h"
#include <QTabWidget>

#include "shell/kit/FormKit.h"
#include "widgets/zz_EditCalc.h"
#include "windows/main/FPit37_30Frm.h"

namespace {

constexpr int kZest = 100;

TBazaBench& baza() {
    static TBazaBench b([](kalvar::db::Connection& c) {
        c.executeImmediate(
            "INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, "
            "NAZWISKO_MAL, IMIE_MAL, ZAPL_SPOL_POD, ZAPL_SPOL_MAL) VALUES (100, 2023, 'PIT-37', '30', 1, "
            "'44051401359', 'NOWAK', 'ANNA', 'NOWAK', 'JAN', 9000, 7000)");
        // Every entered amount of both persons' income tables and of the reliefs.
        for (int n : {42, 43, 44, 45, 52, 53, 56, 57, 58, 59, 61, 62, 63, 66, 67, 68, 69, 70, 73, 74, 75, 76, 77, 80,
                      81, 82, 132, 140, 141, 146, 148}) {
            for (int o : {0, 35}) {
                const int nr = n + (n >= 52 && n <= 82 ? o : 0);
                if (o == 35 && nr == n) continue;
                WstawKwote(c, kZest, nr, std::to_string(1000 + 37 * nr));
            }
        }
    });
    return b;
}

void BM_AmountLeftInAFilledWindow(benchmark::State& state) {
    baza();
    TPit37_30Frm okno;
    okno.Przygotuj(kZest);
    MierzWyjscieZPola(state, okno, 2, 52);
}
BENCHMARK(BM_AmountLeftInAFilledWindow)->Unit(benchmark::kMillisecond);

// Opening the window over the filled return: the pages built from the box table, the model read
// and every box shown, up to the first paint.
void BM_WindowOpened(benchmark::State& state) {
    baza();
    for (auto _ : state) {
        TPit37_30Frm okno;
        okno.Przygotuj(kZest);
        okno.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_WindowOpened)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return UruchomBenchmarkiQt(argc, argv); }
