#include "windows/main/FPit37_30Frm.h"

#include <map>
#include <optional>
#include <string>

#include "core/Deklar.h"
#include "windows/main/FPit37_29Frm.h"
#include "windows/main/TabelaPit37.h"

namespace kalvar {

namespace {

using namespace pit37;

// Version 30's numbers of version 29's boxes: the header moved up by two boxes and the filing
// method became one box of squares (9); the additional OPP information (151) went; the
// attachments, the account, the card and the signature moved by one or two.
const BoxNumberMap& numery30() {
    static const BoxNumberMap m{Usun(6, 8),          Przesun(9, 11, -3),   Przesun(12, 51, -2), Usun(151, 151),
                                Przesun(153, 153, -1), Przesun(156, 164, -1), Przesun(167, 167, 1)};
    return m;
}

const std::map<std::string_view, std::string_view>& naglowki() {
    static const std::map<std::string_view, std::string_view> m{
        {"A. MIEJSCE I CEL SKŁADANIA ZEZNANIA", "A. Urząd skarbowy oraz cel złożenia zeznania"},
        {"B.1. DANE PODATNIKA", "C.1. Dane podatnika"},
        {"B.2. DANE MAŁŻONKA", "C.2. Dane małżonka"},
        {"C. PRZYCHODY ZWOLNIONE OD PODATKU NA PODSTAWIE ART. 21 UST. 1 PKT 148, 152,", "D.1. Rodzaj ulgi"},
        {"D.1. DOCHODY I STRATY PODATNIKA", "E.1. Dochody/straty podatnika"},
        {"D.2. DOCHODY I STRATY MAŁŻONKA", "E.2. Dochody/straty małżonka"},
        {"E. ODLICZENIA OD DOCHODU", "F. Odliczenia od dochodu"},
        {"F. OBLICZENIE PODATKU", "G. Obliczenie podatku"},
        {"G. ODLICZENIA OD PODATKU", "H. Odliczenia od podatku"},
        {"H. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO", "I. Obliczenie zobowiązania podatkowego"},
        {"I. DODATKOWY ZWROT Z TYTUŁU ULGI NA DZIECI", "J. Dodatkowy zwrot z tytułu ulgi na dzieci"},
        {"J. DOCHODY (PRZYCHODY) WYKAZYWANE NA PODSTAWIE ART. 45 UST. 3C USTAWY",
         "K. Dochody (przychody) wykazywane na podstawie art. 45 ust. 3c ustawy"},
        {"K. WNIOSEK O PRZEKAZANIE 1,5% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU",
         "L. Przekazanie 1,5% podatku należnego na rzecz organizacji pożytku publicznego (OPP)"},
        {"M. INFORMACJE O ZAŁĄCZNIKACH", "M. Informacje o załącznikach"},
        {"N. RACHUNEK OSOBISTY WŁAŚCIWY DO ZWROTU NADPŁATY", "N. Informacje o rachunku do zwrotu nadpłaty"},
        {"O. KARTA DUŻEJ RODZINY (KDR)", "O. Karta Dużej Rodziny (KDR)"},
        {"P. OŚWIADCZENIE I PODPIS PODATNIKA / MAŁŻONKA / OSOBY REPREZENTUJĄCEJ",
         "Q. Oświadczenie i podpis podatnika/małżonka/osoby reprezentującej podatnika lub małżonka"},
    };
    return m;
}

const std::map<std::string_view, std::string_view>& etykiety() {
    static const std::map<std::string_view, std::string_view> m{
        {"NiePotrzLbl", "(skreśl ten, którego nie wskazujesz)"},
        {"lblUlga1", "Ulga dla młodych (art. 21 ust. 1 pkt 148 ustawy)"},
        {"lblUlga2", "Ulga na powrót (art. 21 ust. 1 pkt 152 ustawy)"},
        {"lblUlga3", "Ulga dla rodzin 4+ (art. 21 ust. 1 pkt 153 ustawy)"},
        {"lblUlga4", "Ulga dla pracujących seniorów (art. 21 ust. 1 pkt 154 ustawy)"},
    };
    return m;
}

// A box of version 29, under its number in version 30, as version 30 has it, or none.
std::optional<BoxDef> zmien(BoxTable&, BoxDef d) {
    if (d.kind == BoxKind::Heading && d.nr == 0 && d.span == 0) {
        if (d.label == "L. INFORMACJE UZUPEŁNIAJĄCE") return std::nullopt;
        if (auto it = naglowki().find(d.label); it != naglowki().end()) d.label = it->second;
    }
    if (d.kind == BoxKind::Label) {
        if (d.name == "lblKwotyUlg") return std::nullopt;  // a heading of its own in 2023
        if (auto it = etykiety().find(d.name); it != etykiety().end()) d.label = it->second;
    }
    // Where the rows move: the filing method leaves page 1's top, the relief totals take a row
    // of page 2, the contact data a part of page 5.
    if (d.page == 1 && d.row >= 4 && d.row <= 7) d.row -= 2;
    if (d.page == 2 && d.row >= 10) d.row += 1;
    if (d.page == 5 && d.row >= 2) d.row += 2;
    if (d.kind == BoxKind::Tick && d.nr == 7) d.format = "1. zeznanie|2. korektę zeznania";
    if (d.name == "FKorekta")
        d.format = "1.korekta zeznania|2. korekta zeznania składana w postępowaniu podatkowym dotyczącym unikania opodatkowania";
    if (d.name == "FCelSzczeg") d.label = "149. Cel szczegółowy";
    if (d.name == "FPitD_Info") d.kind = BoxKind::Text;
    return d;
}

BoxTable zbudujTabele() {
    BoxTable t = deriveBoxTable(TabelaPit37_29(), form::PIT37, 30,
                                {{"Strona &1", {{1, 33}}},
                                 {"Strona &2", {{34, 82}}},
                                 {"Strona &3", {{87, 136}}},
                                 {"Strona &4", {{140, 162}, {169, 169}}},
                                 {"Strona &5", {{163, 168}}}},
                                numery30(), zmien);
    auto& b = t.boxes;
    b.push_back(Naglowek(1, 6, "B. Sposób rozliczenia podatku"));
    b.push_back(Kratki(9, 1, 7, 0, "9. Sposób rozliczenia",
                       "1. indywidualnie|2. wspólnie z małżonkiem|3. jako wdowa/wdowiec|"
                       "4. jako osoba samotnie wychowująca dzieci|"
                       "5. jako nierezydent w sposób wskazany w art. 29 ust. 4 ustawy – w przypadku podatnika|"
                       "6. jako nierezydent w sposób wskazany w art. 29 ust. 4 ustawy – w przypadku małżonka")
                    .Span(4).Dlugosc(1));
    b.push_back(Naglowek(2, 5, "D.2. Rodzaj przychodów"));
    b.push_back(Etykieta("lblRazemUlg", 2, 10, 0, "Razem").Span(4));
    b.push_back(Wyliczone(50, 2, 10, 4, "50. Podatnik"));
    b.push_back(Wyliczone(51, 2, 10, 5, "51. Małżonek").Malzonek());
    b.push_back(Naglowek(5, 2, "P. Dane kontaktowe"));
    b.push_back(Tekst(164, 5, 3, 0, "164. Telefon").Nazwa("FTelefon").Span(2));
    b.push_back(Tekst(165, 5, 3, 2, "165. E-mail").Nazwa("FEmail").Span(2));
    return t;
}

constexpr auto tabela = &TabelaWersji<zbudujTabele>;

const bool zarejestrowane = RejestrujWersje<TPit37_30Frm>(form::PIT37, 30, tabela);

}  // namespace

const BoxTable& TabelaPit37_30() { return tabela(); }

const WersjaOknaPit37& WersjaPit37_30() {
    static const WersjaOknaPit37 w{
        .opis = ListyZTabeli({.tabela = &tabela(),
                              .klasa = "TPit37_30Frm",
                              .ostatniePole = 169,
                              .stronyKolka = WersjaPit37_29().opis.stronyKolka,
                              .wyjatki = pit37::wyjatki(9),
                              .reguly = pit37::reguly()}),
        .wlaczoneMalzonka = {"F9_6", "F35", "F37", "F39", "F41"},
        .sposob = "F9",
        .art29Pod = "F9_5",
        .art29Mal = "F9_6",
        .cel = "F7",
        .pierwszyKwadrat = 34,
    };
    return w;
}

}  // namespace kalvar
