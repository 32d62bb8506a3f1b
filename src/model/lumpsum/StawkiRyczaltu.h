#pragma once
// What the lump-sum returns (PIT-28 and PIT-28S) share of their rate columns: the rates, the
// split of an amount by a column's share, the lump sum of a base, the revenue determined by the
// tax authority (art. 17 of the lump-sum act) column by column, and the amounts both families
// read from their PIT-28/B and PIT/WZR attachments.
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

#include "core/Kwota.h"
#include "model/PitGL.h"

// The lump-sum rates of the columns that the tax authority's revenue has, lowest first.
inline constexpr std::array<long double, 10> StawkiRyczaltu{0.02L, 0.03L,  0.055L, 0.085L, 0.10L,
                                                            0.12L, 0.125L, 0.14L,  0.15L,  0.17L};

// One amount per rate column: the scratch record of one compute (a new one holds zeros).
template <std::size_t N>
struct TKwotyStawek {
  std::array<Currency, N> Kwoty{};

  void Zeruj() { Kwoty.fill(Currency()); }
  // The exact sum, without rounding.
  Currency Suma() const {
    Currency s;
    for (Currency k : Kwoty) s += k;
    return s;
  }
  Currency& operator[](std::size_t k) { return Kwoty[k]; }
  Currency operator[](std::size_t k) const { return Kwoty[k]; }
};

// The authority's columns of PIT-28 (2% to 17%), and the nine columns of PIT-28S (3% to 17%).
using Kwoty_2_17 = TKwotyStawek<10>;
using KwotyART = TKwotyStawek<9>;

// The share of `czesc` in `podstawa` in percent, to hundredths, kept within 0 to 100; 0 for a
// zero part or base.
Currency Udzial(Currency podstawa, Currency czesc);
// The part of `kwota` that falls to a column of the given share (percent), to grosze, at most
// `limit` (the column's own revenue).
Currency OdliczenieWgUdzialu(Currency limit, Currency udzial, Currency kwota);
// The lump sum of a base at a rate, to grosze.
Currency Ryczalt(Currency podstawa, long double stawka);
// The lump sum of the authority's revenue: five times the column's rate, at most 75%.
Currency RyczaltArt17(Currency podstawa, long double stawka);
// The amount when it is above 0, otherwise 0: a split runs only for a positive amount.
Currency Dodatnia(Currency x);

// The revenue determined by the tax authority, column by column. It follows the business
// columns through the return, each split by the column's share (percent) of the whole revenue:
// deductions, increases and decreases by receivables and liabilities, decreases not deducted in
// earlier years, the base in whole złoty and the lump sum. The steps run in the form's order,
// each once the amount it splits is known; an amount of 0 leaves its split at 0, so a caller
// passes an amount only where the form splits it.
template <std::size_t N>
struct TPrzychodArt17 {
  // Given by the caller: the revenue and its share per column.
  TKwotyStawek<N> Przychod, Udzial;
  // The results per column.
  TKwotyStawek<N> Odl, Odl2, PoOdliczeniach, Zwieksz, Zmniejsz, PoZmianach, Nierozl, Podstawa, Ryczalt;

  // The deductions: `odliczenie` up to the column's revenue, then `odliczenie2` (from column
  // `od2` on) up to what the first left.
  void Odliczenia(Currency odliczenie, Currency odliczenie2 = Currency(), std::size_t od2 = 0) {
    for (std::size_t i = 0; i < N; ++i) {
      if (odliczenie.raw() != 0)
        Odl[i] = Currency::fromRaw(std::min(Przychod[i].raw(), ProcentKwoty(odliczenie, Udzial[i]).raw()));
      if (odliczenie2.raw() != 0 && i >= od2)
        Odl2[i] = OdliczenieWgUdzialu(Nieujemna(Currency::fromRaw(Przychod[i].raw() - Odl[i].raw())), Udzial[i],
                                      odliczenie2);
      PoOdliczeniach[i] = Nieujemna(Currency::fromRaw(PoOdl(i)));
    }
  }
  // The increases and decreases by receivables and liabilities.
  void Zmiany(Currency zwiekszenie, Currency zmniejszenie) {
    for (std::size_t i = 0; i < N; ++i) {
      if (zwiekszenie.raw() != 0) Zwieksz[i] = ProcentKwoty(zwiekszenie, Udzial[i]);
      if (zmniejszenie.raw() != 0) Zmniejsz[i] = ProcentKwoty(zmniejszenie, Udzial[i]);
      PoZmianach[i] = Nieujemna(Currency::fromRaw(PoZm(i)));
    }
  }
  // The decreases not deducted in earlier years, the base and the lump sum at each column's rate.
  void Podstawy(Currency nierozliczone, std::span<const long double, N> stawki) {
    for (std::size_t i = 0; i < N; ++i) {
      if (nierozliczone.raw() != 0) Nierozl[i] = ProcentKwoty(nierozliczone, Udzial[i]);
      Podstawa[i] = Zaokraglij(Nieujemna(Currency::fromRaw(PoZm(i) - Nierozl[i].raw())), 0);
      Ryczalt[i] = RyczaltArt17(Podstawa[i], stawki[i]);
    }
  }

 private:
  std::int64_t PoOdl(std::size_t i) const { return Przychod[i].raw() - Odl[i].raw() - Odl2[i].raw(); }
  std::int64_t PoZm(std::size_t i) const { return PoOdl(i) + Zwieksz[i].raw() - Zmniejsz[i].raw(); }
};

// The taxpayer's partnership revenue per rate (3% to 17%): positions 48 to 56 summed over the
// given PIT-28/B attachments; a missing position counts as 0.
std::array<Currency, 9> SumyPit28B(const TListaId& lista);
// The same for both rows of the rates (positions 48 to 65: row 1, then row 2), leaving out the
// attachment of id `bezId` (PIT-28/B adds the others' stored sums to its own).
std::array<Currency, 18> SumyPit28BWierszy(const TListaId& lista, int bezId);
// The debts of the eight sections (B to I) of the given PIT/WZR attachments: both amounts of
// each section summed over the attachments; a missing position counts as 0.
std::array<Currency, 8> SumyPitWZR(const TListaId& lista);
