// The declaration of a stored PIT-37 set of 2023 on the embedded engine, against the small
// schemas of the builder's tests: a correction with its reason (the explanation ORD-ZU), three
// PIT/O (each verified, the first writing the element) and PIT/D. The attachments are the test
// attachment of the test support, registered under a version of its own, standing in for the
// attachment models until they exist.
#include <benchmark/benchmark.h>

#if __has_include("support/model/TestZal.h")

#include <cstdlib>
#include <string>

#include "BazaBench.h"
#include "core/Globals.h"
#include "core/dictionaries/Slowniki.h"
#include "core/dictionaries/rokPliki.h"
#include "filing/TworzXmlFrm.h"
#include "model/TworzPIT.h"
#include "support/model/TestZal.h"

namespace {

constexpr int kZest = 1000;

void WypelnijBaze(kalvar::db::Connection& con) {
  const std::string z = std::to_string(kZest);
  con.executeImmediate(
      "INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, CEL_ZLOZ, RODZ_KOREKTY, PRZYCZYNA, PITO, PITD, "
      "NIP_PES_POD, NAZWISKO_POD, IMIE_POD, DATAUR_POD, KRAJ_POD, WOJEW_POD, POWIAT_POD, GMINA_POD, POSESJA_POD, "
      "MIASTO_POD, KOD_POCZT_POD, URZAD) VALUES (" +
      z +
      ", 2023, 'PIT-37', '30', 0, 2, 1, 'Błędnie podany przychód', 3, 'T', '44051401359', 'NOWAK', 'ANNA', "
      "'1944-05-14', 'POLSKA', 'ŁÓDZKIE', 'ŁÓDŹ', 'ŁÓDŹ', '1', 'ŁÓDŹ', '90-001', 'URZĄD SKARBOWY ŁÓDŹ-POLESIE')");
  for (int n : {52, 53, 56}) WstawKwote(con, kZest, n, std::to_string(n * 1000));
  auto zalacznik = [&](int pitId, const char* symbol, int nr) {
    WstawZalacznik(con, kZest, pitId, nr, symbol, "99");
    WstawKwote(con, pitId, 1, "100");
  };
  for (int nr = 1; nr <= 3; ++nr) zalacznik(2000 + nr, "PIT/O", nr);
  zalacznik(2010, "PIT/D", 1);
}

struct Fixture {
  TBazaBench baza{WypelnijBaze};
  Fixture() {
    UstawKatalogProgramu(KALVAR_DATA_DIR);
    WczytajSlowniki(2023);
    UstawKatalogProgramu(std::string(KALVAR_SOURCE_DIR) + "/tests/filing/fixtures/program");
    RejestrujZalacz(kalvar::form::PITO, 99, TworzModel<TTestZalRodzaju<kalvar::form::PITO>>);
    RejestrujZalacz(kalvar::form::PITD, 99, TworzModel<TTestZalRodzaju<kalvar::form::PITD>>);
    OpcjaNieWeryfikujXml = false;
    TTworzXmlFrm b;
    if (!b.TworzPit37_30(kZest)) std::abort();  // the set must build, and the schema is then read
  }
};

Fixture& fixture() {
  static Fixture f;
  return f;
}

// The whole build: load and verify the return, verify the three PIT/O and PIT/D, write every
// part, and validate the document against the form's schema (read once, then kept).
void BM_Deklaracja_Pit37_30(benchmark::State& state) {
  kalvar::db::Connection& con = fixture().baza.dm->Baza();
  con.resetCounts();
  for (auto _ : state) {
    TTworzXmlFrm b;
    const TWynikXml w = b.TworzPit37_30(kZest);
    if (!w) state.SkipWithError(w.Komunikat.c_str());
    benchmark::DoNotOptimize(b.Doc.root().raw());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["statements"] = static_cast<double>(con.counts().total()) / n;
  state.counters["transactions"] = static_cast<double>(con.transactionCounts().started) / n;
}
BENCHMARK(BM_Deklaracja_Pit37_30)->Unit(benchmark::kMillisecond);

// The validation of the built document alone.
void BM_Deklaracja_Weryfikuj(benchmark::State& state) {
  fixture();
  TTworzXmlFrm b;
  b.TworzPit37_30(kZest);
  for (auto _ : state) {
    const TWynikXml w = b.Weryfikuj("PIT-37(30).xsd");
    if (!w) state.SkipWithError(w.Komunikat.c_str());
  }
}
BENCHMARK(BM_Deklaracja_Weryfikuj)->Unit(benchmark::kMicrosecond);

}  // namespace

#endif

BENCHMARK_MAIN();
