#pragma once
// Amounts, box values, rounding and the number texts of amounts.
#include <concepts>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

// An amount: a signed 64-bit count of ten-thousandths of a złoty (database numeric(18,4)).
// It converts to and from long double freely, as computations run in extended precision:
// a computed result becomes an amount by rounding to the nearest ten-thousandth, an exact
// half to the even neighbour. `Currency c = 5;` is five złoty; `Currency::fromRaw(5)` is
// five ten-thousandths.
class Currency {
public:
  constexpr Currency() = default;
  Currency(long double value);  // NOLINT: implicit on purpose, like an assignment of a result
  template <std::integral T>
  constexpr Currency(T whole) : raw_(static_cast<std::int64_t>(whole) * 10000) {}  // NOLINT
  static constexpr Currency fromRaw(std::int64_t tenThousandths) {
    Currency c;
    c.raw_ = tenThousandths;
    return c;
  }
  constexpr std::int64_t raw() const { return raw_; }
  operator long double() const { return static_cast<long double>(raw_) / 10000.0L; }  // NOLINT

  constexpr Currency& operator+=(Currency o) {
    raw_ += o.raw_;
    return *this;
  }
  constexpr Currency& operator-=(Currency o) {
    raw_ -= o.raw_;
    return *this;
  }

private:
  std::int64_t raw_ = 0;
};

