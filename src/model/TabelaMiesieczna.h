#pragma once
// One column of a monthly table of a main return (one quantity of one person by month, then
// the year's total). On the forms such a column runs through consecutive boxes in two halves:
// months I-VI from the box of month I, months VII-XII from the box of month VII, and the total
// right after month XII. A form without the column has the box -1 for month I.
//
// A declaration writes such a table month by month (then the totals), each month as the boxes
// of its columns in the form's order of the columns: see XmlTabeliMiesiecznej.
#include <array>
#include <cstddef>

#include "core/Kwota.h"
#include "platform/xml/XmlWriter.h"

struct TKolumnaMiesieczna {
  int Mies1 = -1;
  int Mies7 = -1;

  // The box of month k (1..12); -1 when the form has no such column.
  int Miesiac(int k) const {
    if (k < 1 || k > 12) return -1;
    const int kotwica = k <= 6 ? Mies1 : Mies7;
    return kotwica < 1 ? -1 : kotwica + (k <= 6 ? k - 1 : k - 7);
  }
  int Razem() const { return Mies7 < 1 ? -1 : Mies7 + 6; }
  // Month k (1..12), or the total for k = 13.
  int Pozycja(int k) const { return k == 13 ? Razem() : Miesiac(k); }

  // The exact sum of the twelve months (the total box is not read).
  template <class Model>
  Currency Suma(const Model& m) const {
    Currency s;
    for (int k = 1; k <= 12; ++k) s += m.GetKwota(Miesiac(k));
    return s;
  }
  // Whether any of the twelve months is filled.
  template <class Model>
  bool Wypelniona(const Model& m) const {
    for (int k = 1; k <= 12; ++k)
      if (m.GetWypelniona(Miesiac(k))) return true;
    return false;
  }
};

// Writes the table of the given columns under `parent`: for each month and then the totals,
// the box of every column in turn, each as the model's XmlPozycja writes it (only what its
// GetXml allows).
template <class Model, std::size_t N>
void XmlTabeliMiesiecznej(const Model& m, const std::array<TKolumnaMiesieczna, N>& kolumny,
                          kalvar::XmlElement parent) {
  for (int k = 1; k <= 13; ++k)
    for (const TKolumnaMiesieczna& c : kolumny) m.XmlPozycja(c.Pozycja(k), parent);
}
