#pragma once
// "Lista zmian w programie": the change list published on the update server.

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TZmianyFrm : public QDialog {
    Q_OBJECT
public:
    explicit TZmianyFrm(QWidget* parent = nullptr);
    // Fetches the change list and shows it modally with this version's date; an empty or
    // unreachable list: "Brak informacji o zmianach!".
    void Pokaz();

    QLabel* WersjaLbl;
    QPlainTextEdit* Info;
    QPushButton* Button1;
};
