/*
 * Builds the shared frame of a one-amount dialog, with both buttons and the outer layout parented
 * to the dialog, and returns the buttons so the caller connects "Zapisz" itself.
 */
#include "shell/dialogs/RamkaKwoty.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/PickerDialog.h"
#include "widgets/FocusLeave.h"

namespace kalvar {

PrzyciskiKwoty RamkaKwoty(QDialog& dialog, QWidget* krata) {
    PrzyciskiKwoty p;
    p.zapisz = new QPushButton(QStringLiteral("Zapisz"), &dialog);
    p.zapisz->setObjectName(QStringLiteral("PostBtn"));
    p.zapisz->setDefault(true);
    p.anuluj = new QPushButton(QStringLiteral("Anuluj"), &dialog);
    p.anuluj->setObjectName(QStringLiteral("CancelBtn"));
    // Anuluj takes no focus from the amount edit, so the edit's exit check does not run on cancel.
    closesWithoutLeave(*p.anuluj);
    auto* b = new QVBoxLayout;
    b->addWidget(p.zapisz);
    b->addWidget(p.anuluj);
    b->addStretch(1);

    auto* uklad = new QHBoxLayout(&dialog);
    uklad->addWidget(krata, 1);
    uklad->addLayout(b);
    QObject::connect(p.anuluj, &QPushButton::clicked, &dialog, [&dialog] { dialog.done(mrCancel); });
    return p;
}

}  // namespace kalvar
