#pragma once
// TPit36Frm: the window of a PIT-36 return, one for both form versions. Each version unit
// (FPit36_30Frm, FPit36_31Frm) gives its box table and its lists (WersjaOknaPit36); what PIT-36
// adds to the frame of a main return is here: the filing method, the art. 29 ust. 4 ticks and the
// ticks of parts C and D (the PIT/Z ones recompute at once), each person's income sources partly
// carried from the person's PIT/ZG or PIT/DS, the refund account and the large-family card.
#include <string>
#include <string_view>
#include <vector>

#include "windows/frame/OknoZeznania.h"

class QMenu;
class TCustPit36;

namespace kalvar {

// What one PIT-36 version gives its window.
struct WersjaOknaPit36 {
    OpisOkna opis;
    // Controls of the spouse's part enabled while the spouse files with the taxpayer.
    std::vector<std::string_view> wlaczoneMalzonka;
    // Further controls shown only while the spouse files with the taxpayer.
    std::vector<std::string_view> widoczneMalzonka;
    // The ticks of parts C and D, and those of them that take a part of the person's PIT/Z.
    Numery kratki;
    Numery kratkiPitZ;
    // The boxes whose buttons open the loss-of-right dialog of the taxpayer and of the spouse,
    // and the box the sum of the advances goes into.
    int utrataPod = 0;
    int utrataMal = 0;
    // The count of PIT/WZ among the attachment counts.
    bool pitWZ = false;
    int sumaZaliczek = 0;
    // The chosen filing method's caption in bold (the form of 2023 marks it so).
    bool sposobPogrubiony = false;
};

// What a version's window shows, hides or locks of its boxes as the model stands, after every
// recompute: the boxes in use with their edit, frame and "..." (zKropkami), with edit and frame
// (aktywne, and the boxes of `zapisywane` that the model saves and loads: the typed months
// among the computed totals), with the edit alone (tylkoPole); the income sources partly carried
// from the person's PIT/ZG or PIT/DS; the boxes locked while a PIT/D is attached.
struct RegulyPit36 {
    Numery zrodlaZG;
    Numery zrodlaDS;
    Numery zPitD;
    Numery zKropkami;
    Numery aktywne;
    std::vector<BoxRange> zapisywane;
    Numery tylkoPole;
};
std::vector<RegulaPol> Reguly(const TCustPit36& model, const RegulyPit36& r);

class TPit36Frm : public TOknoZeznania {
    Q_OBJECT
public:
    TCustPit36& FPit;

    // The menus of the taxpayer's and the spouse's employment costs, and the "Wstaw" menus
    // that put the person's advances due from business activity into the person's box of
    // business advances.
    QMenu* PodKosztyMnu;
    QMenu* MalKosztyMnu;
    QMenu* PodZaliczMnu;
    QMenu* MalZaliczMnu;

    // The person's loss-of-right amounts ("P" the taxpayer, "M" the spouse) from the dialog.
    void UtrataPrawa(const std::string& osoba);
    // The sum of the advances into its box, once the user confirms it belongs there.
    void WstawSumeZaliczek(int n);

    // The buttons of the advances follow the amounts.
    void PokazKwoty() override;

protected:
    TPit36Frm(const WersjaOknaPit36& wersja, std::unique_ptr<ModelOkna> model, QWidget* parent);

    // The sources of the losses of earlier years, texts of the return beside the header's.
    void TekstOpuszczony(QWidget* kontrolka) override;
    void PokazWlasne() override;

private:
    QMenu* MenuZaliczek(std::string_view przycisk, std::string_view nazwaMenu, std::string_view pozycja, int osoba);

    bool sposobPogrubiony_;
};

}  // namespace kalvar
