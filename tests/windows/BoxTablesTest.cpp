// Every box table the windows register is sound: unique control names, every edited box on
// the page its number's jump leads to, "..." buttons only beside amount edits; and every box of
// an attachment's window is numbered as the attachment's print numbers it.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "core/Deklar.h"
#include "printing/report/ReportTemplate.h"
#include "shell/kit/BoxTable.h"

namespace {

TEST(BoxTables, EveryRegisteredTableIsSound) {
    const auto tables = kalvar::allBoxTables();
    if (tables.empty()) GTEST_SKIP() << "no form window has registered a box table yet";
    for (const kalvar::BoxTable* t : tables)
        EXPECT_EQ(kalvar::boxTableProblems(*t), std::vector<std::string>{})
            << "form kind " << int(t->kind) << ", version " << t->version;
}

// A name as the print's variables and the window's controls can both be compared: its letters
// in lower case, then its digits ("b2NrZezw" and "sb2nrzezw" less its "s", "s2_Nazwa" and
// "snazwa2").
std::string porownywalna(std::string_view s) {
    std::string litery, cyfry;
    for (const char c : s) {
        if (std::isalpha(static_cast<unsigned char>(c))) litery += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (std::isdigit(static_cast<unsigned char>(c))) cyfry += c;
    }
    return litery + cyfry;
}

// The number a window's label gives its box ("29. Miejsce" 29), or 0 for a label without one.
int numerEtykiety(std::string_view l) {
    std::size_t i = 0;
    while (i < l.size() && std::isdigit(static_cast<unsigned char>(l[i]))) ++i;
    if (i == 0 || i >= l.size() || l[i] != '.') return 0;
    return std::stoi(std::string(l.substr(0, i)));
}

// The print's variable that shows a window's box, in its comparable form: an amount or computed
// box of its own name shows its value as "n" + its number; a named control its text, the name
// (without the "F" of a field named by its meaning) with the kind's letter before it ("s" a
// text, "d" a date) or without one; the header's labels have names of their own.
std::vector<std::string> zmienneOkna(const kalvar::BoxDef& d) {
    const std::string nazwa = kalvar::controlName(d);
    if (nazwa == "F" + std::to_string(d.nr)) return {porownywalna("n" + std::to_string(d.nr))};
    static const std::map<std::string, std::string> naglowek{
        {"FRok", "srok"},           {"RokLbl", "srok"},          {"FNrZal", "snr_zal"}, {"LiczZal", "slicz_zal"},
        {"FLiczZal", "slicz_zal"}, {"lblNazwisko", "snazwisko"}, {"lblImie", "simie"},  {"lblDataUr", "ddataur"}};
    if (const auto it = naglowek.find(nazwa); it != naglowek.end()) return {porownywalna(it->second)};
    std::vector<std::string> z;
    for (const std::string& n : {nazwa, nazwa.size() > 1 && nazwa[0] == 'F' && std::isupper(static_cast<unsigned char>(nazwa[1]))
                                            ? nazwa.substr(1)
                                            : nazwa}) {
        const std::string p = porownywalna(n);
        z.insert(z.end(), {p, "s" + p, "d" + p});
    }
    return z;
}

// What the attachments' windows show against what their prints show: every box of the window
// that the print also holds carries the print's number in its label. Rows repeated on the
// form are where the two drift apart: a form that prints every row with the first row's
// numbers (PIT/SE, PIT/WZ) against one that numbers each row on (PIT/MIT, PIT/NZI, PIT/DS).
TEST(BoxTables, EveryAttachmentWindowShowsTheBoxNumbersItsPrintShows) {
    int porownane = 0;
    for (const kalvar::BoxTable* t : kalvar::allBoxTables()) {
        if (t->kind < kalvar::form::PIT28B || t->kind > kalvar::form::PITSE) continue;
        const std::string plik = Klasa_PIT(t->kind) + "_" + std::to_string(t->version) + ".fr3";
        SCOPED_TRACE(plik);
        const kalvar::report::Template szablon = kalvar::report::loadTemplate(std::string(KALVAR_DATA_DIR) + "/" + plik);
        std::map<std::string, std::string> drukowane;  // comparable variable -> printed number
        for (const kalvar::report::Page& strona : szablon.pages)
            for (const kalvar::report::Item& i : strona.items)
                if (i.kind == kalvar::report::Item::Box && !i.variable.empty() && !i.number.empty())
                    drukowane.emplace(porownywalna(i.variable), i.number);
        int wierszy = 0;
        for (const kalvar::BoxDef& d : t->boxes) {
            const int pokazany = numerEtykiety(d.label);
            if (d.nr <= 0 || pokazany == 0) continue;
            for (const std::string& z : zmienneOkna(d)) {
                const auto it = drukowane.find(z);
                if (it == drukowane.end()) continue;
                EXPECT_EQ(std::to_string(pokazany), it->second)
                    << kalvar::controlName(d) << " (box " << d.nr << "): " << d.label;
                ++wierszy;
                break;
            }
        }
        EXPECT_GT(wierszy, 0) << "no box of the window found on its print";
        porownane += wierszy;
    }
    EXPECT_GT(porownane, 0);
}

}  // namespace
