// PIT-36 with foreign income on the embedded engine: the load of a stored joint version 31
// set with ten PIT/ZG per person, each with its dialog rows and entered amounts.
#include <benchmark/benchmark.h>

#include <string>

#include "BazaBench.h"
#include "model/attachments/pitzg/uPitZG_8.h"
#include "model/pit36/uPit36_31.h"

namespace {

constexpr int kZest = 1200;
constexpr int kIle = 10;

void WypelnijBaze(kalvar::db::Connection& con) {
  const std::string z = std::to_string(kZest);
  con.executeImmediate("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITZG_POD, PITZG_MAL) VALUES (" + z +
                       ", 2023, 'PIT-36', '31', 1, " + std::to_string(kIle) + ", " + std::to_string(kIle) + ")");
  WstawKwote(con, kZest, 409, "0");
  for (int i = 0; i < 2 * kIle; ++i) {
    const int pit = 3000 + i;
    const std::string p = std::to_string(pit);
    con.executeImmediate("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + z + ", " + p +
                         ", " + std::to_string(i % kIle + 1) + ", 'PIT/ZG', '8', '" + (i < kIle ? "P" : "M") + "')");
    con.executeImmediate("INSERT INTO TEKSTY (PIT_ID, NR_POLA, TEKST) VALUES (" + p + ", 6, 'NIEMCY')");
    for (int n : {8, 10, 21, 23}) WstawKwote(con, pit, n, std::to_string(100 + n + i));
    for (int n : {9, 109, 16, 116, 19, 119, 22})
      con.executeImmediate("INSERT INTO KWOTY_ZG (PIT_ID, NR_POLA, PRZYCH, KOSZTY) VALUES (" + p + ", " +
                           std::to_string(n) + ", " + std::to_string(1000 + n) + ", " + std::to_string(100 + i) + ")");
  }
}

TBazaBench& fixture() {
  static TBazaBench f(WypelnijBaze);
  return f;
}

// The load of the stored set with its twenty PIT/ZG, which ends with the compute.
void BM_Pit36_31_WczytajZPitZG(benchmark::State& state) {
  kalvar::db::Connection& con = fixture().dm->Baza();
  con.resetCounts();
  for (auto _ : state) {
    TPit36_31 m;
    m.Wczytaj(kZest);
    benchmark::DoNotOptimize(m.GetKwota(296).raw());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["statements"] = static_cast<double>(con.counts().total()) / n;
  state.counters["transactions"] = static_cast<double>(con.transactionCounts().started) / n;
}
BENCHMARK(BM_Pit36_31_WczytajZPitZG)->Unit(benchmark::kMillisecond);

// What a declaration of that set adds for its attachments: each of the twenty PIT/ZG loaded in
// one action, as the declaration builder loads them.
void BM_PitZG_8_WczytajDwadziescia(benchmark::State& state) {
  kalvar::db::Connection& con = fixture().dm->Baza();
  con.resetCounts();
  for (auto _ : state) {
    kalvar::ReadScope akcja(*fixture().dm);
    for (int i = 0; i < 2 * kIle; ++i) {
      TPitZG_8 z;
      z.Wczytaj(3000 + i);
      benchmark::DoNotOptimize(z.GetKwota(8).raw());
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["statements"] = static_cast<double>(con.counts().total()) / n;
  state.counters["transactions"] = static_cast<double>(con.transactionCounts().started) / n;
}
BENCHMARK(BM_PitZG_8_WczytajDwadziescia)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
