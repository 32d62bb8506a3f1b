#pragma once
// A small version class used to test the main-return base before any real form exists.
// Boxes 1..40: 1-5 amounts, 6 whole złoty, 7 count, 8 percent, 9 year, 10 months,
// 11 and 12 spouse amounts, 13 an amount with a typed second value (loaded and saved),
// 14 loaded only, 15 computed and saved (never loaded), 16 computed (never stored), 20 tax due, 21 to pay,
// 22 overpayment, 23 OPP amount, 24 losses (taxpayer), 25 addition, 30 spouse surname
// (header box, spouse's column through the header operations).
#include "model/PitGL.h"

class TTestPit : public TPitGL {
 public:
  static const TCechyFormy Cechy;

  TTestPit();

  int ObliczWywolan = 0;  // how many times the compute ran

  void Oblicz() override;
  std::uint8_t GetRodzaj() const override { return 8; }
  bool GetDruk(int n) const override { return n >= 1 && n <= 40; }
  int nr_Podatek_Nalezny() const override { return 20; }
  int nr_Do_Zaplaty() const override { return 21; }
  int nr_Nadplata() const override { return 22; }
  int nr_Kwota_OPP() const override { return 23; }
  int nr_Straty_Pod() const override { return 24; }
  int nr_Doliczenia_Kwota() const override { return 25; }
  int nr_Nazwisko_Mal() const override { return 30; }
  int nr_Telefon() const override { return 38; }
  int nr_Email() const override { return 39; }
  int nr_Kwota_Podpis() const override { return 22; }
  Currency MaxOdDochPod() const override { return GetKwota(4); }

  void Wczytaj(int id) override;
  void Zapisz();

};
