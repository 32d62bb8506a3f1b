/*
 * Turns a return model's XML and a golden file into canonical text for comparison. The model gets
 * a test schema before it writes, and both sides pass through canonicalXml, so prefixes and layout
 * do not count.
 */
#include "support/model/TestDeklaracja.h"

#include <fstream>
#include <sstream>

#include "platform/xml/XmlWriter.h"
#include "support/XmlCompare.h"

std::string DeklaracjaKanoniczna(TPitGL& m, const std::string& ns) {
  kalvar::FormSchema schemat;
  schemat.declarations = {{"xmlns:etd", "urn:test:etd"}, {"xmlns:tns", ns}};
  // The schema is set before GetNamespace is asked for the root's namespace.
  m.UstawSchemat(schemat);
  kalvar::XmlDocument doc;
  m.TworzXml(doc.createRoot("Deklaracja", m.GetNamespace()));
  return kalvar::test::canonicalXml(doc.toString());
}

std::vector<std::string> PozycjeSzczegolowe(const TPitGL& m) {
  kalvar::XmlDocument doc;
  kalvar::XmlElement root = doc.createRoot("Deklaracja", "urn:test:pozycje");
  m.XmlPozycjeSzczegolowe(root);
  const kalvar::XmlElement poz = root.child("PozycjeSzczegolowe");
  // A missing section gives a one-line marker instead of an empty list, so a failed comparison
  // shows why.
  if (!poz) return {"no PozycjeSzczegolowe"};
  return kalvar::test::childTexts(poz);
}

std::string PlikKanoniczny(const std::string& sciezka) {
  std::ifstream f(sciezka);
  std::stringstream s;
  s << f.rdbuf();
  return kalvar::test::canonicalXml(s.str());
}
