/*
 * A modal dialog for one person's two amounts (business activity and special agricultural
 * production), read from and written to the set's row through dm(). Przygotuj must run before
 * exec: it keeps the set and person that Zapisz later writes under, and it fills the edits from
 * the stored row, or with a default Currency when there is no row. Zapisz commits both edits,
 * writes the row, and closes with mrOk only when the write succeeds. Wprowadz then hands the two
 * amounts to the caller's setter as kinds 1 and 2.
 */
#include "windows/pit36/UtrataPrawaFrm.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <exception>

#include "core/komun.h"
#include "core/storage/dm.h"
#include "shell/PickerDialog.h"
#include "shell/dialogs/RamkaKwoty.h"
#include "core/checks/errModule.h"
#include "shell/kit/BoxProcedures.h"
#include "widgets/Krata.h"
#include "widgets/zz_EditCalc.h"

TUtrataPrawaFrm::TUtrataPrawaFrm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("UtrataPrawaFrm"));
    auto* lewa = new QWidget(this);
    auto* v = new QVBoxLayout(lewa);
    v->setContentsMargins(0, 0, 0, 0);
    auto* opis = new QLabel(QStringLiteral(
                                "Utrata prawa do odliczeń z tytułu ulg inwestycyjnych lub utrata prawa do odliczeń "
                                "związanych z nabyciem nowych\ntechnologii albo utrata prawa do zwolnienia na "
                                "podstawie przepisów wykonawczych do ustawy z dnia 20 października\n1994 r. o "
                                "specjalnych strefach ekonomicznych lub art. 21 ust. 5b i 5c ustawy"),
                            lewa);
    opis->setObjectName(QStringLiteral("OpisLbl"));
    opis->setWordWrap(true);  // a narrow screen breaks the long lines further
    v->addWidget(opis);
    // A negative amount would be stored while the model ignores it: the reopened set and the
    // return would disagree. The edits refuse one, saying why, and show a stored one as it is.
    const auto wiersz = [&](const char* rama, const char* nazwa, const char* tekst) {
        // Each amount sits in its own framed grid, caption on the left and edit on the right. The
        // lambda returns the edit so the constructor can keep it as a member.
        auto* krata = new TKrata(lewa);
        krata->setObjectName(QString::fromLatin1(rama));
        auto* g = new QGridLayout(krata);
        g->setContentsMargins(8, 4, 8, 4);
        g->addWidget(new QLabel(QString::fromUtf8(tekst), krata), 0, 0);
        auto* e = new TGSkEditCalc(krata);
        e->setObjectName(QString::fromLatin1(nazwa));
        e->SetDisplayFormat(QStringLiteral(",0.00;-,0.00"));
        e->SetCheckOptions({});
        e->SetNieujemna(true);
        e->setMinimumWidth(140);
        g->addWidget(e, 0, 1);
        krata->SetBrush(QBrush(KolorPola(GetKolorPola(true))));
        v->addWidget(krata);
        return e;
    };
    FKwotaGosp = wiersz("b1", "FKwotaGosp", "- z pozarolniczej działalności gospodarczej");
    FKwotaRol = wiersz("b2", "FKwotaRol", "- z działów specjalnych produkcji rolnej");
    // Only the save button is connected here, and Zapisz is the only place that closes with mrOk.
    const kalvar::PrzyciskiKwoty p = kalvar::RamkaKwoty(*this, lewa);
    PostBtn = p.zapisz;
    CancelBtn = p.anuluj;
    connect(PostBtn, &QPushButton::clicked, this, [this] { Zapisz(); });
}

void TUtrataPrawaFrm::Przygotuj(int zestId, const std::string& osoba) {
    zest_ = zestId;
    osoba_ = osoba;
    const std::optional<recUtrataPrawa> w = dm().ReadUtrata_Prawa(zestId);
    // Any person code other than "P" shows the spouse's amounts and title.
    const bool pod = osoba == "P";
    // With no stored row, both edits start at a default Currency instead of reading the optional.
    FKwotaGosp->SetValue(!w ? Currency() : pod ? w->Gosp_Pod : w->Gosp_Mal);
    FKwotaRol->SetValue(!w ? Currency() : pod ? w->Rol_Pod : w->Rol_Mal);
    setWindowTitle(QString::fromUtf8(pod ? "Podatnik" : "Małżonek") +
                   QStringLiteral(" - utrata prawa do odliczeń lub zwolnienia"));
    FKwotaGosp->setFocus();
}

int TUtrataPrawaFrm::Edit(int zestId, const std::string& osoba) {
    Przygotuj(zestId, osoba);
    return exec();
}

bool TUtrataPrawaFrm::Wprowadz(QWidget* parent, int zestId, const std::string& osoba,
                               const std::function<void(int rodzaj, Currency kwota)>& ustaw) {
    TUtrataPrawaFrm dialog(parent);
    // Any result other than mrOk, such as cancelling or closing the window, calls no setter and
    // returns false.
    if (dialog.Edit(zestId, osoba) != kalvar::mrOk) return false;
    // The setter is called twice, kind 1 first and then kind 2, each with what its edit holds
    // after Zapisz.
    ustaw(1, dialog.GetKwotaGosp());
    ustaw(2, dialog.GetKwotaRol());
    return true;
}

Currency TUtrataPrawaFrm::GetKwotaGosp() const { return FKwotaGosp->Value(); }
Currency TUtrataPrawaFrm::GetKwotaRol() const { return FKwotaRol->Value(); }

void TUtrataPrawaFrm::Zapisz() {
    // Commit fails for a value the edit refuses, such as a negative one, and the dialog stays
    // open. Because of the short-circuit, the second edit is not committed when the first one
    // fails.
    if (!FKwotaGosp->Commit() || !FKwotaRol->Commit()) return;
    try {
        // Only "M" is written as the spouse; any other person code is written as "P".
        dm().WriteUtrata_Prawa(zest_, osoba_ == "M" ? "M" : "P", GetKwotaGosp(), GetKwotaRol());
    } catch (const std::exception& e) {
        // Refused (the return changed elsewhere) or failed: the dialog stays open with what was
        // typed.
        MsgBlad(e);
        return;
    }
    done(kalvar::mrOk);
}
