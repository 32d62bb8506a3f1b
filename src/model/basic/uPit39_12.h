#pragma once
// PIT-39 version 12, for tax years 2022 and 2023 (from 2023 with the second edition of its
// schema). Boxes 20 to 49.
#include "model/FormyCechy.h"
#include "model/basic/custPit39.h"

class TPit39_12 final : public TCustPit39 {
 public:
  static constexpr TCechyFormy Cechy = ZPozycjami(Cechy_Pit39_12, 20, 49);

  TPit39_12();

  void Oblicz() override;
  // The checks in the order of the form's boxes; never raises and changes no box.
  void Weryfikuj() override;
  bool GetDruk(int n) const override;
  bool GetXml(int n) const override;
  void XmlPozycjeSzczegolowe(kalvar::XmlElement parent) const override;

  // Section C is filled: box 20, 21 or 22 above 0.
  bool JestCzescC() const;

  int nr_Urzad() const override { return 5; }
  int nr_Cel_Zlozenia() const override { return 6; }
  int nr_Rodz_Korekty() const override { return 7; }
  int nr_Nazwisko_Pod() const override { return 8; }
  int nr_Kraj_Pod() const override { return 11; }
  // The revenue of box 20 is the return's signing amount.
  int nr_Kwota_Podpis() const override { return 20; }
  int nr_Podatek_Nalezny() const override { return 29; }
  int nr_Do_Zaplaty() const override { return 34; }
  int nr_KRS() const override { return 48; }
  int nr_Kwota_OPP() const override { return 49; }
  int nr_Cel_Szczeg() const override { return 50; }
  int nr_Zgoda_OPP() const override { return 51; }
  int nr_Dodat_Info() const override { return 52; }
};
