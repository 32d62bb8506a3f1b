// PIT-36L on the embedded engine: a full recompute of a version 20 return with the business and
// agricultural rows, the deductions, the advances table and the settlement filled, and the road
// of a filing of a stored set with PIT/B and PIT/O: load (which ends with the compute), verify,
// and the return's part of the declaration written out as text.
#include <benchmark/benchmark.h>

#include <span>
#include <string>

#include "BazaBench.h"
#include "model/pit36/uPit36L_20.h"
#include "platform/xml/XmlWriter.h"

namespace {

constexpr int kPit36L = 1003;

// Every typed box of version 20: part D, the advances of part E, the agricultural row, the
// losses and deductions, the bad debts, the addition, the advances table, parts L to O.
const int kWpisane[] = {23,  25,  27,  32,  33,  34,  37,  39,  43,  44,  45,  46,  47,  48,  56,  58,  61,
                        63,  67,  68,  70,  75,  84,  85,  86,  87,  88,  89,  90,  91,  102, 103, 104, 105,
                        106, 107, 108, 109, 110, 111, 112, 113, 129, 130, 131, 132, 133, 134, 138, 139, 140,
                        143, 146, 151, 157, 158, 169, 170};

void WypelnijBaze(kalvar::db::Connection& con) {
  const std::string z = std::to_string(kPit36L);
  con.executeImmediate(
      "INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITB_POD, PITO, NIP_PES_POD, NAZWISKO_POD, "
      "IMIE_POD, DATAUR_POD, URZAD, ZAPL_SPOL_POD, ZAPL_ZDROW_POD, OPP_KRS) VALUES (" +
      z +
      ", 2023, 'PIT-36L', '20', 0, 1, 1, '5260250995', 'NOWAK', 'ANNA', '1944-05-14', "
      "'PIERWSZY URZĄD SKARBOWY W ŁODZI', 15000, 9000, '0000012345')");
  for (int n : kWpisane) WstawKwote(con, kPit36L, n, std::to_string(WartoscPola(n) / 10000));
  WstawZalacznik(con, kPit36L, 2101, 1, "PIT/B", "21");
  WstawZalacznik(con, kPit36L, 2102, 1, "PIT/O", "28");
  for (int n = 30; n <= 33; ++n) WstawKwote(con, 2101, n, std::to_string(n * 10000));
  WstawKwote(con, 2102, 42, "1500");
}

TBazaBench& fixture() {
  static TBazaBench f(WypelnijBaze);
  return f;
}

void BM_Pit36L_20_Oblicz(benchmark::State& state) {
  TPit36L_20 m;
  m.Oblicz();
  for (int n : kWpisane) m.SetKwota(n, Currency::fromRaw(WartoscPola(n)));
  ObliczWPetli(state, m, 144);
}
BENCHMARK(BM_Pit36L_20_Oblicz)->Unit(benchmark::kMicrosecond);

void BM_Pit36L_20_WczytajWeryfikujXml(benchmark::State& state) {
  WczytajWeryfikujXml<TPit36L_20>(state, fixture, kPit36L);
}
BENCHMARK(BM_Pit36L_20_WczytajWeryfikujXml)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
