#pragma once
// PIT-OP version 2 (tax year 2022).
#include "model/FormyCechy.h"
#include "model/basic/custPitOP.h"

class TPitOP_2 final : public TCustPitOP {
 public:
  // No box is an amount: nothing in KWOTY.
  static constexpr const TCechyFormy& Cechy = Cechy_PitOP_2;

  TPitOP_2() : TCustPitOP(Cechy) {}

  int nr_Urzad() const override { return 5; }
  int nr_Nazwisko_Pod() const override { return 6; }
  int nr_KRS() const override { return 9; }
  int nr_Cel_Szczeg() const override { return 10; }
  int nr_Zgoda_OPP() const override { return 11; }
  int nr_Dodat_Info() const override { return 12; }
  int nr_Wycofanie() const override { return 13; }
};
