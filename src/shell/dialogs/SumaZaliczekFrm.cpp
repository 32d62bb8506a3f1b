/*
 * A plain confirmation dialog. A rich-text label explains when the sum of advances may be
 * inserted, and its two buttons only close it, with mrOk for Wstaw or mrCancel for Anuluj; the
 * caller acts on that result. It takes no input and returns no value besides the result code.
 */
#include "shell/dialogs/SumaZaliczekFrm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/PickerDialog.h"

TSumaZaliczekFrm* SumaZaliczekFrm = nullptr;

TSumaZaliczekFrm::TSumaZaliczekFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SumaZaliczekFrm"));
    setWindowTitle(QStringLiteral("Suma zaliczek"));
    auto* v = new QVBoxLayout(this);
    auto* tekst = new QLabel(QStringLiteral("Suma wpłaconych zaliczek, zaliczek pobranych<br>"
                                            "przez płatników oraz wpłaconego podatku,<br>"
                                            "o którym mowa w art. 30g ustawy<br>"
                                            "Wstawić tylko gdy:<br>"
                                            "<b>kwota zaliczek faktycznie zapłaconych i pobranych<br>"
                                            "przez płatników jest równa kwocie zaliczek należnych</b>"),
                             this);
    tekst->setObjectName(QStringLiteral("TekstLbl"));
    // Rich text is forced so that the <br> breaks and the bold condition are rendered instead of
    // showing as tags.
    tekst->setTextFormat(Qt::RichText);
    v->addWidget(tekst);
    auto* h = new QHBoxLayout;
    h->addStretch();
    WstawBtn = new QPushButton(QStringLiteral("&Wstaw"), this);
    WstawBtn->setObjectName(QStringLiteral("WstawBtn"));
    // Enter confirms the insertion.
    WstawBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("&Anuluj"), this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    h->addWidget(WstawBtn);
    h->addWidget(CancelBtn);
    v->addLayout(h);
    connect(WstawBtn, &QPushButton::clicked, this, [this] { done(kalvar::mrOk); });
    // Anuluj gives the same result as closing the window, so the caller needs to test only for
    // mrOk.
    connect(CancelBtn, &QPushButton::clicked, this, [this] { done(kalvar::mrCancel); });
}
