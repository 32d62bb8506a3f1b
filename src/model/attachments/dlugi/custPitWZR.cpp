/*
 * Writes the PIT/WZR element: header, then the group's rows.
 */
#include "model/attachments/dlugi/custPitWZR.h"

void TCustPitWZR::XmlZalacznik(kalvar::XmlElement parent) {
  kalvar::XmlElement z = parent.addChild("Zalacznik_PIT_WZR", Namespace);
  XmlNaglowek(z);
  XmlPozycjeSzczegolowe(z);
}
