/*
 * Builds the four-column advances table. Column q pairs the model's anchor at index q with caption
 * q of kPodpisy, so the two arrays must keep the same order. Each column's unit comes from the
 * model's value type of that column's month-1 box. "Zapłac. = Należ." comes first in the button
 * row, followed by the form's own buttons in the order given.
 */
#include "windows/pit36/ZaliczkiPit36.h"

#include "model/PitGL.h"
#include "windows/pit36/UkladPit36.h"

namespace kalvar::pit36 {

MonthlyTable Zaliczki(const TPitGL& model, const std::array<TKolumnaMiesieczna, 4>& kolumny, const TabelaZaliczek& z) {
    constexpr std::array<std::string_view, 4> kPodpisy{"Należna zaliczka", "Należny podatek (art. 30g)",
                                                       "Zapłacony podatek (art. 30g)", "Zapłacona zaliczka"};
    MonthlyTable t{.quantities = {}, .captionSpan = 2, .spouse = z.malzonek, .heading = z.naglowek};
    for (std::size_t q = 0; q < kolumny.size(); ++q)
        t.quantities.push_back(
            {.column = kolumny[q], .caption = kPodpisy[q], .kind = rodzajKwoty(model, kolumny[q].Miesiac(1))});
    t.buttons.emplace_back(z.zaplacone, "Zapłac. = Należ.");
    t.buttons.insert(t.buttons.end(), z.przyciski.begin(), z.przyciski.end());
    return t;
}

}  // namespace kalvar::pit36
