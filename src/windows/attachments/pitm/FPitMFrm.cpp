/*
 * Builds the box table of each PIT/M version from the model's version record and the names of that
 * version's sources, and registers each version's window with its table. tabela lays out the whole
 * form on page 1: the header, parts B.1 and B.2 through czesc, the row of halves and part B.3.
 * czesc adds a column-heading row, one typed-in row per source through wiersz and a computed total
 * row. The TabelaPitM functions get each table through TabelaWersji from zbuduj9 or zbuduj10, and
 * opis turns a table into the window's lists. The two registrations run during static
 * initialisation, through the two const bools.
 */
#include "windows/attachments/pitm/FPitMFrm.h"

#include <span>

#include "core/Deklar.h"

namespace kalvar {

namespace {

// A row has six cells (the name and five amounts), so it spans 6 × kSzer = 12 grid columns; the
// B.3 row splits the same width into two spans of 6.
constexpr int kSzer = 2;  // columns of the grid a cell takes

// A row of a part: its name, then revenue, costs, income, loss and advance (0: no cell). The
// source rows take revenue, costs and advance, each with its breakdown list; the rest is computed.
void wiersz(BoxTable& t, int r, std::string_view nazwa, const TWierszPitM& w, bool zrodlo) {
    // The label is named after the row's revenue position.
    t.boxes.push_back(Etykieta(tekst(t, "lblWiersz" + std::to_string(w.Przychod)), 1, r, 0, nazwa).Span(kSzer));
    // The order matches the column headings of czesc: cell k goes to column kSzer * (k + 1), so
    // the loss (k = 3) lands at column 8.
    const int komorki[] = {w.Przychod, w.Koszty, w.Dochod, w.Strata, w.Zaliczka};
    for (int k = 0; k < 5; ++k) {
        const int n = komorki[k];
        // A zero position leaves that column of the row empty.
        if (n == 0) continue;
        const std::string_view l = tekst(t, std::to_string(n) + ".");
        const int kol = kSzer * (k + 1);
        // In a source row only the income (k = 2) and the loss (k = 3) are computed. A total row
        // (zrodlo false) is computed in every cell.
        const bool wpisywane = zrodlo && k != 2 && k != 3;
        if (!wpisywane)
            t.boxes.push_back(Wyliczone(n, 1, r, kol, l).Span(kSzer));
        else if (k == 4)  // the advance in whole złoty
            t.boxes.push_back(Zlote(n, 1, r, kol, l).Kropki().Span(kSzer));
        else
            t.boxes.push_back(Kwota(n, 1, r, kol, l).Kropki().Span(kSzer));
    }
}

// zrodla[i] names row i, so the list must hold at least as many names as the part has rows.
void czesc(BoxTable& t, TableRows& w, std::string_view naglowek, const TCzescPitM& c,
           std::span<const std::string_view> zrodla) {
    t.boxes.push_back(Naglowek(1, w(1), naglowek));
    // Each w(1) call takes the next row of page 1, so the heading, the column headings and the
    // rows stack in call order.
    const int r = w(1);
    const std::string_view kolumny[] = {"Źródło przychodów", "Przychód", "Koszty uzyskania przychodu", "Dochód", "Strata",
                                        "Należna zaliczka, w tym zaliczka pobrana przez płatnika"};
    for (int k = 0; k < 6; ++k) t.boxes.push_back(Pole(BoxKind::Heading, 0, 1, r, kSzer * k, kolumny[k]).Span(kSzer));
    for (std::size_t i = 0; i < c.Wiersze.size(); ++i) wiersz(t, w(1), zrodla[i], c.Wiersze[i], true);
    wiersz(t, w(1), "Razem", c.Razem, false);
}

BoxTable tabela(int wersja, const TCechyPitM& v, std::span<const std::string_view> zrodla) {
    BoxTable t{form::PITM, wersja, {{"Strona &1", {{1, v.Zaliczka}}}}, {}};
    TableRows w(t.pages.size());
    DodajGlowe(t, w, 1, {.tytul = "PIT/M  INFORMACJA O DOCHODACH MAŁOLETNICH DZIECI", .nrRoku = 2, .nrNazwiska = 3});
    czesc(t, w, "B.1. DOCHODY, Z KTÓRYCH POŻYTKI PRZYSŁUGUJĄ JEDNEMU Z RODZICÓW", v.B1, zrodla);
    czesc(t, w, "B.2. DOCHODY, Z KTÓRYCH POŻYTKI PRZYSŁUGUJĄ OBOJGU RODZICOM", v.B2, zrodla);
    int r = w(1);
    // The half of the income goes in the income column (3 * kSzer = 6) and the half of the advance
    // in the advance column (5 * kSzer = 10), under the matching columns of the parts above.
    t.boxes.push_back(Etykieta("lblPolowa", 1, r, 0, "Połowa dochodu i należnej zaliczki z części B.2").Span(3 * kSzer));
    t.boxes.push_back(Wyliczone(v.PolowaDochodu, 1, r, 3 * kSzer, tekst(t, std::to_string(v.PolowaDochodu) + ".")).Span(kSzer));
    t.boxes.push_back(
        Wyliczone(v.PolowaZaliczki, 1, r, 5 * kSzer, tekst(t, std::to_string(v.PolowaZaliczki) + ".")).Span(kSzer));
    t.boxes.push_back(Naglowek(1, w(1), "B.3. DOCHÓD I NALEŻNA ZALICZKA DO DOLICZENIA"));
    r = w(1);
    t.boxes.push_back(Wyliczone(v.Dochod, 1, r, 0, tekst(t, std::to_string(v.Dochod) + ". Dochód")).Span(6));
    t.boxes.push_back(Wyliczone(v.Zaliczka, 1, r, 6, tekst(t, std::to_string(v.Zaliczka) + ". Należna zaliczka")).Span(6));
    return t;
}

// Each version's source names, in the order of its part's rows: version 9 has a rental row that
// version 10 lacks.
constexpr std::string_view kZrodla9[] = {"Najem lub dzierżawa", "Prawa majątkowe", "Inne źródła"};
constexpr std::string_view kZrodla10[] = {"Prawa majątkowe", "Inne źródła"};

BoxTable zbuduj9() { return tabela(9, TPitM_9::Wersja, kZrodla9); }
BoxTable zbuduj10() { return tabela(10, TPitM_10::Wersja, kZrodla10); }

// ostatnie is the model's last position for the version.
OpisOkna opis(const BoxTable& t, std::string_view klasa, int ostatnie) {
    // Alt+Up opens the breakdown list of the first revenue only, as it always has.
    return ListyZTabeli({.tabela = &t,
                         .klasa = klasa,
                         .ostatniePole = ostatnie,
                         .szerokosc = 900,
                         .wysokosc = 720,
                         .klawisze = {{Klawisz::AltGora, {{6, 6}}}}});
}

}  // namespace

TPitMFrm::TPitMFrm(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, QWidget* parent)
    : TOknoZalacznika(opis, std::move(model), {}, {}, parent) {}

const BoxTable& TabelaPitM_9() { return TabelaWersji<zbuduj9>(); }
const BoxTable& TabelaPitM_10() { return TabelaWersji<zbuduj10>(); }
OpisOkna OpisPitM_9() { return opis(TabelaPitM_9(), "TPitM_9Frm", TPitM_9::Cechy.OstatniaPoz); }
OpisOkna OpisPitM_10() { return opis(TabelaPitM_10(), "TPitM_10Frm", TPitM_10::Cechy.OstatniaPoz); }

const bool zarejestrowane9 = RejestrujWersje<TPitM_9Frm>(form::PITM, 9, TabelaPitM_9);
const bool zarejestrowane10 = RejestrujWersje<TPitM_10Frm>(form::PITM, 10, TabelaPitM_10);

}  // namespace kalvar
