/*
 * Builds the change-list dialog and fills it on each Pokaz: the list is fetched from the update
 * server, its line ends are unified and it is shown read-only beside this build's version date.
 */
#include "shell/update/ZmianyFrm.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/komun.h"
#include "platform/Text.h"
#include "shell/QtText.h"
#include "shell/Wersja.h"
#include "shell/update/Aktualizacja.h"

TZmianyFrm::TZmianyFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ZmianyFrm"));
    setWindowTitle(QStringLiteral("Lista zmian w programie"));
    auto* outer = new QVBoxLayout(this);
    auto* wersja = new QFrame(this);
    wersja->setObjectName(QStringLiteral("Wersja"));
    auto* w = new QHBoxLayout(wersja);
    w->addWidget(new QLabel(QStringLiteral("Ta wersja programu jest z dnia: "), wersja));
    WersjaLbl = new QLabel(wersja);
    WersjaLbl->setObjectName(QStringLiteral("WersjaLbl"));
    w->addWidget(WersjaLbl);
    w->addStretch(1);
    outer->addWidget(wersja);
    Info = new QPlainTextEdit(this);
    Info->setObjectName(QStringLiteral("Info"));
    Info->setReadOnly(true);
    // Lines are not wrapped, so each line of the list stays one line on the screen.
    Info->setLineWrapMode(QPlainTextEdit::NoWrap);
    Info->setFrameShape(QFrame::Panel);
    Info->setFrameShadow(QFrame::Sunken);
    outer->addWidget(Info, 1);
    auto* dol = new QHBoxLayout;
    dol->addStretch(1);
    Button1 = new QPushButton(QStringLiteral("&Zamknij"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    dol->addWidget(Button1);
    outer->addLayout(dol);
    resize(620, 460);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TZmianyFrm::Pokaz() {
    const std::string tekst = kalvar::aktualizacja::PobierzTekst(kalvar::aktualizacja::PLIK_ZMIAN);
    if (kalvar::trim(tekst).empty()) {
        // The dialog is not shown at all when there is no list.
        MsgUwaga("Brak informacji o zmianach!");
        return;
    }
    // Lines as the server wrote them, whatever their ends.
    Info->setPlainText(kalvar::qs(kalvar::replaceAll(kalvar::replaceAll(tekst, "\r\n", "\n"), "\r", "\n")));
    WersjaLbl->setText(QString::fromUtf8(kalvar::DATA_WERSJI));
    exec();
}
