// PIT-28 on the embedded engine: a full recompute of a version 26 return with every rate column,
// the authority's revenue and the increases, decreases and earlier decreases filled, and the
// road of a filing of a stored set with PIT-28/B, PIT/D and PIT/O: load (which ends with the
// compute), verify, and the return's part of the declaration written out as text.
#include <benchmark/benchmark.h>

#include <string>

#include "BazaBench.h"
#include "model/lumpsum/uPit28_26.h"
#include "platform/xml/XmlWriter.h"

namespace {

constexpr int kPit28 = 1001;

// Every typed box of the revenue rows, the authority's revenue, the deductions, the increases
// and decreases, the earlier decreases and the additions.
const int kPit28Wpisane[] = {20, 25, 26, 27, 28, 29, 30, 31, 32, 33, 45, 46, 48, 63,  64,  65,  66,  67, 68,
                             69, 70, 71, 72, 96, 104, 105, 144, 157, 183, 224, 226, 235, 238, 239, 240, 252};

std::int64_t Wartosc(int n) { return (n * 1237LL % 9000 + 100) * 10000 + n; }

void WypelnijBaze(kalvar::db::Connection& con) {
  const std::string z = std::to_string(kPit28);
  con.executeImmediate(
      "INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PIT28B, PITO, PITD, NIP_PES_POD, NAZWISKO_POD, "
      "IMIE_POD, DATAUR_POD, KRAJ_POD, WOJEW_POD, POWIAT_POD, GMINA_POD, POSESJA_POD, MIASTO_POD, KOD_POCZT_POD, "
      "URZAD, ZAPL_SPOL_POD, OPP_KRS) VALUES (" +
      z +
      ", 2023, 'PIT-28', '26', 0, 2, 1, 'T', '5260250995', 'NOWAK', 'ANNA', '1944-05-14', 'POLSKA', 'ŁÓDZKIE', "
      "'ŁÓDŹ', 'ŁÓDŹ', '1', 'ŁÓDŹ', '90-001', 'PIERWSZY URZĄD SKARBOWY W ŁODZI', 4000, '0000012345')");
  for (int n : kPit28Wpisane)
    con.executeImmediate("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + z + ", " + std::to_string(n) +
                         ", " + std::to_string(Wartosc(n) / 10000) + ")");
  auto zalacznik = [&](int pitId, const char* symbol, const char* wersja, int nr) {
    con.executeImmediate("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + z + ", " +
                         std::to_string(pitId) + ", " + std::to_string(nr) + ", '" + symbol + "', '" + wersja +
                         "', 'P')");
  };
  zalacznik(2001, "PIT-28/B", "20", 1);
  zalacznik(2002, "PIT-28/B", "20", 2);
  zalacznik(2003, "PIT/O", "28", 1);
  zalacznik(2004, "PIT/D", "31", 1);
  for (int pit : {2001, 2002})
    for (int n = 48; n <= 56; ++n)
      con.executeImmediate("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(pit) + ", " +
                           std::to_string(n) + ", " + std::to_string(n * 100) + ")");
  con.executeImmediate("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (2003, 42, 1500)");
  con.executeImmediate("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (2003, 56, 700)");
  con.executeImmediate("INSERT INTO PRZENIES (ZEST_ID, PIT_ID, SYMBOL, NR_ZAL, RODZ, NR_POLA, KWOTA) VALUES (" + z +
                       ", 2004, 'PIT/D', 1, 'P', 11, 800)");
}

TBazaBench& fixture() {
  static TBazaBench f(WypelnijBaze);
  return f;
}

// The compute alone, on a return filled in memory (no attachments: no database reads).
void BM_Pit28_26_Oblicz(benchmark::State& state) {
  TPit28_26 m;
  m.Oblicz();
  for (int n : kPit28Wpisane) m.SetKwota(n, Currency::fromRaw(Wartosc(n)));
  for (auto _ : state) {
    m.Oblicz();
    benchmark::DoNotOptimize(m.GetKwota(231).raw());
  }
}
BENCHMARK(BM_Pit28_26_Oblicz)->Unit(benchmark::kMicrosecond);

void BM_Pit28_26_WczytajWeryfikujXml(benchmark::State& state) {
  WczytajWeryfikujXml<TPit28_26>(state, fixture, kPit28);
}
BENCHMARK(BM_Pit28_26_WczytajWeryfikujXml)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
