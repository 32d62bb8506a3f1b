// The estate returns on the embedded engine: a full recompute of PIT-36S version 31 (the scale
// with the foreign income that raises the rate) and of PIT-36LS version 20 (19%) with the
// deductions, the art. 26i corrections, the advances table and the settlement filled, and the
// road of a filing of a stored PIT-36S set with PIT/B and PIT/ZG: load (which ends with the
// compute), verify, and the return's part of the declaration written out as text.
#include <benchmark/benchmark.h>

#include <string>

#include "BazaBench.h"
#include "model/pit36/uPit36LS_20.h"
#include "model/pit36/uPit36S_31.h"
#include "platform/xml/XmlWriter.h"

namespace {

constexpr int kPit36S = 1004;

// Every typed box (numbering of PIT-36S version 31): the advance, the deductions, the entered
// corrections, the addition, the advances table, the payments, the interest, the 1.5%.
const int kWpisane[] = {24, 25, 26, 28, 29, 30, 31, 32, 33, 35, 37, 41, 42, 44, 51, 60, 61, 62, 63, 64, 65,
                        66, 72, 78, 79, 80, 84, 85, 86, 87, 88, 89, 98, 105, 112, 115, 118, 129, 131};

void WypelnijBaze(kalvar::db::Connection& con) {
  const std::string z = std::to_string(kPit36S);
  con.executeImmediate(
      "INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITB_POD, PITZG_POD, NIP_PES_POD, NAZWISKO_POD, "
      "IMIE_POD, DATAUR_POD, URZAD, OPP_KRS) VALUES (" +
      z +
      ", 2023, 'PIT-36S', '31', 0, 1, 1, '5260250995', 'NOWAK', 'ANNA', '1944-05-14', "
      "'PIERWSZY URZĄD SKARBOWY W ŁODZI', '0000012345')");
  for (int n : kWpisane) WstawKwote(con, kPit36S, n, std::to_string(WartoscPola(n) / 10000));
  WstawZalacznik(con, kPit36S, 2201, 1, "PIT/B", "21");
  WstawZalacznik(con, kPit36S, 2202, 1, "PIT/ZG", "8");
  for (int n = 30; n <= 33; ++n) WstawKwote(con, 2201, n, std::to_string(n * 10000));
  WstawKwote(con, 2202, 12, "20000");
  WstawKwote(con, 2202, 14, "1000");
}

TBazaBench& fixture() {
  static TBazaBench f(WypelnijBaze);
  return f;
}

template <class T>
void Oblicz(benchmark::State& state) {
  T m;
  m.Oblicz();
  for (int n : kWpisane)
    if (m.Poz(n) > 0) m.SetKwota(m.Poz(n), Currency::fromRaw(WartoscPola(n)));
  ObliczWPetli(state, m, m.nr_Do_Zaplaty());
}

void BM_Pit36S_31_Oblicz(benchmark::State& state) { Oblicz<TPit36S_31>(state); }
BENCHMARK(BM_Pit36S_31_Oblicz)->Unit(benchmark::kMicrosecond);

void BM_Pit36LS_20_Oblicz(benchmark::State& state) { Oblicz<TPit36LS_20>(state); }
BENCHMARK(BM_Pit36LS_20_Oblicz)->Unit(benchmark::kMicrosecond);

void BM_Pit36S_31_WczytajWeryfikujXml(benchmark::State& state) {
  WczytajWeryfikujXml<TPit36S_31>(state, fixture, kPit36S);
}
BENCHMARK(BM_Pit36S_31_WczytajWeryfikujXml)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
