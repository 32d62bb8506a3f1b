#pragma once
// TCustPit36S: the family of the PIT-36S models (an enterprise in estate on the tax scale). The
// estate base does the work; the family names the form and writes its declaration frame, whose
// instructions come before the attachments.
#include "model/pit36/custPit36Spadek.h"

class TCustPit36S : public TCustPit36Spadek {
 public:
  std::uint8_t GetRodzaj() const override { return kalvar::form::PIT36S; }
  void TworzXml(kalvar::XmlElement root) const override;

 protected:
  using TCustPit36Spadek::TCustPit36Spadek;
};
