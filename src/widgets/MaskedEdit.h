#pragma once
// An edit with an input mask shows its blanks ("__.__.____"); a click lands where the mouse
// is, so a click into the middle of an empty date would put the first digit typed there and
// leave the date garbled. With this rule a click beyond what has been typed puts the caret at
// the first blank instead, where typing goes on; a click inside the typed part stays where it is.

class QLineEdit;

namespace kalvar {

// Installs the rule on the edit (an edit without a mask is left as it is at every click).
void caretToFirstBlankOnClick(QLineEdit& edit);

// An identifier edit (a NIP of 10 digits or a PESEL of 11, under a mask of 11 optional digits):
// while it holds a NIP and is not being typed in, it shows the NIP under a mask of its own, so
// that no blank of an eleventh digit stands after it; entering it brings the 11 places back for
// typing. Edits of another mask are left as they are.
void identifierMask(QLineEdit& edit);

// The position of the first blank of the edit's mask in its shown text; -1 when the edit has
// no mask or no blank is left.
int firstMaskBlank(const QLineEdit& edit);

}  // namespace kalvar
