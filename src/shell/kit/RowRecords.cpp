#include "shell/kit/RowRecords.h"

namespace kalvar {

std::string rowText(std::string_view pattern, int r) {
    std::string out;
    constexpr std::string_view mark = "{r}";
    std::size_t from = 0;
    for (std::size_t at; (at = pattern.find(mark, from)) != std::string_view::npos; from = at + mark.size())
        out.append(pattern.substr(from, at - from)).append(std::to_string(r));
    return out.append(pattern.substr(from));
}

int RowField::boxOf(int r) const {
    if (box) return box(r);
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
            const bool free = f.kind == BoxKind::Label || f.kind == BoxKind::Button || f.kind == BoxKind::Heading;
            std::string label = rowText(f.label, r);
            const int shown = f.printed ? f.printed(r) : n;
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
