#pragma once
// Loading the dictionaries of a tax year and the look-ups that turn a country, office or
// section name into its code and back.
#include <array>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/dictionaries/defListy.h"

// The 16 voivodeships, upper case, in the usual order.
extern const std::array<std::string, 16> Wojewodztwa;

namespace kalvar {
// A code-list file that cannot be read as one: not XML, no simple type with a restriction,
// or an enumeration without its annotation.
class CodeListError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};
}  // namespace kalvar

// Reads the ministry's code-list schema into the list. A missing file: the missing-file
// warning, the list unchanged. A file that cannot be read throws kalvar::CodeListError and
// leaves the list unchanged.
void WczytajXSD(const std::string& Plik, kalvar::CodeList& Lista);
void WczytajXSDUrzedy(const std::string& Plik, kalvar::CodeList& Lista);

// Fills the first-names table from Imiona.txt in the program folder.
void WczytajImiona();
// Fills the voivodeships table.
void WczytajWojew();

// Loads the code lists and the organisations of one tax year, in this order: countries (and
// the country tables), foreign countries, EU countries, tax offices, special sections,
// currencies, organisations. A missing file warns and keeps that list; a code-list error
// reaches the caller, and the lists after that file keep their content.
void WczytajSlowniki(int Rok);

// Called after the organisations list has been read again (the organisation picker refills
// itself); an empty function removes it.
void UstawPoWczytaniuOPP(std::function<void()> Funkcja);

// Name to code: the name is trimmed and upper-cased, then compared exactly; first match
// wins; the empty text when empty or not found.
std::string KodKraju(const std::string& Nazwa);
std::string KodKrajuZagr(const std::string& Nazwa);
std::string KodKrajuUE(const std::string& Nazwa);
std::string KodUrzedu(const std::string& Nazwa);
// Code to name: the code is trimmed and compared exactly with the codes.
std::string NazwaUrzedu(const std::string& Kod);
std::string NazwaDzialuSpec(const std::string& Kod);
// The organisation of a KRS number; the empty text for the empty number or an unknown one.
std::string NazwaOPP(const std::string& KRS);
