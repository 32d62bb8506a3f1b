#pragma once
// TCustPit16A: the family of the PIT-16A models (the health-insurance contribution paid and
// deducted month by month on the tax card). The form computes nothing: it keeps two amounts a
// month, warns where more was deducted than paid, and identifies the taxpayer by NIP alone,
// without an address. The family does the work; a version hands its traits and header boxes.
#include "model/PitGL.h"

class TCustPit16A : public TPitGL {
 public:
  std::uint8_t GetRodzaj() const override { return 1; }

  // The box of the contribution paid for month m (1..12); the deducted one follows it.
  virtual int nr_Skladka_Mies(int m) const = 0;
  int nr_Skladka_Odl_Mies(int m) const { return nr_Skladka_Mies(m) + 1; }
  // Either box of month m is filled.
  bool SkladkaPodana_Mies(int m) const;

  // The common load; nothing to compute.
  void Wczytaj(int id) override;
  // Saves the header and the monthly amounts in one transaction.
  void Zapisz();

  // The taxpayer's data, then a warning for every month whose deducted amount exceeds the paid
  // one (empty boxes count as 0). Warnings do not stop filing.
  void Weryfikuj() override;

  // Both boxes of a month are printed and written when either is filled.
  bool GetDruk(int n) const override;
  bool GetXml(int n) const override { return GetDruk(n); }
  void TworzXml(kalvar::XmlElement root) const override;
  void XmlPozycjeSzczegolowe(kalvar::XmlElement root) const override;

 protected:
  explicit TCustPit16A(const TCechyFormy& cechy) : TPitGL(cechy) {}

 private:
  // The month whose pair holds box n; 0 for a box outside the months.
  int Miesiac(int n) const;
};
