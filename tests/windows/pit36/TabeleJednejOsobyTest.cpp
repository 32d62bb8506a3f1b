// The box tables of the one-person forms of the PIT-36 family (PIT-36L, PIT-36S, PIT-36LS of both
// tax years) hold every box of their own parts as the window shows it: number, page, place in the
// page's grid, kind, control name, format, "..." and caption, and every page with the boxes a jump
// leads to.
// The fixture records each table a line per element in reading order (rows counted from 0 on
// each page, so that an empty row of the grid, which the window does not show, changes nothing).
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "shell/kit/BoxTable.h"
#include "windows/pit36/FPit36L_19Frm.h"
#include "windows/pit36/FPit36L_20Frm.h"
#include "windows/pit36/OknaPit36Spadek.h"

namespace {

using namespace kalvar;

std::string_view rodzaj(BoxKind k) {
    constexpr std::string_view kNazwy[] = {"Amount", "Zlote", "Percent", "Months", "Year",
                                           "Computed", "Text", "Masked", "Combo", "Date",
                                           "Tick", "Memo", "Heading", "Label", "Button"};
    return kNazwy[static_cast<std::size_t>(k)];
}

// The elements of a table as the fixture writes them, in reading order.
std::vector<std::string> linie(const BoxTable& t) {
    std::vector<std::string> w;
    const std::string wersja = std::to_string(int(t.kind)) + "/" + std::to_string(t.version);
    for (const PageDef& p : t.pages) {
        std::string l = wersja + " page " + std::string(p.title) + ":";
        for (const BoxRange& r : p.ranges) l += " " + std::to_string(r.from) + "-" + std::to_string(r.to);
        w.push_back(l);
    }
    // The header before part C (the identifier, part A, the person) is the one-person forms'
    // common rows, which their own tests check.
    int czescC = 0;
    for (const BoxDef& d : t.boxes)
        if (d.page == 1 && d.kind == BoxKind::Heading && d.label.starts_with("C. ")) czescC = d.row;
    std::vector<const BoxDef*> pola;
    for (const BoxDef& d : t.boxes)
        if (d.page != 1 || d.row >= czescC) pola.push_back(&d);
    std::map<int, std::set<int>> wiersze;  // page -> its rows in use
    for (const BoxDef* d : pola) wiersze[d->page].insert(d->row);
    const auto wiersz = [&](const BoxDef& d) {
        const std::set<int>& s = wiersze[d.page];
        return static_cast<int>(std::distance(s.begin(), s.find(d.row)));
    };
    std::stable_sort(pola.begin(), pola.end(), [](const BoxDef* a, const BoxDef* b) {
        return std::tie(a->page, a->row, a->col) < std::tie(b->page, b->row, b->col);
    });
    for (const BoxDef* d : pola) {
        std::ostringstream l;
        l << wersja << " p" << d->page << " r" << wiersz(*d) << " c" << d->col << " s" << d->span << " "
          << rodzaj(d->kind) << " n" << d->nr;
        if (!d->name.empty() || d->nr != 0) l << " [" << controlName(*d) << "]";
        if (d->dots) l << " dots";
        if (d->spouse) l << " spouse";
        if (d->frameClick) l << " frame";
        if (d->checkOnExit) l << " checked";
        l << " len" << d->maxLength << " \"" << d->label << "\" {" << d->format << "}";
        w.push_back(l.str());
    }
    return w;
}

std::vector<std::string> wzorzec() {
    std::ifstream f(std::string(KALVAR_TEST_FIXTURES) + "/tabele-jednej-osoby-pit36.txt");
    std::vector<std::string> w;
    for (std::string l; std::getline(f, l);) w.push_back(l);
    return w;
}

TEST(TabeleJednejOsobyPit36, EveryBoxStandsAsTheFixtureRecordsIt) {
    std::vector<std::string> tabele;
    for (const BoxTable* t : {&TabelaPit36L_19(), &TabelaPit36L_20(), &TabelaPit36S_30(), &TabelaPit36S_31(),
                              &TabelaPit36LS_19(), &TabelaPit36LS_20()}) {
        const std::vector<std::string> l = linie(*t);
        tabele.insert(tabele.end(), l.begin(), l.end());
    }
    const std::vector<std::string> oczekiwane = wzorzec();
    ASSERT_FALSE(oczekiwane.empty()) << "no fixture";
    // The first line apart says what moved; the counts say whether anything was added or lost.
    const auto [a, b] = std::mismatch(tabele.begin(), tabele.end(), oczekiwane.begin(), oczekiwane.end());
    if (a != tabele.end() || b != oczekiwane.end())
        ADD_FAILURE() << "the table shows:\n  " << (a != tabele.end() ? *a : "(nothing more)")
                      << "\nthe fixture records:\n  " << (b != oczekiwane.end() ? *b : "(nothing more)");
    EXPECT_EQ(tabele.size(), oczekiwane.size());
}

}  // namespace
