// The PIT-36 window of 2023 over a filled joint return: one income source of the taxpayer typed
// and left, which the window hands to the model's income-source records (the whole form
// recomputed) and follows with the redisplay of every amount box and every box rule of both
// persons, repaint included.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>
#include <string>

#include "../BazaBench.h"
#include "../QtBench.h"
#include "OknoBench.h"
#include "shell/kit/FormKit.h"
#include "widgets/zz_EditCalc.h"
#include "windows/pit36/FPit36_31Frm.h"

namespace {

constexpr int kZest = 100;

TBazaBench& baza() {
    static TBazaBench b([](kalvar::db::Connection& c) {
        c.executeImmediate(
            "INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, "
            "NAZWISKO_MAL, IMIE_MAL, ZAPL_SPOL_POD, ZAPL_SPOL_MAL) VALUES (100, 2023, 'PIT-36', '31', 1, "
            "'44051401359', 'NOWAK', 'ANNA', 'NOWAK', 'JAN', 9000, 7000)");
        // Both persons' income sources, their advances and monthly advances due and paid.
        for (int n : {77, 78, 81, 82, 83, 84, 86, 91, 98, 99, 103, 104, 105, 106, 110, 111, 124, 125, 128,
                      135, 136, 139, 140, 141, 142, 144, 149, 156, 157, 161, 162, 163, 164, 168, 169, 182, 183,
                      186, 198, 199, 303, 304, 320, 321, 355, 356, 372, 373})
            WstawKwote(c, kZest, n, std::to_string(1000 + 37 * n));
    });
    return b;
}

void BM_IncomeSourceLeftInAFilledJointWindow(benchmark::State& state) {
    baza();
    TPit36_31Frm okno;
    okno.Przygotuj(kZest);
    MierzWyjscieZPola(state, okno, 3, 77);
}
BENCHMARK(BM_IncomeSourceLeftInAFilledJointWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return UruchomBenchmarkiQt(argc, argv); }
