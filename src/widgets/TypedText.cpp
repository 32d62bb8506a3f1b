#include "widgets/TypedText.h"

#include <QComboBox>
#include <QLineEdit>

#include "platform/Text.h"

namespace kalvar {
namespace {

QString typedCase(const QString& text, bool upper) {
    return upper ? QString::fromStdString(upperPl(text.toStdString())) : text;
}

}  // namespace

TypedText::TypedText(QLineEdit& edit, int limit, bool upper)
    : QValidator(&edit), edit_(edit), limit_(limit), upper_(upper) {
    shown_ = edit.text().size();
    connect(&edit, &QLineEdit::textChanged, this, [this](const QString& t) { shown_ = t.size(); });
    edit.setValidator(this);
}

QValidator::State TypedText::validate(QString& input, int&) const {
    input = typedCase(input, upper_);
    // Only typing that grows a text past the limit is refused. A text the program sets (the
    // edit is not modified then) is taken whole, and may still be shortened.
    if (limit_ > 0 && edit_.isModified() && input.size() > limit_ && input.size() > shown_) return Invalid;
    return Acceptable;
}

void typedText(QLineEdit& edit, int limit, bool upper) { new TypedText(edit, limit, upper); }

void typedText(QComboBox& combo, int limit, bool upper) {
    if (QLineEdit* edit = combo.lineEdit()) typedText(*edit, limit, upper);
}

}  // namespace kalvar
