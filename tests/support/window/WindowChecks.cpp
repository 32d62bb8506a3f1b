/*
 * Checks a window for widgets a click cannot reach, and checks where a dialog stands relative to
 * its opener. collect() walks the window's shown descendants once. It records widgets outside
 * their parent's layout, and enabled buttons whose centre hit-tests to some other widget.
 * clickProblems() runs collect() on the current state and again with each other usable tab page
 * brought forward, merging the results in a set, so duplicates collapse and the output comes back
 * sorted.
 */
#include "support/window/WindowChecks.h"

#include <QAbstractButton>
#include <QLayout>
#include <QScrollArea>
#include <QTabWidget>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <set>

namespace kalvar::test {

namespace {

// Formats a widget as Class/objectName, or "nothing" for null; every problem text uses this form.
std::string named(const QWidget* w) {
    return w ? std::string(w->metaObject()->className()) + "/" + w->objectName().toStdString() : std::string("nothing");
}

// True when w is a direct item of the layout, its menu bar, or an item of any nested layout,
// searched depth first.
bool laidOutBy(const QLayout* layout, QWidget* w) {
    if (!layout) return false;
    if (layout->indexOf(w) >= 0 || layout->menuBar() == w) return true;
    for (int i = 0; i < layout->count(); ++i)
        if (laidOutBy(layout->itemAt(i)->layout(), w)) return true;
    return false;
}

// The problems of the window as it stands (its pages as they are in front).
void collect(QWidget& window, std::set<std::string>& found) {
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // Widgets of other windows, and hidden ones such as pages not in front, are skipped.
        if (w->window() != &window || !w->isVisible()) continue;
        // Qt's own parts of its widgets are laid out by the widgets themselves.
        const QWidget* parent = w->parentWidget();
        if (parent && parent->layout() && !w->objectName().startsWith(QLatin1String("qt_")) &&
            !laidOutBy(parent->layout(), w))
            found.insert(named(w) + " outside the layout of " + named(parent));

        auto* b = qobject_cast<QAbstractButton*>(w);
        if (!b || !b->isEnabled()) continue;
        // Each enclosing scroll area scrolls the button into view first, so a button that is only
        // scrolled away is not reported.
        for (QWidget* p = b->parentWidget(); p && p != &window; p = p->parentWidget())
            if (auto* scroll = qobject_cast<QScrollArea*>(p)) scroll->ensureWidgetVisible(b, 0, 0);
        // The test point is the button's centre in window coordinates, and it passes only if
        // childAt finds the button or one of its children. A centre outside the window yields
        // null, which is reported as "under nothing".
        const QWidget* at = window.childAt(b->mapTo(&window, b->rect().center()));
        if (at != b && !(at && b->isAncestorOf(at)))
            found.insert(named(b) + " '" + b->text().toStdString() + "' under " + named(at));
    }
}

}  // namespace

std::vector<std::string> clickProblems(QWidget& window) {
    std::set<std::string> found;
    collect(window, found);
    for (QTabWidget* tabs : window.findChildren<QTabWidget*>()) {
        if (!tabs->isVisible()) continue;
        // The first collect() already covered the page in front, and that page is brought back
        // once the others have been checked.
        const int front = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == front || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i)) continue;
            tabs->setCurrentIndex(i);
            collect(window, found);
        }
        tabs->setCurrentIndex(front);
    }
    return {found.begin(), found.end()};
}

std::string notOverItsWindow(const QWidget& dialog, const QWidget& opener) {
    // The dialog belongs to the opener when its parent widget lies in that window, or when its
    // native window's transient parent is the opener's.
    const QWindow* transient = dialog.windowHandle() ? dialog.windowHandle()->transientParent() : nullptr;
    const bool ofOpener = (dialog.parentWidget() && dialog.parentWidget()->window() == &opener) ||
                          (transient && transient == opener.windowHandle());
    if (!ofOpener) return named(&dialog) + " is no dialog of " + named(&opener);
    const QRect d = dialog.frameGeometry();
    const QPoint middle = opener.frameGeometry().center();
    if (!d.contains(middle))
        return named(&dialog) + " at " + std::to_string(d.x()) + "," + std::to_string(d.y()) + " " +
               std::to_string(d.width()) + "x" + std::to_string(d.height()) + " leaves the middle of " + named(&opener) +
               " (" + std::to_string(middle.x()) + "," + std::to_string(middle.y()) + ") uncovered";
    return {};
}

}  // namespace kalvar::test
