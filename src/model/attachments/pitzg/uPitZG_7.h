#pragma once
// PIT/ZG version 7 (tax year 2022): six rows of income sources in section C.1 (rent and lease
// has a row of its own); the revenue, costs and depreciation behind each computed income are
// kept by position.
#include <array>

#include "model/attachments/pitzg/custPitZG.h"

class TPitZG_7 final : public TCustPitZG {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 8, .OstatniaPoz = 37, .KodFormularza = "PIT/ZG",
                                     .WariantFormularza = "7"};
  static constexpr int Dochody8[] = {8, 12, 15, 18, 21, 24};
  static constexpr int Dochody9[] = {9, 13, 16, 19, 22, 25};
  static constexpr int Podatki[] = {10, 14, 17, 20, 23, 26};
  static constexpr int Wpisywane[] = {8, 10, 11, 12, 14, 15, 17, 18, 20, 21, 23, 24, 26, 31, 33, 35, 37};
  // The positions computed from a dialog's revenue and costs (36 also from depreciation).
  static constexpr int Dialogowe[] = {9, 13, 16, 19, 22, 25, 30, 32, 34, 36};
  static constexpr TCechyPitZG Wersja{.Dochody8 = Dochody8, .Dochody9 = Dochody9, .Podatki = Podatki, .Sumy = 27,
                                      .C2 = 30, .C3 = 32, .C4 = 36, .Wpisywane = Wpisywane};

  TPitZG_7() : TCustPitZG(Cechy, Wersja) {}

  int nr_Kraj() const override { return 6; }
  // "3-0E" under PIT-38 and PIT-39, else "4-0E".
  std::string GetWersjaSchemy() const override;
  void Oblicz() override;

  // The revenue, costs and depreciation behind a dialog position. A setter stores a value
  // that is not negative and differs from the stored one, then recomputes; another position
  // (depreciation: other than 36) or a negative value does nothing.
  void SetPrzychod(int n, Currency k);
  void SetKoszty(int n, Currency k);
  void SetAmortyzacja(int n, Currency k);
  Currency GetPrzychod(int n) const;
  Currency GetKoszty(int n) const;
  Currency GetAmortyzacja() const { return FAmortyzacja; }

 protected:
  void WczytajKwotyZG() override;

 private:
  static int Indeks(int n);
  void Ustaw(Currency& pole, Currency k);

  std::array<Currency, std::size(Dialogowe)> FPrzychod{}, FKoszty{};
  Currency FAmortyzacja;
};
