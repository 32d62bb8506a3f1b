#pragma once
// Options of electronic filing: where the official receipt opens, and whether the declaration
// is checked against its schema.

#include "shell/options/OknoOpcji.h"

class QCheckBox;

class TOpcjeWysylkiFrm : public kalvar::TOknoOpcji {
    Q_OBJECT
public:
    explicit TOpcjeWysylkiFrm(QWidget* parent = nullptr);
    // Shows OpcjaUpoWPrzegladarce and OpcjaNieWeryfikujXml; "&Zapisz" stores them.
    int Pokaz();

    kalvar::TRadioGroup* OpcjaUPO;
    QCheckBox* EdNieWeryfikujXml;

protected:
    bool Zapisz() override;
};
