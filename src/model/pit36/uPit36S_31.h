/*
 * Binds PIT-36S version 31 to its constants: the constructor passes traits, anchors and estate
 * record, then sets the box attributes.
 */
#pragma once
// PIT-36S version 31 (tax year 2023).
#include "model/pit36/StalePit36S_31.h"
#include "model/pit36/custPit36S.h"

class TPit36S_31 final : public TCustPit36S {
 public:
  static constexpr const TCechyFormy& Cechy = StalePit36S_31::Cechy;

  TPit36S_31() : TCustPit36S(StalePit36S_31::Cechy, StalePit36S_31::Kotwice, StalePit36S_31::Wersja) {
    UstawPolaSpadku();
  }
};
