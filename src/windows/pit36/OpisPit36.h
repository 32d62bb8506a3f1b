#pragma once
// What a PIT-36 version's window is made of, written once for both versions: the box table's
// lists (typed amounts, "...", frames, named boxes, buttons, attachment counts) and the window's
// (the rules of the boxes in use, the spouse's controls, the ticks). The boxes are given in the
// numbers of the form of 2022 and reach the version's own through its model (TCustPit36::Poz,
// and the ticks of its TCechyPit36), so a box the version has no counterpart for drops out.
// What the forms of the two years truly do apart is stated as such: the pages, the income-source
// rows of their own from 2023, the art. 26i amounts typed from 2023, the bold filing method.
#include <string_view>

#include "shell/kit/BoxTable.h"
#include "windows/pit36/FPit36Frm.h"

class TCustPit36;

namespace kalvar::pit36 {

// The box table of the form version `wersja` whose model is `model`.
BoxTable Tabela(const TCustPit36& model, int wersja);

// The window's description of that version over its table; `klasa` is the window's class name.
WersjaOknaPit36 Wersja(const BoxTable& tabela, const TCustPit36& model, std::string_view klasa);

}  // namespace kalvar::pit36
