#include "windows/pit36/TabelaPit36.h"

#include <string>

#include "core/Deklar.h"
#include "model/pit36/custPit36.h"
#include "shell/kit/MonthlyTable.h"
#include "windows/main/TabelaPit37.h"

namespace kalvar::pit36 {

namespace {

constexpr int kKolumny = 4;

// The amount edit of box n by the value type the model gives it.
BoxKind rodzajKwoty(const TCustPit36& m, int n) {
    switch (m.GetTypPola(n)) {
        case tpZlote: return BoxKind::Zlote;
        case tpProcent: return BoxKind::Percent;
        case tpRok: return BoxKind::Year;
        case tpMiesiace: return BoxKind::Months;
        default: return BoxKind::Amount;
    }
}

// The header: identifiers, filing method, tax office and purpose, both persons.
void naglowek(BoxTable& t, TableRows& w) {
    auto& b = t.boxes;
    const int r0 = w(1);
    b.push_back(Pole(BoxKind::Masked, 1, 1, r0, 0, "1. Identyfikator podatkowy NIP / numer PESEL podatnika")
                    .Nazwa("Pod_Nip").Format(pit37::kMaskaNip).Dlugosc(11).Span(2));
    b.push_back(Wyliczone(5, 1, r0, 2, "5. Rok").Nazwa("FRok"));
    int r = w(1);
    b.push_back(Pole(BoxKind::Masked, 2, 1, r, 0, "2. Identyfikator podatkowy NIP / numer PESEL małżonka")
                    .Nazwa("Mal_Nip").Format(pit37::kMaskaNip).Dlugosc(11).Span(2).Malzonek());
    b.push_back(Etykieta("NiePotrzLbl", 1, r, 2, "(niepotrzebne skreślić)").Span(2));
    b.push_back(Kratki(6, 1, w(1), 0, "6. Sposób rozliczenia",
                       "1. indywidualnie|2. wspólnie z małżonkiem|3. jako wdowa/wdowiec|"
                       "4. jako osoba samotnie wychowująca dzieci")
                    .Span(4).Dlugosc(2));
    r = w(1);
    b.push_back(Kratki(7, 1, r, 0, "7.", "w sposób przewidziany w art. 29 ust. 4 ustawy - podatnik").Span(2));
    b.push_back(Kratki(8, 1, r, 2, "8.", "w sposób przewidziany w art. 29 ust. 4 ustawy - małżonek").Span(2));
    b.push_back(Pole(BoxKind::Combo, 9, 1, w(1), 0, "9. Urząd skarbowy, do którego adresowane jest zeznanie")
                    .Nazwa("FUrzad").Span(4).Dlugosc(60));
    r = w(1);
    b.push_back(Kratki(10, 1, r, 0, "10. Cel złożenia formularza", "1. złożenie zeznania|2. korekta zeznania")
                    .Nazwa("FCel_Zloz").Span(4));
    b.push_back(Przycisk(10, 1, r, 0, "PrzyczynaBtn", "Przyczyna korekty"));
    b.push_back(Kratki(11, 1, w(1), 0, "11. Rodzaj korekty",
                       "1. korekta zeznania, o której mowa w art. 81 Ordynacji podatkowej|"
                       "2. korekta zeznania, o której mowa w art. 81b § 1a Ordynacji podatkowej")
                    .Nazwa("FRodz_Kor").Span(4).Dlugosc(1));
    b.push_back(Naglowek(1, w(1), "Dane podatnika"));
    pit37::osoba(t, 1, w(1, 4), 12, "Pod_", "WyborPodBtn", "WstawDomBtn");
    b.push_back(Naglowek(1, w(1), "Dane małżonka"));
    pit37::osoba(t, 1, w(1, 4), 24, "Mal_", "WyborMalBtn", "WstawDaneMal");
}

// A person's monthly table (advances due, tax of art. 30g due and paid, advances paid) as the
// model anchors it.
MonthlyTable miesiace(const TCustPit36& m, int osoba) {
    using Z = TCustPit36;
    const auto kolumna = [&](Z::TZaliczki q, std::string_view opis) {
        const TKolumnaMiesieczna k = m.Zaliczki(q, osoba);
        return MonthQuantity{.column = k, .caption = opis, .kind = rodzajKwoty(m, k.Miesiac(1))};
    };
    return {.quantities = {kolumna(Z::zNalZalicz, "Należna zaliczka"),
                           kolumna(Z::zNalPodatek30g, "Należny podatek (art. 30g)"),
                           kolumna(Z::zZaplPodatek30g, "Zapłacony podatek (art. 30g)"),
                           kolumna(Z::zZaplZalicz, "Zapłacona zaliczka")},
            .captionSpan = 2,
            .spouse = osoba != 0,
            .buttons = {{osoba == 0 ? "WstawZaplZaliczPodBtn" : "WstawZaplZaliczMalBtn", "Zapłac. = Należ."}}};
}

// Whether box n is one of the monthly table's boxes.
bool wTabeli(const MonthlyTable& t, int n) {
    for (const MonthQuantity& q : t.quantities)
        for (int k = 1; k <= 13; ++k)
            if (q.column.Pozycja(k) == n) return true;
    return false;
}

const NazwanePole* nazwane(const CechyTabeliPit36& c, int n) {
    for (const NazwanePole& p : c.nazwane)
        if (p.nr == n) return &p;
    return nullptr;
}

}  // namespace

std::vector<NazwanePole> nazwane(int straty, int tytul, int krs, int pitD, int rachunek, int kdr, int pelnomocnik,
                                 int swift) {
    const std::string_view osoba = "1. podatnik|2. małżonek";
    return {
        {straty, BoxKind::Text, "Pod_Straty", "Źródło przychodów, z którego poniesiono stratę", {}, 0},
        {tytul, BoxKind::Text, "FTytul", "Tytuł doliczenia do dochodu", {}, 0},
        {krs, BoxKind::Text, "FNumerOPP", "Numer KRS", {}, 10},
        {krs + 2, BoxKind::Text, "FCelSzczeg", "Cel szczegółowy 1,5%", {}, 80},
        {krs + 3, BoxKind::Tick, "FZgodaOPP", "Zgoda", "Wyrażam zgodę", 0},
        {krs + 4, BoxKind::Text, "FDodatInfo", "Informacje uzupełniające", {}, 80},
        {pitD, BoxKind::Tick, "FPitD_Kto", "PIT/D składa", osoba, 0},
        {pitD + 1, BoxKind::Tick, "FPitD_Form", "PIT/D dołączono do zeznania", "1. PIT-28|2. PIT-36|3. PIT-37", 0},
        {pitD + 2, BoxKind::Text, "FPitD_Info", "Dane małżonka, do którego zeznania dołączono PIT/D", {}, 0},
        {rachunek, BoxKind::Tick, "FOsobaZgl", "Rachunek wskazuje", osoba, 0},
        {rachunek + 1, BoxKind::Text, "FPosiadacz", "Posiadacz rachunku", {}, 70},
        {rachunek + 2, BoxKind::Combo, "FBank_Kraj", "Kraj siedziby banku", {}, 0},
        {rachunek + 3, BoxKind::Combo, "FWaluta", "Waluta rachunku", pit37::kMaskaWaluty, 0},
        {rachunek + 4, BoxKind::Masked, "FIBAN", "Numer rachunku (IBAN)", pit37::kMaskaIBAN, 34},
        {kdr, BoxKind::Tick, "FKDR", "Posiadacz Karty Dużej Rodziny", osoba, 0},
        {pelnomocnik, BoxKind::Text, "FPelnomocnik", "Imię i nazwisko osoby reprezentującej", {}, 80},
        {swift, BoxKind::Masked, "FSWIFT", "Kod SWIFT banku", pit37::kMaskaSWIFT, 11},
    };
}

std::vector<CountRow> liczniki(bool pitWZ) {
    std::vector<CountRow> w{
        {"lblPitB", "PitB", "Liczba załączników PIT/B:"},     {"lblPitBR", "PitBR", "Liczba załączników PIT/BR:"},
        {"lblPitDS", "PitDS", "Liczba załączników PIT/DS:"},  {"lblPitIP", "PitIP", "Liczba załączników PIT/IP:"},
        {"lblPitSE", "PitSE", "Liczba załączników PIT/SE:"},  {"lblPitD", "PitD", "Liczba załączników PIT/D:"},
        {"lblPit2K", "Pit2K", "Liczba załączników PIT-2K:"},  {"lblPitM", "PitM", "Liczba załączników PIT/M:"},
        {"lblPitO", "PitO", "Liczba załączników PIT/O:"},     {"lblPitZG", "PitZG", "Liczba załączników PIT/ZG:"},
        {"lblPitZ", "PitZ", "Liczba załączników PIT/Z:"},     {"lblPitMIT", "PitMIT", "Liczba załączników PIT/MIT:"},
        {"lblPitPM", "PitPM", "Liczba załączników PIT/PM:"},  {"lblPitNZI", "PitNZI", "Liczba załączników PIT/NZI:"},
    };
    if (pitWZ) w.push_back({"lblPitWZ", "PitWZ", "Liczba załączników PIT/WZ:"});
    return w;
}

BoxTable TabelaPit36(const CechyTabeliPit36& c) {
    BoxTable t = versionTable(form::PIT36, {.version = c.wersja, .pages = c.strony});
    auto& b = t.boxes;
    TableRows w(t.pages.size());
    naglowek(t, w);
    const TCustPit36& m = *c.model;
    const MonthlyTable tabeleMiesiecy[] = {miesiace(m, 0), miesiace(m, 1)};
    bool polozona[] = {false, false};

    for (std::size_t s = 1; s < c.naStronie.size(); ++s) {
        const int strona = static_cast<int>(s) + 1;
        int r = w(strona);
        int kol = 0;
        // The next free place `span` columns wide.
        const auto miejsce = [&](int span) {
            if (kol + span > kKolumny) {
                r = w(strona);
                kol = 0;
            }
            const int k = kol;
            kol += span;
            return k;
        };
        for (int n : Rozwin(c.naStronie[s])) {
            // The monthly tables where their first box stands; their other boxes are theirs.
            bool miesiac = false;
            for (int o = 0; o < 2; ++o) {
                if (!wTabeli(tabeleMiesiecy[o], n)) continue;
                miesiac = true;
                if (polozona[o]) continue;
                polozona[o] = true;
                addMonthlyTable(t, w, strona, tabeleMiesiecy[o]);
                r = w(strona);
                kol = 0;
            }
            if (miesiac) continue;
            if (n >= c.liczniki.from && n <= c.liczniki.to) {
                if (n == c.liczniki.from) {
                    const std::vector<CountRow> wiersze = liczniki(c.licznikPitWZ);
                    addCountRows(t, strona, w(strona, static_cast<int>(wiersze.size())), 0, 2, wiersze);
                    r = w(strona);
                    kol = 0;
                }
                continue;
            }
            const std::string opis = std::to_string(n) + ".";
            BoxDef d;
            if (const NazwanePole* p = nazwane(c, n)) {
                const int span = p->kind == BoxKind::Tick && p->format.find('|') != std::string_view::npos ? 4 : 2;
                d = Pole(p->kind, n, strona, r, 0, tekst(t, opis + " " + std::string(p->opis)))
                        .Nazwa(p->nazwa).Span(span).Dlugosc(p->dlugosc);
                if (!p->format.empty()) d = d.Format(p->format);
                d.col = miejsce(span);
                d.row = r;
            } else if (Zawiera(c.kratki, n)) {
                d = Pole(BoxKind::Tick, n, strona, r, 0, tekst(t, opis));
                d.col = miejsce(1);
                d.row = r;
            } else {
                const bool wpisywane = Zawiera(c.kwoty, n) ||
                                       (n >= c.zapisywane.from && n <= c.zapisywane.to && m.GetZapisOdczyt(n));
                d = Pole(wpisywane ? rodzajKwoty(m, n) : BoxKind::Computed, n, strona, r, 0, tekst(t, opis));
                if (wpisywane && Zawiera(c.kropki, n)) d = d.Kropki();
                // A press on the frame of the taxpayer's loss of right opens its dialog.
                d.frameClick = Zawiera(c.ramki, n) || n == c.utrataPod;
                d.col = miejsce(1);
                d.row = r;
            }
            if (m.PoleMalzonka(n)) d = d.Malzonek();
            b.push_back(d);
            if (n == c.utrataPod || n == c.utrataMal)
                b.push_back(Przycisk(n, strona, d.row, d.col, tekst(t, "btn" + std::to_string(n)), "..."));
            for (const auto& p : c.przyciski)
                if (p.nr == n) b.push_back(Przycisk(n, strona, d.row, d.col, p.nazwa, p.tekst));
            for (const NazwanePole& p : c.dalsze)
                if (p.nr == n) b.push_back(Pole(p.kind, n, strona, d.row, d.col, p.opis).Nazwa(p.nazwa).Dlugosc(p.dlugosc));
        }
    }
    return t;
}

}  // namespace kalvar::pit36
