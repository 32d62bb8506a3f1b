/*
 * Lookups over a table's boxes and pages, control names and formats worked out from a box's kind,
 * the conversion of a form-layout mask to a Qt input mask, the building of one version's table
 * from another's through a box-number map and rewordings, a consistency check, and a process-wide
 * registry keyed by form kind and version. New label texts are stored in the table's deque
 * `texts`, and its boxes hold views into them. Pushing at the back of a deque leaves its earlier
 * strings in place, so those views stay valid while the table lives. The registry keeps source
 * functions and calls one on each lookup.
 */
#include "shell/kit/BoxTable.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "platform/Text.h"

namespace kalvar {

// Scans every box, so a table with no boxes, or with only boxes numbered 0, gives 0.
int BoxTable::maxBox() const {
    int n = 0;
    for (const BoxDef& d : boxes) n = std::max(n, d.nr);
    return n;
}

// The first page in order whose range holds n wins, and pages count from 1, so 0 means none. With
// pages {{1,33}} and {{34,60}}, pageOf(40) stops at p=1 and answers 2.
int BoxTable::pageOf(int n) const {
    for (std::size_t p = 0; p < pages.size(); ++p)
        for (const BoxRange& r : pages[p].ranges)
            if (n >= r.from && n <= r.to) return static_cast<int>(p) + 1;
    return 0;
}

// The view points into the string now kept by the table's deque, not into the argument.
std::string_view tekst(BoxTable& t, std::string s) {
    t.texts.list.push_back(std::move(s));
    return t.texts.list.back();
}

// A box 52 with no name gives "F52"; a given name is used as it is.
std::string controlName(const BoxDef& d) {
    if (!d.name.empty()) return std::string(d.name);
    return "F" + std::to_string(d.nr);
}

// Splits at every '|'. "1. podatnik|2. małżonek" gives two captions, an empty format gives one
// empty caption, and a trailing '|' gives a trailing empty one.
std::vector<std::string> tickCaptions(const BoxDef& d) {
    std::vector<std::string> out;
    std::string_view rest = d.format;
    while (true) {
        const auto bar = rest.find('|');
        out.emplace_back(rest.substr(0, bar));
        if (bar == std::string_view::npos) break;
        rest.remove_prefix(bar + 1);
    }
    return out;
}

// There is always at least one caption, so there is at least one name. Base "F7" with two captions
// gives "F7_1" and "F7_2".
std::vector<std::string> tickNames(const BoxDef& d) {
    const std::size_t n = tickCaptions(d).size();
    const std::string base = controlName(d);
    if (n == 1) return {base};
    std::vector<std::string> out;
    for (std::size_t k = 1; k <= n; ++k) out.push_back(base + "_" + std::to_string(k));
    return out;
}

bool isAmount(BoxKind k) {
    switch (k) {
    case BoxKind::Amount:
    case BoxKind::Zlote:
    case BoxKind::Percent:
    case BoxKind::Months:
    case BoxKind::Year:
        return true;
    default:
        return false;
    }
}

bool isEditable(BoxKind k) {
    switch (k) {
    case BoxKind::Computed:
    case BoxKind::Heading:
    case BoxKind::Label:
    case BoxKind::Button:
        return false;
    default:
        return true;
    }
}

// A format set in the table is returned for any kind; only an empty one falls back to the kind's
// default, which is empty for kinds other than the five amount kinds.
std::string_view displayFormat(const BoxDef& d) {
    if (!d.format.empty()) return d.format;
    switch (d.kind) {
    case BoxKind::Amount: return "#,##0.00";
    case BoxKind::Zlote: return "#,##0";
    case BoxKind::Percent: return ",0.00 %";
    case BoxKind::Months: return "##";
    case BoxKind::Year: return "####";
    default: return {};
    }
}

std::string qtInputMask(std::string_view mask) {
    // Sections: the mask, whether literals are saved (no meaning here), the blank character.
    std::vector<std::string_view> sections;
    {
        // A backslash skips the character after it, so an escaped ';' does not end a section. The
        // pass with i equal to the size closes the last section, so even an empty mask yields one
        // section.
        std::size_t start = 0;
        for (std::size_t i = 0; i <= mask.size(); ++i) {
            if (i < mask.size() && mask[i] == '\\') {
                ++i;
                continue;
            }
            if (i == mask.size() || mask[i] == ';') {
                sections.push_back(mask.substr(start, i - start));
                start = i + 1;
            }
        }
    }
    const std::string_view m = sections.empty() ? std::string_view() : sections[0];
    // Characters Qt reads as mask commands; a literal one is written with a backslash before it so
    // that Qt keeps it literal.
    const std::string_view qtSpecial = "AaNnXx90Dd#HhBb><!{}[]\\";
    std::string out;
    for (std::size_t i = 0; i < m.size(); ++i) {
        const char c = m[i];
        switch (c) {
        case '0': out += '9'; break;  // a digit that must be typed
        case '9': out += '0'; break;  // a digit that may be left out
        case 'L': out += 'A'; break;
        case 'l': out += 'a'; break;
        case 'A': out += 'N'; break;
        case 'a': out += 'n'; break;
        case 'C': out += 'X'; break;
        case 'c': out += 'x'; break;
        case '#': out += '#'; break;
        case '>':
        case '<': out += c; break;
        case '!': break;  // trimming of leading blanks: Qt trims nothing anyway
        // An escaped character stays literal, escaped again only where Qt would read it as a
        // command; a lone backslash at the end is dropped.
        case '\\':
            if (i + 1 < m.size()) {
                ++i;
                if (qtSpecial.find(m[i]) != std::string_view::npos) out += '\\';
                out += m[i];
            }
            break;
        default:
            if (qtSpecial.find(c) != std::string_view::npos) out += '\\';
            out += c;
        }
    }
    // "99999999999;0;_" maps each optional 9 to Qt's 0, giving "00000000000;_". Without a
    // non-empty third section the blank is '_'.
    const std::string_view blank = sections.size() >= 3 && !sections[2].empty() ? sections[2].substr(0, 1) : "_";
    return out + ";" + std::string(blank);
}

// The label must begin with the old number followed directly by '.': for old number 52, "52.
// Przychód" becomes "60. Przychód" under 60, but "520. X" is left alone. The new text goes into
// t's deque, so t must be the table that keeps the box.
BoxDef renumberBox(BoxTable& t, BoxDef d, int nr) {
    const std::string old = std::to_string(d.nr);
    if (d.label.substr(0, old.size()) == old && d.label.size() > old.size() && d.label[old.size()] == '.') {
        t.texts.list.push_back(std::to_string(nr) + std::string(d.label.substr(old.size())));
        d.label = t.texts.list.back();
    }
    d.nr = nr;
    return d;
}

// With Przesun(10,20,2), 15 maps to 17; with Usun(3,3), 3 maps to 0; a number outside every shift
// stays itself.
int BoxNumberMap::operator()(int n) const {
    for (const BoxShift& s : shifts_)
        if (n >= s.range.from && n <= s.range.to) return s.dropped ? 0 : n + s.offset;
    return n;
}

// Expands each range to single numbers and maps them, dropping results of 0 or below. It then
// sorts, removes duplicates and merges runs: {1,5} under Usun(3,3) gives 1,2,4,5, so {1,2},{4,5}.
// The work grows with how many numbers the ranges hold.
std::vector<BoxRange> BoxNumberMap::operator()(const std::vector<BoxRange>& ranges) const {
    std::vector<int> numbers;
    for (const BoxRange& r : ranges)
        for (int n = r.from; n <= r.to; ++n)
            if (const int m = (*this)(n); m > 0) numbers.push_back(m);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    std::vector<BoxRange> out;
    for (int n : numbers) {
        if (!out.empty() && out.back().to + 1 == n)
            out.back().to = n;
        else
            out.push_back({n, n});
    }
    return out;
}

// Each row is two labels on one grid row: the text spanning `span` columns, then the count with
// empty text in the column after. Only the rows' views are stored, so their texts must outlive the
// table.
void addCountRows(BoxTable& t, int page, int row, int col, int span, const std::vector<CountRow>& rows) {
    for (const CountRow& c : rows) {
        t.boxes.push_back(Etykieta(c.label, page, row, col, c.text).Span(span));
        t.boxes.push_back(Etykieta(c.count, page, row++, col + span, ""));
    }
}

// rows_ has pages+1 entries, so pages index from 1 directly; .at throws std::out_of_range beyond
// that. With a free row of 3 and n=2 it answers 3, and the page's next free row becomes 5.
int TableRows::operator()(int page, int n) {
    int& r = rows_.at(static_cast<std::size_t>(page));
    const int free = r;
    r += n;
    return free;
}

BoxTable deriveBoxTable(const BoxTable& base, std::uint8_t kind, int version, std::vector<PageDef> pages,
                        const BoxNumberMap& numery,
                        const std::function<std::optional<BoxDef>(BoxTable& nowa, BoxDef)>& zmien,
                        std::vector<BoxDef> dodaj) {
    // Numbered boxes are mapped before `zmien` sees them: a dropped one returns nullopt, and a
    // moved one is renumbered into the new table so that its new label lives there. Boxes numbered
    // 0 pass through unmapped.
    return deriveBoxTable(
        base, kind, version, std::move(pages),
        [&numery, &zmien](BoxTable& nowa, BoxDef d) -> std::optional<BoxDef> {
            if (d.nr > 0) {
                const int n = numery(d.nr);
                if (n == 0) return std::nullopt;
                if (n != d.nr) d = renumberBox(nowa, d, n);
            }
            return zmien(nowa, d);
        },
        std::move(dodaj));
}

// The base's boxes go through `zmien` in order, a nullopt leaving the box out, then `dodaj` is
// appended unchanged. Copied boxes keep their views, which may point into base's texts, so base
// must outlive the result.
BoxTable deriveBoxTable(const BoxTable& base, std::uint8_t kind, int version, std::vector<PageDef> pages,
                        const std::function<std::optional<BoxDef>(BoxTable& nowa, BoxDef)>& zmien,
                        std::vector<BoxDef> dodaj) {
    BoxTable t;
    t.kind = kind;
    t.version = version;
    t.pages = std::move(pages);
    for (const BoxDef& d : base.boxes)
        if (auto changed = zmien(t, d)) t.boxes.push_back(*changed);
    for (const BoxDef& d : dodaj) t.boxes.push_back(d);
    return t;
}

namespace {
// The rewording of `text`, or nullptr when the map has none.
const Rewording* reworded(const std::vector<Rewording>& r, std::string_view text) {
    // Linear search; the first rewording with that text decides.
    const auto it = std::find_if(r.begin(), r.end(), [text](const Rewording& w) { return w.from == text; });
    return it == r.end() ? nullptr : &*it;
}
}  // namespace

// Numbers are mapped as in deriveBoxTable; then a heading is looked up by its label and a label by
// its name. An empty `to` drops the box, any other replaces the label. The loop works on copies,
// so renumberBox can add texts to t meanwhile.
void applyVersionMap(BoxTable& t, const VersionMap& m) {
    std::vector<BoxDef> boxes;
    boxes.reserve(t.boxes.size());
    for (BoxDef d : t.boxes) {
        if (d.nr > 0) {
            const int n = m.numbers(d.nr);
            if (n == 0) continue;
            if (n != d.nr) d = renumberBox(t, d, n);
        }
        if (const Rewording* w = d.kind == BoxKind::Heading                     ? reworded(m.headings, d.label)
                                 : d.kind == BoxKind::Label ? reworded(m.labels, d.name)
                                                            : nullptr) {
            if (w->to.empty()) continue;
            d.label = w->to;
        }
        boxes.push_back(d);
    }
    t.boxes = std::move(boxes);
}

BoxTable deriveBoxTable(const BoxTable& base, std::uint8_t kind, int version, std::vector<PageDef> pages,
                        const VersionMap& m) {
    // Copies every base box unchanged; applyVersionMap then renumbers and rewords, storing new
    // labels in the new table.
    BoxTable t = deriveBoxTable(base, kind, version, std::move(pages),
                                [](BoxTable&, BoxDef d) -> std::optional<BoxDef> { return d; });
    applyVersionMap(t, m);
    return t;
}

// Carries only kind, version and pages; the map is not applied here, since the caller adds the
// boxes first and then calls applyVersionMap with v.map.
BoxTable versionTable(std::uint8_t kind, const VersionLayout& v) {
    BoxTable t;
    t.kind = kind;
    t.version = v.version;
    t.pages = v.pages;
    return t;
}

std::vector<std::string> boxTableProblems(const BoxTable& t) {
    std::vector<std::string> out;
    const auto box = [](const BoxDef& d) {
        return d.nr > 0 ? "box " + std::to_string(d.nr) : "\"" + std::string(d.label) + "\"";
    };

    // Names, without regard to case.
    std::map<std::string, std::string> names;  // upper-cased name -> where
    std::set<int> frames;
    // Names are compared upper-cased, so "f52" and "F52" collide; the fault names the first holder
    // and the new one.
    const auto name = [&](const std::string& n, const BoxDef& d) {
        const std::string key = upperPl(n);
        const auto [it, fresh] = names.emplace(key, box(d));
        if (!fresh) out.push_back("name " + n + " used twice (" + it->second + ", " + box(d) + ")");
    };
    for (const BoxDef& d : t.boxes) {
        if (d.page < 1 || d.page > static_cast<int>(t.pages.size()))
            out.push_back(box(d) + ": page " + std::to_string(d.page) + " does not exist");
        // Headings, labels and buttons may be numbered 0; a heading must be.
        const bool free = d.kind == BoxKind::Heading || d.kind == BoxKind::Label || d.kind == BoxKind::Button;
        if (d.nr < (free ? 0 : 1) || (d.kind == BoxKind::Heading && d.nr != 0))
            out.push_back(box(d) + ": wrong box number " + std::to_string(d.nr));
        if ((d.kind == BoxKind::Label || d.kind == BoxKind::Button) && d.name.empty())
            out.push_back(box(d) + ": a label or button without a name");
        // A frame is named once per box number, so a label or button sharing a box's frame does
        // not count as a second "b" + n.
        if (d.nr > 0 && frames.insert(d.nr).second) name("b" + std::to_string(d.nr), d);
        if (d.kind == BoxKind::Tick) {
            for (const std::string& n : tickNames(d)) name(n, d);
        } else if (d.kind != BoxKind::Heading || !d.name.empty()) {
            name(controlName(d), d);
        }
        if (d.dots) {
            if (!isAmount(d.kind) || controlName(d) != "F" + std::to_string(d.nr))
                out.push_back(box(d) + ": button btn" + std::to_string(d.nr) + " beside no amount edit F" +
                              std::to_string(d.nr));
            name("btn" + std::to_string(d.nr), d);
        }
    }

    // The jump to a box must lead to the page the box is on.
    for (const BoxDef& d : t.boxes) {
        // Only edited, numbered boxes are checked. A box 40 on page 1 whose number lies in page
        // 2's ranges is reported, and so is one outside every range on a page that has ranges.
        if (!isEditable(d.kind) || d.nr < 1) continue;
        const int target = t.pageOf(d.nr);
        const bool pageHasRanges = d.page >= 1 && d.page <= static_cast<int>(t.pages.size()) &&
                                   !t.pages[static_cast<std::size_t>(d.page - 1)].ranges.empty();
        if (target != 0 && target != d.page)
            out.push_back(box(d) + " is on page " + std::to_string(d.page) + " but the jump leads to page " +
                          std::to_string(target));
        else if (target == 0 && pageHasRanges)
            out.push_back(box(d) + " is on page " + std::to_string(d.page) + " outside its ranges");
    }
    // Each pair of pages is compared range by range; ranges within one page are not compared.
    for (std::size_t p = 0; p < t.pages.size(); ++p)
        for (std::size_t q = p + 1; q < t.pages.size(); ++q)
            for (const BoxRange& a : t.pages[p].ranges)
                for (const BoxRange& b : t.pages[q].ranges)
                    if (a.from <= b.to && b.from <= a.to)
                        out.push_back("ranges of pages " + std::to_string(p + 1) + " and " + std::to_string(q + 1) + " overlap");
    return out;
}

namespace {
// Built on first call, so registrations made from other units' static initialisers do not depend
// on the order those units start in.
std::map<std::pair<std::uint8_t, int>, BoxTableSource>& registry() {
    static std::map<std::pair<std::uint8_t, int>, BoxTableSource> r;
    return r;
}
}  // namespace

bool registerBoxTable(std::uint8_t kind, int version, BoxTableSource source) {
    // A second registration of the same kind and version replaces the first.
    registry()[{kind, version}] = source;
    return true;
}

const BoxTable* findBoxTable(std::uint8_t kind, int version) {
    const auto it = registry().find({kind, version});
    // Calls the source on every lookup and answers the address of the table it returns.
    return it == registry().end() ? nullptr : &it->second();
}

std::vector<const BoxTable*> allBoxTables() {
    std::vector<const BoxTable*> out;
    // Map order: by kind, then by version.
    for (const auto& [key, source] : registry()) out.push_back(&source());
    return out;
}

}  // namespace kalvar
