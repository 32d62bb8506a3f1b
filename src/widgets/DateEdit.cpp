/*
 * Edits a dd.mm.rrrr date under a mask with "_" blanks, reading blank or unparsable text as the
 * zero date and writing the zero date as a cleared edit.
 */
#include "widgets/DateEdit.h"

#include "widgets/MaskedEdit.h"

TDateEdit::TDateEdit(QWidget* parent) : QLineEdit(parent) {
    setInputMask(QStringLiteral("99.99.9999;_"));
    setPlaceholderText(QStringLiteral("dd.mm.rrrr"));
    kalvar::caretToFirstBlankOnClick(*this);
}

bool TDateEdit::IsBlank() const { return text().remove(u'.').trimmed().isEmpty(); }

kalvar::Date TDateEdit::Date() const {
    if (IsBlank()) return {};
    // A complete but impossible date also yields the zero date here; only IsValid tells it apart
    // from a blank edit.
    return kalvar::Date::parsePolish(text().toStdString()).value_or(kalvar::Date());
}

void TDateEdit::SetDate(kalvar::Date d) {
    if (d.isZero())
        clear();
    else
        setText(QString::fromStdString(d.toPolish()));
}

bool TDateEdit::IsValid() const {
    return IsBlank() || kalvar::Date::parsePolish(text().toStdString()).has_value();
}
