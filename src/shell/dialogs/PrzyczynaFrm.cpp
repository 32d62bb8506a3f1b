#include "shell/dialogs/PrzyczynaFrm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "core/StrFun.h"
#include "core/komun.h"
#include "core/storage/dm.h"
#include "shell/PickerDialog.h"
#include "shell/QtText.h"

TPrzyczynaFrm* PrzyczynaFrm = nullptr;

TPrzyczynaFrm::TPrzyczynaFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PrzyczynaFrm"));
    setWindowTitle(QStringLiteral("Korekta zeznania"));
    resize(560, 360);

    Klient = new QLabel(this);
    Klient->setObjectName(QStringLiteral("Klient"));
    Klient->setFrameShape(QFrame::Panel);
    Klient->setFrameShadow(QFrame::Raised);
    QFont f = Klient->font();
    f.setBold(true);
    Klient->setFont(f);

    auto* box = new QGroupBox(QStringLiteral("Przyczyna składania korekty:"), this);
    EdPrzyczyna = new QPlainTextEdit(box);
    EdPrzyczyna->setObjectName(QStringLiteral("EdPrzyczyna"));
    EdPrzyczyna->setLineWrapMode(QPlainTextEdit::NoWrap);
    EdPrzyczyna->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EdPrzyczyna->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* bl = new QVBoxLayout(box);
    bl->addWidget(EdPrzyczyna);

    PostBtn = new QPushButton(QStringLiteral("&Zapisz"), this);
    PostBtn->setObjectName(QStringLiteral("PostBtn"));
    PostBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("&Anuluj"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    auto* b = new QHBoxLayout;
    b->addStretch(1);
    b->addWidget(PostBtn);
    b->addWidget(CancelBtn);

    auto* main = new QVBoxLayout(this);
    main->addWidget(Klient);
    main->addWidget(box, 1);
    main->addLayout(b);

    connect(PostBtn, &QPushButton::clicked, this, &TPrzyczynaFrm::PostBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(kalvar::mrCancel); });
}

void TPrzyczynaFrm::Przygotuj(int zestId) {
    zestId_ = zestId;
    const auto row = dm().Zestaw_Info(zestId);
    const std::string glowny = row ? row->getString("GLOWNY") : std::string();
    const std::string osoba = row ? SklejSpacja(row->getString("IMIE_POD"), row->getString("NAZWISKO_POD")) : std::string();
    Klient->setText(kalvar::qs(" " + glowny + " " + osoba));
    EdPrzyczyna->setPlainText(row ? kalvar::qs(row->getString("PRZYCZYNA")) : QString());
    EdPrzyczyna->setFocus();
}

int TPrzyczynaFrm::Edit(int zestId) {
    Przygotuj(zestId);
    return exec();
}

void TPrzyczynaFrm::PostBtnClick() {
    try {
        dm().WritePrzyczyna(zestId_, kalvar::ss(EdPrzyczyna->toPlainText()));
    } catch (const std::exception& e) {
        // The reason stays typed and the dialog open.
        MsgBlad(e.what());
        return;
    }
    done(kalvar::mrOk);
}
