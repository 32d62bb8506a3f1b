/*
 * Implements the arithmetic, range checks and number texts of Currency, whose raw value is a count
 * of ten-thousandths. Typed and stored amounts are checked against the entry range, and
 * DodajDoSumy clamps running totals so they never wrap. The income classes keep their derived
 * fields in step: each setter stores through Przyjmij, then Przelicz recomputes and Changed fires
 * OnChange, so a negative or unchanged value causes neither. The text functions format the raw
 * count with four implied decimals, in XML, print or screen style.
 */
#include "core/Kwota.h"

#include <cmath>

#include "platform/NumberFormat.h"

// A NaN becomes 0 and a magnitude beyond the int64 range saturates, so 1e20 zł gives the largest
// count rather than undefined behaviour.
Currency::Currency(long double value) {
  // Nearest ten-thousandth, ties to even (the default rounding mode), saturated at the ends.
  const long double scaled = value * 10000.0L;
  constexpr auto lo = std::numeric_limits<std::int64_t>::min();
  constexpr auto hi = std::numeric_limits<std::int64_t>::max();
  if (std::isnan(scaled))
    raw_ = 0;
  else if (scaled <= static_cast<long double>(lo))
    raw_ = lo;
  else if (scaled >= static_cast<long double>(hi))
    raw_ = hi;
  else
    raw_ = std::llrint(scaled);
}

long double Zaokraglij(long double x, int n) {
  // The extra 0.0000001 lifts a value that binary error left just below a half: for 2.345 with n =
  // 2, 234.4999… plus 0.5000001 truncates to 235, giving 2.35; a negative value mirrors this.
  const long double c = x >= 0.0L ? 0.5000001L : -0.5000001L;
  // With no decimals, the pow call and the division are skipped.
  if (n == 0) return std::trunc(x + c);
  const long double p = std::pow(10.0L, static_cast<long double>(n));
  return std::trunc(x * p + c) / p;
}

Currency ProcentKwoty(Currency a, Currency b) {
  // For example, 1234.56 at 23 percent gives 283.9488, which rounds to 283.95.
  return Zaokraglij(static_cast<long double>(a) * static_cast<long double>(b) / 100.0L, 2);
}

Currency Nieujemna(Currency x) { return x.raw() < 0 ? Currency() : x; }

// This is the position of a field in rows of `size` positions that begin at `first`; row 3, size
// 4, from 10 gives 18.
int PozWiersza(int first, int row, int size) { return first + size * (row - 1); }

Currency MaxKwot(std::initializer_list<Currency> kwoty) {
  Currency best = *kwoty.begin();
  for (Currency k : kwoty)
    if (k.raw() > best.raw()) best = k;
  return best;
}

void PodzialPodMal(std::uint8_t sposob, Currency (&para)[2], Currency calosc, Currency podatnik,
                   Currency malzonek) {
  para[0] = Currency();
  para[1] = Currency();
  // Filing methods 1 and 2 keep each person's own part, but when both are zero the whole amount
  // goes to the taxpayer; any other method gives the spouse 0.
  if (sposob == 1 || sposob == 2) {
    para[0] = podatnik;
    para[1] = malzonek;
    if (podatnik.raw() == 0 && malzonek.raw() == 0) para[0] = calosc;
  } else {
    para[0] = podatnik.raw() > 0 ? podatnik : calosc;
  }
}

KwotaPozaZakresem::KwotaPozaZakresem()
    : std::range_error("Kwota poza dopuszczalnym zakresem: największa to " + KwotaEkran(kMaxKwotaWpisu) + " zł") {}

std::string SumaPozaZakresem(const std::string& wykaz) {
  return "Suma wykazu \u201E" + wykaz + "\u201D poza dopuszczalnym zakresem: największa to " +
         KwotaEkran(kMaxKwotaWpisu) + " zł";
}

void SprawdzKwoteWpisu(Currency k) {
  if (!KwotaWZakresieWpisu(k)) throw KwotaPozaZakresem();
}

recKwota KwotaZapisana(std::optional<std::int64_t> zapisana, std::optional<Currency>* pominieta) {
  // The out value is cleared first, so a caller never sees one left over from an earlier read.
  if (pominieta) pominieta->reset();
  if (!zapisana) return recKwota{};
  const Currency k = Currency::fromRaw(*zapisana);
  if (!KwotaWZakresieWpisu(k)) {
    if (pominieta) *pominieta = k;
    return recKwota{};
  }
  return recKwota{k, false};
}

void DodajDoSumy(Currency& suma, Currency k) {
  // A total already beyond the range stays unchanged, so once clamped it absorbs every later
  // addition.
  if (!KwotaWZakresieWpisu(suma)) return;
  // The 128-bit sum cannot overflow for any two int64 values; 9 999 999 999 999,99 plus 0,01
  // leaves the range and becomes kKwotaPozaZakresem.
  const __int128 s = static_cast<__int128>(suma.raw()) + k.raw();
  if (s > kMaxKwotaWpisu.raw())
    suma = kKwotaPozaZakresem;
  else if (s < -kMaxKwotaWpisu.raw())
    suma = Currency::fromRaw(-kKwotaPozaZakresem.raw());
  else
    suma = Currency::fromRaw(static_cast<std::int64_t>(s));
}

