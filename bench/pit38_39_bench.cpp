// PIT-38 and PIT-39 benchmark on the embedded engine: one full recompute of a return filled in
// memory (every entered box), and the road of a filing for a stored set with two PIT/ZG of
// the taxpayer: load (which reads the PIT/ZG sums and ends with the compute), verify, and the
// return's part of the declaration written out as text.
#include <benchmark/benchmark.h>

#include <string>

#include "BazaBench.h"
#include "model/basic/uPit38_16.h"
#include "model/basic/uPit39_12.h"

namespace {

constexpr int kPit38 = 1000;
constexpr int kPit39 = 1001;

// Entered boxes, hand-typed parts of the split boxes, and the rates.
const int kWpisane38[] = {20, 21, 28, 36, 44, 45, 46, 48, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 65};
const int kWlasne38[] = {22, 23, 34, 35};
const int kWpisane39[] = {25, 30, 31, 32, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 49};
const int kWlasne39[] = {20, 21, 22};

template <class T, std::size_t W, std::size_t P>
void Wypelnij(T& m, const int (&wpisane)[W], const int (&wlasne)[P]) {
  for (int n : wlasne) m.SetKwota2(n, Currency::fromRaw(WartoscPola(n)));
  for (int n : wpisane) m.SetKwota(n, Currency::fromRaw(WartoscPola(n)));
}

// Two sets of 2023 with their boxes and two PIT/ZG of the taxpayer each, with every row the
// returns read.
void Zestawy(kalvar::db::Connection& con) {
  auto kwota = [&](int pit, int n, const std::string& v) { WstawKwote(con, pit, n, v); };
  struct Forma {
    int zest;
    const char* glowny;
    const char* wersja;
    std::initializer_list<int> pola;
    std::initializer_list<int> zg;  // the PIT/ZG rows: income position, tax position
  };
  const Forma formy[] = {
      {kPit38, "PIT-38", "16", {20, 21, 22, 23, 28, 34, 35, 36, 44, 45, 46, 48, 51, 63, 65}, {29, 30, 31, 32}},
      {kPit39, "PIT-39", "12", {20, 21, 22, 30, 31, 32, 35, 47, 49}, {33, 34}},
  };
  for (const Forma& f : formy) {
    const std::string z = std::to_string(f.zest);
    con.executeImmediate(
        "INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, PITZG_POD, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, "
        "DATAUR_POD, KRAJ_POD, WOJEW_POD, POWIAT_POD, GMINA_POD, POSESJA_POD, MIASTO_POD, KOD_POCZT_POD, URZAD, "
        "OPP_KRS, POSIAD_RACH, NR_IBAN, KDR_POD) VALUES (" +
        z + ", 2023, '" + f.glowny + "', '" + f.wersja +
        "', 2, '44051401359', 'NOWAK', 'ANNA', '1944-05-14', 'POLSKA', 'ŁÓDZKIE', 'ŁÓDŹ', 'ŁÓDŹ', '1', 'ŁÓDŹ', "
        "'90-001', 'PIERWSZY URZĄD SKARBOWY W ŁODZI', '0000012345', 'ANNA NOWAK', "
        "'PL61109010140000071219812874', 'T')");
    for (int n : f.pola) kwota(f.zest, n, std::to_string(WartoscPola(n) / 10000));
    kwota(f.zest, std::string(f.glowny) == "PIT-38" ? 30 : 25, "19");  // PIT-38: the rate; PIT-39: exempt income
    for (int nr = 1; nr <= 2; ++nr) {
      const int pit = f.zest * 10 + nr;
      WstawZalacznik(con, f.zest, pit, nr, "PIT/ZG", "8");
      for (auto it = f.zg.begin(); it != f.zg.end(); it += 2) {
        con.executeImmediate("INSERT INTO KWOTY_ZG (PIT_ID, NR_POLA, PRZYCH, KOSZTY, AMORTYZ) VALUES (" +
                             std::to_string(pit) + ", " + std::to_string(*it) + ", 50000, 20000, 1000)");
        kwota(pit, *(it + 1), "4000");
      }
    }
  }
}

TBazaBench& fixture() {
  static TBazaBench f(Zestawy);
  return f;
}

void BM_Pit38_16_Oblicz(benchmark::State& state) {
  TPit38_16 m;
  m.Oblicz();
  Wypelnij(m, kWpisane38, kWlasne38);
  m.SetKwota(30, Currency(19));
  m.SetKwota(40, Currency(19));
  ObliczWPetli(state, m, 49);
}
BENCHMARK(BM_Pit38_16_Oblicz)->Unit(benchmark::kMicrosecond);

void BM_Pit39_12_Oblicz(benchmark::State& state) {
  TPit39_12 m;
  m.Oblicz();
  Wypelnij(m, kWpisane39, kWlasne39);
  ObliczWPetli(state, m, 34);
}
BENCHMARK(BM_Pit39_12_Oblicz)->Unit(benchmark::kMicrosecond);

void BM_Pit38_16_WczytajWeryfikujXml(benchmark::State& state) {
  WczytajWeryfikujXml<TPit38_16>(state, fixture, kPit38);
}
BENCHMARK(BM_Pit38_16_WczytajWeryfikujXml)->Unit(benchmark::kMillisecond);

void BM_Pit39_12_WczytajWeryfikujXml(benchmark::State& state) {
  WczytajWeryfikujXml<TPit39_12>(state, fixture, kPit39);
}
BENCHMARK(BM_Pit39_12_WczytajWeryfikujXml)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
