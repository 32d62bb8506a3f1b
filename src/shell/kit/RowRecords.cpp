/*
 * Turns one row description into box-table entries for a range of rows. rowText fills the "{r}"
 * and "{R}" marks of names and texts, and RowField::boxOf and nameOf give a field's box number and
 * control name in row r. addRows asks TableRows for each record's grid rows, then pushes an
 * optional caption label and one entry per field.
 */
#include "shell/kit/RowRecords.h"

namespace kalvar {

namespace {

// Copies the pattern with every non-overlapping occurrence of mark replaced, scanning left to
// right; "w{r}Nazwa" with "{r}" and "3" gives "w3Nazwa", and a pattern without the mark comes back
// unchanged.
std::string replaced(std::string_view pattern, std::string_view mark, const std::string& by) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = pattern.find(mark, from)) != std::string_view::npos; from = at + mark.size())
        out.append(pattern.substr(from, at - from)).append(by);
    return out.append(pattern.substr(from));
}

}  // namespace

std::string rowText(std::string_view pattern, int r) {
    const std::string digits = replaced(pattern, "{r}", std::to_string(r));
    // Row 1 gives 'A', row 2 'B' and so on; the digit pass runs first, so the letter pass works on
    // the text with the number already in place.
    return replaced(digits, "{R}", std::string(1, static_cast<char>('A' + r - 1)));
}

int RowField::boxOf(int r) const {
    if (box) return box(r);
    // For example, first 40 and stride 4 give 40, 44 and 48 for rows 1 to 3; a first of 0 means no
    // box whatever the stride, and a rule in `box` overrides both.
    return first > 0 ? first + stride * (r - 1) : 0;
}

std::string RowField::nameOf(int r) const {
    if (!name.empty()) return rowText(name, r);
    return "F" + std::to_string(boxOf(r));
}

const RowField* RowRecord::field(std::string_view name) const {
    for (const RowField& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

void addRows(BoxTable& t, TableRows& rows, int page, const RowRecord& record, int from, int to) {
    for (int r = from; r <= to; ++r) {
        const int base = rows(page, record.lines);
        if (!record.caption.empty())
            t.boxes.push_back(Etykieta(tekst(t, rowText(record.captionName, r)), page, base, 0,
                                       tekst(t, rowText(record.caption, r))));
        for (const RowField& f : record.fields) {
            const int n = f.boxOf(r);
            // Labels, buttons and headings keep their text as it is; every other kind with a box
            // gets the "n." prefix.
            const bool free = f.kind == BoxKind::Label || f.kind == BoxKind::Button || f.kind == BoxKind::Heading;
            std::string label = rowText(f.label, r);
            // With row1Numbers, row 3 of a field with first 40 and stride 4 shows "40." in its
            // label while its box stays 48.
            const int shown = record.row1Numbers ? f.boxOf(1) : n;
            if (!free && n > 0) label = std::to_string(shown) + "." + (label.empty() ? "" : " " + label);
            BoxDef d = Pole(f.kind, n, page, base + f.line, f.col, tekst(t, std::move(label)))
                           .Span(f.span)
                           .Format(f.format)
                           .Dlugosc(f.maxLength);
            if (!f.name.empty()) d = d.Nazwa(tekst(t, f.nameOf(r)));
            if (f.dots) d = d.Kropki();
            if (f.spouse) d = d.Malzonek();
            t.boxes.push_back(d);
        }
    }
}

}  // namespace kalvar
