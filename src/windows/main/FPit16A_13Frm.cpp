/*
 * Builds the one-page box table of PIT-16A version 13, registers it with its window for the list
 * of return sets, and makes the window over a TPit16A_13 model. Page 1 holds the NIP identifier,
 * part A without correction kinds, and the taxpayer's data without address. It then holds part C,
 * a grid of twelve month rows with paid and deducted contribution boxes, and the signature with
 * box 35.
 */
#include "windows/main/FPit16A_13Frm.h"

#include <string>

#include "core/Deklar.h"
#include "model/basic/uPit16A_13.h"
#include "shell/kit/MonthlyTable.h"
#include "windows/frame/WersjaOkna.h"
#include "windows/main/OknoJednejOsoby.h"
#include "windows/main/TabelaPit37.h"

namespace kalvar {

namespace {

using namespace jednaOsoba;
using pit37::Etykieta;
using pit37::tekst;

// The first box of the months: month m's paid contribution is box 8 + 2m, its deducted one
// the next.
constexpr int kPierwsze = 10;
// This matches December's deducted box: m = 12 gives paid box 10 + 2·11 = 32 and deducted box 33.
constexpr int kOstatnie = 33;

BoxTable zbudujTabele() {
    BoxTable t{form::PIT16A, 13, {{"Strona &1", {{1, 35}}}}, {}};
    auto& b = t.boxes;
    TableRows w(t.pages.size());

    identyfikator(t, w, "Identyfikator podatkowy NIP podatnika", kMaskaNip, 10);
    miejsceICel(t, w, "A. MIEJSCE I CEL SKŁADANIA DEKLARACJI", "Urząd skarbowy, do którego adresowana jest deklaracja",
                "1. złożenie deklaracji|2. korekta deklaracji", {});
    osoba(t, w, "B. DANE IDENTYFIKACYJNE PODATNIKA", 7, {.adres = false, .dataZPesel = false, .adresDomyslny = false});

    b.push_back(Naglowek(1, w(1), "C. SKŁADKA NA UBEZPIECZENIE ZDROWOTNE ZAPŁACONA I ODLICZONA OD PODATKU"));
    // A header row over the grid; its month caption spans columns 0 and 1 like the month labels
    // below.
    const int r = w(1);
    b.push_back(Etykieta("lblMiesiac", 1, r, 0, "Miesiąc").Span(2));
    b.push_back(Etykieta("lblZaplacona", 1, r, 2, "Składka zapłacona"));
    b.push_back(Etykieta("lblOdliczona", 1, r, 3, "Składka odliczona od podatku"));
    for (int m = 1; m <= 12; ++m) {
        const int n = kPierwsze + 2 * (m - 1);
        const int wiersz = w(1);
        // kMonthNames is indexed from zero, so month m reads entry m - 1.
        b.push_back(Etykieta(tekst(t, "lblMiesiac" + std::to_string(m)), 1, wiersz, 0, kMonthNames[static_cast<std::size_t>(m - 1)]).Span(2));
        b.push_back(Kwota(n, 1, wiersz, 2, numerowany(t, n, "Zapłacona")));
        b.push_back(Kwota(n + 1, 1, wiersz, 3, numerowany(t, n + 1, "Odliczona")));
    }
    podpis(t, w, 1, "D. PODPIS PODATNIKA / OSOBY REPREZENTUJĄCEJ PODATNIKA", 35);
    return t;
}

constexpr auto tabela = &TabelaWersji<zbudujTabele>;

const bool zarejestrowane = RejestrujWersje<TPit16A_13Frm>(form::PIT16A, 13, tabela);

OpisOkna opis() { return ListyZTabeli({.tabela = &tabela(), .klasa = "TPit16A_13Frm", .ostatniePole = 35}); }

}  // namespace

const BoxTable& TabelaPit16A_13() { return tabela(); }

}  // namespace kalvar

// The purpose offers filing and correction without a correction kind, matching the empty kind list
// given to miejsceICel.
TPit16A_13Frm::TPit16A_13Frm(QWidget* parent)
    : TOknoZeznania(kalvar::opis(), std::make_unique<kalvar::ModelFormy<TPit16A_13>>(),
                    kalvar::jednaOsoba::dane([this]() -> TPitGL& { return pit(); }, kalvar::jednaOsoba::Cel::Zlozenie, false), kalvar::OpcjeOkna{.tylkoZmienione = false, .ostrzezenia = true, .zapiszDomyslny = true},
                    parent) {}
