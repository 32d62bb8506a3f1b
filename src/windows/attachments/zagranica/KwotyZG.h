#pragma once
// What the foreign-income dialogs of PIT/ZG share: their amount edits, which refuse a negative
// amount where it is typed (the attachment would ignore it), and the one step that stores a
// confirmed dialog's rows of KWOTY_ZG.
#include <initializer_list>
#include <utility>

#include "core/Kwota.h"
#include "core/storage/dm.h"

class QWidget;
class TGSkEditCalc;

namespace kalvar {

// An amount edit of a dialog: złoty and grosze, none below 0.
TGSkEditCalc* PoleKwotyZG(QWidget* parent, const char* nazwa);
// The edit shows the stored amount (a stored negative as 0), or is emptied when there is none.
void PokazKwoteZG(TGSkEditCalc& pole, const recKwota* kwota);
// What the edit holds as the dialog stores it: an empty edit is 0.
Currency KwotaPolaZG(TGSkEditCalc& pole);
// The rows (position, amounts) written by key in one transaction: all of them or, when the
// database refuses one, none (the message shown); false then.
bool ZapiszWierszeZG(int pitId, std::initializer_list<std::pair<int, recKwotaZG>> wiersze);
// An amount of a row as written: given, not empty.
inline recKwota KwotaWiersza(Currency k) { return {k, false}; }

}  // namespace kalvar
