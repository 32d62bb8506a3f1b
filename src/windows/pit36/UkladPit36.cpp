/*
 * Maps a model box's value type to the kind of edit it gets, builds a family window's description
 * at one fixed size, and lays boxes out on pages with UkladStron. UkladStron keeps a current row
 * (rzad_) and the next free column (kol_) for each page, and zajmij gives out places from left to
 * right. When a box no longer fits in the page's columns, zajmij starts a new row taken from the
 * page's TableRows. naglowek and nowyWiersz mark a page as full with kPelny, so the next box takes
 * a new row. wRamce reuses the place of the box pushed last, so it must come right after that box.
 */
#include "windows/pit36/UkladPit36.h"

#include <limits>
#include <string>
#include <utility>

#include "model/PitGL.h"

namespace kalvar::pit36 {

namespace {

// A row that takes no further box.
constexpr int kPelny = std::numeric_limits<int>::max() / 2;

}  // namespace

// tpZlote and tpLiczba both get the zloty edit, and any type not listed falls to the plain amount
// edit.
BoxKind rodzajKwoty(const TPitGL& m, int n) {
    switch (m.GetTypPola(n)) {
        case tpZlote:
        case tpLiczba: return BoxKind::Zlote;
        case tpProcent: return BoxKind::Percent;
        case tpRok: return BoxKind::Year;
        case tpMiesiace: return BoxKind::Months;
        default: return BoxKind::Amount;
    }
}

BoxKind rodzajPola(const TPitGL& m, int n) { return m.GetZapisOdczyt(n) ? rodzajKwoty(m, n) : BoxKind::Computed; }

OpisOkna OpisOknaPit36(const BoxTable& t, std::string_view klasa, OknoZTabeli o) {
    return ListyZTabeli({.tabela = &t,
                         .klasa = klasa,
                         .ostatniePole = o.ostatniePole > 0 ? o.ostatniePole : t.maxBox(),
                         .szerokosc = 1240,
                         .wysokosc = 740,
                         .stronyKolka = std::move(o.stronyKolka),
                         .wyjatki = std::move(o.wyjatki),
                         .reguly = std::move(o.reguly)});
}

// rzad_ and kol_ hold one slot more than there are pages because they are indexed by page number
// from 1. kol_ starts at kPelny, so the first box of each page opens a new row.
UkladStron::UkladStron(BoxTable& t, std::vector<int> kolumny)
    : t_(t), kolumny_(std::move(kolumny)), w_(t.pages.size()), rzad_(kolumny_.size() + 1, 0),
      kol_(kolumny_.size() + 1, kPelny) {}

// Pages count from 1, so page s reads kolumny_[s - 1]; s must lie in 1..kolumny_.size().
int UkladStron::kolumny(int s) const { return kolumny_[static_cast<std::size_t>(s - 1)]; }

void UkladStron::naglowek(int s, std::string_view tekst) {
    t_.boxes.push_back(Naglowek(s, w_(s), tekst));
    nowyWiersz(s);
}

void UkladStron::zajmij(int s, int span, int& row, int& col) {
    const auto i = static_cast<std::size_t>(s);
    // kPelny is half of int's maximum, so adding a span cannot overflow, yet the sum is larger
    // than any column count. For example, with 4 columns, kol_ 3 and span 2, 5 > 4, so the box
    // goes to a new row from w_(s) at column 0.
    if (kol_[i] + span > kolumny(s)) {
        rzad_[i] = w_(s);
        kol_[i] = 0;
    }
    row = rzad_[i];
    col = kol_[i];
    kol_[i] += span;
}

void UkladStron::umiesc(BoxDef d) {
    zajmij(d.page, d.span, d.row, d.col);
    t_.boxes.push_back(d);
}

void UkladStron::wRamce(BoxDef d) {
    // The element takes the page, row and column of the box pushed last, so it only belongs in a
    // frame if a box was placed just before it.
    d.page = t_.boxes.back().page;
    d.row = t_.boxes.back().row;
    d.col = t_.boxes.back().col;
    t_.boxes.push_back(d);
}

void UkladStron::pole(const TPitGL& m, int s, int n, std::string_view opis, int span, bool kropki) {
    // A version without this box passes n < 1; nothing is placed and no columns are taken.
    if (n < 1) return;
    const BoxKind rodzaj = rodzajPola(m, n);
    BoxDef d = Pole(rodzaj, n, s, 0, 0, tekst(t_, std::to_string(n) + ". " + std::string(opis))).Span(span);
    // Only typed boxes get the dots; a computed box never does, even when kropki is asked for.
    if (kropki && rodzaj != BoxKind::Computed) d = d.Kropki();
    umiesc(d);
}

void UkladStron::odstep(int s, int n) {
    int row = 0, col = 0;
    zajmij(s, n, row, col);
}

void UkladStron::nowyWiersz(int s) { kol_[static_cast<std::size_t>(s)] = kPelny; }

}  // namespace kalvar::pit36
