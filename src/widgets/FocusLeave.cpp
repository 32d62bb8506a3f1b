#include "widgets/FocusLeave.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QWidget>

namespace kalvar {

bool isLeave(const QWidget& control, const QFocusEvent& event) {
    switch (event.reason()) {
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return false;
    default:
        break;
    }
    // The application's focus widget is already the new one when the old one hears of it.
    const QWidget* now = QApplication::focusWidget();
    return now && now != &control && now->window() == control.window();
}

void closesWithoutLeave(QAbstractButton& button) { button.setFocusPolicy(Qt::NoFocus); }

}  // namespace kalvar
