#pragma once
// The box table of a form version: every box of its window (number, page, place in the page's
// grid, printed label, kind of control, name, format or mask, "..." button, spouse column,
// maximum length) and the pages with the box ranges to which a jump to a box leads. The one
// window kit (FormKit) builds a window's pages from it; no window is laid out by hand.
//
// A version's table is a constant of the version's window unit, registered by form kind and
// version like the models:
//
//   const kalvar::BoxTable& tabela() {
//       static const kalvar::BoxTable t{kalvar::form::PIT37, 30, {{"Strona &1", {{1, 33}}}, ...},
//                                       {Kwota(52, 2, 4, 0, "52. Przychód").Kropki(), ...}};
//       return t;
//   }
//   const bool zarejestrowana = kalvar::registerBoxTable(kalvar::form::PIT37, 30, tabela);
//
// A sibling version derives its table from the other's (deriveBoxTable), so that what the two
// versions share is written once. Box names follow the form windows' rule: "b" + n the frame,
// "F" + n the value control (or the name the table gives, such as "Pod_Nip"), "btn" + n the
// "..." button; a box of several squares has the check boxes name + "_" + k.
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvar {

enum class BoxKind : std::uint8_t {
    Amount,    // amount edit, złoty and grosze ("#,##0.00")
    Zlote,     // amount edit, whole złoty ("#,##0")
    Percent,   // amount edit, percent (",0.00 %")
    Months,    // amount edit, months ("##", two characters)
    Year,      // amount edit, year ("####", four characters)
    Computed,  // right-aligned label showing the model's screen text
    Text,      // one-line edit
    Masked,    // one-line edit with an input mask (the format, in the form layouts' notation)
    Combo,     // one-line edit with a "..." button that opens a picker
    Date,      // date edit
    Tick,      // check boxes: one per caption of the format ("1. podatnik|2. małżonek")
    Memo,      // multi-line edit
    Heading,   // a section title of the form, no frame (number 0)
    Label,     // a named label of the window (a count, a note), no frame
    Button,    // a named push button of the window placed in a box or on its own
};

// One row of a box table. Built with the constexpr helpers below:
//   Kwota(52, 2, 4, 0, "52. Przychód").Kropki().Span(2)
struct BoxDef {
    int nr = 0;    // box number; 0 for headings and elements of no box
    int page = 1;  // form page, from 1
    int row = 0;   // place in the page's grid
    int col = 0;
    int span = 1;  // columns taken; 0: the whole row
    std::string_view label;   // printed label drawn in the frame ("37. Opis"), heading text, caption
    BoxKind kind = BoxKind::Amount;
    std::string_view name;    // control name when not "F" + nr ("Pod_Nip", "FKorekta")
    std::string_view format;  // display format, input mask, or the captions of the squares
    bool dots = false;        // a "..." breakdown button "btn" + nr beside the amount
    bool spouse = false;      // the spouse's column
    int maxLength = 0;        // 0: the kind's own (2 for months, 4 for years), else no limit;
                              // for squares: how many stand in one row (0: all)
    bool frameClick = false;  // a click on the box's frame acts as its "..." does
    bool checkOnExit = false; // an amount edit that refuses a text that is no number with a
                              // message and keeps the focus (the others only beep)

    constexpr BoxDef Span(int n) const { BoxDef d = *this; d.span = n; return d; }
    constexpr BoxDef Nazwa(std::string_view n) const { BoxDef d = *this; d.name = n; return d; }
    constexpr BoxDef Format(std::string_view f) const { BoxDef d = *this; d.format = f; return d; }
    constexpr BoxDef Kropki() const { BoxDef d = *this; d.dots = true; return d; }
    constexpr BoxDef Malzonek() const { BoxDef d = *this; d.spouse = true; return d; }
    constexpr BoxDef Dlugosc(int n) const { BoxDef d = *this; d.maxLength = n; return d; }
    constexpr BoxDef KlikRamki() const { BoxDef d = *this; d.frameClick = true; return d; }
    constexpr BoxDef Sprawdzana() const { BoxDef d = *this; d.checkOnExit = true; return d; }
};

constexpr BoxDef Pole(BoxKind kind, int nr, int page, int row, int col, std::string_view label) {
    BoxDef d;
    d.nr = nr;
    d.page = page;
    d.row = row;
    d.col = col;
    d.label = label;
    d.kind = kind;
    return d;
}
constexpr BoxDef Kwota(int nr, int page, int row, int col, std::string_view label) {
    return Pole(BoxKind::Amount, nr, page, row, col, label);
}
constexpr BoxDef Zlote(int nr, int page, int row, int col, std::string_view label) {
    return Pole(BoxKind::Zlote, nr, page, row, col, label);
}
constexpr BoxDef Wyliczone(int nr, int page, int row, int col, std::string_view label) {
    return Pole(BoxKind::Computed, nr, page, row, col, label);
}
constexpr BoxDef Tekst(int nr, int page, int row, int col, std::string_view label) {
    return Pole(BoxKind::Text, nr, page, row, col, label);
}
constexpr BoxDef Kratki(int nr, int page, int row, int col, std::string_view label, std::string_view captions) {
    return Pole(BoxKind::Tick, nr, page, row, col, label).Format(captions);
}
constexpr BoxDef Naglowek(int page, int row, std::string_view text) {
    return Pole(BoxKind::Heading, 0, page, row, 0, text).Span(0);
}
// A named label of the window; in box nr's frame when nr is above 0.
constexpr BoxDef Etykieta(std::string_view nazwa, int page, int row, int col, std::string_view text, int nr = 0) {
    return Pole(BoxKind::Label, nr, page, row, col, text).Nazwa(nazwa);
}
// A named button of the window in box nr's frame (on its own when nr is 0).
constexpr BoxDef Przycisk(int nr, int page, int row, int col, std::string_view nazwa, std::string_view text) {
    return Pole(BoxKind::Button, nr, page, row, col, text).Nazwa(nazwa);
}

// One row of a table of attachment counts: its text in the label `label`, the count in the label
// `count` after it.
struct CountRow {
    std::string_view label;
    std::string_view count;
    std::string_view text;
};

// Box numbers from..to (inclusive).
struct BoxRange {
    int from = 0;
    int to = 0;
};

struct PageDef {
    std::string_view title;       // "Strona &1"
    std::vector<BoxRange> ranges; // the boxes a jump leads to on this page (none: never a target)
};

struct BoxTable {
    std::uint8_t kind = 0;  // form kind (kalvar::form)
    int version = 0;
    std::vector<PageDef> pages;
    std::vector<BoxDef> boxes;
    // Texts made for a derived table (renumbered labels); the table's views point into them,
    // so a table is moved, never copied.
    struct Texts {
        std::deque<std::string> list;
        Texts() = default;
        Texts(Texts&&) = default;
        Texts& operator=(Texts&&) = default;
        Texts(const Texts&) = delete;
        Texts& operator=(const Texts&) = delete;
    } texts = {};

    // The highest box number of the table (the size of the window's table of box controls).
    int maxBox() const;
    // The page whose ranges hold box n (from 1), or 0.
    int pageOf(int n) const;
};

// A text made for the table, kept by it (labels and names built from numbers).
std::string_view tekst(BoxTable& t, std::string s);

// The name of a box's value control ("F" + nr unless the table names it); for squares the base
// of their names.
std::string controlName(const BoxDef& d);
// The names of the check boxes of a box of squares: one caption: the name itself; more: name +
// "_" + k.
std::vector<std::string> tickNames(const BoxDef& d);
std::vector<std::string> tickCaptions(const BoxDef& d);
// Whether the box has a control the user edits (an entry of the window's table of controls).
bool isEditable(BoxKind k);
// Whether the box's value control is an amount edit.
bool isAmount(BoxKind k);
// The display format of an amount box: the table's, else the kind's.
std::string_view displayFormat(const BoxDef& d);

// A mask in the form layouts' notation ("99999999999;0;_": required digit 0, optional digit 9,
// letters L/l, letters or digits A/a, the blank character after the last ";") written as a Qt
// input mask.
std::string qtInputMask(std::string_view mask);

// How the box numbers of one version become another's: ranges of boxes moved by an offset or
// dropped (the other version has no such box). A number outside every range stays as it is.
struct BoxShift {
    BoxRange range;
    int offset = 0;
    bool dropped = false;
};
constexpr BoxShift Przesun(int from, int to, int offset) { return {{from, to}, offset, false}; }
constexpr BoxShift Usun(int from, int to) { return {{from, to}, 0, true}; }

class BoxNumberMap {
public:
    BoxNumberMap() = default;
    BoxNumberMap(std::initializer_list<BoxShift> shifts) : shifts_(shifts) {}
    // The other version's number of box n; 0 when the box is dropped. The first range that
    // holds n decides.
    int operator()(int n) const;
    // Ranges of box numbers (a list, the boxes a page's jump leads to) in the other version's
    // numbers, the dropped ones left out.
    std::vector<BoxRange> operator()(const std::vector<BoxRange>& ranges) const;

private:
    std::vector<BoxShift> shifts_;
};

// A table made from another: every box of the base passes through `zmien` with the new table
// (nothing drops the box; the copy may be changed: renumberBox gives it a new number), then the
// boxes of `dodaj` are added, and the pages are replaced.
BoxTable deriveBoxTable(const BoxTable& base, std::uint8_t kind, int version, std::vector<PageDef> pages,
                        const std::function<std::optional<BoxDef>(BoxTable& nowa, BoxDef)>& zmien,
                        std::vector<BoxDef> dodaj = {});
// The same with the base's box numbers first mapped to the new version's: a box the map drops
// is left out, the others carry their new numbers (and labels) into `zmien`.
BoxTable deriveBoxTable(const BoxTable& base, std::uint8_t kind, int version, std::vector<PageDef> pages,
                        const BoxNumberMap& numery,
                        const std::function<std::optional<BoxDef>(BoxTable& nowa, BoxDef)>& zmien,
                        std::vector<BoxDef> dodaj = {});
// The box under a new number, in the table `t` that will hold it: a label that begins with the
// old number ("52. Przychód") begins with the new one.
BoxDef renumberBox(BoxTable& t, BoxDef d, int nr);

// What a version words otherwise than its sibling: the heading with the text `from` (or the
// named label `from`) reads `to`; an empty `to` leaves it out.
struct Rewording {
    std::string_view from;
    std::string_view to;
};

// The one map from a version's table to its sibling's: box numbers (ranges moved by an offset or
// dropped, labels renumbered with them) and the wording of headings and named labels. A table
// laid out once for both versions, or derived from the other's, passes through it; the
// window's lists pass through `numbers` alike.
struct VersionMap {
    BoxNumberMap numbers = {};
    std::vector<Rewording> headings = {};
    std::vector<Rewording> labels = {};
};
// The table in the other version's numbers and words: boxes the map drops are left out, the
// others renumbered, headings and labels reworded or left out. The pages stay: each version
// gives its own.
void applyVersionMap(BoxTable& t, const VersionMap& m);
// A table derived from another through the map, with the version's own pages.
BoxTable deriveBoxTable(const BoxTable& base, std::uint8_t kind, int version, std::vector<PageDef> pages,
                        const VersionMap& m);

// What a version's table takes of its own where its form is laid out once for every version:
// the version, its pages, and the map from the numbers and words the layout is written in.
struct VersionLayout {
    int version = 0;
    std::vector<PageDef> pages = {};
    VersionMap map = {};
};
// The empty table of the form kind in the version's layout; once laid out, it passes through
// the version's map (applyVersionMap).
BoxTable versionTable(std::uint8_t kind, const VersionLayout& v);

// The attachment counts, a row each from `row` on: the text spanning `span` columns from `col`,
// the count after it.
void addCountRows(BoxTable& t, int page, int row, int col, int span, const std::vector<CountRow>& rows);

// The rows of a table laid out part by part: the next free row of each page.
class TableRows {
public:
    explicit TableRows(std::size_t pages) : rows_(pages + 1, 0) {}
    // The next free row of the page; the page's rows then go on `n` rows further.
    int operator()(int page, int n = 1);

private:
    std::vector<int> rows_;
};

// What is wrong with a table, one text per fault: names used twice (without regard to case),
// an edited box on a page other than the one its number's range leads to, or on a page with
// ranges but in none of them, ranges of two pages that overlap, a "..." button beside no
// amount edit "F" + n, a page number without a page, a box number below 1 (0 for headings,
// labels and buttons).
std::vector<std::string> boxTableProblems(const BoxTable& t);

using BoxTableSource = const BoxTable& (*)();
// Registers the table of a form kind and version (made on first use). Answers true, so that it
// can initialise a constant of the registering unit.
bool registerBoxTable(std::uint8_t kind, int version, BoxTableSource source);
// The registered table of a kind and version, or nullptr.
const BoxTable* findBoxTable(std::uint8_t kind, int version);
// Every registered table.
std::vector<const BoxTable*> allBoxTables();

}  // namespace kalvar
