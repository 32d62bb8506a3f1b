#pragma once
// The rules of a one-line text: upper case (Polish letters too), for typed texts and those the
// program sets alike, and a limit on the characters typed. Unlike QLineEdit::setMaxLength, the
// limit never cuts a text the program sets: such a text stays whole, and the user may shorten
// it but not lengthen it.
#include <QValidator>

class QComboBox;
class QLineEdit;

namespace kalvar {

class TypedText : public QValidator {
    Q_OBJECT
public:
    // Installs itself on the edit; `limit` 0 is no limit.
    TypedText(QLineEdit& edit, int limit, bool upper);
    State validate(QString& input, int& pos) const override;

private:
    QLineEdit& edit_;
    int limit_;
    bool upper_;
    qsizetype shown_ = 0;  // characters of the text the edit holds now
};

// The rules on an edit, or on the edit of an editable combo box.
void typedText(QLineEdit& edit, int limit, bool upper);
void typedText(QComboBox& combo, int limit, bool upper);

}  // namespace kalvar
