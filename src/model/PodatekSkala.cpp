/*
 * Computes the scale tax and the child-relief limit from a year's ParametryRoku, and loads the
 * totals of part B or C of a stored PIT/Z. The overloads that take a year, or no year, fetch the
 * parameters with ParametryRoku::Dla and call the parameterised form. Each PIT/Z reader asks the
 * year's box-number map for five box numbers and hands them to WczytajKwoty, which opens the
 * stored amounts only when at least one box number is positive.
 */
#include "model/PodatekSkala.h"

#include "core/dictionaries/Pozycje.h"
#include "core/storage/rw.h"

namespace {

// Reads the boxes of one stored attachment; box 0 leaves its entry at 0.
void WczytajKwoty(int pitId, const std::array<int, 5>& poz, TKwotyPitZ& kwoty) {
  // The array is zeroed first, so entries for box 0 stay at 0, and so does the whole array when
  // every box number is 0.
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

Currency PodatekSkala(Currency podstawa, const ParametryRoku& rok) {
  const long double p = podstawa;
  long double t;
  // The comparison uses raw(), so a base exactly equal to ProgSkali takes the lower branch.
  if (podstawa.raw() > rok.ProgSkali.raw()) {
    t = (p - static_cast<long double>(rok.ProgSkali)) * rok.StawkaWyzsza + static_cast<long double>(rok.PodatekNaProgu);
  } else {
    t = p * rok.StawkaNizsza - static_cast<long double>(rok.KwotaZmniejszajaca);
    if (t < 0.0L) t = 0.0L;
  }
  const Currency c = t;  // to the ten-thousandth, ties to even
  return Zaokraglij(c, 2);
}

Currency PodatekSkala(Currency podstawa, int rok) { return PodatekSkala(podstawa, ParametryRoku::Dla(rok)); }
Currency PodatekSkala(Currency podstawa) { return PodatekSkala(podstawa, 2022); }
Currency PodatekSkala2023(Currency podstawa) { return PodatekSkala(podstawa, 2023); }

Currency LimitUlgiNaDziecko(std::uint8_t sposob, const ParametryRoku& rok) {
  switch (sposob) {
    case 0:
      return rok.LimitUlgiNaDzieckoSam;
    case 1:
    case 2:
    case 3:
      return rok.LimitUlgiNaDzieckoWspolnie;
    default:
      return Currency();
  }
}

bool UlgaNaDzieckoPonadLimit(std::uint8_t sposob, Currency dochod, const ParametryRoku& rok) {
  const bool wspolny = sposob >= 1 && sposob <= 3;
  return wspolny && dochod.raw() > LimitUlgiNaDziecko(sposob, rok).raw();
}

Currency LimitUlgiNaDziecko(std::uint8_t sposob) { return LimitUlgiNaDziecko(sposob, ParametryRoku::Dla(2023)); }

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
