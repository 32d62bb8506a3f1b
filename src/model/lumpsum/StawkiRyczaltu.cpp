#include "model/lumpsum/StawkiRyczaltu.h"

#include <algorithm>

#include "model/ListaZal.h"

Currency Udzial(Currency podstawa, Currency czesc) {
  if (czesc.raw() == 0 || podstawa.raw() == 0) return Currency();
  const long double u = Zaokraglij(static_cast<long double>(czesc) / static_cast<long double>(podstawa) * 100.0L, 2);
  // Revenue typed below 0 can make a part larger than the whole, or a part below 0: a share
  // is still a percent. Beyond 0..100 its box would refuse it and keep a stale value, and a
  // split by it would hand a column many times the amount split.
  return u < 0.0L ? Currency() : u > 100.0L ? Currency(100) : Currency(u);
}

Currency OdliczenieWgUdzialu(Currency limit, Currency udzial, Currency kwota) {
  const Currency czesc = ProcentKwoty(kwota, udzial);
  return czesc.raw() < limit.raw() ? czesc : limit;
}

Currency Ryczalt(Currency podstawa, long double stawka) {
  return Zaokraglij(static_cast<long double>(podstawa) * stawka, 2);
}

Currency RyczaltArt17(Currency podstawa, long double stawka) {
  // 75% for the 15% and 17% columns, not five times their rate.
  const long double piecKrotna = 5.0L * stawka;
  return Ryczalt(podstawa, piecKrotna > 0.75L ? 0.75L : piecKrotna);
}

Currency Dodatnia(Currency x) { return x.raw() > 0 ? x : Currency(); }

namespace {

// Adds to sum j the positions of pair j of every attachment of the list but the one of id
// bezId.
template <std::size_t N>
std::array<Currency, N> Sumy(const TListaId& lista, const std::array<std::array<int, 2>, N>& pary, int bezId = 0) {
  TListaId inne;
  for (const std::string& id : lista)
    if (std::stoi(id) != bezId) inne.push_back(id);
  const std::vector<Currency> v = SumyKwotZalacznikow(inne, pary);
  std::array<Currency, N> s{};
  std::copy(v.begin(), v.end(), s.begin());
  return s;
}

}  // namespace

std::array<Currency, 18> SumyPit28BWierszy(const TListaId& lista, int bezId) {
  std::array<std::array<int, 2>, 18> pary{};
  for (int k = 0; k < 18; ++k) pary[static_cast<std::size_t>(k)] = {48 + k, 0};
  return Sumy(lista, pary, bezId);
}

std::array<Currency, 9> SumyPit28B(const TListaId& lista) {
  const std::array<Currency, 18> w = SumyPit28BWierszy(lista, 0);
  std::array<Currency, 9> s{};
  std::copy_n(w.begin(), 9, s.begin());
  return s;
}

std::array<Currency, 8> SumyPitWZR(const TListaId& lista) {
  std::array<std::array<int, 2>, 8> pary{};
  for (int j = 0; j < 8; ++j) pary[static_cast<std::size_t>(j)] = {11 + 6 * j, 59 + 5 * j};
  return Sumy(lista, pary);
}
