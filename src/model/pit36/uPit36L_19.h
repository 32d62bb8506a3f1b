/*
 * Binds PIT-36L version 19 to its constants: the constructor passes traits, anchors and version
 * record, then sets the box attributes.
 */
#pragma once
// PIT-36L version 19 (tax year 2022).
#include "model/pit36/StalePit36L_19.h"
#include "model/pit36/custPit36L.h"

class TPit36L_19 final : public TCustPit36L {
 public:
  static constexpr const TCechyFormy& Cechy = StalePit36L_19::Cechy;

  TPit36L_19() : TCustPit36L(StalePit36L_19::Cechy, StalePit36L_19::Kotwice, StalePit36L_19::Wersja) { UstawPolaPit36L(); }
};
