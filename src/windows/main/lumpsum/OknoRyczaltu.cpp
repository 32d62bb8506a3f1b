/*
 * The shared window of the lump-sum returns. Before handing the description to TOknoZeznania, the
 * constructor adds one field dialog that covers every box with a rate. That dialog opens the
 * monthly revenue dialog and returns its sum as the box value. WstawKwotyBtn spreads one amount
 * over a range of the monthly column. WstawBtn puts the sum of the monthly lump sums into the box
 * of the lump sum paid.
 */
#include "windows/main/lumpsum/OknoRyczaltu.h"

#include <QLabel>
#include <optional>

#include "core/StrFun.h"
#include "core/komun.h"
#include "shell/PickerDialog.h"
#include "shell/QtText.h"
#include "shell/kit/FormKit.h"
#include "windows/main/lumpsum/FRyczMiesFrm.h"
#include "windows/frame/MiesiaceOkna.h"
#include "windows/main/lumpsum/FWstawKwoteFrm.h"
#include "windows/main/lumpsum/TabelaRyczaltu.h"

namespace kalvar {

namespace {

// The description with the monthly revenue as the dialog of every revenue box taxed at one rate:
// the months are stored by the dialog itself, the return keeps only their sum.
OpisOkna ZDialogiemMiesiecy(OpisOkna opis, const DaneRyczaltu& ryczalt) {
    // With no rates, no dialog is added and the description passes through unchanged.
    if (ryczalt.stawki.empty()) return opis;
    DialogPola d{.pola = {},
                 .dialog = [stawki = ryczalt.stawki](TOknoFormularza& okno, int n) -> std::optional<Currency> {
                     const auto stawka = stawki.find(n);
                     // A box without a rate, or a monthly dialog that has not been created yet,
                     // gives no value.
                     if (stawka == stawki.end() || !RyczMiesFrm) return std::nullopt;
                     if (RyczMiesFrm->Edit(static_cast<TOknoZeznania&>(okno).pit().GetId(), n,
                                           QString::fromUtf8(stawka->second)) != mrOk)
                         return std::nullopt;
                     return RyczMiesFrm->GetSuma();
                 },
                 .fokus = false};
    // Each box with a rate is its own one-box range {n, n}.
    for (const auto& [n, stawka] : ryczalt.stawki) d.pola.push_back({n, n});
    opis.dialogi.push_back(std::move(d));
    return opis;
}

}  // namespace

std::vector<KontrolkaNaglowka> NaglowekRyczaltu() {
    std::vector<KontrolkaNaglowka> n = NaglowekJednejOsoby();
    n.push_back({"FNrKrs", PoleNaglowka::NrKRS});
    n.push_back({"FPitD_Info", PoleNaglowka::PitDInfo});
    n.push_back({"FZarzadca", PoleNaglowka::Zarzadca});
    return n;
}

TOknoRyczaltu::TOknoRyczaltu(OpisOkna opis, std::unique_ptr<ModelOkna> model, DaneZeznania dane, OpcjeOkna opcje,
                             DaneRyczaltu ryczalt, QWidget* parent)
    : TOknoZeznania(ZDialogiemMiesiecy(std::move(opis), ryczalt), std::move(model), std::move(dane), std::move(opcje),
                    parent),
      ryczalt_(std::move(ryczalt)) {
    PodlaczPrzycisk("WstawKwotyBtn", [this] { WstawKwoty(); });
    PodlaczPrzycisk("WstawBtn", [this] { WstawSumeMiesiecy(); });
}

void TOknoRyczaltu::WstawKwoty() {
    // Nothing happens when the dialog is null or the user cancels it.
    if (!WstawKwoteFrm || WstawKwoteFrm->Pokaz() != mrOk) return;
    const Currency kwota = WstawKwoteFrm->GetKwota();
    WstawWMiesiace(*this, ryczalt::KolumnaMiesiecy(ryczalt_.styczen), WstawKwoteFrm->GetOd(), WstawKwoteFrm->GetDo(), kwota);
}

void TOknoRyczaltu::WstawSumeMiesiecy() { WstawKwote(ryczalt_.zaplacony, SumaRyczaltuMies(), false); }

}  // namespace kalvar
