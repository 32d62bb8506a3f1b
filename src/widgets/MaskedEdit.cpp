#include "widgets/MaskedEdit.h"

#include <QEvent>
#include <QLineEdit>
#include <QObject>
#include <utility>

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

// Switches an identifier edit between the masks of a PESEL (11 places) and of a NIP (10).
class IdentifierMask : public QObject {
public:
    IdentifierMask(QLineEdit& edit, QString pesel)
        : QObject(&edit), edit_(edit), pesel_(std::move(pesel)), nip_(pesel_.mid(1)) {
        connect(&edit, &QLineEdit::textChanged, this, [this] { Apply(); });
        edit.installEventFilter(this);
        Apply();
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) Apply();
        return false;
    }

private:
    void Apply() {
        if (busy_) return;
        const QString text = edit_.text();
        const QString& want = !edit_.hasFocus() && text.size() == 10 ? nip_ : pesel_;
        if (edit_.inputMask() == want) return;
        busy_ = true;
        edit_.setInputMask(want);
        edit_.setText(text);
        busy_ = false;
    }

    QLineEdit& edit_;
    const QString pesel_;
    const QString nip_;
    bool busy_ = false;
};

}  // namespace

void identifierMask(QLineEdit& edit) {
    const QString mask = edit.inputMask();
    if (!mask.startsWith(QStringLiteral("00000000000;")) || mask.size() != 13) return;
    new IdentifierMask(edit, mask);
}

int firstMaskBlank(const QLineEdit& edit) {
    const QString mask = edit.inputMask();
    if (mask.isEmpty()) return -1;
    return static_cast<int>(edit.displayText().indexOf(maskBlank(mask)));
}

void caretToFirstBlankOnClick(QLineEdit& edit) { edit.installEventFilter(new CaretToFirstBlank(edit)); }

}  // namespace kalvar
