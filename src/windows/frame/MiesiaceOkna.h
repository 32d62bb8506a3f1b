#pragma once
// What a window does with a monthly table of its form (laid out by addMonthlyTable), box by box
// as if the user typed: each box's leave hands it to the model, which recomputes.
#include "core/Kwota.h"
#include "model/TabelaMiesieczna.h"

namespace kalvar {

class TOknoFormularza;

// One amount into months od..do_ (1..12) of the column; the focus stays where it is.
void WstawWMiesiace(TOknoFormularza& okno, const TKolumnaMiesieczna& kolumna, int od, int do_, Currency kwota);

// "Zapłac. = Należ.": for the months I to XII in order, the box of `cel` takes what the box of
// `zrodlo` shows (an empty one empties it) and is handed on.
void PrzepiszMiesiace(TOknoFormularza& okno, const TKolumnaMiesieczna& zrodlo, const TKolumnaMiesieczna& cel);

}  // namespace kalvar
