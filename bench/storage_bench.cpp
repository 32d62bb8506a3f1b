// Storage benchmark on the embedded engine: loading every box value of one form with 300 stored
// boxes, and saving that form after one box changed.
#include <benchmark/benchmark.h>

#include "BazaBench.h"
#include "core/storage/dm.h"
#include "core/storage/rw.h"

namespace {

constexpr int kForm = 1;
constexpr int kBoxes = 300;

// The form's boxes are written through the storage layer itself, as the program saves them.
TBazaBench& fixture() {
    static TBazaBench f([](kalvar::db::Connection&) {});
    static const bool zapisany = [] {
        f.rw->OpenKwoty(kForm);
        for (int n = 1; n <= kBoxes; ++n) f.rw->WriteKwota(kForm, n, {Currency::fromRaw(n * 1234567LL), false});
        f.rw->CloseKwoty();
        return true;
    }();
    (void)zapisany;
    return f;
}

void BM_LoadForm300Boxes(benchmark::State& state) {
    TBazaBench& f = fixture();
    for (auto _ : state) {
        f.rw->OpenKwoty(kForm);
        std::int64_t sum = 0;
        for (int n = 1; n <= kBoxes; ++n) sum += f.rw->ReadKwota(kForm, n).Kwota.raw();
        f.rw->CloseKwoty();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_LoadForm300Boxes)->Unit(benchmark::kMillisecond);

void BM_SaveFormWithOneChangedBox(benchmark::State& state) {
    TBazaBench& f = fixture();
    static std::int64_t v = 0;
    f.dm->Baza().resetCounts();
    for (auto _ : state) {
        kalvar::SaveScope save(*f.dm);
        f.rw->OpenKwoty(kForm);
        for (int n = 1; n <= kBoxes; ++n) {
            recKwota k = f.rw->ReadKwota(kForm, n);
            if (n == 150) k.Kwota = Currency::fromRaw(++v);
            f.rw->WriteKwota(kForm, n, k);
        }
        f.rw->CloseKwoty();
        save.Commit();
    }
    state.counters["updates"] = static_cast<double>(f.dm->Baza().counts().update) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SaveFormWithOneChangedBox)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
