/*
 * Writes the PIT-36S declaration: the estate base's elements first, then the instructions.
 */
#include "model/pit36/custPit36S.h"

void TCustPit36S::TworzXml(kalvar::XmlElement root) const {
  TCustPit36Spadek::TworzXml(root);
  XmlPouczenia(root);
}
