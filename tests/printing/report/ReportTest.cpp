/*
 * Exercises the report engine from template to PDF. A template is loaded or parsed from XML;
 * prepare asks onGetValue for each value and reads script variables for ticks and sizes. The
 * prepared pages are then exported and read back word by word with their positions in millimetres.
 * Other tests reach the same types through their failure paths: template and preparation errors
 * must name the file and the element. Further cases cover the markup parser alone, the mapping of
 * the duplex option, and the folder the preview proposes for saving a PDF.
 */
#include "printing/report/Report.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <set>

#include "printing/PdfText.h"
#include "printing/report/ReportPreview.h"

using kalvar::report::Align;
using kalvar::report::PreparedItem;
using kalvar::report::Report;
using kalvar::report::TemplateError;

namespace {

// The template most tests load; it yields two pages when prepared.
const std::string kKit = std::string(KALVAR_TEST_FIXTURES) + "/kit.fr3";
// U+00A0 written as UTF-8. The amount uses it as its thousands separator, so the PDF check can
// tell it from an ordinary blank.
const char* const kNbsp = "\u00A0";

// The kit's fixture answered as a model would answer it.
void Odpowiedz(const std::string& name, std::string& value) {
    // Names not listed here leave the value untouched. For example, "sbrak" stays as the report
    // passed it, which is empty.
    if (name == "snazwisko") value = "ŻÓŁKIEWSKA";
    if (name == "n100") value = std::string("100") + kNbsp + "001,00";
    // A value may carry markup. It must reach the PDF as plain "NIP / PESEL", with the tags turned
    // into styles.
    if (name == "snip_caption") value = "<b>NIP</b> / <strike>PESEL</strike><sup>1)</sup>";
    // The newline and the length give the page-two box more text than one 60 mm line can hold.
    if (name == "sdlugi") value = "Pierwsze zdanie dość długiej informacji dodatkowej.\nDrugi wiersz po końcu wiersza.";
}

// The test below expects exactly one crossed square, the tick whose script variable is true: bTak
// is true and bNie is false.
Report Kit() {
    Report r;
    r.loadFromFile(kKit);
    r.onGetValue = Odpowiedz;
    r.setVariable("bTak", true);
    r.setVariable("bNie", false);
    return r;
}

// Puts one or more items on a single page of a minimal report, so parseTemplate sees a complete
// template.
std::string Wrapped(const std::string& item) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><report><page>" + item + "</page></report>";
}

}  // namespace

TEST(ReportKit, PreparedPagesReachThePdfWithTheCallbacksTexts) {
    KALVAR_NEEDS_PDF_TOOLS();
    QTemporaryDir dir;
    const std::string pdf = dir.filePath("kit.pdf").toStdString();
    Report r = Kit();
    // true makes this preparation replace any earlier pages rather than append to them.
    r.prepare(true);
    r.exportPdf(pdf, "Próba");

    // pdftotext prints a no-break space as a blank; the fonts' maps show it is one.
    const std::string text = kalvar::test::pdfText(pdf);
    // The PDF fonts' character maps are checked here because the extracted text shows the no-break
    // space as a blank.
    EXPECT_TRUE(kalvar::test::pdfCharacters(pdf).contains(U'\u00A0'));
    for (const std::string& expected :
         {std::string("ŻÓŁKIEWSKA"), std::string("100 001,00"), std::string("A. DANE PODATNIKA"),
          std::string("Stały tekst gruby skreślony"), std::string("12. Nazwisko"), std::string("NIP / PESEL")})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    EXPECT_EQ(kalvar::test::pdfCreator(pdf), "Kalvar");

    const auto words = kalvar::test::pdfWords(pdf);
    // One crossed square: the tick whose variable is true, inside its square at 10..14 mm.
    std::vector<kalvar::test::PdfWord> crosses;
    // Only a crossed tick prints an "X" word, so the count of such words is the count of crossed
    // squares.
    std::copy_if(words.begin(), words.end(), std::back_inserter(crosses), [](const auto& w) { return w.text == "X"; });
    ASSERT_EQ(crosses.size(), 1u);
    EXPECT_GE(crosses[0].xMin, 10.0);
    EXPECT_LE(crosses[0].xMax, 14.0);
    // The amount ends at the right edge of its box (100 + 90 mm, less the inset).
    const auto amount = std::find_if(words.begin(), words.end(), [](const auto& w) { return w.text.find("001,00") != std::string::npos; });
    ASSERT_NE(amount, words.end());
    // The box ends at 100 + 90 = 190 mm. Less the inset, the amount's right edge should fall near
    // 189.2 mm, within 0.5 mm.
    EXPECT_NEAR(amount->xMax, 189.2, 0.5);
    // Page 2: the long text breaks into lines inside its 60 mm.
    std::set<int> lines;
    for (const auto& w : words)
        if (w.page == 2) {
            // The key is the word's top in tenths of a millimetre, truncated. Words on one line
            // share a key, so three keys mean at least three lines.
            lines.insert(static_cast<int>(w.yMin * 10));
            // No word on page two may end more than 0.2 mm past 70 mm.
            EXPECT_LE(w.xMax, 70.2) << w.text;
        }
    EXPECT_GE(lines.size(), 3u);
}

