/*
 * Builds the 2023 PIT/ZG window's layout and box table from the 2022 version's, and registers the
 * window class for version 8. The layout lists the boxes that open a dialog, and holds the
 * function that writes a confirmed dialog's amounts into the model. The table is derived from
 * TabelaPitZG_7 by renumbering boxes, dropping the rent-and-lease row, rewording texts and
 * renaming labels. The table's edit step reads the layout, so the boxes listed there also open
 * their dialog on a click.
 */
#include "windows/attachments/pitzg/FPitZG_8Frm.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>

#include "core/Deklar.h"
#include "windows/attachments/pitzg/FPitZG_7Frm.h"

namespace kalvar {

namespace {

// The 2023 form has no row for rent and lease: the boxes after it come three numbers earlier.
const BoxNumberMap& numery() {
    // For example, box 21 of 2022 becomes 18 and box 37 becomes 34, the last box of the second
    // page below.
    static const BoxNumberMap m{Usun(18, 20), Przesun(21, 37, -3)};
    return m;
}

const UkladPitZG& uklad() {
    static const UkladPitZG u{
        .wersja = 8,
        .klasa = "TPitZG_8Frm",
        .dialogi = {{9, DialogZG::Dochody, 0},
                    {13},
                    {16, DialogZG::Dochody, 2},
                    {19, DialogZG::Dochody, 3},
                    {22},
                    {27},
                    {29},
                    {31},
                    {33, DialogZG::ZagranicaAmort}},
        .przekaz =
            [](TCustPitZG& model, const PozycjaZG& p, const WynikZG& w) {
                // The model passed in must be a TPitZG_8. Positions 9, 16 and 19 take both the
                // ordinary and the 50% parts, 33 also takes depreciation, and any number not
                // listed changes nothing.
                auto& m = static_cast<TPitZG_8&>(model);
                if (TKwotaZG* k = p.nr == 9 ? &m.Kwota9 : p.nr == 16 ? &m.Kwota16 : p.nr == 19 ? &m.Kwota19 : nullptr) {
                    k->SetPrzych00(w.przych);
                    k->SetPrzych50(w.przych50);
                    k->SetKoszty00(w.koszty);
                    k->SetKoszty50(w.koszty50);
                } else if (p.nr == 33) {
                    m.Kwota33.SetPrzych(w.przych);
                    m.Kwota33.SetKoszty(w.koszty);
                    m.Kwota33.SetAmort(w.amort);
                } else {
                    const std::map<int, TKwotaPKDS*> rekordy{
                        {13, &m.Kwota13}, {22, &m.Kwota22}, {27, &m.Kwota27}, {29, &m.Kwota29}, {31, &m.Kwota31}};
                    if (const auto it = rekordy.find(p.nr); it != rekordy.end()) {
                        it->second->SetPrzych(w.przych);
                        it->second->SetKoszty(w.koszty);
                    }
                }
            },
    };
    return u;
}

// The 2022 form's texts as the 2023 form words them, by the text or the label's name.
const std::map<std::string_view, std::string_view>& teksty() {
    static const std::map<std::string_view, std::string_view> m{
        {"C. DOCHODY Z ZAGRANICY I ZAPŁACONY PODATEK", "C. DOCHODY / PRZYCHODY Z ZAGRANICY I ZAPŁACONY PODATEK"},
        {"C.1. DOCHODY/PRZYCHODY I PODATEK ROZLICZANE W ZEZNANIU PODATKOWYM PIT-36 I PIT-36S",
         "C.1. DOCHODY / PRZYCHODY I PODATEK ROZLICZANE W ZEZNANIU PODATKOWYM PIT-36 I PIT-36S"},
        {"lblWiersz5", "4. Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy"},
        {"lblWiersz6", "5. Inne źródła"},
        {"lblRazem", "6. RAZEM\nSuma kwot z wierszy od 1 do 5."},
    };
    return m;
}

// The rows of income sources keep their place in the table: the row names follow the numbers.
const std::map<std::string_view, std::string_view>& nazwy() {
    static const std::map<std::string_view, std::string_view> m{
        {"lblWiersz5", "lblWiersz4"},
        {"lblWiersz6", "lblWiersz5"},
    };
    return m;
}

BoxTable zbudujTabele() {
    return deriveBoxTable(
        TabelaPitZG_7(), form::PITZG, 8, {{"Strona &1", {{1, 32}}}, {"Strona &2", {{33, 34}}}}, numery(),
        [](BoxTable& t, BoxDef d) -> std::optional<BoxDef> {
            // The row is dropped and the texts are matched by the 2022 names, before the renaming
            // below. If the renaming came first, the renamed fifth row would be dropped here or
            // would miss its new text.
            if (d.name == "lblWiersz4") return std::nullopt;  // rent and lease
            if (auto it = teksty().find(d.kind == BoxKind::Label ? d.name : d.label); it != teksty().end())
                d.label = it->second;
            if (auto it = nazwy().find(d.name); it != nazwy().end()) d.name = it->second;
            // The dialog's button goes with its box's new number.
            if (d.kind == BoxKind::Button) d.name = tekst(t, "btn" + std::to_string(d.nr));
            // A click on a computed income's box opens its dialog, as its "..." does.
            const auto& dialogi = uklad().dialogi;
            // These are positions 9, 13, 16 and the rest listed in the layout; a computed box with
            // no dialog is returned as it is.
            if (d.kind == BoxKind::Computed &&
                std::any_of(dialogi.begin(), dialogi.end(), [&d](const PozycjaZG& p) { return p.nr == d.nr; }))
                d = d.KlikRamki();
            return d;
        });
}

}  // namespace

const BoxTable& TabelaPitZG_8() { return TabelaWersji<zbudujTabele>(); }

const UkladPitZG& UkladPitZG_8() { return uklad(); }

// This runs during static initialisation, as the program starts, so version 8 is registered
// without any call. The flag itself is not read in this file.
const bool zarejestrowane = RejestrujWersje<TPitZG_8Frm>(form::PITZG, 8, TabelaPitZG_8);

}  // namespace kalvar
