#pragma once
// The database of a model benchmark: a temporary embedded database built from the schema,
// filled by the benchmark's own statements, with the program's data modules (Tdm, Trw, TZest,
// Tpom) connected to it; the folder is removed when the object goes. With it the pieces the
// model benchmarks share: the rows they store, the amounts they type and the compute loop.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "core/storage/NewDatabase.h"
#include "core/storage/Zest.h"
#include "core/storage/dm.h"
#include "core/storage/pom.h"
#include "core/storage/rw.h"
#include "model/PitGL.h"
#include "platform/xml/XmlWriter.h"

struct TBazaBench {
  std::filesystem::path dir;
  std::unique_ptr<Tdm> dm;
  std::unique_ptr<Trw> rw;
  std::unique_ptr<TZest> zest;
  std::unique_ptr<Tpom> pom;

  explicit TBazaBench(const std::function<void(kalvar::db::Connection&)>& wypelnij) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "kalvar-bench-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) std::abort();
    dir = tmpl;
    const std::string file = (dir / "bench.fdb").string();
    auto con = kalvar::createDatabase(file, kalvar::readWholeFile(KALVAR_SCHEMA_SQL));
    wypelnij(con);
    con.disconnect();
    dm = std::make_unique<Tdm>();
    dm->Polacz(file);
    rw = std::make_unique<Trw>(*dm);
    zest = std::make_unique<TZest>(*dm);
    pom = std::make_unique<Tpom>(*dm);
  }
  ~TBazaBench() {
    pom.reset();
    zest.reset();
    rw.reset();
    dm.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
  TBazaBench(const TBazaBench&) = delete;
  TBazaBench& operator=(const TBazaBench&) = delete;
};

// A distinct amount of box n, in ten-thousandths of a złoty (whole złoty + n hundredths of a grosz).
inline std::int64_t WartoscPola(int n) { return (n * 1237LL % 9000 + 100) * 10000 + n; }

// One stored amount of a form (`kwota` as SQL text).
inline void WstawKwote(kalvar::db::Connection& con, int pitId, int n, const std::string& kwota) {
  con.executeImmediate("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(pitId) + ", " +
                       std::to_string(n) + ", " + kwota + ")");
}

// An attachment of the taxpayer (RODZ 'P') to the set `zestId`.
inline void WstawZalacznik(kalvar::db::Connection& con, int zestId, int pitId, int nr, const std::string& symbol,
                           const std::string& wersja) {
  con.executeImmediate("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" +
                       std::to_string(zestId) + ", " + std::to_string(pitId) + ", " + std::to_string(nr) + ", '" +
                       symbol + "', '" + wersja + "', 'P')");
}

// The compute alone of a return filled in memory, box `wynik` read after each run.
template <class T>
void ObliczWPetli(benchmark::State& state, T& m, int wynik) {
  for (auto _ : state) {
    m.Oblicz();
    benchmark::DoNotOptimize(m.GetKwota(wynik).raw());
  }
}

// The road of a filing for the stored set `id` of the benchmark's database (`baza` makes it on
// first use): load (ending with the compute), verify, and the return's part of the declaration
// written out as text.
template <class T>
void WczytajWeryfikujXml(benchmark::State& state, TBazaBench& (*baza)(), int id) {
  baza();
  for (auto _ : state) {
    T m;
    m.Wczytaj(id);
    m.Weryfikuj();
    kalvar::XmlDocument doc;
    m.TworzXml(doc.createRoot("Deklaracja", m.GetNamespace()));
    benchmark::DoNotOptimize(doc.toString().size());
  }
}
