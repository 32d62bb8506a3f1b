/*
 * Edits the hand-over record of one set: Przygotuj reads it with ReadWydanie into a method combo,
 * a date edit and two amount edits, Edit shows the frame modally, and the frame calls Zapisz on
 * save. Zapisz commits the typed amounts, checks the date and writes a record built from the
 * controls with WriteWydanie. zestId_ is the state shared between the two steps: Przygotuj sets it
 * and Zapisz writes to it, so Przygotuj must run before any save. A failed check or a failed write
 * returns false, which leaves the typed values in place.
 */
#include "shell/dialogs/OdbiorFrm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "core/komun.h"
#include "core/storage/dm.h"
#include "shell/PickerDialog.h"
#include "widgets/DateEdit.h"
#include "widgets/zz_EditCalc.h"

TOdbiorFrm* OdbiorFrm = nullptr;

namespace {

// Shared by both amount fields, so the fee due and the fee paid format and check alike.
TGSkEditCalc* kwota(QWidget* parent, const char* name) {
    auto* e = new TGSkEditCalc(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->SetDisplayFormat(QStringLiteral("#,##0.00"));
    e->SetCheckOptions(coCheckOnExit);  // no limits: a text that is no number is refused
    return e;
}

// The value goes in before the empty flag, so the flag decides last whether the edit shows blank.
void pokazKwote(TGSkEditCalc* e, const recKwota& k) {
    e->SetValue(k.Kwota);
    e->SetIsEmpty(k.Pusta);
}

}  // namespace

TOdbiorFrm::TOdbiorFrm(QWidget* parent) : TOknoOpcji(QStringLiteral("Wydanie zeznania"), parent) {
    setObjectName(QStringLiteral("OdbiorFrm"));
    // The frame's own post button is taken over as ZapiszBtn; no second button is made.
    ZapiszBtn = PostBtn;
    ZapiszBtn->setObjectName(QStringLiteral("ZapiszBtn"));

    EdSposob = new QComboBox(this);
    EdSposob->setObjectName(QStringLiteral("EdSposob"));
    // Index 0 is the empty entry for "no method"; the stored Odb_Sposob is this index.
    EdSposob->addItems({QString(), QStringLiteral("Wydruk"), QStringLiteral("Plik .pdf")});
    EdDataWyd = new TDateEdit(this);
    EdDataWyd->setObjectName(QStringLiteral("EdDataWyd"));
    EdNaleznosc = kwota(this, "EdNaleznosc");
    EdZaplacono = kwota(this, "EdZaplacono");

    auto* g = new QGridLayout;
    // Each label goes in row 0 above its control in row 1, one column per field; the buddy lets
    // the label's & key move focus to the control.
    const std::pair<const char*, QWidget*> pola[] = {
        {"&Sposób wydania", EdSposob}, {"&Data wydania", EdDataWyd}, {"&Należność", EdNaleznosc}, {"Za&płacono", EdZaplacono}};
    int kol = 0;
    for (const auto& [etykieta, pole] : pola) {
        auto* l = new QLabel(QString::fromUtf8(etykieta), this);
        l->setBuddy(pole);
        g->addWidget(l, 0, kol);
        g->addWidget(pole, 1, kol);
        ++kol;
    }
    Tresc->addLayout(g);
}

void TOdbiorFrm::Przygotuj(int zestId) {
    zestId_ = zestId;
    // A set with no record gives a default recWydanie, so the controls are still reset instead of
    // keeping the previous set's values.
    const recWydanie w = dm().ReadWydanie(zestId).value_or(recWydanie{});
    // A stored method outside the list, e.g. 5 or -1 with three items, falls back to the empty
    // entry.
    EdSposob->setCurrentIndex(w.Odb_Sposob >= 0 && w.Odb_Sposob < EdSposob->count() ? w.Odb_Sposob : 0);
    EdDataWyd->SetDate(w.Odb_Data);
    pokazKwote(EdNaleznosc, w.Odb_Naleznosc);
    pokazKwote(EdZaplacono, w.Odb_Zaplacono);
    EdSposob->setFocus();
}

int TOdbiorFrm::Edit(int zestId) {
    Przygotuj(zestId);
    return PokazModalnie();
}

bool TOdbiorFrm::Zapisz() {
    // What is typed and not yet left counts; a text that is no amount or no date stops here.
    if (!EdNaleznosc->Commit() || !EdZaplacono->Commit()) return false;
    if (!EdDataWyd->IsValid()) {
        MsgUwaga("Niepoprawna data wydania.");
        EdDataWyd->setFocus();
        return false;
    }
    // The record is built only from the four controls.
    recWydanie w;
    // currentIndex is -1 only when nothing is selected; 0 is stored then, the same as the empty
    // entry.
    w.Odb_Sposob = EdSposob->currentIndex() < 0 ? 0 : EdSposob->currentIndex();
    w.Odb_Data = EdDataWyd->Date();
    w.Odb_Naleznosc = {EdNaleznosc->ValueReal(), EdNaleznosc->IsEmpty()};
    w.Odb_Zaplacono = {EdZaplacono->ValueReal(), EdZaplacono->IsEmpty()};
    try {
        dm().WriteWydanie(zestId_, w);
    } catch (const std::exception& e) {
        MsgBlad(e);
        return false;
    }
    return true;
}
