/*
 * Print options dialog with a four-item radio group whose index is stored as OpcjaDuplex, and two
 * check boxes. Only EdNr_Referer is loaded from and stored to a global, OpcjaDrukNrRef; Pokaz and
 * Zapisz never touch EdCieniowanie.
 */
#include "shell/options/OpcjeDrukuFrm.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

#include "core/Globals.h"

TOpcjeDrukuFrm::TOpcjeDrukuFrm(QWidget* parent) : TOknoOpcji(QStringLiteral("Opcje wydruku"), parent) {
    setObjectName(QStringLiteral("OpcjeDrukuFrm"));
    EdDuplex = new kalvar::TRadioGroup(QStringLiteral("Wydruk dwustronny"),
                                       {QStringLiteral("Domyślnie"), QStringLiteral("Simplex"),
                                        QStringLiteral("Pionowy"), QStringLiteral("Poziomy")},
                                       this);
    EdDuplex->setObjectName(QStringLiteral("EdDuplex"));
    auto* parametry = new QGroupBox(QStringLiteral("Parametry"), this);
    auto* p = new QVBoxLayout(parametry);
    EdCieniowanie = new QCheckBox(QStringLiteral("Drukuj cieniowania"), parametry);
    EdCieniowanie->setObjectName(QStringLiteral("EdCieniowanie"));
    EdNr_Referer = new QCheckBox(QStringLiteral("Drukuj numer referencyjny na zeznaniach"), parametry);
    EdNr_Referer->setObjectName(QStringLiteral("EdNr_Referer"));
    p->addWidget(EdCieniowanie);
    p->addWidget(EdNr_Referer);
    Tresc->addWidget(EdDuplex);
    Tresc->addWidget(parametry);
}

int TOpcjeDrukuFrm::Pokaz() {
    // A value outside 0 to 3 shows as item 0, "Domyślnie"; the item order Domyślnie, Simplex,
    // Pionowy, Poziomy gives the stored numbers 0 to 3.
    EdDuplex->SetItemIndex(OpcjaDuplex >= 0 && OpcjaDuplex <= 3 ? OpcjaDuplex : 0);
    EdNr_Referer->setChecked(OpcjaDrukNrRef);
    return PokazModalnie();
}

bool TOpcjeDrukuFrm::Zapisz() {
    // With no item chosen (-1), 0 is stored.
    OpcjaDuplex = EdDuplex->ItemIndex() < 0 ? 0 : EdDuplex->ItemIndex();
    OpcjaDrukNrRef = EdNr_Referer->isChecked();
    return true;
}
