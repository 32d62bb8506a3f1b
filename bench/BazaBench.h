#pragma once
// The database of a model benchmark: a temporary embedded database built from the schema,
// filled by the benchmark's own statements, with the program's data modules (Tdm, Trw, TZest,
// Tpom) connected to it; the folder is removed when the object goes.
#include <benchmark/benchmark.h>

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
