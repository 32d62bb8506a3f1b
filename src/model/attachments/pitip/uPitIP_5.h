/*
 * Holds the PIT/IP version 5 constants: positions 6 to 44, debt positions typed because
 * DlugiZPitWZ is false, and its own finding text for position 6.
 */
#pragma once
// PIT/IP version 5 (tax year 2023): the debt amounts are typed.
#include "model/attachments/pitip/custPitIP.h"

class TPitIP_5 final : public TCustPitIP {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 6, .OstatniaPoz = 44, .KodFormularza = "PIT/IP",
                                     .WariantFormularza = "5"};
  static constexpr TCechyPitIP Wersja{.DlugiZPitWZ = false,
                                      .BrakPraw = "Żadna z pozycji od 6 do 14 nie została wypełniona"};

  TPitIP_5() : TCustPitIP(Cechy, Wersja) {}
};