TEST(ReportKit, AVariableNobodyAnswersPrintsEmpty) {
    Report r = Kit();
    std::vector<std::string> asked;
    r.onGetValue = [&](const std::string& name, std::string& value) {
        // The report hands the callback an empty string. A callback that assigns nothing therefore
        // prints an empty value.
        EXPECT_TRUE(value.empty()) << "the report passes an empty value";
        asked.push_back(name);
    };
    r.prepare(true);
    // Names are asked in item order, once each. This includes sbrak, which Odpowiedz does not
    // answer.
    EXPECT_EQ(asked, (std::vector<std::string>{"snazwisko", "n100", "sbrak", "snip_caption", "sdlugi"}));
    const auto& items = r.pages()[0].items;
    const auto it = std::find_if(items.begin(), items.end(),
                                 [](const PreparedItem& i) { return i.kind == PreparedItem::Text && i.y == 45; });
    ASSERT_NE(it, items.end());
    // An empty value still gives one run with empty text, not an item without runs.
    ASSERT_EQ(it->runs.size(), 1u);
    EXPECT_EQ(it->runs[0].text, "");
}

TEST(ReportKit, PreparedPagesAppendAndAFailedPreparationAddsNothing) {
    Report r = Kit();
    r.prepare(true);
    // The kit yields two pages. prepare(false) appends a second set, giving 2 + 2 = 4, and
    // prepare(true) replaces them all, giving 2 again.
    EXPECT_EQ(r.pages().size(), 2u);
    r.prepare(false);
    EXPECT_EQ(r.pages().size(), 4u);
    r.prepare(true);
    EXPECT_EQ(r.pages().size(), 2u);

    // The texts stay as they were resolved: the callback may go.
    r.onGetValue = [](const std::string&, std::string&) { throw std::invalid_argument("zła nazwa"); };
    // An exception from the callback comes out as TemplateError in both modes. Neither mode
    // touches the pages already prepared.
    EXPECT_THROW(r.prepare(false), TemplateError);
    EXPECT_THROW(r.prepare(true), TemplateError);
    ASSERT_EQ(r.pages().size(), 2u);
    // Item 5 of page one is the value answered with "ŻÓŁKIEWSKA" before the callback was replaced.
    EXPECT_EQ(r.pages()[0].items[5].runs[0].text, "ŻÓŁKIEWSKA");

    // Loading another template forgets the script variables of the one before.
    r.loadFromFile(kKit);
    // Kit set bTak and bNie. A fresh load drops them, so the variables map is empty.
    EXPECT_TRUE(r.variables().empty());
}

