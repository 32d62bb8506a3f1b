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
#include "ZestawPit36.h"
#include "shell/kit/FormKit.h"
#include "widgets/zz_EditCalc.h"
#include "windows/pit36/FPit36_31Frm.h"

namespace {

TBazaBench& baza() {
    static TBazaBench b(WypelnijZestawPit36);
    return b;
}

void BM_IncomeSourceLeftInAFilledJointWindow(benchmark::State& state) {
    baza();
    TPit36_31Frm okno;
    okno.Przygotuj(kZestPit36);
    MierzWyjscieZPola(state, okno, 3, 77);
}
BENCHMARK(BM_IncomeSourceLeftInAFilledJointWindow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return UruchomBenchmarkiQt(argc, argv); }
