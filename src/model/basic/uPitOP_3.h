#pragma once
// PIT-OP version 3 (tax year 2023): no additional information; phone and e-mail.
#include "model/FormyCechy.h"
#include "model/basic/custPitOP.h"

class TPitOP_3 final : public TCustPitOP {
 public:
  // No box is an amount: nothing in KWOTY.
  static constexpr const TCechyFormy& Cechy = Cechy_PitOP_3;

  TPitOP_3() : TCustPitOP(Cechy) {}

  int nr_Urzad() const override { return 5; }
  int nr_Nazwisko_Pod() const override { return 6; }
  int nr_KRS() const override { return 9; }
  int nr_Cel_Szczeg() const override { return 10; }
  int nr_Zgoda_OPP() const override { return 11; }
  int nr_Wycofanie() const override { return 12; }
  int nr_Telefon() const override { return 13; }
  int nr_Email() const override { return 14; }
};
