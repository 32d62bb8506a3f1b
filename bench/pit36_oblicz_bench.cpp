// PIT-36 benchmark: one full recompute of a filled version 31 return filed jointly (every
// income-source code of both persons, the entered boxes of parts D to N and both monthly
// tables), in memory: the compute reads nothing from the database.
#include <benchmark/benchmark.h>

#include "BazaBench.h"
#include "model/pit36/uPit36_31.h"

namespace {

void Wypelnij(TPit36_31& m) {
  for (int kod : {1, 2, 3, 4, 7, 8, 9, 10, 11, 12, 13, 14, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32})
    m.SetPolePL(kod, recKwota{Currency::fromRaw(WartoscPola(kod)), false});
  // Entered boxes of both persons' part E, of parts D and F to H and of the settlement.
  for (int n : {67, 68, 69, 70, 81, 84, 86, 93, 94, 97, 102, 109, 112, 113, 116, 117, 120, 121, 128, 129, 130,
                139, 142, 144, 151, 152, 155, 160, 167, 170, 171, 186, 187, 188, 198, 199, 206, 207, 214, 215,
                240, 241, 244, 245, 272, 273, 274, 275, 278, 279, 288, 404, 405, 409, 411, 413, 415, 421})
    m.SetKwota(n, Currency::fromRaw(WartoscPola(n)));
  for (int n = 300; n <= 403; ++n)
    if (n != 330 && n != 337 && n != 344 && n != 351 && n != 382 && n != 389 && n != 396 && n != 403)
      m.SetKwota(n, Currency::fromRaw(WartoscPola(n) / 100));
  m.SetZaplSpolPod(recKwota{Currency(9000), false});
  m.SetZaplSpolMal(recKwota{Currency(4000), false});
  m.SetUtrataPrawaPod(1, Currency(700));
}

void BM_Pit36_31_Oblicz(benchmark::State& state) {
  TPit36_31 m;
  m.SetSposob(1);
  m.Oblicz();
  Wypelnij(m);
  ObliczWPetli(state, m, 426);
}
BENCHMARK(BM_Pit36_31_Oblicz)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
