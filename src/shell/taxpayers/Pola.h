#pragma once
// The edits of the register's windows: a one-line text with its column's width as the limit on
// typing (and upper case where the column wants it), a labelled row of a form, and the check
// that what is about to be saved fits the database's code page.
#include <QString>
#include <QStyle>
#include <initializer_list>

class QFormLayout;
class QGridLayout;
class QLineEdit;
class QTableView;
class QToolButton;
class QWidget;

namespace kalvar {

QLineEdit* PoleTekstu(QWidget* parent, const char* nazwa, int szerokosc, bool wielkie);

// A flat button of a list's tool bar: the glyph above the caption, the hint on its lines.
QToolButton* PrzyciskListy(QWidget* parent, const char* nazwa, const QString& tekst, const QString& podpowiedz,
                           QStyle::StandardPixmap ikona);

// A read-only grid of whole rows, one of them current, the last column filling the width.
void SiatkaWierszy(QTableView& grid);

// A row "label: control" whose label gives the control the focus by its "&" letter.
void Wiersz(QFormLayout& form, const QString& etykieta, QWidget* pole);
void Wiersz(QGridLayout& grid, int row, int col, const QString& etykieta, QWidget* pole, int span = 1);

// Brings the page holding the control to the front and gives the control the focus.
void PokazPole(QWidget* pole);

struct PoleDoZapisu {
    QLineEdit* edit;
    const char* etykieta;
};

// True when every text can be stored; else says which field holds a character the database
// cannot keep, puts the focus there and returns false.
bool MoznaZapisac(std::initializer_list<PoleDoZapisu> pola);
bool MoznaZapisac(QLineEdit& edit, const char* etykieta);

}  // namespace kalvar
