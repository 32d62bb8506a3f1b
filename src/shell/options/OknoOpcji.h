#pragma once
// What the option dialogs share: a radio group that answers its chosen item's index, and the
// dialog frame with "&Zapisz" (the default button) and "&Anuluj" (changes nothing).

#include <QDialog>
#include <QGroupBox>
#include <QStringList>
#include <vector>

#include "shell/PickerDialog.h"  // mrOk, mrCancel

class QButtonGroup;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace kalvar {

// A framed caption with one radio button per item; ItemIndex is the chosen item, -1 none.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent = nullptr);
    int ItemIndex() const;
    // An index outside the items chooses none.
    void SetItemIndex(int i);
    QRadioButton* Item(int i) const { return buttons_.at(static_cast<std::size_t>(i)); }
    int Count() const { return static_cast<int>(buttons_.size()); }

private:
    QButtonGroup* group_;
    std::vector<QRadioButton*> buttons_;
};

// The frame of a settings dialog: a fixed size, centred on the screen; the controls go into
// Tresc; "&Zapisz" runs Zapisz() and, when it answers true, closes with mrOk; "&Anuluj", Esc
// and the close box close with mrCancel and change nothing.
class TOknoOpcji : public QDialog {
    Q_OBJECT
public:
    explicit TOknoOpcji(const QString& caption, QWidget* parent = nullptr);

    QPushButton* PostBtn;
    QPushButton* CancelBtn;

protected:
    // Shows the dialog modally and answers mrOk or mrCancel.
    int PokazModalnie();
    // Stores the controls into the settings; false keeps the dialog open.
    virtual bool Zapisz() = 0;

    QVBoxLayout* Tresc;

private:
    void PostBtnClick();
};

}  // namespace kalvar
