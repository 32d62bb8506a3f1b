#pragma once
// TSumaZaliczekFrm ("Suma zaliczek"): the confirmation before a PIT-36 window inserts the sum of
// the advances paid; it only says when the sum belongs there. One lives as long as the program.
#include <QDialog>

class QPushButton;

class TSumaZaliczekFrm : public QDialog {
    Q_OBJECT
public:
    explicit TSumaZaliczekFrm(QWidget* parent = nullptr);

    QPushButton* WstawBtn;
    QPushButton* CancelBtn;
};

extern TSumaZaliczekFrm* SumaZaliczekFrm;
