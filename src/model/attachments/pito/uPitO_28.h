/*
 * Binds the PIT/O family to version 28's form traits and TCechyPitO record, both taken from
 * StalePitO_28.
 */
#pragma once
// PIT/O version 28 (tax year 2023).
#include "model/attachments/pito/StalePitO_28.h"
#include "model/attachments/pito/custPitO.h"

class TPitO_28 final : public TCustPitO {
 public:
  static constexpr const TCechyFormy& Cechy = StalePitO_28::Cechy;

  TPitO_28() : TCustPitO(StalePitO_28::Cechy, StalePitO_28::Wersja) {}
};
