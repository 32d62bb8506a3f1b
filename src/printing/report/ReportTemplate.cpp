/*
 * Turns an XML report template into a Template of pages and items, checking every attribute as it
 * goes. parseTemplate parses the text with libxml2, rejects a DOCTYPE, requires a <report> root
 * whose element children are all <page>, and hands each element of a page to an ItemReader and
 * ReadItem. ItemReader reads and validates single attributes and the marked-up text content, and
 * names the file, page, item and its var, nr and label in every TemplateError it throws.
 * parseMarkup turns a label string with b, strike and sup tags into runs; loadTemplate reads a
 * file and hands it to parseTemplate.
 */
#include "printing/report/ReportTemplate.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <charconv>
#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>

namespace kalvar::report {
namespace {

// Lets unique_ptr free the parsed document on every exit, including each throw in parseTemplate.
struct DocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};

// A null libxml string, such as a node without content, reads as empty.
std::string Str(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : std::string(); }
bool Named(const xmlNode* n, const char* name) { return std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0; }

// Reads one page item; every fault names the file and the item.
class ItemReader {
public:
    ItemReader(const std::string& file, int page, int index, const xmlNode* node) : node_(node) {
        // Builds the item's description once, e.g. strona 2, element 3 <value var="n12">, for
        // every later failure.
        where_ = "strona " + std::to_string(page) + ", element " + std::to_string(index) + " <" +
                 Str(node->name);
        for (const char* a : {"var", "nr", "label"})
            if (auto v = Attr(a)) where_ += std::string(" ") + a + "=\"" + *v + "\"";
        where_ += ">";
        file_ = file;
    }

    [[noreturn]] void Fail(const std::string& why) const {
        throw TemplateError("Błąd szablonu " + file_ + ": " + where_ + ": " + why);
    }

    const std::string& Where() const { return where_; }

    std::optional<std::string> Attr(const char* name) const {
        // xmlGetNoNsProp returns a copy owned by the caller, freed once it is copied into the
        // std::string; an absent attribute gives nullopt, while one present but empty gives an
        // empty string.
        xmlChar* v = xmlGetNoNsProp(node_, reinterpret_cast<const xmlChar*>(name));
        if (!v) return std::nullopt;
        std::string s = Str(v);
        xmlFree(v);
        return s;
    }

    // A length in millimetres, not negative.
    double Mm(const char* name, std::optional<double> fallback = std::nullopt) const {
        const auto v = Attr(name);
        if (!v) {
            if (fallback) return *fallback;
            Fail(std::string("brak atrybutu ") + name);
        }
        double d = 0;
        const char* b = v->data();
        const char* e = b + v->size();
        // from_chars must consume the whole text: "12.5" gives 12.5, "12mm" stops at the m so p
        // differs from e, and "-1" parses but fails the 0..1000 range.
        const auto [p, ec] = std::from_chars(b, e, d);
        // Written so that NaN ("nan" is a number to from_chars) fails the range as well.
        if (v->empty() || ec != std::errc() || p != e || !(d >= 0 && d <= 1000))
            Fail(std::string("atrybut ") + name + "=\"" + *v + "\" nie jest liczbą milimetrów");
        return d;
    }

    bool Flag(const char* name) const {
        const auto v = Attr(name);
        // An absent flag is false like "0"; any other value than 0 or 1, such as "true", fails.
        if (!v || *v == "0") return false;
        if (*v == "1") return true;
        Fail(std::string("atrybut ") + name + "=\"" + *v + "\": dozwolone 0 lub 1");
    }

    FontSize Size(double fallback) const {
        FontSize s;
        s.points = fallback;
        const auto v = Attr("size");
        if (!v) return s;
        double d = 0;
        const auto [p, ec] = std::from_chars(v->data(), v->data() + v->size(), d);
        // A number must lie in 3..72 points; the literal FontSize instead records that name in
        // variable while points keep the fallback.
        if (!v->empty() && ec == std::errc() && p == v->data() + v->size()) {
            if (!(d >= 3 && d <= 72)) Fail("rozmiar czcionki " + *v + " poza zakresem 3..72");
            s.points = d;
        } else if (*v == "FontSize") {
            s.variable = *v;
        } else {
            Fail("atrybut size=\"" + *v + "\": liczba punktów albo FontSize");
        }
        return s;
    }

