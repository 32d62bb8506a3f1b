#pragma once
// TZalacznikDlugow: what the two bad-debt attachments (PIT/WZ and PIT/WZR) share, driven by a
// table of their sections. A section has two debt rows of five positions each (name,
// identifier, number, date of issue, amount) and a sum; row 2 is printed with the box numbers
// of row 1, its own positions lie beyond the printed ones. The sum of a section covers every
// attachment of the kind of the person: this one's current rows and the others' stored
// amounts; it is printed by the last attachment of the group only, and the first writes the
// rows of all of them into the declaration.
//
// Storage: the amounts in KWOTY (the section sums written as this attachment's own part,
// never loaded), names, identifiers and numbers in TEKSTY, dates in DATY, the ticks in
// LOGICZNE (tick number 0), each under the row's own position.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "model/Zalacznik.h"
#include "model/attachments/dlugi/TypyPitWZR.h"

struct TSekcjaDlugow {
  char Litera = 'B';
  int Wiersz1 = 0;       // row 1's name position; the printed boxes run from here
  int Wiersz2 = 0;       // row 2's name position
  bool Dluznik = true;   // rows name a debtor (else a creditor)
  int Znacznik1 = 0;     // row 1's tick position, row 2's follows; 0: no ticks

  int Suma() const { return Wiersz1 + 5; }
};

// The fields of a row, in the order of their positions.
enum TPoleDlugu { pdNazwa = 0, pdNip = 1, pdNumer = 2, pdData = 3, pdKwota = 4 };

struct TCechyDlugow {
  std::span<const TSekcjaDlugow> Sekcje;
  // Names are stored upper-cased (else as typed).
  bool NazwyWielkimi = false;
};

// Sections of n letters from B: row 1 at 7 + 6k, row 2 at wiersz2 + 5k, debtor sections B, D,
// F ..., ticks (when znacznik1) at znacznik1 + 2k.
template <std::size_t N>
constexpr std::array<TSekcjaDlugow, N> SekcjeDlugow(int wiersz2, int znacznik1) {
  std::array<TSekcjaDlugow, N> s{};
  for (std::size_t k = 0; k < N; ++k) {
    const int i = static_cast<int>(k);
    s[k] = TSekcjaDlugow{.Litera = static_cast<char>('B' + i), .Wiersz1 = 7 + 6 * i, .Wiersz2 = wiersz2 + 5 * i,
                         .Dluznik = i % 2 == 0, .Znacznik1 = znacznik1 ? znacznik1 + 2 * i : 0};
  }
  return s;
}

class TZalacznikDlugow : public TZalacznik {
 public:
  const std::span<const TSekcjaDlugow>& Sekcje() const { return FSekcje; }
  int LiczbaSekcji() const { return static_cast<int>(FSekcje.size()); }
  // The section of a letter, -1 when the form has none.
  int Sekcja(char litera) const;
  // Position of field f of row r (1 or 2) of section k; the printed box of the field.
  int Poz(int k, int r, TPoleDlugu f) const;
  int Druk(int k, TPoleDlugu f) const { return FSekcje[static_cast<std::size_t>(k)].Wiersz1 + f; }
  int Suma(int k) const { return FSekcje[static_cast<std::size_t>(k)].Suma(); }
  // The box number a position is printed and shown with: row 2's fields carry row 1's.
  int NrDruku(int n) const override;

  // Row r (1 or 2) of section k; std::out_of_range for another.
  TDlug& GetDlug(int k, int r);
  const TDlug& GetDlug(int k, int r) const;
  // The row's text setters (the name upper-cased where the form wants it); they neither
  // recompute nor verify.
  void SetNazwa(int k, int r, const std::string& s);
  void SetNip(int k, int r, const std::string& s) { GetDlug(k, r).SetNip(s); }
  void SetNumer(int k, int r, const std::string& s) { GetDlug(k, r).SetNumer(s); }
  void SetDataWyst(int k, int r, kalvar::Date d) { GetDlug(k, r).SetDataWyst(d); }
  // The row's tick (forms with ticks; false otherwise).
  bool GetZnacznikWiersza(int k, int r) const;
  void SetZnacznikWiersza(int k, int r, bool stan);
  // The row's record is filled or its amount is.
  bool WierszUzyty(int k, int r) const;
  // This attachment's own sum of section k (its two rows).
  Currency SumaWlasna(int k) const;

  void Wczytaj(int id) override;
  // Saves amounts, own sums, texts, dates and ticks in one transaction.
  void Zapisz();
  void Oblicz() override;
  bool GetDruk(int n) const override;
  void Weryfikuj() override;
  // The rows of every attachment of the group, section by section: the filled rows of each in
  // NR_ZAL order, then the section's sum.
  void XmlPozycjeSzczegolowe(kalvar::XmlElement node) override;
  bool GetZmienna(const std::string& nazwa, std::string& wartosc) const override;

 protected:
  TZalacznikDlugow(const TCechyFormy& cechy, const TCechyDlugow& dlugi);

 private:
  std::size_t Indeks(int k, int r) const;
  // Section and row of an amount position; false for another position.
  bool WierszKwoty(int n, int& k, int& r) const;
  void DodajBladWiersza(int k, int r, TPoleDlugu f, const std::string& tekst) const;

  std::span<const TSekcjaDlugow> FSekcje;
  bool FNazwyWielkimi;
  std::vector<TDlug> FDlugi;
  std::vector<bool> FZnaczniki;
};
