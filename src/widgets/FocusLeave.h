#pragma once
// When a control counts as left: the focus went to another control of the same window. Focus
// that goes to a popup menu, a message box or another window comes back to the control without
// the control having been left, so nothing typed is handed on half-way.

class QAbstractButton;
class QFocusEvent;
class QWidget;

namespace kalvar {

// Called from the control's focus-out handling: true when the focus now lies on another
// control of the control's own window.
bool isLeave(const QWidget& control, const QFocusEvent& event);

// A button that closes its window without saving takes no focus, by a click or by its
// shortcut: the control being typed in is then not left, so a text it refuses never stands in
// the way out (the window drops it).
void closesWithoutLeave(QAbstractButton& button);

}  // namespace kalvar