TEST(ReportKit, TemplateFaultsNameTheFileAndTheItem) {
    struct Case {
        std::string item;
        std::string message;  // a part of the error's text
    };
    // Each case wraps one item. The message must occur in the error's text, and an empty message
    // means the item must parse. Note that the same fill="red" is accepted on a tick but rejected
    // on a frame.
    const Case cases[] = {
        {R"(<text x="1" y="1">a</text><value x="1" y="5" var="nx1"/>)", R"(element 2 <value var="nx1">: zmienna "nx1" nie jest numerem pola)"},
        {R"(<value x="1" y="1" var="n12345"/>)", "nie jest numerem pola"},
        {R"(<value x="1" y="1"/>)", "element 1 <value>: brak atrybutu var"},
        {R"(<text x="a" y="1">t</text>)", R"(atrybut x="a" nie jest liczbą milimetrów)"},
        {R"(<text x="-1" y="1">t</text>)", "nie jest liczbą milimetrów"},
        {R"(<text x="inf" y="1">t</text>)", R"(atrybut x="inf" nie jest liczbą milimetrów)"},
        {R"(<text x="1" y="nan">t</text>)", R"(atrybut y="nan" nie jest liczbą milimetrów)"},
        {R"(<box x="1" y="1" w="-nan" h="8" var="s"/>)", R"(atrybut w="-nan" nie jest liczbą milimetrów)"},
        {R"(<value x="1" y="1" var="s" size="nan"/>)", "rozmiar czcionki nan poza zakresem 3..72"},
        {R"(<box x="150" y="1" w="90" h="8" var="s"/>)", "poza stronę A4"},
        {R"(<kolo x="1" y="1"/>)", "<kolo>: nieznany element"},
        {R"(<text x="1" y="1"><i>t</i></text>)", "nieznany znacznik tekstu <i>"},
        {R"(<value x="1" y="1" var="s" size="Duzy"/>)", R"(size="Duzy")"},
        {R"(<tick x="1" y="1" var="b1" fill="red"/>)", ""},
        {R"(<frame x="1" y="1" w="5" h="5" fill="red"/>)", R"(fill="red")"},
        {R"(<value x="1" y="1" var="s" align="right"/>)", "wymagają szerokości"},
        {R"(<value x="1" y="1" var="s"><b/></value>)", "nie może zawierać <b>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        if (c.message.empty()) {
            EXPECT_NO_THROW(kalvar::report::parseTemplate(Wrapped(c.item), "Proba.fr3"));
            continue;
        }
        try {
            kalvar::report::parseTemplate(Wrapped(c.item), "Proba.fr3");
            ADD_FAILURE() << "no error";
        } catch (const TemplateError& e) {
            const std::string m = e.what();
            // Every template error starts with "Błąd szablonu " and the file name given to
            // parseTemplate.
            EXPECT_NE(m.find("Błąd szablonu Proba.fr3: "), std::string::npos) << m;
            EXPECT_NE(m.find(c.message), std::string::npos) << m;
        }
    }
    // Whole documents that fail: an unclosed report, a report without a page, a wrong root
    // element, and a DOCTYPE declaring an entity.
    for (const std::string& whole : {std::string("<report><page>"), std::string("<report/>"), std::string("<raport/>"),
                                     std::string("<!DOCTYPE report [<!ENTITY e \"x\">]><report><page/></report>")})
        EXPECT_THROW(kalvar::report::parseTemplate(whole, "Proba.fr3"), TemplateError) << whole;
    // A file that cannot be read is reported with the same exception type.
    EXPECT_THROW(Report().loadFromFile("/nie/ma/takiego.fr3"), TemplateError);
}

