/*
 * Appends the boxes of a monthly table to a box table, taking the page's next rows from the row
 * counter. An optional heading row and a row of named buttons come first, then one row per
 * quantity for each part of the year, each part holding monthsPerRow months. In the spouse's table
 * every added box is the spouse's version.
 */
#include "shell/kit/MonthlyTable.h"

#include <string>

namespace kalvar {

const std::array<std::string_view, 12> kMonthNames = {"Styczeń", "Luty",     "Marzec",   "Kwiecień",
                                                      "Maj",     "Czerwiec", "Lipiec",   "Sierpień",
                                                      "Wrzesień", "Październik", "Listopad", "Grudzień"};

void addMonthlyTable(BoxTable& t, TableRows& rows, int page, const MonthlyTable& m) {
    if (!m.heading.empty()) t.boxes.push_back(Naglowek(page, rows(page), m.heading));
    if (!m.buttons.empty()) {
        const int r = rows(page);
        int col = 0;
        for (const auto& [name, text] : m.buttons) t.boxes.push_back(Przycisk(0, page, r, col++, name, text));
    }
    const int quantities = static_cast<int>(m.quantities.size());
    const int perRow = m.monthsPerRow;
    // Example: 6 months a row gives 2 parts, 4 a row gives 3.
    const int parts = 12 / perRow;
    const int first = rows(page, parts * quantities);
    const auto add = [&t, &m](BoxDef d) { t.boxes.push_back(m.spouse ? d.Malzonek() : d); };
    for (int part = 0; part < parts; ++part)
        for (int q = 0; q < quantities; ++q) {
            const MonthQuantity& k = m.quantities[static_cast<std::size_t>(q)];
            // With 2 quantities at 6 a row the rows run: first half quantity 1, first half
            // quantity 2, second half quantity 1, second half quantity 2.
            const int r = first + part * quantities + q;
            if (m.captionSpan > 0)
                add(Etykieta(tekst(t, "lblMies" + std::to_string(k.column.Miesiac(1 + perRow * part))), page, r, 0,
                             k.caption)
                        .Span(m.captionSpan));
            for (int i = 0; i < perRow; ++i) {
                const int month = 1 + perRow * part + i;
                const int n = k.column.Miesiac(month);
                add(Pole(k.kind, n, page, r, m.captionSpan + i,
                         tekst(t, std::to_string(n) + ". " + std::string((*m.months)[static_cast<std::size_t>(month - 1)]))));
            }
            // The total goes only on the last part's row, in the column after its months.
            if (part == parts - 1 && k.total)
                add(Wyliczone(k.column.Razem(), page, r, m.captionSpan + perRow,
                              tekst(t, std::to_string(k.column.Razem()) + ". Razem")));
        }
}

}  // namespace kalvar
