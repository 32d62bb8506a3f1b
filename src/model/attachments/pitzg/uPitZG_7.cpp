/*
 * Keeps the revenue and costs of each dialog position, and the depreciation of position 36. They
 * are refreshed from KWOTY_ZG at load or changed through setters that recompute. Oblicz turns them
 * into the computed incomes and then the C.1 totals. The schema version depends on the main
 * return.
 */
#include "model/attachments/pitzg/uPitZG_7.h"

#include <algorithm>

#include "model/TworzPIT.h"

using namespace kalvar::form;

namespace {
const bool zarejestrowany = RejestrujZalacz(PITZG, 7, TworzModel<TPitZG_7>);
}  // namespace

std::string TPitZG_7::GetWersjaSchemy() const {
  return GetGlowny() == PIT38 || GetGlowny() == PIT39 ? "3-0E" : "4-0E";
}

int TPitZG_7::Indeks(int n) {
  const auto it = std::find(std::begin(Dialogowe), std::end(Dialogowe), n);
  // The place of n in Dialogowe, or -1 for another position: 30 gives 6.
  return it == std::end(Dialogowe) ? -1 : static_cast<int>(it - std::begin(Dialogowe));
}

void TPitZG_7::Ustaw(Currency& pole, Currency k) {
  // Negative or unchanged values return early, so only a real change triggers a recompute.
  if (k.raw() < 0 || k.raw() == pole.raw()) return;
  pole = k;
  Oblicz();
}

void TPitZG_7::SetPrzychod(int n, Currency k) {
  if (const int i = Indeks(n); i >= 0) Ustaw(FPrzychod[static_cast<std::size_t>(i)], k);
}

void TPitZG_7::SetKoszty(int n, Currency k) {
  if (const int i = Indeks(n); i >= 0) Ustaw(FKoszty[static_cast<std::size_t>(i)], k);
}

void TPitZG_7::SetAmortyzacja(int n, Currency k) {
  if (n == 36) Ustaw(FAmortyzacja, k);
}

Currency TPitZG_7::GetPrzychod(int n) const {
  const int i = Indeks(n);
  return i < 0 ? Currency() : FPrzychod[static_cast<std::size_t>(i)];
}

Currency TPitZG_7::GetKoszty(int n) const {
  const int i = Indeks(n);
  return i < 0 ? Currency() : FKoszty[static_cast<std::size_t>(i)];
}

// Every load replaces all amounts, a missing row with 0.
void TPitZG_7::WczytajKwotyZG() {
  for (std::size_t i = 0; i < std::size(Dialogowe); ++i) {
    const TWierszZG w = WierszZG(Dialogowe[i]);
    FPrzychod[i] = w.Przych;
    FKoszty[i] = w.Koszty;
    // Depreciation is kept only from row 36.
    if (Dialogowe[i] == 36) FAmortyzacja = w.Amortyz;
  }
}

void TPitZG_7::Oblicz() {
  auto roznica = [](Currency a, Currency b) { return Nieujemna(Currency::fromRaw(a.raw() - b.raw())); };
  BeginUpdate();
  for (int n : {9, 13, 16, 19, 22, 25, 30, 32, 34}) SetKwota(n, roznica(GetPrzychod(n), GetKoszty(n)));
  // Position 36 adds the depreciation back: revenue 1000, costs 700 and depreciation 50 give 350
  // before Nieujemna.
  SetKwota(36, Nieujemna(Currency::fromRaw(GetPrzychod(36).raw() - GetKoszty(36).raw() + FAmortyzacja.raw())));
  // The totals come after the row incomes, since the income (9) total sums 9, 13, 16, 19, 22 and
  // 25 as just set.
  ObliczSumy();
  EndUpdate();
}
