/*
 * Maps version 30 of PIT-37 onto the shared PIT-37 base. Each override returns the box the base
 * asks for, covering header, taxpayer, spouse, account and contact fields.
 */
#pragma once
// PIT-37 version 30 (tax year 2023).
#include "model/basic/StalePit37_30.h"
#include "model/basic/custPit37.h"

class TPit37_30 final : public TCustPit37 {
 public:
  static constexpr const TCechyFormy& Cechy = StalePit37_30::Cechy;

  TPit37_30();

  int nr_Urzad() const override { return 6; }
  int nr_Cel_Zlozenia() const override { return 7; }
  int nr_Rodz_Korekty() const override { return 8; }
  int nr_Nazwisko_Pod() const override { return 10; }
  int nr_Kraj_Pod() const override { return 13; }
  int nr_Nazwisko_Mal() const override { return 22; }
  int nr_Kraj_Mal() const override { return 25; }
  // Gives -1 in place of a box number, since every other override here returns a positive box.
  int nr_Dodat_Info() const override { return -1; }
  int nr_Posiad() const override { return 159; }
  int nr_Bank_Kraj() const override { return 160; }
  int nr_Waluta() const override { return 161; }
  int nr_IBAN() const override { return 162; }
  // The window leads a SWIFT finding to its SWIFT field, numbered 169.
  int nr_SWIFT() const override { return 169; }
  int nr_Telefon() const override { return 164; }
  int nr_Email() const override { return 165; }
  void XmlSposob(kalvar::XmlElement poz) const override;

  // Matches box 152, which the constructor sets up as a count rather than an amount.
  int nr_Certyfikaty() const override { return 152; }
};
