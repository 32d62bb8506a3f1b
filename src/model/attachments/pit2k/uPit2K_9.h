#pragma once
// PIT-2K version 9 (tax years 2022 and 2023; from 2023 the second edition of its schema).
#include "model/attachments/pit2k/custPit2K.h"

class TPit2K_9 final : public TCustPit2K {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 10, .OstatniaPoz = 15, .KodFormularza = "PIT-2K",
                                     .KodPodatku = "PIT", .WariantFormularza = "9", .Schemat2OdRoku = 2023};

  TPit2K_9();

  // The taxpayer's surname is numbered 3 on the printed form, the spouse's 6; these are the
  // storage keys of the spouse's texts and date.
  int nr_Nazwisko_Pod() const override { return 4; }
  int nr_Nazwisko_Mal() const override { return 7; }
  bool GetDruk(int n) const override;
  void Weryfikuj() override;
  void XmlPozycjeSzczegolowe(kalvar::XmlElement node) override;
};
