#pragma once
// TComboEdit: a one-line edit with a "..." button at its right end that opens a picker (tax
// office, country, currency). The button takes no focus, so the edit is not left by a click on
// it.
#include <QLineEdit>

class QAction;

class TComboEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TComboEdit(QWidget* parent = nullptr);
    QAction* Button() const { return button_; }

signals:
    void ButtonClick(TComboEdit* sender);

private:
    QAction* button_;
};
