#pragma once
// TCustPitWZR: the family of PIT/WZR, the bad-debt attachment of PIT-28 and PIT-28S: eight
// sections B to I of receivables (B, D, F, H) and liabilities (C, E, G, I) that change the
// revenue, two rows each. Filed by the taxpayer only, possibly several; names keep their case.
// The element carries no "Podmiot1".
#include "model/attachments/dlugi/DlugiZalacznika.h"

class TCustPitWZR : public TZalacznikDlugow {
 public:
  std::uint8_t GetRodzaj() const override { return kalvar::form::PITWZR; }
  void XmlZalacznik(kalvar::XmlElement parent) override;

 protected:
  TCustPitWZR(const TCechyFormy& cechy, const TCechyDlugow& dlugi) : TZalacznikDlugow(cechy, dlugi) {}
};