// The largest magnitude of an amount typed into a box: 9 999 999 999 999,99 zł. Every sum a
// form makes of such amounts stays far within the 64-bit range.
inline constexpr Currency kMaxKwotaWpisu = Currency::fromRaw(99'999'999'999'999'900);

// Why an amount a box or a dialog holds only at 0 and above is refused where it is typed, and
// why the verification names a stored one.
inline constexpr const char* kKwotaUjemna = "Kwota nie może być ujemna";

// An amount typed beyond kMaxKwotaWpisu (raised by the setters of the models' boxes).
class KwotaPozaZakresem : public std::range_error {
public:
  KwotaPozaZakresem();
};

// Why the sum of a list of typed amounts is refused when it leaves the entry range (DodajDoSumy
// holds it there): `wykaz` names the list as its window does.
std::string SumaPozaZakresem(const std::string& wykaz);

// Raises KwotaPozaZakresem when the magnitude of the amount exceeds kMaxKwotaWpisu.
void SprawdzKwoteWpisu(Currency k);
// True when the magnitude of the amount does not exceed kMaxKwotaWpisu.
inline bool KwotaWZakresieWpisu(Currency k) {
  return k.raw() <= kMaxKwotaWpisu.raw() && k.raw() >= -kMaxKwotaWpisu.raw();
}

// The value of one box or attachment position; the empty value is amount 0 with Pusta set.
struct recKwota {
  Currency Kwota;
  bool Pusta = true;
};

// A stored amount (none for NULL) as a value. An amount beyond kMaxKwotaWpisu in magnitude
// (only another program can have stored it: no entry takes it, and sums of it would overflow)
// reads as the empty value too, and `pominieta`, when given, receives it. Every reader of a
// stored amount goes through here.
recKwota KwotaZapisana(std::optional<std::int64_t> zapisana, std::optional<Currency>* pominieta = nullptr);

// A total beyond the entry range (a sum over many attachments) is held at this magnitude, one
// grosz beyond kMaxKwotaWpisu: it never wraps, the sums a form makes of it stay far within
// the 64-bit range, and the verification finds it beyond the range at its box.
inline constexpr Currency kKwotaPozaZakresem = Currency::fromRaw(kMaxKwotaWpisu.raw() + 100);
// suma + k for a total over many attachments: a total that leaves the entry range becomes
// ±kKwotaPozaZakresem and stays there whatever is added next.
void DodajDoSumy(Currency& suma, Currency k);

// The stored values of one form's boxes (its KWOTY rows): box number -> amount in
// ten-thousandths as stored, none for a NULL value.
using TStanKwot = std::map<int, std::optional<std::int64_t>>;

// x rounded to n decimals, a half away from zero; a value less than 0.0000001 (in units of
// the last kept decimal) below a half also rounds away from zero.
long double Zaokraglij(long double x, int n);
// a × b / 100 rounded to grosze (a share in percent and an amount, in either order).
Currency ProcentKwoty(Currency a, Currency b);
Currency Nieujemna(Currency x);
int PozWiersza(int first, int row, int size);
// The largest element, the first of equal largest ones; the list must not be empty.
Currency MaxKwot(std::initializer_list<Currency> kwoty);
// The pair (taxpayer, spouse) of an amount split by the filing method.
void PodzialPodMal(std::uint8_t sposob, Currency (&para)[2], Currency calosc, Currency podatnik,
                   Currency malzonek);
bool KwotaPusta(const recKwota& k);
bool KwotyRozne(const recKwota& a, const recKwota& b);

// Income of one source: revenue and costs give income and loss.
class TKwotaPKDS {
public:
  Currency Przych() const { return FPrzych; }
  Currency Koszty() const { return FKoszty; }
  Currency Dochod() const { return FDochod; }
  Currency Strata() const { return FStrata; }
  void SetPrzych(Currency v);
  void SetKoszty(Currency v);
  std::function<void(TKwotaPKDS*)> OnChange;

private:
  void Przelicz();
  void Changed();
  Currency FPrzych, FKoszty, FDochod, FStrata;
};

// Income of one source with depreciation write-offs added back.
class TKwotaPKA {
public:
  Currency Przych() const { return FPrzych; }
  Currency Koszty() const { return FKoszty; }
  Currency Amort() const { return FAmort; }
  Currency Dochod() const { return FDochod; }
  void SetPrzych(Currency v);
  void SetKoszty(Currency v);
  void SetAmort(Currency v);
  std::function<void(TKwotaPKA*)> OnChange;

private:
  void Przelicz();
  void Changed();
  Currency FPrzych, FKoszty, FAmort, FDochod;
};

// A source whose revenue and costs come in two parts (00 and 50); the income is the sum of
// the incomes of the parts, each not below zero.
class TKwotaZG {
public:
  Currency Przych00() const { return FPrzych00; }
  Currency Przych50() const { return FPrzych50; }
  Currency Koszty00() const { return FKoszty00; }
  Currency Koszty50() const { return FKoszty50; }
  Currency Dochod00() const { return FDochod00; }
  Currency Dochod50() const { return FDochod50; }
  Currency Przych() const { return FPrzych; }
  Currency Koszty() const { return FKoszty; }
  Currency Dochod() const { return FDochod; }
  void SetPrzych00(Currency v);
  void SetPrzych50(Currency v);
  void SetKoszty00(Currency v);
  void SetKoszty50(Currency v);
  std::function<void(TKwotaZG*)> OnChange;

private:
  void Przelicz();
  void Changed();
  Currency FPrzych00, FPrzych50, FKoszty00, FKoszty50;
  Currency FDochod00, FDochod50, FPrzych, FKoszty, FDochod;
};

// Number texts of amounts. XML texts use "." as decimal separator and no grouping; screen
// and print texts use the Polish conventions (decimal comma, U+00A0 between thousands).
std::string KwotaXML(Currency k);      // "-1234.50"
std::string Kwota1XML(Currency k);     // one decimal
std::string KwotaCalkXML(Currency k);  // whole number
std::string ProcentXML(Currency k);    // six decimals
std::string LiczbaXML(Currency k);     // integer
std::string KwotaDruk(Currency k);
std::string KwotaCalkDruk(Currency k);
std::string ProcentDruk(Currency k);   // "%" alone for 0
std::string LiczbaDruk(Currency k);
std::string KwotaEkran(Currency k);    // "1 234,50"
std::string KwotaCalkEkran(Currency k);
std::string ProcentEkran(Currency k);  // "12,50 %"
std::string LiczbaEkran(Currency k);
