#pragma once
// A report template of our own format: an XML file of A4 pages holding items placed in
// millimetres from the paper's top left corner (see docs/report-templates.md). Loading
// checks the whole file, so a template either loads complete or raises TemplateError
// naming the file and the item at fault.
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace kalvar::report {

class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A piece of static text with its mark-up applied.
struct Run {
    std::string text;
    bool bold = false;
    bool strike = false;
    bool sup = false;
};

enum class Align { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// A font size: points, or the integer script variable that gives them ("FontSize").
struct FontSize {
    double points = 9;
    std::string variable;
};

struct Item {
    enum Kind {
        Text,     // static text with mark-up
        Value,    // text pulled by variable name through the report's value callback
        Tick,     // a square, crossed when its script variable is true
        Frame,    // a rectangle, optionally filled
        Line,     // a straight line
        Box,      // a form box: frame, "number. label" in small type, value below
        Section,  // a filled heading bar with bold text
    };
    Kind kind = Text;
    std::string where;  // "page 2, item 7 <value var="n42">": for error messages
    double x = 0, y = 0, w = 0, h = 0;  // mm; a line runs from (x, y) to (x + w, y + h)
    FontSize size;
    bool bold = false;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    bool wrap = false;    // break lines at blanks to fit the width
    bool markup = false;  // the value's text carries <b>, <strike>, <sup>
    std::string variable; // Value, Box: report variable; Tick: script variable
    std::vector<Run> runs;  // Text, Section: the text; Box: the label
    std::string number;     // Box: the box number printed before the label
    double lineWidth = 0.2; // mm
    std::optional<unsigned> fill;  // 0xRRGGBB
};

struct Page {
    std::vector<Item> items;
};

struct Template {
    std::string name;  // the file name, for messages
    std::string font = "DejaVu Sans";
    std::vector<Page> pages;
};

// Reads a template from a file; TemplateError for a file that cannot be read or is not a
// valid template.
Template loadTemplate(const std::string& path);
// The same from text; `name` stands for the file in messages.
Template parseTemplate(const std::string& text, const std::string& name);

// Splits a text with mark-up (<b>, <strike>, <sup> and their end tags) into runs; any other
// "<" stays as it is written.
std::vector<Run> parseMarkup(const std::string& text);

}  // namespace kalvar::report
