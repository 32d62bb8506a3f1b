/*
 * Edits the free-text reason for a correction of one set. Przygotuj reads the set's row with
 * Zestaw_Info, shows its GLOWNY value and the taxpayer's joined names in a bold raised label and
 * the stored PRZYCZYNA in the editor. Edit shows the frame modally. Zapisz writes the edited text
 * back with WritePrzyczyna for the zestId_ that Przygotuj stored.
 */
#include "shell/dialogs/PrzyczynaFrm.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <exception>

#include "core/StrFun.h"
#include "core/komun.h"
#include "core/storage/dm.h"
#include "shell/QtText.h"

TPrzyczynaFrm* PrzyczynaFrm = nullptr;

TPrzyczynaFrm::TPrzyczynaFrm(QWidget* parent) : TOknoOpcji(QStringLiteral("Korekta zeznania"), parent) {
    setObjectName(QStringLiteral("PrzyczynaFrm"));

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
    // No wrapping, with both scroll bars always shown, so each typed line stays one line of the
    // stored text.
    EdPrzyczyna->setLineWrapMode(QPlainTextEdit::NoWrap);
    EdPrzyczyna->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EdPrzyczyna->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    EdPrzyczyna->setMinimumSize(520, 220);
    auto* bl = new QVBoxLayout(box);
    bl->addWidget(EdPrzyczyna);

    Tresc->addWidget(Klient);
    Tresc->addWidget(box);
}

void TPrzyczynaFrm::Przygotuj(int zestId) {
    zestId_ = zestId;
    const auto row = dm().Zestaw_Info(zestId);
    // When the set has no row, the label and the editor are blanked instead of keeping the
    // previous set's text.
    const std::string glowny = row ? row->getString("GLOWNY") : std::string();
    const std::string osoba = row ? SklejSpacja(row->getString("IMIE_POD"), row->getString("NAZWISKO_POD")) : std::string();
    Klient->setText(kalvar::qs(" " + glowny + " " + osoba));
    // The whole stored text replaces the editor's content, so nothing typed for another set
    // remains.
    EdPrzyczyna->setPlainText(row ? kalvar::qs(row->getString("PRZYCZYNA")) : QString());
    EdPrzyczyna->setFocus();
}

int TPrzyczynaFrm::Edit(int zestId) {
    Przygotuj(zestId);
    return PokazModalnie();
}

bool TPrzyczynaFrm::Zapisz() {
    try {
        dm().WritePrzyczyna(zestId_, kalvar::ss(EdPrzyczyna->toPlainText()));
    } catch (const std::exception& e) {
        // The reason stays typed and the dialog open.
        MsgBlad(e);
        return false;
    }
    return true;
}
