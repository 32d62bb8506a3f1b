#pragma once
// TCustPit36LS: the family of the PIT-36LS models (an enterprise in estate taxed at 19%). The
// estate base does the work; its declaration frame is the one-person base's, the instructions
// follow the attachments.
#include "model/pit36/custPit36Spadek.h"

class TCustPit36LS : public TCustPit36Spadek {
 public:
  std::uint8_t GetRodzaj() const override { return kalvar::form::PIT36LS; }

 protected:
  using TCustPit36Spadek::TCustPit36Spadek;
};
