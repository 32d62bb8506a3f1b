// The PIT-36 box tables of both versions as a clerk reads them: every part of the form under
// its heading, every box of pages 2 to 10 with words beside its number, the income sources as
// a grid of rows and columns, and every printed box under the caption its window shows.
#include "windows/pit36/TabelaPit36.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "model/pit36/uPit36_30.h"
#include "model/pit36/uPit36_31.h"
#include "printing/report/ReportTemplate.h"
#include "windows/pit36/FPit36_30Frm.h"
#include "windows/pit36/FPit36_31Frm.h"

namespace {

using namespace kalvar;

struct Wersja {
    const BoxTable& tabela;
    const TCustPit36& model;
};

std::vector<Wersja> wersje() {
    static const TPit36_30 m30;
    static const TPit36_31 m31;
    return {{TabelaPit36_30(), m30}, {TabelaPit36_31(), m31}};
}

// The label without the box number before it ("77. Przychody" -> "Przychody").
std::string slowa(std::string_view etykieta) {
    std::size_t i = 0;
    while (i < etykieta.size() && (std::isdigit(static_cast<unsigned char>(etykieta[i])) || etykieta[i] == '.' ||
                                   etykieta[i] == ' '))
        ++i;
    return std::string(etykieta.substr(i));
}

// The label of the kind on the same row and page as box d, at column col (nullptr: none).
const BoxDef* wWierszu(const BoxTable& t, const BoxDef& d, BoxKind kind, int col) {
    for (const BoxDef& e : t.boxes)
        if (e.kind == kind && e.page == d.page && e.row == d.row && e.col == col) return &e;
    return nullptr;
}

const BoxDef* pole(const BoxTable& t, int n) {
    for (const BoxDef& d : t.boxes)
        if (d.nr == n && d.kind != BoxKind::Button && d.kind != BoxKind::Label) return &d;
    return nullptr;
}

TEST(TabelaPit36, EveryPartOfTheFormHasItsHeading) {
    const char* czesci[] = {"A. ",   "B. ",   "B.1. ", "B.2. ", "C. ",   "D. ",   "E.1. ", "E.2. ", "E.3. ",
                            "F. ",   "G. ",   "H.1. ", "H.2. ", "H.3. ", "H.4. ", "H.5. ", "H.6. ", "I. ",
                            "J. ",   "K. ",   "L.1. ", "L.2. ", "M. ",   "N. ",   "O. ",   "P. ",   "Q. ",
                            "R. ",   "S. ",   "T. ",   "U. ",   "V. ",   "W. ",   "X. "};
    for (const Wersja& w : wersje()) {
        SCOPED_TRACE(w.tabela.version);
        for (const char* c : czesci)
            EXPECT_TRUE(std::any_of(w.tabela.boxes.begin(), w.tabela.boxes.end(),
                                    [c](const BoxDef& d) {
                                        return d.kind == BoxKind::Heading && d.label.starts_with(c) &&
                                               d.label.size() > std::string_view(c).size() + 3;
                                    }))
                << c;
    }
}

// A box shown with its number alone tells a clerk nothing: every box of pages 2 to 10 says what
// it holds.
TEST(TabelaPit36, EveryBoxOfTheFormPagesSaysWhatItHolds) {
    for (const Wersja& w : wersje()) {
        SCOPED_TRACE(w.tabela.version);
        int pola = 0;
        for (const BoxDef& d : w.tabela.boxes) {
            if (d.nr <= 0 || d.page < 2 || d.page > 10 || d.kind == BoxKind::Button || d.kind == BoxKind::Label)
                continue;
            ++pola;
            EXPECT_GE(slowa(d.label).size(), 3u) << d.nr << ": \"" << d.label << "\"";
            EXPECT_TRUE(std::string_view(d.label).starts_with(std::to_string(d.nr) + ".")) << d.nr;
        }
        EXPECT_GT(pola, 400);
    }
}

// Each person's income sources are a grid: a source's row caption at its left, the column's
// caption above (on the rows' page), whatever page the version prints the row on.
TEST(TabelaPit36, IncomeSourcesStandUnderTheirRowAndColumnCaptions) {
    struct Komorka {
        int (TCustPit36::*nr)() const;
        std::string_view wiersz, kolumna;
    };
    const Komorka komorki[] = {
        {&TCustPit36::nr_Wyn_Przych_Pod, "Stosunek pracy", "Przychody"},
        {&TCustPit36::nr_Wyn_Koszty_Mal, "Stosunek pracy", "Koszty uzyskania przychodów"},
        {&TCustPit36::nr_Gos_Strata_Pod, "Pozarolnicza działalność gospodarcza", "Strata"},
        {&TCustPit36::nr_Gos_Dochod_Mal, "Pozarolnicza działalność gospodarcza", "Dochód"},
        {&TCustPit36::nr_Inne_Zalicz_Mal, "Inne źródła", "Zaliczka pobrana przez płatnika"},
        {&TCustPit36::nr_Zlec_Przych_Mal, "w tym umowy zlecenia", "Przychody"},
        {&TCustPit36::nr_Naj_Koszty_Mal, "Najem lub dzierżawa", "Koszty uzyskania przychodów"},
    };
    for (const Wersja& w : wersje()) {
        SCOPED_TRACE(w.tabela.version);
        for (const Komorka& k : komorki) {
            const int n = (w.model.*k.nr)();
            if (n < 0) continue;  // the rent row of 2022 only
            SCOPED_TRACE(n);
            const BoxDef* d = pole(w.tabela, n);
            ASSERT_NE(d, nullptr);
            const BoxDef* wiersz = wWierszu(w.tabela, *d, BoxKind::Label, 0);
            ASSERT_NE(wiersz, nullptr);
            EXPECT_TRUE(wiersz->label.starts_with(k.wiersz)) << wiersz->label;
            const BoxDef* kolumna = nullptr;
            for (const BoxDef& e : w.tabela.boxes)
                if (e.kind == BoxKind::Heading && e.page == d->page && e.col == d->col && e.span == 1 &&
                    e.row < d->row && (!kolumna || e.row > kolumna->row))
                    kolumna = &e;
            ASSERT_NE(kolumna, nullptr);
            EXPECT_EQ(kolumna->label, k.kolumna);
        }
    }
}

// A pair of the taxpayer's box and the spouse's under one caption says which is whose; the
// form of 2023 keeps 2022's wording where its boxes moved.
TEST(TabelaPit36, PairsSayWhoseBoxIsWhoseInBothVersions) {
    struct Para {
        int pod30, pod31;
        std::string_view opis;
    };
    for (const Para& p : {Para{220, 200, "Składki na ubezpieczenia społeczne"},
                          Para{48, 46, "Wybór metody ustalania różnic kursowych"},
                          Para{40, 38, "Korzystał ze zwolnienia na podstawie art. 44 ust. 7a ustawy w jednym"},
                          Para{71, 59, "Ulga dla młodych"}}) {
        for (const auto& [t, pod] : {std::pair{&TabelaPit36_30(), p.pod30}, std::pair{&TabelaPit36_31(), p.pod31}}) {
            SCOPED_TRACE(pod);
            const BoxDef* a = pole(*t, pod);
            const BoxDef* b = pole(*t, pod + 1);
            ASSERT_TRUE(a && b);
            EXPECT_EQ(slowa(a->label), "Podatnik");
            EXPECT_EQ(slowa(b->label), "Małżonek");
            EXPECT_EQ(a->row, b->row);
            const BoxDef* opis = wWierszu(*t, *a, BoxKind::Label, 0);
            ASSERT_NE(opis, nullptr);
            EXPECT_TRUE(opis->label.starts_with(p.opis)) << opis->label;
        }
    }
}

// The caption a box has in the window, as its print says it: the row's caption and whose box it
// is for a pair of the taxpayer's and the spouse's; a month of a monthly table by its numeral,
// as the form numbers its columns; the box's own words for any other.
std::string PodpisDruku(const BoxTable& t, const BoxDef& d) {
    const std::string wlasny = slowa(d.label);
    static const char* const miesiace[][2] = {
        {"Styczeń", "I"},  {"Luty", "II"},      {"Marzec", "III"},    {"Kwiecień", "IV"},
        {"Maj", "V"},      {"Czerwiec", "VI"},  {"Lipiec", "VII"},    {"Sierpień", "VIII"},
        {"Wrzesień", "IX"}, {"Październik", "X"}, {"Listopad", "XI"}, {"Grudzień", "XII"}};
    for (const auto& [miesiac, numer] : miesiace)
        if (wlasny == miesiac) return numer;
    if (wlasny != "Podatnik" && wlasny != "Małżonek") return wlasny;
    const BoxDef* wiersz = wWierszu(t, d, BoxKind::Label, 0);
    if (!wiersz) return wlasny;
    return std::string(wiersz->label) + (wlasny == "Podatnik" ? " – podatnik" : " – małżonek");
}

// The print is drawn below the windows, from its template: every box the print gives a caption
// carries the one the window shows for that box, in both versions.
TEST(TabelaPit36, EveryPrintedBoxCarriesTheCaptionTheWindowShows) {
    int sprawdzone = 0;
    for (const auto& [t, plik] : {std::pair{&TabelaPit36_30(), "Pit36_30.fr3"}, std::pair{&TabelaPit36_31(), "Pit36_31.fr3"}}) {
        SCOPED_TRACE(plik);
        const report::Template szablon = report::loadTemplate(std::string(KALVAR_DATA_DIR) + "/" + plik);
        // The parts that repeat their rows' captions (H.1 to H.6) stand under their own headings.
        std::vector<std::string> naglowki;
        for (const report::Page& page : szablon.pages)
            for (const report::Item& item : page.items)
                if (item.kind == report::Item::Section) {
                    std::string tekst;
                    for (const report::Run& r : item.runs) tekst += r.text;
                    naglowki.push_back(tekst);
                }
        for (const BoxDef& d : t->boxes)
            if (d.kind == BoxKind::Heading && d.label.starts_with("H.") && !d.label.ends_with("(cd.)")) {
                EXPECT_NE(std::find(naglowki.begin(), naglowki.end(), d.label), naglowki.end()) << d.label;
            }
        for (const report::Page& page : szablon.pages)
            for (const report::Item& item : page.items) {
                if (item.kind != report::Item::Box || item.number.empty() || item.variable[0] != 'n') continue;
                const BoxDef* d = pole(*t, std::stoi(item.number));
                if (!d) continue;
                std::string podpis;
                for (const report::Run& r : item.runs) podpis += r.text;
                const std::string oczekiwany = PodpisDruku(*t, *d);
                ++sprawdzone;
                EXPECT_EQ(podpis, oczekiwany) << item.where;
            }
    }
    EXPECT_GT(sprawdzone, 800);
}

}  // namespace
