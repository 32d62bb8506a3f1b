#include "shell/widgets/MaskedEdit.h"

#include <QEvent>
#include <QLineEdit>
#include <QObject>

namespace kalvar {

namespace {

// The blank character of a mask: what follows its last ";" (a space when none is given).
QChar maskBlank(const QString& mask) {
    const qsizetype semi = mask.lastIndexOf(u';');
    return semi >= 0 && semi + 1 < mask.size() ? mask.at(semi + 1) : QChar(u' ');
}

class CaretToFirstBlank : public QObject {
public:
    explicit CaretToFirstBlank(QLineEdit& edit) : QObject(&edit) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        // After the edit's own handling of the release, so that its caret is where it put it.
        if (event->type() == QEvent::MouseButtonRelease) {
            auto* edit = static_cast<QLineEdit*>(watched);
            edit->event(event);
            if (!edit->hasSelectedText()) {
                const int blank = firstMaskBlank(*edit);
                if (blank >= 0 && edit->cursorPosition() > blank) edit->setCursorPosition(blank);
            }
            return true;
        }
        return false;
    }
};

}  // namespace

int firstMaskBlank(const QLineEdit& edit) {
    const QString mask = edit.inputMask();
    if (mask.isEmpty()) return -1;
    return static_cast<int>(edit.displayText().indexOf(maskBlank(mask)));
}

void caretToFirstBlankOnClick(QLineEdit& edit) { edit.installEventFilter(new CaretToFirstBlank(edit)); }

}  // namespace kalvar
