/*
 * Binds PIT-36LS version 20 to its constants: the constructor passes the form traits, anchors and
 * estate record, then sets the box attributes.
 */
#pragma once
// PIT-36LS version 20 (tax year 2023).
#include "model/pit36/StalePit36LS_20.h"
#include "model/pit36/custPit36LS.h"

class TPit36LS_20 final : public TCustPit36LS {
 public:
  static constexpr const TCechyFormy& Cechy = StalePit36LS_20::Cechy;

  TPit36LS_20() : TCustPit36LS(StalePit36LS_20::Cechy, StalePit36LS_20::Kotwice, StalePit36LS_20::Wersja) {
    UstawPolaSpadku();
  }
};
