// PIT-28 and PIT-28S on the embedded engine: a full recompute of a version 26 return with every
// rate column, the authority's revenue and the increases, decreases and earlier decreases
// filled, and the road of a filing of a stored set (PIT-28 with PIT-28/B, PIT/D and PIT/O;
// PIT-28S with PIT-28/B and PIT/O): load (which ends with the compute), verify, and the return's
// part of the declaration written out as text.
#include <benchmark/benchmark.h>

#include <span>
#include <string>

#include "BazaBench.h"
#include "model/lumpsum/uPit28S_26.h"
#include "model/lumpsum/uPit28_26.h"
#include "platform/xml/XmlWriter.h"

namespace {

constexpr int kPit28 = 1001, kPit28S = 1002;

// Every typed box of the revenue rows, the authority's revenue, the deductions, the increases
// and decreases, the earlier decreases and the additions.
const int kPit28Wpisane[] = {20, 25, 26, 27, 28, 29, 30, 31, 32, 33, 45, 46, 48, 63,  64,  65,  66,  67, 68,
                             69, 70, 71, 72, 96, 104, 105, 144, 157, 183, 224, 226, 235, 238, 239, 240, 252};

// The same of PIT-28S: revenue and the authority's revenue of every rate, the deductions, the
// increases, decreases and earlier decreases, the additions and the monthly lump sums.
const int kPit28SWpisane[] = {10, 11, 12, 13, 14, 15, 16, 17, 18, 40,  41,  42,  43,  44,  45, 46, 47,
                              48, 68, 69, 71, 95, 107, 131, 164, 166, 173, 176, 177, 178, 189};

void WypelnijBaze(kalvar::db::Connection& con) {
  auto wpisz = [&](int zest, std::span<const int> pola) {
    for (int n : pola) WstawKwote(con, zest, n, std::to_string(WartoscPola(n) / 10000));
  };
  const std::string z = std::to_string(kPit28);
  con.executeImmediate(
      "INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PIT28B, PITO, PITD, NIP_PES_POD, NAZWISKO_POD, "
      "IMIE_POD, DATAUR_POD, KRAJ_POD, WOJEW_POD, POWIAT_POD, GMINA_POD, POSESJA_POD, MIASTO_POD, KOD_POCZT_POD, "
      "URZAD, ZAPL_SPOL_POD, OPP_KRS) VALUES (" +
      z +
      ", 2023, 'PIT-28', '26', 0, 2, 1, 'T', '5260250995', 'NOWAK', 'ANNA', '1944-05-14', 'POLSKA', 'ŁÓDZKIE', "
      "'ŁÓDŹ', 'ŁÓDŹ', '1', 'ŁÓDŹ', '90-001', 'PIERWSZY URZĄD SKARBOWY W ŁODZI', 4000, '0000012345')");
  wpisz(kPit28, kPit28Wpisane);
  // Two PIT-28/B with revenue at every rate and a PIT/O (form ids from `pierwszy` on).
  auto zalaczniki = [&](int zest, int pierwszy) {
    auto kwota = [&](int pitId, int n, int v) { WstawKwote(con, pitId, n, std::to_string(v)); };
    WstawZalacznik(con, zest, pierwszy, 1, "PIT-28/B", "20");
    WstawZalacznik(con, zest, pierwszy + 1, 2, "PIT-28/B", "20");
    WstawZalacznik(con, zest, pierwszy + 2, 1, "PIT/O", "28");
    for (int pit : {pierwszy, pierwszy + 1})
      for (int n = 48; n <= 56; ++n) kwota(pit, n, n * 100);
    kwota(pierwszy + 2, 42, 1500);
    kwota(pierwszy + 2, 56, 700);
  };
  zalaczniki(kPit28, 2001);
  WstawZalacznik(con, kPit28, 2004, 1, "PIT/D", "31");
  con.executeImmediate("INSERT INTO PRZENIES (ZEST_ID, PIT_ID, SYMBOL, NR_ZAL, RODZ, NR_POLA, KWOTA) VALUES (" + z +
                       ", 2004, 'PIT/D', 1, 'P', 11, 800)");

  const std::string s = std::to_string(kPit28S);
  con.executeImmediate(
      "INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, PIT28B, PITO, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, "
      "DATAUR_POD, URZAD, OPP_KRS) VALUES (" +
      s + ", 2023, 'PIT-28S', '26', 2, 1, '5260250995', 'NOWAK', 'JAN', '1950-01-02', "
      "'PIERWSZY URZĄD SKARBOWY W ŁODZI', '0000012345')");
  wpisz(kPit28S, kPit28SWpisane);
  zalaczniki(kPit28S, 3001);
}

TBazaBench& fixture() {
  static TBazaBench f(WypelnijBaze);
  return f;
}

// The compute alone, on a return filled in memory (no attachments: no database reads).
template <class T>
void Oblicz(benchmark::State& state, std::span<const int> wpisane, int wynik) {
  T m;
  m.Oblicz();
  for (int n : wpisane) m.SetKwota(n, Currency::fromRaw(WartoscPola(n)));
  ObliczWPetli(state, m, wynik);
}

void BM_Pit28_26_Oblicz(benchmark::State& state) { Oblicz<TPit28_26>(state, kPit28Wpisane, 231); }
BENCHMARK(BM_Pit28_26_Oblicz)->Unit(benchmark::kMicrosecond);

void BM_Pit28S_26_Oblicz(benchmark::State& state) { Oblicz<TPit28S_26>(state, kPit28SWpisane, 170); }
BENCHMARK(BM_Pit28S_26_Oblicz)->Unit(benchmark::kMicrosecond);

void BM_Pit28_26_WczytajWeryfikujXml(benchmark::State& state) {
  WczytajWeryfikujXml<TPit28_26>(state, fixture, kPit28);
}
BENCHMARK(BM_Pit28_26_WczytajWeryfikujXml)->Unit(benchmark::kMillisecond);

void BM_Pit28S_26_WczytajWeryfikujXml(benchmark::State& state) {
  WczytajWeryfikujXml<TPit28S_26>(state, fixture, kPit28S);
}
BENCHMARK(BM_Pit28S_26_WczytajWeryfikujXml)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
