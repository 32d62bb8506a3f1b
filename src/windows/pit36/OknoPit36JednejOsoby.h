#pragma once
// TPit36JednaOsobaFrm: the one window of the one-person business returns of the PIT-36 family
// (PIT-36L, PIT-36S, PIT-36LS of both tax years). These returns have the taxpayer alone: the
// header without prefixes and without an address, the ticks of the purpose and of the form's own
// statements, the business row and the monthly advances table whose boxes the model anchors.
// Each version is its box table and a description (WersjaOknaPit36JednejOsoby); what the
// versions do otherwise than one another is data here, handled by small steps of this class:
//   - "Suma do poz. " + the business row's advance box: the total of the advances due into that
//     box, shown always, only while the total is above 0 and differs from the box, or never;
//   - "Zapłac. = Należ.": each month's advance paid takes the advance due (the routine the
//     PIT-36 window uses too);
//   - the loss-of-right button ("UtrataBtn", PIT-36L): the taxpayer's two amounts to the model;
//   - the paid contributions ("sklSpol", "sklZdrow") through the contribution dialog.
// The sources of the losses of earlier years are a text of the return beside the header's
// ("Straty").
#include <cstdint>
#include <string_view>
#include <vector>

#include "windows/frame/OknoZeznania.h"

class TCustPit36L_S_LS;

namespace kalvar {

// When the button "Suma do poz. " + box shows.
enum class SumaZaliczek : std::uint8_t {
    Nigdy,
    GdyRozna,  // the total of the advances due is above 0 and differs from the box
    Zawsze,
};

// What one version of a one-person PIT-36 family form gives its window.
struct WersjaOknaPit36JednejOsoby {
    OpisOkna opis;
    OpcjeOkna opcje = {.ostrzezenia = true};
    // The form's own ticks (its statements, the reliefs used): the model's tick flags, set
    // without a recompute, so a click redisplays no amount.
    Numery kratki = {};
    void (*ustawKratke)(TCustPit36L_S_LS& pit, int n, bool stan) = nullptr;
    SumaZaliczek suma = SumaZaliczek::Nigdy;
    // The loss-of-right button "UtrataBtn" (the taxpayer's amounts, TCustPit36L).
    bool utrata = false;
    // Header texts beyond the one-person header (the title of the addition, the manager ...).
    std::vector<KontrolkaNaglowka> naglowek = {};
    // The attachment counts shown, by the names of their count labels ("PitB", "PitWZ" ...).
    std::vector<std::string_view> liczniki = {};
};

class TPit36JednaOsobaFrm : public TOknoZeznania {
    Q_OBJECT
public:
    TCustPit36L_S_LS& FPit;

    void PokazKwoty() override;

    // "Suma do poz. ": the total of the advances due into the business row's advance box.
    void WstawSumeZaliczek();
    // The taxpayer's loss-of-right amounts from the dialog (PIT-36L).
    void UtrataPrawa();
    // The taxpayer's paid health contributions from the contribution dialog.
    void SkladkiZdrowotne();

protected:
    TPit36JednaOsobaFrm(const WersjaOknaPit36JednejOsoby& wersja, std::unique_ptr<ModelOkna> model,
                        QWidget* parent);

    void TekstOpuszczony(QWidget* kontrolka) override;
    void PokazWlasne() override;

    const WersjaOknaPit36JednejOsoby& wersja() const { return wersja_; }

private:
    void PokazSume();

    const WersjaOknaPit36JednejOsoby& wersja_;
};

}  // namespace kalvar
