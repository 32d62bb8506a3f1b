/*
 * Turns a loaded report template into prepared pages, one per template page, whose items carry
 * resolved texts, sizes and tick states. prepare walks the items in order, reads font sizes and
 * ticks from the script variables, pulls values through onGetValue, and expands boxes and sections
 * into a frame plus text items. The new pages are gathered in a local vector and joined to pages_
 * only after every item has resolved, so a TemplateError thrown midway leaves the earlier pages
 * untouched. It also maps the duplex option to QPrinter duplex modes.
 */
#include "printing/report/Report.h"

#include <QPrinter>

namespace kalvar::report {
namespace {

// kLabelPoints is the size of a box's label; kMmPerPoint is 25.4 mm per inch over 72 points per
// inch, about 0.3528 mm.
constexpr double kLabelPoints = 6;  // number and label of a form box
constexpr double kInset = 0.8;      // mm between a box's frame and its texts
constexpr double kMmPerPoint = 25.4 / 72;

// The message names the template and the item's position, so the user can find the faulty entry.
[[noreturn]] void Fail(const Template& t, const Item& item, const std::string& why) {
    throw TemplateError("Błąd szablonu " + t.name + ": " + item.where + ": " + why);
}

}  // namespace

void Report::loadFromFile(const std::string& path) { setTemplate(loadTemplate(path)); }

// Prepared pages survive a new template; only the script variables are cleared.
void Report::setTemplate(Template t) {
    template_ = std::move(t);
    loaded_ = true;
    variables_.clear();
}

void Report::prepare(bool clear) {
    // Calling prepare before any template was set or loaded throws instead of preparing nothing.
    if (!loaded_) throw TemplateError("Nie wczytano szablonu raportu");
    const Template& t = template_;

    // A fixed size is used unless the item names a variable. That variable must be an int from 3
    // to 72: a value of 80 fails with the range message, and a bool of that name fails as missing.
    auto points = [&](const Item& item) {
        if (item.size.variable.empty()) return item.size.points;
        const auto it = variables_.find(item.size.variable);
        if (it == variables_.end() || !std::holds_alternative<int>(it->second))
            Fail(t, item, "brak liczbowej zmiennej skryptu " + item.size.variable);
        const int p = std::get<int>(it->second);
        if (p < 3 || p > 72) Fail(t, item, "rozmiar czcionki " + std::to_string(p) + " poza zakresem 3..72");
        return static_cast<double>(p);
    };
    // v stays empty when there is no callback or it does not answer the name. Only std::exception
    // is turned into a TemplateError naming the item.
    auto value = [&](const Item& item) {
        std::string v;
        if (onGetValue) {
            try {
                onGetValue(item.variable, v);
            } catch (const std::exception& e) {
                Fail(t, item, e.what());
            }
        }
        // Markup text is split into styled runs; plain text becomes one run. The item's bold flag
        // then forces every run bold.
        std::vector<Run> runs = item.markup ? parseMarkup(v) : std::vector<Run>{Run{v}};
        if (item.bold)
            for (Run& r : runs) r.bold = true;
        return runs;
    };
    auto text = [](double x, double y, double w, double h, std::vector<Run> runs, double pt, Align a, VAlign v,
                   bool wrap) {
        PreparedItem p;
        p.kind = PreparedItem::Text;
        p.x = x, p.y = y, p.w = w, p.h = h;
        p.runs = std::move(runs);
        p.points = pt;
        p.align = a;
        p.valign = v;
        p.wrap = wrap;
        return p;
    };
    auto rect = [](const Item& item) {
        PreparedItem p;
        p.kind = PreparedItem::Rect;
        p.x = item.x, p.y = item.y, p.w = item.w, p.h = item.h;
        p.lineWidth = item.lineWidth;
        p.fill = item.fill;
        return p;
    };

    std::vector<PreparedPage> out;
    for (const Page& page : t.pages) {
        PreparedPage pp;
        pp.font = t.font;
        for (const Item& item : page.items) {
            switch (item.kind) {
                case Item::Text: {
                    std::vector<Run> runs = item.runs;
                    if (item.bold)
                        for (Run& r : runs) r.bold = true;
                    pp.items.push_back(text(item.x, item.y, item.w, item.h, std::move(runs), points(item), item.align,
                                            item.valign, item.wrap));
                    break;
                }
                case Item::Value: {
                    PreparedItem v = text(item.x, item.y, item.w, item.h, value(item), points(item), item.align,
                                          item.valign, item.wrap);
                    // Only an item with a positive width and height is shrunk or wrapped to fit;
                    // with zero width it is drawn as it comes.
                    v.fit = item.w > 0 && item.h > 0;
                    pp.items.push_back(std::move(v));
                    break;
                }
                // A tick needs a bool variable; an int variable of the same name fails as missing.
                case Item::Tick: {
                    const auto it = variables_.find(item.variable);
                    if (it == variables_.end() || !std::holds_alternative<bool>(it->second))
                        Fail(t, item, "brak logicznej zmiennej skryptu " + item.variable);
                    PreparedItem p;
                    p.kind = PreparedItem::Tick;
                    p.x = item.x, p.y = item.y, p.w = item.w, p.h = item.h;
                    p.lineWidth = item.lineWidth;
                    p.checked = std::get<bool>(it->second);
                    pp.items.push_back(p);
                    break;
                }
                case Item::Frame:
                    pp.items.push_back(rect(item));
                    break;
                case Item::Line: {
                    PreparedItem p;
                    p.kind = PreparedItem::Line;
                    p.x = item.x, p.y = item.y, p.w = item.w, p.h = item.h;
                    p.lineWidth = item.lineWidth;
                    pp.items.push_back(p);
                    break;
                }
                case Item::Box: {
                    pp.items.push_back(rect(item));
                    std::vector<Run> label = item.runs;
                    // The box number goes in front as a bold run, so number "12" with label
                    // "Kwota" reads "12. Kwota" with "12. " bold.
                    if (!item.number.empty()) label.insert(label.begin(), Run{item.number + ". ", true});
                    pp.items.push_back(text(item.x + kInset, item.y + kInset / 2, item.w - 2 * kInset, item.h,
                                            std::move(label), kLabelPoints, Align::Left, VAlign::Top, true));
                    // The value under the label's line: from its top (a box of lines), or at the
                    // bottom; a value wider than the box shrinks or takes more lines there.
                    const double pod = kInset / 2 + kLabelPoints * kMmPerPoint * 1.3;
                    // pod = 0.4 + 6 × 0.3528 × 1.3 ≈ 3.15 mm, which clears one line of label text.
                    PreparedItem v;
                    // A centred value uses the whole box height less the bottom inset. Otherwise
                    // it starts at pod: a box 10 mm high leaves 10 − 3.15 − 0.4 ≈ 6.45 mm for the
                    // value.
                    if (item.valign == VAlign::Center)
                        v = text(item.x + kInset, item.y, item.w - 2 * kInset, item.h - kInset / 2, value(item),
                                 points(item), item.align, item.valign, item.wrap);
                    else
                        v = text(item.x + kInset, item.y + pod, item.w - 2 * kInset, item.h - pod - kInset / 2,
                                 value(item), points(item), item.align, item.valign, item.wrap);
                    // A box's value is always kept inside its area, whatever the item's own width
                    // and height.
                    v.fit = true;
                    pp.items.push_back(std::move(v));
                    break;
                }
                case Item::Section: {
                    pp.items.push_back(rect(item));
                    std::vector<Run> runs = item.runs;
                    for (Run& r : runs) r.bold = true;
                    // A section title is bold, inset 1.5 mm from each side (w − 3) and centred
                    // vertically in its frame.
                    pp.items.push_back(text(item.x + 1.5, item.y, item.w - 3, item.h, std::move(runs), points(item),
                                            Align::Left, VAlign::Center, true));
                    break;
                }
            }
        }
        out.push_back(std::move(pp));
    }
    // The old pages are dropped only here, after every item has resolved, so a failed prepare with
    // clear set keeps them.
    if (clear) pages_.clear();
    pages_.insert(pages_.end(), std::make_move_iterator(out.begin()), std::make_move_iterator(out.end()));
}

// Options 0 to 3 map to the printer default, one side, long edge and short edge; anything else
// gives nothing.
std::optional<int> duplexMode(int option) {
    switch (option) {
        case 0: return QPrinter::DuplexAuto;
        case 1: return QPrinter::DuplexNone;
        case 2: return QPrinter::DuplexLongSide;
        case 3: return QPrinter::DuplexShortSide;
        default: return std::nullopt;
    }
}

void applyDuplexOption(QPrinter& printer, int option) {
    // With no mode, for example option 7, the printer's duplex setting is left as it was.
    if (const auto mode = duplexMode(option)) printer.setDuplex(static_cast<QPrinter::DuplexMode>(*mode));
}

}  // namespace kalvar::report
