/*
 * Electronic filing options. A two-item radio group maps to the boolean OpcjaUpoWPrzegladarce
 * (item 1 means true), and a check box maps to OpcjaNieWeryfikujXml. Pokaz loads both and Zapisz
 * stores both, never refusing.
 */
#include "shell/options/OpcjeWysylkiFrm.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "core/Globals.h"

TOpcjeWysylkiFrm::TOpcjeWysylkiFrm(QWidget* parent)
    : TOknoOpcji(QStringLiteral("Opcje związane z wysyłką elektroniczną"), parent) {
    setObjectName(QStringLiteral("OpcjeWysylkiFrm"));
    OpcjaUPO = new kalvar::TRadioGroup(QStringLiteral("Urzędowe Potwierdzenie Odbioru (UPO) otwieraj w: "),
                                       {QStringLiteral("programie Adobe Reader"),
                                        QStringLiteral("przeglądarce internetowej")},
                                       this);
    OpcjaUPO->setObjectName(QStringLiteral("OpcjaUPO"));
    EdNieWeryfikujXml = new QCheckBox(QStringLiteral("Nie weryfikuj pliku XML"), this);
    EdNieWeryfikujXml->setObjectName(QStringLiteral("EdNieWeryfikujXml"));
    Tresc->addWidget(OpcjaUPO);
    Tresc->addWidget(EdNieWeryfikujXml);
}

int TOpcjeWysylkiFrm::Pokaz() {
    // True selects item 1, the browser; false selects item 0.
    OpcjaUPO->SetItemIndex(OpcjaUpoWPrzegladarce ? 1 : 0);
    EdNieWeryfikujXml->setChecked(OpcjaNieWeryfikujXml);
    return PokazModalnie();
}

bool TOpcjeWysylkiFrm::Zapisz() {
    // Only item 1 gives true, so no choice (-1) stores false, the same as item 0.
    OpcjaUpoWPrzegladarce = OpcjaUPO->ItemIndex() == 1;
    OpcjaNieWeryfikujXml = EdNieWeryfikujXml->isChecked();
    return true;
}