    Align HAlign(Align fallback) const {
        const auto v = Attr("align");
        if (!v) return fallback;
        if (*v == "left") return Align::Left;
        if (*v == "center") return Align::Center;
        if (*v == "right") return Align::Right;
        Fail("atrybut align=\"" + *v + "\": dozwolone left, center, right");
    }

    VAlign VAlignAttr(VAlign fallback) const {
        const auto v = Attr("valign");
        if (!v) return fallback;
        if (*v == "top") return VAlign::Top;
        if (*v == "center") return VAlign::Center;
        if (*v == "bottom") return VAlign::Bottom;
        Fail("atrybut valign=\"" + *v + "\": dozwolone top, center, bottom");
    }

    std::optional<unsigned> Fill(std::optional<unsigned> fallback) const {
        const auto v = Attr("fill");
        if (!v) return fallback;
        if (*v == "none") return std::nullopt;
        unsigned c = 0;
        // Only # with exactly six hex digits is accepted, e.g. "#D9D9D9" gives 0xD9D9D9; "none"
        // yields no fill even where the fallback has one.
        if (v->size() == 7 && (*v)[0] == '#') {
            const auto [p, ec] = std::from_chars(v->data() + 1, v->data() + 7, c, 16);
            if (ec == std::errc() && p == v->data() + 7) return c;
        }
        Fail("atrybut fill=\"" + *v + "\": kolor #RRGGBB albo none");
    }

    std::string Variable() const {
        const auto v = Attr("var");
        // An empty var fails like a missing one, so ReadItem may read variable[0] for values and
        // boxes.
        if (!v || v->empty()) Fail("brak atrybutu var");
        return *v;
    }

    // Static text with its mark-up elements; blanks and line ends of the file collapse into
    // single blanks, <br/> breaks the line.
    std::vector<Run> Content() const {
        std::vector<Run> runs;
        // Collection starts from an unstyled run; each nested element adds its style on top of its
        // parent's.
        Collect(node_->children, Run{}, runs);
        // Trim the whole text at both ends.
        while (!runs.empty() && !runs.front().text.empty() && runs.front().text.front() == ' ')
            runs.front().text.erase(0, 1);
        while (!runs.empty() && !runs.back().text.empty() && runs.back().text.back() == ' ')
            runs.back().text.pop_back();
        std::erase_if(runs, [](const Run& r) { return r.text.empty(); });
        return runs;
    }

    // No child element is allowed in an item without text content.
    void NoChildren() const {
        // Only element children are refused; text, comments and other nodes inside such an item
        // are passed over.
        for (const xmlNode* c = node_->children; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE) Fail("element nie może zawierać <" + Str(c->name) + ">");
    }

private:
    void Collect(const xmlNode* n, Run style, std::vector<Run>& runs) const {
        for (; n; n = n->next) {
            if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
                std::string t;
                // A blank carries over from the previous run, so "a <b> b</b>" yields "a " and a
                // bold "b", not two blanks.
                bool blank = !runs.empty() && !runs.back().text.empty() && runs.back().text.back() == ' ';
                for (char c : Str(n->content)) {
                    if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
                        if (!blank) t += ' ';
                        blank = true;
                    } else {
                        t += c;
                        blank = false;
                    }
                }
                Run r = style;
                r.text = t;
                runs.push_back(r);
            } else if (n->type == XML_ELEMENT_NODE) {
                Run s = style;
                // Styles only add: a <b> inside <b> stays bold, and nothing turns a style off
                // below the element that set it.
                if (Named(n, "b"))
                    s.bold = true;
                else if (Named(n, "strike"))
                    s.strike = true;
                else if (Named(n, "sup"))
                    s.sup = true;
                else if (Named(n, "br")) {
                    // A line break keeps the surrounding style and is a run of its own; the
                    // painter splits the text into lines at it.
                    Run r = style;
                    r.text = "\n";
                    runs.push_back(r);
                    continue;
                } else
                    Fail("nieznany znacznik tekstu <" + Str(n->name) + ">");
                Collect(n->children, s, runs);
            }
        }
    }

    const xmlNode* node_;
    std::string file_;
    std::string where_;
};

