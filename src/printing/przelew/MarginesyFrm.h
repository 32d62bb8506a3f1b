#pragma once
// TMarginesyFrm: the margins of the pre-printed F-120 payment form, "Lewy" and "Gorny" in
// whole millimetres (−30 to 100), kept in section [Marginesy] of the user's margins file
// (PlikMarginesow) between runs; the other sections of that file are kept as they are.
// Created at start-up, it lives until the program ends.
#include <QDialog>

class QPushButton;
class QSpinBox;

class TMarginesyFrm : public QDialog {
    Q_OBJECT
public:
    explicit TMarginesyFrm(QWidget* parent = nullptr);

    // Reads the kept margins into the spin edits and shows the dialog modally; its result.
    int Pokaz();
    // The kept margins into the spin edits (0 when none are kept).
    void Wczytaj();
    // Writes the two margins. False, with an error box, when the file cannot be read whole
    // (it is then left as it is) or cannot be written.
    bool Zapisz();

    QSpinBox* MargLewy() const { return margLewy_; }
    QSpinBox* MargGorny() const { return margGorny_; }
    QPushButton* PostBtn() const { return postBtn_; }
    QPushButton* CancelBtn() const { return cancelBtn_; }

private:
    void PostBtnClick();

    QSpinBox* margLewy_;
    QSpinBox* margGorny_;
    QPushButton* postBtn_;
    QPushButton* cancelBtn_;
};

// The dialog created at start-up (nullptr before and after).
extern TMarginesyFrm* MarginesyFrm;
