/*
 * Declares the PIT-36 version 31 model; Cechy exposes the version's form traits as a static
 * member.
 */
#pragma once
// PIT-36 version 31 (tax year 2023).
#include "model/pit36/StalePit36_31.h"
#include "model/pit36/custPit36.h"

class TPit36_31 : public TCustPit36 {
 public:
  static constexpr const TCechyFormy& Cechy = StalePit36_31::Cechy;

  TPit36_31();
};