// The box, font, alignment and wrapping of a text or a value.
void ReadTextLayout(const ItemReader& r, Item& it) {
    // Width and height default to 0, which CheckTextWidth then refuses for aligned or wrapped
    // text.
    it.w = r.Mm("w", 0.0);
    it.h = r.Mm("h", 0.0);
    it.size = r.Size(9);
    it.bold = r.Flag("bold");
    it.align = r.HAlign(Align::Left);
    it.valign = r.VAlignAttr(VAlign::Top);
    it.wrap = r.Flag("wrap");
}

// A text aligned other than left, or wrapped, needs its width.
void CheckTextWidth(const ItemReader& r, const Item& it) {
    if ((it.align != Align::Left || it.wrap) && it.w <= 0) r.Fail("wyrównanie i łamanie wierszy wymagają szerokości w");
}

// x and y are required for every kind; each branch reads its kind's attributes with its own
// defaults, e.g. a box aligns right and bottom where text aligns left and top.
Item ReadItem(const ItemReader& r, const xmlNode* n) {
    Item it;
    it.where = r.Where();
    it.x = r.Mm("x");
    it.y = r.Mm("y");
    if (Named(n, "text")) {
        it.kind = Item::Text;
        ReadTextLayout(r, it);
        it.runs = r.Content();
        CheckTextWidth(r, it);
    } else if (Named(n, "value")) {
        r.NoChildren();
        it.kind = Item::Value;
        ReadTextLayout(r, it);
        it.markup = r.Flag("markup");
        it.variable = r.Variable();
        CheckTextWidth(r, it);
    } else if (Named(n, "tick")) {
        r.NoChildren();
        it.kind = Item::Tick;
        // A tick is square: w sets both sides, 4 mm when absent.
        it.w = it.h = r.Mm("w", 4.0);
        it.variable = r.Variable();
        it.lineWidth = r.Mm("width", 0.2);
    } else if (Named(n, "frame")) {
        r.NoChildren();
        it.kind = Item::Frame;
        it.w = r.Mm("w");
        it.h = r.Mm("h");
        it.lineWidth = r.Mm("width", 0.2);
        it.fill = r.Fill(std::nullopt);
    } else if (Named(n, "line")) {
        r.NoChildren();
        it.kind = Item::Line;
        // A line keeps its end as an offset from its start, so w and h are negative for a line
        // going left or up.
        it.w = r.Mm("x2") - it.x;
        it.h = r.Mm("y2") - it.y;
        it.lineWidth = r.Mm("width", 0.2);
    } else if (Named(n, "box")) {
        r.NoChildren();
        it.kind = Item::Box;
        it.w = r.Mm("w");
        it.h = r.Mm("h");
        it.number = r.Attr("nr").value_or("");
        it.runs = parseMarkup(r.Attr("label").value_or(""));
        it.size = r.Size(9);
        it.bold = r.Flag("bold");
        it.align = r.HAlign(Align::Right);
        it.valign = r.VAlignAttr(VAlign::Bottom);
        it.wrap = r.Flag("wrap");
        it.markup = r.Flag("markup");
        it.variable = r.Variable();
        it.lineWidth = r.Mm("width", 0.2);
        it.fill = r.Fill(std::nullopt);
    } else if (Named(n, "section")) {
        it.kind = Item::Section;
        it.w = r.Mm("w");
        it.h = r.Mm("h");
        it.size = r.Size(9);
        it.runs = r.Content();
        // A section has a fill unless fill="none" is given.
        it.fill = r.Fill(0xD9D9D9u);
        it.lineWidth = r.Mm("width", 0.2);
    } else {
        r.Fail("nieznany element");
    }
    // Box numbers of the form: "n" followed by up to four digits.
    if ((it.kind == Item::Value || it.kind == Item::Box) && it.variable[0] == 'n') {
        const std::string num = it.variable.substr(1);
        if (num.empty() || num.size() > 4 || num.find_first_not_of("0123456789") != std::string::npos)
            r.Fail("zmienna \"" + it.variable + "\" nie jest numerem pola (n i do czterech cyfr)");
    }
    // Negative w or h count as 0, so a line going left or up is checked at its start only; the
    // bound is A4 in millimetres, with a small tolerance for rounding.
    if (it.x + std::max(it.w, 0.0) > 210.0 + 1e-9 || it.y + std::max(it.h, 0.0) > 297.0 + 1e-9)
        r.Fail("element wychodzi poza stronę A4 (210 x 297 mm)");
    return it;
}

}  // namespace

