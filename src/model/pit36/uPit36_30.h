/*
 * Declares the PIT-36 version 30 model; Cechy exposes the version's form traits as a static
 * member.
 */
#pragma once
// PIT-36 version 30 (tax year 2022).
#include "model/pit36/StalePit36_30.h"
#include "model/pit36/custPit36.h"

class TPit36_30 : public TCustPit36 {
 public:
  static constexpr const TCechyFormy& Cechy = StalePit36_30::Cechy;

  TPit36_30();
};
