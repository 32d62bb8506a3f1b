#pragma once
// TPitZGFrm: the window of a PIT/ZG attachment (income earned abroad and the tax paid on it,
// one country and one person), one for both form versions. Each version unit (FPitZG_7Frm,
// FPitZG_8Frm) gives its box table and its UkladPitZG: which computed incomes open which dialog
// and how the dialog's amounts reach its model.
//
// What PIT/ZG adds to the frame of an attachment:
//  * only the section of the main return takes amounts: C.1 under PIT-36 and PIT-36S, C.2 under
//    PIT-36L and PIT-36LS, C.3 under PIT-38, C.4 under PIT-39; the others are hidden, their
//    boxes grey;
//  * the country, completed as it is typed from the year's foreign countries (Poland is none)
//    or chosen in the foreign-country picker (the edit's button), stored as the model keeps it
//    (trimmed, upper case, at most 60 characters) and shown with its code;
//  * the incomes computed from revenue and costs are not typed: their "..." (and in 2023 a click
//    on their box) opens the dialog of the position, which stores its rows of KWOTY_ZG when
//    confirmed and hands the amounts to the model; the "..." of a typed amount opens the
//    breakdown list.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Kwota.h"
#include "windows/attachments/OknoZalacznika.h"

class TCustPitZG;

namespace kalvar {

// The dialog behind a computed income.
enum class DialogZG : std::uint8_t {
    Zagranica,       // revenue and costs (TZagranicaFrm)
    ZagranicaAmort,  // revenue, costs and depreciation (TZagranicaAmortFrm)
    Dochody,         // an ordinary part and a part with 50% costs (TDochodyZGFrm)
};

struct PozycjaZG {
    int nr = 0;
    DialogZG dialog = DialogZG::Zagranica;
    // The kind of source TDochodyZGFrm describes.
    int rodzaj = 0;
};

// What a confirmed dialog gives (the 50% part only from TDochodyZGFrm).
struct WynikZG {
    Currency przych, koszty, amort;
    Currency przych50, koszty50;
};

// What a version gives its window.
struct UkladPitZG {
    int wersja = 0;
    std::string_view klasa;
    std::vector<PozycjaZG> dialogi;
    // The dialog's amounts of a position into the version's model.
    void (*przekaz)(TCustPitZG& model, const PozycjaZG& pozycja, const WynikZG& wynik) = nullptr;
};

class TPitZGFrm : public TOknoZalacznika {
    Q_OBJECT
public:
    TCustPitZG& FPit;

    // The section of the main return shown, the others hidden; once, after loading.
    void PokazSekcje();
    // The caption and the country's code, after the country changed.
    void PokazKraj();
    // The dialog of a computed income (nullptr for another position).
    const PozycjaZG* Dialog(int n) const;

protected:
    TPitZGFrm(const UkladPitZG& uklad, std::unique_ptr<ModelOkna> model, QWidget* parent);
    void PoWczytaniu() override { PokazSekcje(); }
    void PokazWlasne() override { PokazKraj(); }
    void PoTekscie(QWidget* /*kontrolka*/) override { PokazKraj(); }
    void PokazListe(int n) override;
    void WyborZListy(TComboEdit* kontrolka) override;

private:
    bool OtworzDialog(const PozycjaZG& p, WynikZG& wynik);

    const UkladPitZG& uklad_;
};

}  // namespace kalvar
