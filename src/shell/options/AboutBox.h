#pragma once
// "O programie...": the program's name and release date.

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

namespace kalvar {
// "Kalvar roczne" + CR + "Wersja z dnia " + the release date.
std::string OpisWersji();
}  // namespace kalvar

class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QLabel* ProgramIcon;
    QLabel* ProductName;
    QPushButton* OKButton;

protected:
    void showEvent(QShowEvent* e) override;
};
