#pragma once
// Repeated rows of a form (the debts of a list, the permits of a zone, the children, the donees):
// one description of a row gives the box-table entries of every row, their box numbers and the
// names of their controls, so that a form of 24 such rows writes its row once.
//
//   RowRecord dlug;
//   dlug.lines = 2;
//   dlug.caption = "{r}.";                                          // a label "lblWiersz" + r
//   dlug.fields = {RowField::Of(BoxKind::Text, "w{r}Nazwa", 40, 4, "Nazwa wierzyciela").At(0, 1, 5),
//                  RowField::Of(BoxKind::Date, "w{r}Data", 41, 4, "Data").At(0, 6, 2),
//                  RowField::Of(BoxKind::Amount, "", 42, 4, "Kwota").At(1, 1, 3).Kropki(),
//                  RowField::Of(BoxKind::Tick, "w{r}Ulga", 43, 4, "Ulga", "1. tak").At(1, 4, 2)};
//   addRows(tabela, wiersze, strona, dlug, 1, 24);   // boxes 40-43 in row 1, 44-47 in row 2, ...
//
// A field's box in row r is first + stride * (r - 1), or what its rule `box` answers where the form
// numbers its rows otherwise. "{r}" in a name or a text stands for the row's number, "{R}" for its
// letter (A for row 1, where the form names its blocks by letters). A field
// without a name is the box's own "F" + n. A box field's label is "n. " + its description ("n."
// without one). Labels and buttons stand in the frame of the field's box when they have one
// (first above 0 or a rule), else on their own in the row.
//
// The window binds the fields of the rows to its model by the same description (see
// windows/attachments/WierszeZalacznika.h).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/kit/BoxTable.h"

namespace kalvar {

struct RowField {
    BoxKind kind = BoxKind::Amount;
    std::string_view name;  // pattern of the control's name; empty: "F" + n
    int first = 0;          // the box of row 1 (0: no box)
    int stride = 0;         // the boxes between two rows
    std::string_view label; // the description after the number; a label's or button's text
    std::string_view format;  // format, mask, or the captions of the squares
    int line = 0;           // the grid row within the record's rows
    int col = 0;
    int span = 1;
    int maxLength = 0;
    bool dots = false;
    bool spouse = false;
    std::function<int(int r)> box = {};  // the box of row r where no formula gives it

    static RowField Of(BoxKind kind, std::string_view name, int first, int stride, std::string_view label = {},
                       std::string_view format = {}) {
        return {.kind = kind, .name = name, .first = first, .stride = stride, .label = label, .format = format};
    }
    RowField At(int line_, int col_, int span_ = 1) const {
        RowField f = *this;
        f.line = line_;
        f.col = col_;
        f.span = span_;
        return f;
    }
    RowField Kropki() const { RowField f = *this; f.dots = true; return f; }
    RowField Malzonek() const { RowField f = *this; f.spouse = true; return f; }
    RowField Dlugosc(int n) const { RowField f = *this; f.maxLength = n; return f; }
    RowField Pozycja(std::function<int(int r)> rule) const { RowField f = *this; f.box = std::move(rule); return f; }

    // The field's box in row r (0: none).
    int boxOf(int r) const;
    // The field's control name in row r (the name of its box's value control).
    std::string nameOf(int r) const;
};

struct RowRecord {
    std::vector<RowField> fields;
    int lines = 1;                 // grid rows one record takes
    std::string_view caption = {}; // a label in column 0 of the record's first line ("D.{r}."), none when empty
    std::string_view captionName = "lblWiersz{r}";  // the caption's name
    // Every row's box labels carry row 1's numbers, as a form that prints its repeated rows
    // with the same numbers shows them; the boxes keep their own numbers.
    bool row1Numbers = false;

    // The field whose name pattern is `name`, or nullptr.
    const RowField* field(std::string_view name) const;
};

// "{r}" in the pattern replaced by r.
std::string rowText(std::string_view pattern, int r);

// The box-table entries of rows from..to (from 1) on the page, each record on the page's next
// free rows.
void addRows(BoxTable& t, TableRows& rows, int page, const RowRecord& record, int from, int to);

}  // namespace kalvar
