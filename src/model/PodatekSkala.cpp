#include "model/PodatekSkala.h"

#include "core/dictionaries/Pozycje.h"
#include "core/storage/rw.h"

namespace {

constexpr std::int64_t kProgRaw = 120000LL * 10000;  // 120,000.0000 zł

// Reads the boxes of one stored attachment; box 0 leaves its entry at 0.
void WczytajKwoty(int pitId, const std::array<int, 5>& poz, TKwotyPitZ& kwoty) {
  kwoty.fill(Currency());
  bool jest = false;
  for (int n : poz) jest = jest || n > 0;
  if (!jest) return;
  rw().OpenKwoty(pitId);
  for (std::size_t i = 0; i < poz.size(); ++i)
    if (poz[i] > 0) kwoty[i] = rw().ReadKwota(pitId, poz[i]).Kwota;  // the empty flag is dropped
  rw().CloseKwoty();
}

}  // namespace

Currency PodatekSkala(Currency podstawa) {
  const long double p = podstawa;
  long double t;
  if (podstawa.raw() > kProgRaw) {
    t = (p - 120000.0L) * 0.32L + 10800.0L;
  } else {
    t = p * 0.12L - 3600.0L;
    if (t < 0.0L) t = 0.0L;
  }
  const Currency c = t;  // to the ten-thousandth, ties to even
  return Zaokraglij(c, 2);
}

Currency PodatekSkala2023(Currency podstawa) { return PodatekSkala(podstawa); }

Currency LimitUlgiNaDziecko(std::uint8_t sposob) {
  switch (sposob) {
    case 0:
      return Currency(56000);
    case 1:
    case 2:
    case 3:
      return Currency(112000);
    default:
      return Currency();
  }
}

void WczytajKwotyPitZ_B(int pitId, int rok, TKwotyPitZ& kwoty) {
  std::array<int, 5> poz{};
  poz_PitZ_Kwoty_B(rok, poz);
  WczytajKwoty(pitId, poz, kwoty);
}

void WczytajKwotyPitZ_C(int pitId, int rok, TKwotyPitZ& kwoty) {
  std::array<int, 5> poz{};
  poz_PitZ_Kwoty_C(rok, poz);
  poz[3] = 0;  // no box holds exempt income in part C
  WczytajKwoty(pitId, poz, kwoty);
}
