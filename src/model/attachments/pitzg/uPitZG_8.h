#pragma once
// PIT/ZG version 8 (tax year 2023): five rows of income sources in section C.1; the revenue
// and costs behind each computed income are kept in amount records, whose every change
// recomputes the attachment. The employment, personal-activity and authors'-rights rows have
// a second part (dialog row n + 100) to which 50% deductible costs apply.
#include "core/Kwota.h"
#include "model/attachments/pitzg/custPitZG.h"

class TPitZG_8 final : public TCustPitZG {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 8, .OstatniaPoz = 34, .KodFormularza = "PIT/ZG",
                                     .WariantFormularza = "8"};
  static constexpr int Dochody8[] = {8, 12, 15, 18, 21};
  static constexpr int Dochody9[] = {9, 13, 16, 19, 22};
  static constexpr int Podatki[] = {10, 14, 17, 20, 23};
  static constexpr int Wpisywane[] = {8, 10, 11, 12, 14, 15, 17, 18, 20, 21, 23, 28, 30, 32, 34};
  static constexpr TCechyPitZG Wersja{.Dochody8 = Dochody8, .Dochody9 = Dochody9, .Podatki = Podatki, .Sumy = 24,
                                      .C2 = 27, .C3 = 29, .C4 = 33, .Wpisywane = Wpisywane, .SumyRazem = true};

  TPitZG_8();
  TPitZG_8(const TPitZG_8&) = delete;
  TPitZG_8& operator=(const TPitZG_8&) = delete;

  int nr_Kraj() const override { return 6; }
  void Oblicz() override;

  // What feeds positions 9, 13, 16, 19, 22 (C.1), 27 (C.2), 29, 31 (C.3) and 33 (C.4).
  TKwotaZG Kwota9, Kwota16, Kwota19;
  TKwotaPKDS Kwota13, Kwota22, Kwota27, Kwota29, Kwota31;
  TKwotaPKA Kwota33;

 protected:
  void WczytajKwotyZG() override;

 private:
  // Binds every record's change to the compute.
  void Powiaz();
};
