#pragma once
// What the benchmarks of form windows share.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTabWidget>
#include <cstdint>
#include <string>

#include "core/Kwota.h"
#include "shell/kit/FormKit.h"
#include "widgets/zz_EditCalc.h"

// Box n of an open form window typed and left, over and over, as the user does it on its page
// (from 1): the value alternates by a grosz so that every exit changes the model; the repaint
// that follows is measured too.
template <class Okno>
void MierzWyjscieZPola(benchmark::State& state, Okno& okno, int strona, int n) {
    okno.PageControl->setCurrentIndex(strona - 1);
    okno.show();
    QApplication::processEvents();
    auto* pole = okno.kit().template control<TGSkEditCalc>("F" + std::to_string(n));
    std::int64_t grosze = 0;
    for (auto _ : state) {
        pole->SetValue(Currency::fromRaw(1200000000 + (++grosze % 2) * 100));
        okno.kit().amountLeave(n);
        QApplication::processEvents();
    }
}
