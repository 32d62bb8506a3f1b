// PIT-16A, DSF-1 and PIT-OP on the embedded engine: DSF-1's recompute, and for a stored set of
// each form the road of a filing: load (DSF-1's ends with its compute; PIT-16A and PIT-OP
// compute nothing), verify, and the return's part of the declaration written out as text.
#include <benchmark/benchmark.h>

#include <string>

#include "BazaBench.h"
#include "model/basic/uDSF1_2.h"
#include "model/basic/uPit16A_13.h"
#include "model/basic/uPitOP_3.h"
#include "platform/xml/XmlWriter.h"

namespace {

constexpr int kPit16A = 1001, kDSF = 1002, kPitOP = 1003;

void WypelnijBaze(kalvar::db::Connection& con) {
  auto zestaw = [&](int id, const char* symbol, const char* wersja, const char* opp) {
    con.executeImmediate(
        "INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, DATAUR_POD, "
        "KRAJ_POD, WOJEW_POD, POWIAT_POD, GMINA_POD, POSESJA_POD, MIASTO_POD, KOD_POCZT_POD, URZAD, OPP_KRS, "
        "OPP_CEL_SZCZEG, OPP_ZGODA) VALUES (" +
        std::to_string(id) + ", 2023, '" + symbol + "', '" + wersja +
        "', '5260250995', 'NOWAK', 'ANNA', '1944-05-14', 'POLSKA', 'ŁÓDZKIE', 'ŁÓDŹ', 'ŁÓDŹ', '1', 'ŁÓDŹ', "
        "'90-001', 'PIERWSZY URZĄD SKARBOWY W ŁODZI', " + opp + ")");
  };
  auto kwota = [&](int id, int n, const std::string& v) { WstawKwote(con, id, n, v); };
  zestaw(kPit16A, "PIT-16A", "13", "NULL, NULL, NULL");
  for (int n = 10; n <= 33; ++n) kwota(kPit16A, n, std::to_string(300 + n) + ".45");
  zestaw(kDSF, "DSF-1", "2", "NULL, NULL, NULL");
  kwota(kDSF, 20, "2345678.90");
  kwota(kDSF, 21, "1000.00");
  kwota(kDSF, 22, "45678.41");
  kwota(kDSF, 26, "1234.56");
  zestaw(kPitOP, "PIT-OP", "3", "'0000012345', 'NA LECZENIE', 'T'");
  con.executeImmediate("INSERT INTO TEKSTY (PIT_ID, NR_POLA, TEKST) VALUES (" + std::to_string(kPitOP) +
                       ", 13, '600100200')");
}

TBazaBench& fixture() {
  static TBazaBench f(WypelnijBaze);
  return f;
}

// DSF-1's compute alone, on a return filled in memory.
void BM_DSF1_2_Oblicz(benchmark::State& state) {
  TDSF1_2 m;
  m.Oblicz();
  m.SetKwota(20, Currency::fromRaw(23456789000));
  m.SetKwota(22, Currency::fromRaw(456784100));
  m.SetKwota(26, Currency::fromRaw(12345600));
  ObliczWPetli(state, m, 27);
}
BENCHMARK(BM_DSF1_2_Oblicz)->Unit(benchmark::kNanosecond);

void BM_Pit16A_13_WczytajWeryfikujXml(benchmark::State& state) {
  WczytajWeryfikujXml<TPit16A_13>(state, fixture, kPit16A);
}
BENCHMARK(BM_Pit16A_13_WczytajWeryfikujXml)->Unit(benchmark::kMillisecond);

void BM_DSF1_2_WczytajObliczWeryfikujXml(benchmark::State& state) {
  WczytajWeryfikujXml<TDSF1_2>(state, fixture, kDSF);
}
BENCHMARK(BM_DSF1_2_WczytajObliczWeryfikujXml)->Unit(benchmark::kMillisecond);

void BM_PitOP_3_WczytajWeryfikujXml(benchmark::State& state) { WczytajWeryfikujXml<TPitOP_3>(state, fixture, kPitOP); }
BENCHMARK(BM_PitOP_3_WczytajWeryfikujXml)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
