#pragma once
// Completion of names and addresses as they are typed: a first name, a voivodeship, a county,
// a commune, a street, a town or a country edit offers the first value of its dictionary that
// begins with what was typed (letter case ignored); the completed tail is selected, so typing
// on replaces it. It completes only when the user typed forward at the caret: Backspace,
// Delete and the program's own filling of the edit never complete.
#include <QString>
#include <functional>
#include <optional>

class QLineEdit;

namespace kalvar {

// A dictionary as the completion asks it: the first value, in the dictionary's order, that
// begins with the text (letter case ignored), or none.
using Slownik = std::function<std::optional<QString>(const QString& poczatek)>;

// The dictionaries of the process (Tdic): first names, voivodeships, the counties, communes,
// streets and towns already used in the taxpayer register; and the countries of the year's
// country list (ListaKrajow) with their whole names; the same without Poland (ListaKrajowZagr)
// where only a foreign country is an answer.
Slownik SlownikImion();
Slownik SlownikWojewodztw();
Slownik SlownikPowiatow();
Slownik SlownikGmin();
Slownik SlownikUlic();
Slownik SlownikMiast();
Slownik SlownikKrajow();
Slownik SlownikKrajowZagr();

// The edit completes from the dictionary from now on (for as long as it lives).
void Uzupelniaj(QLineEdit& edit, Slownik slownik);

}  // namespace kalvar
