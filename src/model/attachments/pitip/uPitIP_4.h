#pragma once
// PIT/IP version 4 (tax year 2022): the debt amounts come from the person's PIT/WZ.
#include "model/attachments/pitip/custPitIP.h"

class TPitIP_4 final : public TCustPitIP {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 6, .OstatniaPoz = 44, .KodFormularza = "PIT/IP",
                                     .WariantFormularza = "4"};
  static constexpr TCechyPitIP Wersja{.DlugiZPitWZ = true,
                                      .BrakPraw = "Żadna pozycja od 6 do 14 nie została wypełniona"};

  TPitIP_4() : TCustPitIP(Cechy, Wersja) {}
};
