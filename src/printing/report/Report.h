#pragma once
// The report: a loaded template, its script variables, and the pages prepared from it.
//
// Preparing resolves every item of the template at once: a value is pulled by its variable
// name through `onGetValue`, a tick reads its script variable, a "FontSize" size reads that
// integer variable. The prepared pages keep the resolved texts, so the template (and the
// model that answered) may go; another template can then be loaded and its pages appended.
// The same prepared pages are drawn on a printer, in the preview, or into a PDF file.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "printing/report/ReportTemplate.h"

class QPagedPaintDevice;
class QPrinter;

namespace kalvar::report {

using ScriptValue = std::variant<bool, int>;

// One resolved drawing operation of a prepared page (millimetres from the paper's corner).
struct PreparedItem {
    enum Kind { Text, Rect, Line, Tick };
    Kind kind = Text;
    double x = 0, y = 0, w = 0, h = 0;
    std::vector<Run> runs;  // Text
    double points = 9;      // Text
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    bool wrap = false;
    bool fit = false;              // Text: kept inside w x h by a smaller size or more lines
    double lineWidth = 0.2;        // Rect, Line, Tick
    std::optional<unsigned> fill;  // Rect
    bool checked = false;          // Tick
};

struct PreparedPage {
    std::string font;
    std::vector<PreparedItem> items;
};

// The report asks for the value of a variable it does not know itself; the callback fills
// `value` (which comes in empty) or leaves it, for a name it does not answer.
using ValueCallback = std::function<void(const std::string& name, std::string& value)>;

class Report {
public:
    // Loads a template file: TemplateError when it cannot be read or is not valid. Loading
    // clears the script variables (they belong to the template).
    void loadFromFile(const std::string& path);
    void setTemplate(Template t);
    bool loaded() const { return loaded_; }
    const Template& currentTemplate() const { return template_; }

    void setVariable(const std::string& name, ScriptValue value) { variables_[name] = value; }
    const std::map<std::string, ScriptValue>& variables() const { return variables_; }

    ValueCallback onGetValue;

    // Prepares the pages of the loaded template. `clear` discards the pages prepared before;
    // otherwise the new pages are appended. An error (TemplateError naming the item: an
    // unknown script variable, a failing callback) adds and discards nothing.
    void prepare(bool clear);
    void clearPages() { pages_.clear(); }
    const std::vector<PreparedPage>& pages() const { return pages_; }
    bool empty() const { return pages_.empty(); }

    // Draws every prepared page on the device, one device page each (A4).
    void print(QPagedPaintDevice& device) const;
    // Writes the prepared pages into a PDF file (Creator "Kalvar"); std::runtime_error when
    // the file cannot be written.
    void exportPdf(const std::string& path, const std::string& title = "") const;

private:
    Template template_;
    bool loaded_ = false;
    std::map<std::string, ScriptValue> variables_;
    std::vector<PreparedPage> pages_;
};

// The printer's duplex mode from the option of Kalvar.ini: 0 the printer's default, 1 one
// side, 2 long edge, 3 short edge; nothing for any other value (the printer stays as it is).
std::optional<int> duplexMode(int option);  // a QPrinter::DuplexMode
void applyDuplexOption(QPrinter& printer, int option);

}  // namespace kalvar::report