std::vector<Run> parseMarkup(const std::string& text) {
    // Counts open tags per style instead of keeping a flag, so nested <b> tags stay bold until the
    // last one closes.
    struct Depth {
        int bold = 0, strike = 0, sup = 0;
    };
    static const struct {
        std::string_view tag;
        int Depth::*depth;
        int delta;
    } tags[] = {
        {"<b>", &Depth::bold, 1},       {"</b>", &Depth::bold, -1},     {"<strike>", &Depth::strike, 1},
        {"</strike>", &Depth::strike, -1}, {"<sup>", &Depth::sup, 1},  {"</sup>", &Depth::sup, -1},
    };
    std::vector<Run> runs;
    Depth d;
    Run cur;
    auto flush = [&] {
        if (!cur.text.empty()) runs.push_back(cur);
        cur = Run{"", d.bold > 0, d.strike > 0, d.sup > 0};
    };
    std::size_t i = 0;
    while (i < text.size()) {
        bool matched = false;
        if (text[i] == '<') {
            for (const auto& t : tags) {
                if (text.compare(i, t.tag.size(), t.tag) != 0) continue;
                // Text before a tag goes out as a run in the old style before the depth changes.
                flush();
                // A closing tag with nothing open clamps at 0, so it cannot cancel a later opening
                // tag.
                d.*t.depth = std::max(0, d.*t.depth + t.delta);
                cur = Run{"", d.bold > 0, d.strike > 0, d.sup > 0};
                i += t.tag.size();
                matched = true;
                break;
            }
        }
        // A < that opens none of the six tags stays as text, e.g. "a<c" keeps the whole string.
        if (!matched) cur.text += text[i++];
    }
    flush();
    return runs;
}

Template parseTemplate(const std::string& text, const std::string& name) {
    // NONET stops libxml2 from fetching anything over the network; NOERROR and NOWARNING keep it
    // from printing to stderr, the error being read back through xmlGetLastError instead.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    std::unique_ptr<xmlDoc, DocFree> doc(
        xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", options));
    if (!doc) {
        const xmlError* err = xmlGetLastError();
        std::string msg = err && err->message ? err->message : "niepoprawny dokument XML";
        while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
        if (err) msg += " (wiersz " + std::to_string(err->line) + ")";
        throw TemplateError("Błąd szablonu " + name + ": " + msg);
    }
    // Any DOCTYPE, with an internal or an external subset, is refused outright.
    if (doc->intSubset || doc->extSubset) throw TemplateError("Błąd szablonu " + name + ": szablon nie może mieć DOCTYPE");
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!root || !Named(root, "report")) throw TemplateError("Błąd szablonu " + name + ": głównym elementem musi być <report>");

    Template t;
    t.name = name;
    if (xmlChar* f = xmlGetNoNsProp(root, reinterpret_cast<const xmlChar*>("font"))) {
        t.font = Str(f);
        xmlFree(f);
    }
    int pageNo = 0;
    // Text and comments between pages are skipped; any other element outside a page fails.
    for (const xmlNode* p = root->children; p; p = p->next) {
        if (p->type != XML_ELEMENT_NODE) continue;
        if (!Named(p, "page"))
            throw TemplateError("Błąd szablonu " + name + ": nieznany element <" + Str(p->name) + "> poza stroną");
        Page page;
        ++pageNo;
        // Items are numbered from 1 among element children only, so comments and whitespace do not
        // shift the numbers in messages.
        int index = 0;
        for (const xmlNode* n = p->children; n; n = n->next) {
            if (n->type != XML_ELEMENT_NODE) continue;
            ItemReader reader(name, pageNo, ++index, n);
            page.items.push_back(ReadItem(reader, n));
        }
        t.pages.push_back(std::move(page));
    }
    // A <report> with no <page> fails, so a returned Template always has at least one page.
    if (t.pages.empty()) throw TemplateError("Błąd szablonu " + name + ": szablon nie ma żadnej strony");
    return t;
}

Template loadTemplate(const std::string& path) {
    // The file is read whole in binary, leaving decoding to libxml2, which is told UTF-8; the path
    // names the template in every error.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw TemplateError("Nie można odczytać szablonu " + path);
    std::ostringstream s;
    s << in.rdbuf();
    return parseTemplate(s.str(), path);
}

}  // namespace kalvar::report
