#pragma once
// A monthly table of a form laid out from the model's anchors: one or more quantities (advance
// due, advance paid, the lump sum of the month ...) by the twelve months, each quantity a column
// of the model (TKolumnaMiesieczna: months I-VI from the box of month I, months VII-XII and the
// total from the box of month VII). The form prints the year in two halves, and so does the
// window: the first half's row of every quantity, then the second half's, the total after
// December; a caption of the quantity before its months when the table gives it room.
//
//   MonthlyTable zaliczki;
//   zaliczki.heading = "L. ZALICZKI";
//   zaliczki.buttons = {{"WstawZaplZaliczPodBtn", "Zapłac. = Należ."}};
//   zaliczki.captionSpan = 2;
//   zaliczki.quantities = {{{320, 344}, "Należna zaliczka"}, {{338, 365}, "Zapłacona zaliczka"}};
//   addMonthlyTable(tabela, wiersze, 7, zaliczki);
//
// The window's actions on such a table (one amount into a range of months, "Zapłac. = Należ.")
// are the frame's (windows/frame/MiesiaceOkna.h).
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "model/TabelaMiesieczna.h"
#include "shell/kit/BoxTable.h"

namespace kalvar {

// The months as the forms' rows name them ("Styczeń" ... "Grudzień").
extern const std::array<std::string_view, 12> kMonthNames;

struct MonthQuantity {
    TKolumnaMiesieczna column;
    std::string_view caption = {};  // before the months (when the table has a caption column)
    BoxKind kind = BoxKind::Amount; // the months' boxes
    bool total = true;              // the computed total after December
};

struct MonthlyTable {
    std::vector<MonthQuantity> quantities;
    const std::array<std::string_view, 12>* months = &kMonthNames;  // the months' labels
    int captionSpan = 0;             // columns of the quantities' captions (0: none)
    bool spouse = false;             // the spouse's table: its boxes are the spouse's column
    std::string_view heading = {};   // the section's title above the table (none when empty)
    // Named buttons of the window on a row of their own above the months (name, text).
    std::vector<std::pair<std::string_view, std::string_view>> buttons = {};
    // Months on one row: 6 prints the year in two halves; the one-person forms print it four
    // months a row (a divisor of twelve).
    int monthsPerRow = 6;
};

// The table on the page's next free rows: heading, buttons, then per part of the year (a half,
// or monthsPerRow months) a row per quantity. The label of a month's box is "n. " + the month's name, of a total "n. Razem"; the
// caption of a quantity is the label "lblMies" + the box of the first month of its row.
void addMonthlyTable(BoxTable& t, TableRows& rows, int page, const MonthlyTable& m);

}  // namespace kalvar
