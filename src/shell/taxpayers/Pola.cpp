/*
 * Creates the register windows' controls and checks their text before a save. Builders give each
 * control an object name, and each row a label that hands the focus to its control; MoznaZapisac
 * reports the first text outside the database's code page and calls PokazPole to bring its page
 * forward and focus it.
 */
#include "shell/taxpayers/Pola.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <string>

#include "core/komun.h"
#include "platform/Text.h"
#include "shell/QtText.h"
#include "widgets/TypedText.h"

namespace kalvar {

QLineEdit* PoleTekstu(QWidget* parent, const char* nazwa, int szerokosc, bool wielkie) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(nazwa));
    typedText(*e, szerokosc, wielkie);
    return e;
}

QToolButton* PrzyciskListy(QWidget* parent, const char* nazwa, const QString& tekst, const QString& podpowiedz,
                           QStyle::StandardPixmap ikona) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(nazwa));
    b->setText(tekst);
    b->setToolTip(podpowiedz);
    // The icon is taken from the parent's style, so `parent` cannot be null here.
    b->setIcon(parent->style()->standardIcon(ikona));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setMinimumWidth(68);
    return b;
}

void SiatkaWierszy(QTableView& grid) {
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::SingleSelection);
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.verticalHeader()->hide();
    grid.horizontalHeader()->setStretchLastSection(true);
}

namespace {
QLabel* etykietaDla(QWidget* pole, const QString& etykieta) {
    auto* l = new QLabel(etykieta, pole->parentWidget());
    l->setBuddy(pole);
    return l;
}
}  // namespace

void Wiersz(QFormLayout& form, const QString& etykieta, QWidget* pole) { form.addRow(etykietaDla(pole, etykieta), pole); }

// With col 2 and span 2 the label sits in column 2 and the control covers columns 3 and 4.
void Wiersz(QGridLayout& grid, int row, int col, const QString& etykieta, QWidget* pole, int span) {
    grid.addWidget(etykietaDla(pole, etykieta), row, col);
    grid.addWidget(pole, row, col + 1, 1, span);
}

void PokazPole(QWidget* pole) {
    // Every tab widget up the chain is switched, so a control on a page nested in another page
    // becomes visible.
    for (QWidget* p = pole->parentWidget(); p; p = p->parentWidget()) {
        auto* strony = qobject_cast<QTabWidget*>(p);
        if (!strony) continue;
        for (int i = 0; i < strony->count(); ++i)
            if (strony->widget(i)->isAncestorOf(pole)) strony->setCurrentIndex(i);
    }
    pole->setFocus();
}

bool MoznaZapisac(QLineEdit& edit, const char* etykieta) {
    if (fitsWin1250(ss(edit.text()))) return true;
    MsgBlad(std::string("Pole \"") + etykieta + "\" zawiera znaki, których nie można zapisać w bazie danych.");
    PokazPole(&edit);
    return false;
}

// Checks stop at the first failing field, so at most one message appears; an empty list returns
// true.
bool MoznaZapisac(std::initializer_list<PoleDoZapisu> pola) {
    for (const PoleDoZapisu& p : pola)
        if (!MoznaZapisac(*p.edit, p.etykieta)) return false;
    return true;
}

}  // namespace kalvar
