/*
 * Binds PIT-36LS version 19 to its constants: the constructor passes the form traits, anchors and
 * estate record, then sets the box attributes.
 */
#pragma once
// PIT-36LS version 19 (tax year 2022).
#include "model/pit36/StalePit36LS_19.h"
#include "model/pit36/custPit36LS.h"

class TPit36LS_19 final : public TCustPit36LS {
 public:
  static constexpr const TCechyFormy& Cechy = StalePit36LS_19::Cechy;

  TPit36LS_19() : TCustPit36LS(StalePit36LS_19::Cechy, StalePit36LS_19::Kotwice, StalePit36LS_19::Wersja) {
    UstawPolaSpadku();
  }
};
