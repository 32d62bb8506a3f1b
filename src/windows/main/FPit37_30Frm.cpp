/*
 * Defines PIT-37 version 30 and registers TPit37_30Frm for it. The box table is laid out by the
 * same TabelaPit37 as version 29's. A version map then renumbers its boxes and rewrites its part
 * headings and labels. Extra flags ask the layout for the separate filing-method part, the
 * exempt-income total and the contact data. The record copies version 29's page list, so the two
 * versions' records are tied together.
 */
#include "windows/main/FPit37_30Frm.h"

#include "core/Deklar.h"
#include "windows/main/FPit37_29Frm.h"
#include "windows/main/TabelaPit37.h"

namespace kalvar {

namespace {

// Version 30 against version 29: the header moved up by two boxes and the filing method became
// one box of squares (9) in a part of its own; the additional OPP information (151) went; the
// attachments, the account, the card and the signature moved by one or two; the parts are
// lettered and worded anew.
const VersionMap& mapa30() {
    // Each numbers entry covers version 29's numbering. For example, Przesun(12, 51, -2) turns
    // version 29's box 36 into 34 and its 43 into 41. That matches pierwszyKwadrat (36 → 34) and
    // the spouse controls (F37 to F43 → F35 to F41) in the two records. Each headings pair gives
    // the old text and its replacement. L. INFORMACJE UZUPEŁNIAJĄCE is paired with an empty
    // string.
    static const VersionMap m{
        .numbers = {Usun(6, 8), Przesun(9, 11, -3), Przesun(12, 51, -2), Usun(151, 151), Przesun(153, 153, -1),
                    Przesun(156, 164, -1), Przesun(167, 167, 1)},
        .headings =
            {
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
                {"L. INFORMACJE UZUPEŁNIAJĄCE", ""},
                {"M. INFORMACJE O ZAŁĄCZNIKACH", "M. Informacje o załącznikach"},
                {"N. RACHUNEK OSOBISTY WŁAŚCIWY DO ZWROTU NADPŁATY", "N. Informacje o rachunku do zwrotu nadpłaty"},
                {"O. KARTA DUŻEJ RODZINY (KDR)", "O. Karta Dużej Rodziny (KDR)"},
                {"P. OŚWIADCZENIE I PODPIS PODATNIKA / MAŁŻONKA / OSOBY REPREZENTUJĄCEJ",
                 "Q. Oświadczenie i podpis podatnika/małżonka/osoby reprezentującej podatnika lub małżonka"},
            },
        .labels =
            {
                {"NiePotrzLbl", "(skreśl ten, którego nie wskazujesz)"},
                {"lblUlga1", "Ulga dla młodych (art. 21 ust. 1 pkt 148 ustawy)"},
                {"lblUlga2", "Ulga na powrót (art. 21 ust. 1 pkt 152 ustawy)"},
                {"lblUlga3", "Ulga dla rodzin 4+ (art. 21 ust. 1 pkt 153 ustawy)"},
                {"lblUlga4", "Ulga dla pracujących seniorów (art. 21 ust. 1 pkt 154 ustawy)"},
            },
    };
    return m;
}

// The form as printed in 2023.
BoxTable zbudujTabele() {
    // Page ranges here are in version 30's numbers: page 4 takes 140 to 162 and also 169, page 5
    // the boxes 163 to 168.
    return pit37::TabelaPit37(
        {.uklad = {.version = 30,
                   .pages = {{"Strona &1", {{1, 33}}},
                             {"Strona &2", {{34, 82}}},
                             {"Strona &3", {{87, 136}}},
                             {"Strona &4", {{140, 162}, {169, 169}}},
                             {"Strona &5", {{163, 168}}}},
                   .map = mapa30()},
         .sposobOsobno = true,
         .razemZwolnionych = true,
         .daneKontaktowe = true,
         .cel = "1. zeznanie|2. korektę zeznania",
         .rodzajKorekty = "1.korekta zeznania|2. korekta zeznania składana w postępowaniu podatkowym dotyczącym "
                          "unikania opodatkowania",
         .celSzczegolowy = "149. Cel szczegółowy",
         .daneMalzonkaPitD = BoxKind::Text});
}

constexpr auto tabela = &TabelaWersji<zbudujTabele>;

// Registration runs at static initialisation, like version 29's.
const bool zarejestrowane = RejestrujWersje<TPit37_30Frm>(form::PIT37, 30, tabela);

}  // namespace

const BoxTable& TabelaPit37_30() { return tabela(); }

const WersjaOknaPit37& WersjaPit37_30() {
    // stronyKolka is taken from version 29's record, so the first call here also builds version
    // 29's record and table. The argument of wyjatki follows the filing method's box: 9 here, 6 in
    // version 29.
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
