#pragma once
// "Parametry domyślne": the default address that the windows' insert-default buttons fill in.

#include "shell/options/OknoOpcji.h"

class QComboBox;
class QLineEdit;

class TDomyslneFrm : public kalvar::TOknoOpcji {
    Q_OBJECT
public:
    // The item of EdWojew that stands for no voivodeship.
    static constexpr int kBrak = 16;

    explicit TDomyslneFrm(QWidget* parent = nullptr);
    // Shows DefKraj ... DefKodPoczt (a voivodeship that is not one of the 16 as "<Brak>");
    // "&Zapisz" stores them in upper case ("<Brak>" as no voivodeship).
    int Pokaz();

    QLineEdit* EdKraj;
    QComboBox* EdWojew;
    QLineEdit* EdPowiat;
    QLineEdit* EdGmina;
    QLineEdit* EdMiasto;
    QLineEdit* EdKodPoczt;

protected:
    bool Zapisz() override;
};

// The window created at start; null until then.
extern TDomyslneFrm* DomyslneFrm;
