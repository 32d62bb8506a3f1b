/*
 * Binds the PIT/O family to version 27's form traits and TCechyPitO record, both taken from
 * StalePitO_27.
 */
#pragma once
// PIT/O version 27 (tax year 2022).
#include "model/attachments/pito/StalePitO_27.h"
#include "model/attachments/pito/custPitO.h"

class TPitO_27 final : public TCustPitO {
 public:
  static constexpr const TCechyFormy& Cechy = StalePitO_27::Cechy;

  TPitO_27() : TCustPitO(StalePitO_27::Cechy, StalePitO_27::Wersja) {}
};
