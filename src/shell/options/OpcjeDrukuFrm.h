#pragma once
// "Opcje wydruku": the duplex mode of printing and whether returns carry their reference number.

#include "shell/options/OknoOpcji.h"

class QCheckBox;

class TOpcjeDrukuFrm : public kalvar::TOknoOpcji {
    Q_OBJECT
public:
    explicit TOpcjeDrukuFrm(QWidget* parent = nullptr);
    // Shows OpcjaDuplex (an unknown value as "Domyślnie") and OpcjaDrukNrRef; "&Zapisz"
    // stores them. Answers mrOk or mrCancel.
    int Pokaz();

    kalvar::TRadioGroup* EdDuplex;
    QCheckBox* EdCieniowanie;  // shown, tied to no option
    QCheckBox* EdNr_Referer;

protected:
    bool Zapisz() override;
};
