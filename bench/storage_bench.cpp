// Storage benchmark on the embedded engine: loading every box value of one form with 300 stored
// boxes, and saving that form after one box changed.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "core/storage/NewDatabase.h"
#include "core/storage/dm.h"
#include "core/storage/rw.h"

namespace {

namespace fs = std::filesystem;
constexpr int kForm = 1;
constexpr int kBoxes = 300;

struct Fixture {
    fs::path dir;
    std::unique_ptr<Tdm> dm;
    std::unique_ptr<Trw> rw;

    Fixture() {
        std::string tmpl = (fs::temp_directory_path() / "kalvar-bench-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        dir = tmpl;
        const std::string file = (dir / "bench.fdb").string();
        kalvar::createDatabase(file, kalvar::readWholeFile(KALVAR_SCHEMA_SQL)).disconnect();
        dm = std::make_unique<Tdm>();
        dm->Polacz(file);
        rw = std::make_unique<Trw>(*dm);
        rw->OpenKwoty(kForm);
        for (int n = 1; n <= kBoxes; ++n) rw->WriteKwota(kForm, n, {Currency::fromRaw(n * 1234567LL), false});
        rw->CloseKwoty();
    }
    ~Fixture() {
        rw.reset();
        dm.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_LoadForm300Boxes(benchmark::State& state) {
    Fixture& f = fixture();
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
    Fixture& f = fixture();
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
