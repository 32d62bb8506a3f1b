/*
 * Fills in, checks and attaches the taxpayer's authorising data. ZZestawu reads the identity from
 * a set's header, SprawdzDaneAutoryzujace gives the first reason the data cannot be used, and
 * DolaczDaneAutoryzujace adds the data to a reparsed copy of the document, leaving the caller's
 * document unchanged.
 */
#include "filing/DaneAutoryzujace.h"

#include <libxml/tree.h>

#include <stdexcept>
#include <string>

#include "core/XmlText.h"
#include "core/checks/NumeryPol.h"
#include "core/storage/dm.h"
#include "platform/Text.h"

namespace {

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

void Dopisz(xmlNode* rodzic, xmlNs* ns, const char* nazwa, const std::string& tekst) {
  // xmlNewTextChild escapes the text.
  if (!xmlNewTextChild(rodzic, ns, X(nazwa), X(tekst.c_str()))) throw std::bad_alloc();
}

}  // namespace

// A set that Zestaw_Info does not find yields default data, which the check then rejects for its
// missing amount.
TDaneAutoryzujace TDaneAutoryzujace::ZZestawu(int zestId) {
  TDaneAutoryzujace d;
  const auto z = dm().Zestaw_Info(zestId);
  if (!z) return d;
  d.NipPes = kalvar::trim(z->getString("NIP_PES_POD"));
  d.Imie = kalvar::trim(z->getString("IMIE_POD"));
  d.Nazwisko = kalvar::trim(z->getString("NAZWISKO_POD"));
  d.DataUr = z->getDate("DATAUR_POD");
  return d;
}

// The checks run in this order and only the first failure is returned, so an empty amount hides a
// missing birth date.
std::string SprawdzDaneAutoryzujace(const TDaneAutoryzujace& d) {
  if (d.Kwota.Pusta) return "Kwota przychodu musi być podana.";
  if (d.Kwota.Kwota.raw() < 0) return "Kwota przychodu nie może być wartością ujemną.";
  if (d.DataUr.isZero()) return "Data urodzenia podatnika musi być podana.";
  return {};
}

kalvar::XmlDocument DolaczDaneAutoryzujace(const kalvar::XmlDocument& doc, const TDaneAutoryzujace& d) {
  kalvar::XmlDocument podpisany = kalvar::XmlDocument::parse(doc.toString());
  xmlNode* root = podpisany.root().raw();
  if (!root) throw std::runtime_error("Dokument do podpisania jest pusty.");
  const std::string uri(kalvar::gateway::kPodpisNs);
  // xmlNewChild appends, so the element becomes the root's last child; its namespace is declared
  // on it before the children are added in the same namespace.
  xmlNode* dane = xmlNewChild(root, nullptr, X("DaneAutoryzujace"), nullptr);
  if (!dane) throw std::bad_alloc();
  xmlNs* ns = xmlNewNs(dane, X(uri.c_str()), X("podp"));
  xmlSetNs(dane, ns);
  // The identifier's element name is chosen by JestNIP on the same string.
  Dopisz(dane, ns, JestNIP(d.NipPes) ? "NIP" : "PESEL", d.NipPes);
  Dopisz(dane, ns, "ImiePierwsze", d.Imie);
  Dopisz(dane, ns, "Nazwisko", d.Nazwisko);
  Dopisz(dane, ns, "DataUrodzenia", DataXML(d.DataUr));
  Dopisz(dane, ns, "Kwota", KwotaXML(d.Kwota.Kwota));
  return podpisany;
}
