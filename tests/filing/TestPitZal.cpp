/*
 * Writes the test return's namespaces, header and taxpayer, and verifies them, warning when box 1
 * is empty.
 */
#include "TestPitZal.h"

void TTestPitZal::TworzXml(kalvar::XmlElement root) const {
  XmlNamespaces(root);
  XmlNaglowek(root);
  XmlPodmiot1(root);
}

void TTestPitZal::Weryfikuj() {
  WeryfikujStart();
  WeryfikujDanePod();
  if (!GetWypelniona(1)) AddOstrzez(TBlad{.NrPola = 1, .OpisNR = "1", .OpisBL = "Kwota nie podana"});
}
