#pragma once
// PIT-38 version 16, for tax years 2022 and 2023 (from 2023 with the second edition of its
// schema). Boxes 20 to 65.
#include "model/FormyCechy.h"
#include "model/basic/custPit38.h"

class TPit38_16 final : public TCustPit38 {
 public:
  static constexpr TCechyFormy Cechy = ZPozycjami(Cechy_Pit38_16, 20, 65);

  TPit38_16();

  // The family's load, then the refund account and the large-family card.
  void Wczytaj(int id) override;
  void Oblicz() override;
  // The checks in the order of the form's boxes; never raises and changes no box.
  void Weryfikuj() override;
  bool GetDruk(int n) const override;
  bool GetXml(int n) const override;
  void XmlPozycjeSzczegolowe(kalvar::XmlElement parent) const override;

  // Section E (virtual currencies) is filled: box 34, 35 or 36 above 0.
  bool JestCzescE() const;
  // Section F is used: box 39 above 0, a rate in box 40, or box 42 above 0.
  bool JestCzescF() const;

  int nr_Urzad() const override { return 5; }
  int nr_Cel_Zlozenia() const override { return 6; }
  int nr_Rodz_Korekty() const override { return 7; }
  int nr_Nazwisko_Pod() const override { return 8; }
  int nr_Kraj_Pod() const override { return 11; }
  int nr_Do_Zaplaty() const override { return 49; }
  int nr_Nadplata() const override { return 50; }
  int nr_KRS() const override { return 64; }
  int nr_Kwota_OPP() const override { return 65; }
  int nr_Cel_Szczeg() const override { return 66; }
  int nr_Zgoda_OPP() const override { return 67; }
  int nr_Dodat_Info() const override { return 68; }
  int nr_Posiad() const override { return 70; }
  int nr_Bank_Kraj() const override { return 71; }
  int nr_Waluta() const override { return 72; }
  int nr_IBAN() const override { return 73; }
  int nr_SWIFT() const override { return 77; }

 protected:
  void ZapiszKroki() override;
};