// The flag alone is not enough: only the value Pusta with amount 0 counts as empty.
bool KwotaPusta(const recKwota& k) { return k.Pusta && k.Kwota.raw() == 0; }

bool KwotyRozne(const recKwota& a, const recKwota& b) {
  return a.Kwota.raw() != b.Kwota.raw() || a.Pusta != b.Pusta;
}

namespace {

// Stores v in the field unless it is negative or unchanged; tells whether it stored it.
bool Przyjmij(Currency& field, Currency v) {
  // A negative value is dropped silently, with no exception and no callback.
  if (v.raw() < 0 || v.raw() == field.raw()) return false;
  field = v;
  return true;
}

}  // namespace

void TKwotaPKDS::SetPrzych(Currency v) { if (Przyjmij(FPrzych, v)) Przelicz(); }
void TKwotaPKDS::SetKoszty(Currency v) { if (Przyjmij(FKoszty, v)) Przelicz(); }
void TKwotaPKDS::Przelicz() {
  // At most one of these is non-zero: revenue 100 and costs 130 give income 0 and loss 30.
  FDochod = Nieujemna(Currency::fromRaw(FPrzych.raw() - FKoszty.raw()));
  FStrata = Nieujemna(Currency::fromRaw(FKoszty.raw() - FPrzych.raw()));
  Changed();
}
void TKwotaPKDS::Changed() { if (OnChange) OnChange(this); }

void TKwotaPKA::SetPrzych(Currency v) { if (Przyjmij(FPrzych, v)) Przelicz(); }
void TKwotaPKA::SetKoszty(Currency v) { if (Przyjmij(FKoszty, v)) Przelicz(); }
void TKwotaPKA::SetAmort(Currency v) { if (Przyjmij(FAmort, v)) Przelicz(); }
void TKwotaPKA::Przelicz() {
  // The write-offs are added back, so 100 - 80 + 10 gives 30, and the result is floored at 0.
  FDochod = Nieujemna(Currency::fromRaw(FPrzych.raw() - FKoszty.raw() + FAmort.raw()));
  Changed();
}
void TKwotaPKA::Changed() { if (OnChange) OnChange(this); }

void TKwotaZG::SetPrzych00(Currency v) { if (Przyjmij(FPrzych00, v)) Przelicz(); }
void TKwotaZG::SetPrzych50(Currency v) { if (Przyjmij(FPrzych50, v)) Przelicz(); }
void TKwotaZG::SetKoszty00(Currency v) { if (Przyjmij(FKoszty00, v)) Przelicz(); }
void TKwotaZG::SetKoszty50(Currency v) { if (Przyjmij(FKoszty50, v)) Przelicz(); }
void TKwotaZG::Przelicz() {
  // Each part is floored before the parts are summed: 100 - 150 gives 0 and 200 - 50 gives 150, so
  // the income is 150, although the totals differ by only 100.
  FDochod00 = Nieujemna(Currency::fromRaw(FPrzych00.raw() - FKoszty00.raw()));
  FDochod50 = Nieujemna(Currency::fromRaw(FPrzych50.raw() - FKoszty50.raw()));
  FPrzych = Currency::fromRaw(FPrzych00.raw() + FPrzych50.raw());
  FKoszty = Currency::fromRaw(FKoszty00.raw() + FKoszty50.raw());
  FDochod = Currency::fromRaw(FDochod00.raw() + FDochod50.raw());
  Changed();
}
void TKwotaZG::Changed() { if (OnChange) OnChange(this); }

namespace {

std::string Fixed(Currency k, int decimals, const kalvar::NumberStyle& style) {
  // The 4 is the count of implied decimals in the raw value.
  return kalvar::formatFixed(k.raw(), 4, decimals, style);
}

std::string Integer(Currency k) { return std::to_string(kalvar::roundHalfEven(k.raw(), 4)); }

}  // namespace

std::string KwotaXML(Currency k) { return Fixed(k, 2, kalvar::pointPlain()); }
std::string Kwota1XML(Currency k) { return Fixed(k, 1, kalvar::pointPlain()); }
std::string KwotaCalkXML(Currency k) { return Fixed(k, 0, kalvar::pointPlain()); }
// A declaration number never carries a thousands separator: the schema would refuse it.
std::string ProcentXML(Currency k) { return Fixed(k, 6, kalvar::pointPlain()); }
std::string LiczbaXML(Currency k) { return Integer(k); }

std::string KwotaDruk(Currency k) { return Fixed(k, 2, kalvar::polishGrouped()); }
std::string KwotaCalkDruk(Currency k) { return Fixed(k, 0, kalvar::polishGrouped()); }
std::string ProcentDruk(Currency k) {
  if (k.raw() == 0) return "%";
  return Fixed(k, 2, kalvar::polishGrouped()) + " %";
}
std::string LiczbaDruk(Currency k) { return Integer(k); }

std::string KwotaEkran(Currency k) { return Fixed(k, 2, kalvar::polishGrouped()); }
std::string KwotaCalkEkran(Currency k) { return Fixed(k, 0, kalvar::polishGrouped()); }
std::string ProcentEkran(Currency k) { return Fixed(k, 2, kalvar::polishGrouped()) + " %"; }
std::string LiczbaEkran(Currency k) { return Integer(k); }
