#pragma once
// TOknoDlugow: the window of a bad-debt attachment (PIT/WZ, PIT/WZR). Both forms are sections of
// two debt rows (name, NIP or PESEL, document number, date of issue, amount) and a sum; their
// pages, boxes and bindings come from the model's table of sections, so the two windows differ
// only in data: the title, the note, how many rows each page takes, the activities the sections
// cover and which rows offer a tick.
//
// Row 2 of a section is shown with the box numbers of row 1, as printed; its controls are
// x + r + "Nazwa", "Nip", "Numer", "DataWyst" (x the section's letter in lower case, r the row)
// and the amount "F" + its own position. The sums show only where the model prints them (the
// person's last attachment of the kind).
#include <span>
#include <string_view>
#include <vector>

#include "model/attachments/dlugi/DlugiZalacznika.h"
#include "windows/attachments/OknoZalacznika.h"

namespace kalvar {

struct UkladDlugow {
    std::uint8_t rodzaj = 0;
    int wersja = 0;
    std::span<const TSekcjaDlugow> sekcje;
    std::string_view klasa;
    std::string_view tytul;
    // The returns the attachment goes with ("Załącznik do zeznań ...").
    std::string_view uwaga;
    // Debt rows on each page, in the order of the sections.
    std::vector<int> wierszeNaStronie;
    // The activity of each group of four sections (B-E, F-I, ...).
    std::vector<std::string_view> dzialalnosci;
    // Sections from B whose rows offer their tick, and its caption.
    int sekcjeZeZnacznikami = 0;
    std::string_view znacznik = {};
};

BoxTable TabelaDlugow(const UkladDlugow& u);
OpisOkna OpisDlugow(const BoxTable& t, const UkladDlugow& u);
// The tick of row r of section k ("b_1" ...).
std::string NazwaZnacznikaDlugu(const TSekcjaDlugow& s, int r);

class TOknoDlugow : public TOknoZalacznika {
    Q_OBJECT
protected:
    TOknoDlugow(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, const UkladDlugow& u, QWidget* parent);

    TZalacznikDlugow& dlugi() const { return static_cast<TZalacznikDlugow&>(zal()); }
    // Whether the rows' ticks are offered now; hidden ones keep what is stored.
    virtual bool ZnacznikiWidoczne() const { return true; }
    void PokazWlasne() override;

private:
    const UkladDlugow& uklad_;
};

}  // namespace kalvar
