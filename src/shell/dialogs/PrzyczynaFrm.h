#pragma once
// TPrzyczynaFrm, "Korekta zeznania": the reason for a correction of the set, typed as free
// text and stored in the set's row by "&Zapisz"; "&Anuluj" writes nothing.
#include "shell/options/OknoOpcji.h"

class QLabel;
class QPlainTextEdit;

class TPrzyczynaFrm : public kalvar::TOknoOpcji {
    Q_OBJECT
public:
    explicit TPrzyczynaFrm(QWidget* parent = nullptr);

    // The set's form and taxpayer above its stored reason; modal.
    int Edit(int zestId);
    void Przygotuj(int zestId);

    QLabel* Klient;
    QPlainTextEdit* EdPrzyczyna;

protected:
    bool Zapisz() override;

private:
    int zestId_ = 0;
};

extern TPrzyczynaFrm* PrzyczynaFrm;
