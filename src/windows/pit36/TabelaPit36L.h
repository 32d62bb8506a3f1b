#pragma once
// The box tables of PIT-36L, laid out once for both versions in the numbering of the 2023 form
// (version 20), part by part as the form prints them. Every box takes its version's number from
// the version's model (TCustPit36L::Poz: from box 72 on the 2022 form's numbers are one higher;
// the account and the card boxes from the version's record) and is typed or computed, in its
// unit and with its "...", as that model keeps it: the 2022 form's art. 26i amounts of part G,
// carried from PIT/WZ, are computed there. Of its own the layout states where each version breaks
// its pages, the 2022 form's box of the tax base before rounding and the attachments counted.
#include <string_view>
#include <vector>

#include "shell/kit/BoxTable.h"
#include "windows/pit36/OknoPit36JednejOsoby.h"

class TCustPit36L;

namespace kalvar::pit36l {

// The table of the version whose model is `m`, over its pages (caption and the boxes a jump
// leads to, in the version's numbers).
BoxTable Tabela(const TCustPit36L& m, std::vector<PageDef> strony);

// The window's description of a version over its table: the boxes 33 and 34 carried from the
// taxpayer's PIT/DS, the ticks of parts C and D, "Suma do poz. 32" while the total of the
// advances due differs from it, the loss-of-right button, the title of the addition, and the
// attachment counts (PIT/WZ where the version has it).
WersjaOknaPit36JednejOsoby Wersja(const BoxTable& tabela, const TCustPit36L& m, std::string_view klasa);

}  // namespace kalvar::pit36l
