#pragma once
// What a user meets in any window or dialog, checked on a window as a walk over the program's
// windows finds it: every button takes a click, and a dialog opens over the window that opened
// it.
#include <string>
#include <vector>

class QWidget;

namespace kalvar::test {

// What stands in the way of a click in the window, on every page of its tab widgets (each page
// brought to the front in turn; the pages in front are given back), scrolled into view where
// it scrolls:
//  * a shown, enabled button whose centre a click does not reach: another widget lies there,
//    or the centre lies outside the window ("Class/name 'text' under Class/name");
//  * a shown widget left out of the layout of a parent that lays out its children: it lies
//    where it was made, over whatever is there ("Class/name outside the layout of Class/name").
std::vector<std::string> clickProblems(QWidget& window);

// Why the shown dialog does not stand over the window that opened it: that window is not its
// parent or transient parent, or the dialog does not cover its middle. Empty when it does.
std::string notOverItsWindow(const QWidget& dialog, const QWidget& opener);

}  // namespace kalvar::test
