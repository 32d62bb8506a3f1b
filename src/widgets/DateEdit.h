#pragma once
// TDateEdit: a date typed as dd.mm.rrrr, or left blank for no date.
#include <QLineEdit>

#include "platform/Date.h"

class TDateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TDateEdit(QWidget* parent = nullptr);

    // The date typed; the zero date when the edit is blank or the text is no date.
    kalvar::Date Date() const;
    // The zero date blanks the edit.
    void SetDate(kalvar::Date d);
    // Blank, or a whole valid date.
    bool IsValid() const;
    bool IsBlank() const;
};
