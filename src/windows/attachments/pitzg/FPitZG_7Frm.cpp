/*
 * Builds the 2022 (version 7) PIT/ZG box table and its UkladPitZG, and registers the version.
 * Budowa keeps the table and its row counter together, so each helper adds a whole row of boxes.
 * Section C.1 is a grid of six sources, each with income (8), a dialog-fed income (9) and tax,
 * plus revenue for the business source. The layout's dialog positions are exactly the incomes
 * added through zDialogu, and przekaz stores their revenue and costs, plus depreciation for 36, in
 * the version-7 model.
 */
#include "windows/attachments/pitzg/FPitZG_7Frm.h"

#include <string>

#include "core/Deklar.h"

namespace kalvar {

namespace {

// The grid of section C.1: the source, then revenue (art. 27 ust. 8), income (art. 27 ust. 8),
// income (art. 27 ust. 9 and 9a) and the tax paid abroad, two columns each.
constexpr int kZrodlo = 4;
// Starting columns of C.1's grid, each two wide after the source's four columns: 4+2+2+2+2 fills
// twelve.
constexpr int kPrzychod = 4, kDochod8 = 6, kDochod9 = 8, kPodatek = 10;

class Budowa {
public:
    explicit Budowa(BoxTable& t) : t_(t) {}

    // Called once per row; boxes that share a row reuse the returned number.
    int wiersz(int strona) { return wiersze_(strona); }
    std::string_view tekst(std::string s) { return kalvar::tekst(t_, std::move(s)); }
    void dodaj(BoxDef d) { t_.boxes.push_back(d); }
    // The bare "n." label of a grid box.
    std::string_view nr(int n) { return tekst(std::to_string(n) + "."); }

