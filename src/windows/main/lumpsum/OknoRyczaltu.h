#pragma once
// TOknoRyczaltu: what the windows of the lump-sum returns (PIT-28, PIT-28S) add to the frame of
// a main return. The "..." of a revenue box taxed at one rate opens the monthly revenue of that
// box (TRyczMiesFrm) and puts the sum of the twelve months into the box; "Wstaw kwoty ->" writes
// one amount into a range of the monthly lump sums, box by box as if typed; "»" beside the lump
// sum paid puts the sum of the monthly lump sums there.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "windows/frame/OknoZeznania.h"

namespace kalvar {

// What a lump-sum family gives the shared part of its window.
struct DaneRyczaltu {
    // The revenue boxes with a monthly revenue, and the rate each shows in the dialog's caption.
    std::map<int, const char*> stawki;
    // The lump sum of January (December is 11 boxes on) and the lump sum paid.
    int styczen = 0;
    int zaplacony = 0;
};

// The header of the lump-sum forms: that of a form of one person, with the KRS number, the
// PIT/D information and the succession administrator named as these forms name them (a form
// passes over the controls it has not).
std::vector<KontrolkaNaglowka> NaglowekRyczaltu();

class TOknoRyczaltu : public TOknoZeznania {
    Q_OBJECT
public:
    // One amount into a range of months.
    void WstawKwoty();
    // The sum of the monthly lump sums into the lump sum paid.
    void WstawSumeMiesiecy();

protected:
    TOknoRyczaltu(OpisOkna opis, std::unique_ptr<ModelOkna> model, DaneZeznania dane, OpcjeOkna opcje,
                  DaneRyczaltu ryczalt, QWidget* parent);

    // The sum of the monthly lump sums, as the family's model gives it.
    virtual Currency SumaRyczaltuMies() const = 0;

private:
    DaneRyczaltu ryczalt_;
};

}  // namespace kalvar
