#pragma once
// The procedures every form window uses on a box by its number, through the box's controls
// named "F" + n (value), "b" + n (frame) and "btn" + n ("..." button) in the window's kit:
// find the value control, colour the frame, show or hide the control, the frame and the
// button, make an amount edit enterable or read-only, show a model's value, and detach or
// attach the handler of the window's check boxes.
//
// A control missing from the window (or of another kind than the procedure acts on) is
// reported by the warning "Brak komponentu: " + its name + " " and the caller goes on with its
// next box; ZnajdzPole and PokazWartosc pass over a missing control silently.
#include <QColor>
#include <functional>

#include "core/checks/errModule.h"

class QCheckBox;
class QWidget;
class TPitGL;
class TZalacznik;

namespace kalvar {
class FormKit;
}

// The colour of an enterable box (clWindow) and of one that is not (clBtnFace).
QColor KolorPola(TKolorPola k);

QWidget* ZnajdzPole(const kalvar::FormKit& okno, int n);
void UstawKolorBox(const kalvar::FormKit& okno, int n, bool enabled);
void KolorBoxAktywny(const kalvar::FormKit& okno, int n);
void PokazPole(const kalvar::FormKit& okno, int n, bool visible);
void PokazBtn(const kalvar::FormKit& okno, int n, bool visible);
// The frame coloured, then the field shown or hidden: a shown field sits in a white frame, a
// hidden one leaves a grey frame.
void PokazPoleBox(const kalvar::FormKit& okno, int n, bool flag);
// The field, then the frame: the same end state as PokazPoleBox.
void PokazPozycje(const kalvar::FormKit& okno, int n, bool flag);
void PokazPoleBoxBtn(const kalvar::FormKit& okno, int n, bool flag);
// Boxes first..last, each field then frame; a first number below 1 or a last below the first
// is refused with a warning and changes nothing.
void PokazPozycjeOdDo(const kalvar::FormKit& okno, int first, int last, bool flag);
// The amount edit enterable (white, reached by Tab, editable) or not (grey, skipped by Tab,
// read-only, value still shown), its frame coloured alike.
void UstawPoleAktywne(const kalvar::FormKit& okno, int n, bool enabled);
// Box n of the model in its control: an amount edit gets the amount, then the empty flag; a
// label gets the model's screen text.
void PokazWartosc(const kalvar::FormKit& okno, int n, const TPitGL& model);
void PokazWartoscZal(const kalvar::FormKit& okno, int n, const TZalacznik& model);
// While the window sets its check boxes from the model it detaches their click handler; it
// attaches it again afterwards (a click of the user then runs it with the check box).
void OdlaczCheckBoxy(kalvar::FormKit& okno);
void PodlaczCheckBoxy(kalvar::FormKit& okno, std::function<void(QCheckBox*)> handler);
