#pragma once
// PIT-28/B version 20 (tax year 2023): the taxpayer's parts are typed, or filled from the share
// on request (revenue × share / 100, to grosze; empty where the share or the revenue is).
#include "model/attachments/pitb/custPit28B.h"

class TPit28B_20 final : public TCustPit28B {
 public:
  static constexpr TCechyFormy Cechy{.PierwszaPoz = 9, .OstatniaPoz = 107, .KodFormularza = "PIT-28/B",
                                     .WariantFormularza = "20", .KodSystemowy = "PIT28B (20)"};
  static constexpr TCechyPit28B Wersja{.CzesciWpisywane = true};

  TPit28B_20() : TCustPit28B(Cechy, Wersja) {}

  // Fill the taxpayer's parts of partnership 1 (A) or 2 (B) from its share, over whatever
  // was typed there, then recompute once.
  void WstawPrzych_SpolkaA() { WstawPrzych(0); }
  void WstawPrzych_SpolkaB() { WstawPrzych(1); }

 private:
  void WstawPrzych(int s) {
    BeginUpdate();
    CzesciWgUdzialu(s, false);
    EndUpdate();
    Oblicz();
  }
};
