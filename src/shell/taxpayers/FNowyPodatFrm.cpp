#include "shell/taxpayers/FNowyPodatFrm.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "core/komun.h"
#include "core/storage/TaxpayerStore.h"
#include "platform/Text.h"
#include "shell/PickerDialog.h"
#include "shell/QtText.h"
#include "shell/taxpayers/Pola.h"

TNowyPodatFrm* NowyPodatFrm = nullptr;

TNowyPodatFrm::TNowyPodatFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("NowyPodatFrm"));
    setWindowTitle(QStringLiteral("Nowy podatnik"));
    auto* all = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    EdNazwisko = kalvar::PoleTekstu(this, "EdNazwisko", 81, true);
    EdImie = kalvar::PoleTekstu(this, "EdImie", 30, true);
    for (QLineEdit* e : {EdNazwisko, EdImie}) {
        QFont f = e->font();
        f.setBold(true);
        e->setFont(f);
        e->setMinimumWidth(300);
    }
    kalvar::Wiersz(*form, QStringLiteral("&Nazwisko"), EdNazwisko);
    kalvar::Wiersz(*form, QStringLiteral("&Imię"), EdImie);
    all->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    PostBtn = new QPushButton(QStringLiteral("&Zapisz"), this);
    PostBtn->setObjectName(QStringLiteral("PostBtn"));
    PostBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("&Anuluj"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    buttons->addWidget(PostBtn);
    buttons->addWidget(CancelBtn);
    all->addLayout(buttons);
    all->setSizeConstraint(QLayout::SetFixedSize);
    connect(PostBtn, &QPushButton::clicked, this, &TNowyPodatFrm::Zapisz);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(kalvar::mrCancel); });
}

int TNowyPodatFrm::Edit() {
    NowyId = 0;
    EdNazwisko->clear();
    EdImie->clear();
    EdNazwisko->setFocus();
    return exec() == kalvar::mrOk ? kalvar::mrOk : kalvar::mrCancel;
}

void TNowyPodatFrm::Zapisz() {
    const std::string nazwisko = kalvar::upperPl(kalvar::trim(kalvar::ss(EdNazwisko->text())));
    const std::string imie = kalvar::upperPl(kalvar::trim(kalvar::ss(EdImie->text())));
    if (nazwisko.empty()) {
        MsgUwaga("Nazwisko podatnika nie podane");
        EdNazwisko->setFocus();
        return;
    }
    if (imie.empty()) {
        MsgUwaga("Imię podatnika nie podane");
        EdImie->setFocus();
        return;
    }
    if (!kalvar::MoznaZapisac({{EdNazwisko, "Nazwisko"}, {EdImie, "Imię"}})) return;
    try {
        NowyId = TaxpayerStore().Dodaj(nazwisko, imie);
    } catch (const std::exception& e) {
        MsgBlad(e.what());
        return;
    }
    done(kalvar::mrOk);
}
