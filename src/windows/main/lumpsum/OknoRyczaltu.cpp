#include "windows/main/lumpsum/OknoRyczaltu.h"

#include <QLabel>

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

std::vector<KontrolkaNaglowka> NaglowekRyczaltu() {
    std::vector<KontrolkaNaglowka> n = NaglowekJednejOsoby();
    n.push_back({"FNrKrs", PoleNaglowka::NrKRS});
    n.push_back({"FPitD_Info", PoleNaglowka::PitDInfo});
    n.push_back({"FZarzadca", PoleNaglowka::Zarzadca});
    return n;
}

TOknoRyczaltu::TOknoRyczaltu(OpisOkna opis, std::unique_ptr<ModelOkna> model, DaneZeznania dane, OpcjeOkna opcje,
                             DaneRyczaltu ryczalt, QWidget* parent)
    : TOknoZeznania(std::move(opis), std::move(model), std::move(dane), std::move(opcje), parent),
      ryczalt_(std::move(ryczalt)) {
    PodlaczPrzycisk("WstawKwotyBtn", [this] { WstawKwoty(); });
    PodlaczPrzycisk("WstawBtn", [this] { WstawSumeMiesiecy(); });
}

void TOknoRyczaltu::PokazListe(int n) {
    if (ryczalt_.stawki.contains(n))
        WstawRyczMies(n);
    else
        TOknoZeznania::PokazListe(n);
}

void TOknoRyczaltu::WstawRyczMies(int n) {
    const auto stawka = ryczalt_.stawki.find(n);
    if (stawka == ryczalt_.stawki.end() || !RyczMiesFrm) return;
    // The months are stored by the dialog itself; the return keeps only their sum.
    if (RyczMiesFrm->Edit(pit().GetId(), n, QString::fromUtf8(stawka->second)) == mrOk)
        WstawKwote(n, RyczMiesFrm->GetSuma(), false);
}

void TOknoRyczaltu::WstawKwoty() {
    if (!WstawKwoteFrm || WstawKwoteFrm->Pokaz() != mrOk) return;
    const Currency kwota = WstawKwoteFrm->GetKwota();
    WstawWMiesiace(*this, ryczalt::KolumnaMiesiecy(ryczalt_.styczen), WstawKwoteFrm->GetOd(), WstawKwoteFrm->GetDo(), kwota);
}

void TOknoRyczaltu::WstawSumeMiesiecy() { WstawKwote(ryczalt_.zaplacony, SumaRyczaltuMies(), false); }

}  // namespace kalvar
