/*
 * Binds PIT-36S version 30 to its constants: the constructor passes traits, anchors and estate
 * record, then sets the box attributes.
 */
#pragma once
// PIT-36S version 30 (tax year 2022).
#include "model/pit36/StalePit36S_30.h"
#include "model/pit36/custPit36S.h"

class TPit36S_30 final : public TCustPit36S {
 public:
  static constexpr const TCechyFormy& Cechy = StalePit36S_30::Cechy;

  TPit36S_30() : TCustPit36S(StalePit36S_30::Cechy, StalePit36S_30::Kotwice, StalePit36S_30::Wersja) {
    UstawPolaSpadku();
  }
};
