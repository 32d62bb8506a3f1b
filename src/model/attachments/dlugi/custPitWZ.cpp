/*
 * Loads PIT/WZ and writes its declaration element; after the base load it asks the set whether
 * this person has a PIT/IP.
 */
#include "model/attachments/dlugi/custPitWZ.h"

#include "core/StrFun.h"
#include "core/storage/dm.h"

void TCustPitWZ::Wczytaj(int id) {
  TZalacznikDlugow::Wczytaj(id);
  // Reset first, so a load without set info leaves the flag false.
  FJestPitIP = false;
  if (const auto z = dm().Zestaw_Info(Zest_Id)) FJestPitIP = TNToBool(z->getString(Malzonek ? "PITIP_MAL" : "PITIP_POD"));
}

void TCustPitWZ::XmlZalacznik(kalvar::XmlElement parent) {
  kalvar::XmlElement z = parent.addChild(GetElementXml(), Namespace);
  XmlNaglowek(z);
  if (GetGlowny() == kalvar::form::PIT36) XmlPodmiot1Nip(z);
  XmlPozycjeSzczegolowe(z);
}
