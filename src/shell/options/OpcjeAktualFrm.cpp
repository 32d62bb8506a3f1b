/*
 * One check box mirrors OpcjaSprawdzWersje: Pokaz loads it before showing the dialog, and Zapisz
 * copies it back without ever refusing.
 */
#include "shell/options/OpcjeAktualFrm.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "core/Globals.h"

TOpcjeAktualFrm* OpcjeAktualFrm = nullptr;

TOpcjeAktualFrm::TOpcjeAktualFrm(QWidget* parent) : TOknoOpcji(QStringLiteral("Aktualizacja"), parent) {
    setObjectName(QStringLiteral("OpcjeAktualFrm"));
    EdNowa_Wersja = new QCheckBox(QStringLiteral("Sprawdzaj przy starcie czy jest nowa wersja"), this);
    EdNowa_Wersja->setObjectName(QStringLiteral("EdNowa_Wersja"));
    Tresc->addWidget(EdNowa_Wersja);
}

int TOpcjeAktualFrm::Pokaz() {
    EdNowa_Wersja->setChecked(OpcjaSprawdzWersje);
    return PokazModalnie();
}

bool TOpcjeAktualFrm::Zapisz() {
    // The global changes only here, so Anuluj leaves it as it was.
    OpcjaSprawdzWersje = EdNowa_Wersja->isChecked();
    return true;
}
