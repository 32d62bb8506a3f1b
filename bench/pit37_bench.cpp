// PIT-37 benchmark on the embedded engine: one full recompute of a filled version 30 return
// (both persons, every income row), and a stored set with PIT/O and PIT/D attached: its load,
// its compute, its saves and its PIT/O's, and load + verify + declaration XML.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BazaBench.h"
#include "model/attachments/pito/uPitO_28.h"
#include "model/basic/uPit37_30.h"
#include "platform/xml/XmlWriter.h"

namespace {

constexpr int kZest = 1000;

// Every entered box of both persons' income rows, and the part D and part J boxes.
const int kWpisane[] = {42, 43, 44, 45, 46, 47, 48, 49, 52, 53, 56, 57, 58, 59, 61, 62, 63, 66, 67, 68, 69,
                        70, 73, 74, 75, 76, 77, 80, 81, 82, 132, 140, 141, 146, 148};

void Wypelnij(TPitGL& m) {
  for (int n : kWpisane) {
    m.SetKwota(n, Currency::fromRaw(WartoscPola(n)));
    if (n >= 52 && n <= 82) m.SetKwota(n + 35, Currency::fromRaw(WartoscPola(n + 35)));
  }
}

void WypelnijBaze(kalvar::db::Connection& con) {
  const std::string z = std::to_string(kZest);
  con.executeImmediate(
      "INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITO, PITD, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, "
      "DATAUR_POD, KRAJ_POD, WOJEW_POD, POWIAT_POD, GMINA_POD, POSESJA_POD, MIASTO_POD, KOD_POCZT_POD, "
      "NIP_PES_MAL, NAZWISKO_MAL, IMIE_MAL, DATAUR_MAL, URZAD, ZAPL_SPOL_POD, ZAPL_SPOL_MAL, OPP_KRS) VALUES (" +
      z +
      ", 2023, 'PIT-37', '30', 1, 1, 'T', '44051401359', 'NOWAK', 'ANNA', '1944-05-14', 'POLSKA', "
      "'ŁÓDZKIE', 'ŁÓDŹ', 'ŁÓDŹ', '1', 'ŁÓDŹ', '90-001', '5260250995', 'NOWAK', 'JAN', '1950-01-02', "
      "'PIERWSZY URZĄD SKARBOWY W ŁODZI', 4000, 3000, '0000012345')");
  for (int n : kWpisane) {
    WstawKwote(con, kZest, n, std::to_string(WartoscPola(n) / 10000));
    if (n >= 52 && n <= 82) WstawKwote(con, kZest, n + 35, std::to_string(WartoscPola(n + 35) / 10000));
  }
  WstawZalacznik(con, kZest, 2001, 1, "PIT/O", "28");
  WstawZalacznik(con, kZest, 2002, 1, "PIT/D", "31");
  WstawKwote(con, 2001, 42, "1500");
  WstawKwote(con, 2001, 56, "700");
  con.executeImmediate("INSERT INTO PITO_ODLICZ (ZEST_ID, NR_PITO, DZIECKO_POD, DZIECKO_MAL) VALUES (" + z +
                       ", 1, 1112.04, 1112.04)");
  con.executeImmediate("INSERT INTO PRZENIES (ZEST_ID, PIT_ID, SYMBOL, NR_ZAL, RODZ, NR_POLA, KWOTA) VALUES (" +
                       z + ", 2002, 'PIT/D', 1, 'P', 12, 800)");
}

TBazaBench& fixture() {
  static TBazaBench f(WypelnijBaze);
  return f;
}

// The compute alone, on a return filled in memory (no attachments: no database reads).
void BM_Pit37_30_Oblicz(benchmark::State& state) {
  TPit37_30 m;
  m.SetSposob(1);
  m.Oblicz();
  Wypelnij(m);
  ObliczWPetli(state, m, 145);
}
BENCHMARK(BM_Pit37_30_Oblicz)->Unit(benchmark::kMicrosecond);

// Statements and transactions per iteration on the benchmark's connection.
void Liczniki(benchmark::State& state) {
  const auto& con = fixture().dm->Baza();
  const double n = static_cast<double>(state.iterations());
  state.counters["statements"] = static_cast<double>(con.counts().total()) / n;
  state.counters["writes"] = static_cast<double>(con.counts().writes()) / n;
  state.counters["transactions"] = static_cast<double>(con.transactionCounts().started) / n;
  state.counters["write_transactions"] = static_cast<double>(con.transactionCounts().readWrite()) / n;
}

// A stored set with PIT/O and PIT/D: load (which ends with the compute).
void BM_Pit37_30_Wczytaj(benchmark::State& state) {
  fixture().dm->Baza().resetCounts();
  for (auto _ : state) {
    TPit37_30 m;
    m.Wczytaj(kZest);
    benchmark::DoNotOptimize(m.GetKwota(145).raw());
  }
  Liczniki(state);
}
BENCHMARK(BM_Pit37_30_Wczytaj)->Unit(benchmark::kMillisecond);

// The rows that load reads, read plainly through the db layer in one read-only transaction:
// what the load is measured against.
void BM_Pit37_30_OdczytSurowy(benchmark::State& state) {
  kalvar::db::Connection& con = fixture().dm->Baza();
  const char* const zapytania[] = {
      "SELECT * FROM ZESTAW WHERE ZEST_ID = ?",          "SELECT * FROM ZALACZ WHERE ZEST_ID = ?",
      "SELECT * FROM KWOTY WHERE PIT_ID = ?",            "SELECT * FROM TEKSTY WHERE PIT_ID = ?",
      "SELECT * FROM LOGICZNE WHERE PIT_ID = ?",         "SELECT * FROM PRZENIES WHERE ZEST_ID = ?",
      "SELECT * FROM PITO_ODLICZ WHERE ZEST_ID = ?",     "SELECT * FROM KWOTY WHERE PIT_ID = 2001 AND ? > 0",
  };
  std::vector<std::unique_ptr<kalvar::db::Statement>> st;
  for (const char* q : zapytania) st.push_back(std::make_unique<kalvar::db::Statement>(con, q));
  for (auto _ : state) {
    kalvar::db::Transaction tr(con);
    tr.start(kalvar::db::Isolation::ReadCommitted, kalvar::db::Access::ReadOnly);
    std::size_t n = 0;
    for (auto& s : st) {
      auto rs = s->setInt(0, kZest).open(tr);
      while (rs.next()) n += rs.row().size();
    }
    tr.commit();
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_Pit37_30_OdczytSurowy)->Unit(benchmark::kMillisecond);

// The compute of the loaded set (its PIT/O child relief included).
void BM_Pit37_30_ObliczZPitO(benchmark::State& state) {
  fixture();
  TPit37_30 m;
  m.Wczytaj(kZest);
  fixture().dm->Baza().resetCounts();
  ObliczWPetli(state, m, 145);
  Liczniki(state);
}
BENCHMARK(BM_Pit37_30_ObliczZPitO)->Unit(benchmark::kMicrosecond);

// One typed box of the loaded set and the recompute it runs.
void BM_Pit37_30_WpisanePole(benchmark::State& state) {
  fixture();
  TPit37_30 m;
  m.Wczytaj(kZest);
  fixture().dm->Baza().resetCounts();
  std::int64_t v = 0;
  for (auto _ : state) {
    m.SetKwota(42, Currency::fromRaw(10000 * (1000 + (++v % 2))));
    benchmark::DoNotOptimize(m.GetKwota(145).raw());
  }
  Liczniki(state);
}
BENCHMARK(BM_Pit37_30_WpisanePole)->Unit(benchmark::kMicrosecond);

// The save of the loaded set with nothing changed: what it reads and that it writes nothing.
void BM_Pit37_30_ZapiszBezZmian(benchmark::State& state) {
  fixture();
  TPit37_30 m;
  m.Wczytaj(kZest);
  m.Zapisz();  // what the compute derived is stored once
  fixture().dm->Baza().resetCounts();
  for (auto _ : state) m.Zapisz();
  Liczniki(state);
}
BENCHMARK(BM_Pit37_30_ZapiszBezZmian)->Unit(benchmark::kMillisecond);

// Saves of the stored form `id`, loaded and saved once, each after `zmien` (told whether the
// round is an odd one, so that the value changes every time), with what they send.
template <class Model, class Zmien>
void Zapisy(benchmark::State& state, int id, Zmien zmien) {
  fixture();
  Model m;
  m.Wczytaj(id);
  m.Zapisz();
  fixture().dm->Baza().resetCounts();
  bool nieparzysta = false;
  for (auto _ : state) {
    zmien(m, nieparzysta = !nieparzysta);
    m.Zapisz();
  }
  Liczniki(state);
}

// The save of the loaded set with one value changed (the phone, from which nothing follows):
// the row it writes, with what guards the save against a change made elsewhere.
void BM_Pit37_30_ZapiszJednaZmiana(benchmark::State& state) {
  Zapisy<TPit37_30>(state, kZest, [](TPit37_30& m, bool n) { m.SetTelefon(n ? "500600700" : "500600701"); });
}
BENCHMARK(BM_Pit37_30_ZapiszJednaZmiana)->Unit(benchmark::kMillisecond);

// The save with the taxpayer's revenue changed (by 10 000 zł, above the costs, and back): the
// income follows, and with it the limits the return leaves for its PIT/O.
void BM_Pit37_30_ZapiszZmianaDochodu(benchmark::State& state) {
  Zapisy<TPit37_30>(state, kZest, [](TPit37_30& m, bool n) {
    m.SetKwota(52, Currency::fromRaw(WartoscPola(52) + (n ? 100000000 : 0)));
  });
}
BENCHMARK(BM_Pit37_30_ZapiszZmianaDochodu)->Unit(benchmark::kMillisecond);

// The save of the set's PIT/O (whose spouse is the set's, the return being joint) with one of
// its amounts changed.
void BM_PitO_28_ZapiszJednaZmiana(benchmark::State& state) {
  Zapisy<TPitO_28>(state, 2001, [](TPitO_28& m, bool n) { m.SetKwota(51, Currency(n ? 100 : 200)); });
}
BENCHMARK(BM_PitO_28_ZapiszJednaZmiana)->Unit(benchmark::kMillisecond);

// The road of a filing: load (with its compute), verify, and the return's part of the
// declaration written out as text.
void BM_Pit37_30_WczytajWeryfikujXml(benchmark::State& state) {
  WczytajWeryfikujXml<TPit37_30>(state, fixture, kZest);
}
BENCHMARK(BM_Pit37_30_WczytajWeryfikujXml)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
