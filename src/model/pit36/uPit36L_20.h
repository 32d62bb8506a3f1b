/*
 * Binds PIT-36L version 20 to its constants: the constructor passes traits, anchors and version
 * record, then sets the box attributes.
 */
#pragma once
// PIT-36L version 20 (tax year 2023).
#include "model/pit36/StalePit36L_20.h"
#include "model/pit36/custPit36L.h"

class TPit36L_20 final : public TCustPit36L {
 public:
  static constexpr const TCechyFormy& Cechy = StalePit36L_20::Cechy;

  TPit36L_20() : TCustPit36L(StalePit36L_20::Cechy, StalePit36L_20::Kotwice, StalePit36L_20::Wersja) { UstawPolaPit36L(); }
};
