/*
 * Binds DSF-1 version 2 to the shared TCustDSF logic. Cechy gives the form's traits limited to
 * boxes 20 to 27. The overrides tell the family which box holds each header field and each step of
 * the computation, from income through the deductions to the amount to pay.
 */
#pragma once
// DSF-1 version 2 (tax years 2022 and 2023).
#include "model/FormyCechy.h"
#include "model/basic/custDSF.h"

class TDSF1_2 final : public TCustDSF {
 public:
  static constexpr TCechyFormy Cechy = ZPozycjami(Cechy_DSF1_2, 20, 27);

  TDSF1_2();

  int nr_Urzad() const override { return 5; }
  int nr_Cel_Zlozenia() const override { return 6; }
  int nr_Rodz_Korekty() const override { return 7; }
  int nr_Nazwisko_Pod() const override { return 8; }
  int nr_Kraj_Pod() const override { return 11; }

  int nr_Dochod() const override { return 20; }
  int nr_Art30f() const override { return 21; }
  int nr_Skladki() const override { return 22; }
  int nr_Dochod_Po_Odliczeniu() const override { return 23; }
  int nr_Podstawa() const override { return 24; }
  int nr_Danina() const override { return 25; }
  int nr_Podatek_Zagr() const override { return 26; }
  int nr_Do_Zaplaty() const override { return 27; }
};
