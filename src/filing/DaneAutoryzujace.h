#pragma once
// The taxpayer's authorising data: a document sent without a certificate carries, as the last
// child of its root, the taxpayer's identifier, names, birth date and the revenue shown in the
// annual return of the year two years before the year of sending. The gateway compares them
// with what the tax office holds.
#include <string>
#include <string_view>

#include "core/Kwota.h"
#include "platform/Date.h"
#include "platform/xml/XmlWriter.h"

namespace kalvar::gateway {
inline constexpr std::string_view kPodpisNs = "http://e-deklaracje.mf.gov.pl/Repozytorium/Definicje/Podpis/";
}  // namespace kalvar::gateway

struct TDaneAutoryzujace {
  std::string NipPes;    // a NIP when it has 10 characters, otherwise a PESEL
  std::string Imie;      // the first name
  std::string Nazwisko;
  kalvar::Date DataUr;   // the zero date: not given
  recKwota Kwota;        // the revenue; Pusta: not given

  // The taxpayer of a set: identifier, names and birth date of its header, trimmed (the
  // amount stays empty).
  static TDaneAutoryzujace ZZestawu(int zestId);
  // The year whose revenue authorises a document sent in the given year.
  static int RokKwoty(int rokWysylki) { return rokWysylki - 2; }
};

// Why the data cannot authorise a document, in the words the user is shown; empty when they
// can: "Kwota przychodu musi być podana.", "Kwota przychodu nie może być wartością ujemną.",
// "Data urodzenia podatnika musi być podana.".
std::string SprawdzDaneAutoryzujace(const TDaneAutoryzujace& d);

// A copy of the document with "podp:DaneAutoryzujace" appended to its root: the identifier
// ("NIP" or "PESEL"), "ImiePierwsze", "Nazwisko", "DataUrodzenia" and "Kwota" (two decimals,
// "." as separator), all in the signature-definitions namespace, declared on that element.
kalvar::XmlDocument DolaczDaneAutoryzujace(const kalvar::XmlDocument& doc, const TDaneAutoryzujace& d);
