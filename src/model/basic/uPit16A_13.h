/*
 * Maps version 13 of PIT-16A onto the shared PIT-16A base, whose features cover boxes 10 to 33.
 * The overrides give the box numbers that the base asks for.
 */
#pragma once
// PIT-16A version 13 (tax years 2022 and 2023).
#include "model/FormyCechy.h"
#include "model/basic/custPit16A.h"

class TPit16A_13 final : public TCustPit16A {
 public:
  static constexpr TCechyFormy Cechy = ZPozycjami(Cechy_Pit16A_13, 10, 33);

  TPit16A_13();

  int nr_Urzad() const override { return 5; }
  int nr_Cel_Zlozenia() const override { return 6; }
  int nr_Nazwisko_Pod() const override { return 7; }
  // Paid 10, 12, ... 32; deducted 11, 13, ... 33.
  int nr_Skladka_Mies(int m) const override { return 8 + 2 * m; }
};
