// PIT-36 benchmark on the embedded engine: a stored joint version 31 set with PIT/B of both
// persons and PIT/O: its load, its recompute, and load + verify + declaration XML.
#include <benchmark/benchmark.h>

#include <string>

#include "BazaBench.h"
#include "model/pit36/uPit36_31.h"
#include "platform/xml/XmlWriter.h"

namespace {

constexpr int kZest = 1100;

// Entered boxes of both persons: part D, the income rows, losses, part G, the monthly tables
// and the advances paid.
const int kWpisane[] = {67,  68,  77,  78,  81,  84,  86,  91,  93,  94,  97,  98,  99,  102, 124, 125, 128, 135,
                        136, 139, 142, 144, 149, 198, 206, 207, 300, 301, 302, 318, 319, 320, 352, 353, 409};

void WypelnijBaze(kalvar::db::Connection& con) {
  const std::string z = std::to_string(kZest);
  con.executeImmediate(
      "INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITO, PITB_POD, PITB_MAL, NIP_PES_POD, "
      "NAZWISKO_POD, IMIE_POD, DATAUR_POD, KRAJ_POD, WOJEW_POD, POWIAT_POD, GMINA_POD, POSESJA_POD, MIASTO_POD, "
      "KOD_POCZT_POD, NIP_PES_MAL, NAZWISKO_MAL, IMIE_MAL, DATAUR_MAL, KRAJ_MAL, WOJEW_MAL, POWIAT_MAL, GMINA_MAL, "
      "POSESJA_MAL, MIASTO_MAL, KOD_POCZT_MAL, URZAD) VALUES (" +
      z +
      ", 2023, 'PIT-36', '31', 1, 1, 1, 1, '44051401359', 'NOWAK', 'ANNA', '1944-05-14', 'POLSKA', 'ŁÓDZKIE', "
      "'ŁÓDŹ', 'ŁÓDŹ', '1', 'ŁÓDŹ', '90-001', '5260250995', 'NOWAK', 'JAN', '1950-01-02', 'POLSKA', 'ŁÓDZKIE', "
      "'ŁÓDŹ', 'ŁÓDŹ', '1', 'ŁÓDŹ', '90-001', 'PIERWSZY URZĄD SKARBOWY W ŁODZI')");
  for (int n : kWpisane) WstawKwote(con, kZest, n, std::to_string(WartoscPola(n) / 10000));
  con.executeImmediate("INSERT INTO LOGICZNE (PIT_ID, NR_POLA, NUMER, ZAZN) VALUES (" + z + ", 59, 0, 'T')");
  con.executeImmediate("INSERT INTO LOGICZNE (PIT_ID, NR_POLA, NUMER, ZAZN) VALUES (" + z + ", 60, 0, 'T')");
  WstawZalacznik(con, kZest, 2101, 1, "PIT/B", "21");
  con.executeImmediate("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + z +
                       ", 2102, 1, 'PIT/B', '21', 'M')");
  WstawZalacznik(con, kZest, 2103, 1, "PIT/O", "28");
  for (int pit : {2101, 2102})
    for (int n = 30; n <= 33; ++n) WstawKwote(con, pit, n, std::to_string(WartoscPola(n + pit) / 10000));
  WstawKwote(con, 2103, 48, "1");
}

TBazaBench& fixture() {
  static TBazaBench f(WypelnijBaze);
  return f;
}

// The load of the stored set, which ends with the compute.
void BM_Pit36_31_Wczytaj(benchmark::State& state) {
  fixture();
  for (auto _ : state) {
    TPit36_31 m;
    m.Wczytaj(kZest);
    benchmark::DoNotOptimize(m.GetKwota(296).raw());
  }
}
BENCHMARK(BM_Pit36_31_Wczytaj)->Unit(benchmark::kMillisecond);

// The recompute of the loaded set.
void BM_Pit36_31_Oblicz(benchmark::State& state) {
  fixture();
  TPit36_31 m;
  m.Wczytaj(kZest);
  ObliczWPetli(state, m, 296);
}
BENCHMARK(BM_Pit36_31_Oblicz)->Unit(benchmark::kMicrosecond);

// The verification of the loaded set.
void BM_Pit36_31_Weryfikuj(benchmark::State& state) {
  fixture();
  TPit36_31 m;
  m.Wczytaj(kZest);
  for (auto _ : state) m.Weryfikuj();
}
BENCHMARK(BM_Pit36_31_Weryfikuj)->Unit(benchmark::kMicrosecond);

// The road of a filing: load, verify and the return's part of the declaration as text.
void BM_Pit36_31_WczytajWeryfikujXml(benchmark::State& state) {
  WczytajWeryfikujXml<TPit36_31>(state, fixture, kZest);
}
BENCHMARK(BM_Pit36_31_WczytajWeryfikujXml)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
