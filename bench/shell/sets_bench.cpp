// The list of return sets on a year of 20,000 sets (and as many of the other year): reading
// the year's sets (against the plain unsorted read of the same rows, and the engine's sorted
// read), opening the list on them (the first set's attachments and notes included), showing it
// again after one set changed, and finding a set by the first letters of a surname as they are
// typed. The sets of the other year were sent (a gateway row each, a tenth of them refused once
// before), so that the list of a year gone by is measured too.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <memory>
#include <string>

#include "../BazaBench.h"
#include "../QtBench.h"
#include "ZestawyBench.h"
#include "core/Globals.h"
#include "shell/sets/ZeznaniaFrm.h"

namespace {

constexpr int kZestawow = 20000;

TBazaBench& baza() {
    static TBazaBench b([](kalvar::db::Connection& con) { WypelnijZestawy(con, kZestawow); });
    return b;
}

void BM_OpenZestawy(benchmark::State& state) {
    baza();
    for (auto _ : state) benchmark::DoNotOptimize(dm().OpenZestawy(2023).size());
    state.counters["sets"] = kZestawow;
}
BENCHMARK(BM_OpenZestawy)->Unit(benchmark::kMillisecond);

// The same rows read plainly through the db layer in one read-only transaction, unsorted: what
// the list is measured against. With `sorted`, sorted by the engine in the Polish collation, as
// the list once read them.
void OdczytSurowy(benchmark::State& state, int rok, bool sorted = false) {
    kalvar::db::Connection& con = baza().dm->Baza();
    kalvar::db::Statement st(con,
                             std::string("SELECT ZEST_ID, ROK, GLOWNY, WERSJA, CEL_ZLOZ, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, "
                                         "DO_ZAPLATY, WYSLANO, NR_REFER, ODB_DATA FROM ZESTAW WHERE ROK = ? ") +
                                 (sorted ? "ORDER BY NAZWISKO_POD COLLATE PXW_PLK, IMIE_POD COLLATE PXW_PLK, ZEST_ID" : ""));
    for (auto _ : state) {
        kalvar::db::Transaction tr(con);
        tr.start(kalvar::db::Isolation::ReadCommitted, kalvar::db::Access::ReadOnly);
        std::size_t n = 0;
        auto rs = st.setInt(0, rok).open(tr);
        while (rs.next()) n += rs.row().size();
        tr.commit();
        benchmark::DoNotOptimize(n);
    }
}

void BM_OpenZestawySurowo(benchmark::State& state) { OdczytSurowy(state, 2023); }
BENCHMARK(BM_OpenZestawySurowo)->Unit(benchmark::kMillisecond);

void BM_OpenZestawySurowoSortowane(benchmark::State& state) { OdczytSurowy(state, 2023, true); }
BENCHMARK(BM_OpenZestawySurowoSortowane)->Unit(benchmark::kMillisecond);

// The list of the year whose sets were all sent, and the plain read of the same sets.
void BM_OpenZestawyWyslane(benchmark::State& state) {
    baza();
    for (auto _ : state) benchmark::DoNotOptimize(dm().OpenZestawy(2022).size());
    state.counters["sets"] = kZestawow;
}
BENCHMARK(BM_OpenZestawyWyslane)->Unit(benchmark::kMillisecond);

void BM_OpenZestawyWyslaneSurowo(benchmark::State& state) { OdczytSurowy(state, 2022); }
BENCHMARK(BM_OpenZestawyWyslaneSurowo)->Unit(benchmark::kMillisecond);

// What "Zeznania" does before the window shows: the year's sets into the grid and the first
// set made current (its attachments, notes and the buttons).
void BM_ListaOtwarta(benchmark::State& state) {
    baza();
    RokPodatkowy = 2023;
    TZeznaniaFrm okno;
    for (auto _ : state) {
        okno.Przygotuj();
        benchmark::DoNotOptimize(okno.Zestawy().rowCount());
    }
}
BENCHMARK(BM_ListaOtwarta)->Unit(benchmark::kMillisecond);

// The list after an action changed one set: the set, renamed so that it moves from near the
// start of the list to its end and back, is read again and shown in its place and made current.
void BM_ListaPoZmianie(benchmark::State& state) {
    baza();
    RokPodatkowy = 2023;
    TZeznaniaFrm okno;
    okno.Przygotuj();
    kalvar::db::Connection& con = baza().dm->Baza();
    kalvar::db::Statement zmien(con, "UPDATE ZESTAW SET NAZWISKO_POD = ? WHERE ZEST_ID = 5");
    const char* const nazwiska[] = {"ŻUREK", "ADAMCZYK"};
    std::size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            kalvar::db::Transaction tr(con, kalvar::db::Isolation::Snapshot);
            zmien.setString(0, nazwiska[i++ % 2]).execute(tr);
            tr.commit();
        }
        state.ResumeTiming();
        okno.Odswiez(5);
        benchmark::DoNotOptimize(okno.BiezacyZestaw());
    }
}
BENCHMARK(BM_ListaPoZmianie)->Unit(benchmark::kMillisecond);

// One keystroke in the search box: the first set whose surname begins with the text, in any
// case, becomes current (with its attachments and notes read).
void BM_SzukajNazwiska(benchmark::State& state) {
    baza();
    RokPodatkowy = 2023;
    TZeznaniaFrm okno;
    okno.Przygotuj();
    const QString teksty[] = {QStringLiteral("k"), QStringLiteral("kow"), QStringLiteral("żak-9"),
                              QStringLiteral("adamczykny-10"), QStringLiteral("xyz")};
    std::size_t i = 0;
    for (auto _ : state) {
        okno.EdSearch->setText(teksty[i++ % std::size(teksty)]);
        benchmark::DoNotOptimize(okno.BiezacyZestaw());
    }
}
BENCHMARK(BM_SzukajNazwiska)->Unit(benchmark::kMicrosecond);

// The search alone, over the surnames held by the list.
void BM_SzukajWModelu(benchmark::State& state) {
    baza();
    kalvar::ZestawyModel model;
    model.setRows(dm().OpenZestawy(2023));
    const QString teksty[] = {QStringLiteral("k"), QStringLiteral("żak-9"), QStringLiteral("adamczykny-10"),
                              QStringLiteral("xyz")};
    std::size_t i = 0;
    for (auto _ : state) benchmark::DoNotOptimize(model.findSurname(teksty[i++ % std::size(teksty)]));
}
BENCHMARK(BM_SzukajWModelu)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return UruchomBenchmarkiQt(argc, argv); }
