#pragma once
// A main return for the builder's tests whose family carries PIT/B, PIT/ZG and PIT/WZ (as the
// PIT-36 family does): the test return of the model framework under the kind PIT-36, with the
// header, the taxpayer and "Zalaczniki" whenever the set has one of those or an explanation.
// Its verification checks the taxpayer's name and birth date, and warns when box 1 is empty.
#include "support/model/TestPit.h"

class TTestPitZal : public TTestPit {
 public:
  std::uint8_t GetRodzaj() const override { return 4; }
  bool MaZalaczniki() const override { return JestPitB() || JestPitZG() || JestPitWZ() || JestOrdZU(); }
  void TworzXml(kalvar::XmlElement root) const override;
  void Weryfikuj() override;
};
