/*
 * Maps version 29 of PIT-37 onto the shared PIT-37 base. Each override returns the box the base
 * asks for: header, taxpayer, spouse, account or certificate count. XmlSposob writes the
 * settlement method and the ticks of boxes 7 and 8.
 */
#pragma once
// PIT-37 version 29 (tax year 2022).
#include "model/basic/StalePit37_29.h"
#include "model/basic/custPit37.h"

class TPit37_29 final : public TCustPit37 {
 public:
  static constexpr const TCechyFormy& Cechy = StalePit37_29::Cechy;

  TPit37_29();

  int nr_Urzad() const override { return 9; }
  int nr_Cel_Zlozenia() const override { return 10; }
  int nr_Rodz_Korekty() const override { return 11; }
  int nr_Nazwisko_Pod() const override { return 12; }
  int nr_Kraj_Pod() const override { return 15; }
  int nr_Nazwisko_Mal() const override { return 24; }
  int nr_Kraj_Mal() const override { return 27; }
  int nr_Dodat_Info() const override { return 151; }
  int nr_Posiad() const override { return 160; }
  int nr_Bank_Kraj() const override { return 161; }
  int nr_Waluta() const override { return 162; }
  int nr_IBAN() const override { return 163; }
  int nr_SWIFT() const override { return 157; }
  void XmlSposob(kalvar::XmlElement poz) const override;

  // Matches box 153, which the constructor sets up as a count rather than an amount.
  int nr_Certyfikaty() const override { return 153; }
};
