/*
 * Helpers that show, hide, colour and enable the numbered boxes of a form window. NazwaF, NazwaB
 * and NazwaBtn turn a box number into the names of its field, frame and button, and each control
 * is looked up by that name in the FormKit. A name that finds no control is reported through
 * MsgBrakKomponentu and skipped. The PokazWartosc pair copies a model's amount into an edit, or
 * its screen text into a label.
 */
#include "shell/kit/BoxProcedures.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>

#include "core/Bledy.h"
#include "core/StrFun.h"
#include "core/komun.h"
#include "model/PitGL.h"
#include "model/Zalacznik.h"
#include "shell/kit/FormKit.h"
#include "widgets/Krata.h"
#include "widgets/zz_EditCalc.h"

namespace {

// One body serves both models; each needs GetKwota, GetPusta and GetKwotaEkran for a box number.
template <class Model>
void pokazWartosc(const kalvar::FormKit& okno, int n, const Model& model) {
    QWidget* c = ZnajdzPole(okno, n);
    if (auto* e = qobject_cast<TGSkEditCalc*>(c)) {
        // The value first, then the empty flag: an empty box ends blank with value 0.
        e->SetValue(model.GetKwota(n));
        e->SetIsEmpty(model.GetPusta(n));
    } else if (auto* l = qobject_cast<QLabel*>(c)) {
        l->setText(QString::fromStdString(model.GetKwotaEkran(n)));
    }
}

void widoczny(const kalvar::FormKit& okno, const std::string& name, bool visible) {
    if (QWidget* w = okno.control(name))
        w->setVisible(visible);
    else
        MsgBrakKomponentu(name);
}

}  // namespace

QColor KolorPola(TKolorPola k) {
    // Okno maps to the default palette's base colour, and any other value to its button colour.
    return QPalette().color(k == TKolorPola::Okno ? QPalette::Base : QPalette::Button);
}

QWidget* ZnajdzPole(const kalvar::FormKit& okno, int n) { return okno.control(NazwaF(n)); }

void UstawKolorBox(const kalvar::FormKit& okno, int n, bool enabled) {
    const std::string name = NazwaB(n);
    if (auto* k = okno.control<TKrata>(name))
        k->SetBrush(QBrush(KolorPola(GetKolorPola(enabled))));
    else
        MsgBrakKomponentu(name);
}

void KolorBoxAktywny(const kalvar::FormKit& okno, int n) { UstawKolorBox(okno, n, true); }

void PokazPole(const kalvar::FormKit& okno, int n, bool visible) { widoczny(okno, NazwaF(n), visible); }

void PokazBtn(const kalvar::FormKit& okno, int n, bool visible) { widoczny(okno, NazwaBtn(n), visible); }

void PokazPoleBox(const kalvar::FormKit& okno, int n, bool flag) {
    // PokazPoleBox colours before it shows, while PokazPozycje shows before it colours. They
    // differ only in which missing control is reported first.
    UstawKolorBox(okno, n, flag);
    PokazPole(okno, n, flag);
}

void PokazPozycje(const kalvar::FormKit& okno, int n, bool flag) {
    PokazPole(okno, n, flag);
    UstawKolorBox(okno, n, flag);
}

void PokazPoleBoxBtn(const kalvar::FormKit& okno, int n, bool flag) {
    PokazPoleBox(okno, n, flag);
    PokazBtn(okno, n, flag);
}

void PokazPozycjeOdDo(const kalvar::FormKit& okno, int first, int last, bool flag) {
    // Either check stops the whole range. Equal first and last is allowed and handles one box,
    // e.g. 5 to 5.
    if (first < 1) {
        MsgUwaga("Numer pozycji początkowej nie może być mniejszy niż 1");
        return;
    }
    if (last < first) {
        MsgUwaga("Numer pozycji początkowej musi być mniejszy niż numer pozycji końcowej");
        return;
    }
    for (int n = first; n <= last; ++n) PokazPozycje(okno, n, flag);
}

void UstawPoleAktywne(const kalvar::FormKit& okno, int n, bool enabled) {
    const std::string name = NazwaF(n);
    QWidget* c = okno.control(name);
    if (auto* e = qobject_cast<TGSkEditCalc*>(c)) {
        e->SetColor(KolorPola(GetKolorPola(enabled)));
    } else if (auto* l = qobject_cast<QLineEdit*>(c)) {
        QPalette p = l->palette();
        p.setColor(QPalette::Base, KolorPola(GetKolorPola(enabled)));
        l->setPalette(p);
    } else {
        MsgBrakKomponentu(name);
        return;
    }
    // Reached only for a TGSkEditCalc or a QLineEdit; both are handled as a QLineEdit from here
    // on.
    auto* edit = static_cast<QLineEdit*>(c);
    // A disabled box is skipped by Tab and read-only, but can still get focus by a click.
    edit->setFocusPolicy(enabled ? Qt::StrongFocus : Qt::ClickFocus);
    edit->setReadOnly(!enabled);
    UstawKolorBox(okno, n, enabled);
}

void PokazWartosc(const kalvar::FormKit& okno, int n, const TPitGL& model) { pokazWartosc(okno, n, model); }

void PokazWartoscZal(const kalvar::FormKit& okno, int n, const TZalacznik& model) { pokazWartosc(okno, n, model); }

// Leaves onTickClicked empty; PodlaczCheckBoxy puts a handler back.
void OdlaczCheckBoxy(kalvar::FormKit& okno) { okno.onTickClicked = nullptr; }

void PodlaczCheckBoxy(kalvar::FormKit& okno, std::function<void(QCheckBox*)> handler) {
    okno.onTickClicked = std::move(handler);
}