TEST(ReportKit, PreparationFaultsNameTheItem) {
    struct Case {
        std::string item;
        std::string message;
    };
    // These faults pass parsing and surface only in prepare. For "n1x", parsing already throws;
    // the empty message marks that case, and the loop skips it.
    const Case cases[] = {
        {R"(<tick x="1" y="1" var="bBrak"/>)", R"(element 1 <tick var="bBrak">: brak logicznej zmiennej skryptu bBrak)"},
        {R"(<value x="1" y="1" var="s" size="FontSize"/>)", "brak liczbowej zmiennej skryptu FontSize"},
        {R"(<value x="1" y="1" var="n1x"/>)", ""},  // caught at loading, see above
        {R"(<value x="1" y="1" var="szly"/>)", R"(element 1 <value var="szly">: "x" nie jest poprawną liczbą)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Report r;
        try {
            r.setTemplate(kalvar::report::parseTemplate(Wrapped(c.item), "Proba.fr3"));
        } catch (const TemplateError&) {
            EXPECT_TRUE(c.message.empty());
            continue;
        }
        r.onGetValue = [](const std::string& name, std::string&) {
            // The callback's own message is wrapped with the element's prefix. The expected text
            // stops at "liczbą", since the thrown message goes on with "całkowitą".
            if (name == "szly") throw std::invalid_argument("\"x\" nie jest poprawną liczbą całkowitą");
        };
        try {
            r.prepare(true);
            ADD_FAILURE() << "no error";
        } catch (const TemplateError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // A preparation that throws leaves the report without pages.
        EXPECT_TRUE(r.empty());
    }
    // A size from the script: the variable must be an integer of a sane size.
    Report r;
    r.setTemplate(kalvar::report::parseTemplate(Wrapped(R"(<value x="1" y="1" var="s" size="FontSize"/>)"), "P"));
    // An integer variable of 8 gives a font size of 8 points. Setting the same variable to true
    // makes the next prepare throw.
    r.setVariable("FontSize", 8);
    r.prepare(true);
    EXPECT_EQ(r.pages()[0].items[0].points, 8);
    r.setVariable("FontSize", true);
    EXPECT_THROW(r.prepare(true), TemplateError);
}

TEST(ReportKit, MarkupOfTextsAndValues) {
    struct Case {
        std::string text;
        std::vector<kalvar::report::Run> runs;
    };
    // Nested tags combine their styles. A lone "<" or an unknown tag such as <i> keeps the whole
    // string as one plain run. A stray closing tag is dropped, and empty text gives no runs.
    const Case cases[] = {
        {"<b>1. NIP</b> / <strike>PESEL</strike><sup>1)</sup>",
         {{"1. NIP", true, false, false}, {" / ", false, false, false}, {"PESEL", false, true, false}, {"1)", false, false, true}}},
        {"<b>a <strike>b</strike></b>", {{"a ", true, false, false}, {"b", true, true, false}}},
        {"a < b <i>c</i>", {{"a < b <i>c</i>", false, false, false}}},
        {"</b>x", {{"x", false, false, false}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto runs = kalvar::report::parseMarkup(c.text);
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t i = 0; i < runs.size(); ++i) {
            EXPECT_EQ(runs[i].text, c.runs[i].text);
            EXPECT_EQ(runs[i].bold, c.runs[i].bold);
            EXPECT_EQ(runs[i].strike, c.runs[i].strike);
            EXPECT_EQ(runs[i].sup, c.runs[i].sup);
        }
    }
}

// The painter measures each word once per font and reuses the width: a word that recurs in
// another style of the same line (bold, struck through) must still move the next word by its
// own font's width. The gap after a word is the gap its font leaves in a line of that font
// alone; a width taken from another style's font widens or narrows it.
TEST(ReportKit, RecurringWordsOfMixedStylesAdvanceByTheirOwnFont) {
    KALVAR_NEEDS_PDF_TOOLS();
    struct Case {
        std::string markup;
        std::vector<bool> bold;  // of each word, in order
    };
    const Case cases[] = {
        {"<b>WWW </b>WWW <b>WWW </b>WWW", {true, false, true, false}},
        {"WWW <b>WWW </b>WWW <b>WWW</b>", {false, true, false, true}},
        {"<strike>WWW </strike><b>WWW </b>WWW <b><strike>WWW </strike></b>WWW", {false, true, false, true, false}},
    };
    // A line in each tenth of the page's height from 10 mm: a plain one, a bold one, the cases.
    std::string items = R"(<text x="10" y="12" w="190" h="6">WWW WWW</text>)"
                        R"(<text x="10" y="22" w="190" h="6"><b>WWW WWW</b></text>)";
    // The cases go at 32, 42 and 52 mm, one per tenth after the two reference lines at 12 and 22
    // mm.
    int y = 32;
    for (const Case& c : cases) {
        items += "<text x=\"10\" y=\"" + std::to_string(y) + "\" w=\"190\" h=\"6\">" + c.markup + "</text>";
        y += 10;
    }
    Report r;
    r.setTemplate(kalvar::report::parseTemplate(Wrapped(items), "Proba.fr3"));
    r.prepare(true);
    QTemporaryDir dir;
    const std::string pdf = dir.filePath("style.pdf").toStdString();
    r.exportPdf(pdf);

    // The words of each line, by the line's top in whole millimetres.
    std::map<int, std::vector<kalvar::test::PdfWord>> lines;
    // Each word is keyed by its top, rounded down to ten millimetres. For example, a word whose
    // top is 32.4 mm goes under key 30, the first case's line.
    for (const auto& w : kalvar::test::pdfWords(pdf)) lines[static_cast<int>(w.yMin / 10) * 10].push_back(w);
    const auto gaps = [&](int top) {
        std::vector<double> g;
        const auto& words = lines[top];
        // A gap is the next word's left edge minus the previous word's right edge. A line of n
        // words gives n - 1 gaps.
        for (std::size_t i = 1; i < words.size(); ++i) g.push_back(words[i].xMin - words[i - 1].xMax);
        return g;
    };
    ASSERT_EQ(gaps(10).size(), 1u);
    ASSERT_EQ(gaps(20).size(), 1u);
    // The reference gaps come from a line set wholly plain and a line set wholly bold, each
    // holding one gap.
    const double plainGap = gaps(10)[0], boldGap = gaps(20)[0];

    int top = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.markup);
        const std::vector<double> g = gaps(top);
        ASSERT_EQ(g.size() + 1, c.bold.size());
        for (std::size_t i = 0; i < g.size(); ++i)
            EXPECT_NEAR(g[i], c.bold[i] ? boldGap : plainGap, 0.05) << "after word " << i + 1;
        top += 10;
    }
}

TEST(ReportKit, DuplexOptionGivesThePrintersMode) {
    // Options 0 to 3 map in order to auto, none, long side and short side. Any other value, above
    // or below that range, gives no mode.
    const std::pair<int, std::optional<int>> cases[] = {
        {0, QPrinter::DuplexAuto},      {1, QPrinter::DuplexNone}, {2, QPrinter::DuplexLongSide},
        {3, QPrinter::DuplexShortSide}, {7, std::nullopt},         {-1, std::nullopt}};
    for (const auto& [option, mode] : cases) EXPECT_EQ(kalvar::report::duplexMode(option), mode) << option;
}

namespace {

// "Zapisz PDF" proposes the documents folder only when it is there: a missing one would leave
// the file dialog in the program's working directory.
TEST(ReportPreview, PdfIsProposedInTheDocumentsFolderWhenThereElseAtHome) {
    QTemporaryDir dom;
    // Both variables are saved here so the test can restore them at the end.
    const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", dom.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (dom.path() + "/.config").toUtf8());  // no folder list of the user's
    // Without a Documents folder, the home folder itself is proposed. Once the folder is made, the
    // Documents path is proposed instead.
    EXPECT_EQ(kalvar::report::folderZapisu(), dom.path().toStdString());
    ASSERT_TRUE(QDir(dom.path()).mkdir(QStringLiteral("Documents")));
    EXPECT_EQ(kalvar::report::folderZapisu(), (dom.path() + "/Documents").toStdString());
    qputenv("HOME", home);
    // qgetenv returns a null array for a variable that was not set. In that case it is unset again
    // rather than set to empty.
    if (config.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", config);
}

}  // namespace