    // A typed amount with its breakdown list.
    void kwota(int n, int strona, int r, int kol, int span, std::string_view etykieta) {
        dodaj(Kwota(n, strona, r, kol, etykieta).Kropki().Span(span));
    }
    // An income computed from the amounts of its dialog, which its "..." opens.
    void zDialogu(int n, int strona, int r, int kol, int span, std::string_view etykieta) {
        dodaj(Wyliczone(n, strona, r, kol, etykieta).Span(span));
        // The button shares the box's row and column and is named "btn" plus the box number.
        dodaj(Przycisk(n, strona, r, kol, tekst("btn" + std::to_string(n)), "..."));
    }
    // A row of C.1: the source, [revenue,] income (8), income (9) from its dialog, tax.
    void zrodlo(int k, std::string_view opis, int dochod8, bool przychod = false) {
        // Worked example: zrodlo(2, ..., 12, true) gives revenue 11, income 12, dialog income 13
        // and tax 14. Without przychod the revenue columns stay empty, as for source 1 with boxes
        // 8, 9 and 10.
        const int r = wiersz(1);
        dodaj(Etykieta(tekst("lblWiersz" + std::to_string(k)), 1, r, 0, opis).Span(kZrodlo));
        if (przychod) kwota(dochod8 - 1, 1, r, kPrzychod, 2, nr(dochod8 - 1));
        kwota(dochod8, 1, r, kDochod8, 2, nr(dochod8));
        zDialogu(dochod8 + 1, 1, r, kDochod9, 2, nr(dochod8 + 1));
        kwota(dochod8 + 2, 1, r, kPodatek, 2, nr(dochod8 + 2));
    }
    // An income of sections C.2 to C.4 from its dialog beside the tax paid on it.
    void dochodIPodatek(int strona, int n, const char* dochod) {
        const int r = wiersz(strona);
        // The income and its button sit in columns 0 to 5 and the tax in 6 to 11, for example 30
        // and 31 in C.2.
        zDialogu(n, strona, r, 0, 6, tekst(std::to_string(n) + ". " + dochod));
        kwota(n + 1, strona, r, 6, 6, tekst(std::to_string(n + 1) + ". Podatek zapłacony za granicą"));
    }

private:
    BoxTable& t_;
    // Initialised from t_, so t_ must stay declared before this member.
    TableRows wiersze_{t_.pages.size()};
};

// The 2022 form: page 1 holds parts A and B and sections C.1 to C.3, page 2 the footnote on the
// tax paid abroad and section C.4.
BoxTable zbudujTabele() {
    // Page 1 holds boxes 1 to 35 and page 2 boxes 36 and 37.
    BoxTable t{form::PITZG, 7, {{"Strona &1", {{1, 35}}}, {"Strona &2", {{36, 37}}}}, {}};
    Budowa b(t);

    b.dodaj(Naglowek(1, b.wiersz(1), "A. DANE IDENTYFIKACYJNE"));
    int r = b.wiersz(1);
    b.dodaj(Wyliczone(1, 1, r, 0, "1. Identyfikator podatkowy NIP / numer PESEL").Nazwa("lblNip").Span(8));
    b.dodaj(Wyliczone(2, 1, r, 8, "2. Rok").Nazwa("FRok").Span(4));
    r = b.wiersz(1);
    b.dodaj(Wyliczone(3, 1, r, 0, "3. Nazwisko").Nazwa("lblNazwisko").Span(5));
    b.dodaj(Wyliczone(4, 1, r, 5, "4. Pierwsze imię").Nazwa("lblImie").Span(4));
    b.dodaj(Wyliczone(5, 1, r, 9, "5. Data urodzenia").Nazwa("lblDataUr").Span(3));

    b.dodaj(Naglowek(1, b.wiersz(1), "B. DODATKOWE INFORMACJE"));
    r = b.wiersz(1);
    // The country is the table's only editable combo, capped at 60 characters.
    b.dodaj(Pole(BoxKind::Combo, 6, 1, r, 0, "6. Państwo uzyskania dochodu / przychodu").Nazwa("FKraj").Dlugosc(60).Span(9));
    b.dodaj(Wyliczone(7, 1, r, 9, "7. Kod kraju").Nazwa("FKodKraju").Span(3));

    b.dodaj(Naglowek(1, b.wiersz(1), "C. DOCHODY Z ZAGRANICY I ZAPŁACONY PODATEK"));
    b.dodaj(Etykieta("lblPrzeliczenie", 1, b.wiersz(1), 0, "(po przeliczeniu na złote)").Span(12));
    b.dodaj(Naglowek(1, b.wiersz(1),
                     "C.1. DOCHODY/PRZYCHODY I PODATEK ROZLICZANE W ZEZNANIU PODATKOWYM PIT-36 I PIT-36S"));
    r = b.wiersz(1);
    // Column headings carry the number 0, which belongs to no box of the form.
    b.dodaj(Pole(BoxKind::Heading, 0, 1, r, 0, "Źródło przychodów").Span(kZrodlo));
    b.dodaj(Pole(BoxKind::Heading, 0, 1, r, kPrzychod, "Przychód (art. 27 ust. 8)").Span(2));
    b.dodaj(Pole(BoxKind::Heading, 0, 1, r, kDochod8, "Dochód (art. 27 ust. 8)").Span(2));
    b.dodaj(Pole(BoxKind::Heading, 0, 1, r, kDochod9, "Dochód (art. 27 ust. 9 i 9a)").Span(2));
    b.dodaj(Pole(BoxKind::Heading, 0, 1, r, kPodatek, "Podatek zapłacony za granicą").Span(2));
    // The sources start at 8, 12, 15, 18, 21 and 24. Source 2 takes four numbers because of its
    // revenue, the others three, and the rows end at 26, just before the totals 27 to 29.
    b.zrodlo(1, "1. Stosunek służbowy, stosunek pracy, praca nakładcza, spółdzielczy stosunek pracy", 8);
    b.zrodlo(2, "2. Pozarolnicza działalność gospodarcza", 12, true);
    b.zrodlo(3, "3. Działalność wykonywana osobiście, o której mowa w art. 13 ustawy", 15);
    b.zrodlo(4, "4. Najem lub dzierżawa", 18);
    b.zrodlo(5, "5. Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy", 21);
    b.zrodlo(6, "6. Inne źródła", 24);
    r = b.wiersz(1);
    // The label spans the source and revenue columns, so revenue has no total, and 27 to 29 sit
    // under the two incomes and the tax.
    b.dodaj(Etykieta("lblRazem", 1, r, 0, "7. RAZEM\nSuma kwot z wierszy od 1 do 6.").Span(kDochod8));
    b.dodaj(Wyliczone(27, 1, r, kDochod8, b.nr(27)).Span(2));
    b.dodaj(Wyliczone(28, 1, r, kDochod9, b.nr(28)).Span(2));
    b.dodaj(Wyliczone(29, 1, r, kPodatek, b.nr(29)).Span(2));

    b.dodaj(Naglowek(1, b.wiersz(1), "C.2. DOCHODY I PODATEK ROZLICZANE W ZEZNANIU PODATKOWYM PIT-36L I PIT-36LS"));
    b.dochodIPodatek(1, 30, "Dochód (art. 30c ust. 4 i 5 ustawy)");
    b.dodaj(Naglowek(1, b.wiersz(1), "C.3. DOCHODY I PODATEK ROZLICZANE W ZEZNANIU PODATKOWYM PIT-38"));
    b.dochodIPodatek(1, 32, "Dochód (art. 30b ust. 5a i 5b ustawy)");
    b.dochodIPodatek(1, 34, "Dochód (art. 30b ust. 5e i 5f ustawy)");

    b.dodaj(Etykieta("lblPrzypis", 2, b.wiersz(2), 0,
                     "Podatek zapłacony za granicą wykazuje się w wysokości faktycznie zapłaconej, bez "
                     "ograniczeń wynikających z ustawy.")
                .Span(12));
    b.dodaj(Naglowek(2, b.wiersz(2), "C.4. DOCHODY I PODATEK ROZLICZANE W ZEZNANIU PODATKOWYM PIT-39"));
    b.dochodIPodatek(2, 36, "Dochód (art. 30e ust. 8 i 9 ustawy)");
    return t;
}

// The revenue and costs behind each income kept by position, the depreciation of 36.
void przekaz(TCustPitZG& model, const PozycjaZG& p, const WynikZG& w) {
    // Casts to the version-7 model. Revenue and costs are stored under the position's number; w's
    // 50% amounts are not used.
    auto& m = static_cast<TPitZG_7&>(model);
    m.SetPrzychod(p.nr, w.przych);
    m.SetKoszty(p.nr, w.koszty);
    // Only position 36, the one listed with ZagranicaAmort, stores depreciation.
    if (p.dialog == DialogZG::ZagranicaAmort) m.SetAmortyzacja(p.nr, w.amort);
}

}  // namespace

const BoxTable& TabelaPitZG_7() { return TabelaWersji<zbudujTabele>(); }

const UkladPitZG& UkladPitZG_7() {
    // Static, so the reference the window keeps in uklad_ stays valid. Every position except 36
    // uses the default Zagranica dialog and rodzaj 0.
    static const UkladPitZG u{
        .wersja = 7,
        .klasa = "TPitZG_7Frm",
        .dialogi = {{9}, {13}, {16}, {19}, {22}, {25}, {30}, {32}, {34}, {36, DialogZG::ZagranicaAmort}},
        .przekaz = przekaz,
    };
    return u;
}

// Runs during static initialisation; the constant keeps the result, so the registration call is
// made.
const bool zarejestrowane = RejestrujWersje<TPitZG_7Frm>(form::PITZG, 7, TabelaPitZG_7);

}  // namespace kalvar
