#pragma once
// "Aktualizacja": whether a newer version is looked for at start.

#include "shell/options/OknoOpcji.h"

class QCheckBox;

class TOpcjeAktualFrm : public kalvar::TOknoOpcji {
    Q_OBJECT
public:
    explicit TOpcjeAktualFrm(QWidget* parent = nullptr);
    // Shows OpcjaSprawdzWersje; "&Zapisz" stores it.
    int Pokaz();

    QCheckBox* EdNowa_Wersja;

protected:
    bool Zapisz() override;
};

// The window created at start; null until then.
extern TOpcjeAktualFrm* OpcjeAktualFrm;
