#pragma once
// The process-wide code lists of the current tax year, each entry a code and a name in the
// order of the year's file. They live as long as the program and always hold the year loaded
// last (WczytajSlowniki); a year whose file is missing keeps the previous content.
#include <string>
#include <vector>

#include "core/dictionaries/ListaOPP.h"

namespace kalvar {

struct CodeEntry {
  std::string Kod;
  std::string Nazwa;
  // What the entry's second documentation says (the unit of measure of a special branch);
  // empty where the list has none.
  std::string Jednostka = {};
  bool operator==(const CodeEntry&) const = default;
};
using CodeList = std::vector<CodeEntry>;

// The entry as the lists' text form: code + "=" + name.
inline std::string entryText(const CodeEntry& e) { return e.Kod + "=" + e.Nazwa; }

}  // namespace kalvar

extern kalvar::CodeList ListaKrajow;       // every country of the year ("PL" = "POLSKA" ...)
extern kalvar::CodeList ListaKrajowZagr;   // the same without "PL"
extern kalvar::CodeList ListaKrajowUE;     // the EU member states
extern kalvar::CodeList ListaUrzedow;      // tax offices: four-digit code, name
extern kalvar::CodeList ListaDzialowSpec;  // special sections of agricultural production
extern kalvar::CodeList ListaWalut;        // currencies: three-letter code, name
extern TListaOPP ListaOrgOPP;              // public-benefit organisations
