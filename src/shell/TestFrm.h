#pragma once
// The developer's window that lists the box attributes of a model class, filtered by one
// property, with checks of combinations that must hold. The class is created through the model
// factory with nothing loaded; the window changes nothing. The main window's "Testowanie"
// button that opens it stays hidden.

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
namespace kalvar {
class TRadioGroup;
}

class TTestFrm : public QDialog {
    Q_OBJECT
public:
    // The filters of WyborBox, by index.
    enum Filtr {
        Wszystkie, PolaMAL, PolaRW, PolaZL, PolaZlGr, PolaPitD, PolaPitDS, PolaPitZG, PolaBRAK, PolaROK, PolaMIES,
        PolaINT, PolaProcent
    };

    explicit TTestFrm(QWidget* parent = nullptr);

    // Lists the main return named in EdPit, by the chosen filter.
    void PokazPitBtnClick();
    // Lists the attachment named in EdZal.
    void PokazZalBtnClick();

    QLabel* sCount;
    QComboBox* EdPit;
    QPushButton* PokazPitBtn;
    kalvar::TRadioGroup* WyborBox;
    QComboBox* EdZal;
    QPushButton* PokazZalBtn;
    QSpinBox* EdRok;
    QPlainTextEdit* m;
    QPushButton* PrefiksyBtn;
    QPlainTextEdit* m2;
};

// The window created at start; null until then.
extern TTestFrm* TestFrm;
