#pragma once
// The box tables of PIT-36L: the 2023 form (version 20) laid out box by box with what each box
// means, the 2022 form (version 19) derived from it where the numbers agree (from its box 72 on
// every box is one higher, and it keeps the tax base before rounding in a box of its own).
#include <string_view>

#include "shell/kit/BoxTable.h"
#include "windows/pit36/OknoPit36JednejOsoby.h"

namespace kalvar::pit36l {

BoxTable Tabela20();
BoxTable Tabela19(const BoxTable& tabela20);

// The window's description of a version over its table: the boxes 33 and 34 carried from the
// taxpayer's PIT/DS, the ticks of parts C and D, "Suma do poz. 32" while the total of the
// advances due differs from it, the loss-of-right button, the title of the addition, and the
// attachment counts (PIT/WZ in 2022 only).
WersjaOknaPit36JednejOsoby Wersja(const BoxTable& tabela, std::string_view klasa, int ostatniePole, bool pitWZ);

}  // namespace kalvar::pit36l
