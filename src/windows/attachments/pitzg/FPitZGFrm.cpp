/*
 * The PIT/ZG window shared by its versions, driven by the version's UkladPitZG. It binds the
 * country edit and wires the "..." of each dialog position to PokazListe. After loading it shows
 * only the main return's section, and it refreshes the caption and country code whenever the
 * country changes. A click on a dialog position opens the dialog its DialogZG names; confirmed
 * amounts pass through the version's przekaz into the model, and the amounts are then redrawn.
 */
#include "windows/attachments/pitzg/FPitZGFrm.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "core/Deklar.h"
#include "core/StrFun.h"
#include "model/attachments/pitzg/custPitZG.h"
#include "shell/PickerDialog.h"
#include "shell/QtText.h"
#include "shell/Uzupelnianie.h"
#include "shell/Wybory.h"
#include "shell/kit/BoxProcedures.h"
#include "shell/kit/FormKit.h"
#include "widgets/ComboEdit.h"
#include "windows/attachments/zagranica/DochodyZGFrm.h"
#include "windows/attachments/zagranica/ZagranicaFrm.h"

namespace kalvar {

namespace {

OpisOkna opisOkna(const UkladPitZG& u) {
    const BoxTable& t = *findBoxTable(form::PITZG, u.wersja);
    // ostatniePole follows the version's own table, so the same code serves each version's
    // numbering.
    return ListyZTabeli({.tabela = &t,
                         .klasa = u.klasa,
                         .ostatniePole = t.maxBox(),
                         .szerokosc = 1000,
                         .wysokosc = 760,
                         .stronyKolka = {1}});
}

}  // namespace

TPitZGFrm::TPitZGFrm(const UkladPitZG& u, std::unique_ptr<ModelOkna> model, QWidget* parent)
    : TOknoZalacznika(opisOkna(u), std::move(model),
                      [this] {
                          DaneZalacznika d;
                          // The country is the only box bound here as text.
                          d.teksty.push_back({"FKraj", [this] { return FPit.GetKraj(); },
                                              [this](const std::string& s) { FPit.SetKraj(s); }});
                          return d;
                      }(),
                      {}, parent),
      FPit(static_cast<TCustPitZG&>(zal())),
      uklad_(u) {
    // Only a foreign country is a country of income: Poland is never proposed.
    if (auto* e = kit().control<QLineEdit>("FKraj")) Uzupelniaj(*e, SlownikKrajowZagr());
    // Each position gets its own button hook; n is copied into the lambda, so each button opens
    // its own position.
    for (const PozycjaZG& p : u.dialogi) {
        const int n = p.nr;
        PodlaczPrzycisk(NazwaBtn(n), [this, n] { PokazListe(n); });
    }
}

const PozycjaZG* TPitZGFrm::Dialog(int n) const {
    // A linear search over the version's positions: the first match wins, and no match gives
    // nullptr, which PokazListe treats as a typed box.
    const auto it = std::find_if(uklad_.dialogi.begin(), uklad_.dialogi.end(), [n](const PozycjaZG& p) { return p.nr == n; });
    return it == uklad_.dialogi.end() ? nullptr : &*it;
}

// ---- what is shown ----------------------------------------------------------------------------

void TPitZGFrm::PokazSekcje() {
    const TCechyPitZG& c = FPit.Wersja();
    // A box that has a "..." button is shown or hidden together with the button; other boxes are
    // handled alone.
    const auto sekcja = [this](int od, int do_, bool widoczna) {
        for (int n = od; n <= do_; ++n) {
            if (Kontrolka(NazwaBtn(n)))
                PokazPoleBoxBtn(kit(), n, widoczna);
            else
                PokazPoleBox(kit(), n, widoczna);
        }
    };
    // C.1 runs from the model's first position to two boxes past c.Sumy. C.2 and C.4 are each one
    // income and its tax, while C.3 is two such pairs.
    sekcja(FPit.nr_Pierwsza_Poz(), c.Sumy + 2, FPit.SekcjaC1());
    sekcja(c.C2, c.C2 + 1, FPit.SekcjaC2());
    sekcja(c.C3, c.C3 + 3, FPit.SekcjaC3());
    sekcja(c.C4, c.C4 + 1, FPit.SekcjaC4());
}

void TPitZGFrm::PokazKraj() {
    setWindowTitle(qs(FPit.GetTytul()));
    if (auto* l = kit().control<QLabel>("FKodKraju")) l->setText(qs(FPit.GetKodKraju()));
}

// ---- what the user does -----------------------------------------------------------------------

void TPitZGFrm::WyborZListy(TComboEdit* kontrolka) {
    if (kontrolka != Kontrolka("FKraj")) return;
    // A missing picker, or a cancelled one, leaves the country unchanged.
    if (!WyborKrajZagr || WyborKrajZagr->Wybierz(kontrolka->text()) != mrOk) return;
    FPit.SetKraj(ss(WyborKrajZagr->WybranaNazwa));
    // Texts are refreshed first, so the edit shows the name as the model stored it before the
    // caption and code are updated.
    PokazTeksty();
    PokazKraj();
}

bool TPitZGFrm::OtworzDialog(const PozycjaZG& p, WynikZG& w) {
    // Every dialog edits by the attachment's id and the position number. A missing or unconfirmed
    // dialog leaves w untouched and makes the call return false.
    const int id = FPit.GetId();
    switch (p.dialog) {
    case DialogZG::Zagranica:
        if (!ZagranicaFrm || ZagranicaFrm->Edit(id, p.nr) != mrOk) return false;
        w.przych = ZagranicaFrm->Przychod;
        w.koszty = ZagranicaFrm->Koszty;
        return true;
    case DialogZG::ZagranicaAmort:
        if (!ZagranicaAmortFrm || ZagranicaAmortFrm->Edit(id, p.nr) != mrOk) return false;
        w.przych = ZagranicaAmortFrm->Przychod;
        w.koszty = ZagranicaAmortFrm->Koszty;
        w.amort = ZagranicaAmortFrm->Amortyzacja();
        return true;
    // Only this dialog fills the 50% pair, and it alone also receives the position's rodzaj.
    case DialogZG::Dochody:
        if (!DochodyZGFrm || DochodyZGFrm->Edit(id, p.nr, p.rodzaj) != mrOk) return false;
        w.przych = DochodyZGFrm->Przych00;
        w.koszty = DochodyZGFrm->Koszty00;
        w.przych50 = DochodyZGFrm->Przych50;
        w.koszty50 = DochodyZGFrm->Koszty50;
        return true;
    }
    // Reached only by a value outside the enum.
    return false;
}

void TPitZGFrm::PokazListe(int n) {
    const PozycjaZG* p = Dialog(n);
    if (!p) {
        // A typed amount opens the frame's breakdown list.
        TOknoFormularza::PokazListe(n);
        return;
    }
    // A section the main return does not use takes no amounts, not even by a click on its box.
    if (QWidget* f = Kontrolka(NazwaF(n)); !f || f->isHidden()) return;
    WynikZG w;
    if (!OtworzDialog(*p, w)) return;
    // The version's przekaz decides which of w's amounts reach the model; PokazKwoty then redraws
    // the amounts.
    uklad_.przekaz(FPit, *p, w);
    PokazKwoty();
}

}  // namespace kalvar
