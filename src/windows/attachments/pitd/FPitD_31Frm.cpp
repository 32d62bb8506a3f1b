/*
 * Gives PIT/D version 31 its box table by deriving it from version 30 with the same page split and
 * reworded headings, then registers the window for that version.
 */
#include "windows/attachments/pitd/FPitD_31Frm.h"

#include "core/Deklar.h"
#include "windows/attachments/pitd/FPitD_30Frm.h"

namespace kalvar {

namespace {

// The 2023 form numbers its boxes as the 2022 form does and words its headings anew.
const VersionMap& mapa31() {
    // Each key must equal the version 30 heading exactly, the double space after "B.1.1."
    // included. The static map is built once, on the first call.
    static const VersionMap m{.headings = {
        {"A. DANE IDENTYFIKACYJNE", "A. Dane identyfikacyjne"},
        {"A.1. DANE PODATNIKA", "A.1. Dane podatnika"},
        {"A.2. DANE MAŁŻONKA", "A.2. Dane małżonka"},
        {"B. ODLICZENIA OD DOCHODU (PRZYCHODU)", "B. Odliczenia od dochodu (przychodu) – na zasadzie praw nabytych"},
        {"B.1. ULGA ODSETKOWA Z TYTUŁU SPŁATY ODSETEK OD KREDYTU (POŻYCZKI)", "B.1. Ulga odsetkowa"},
        {"B.1.1.  WNIOSEK MAŁŻONKÓW", "B.1.1. Wniosek małżonków"},
        {"B.2. ODLICZENIA WYDATKÓW - NA ZASADZIE PRAW NABYTYCH",
         "B.2. Odliczenia wydatków (dotyczy wydatków innych niż wymienione w części B.1.)"},
        {"B.3. KWOTA PRZYPADAJĄCA DO ODLICZENIA OD DOCHODU (PRZYCHODU) W ROKU PODATKOWYM",
         "B.3. Odliczenia od dochodu (przychodu) w roku podatkowym"},
        {"B.3.1. WNIOSEK MAŁŻONKÓW", "B.3.1. Wniosek małżonków"},
        {"C. ODLICZENIA OD PODATKU", "C. Odliczenia od podatku – na zasadzie praw nabytych"},
        {"C.1. ODLICZENIA, KTÓRE NIE ZNALAZŁY POKRYCIA W PODATKU ZA LATA UBIEGŁE",
         "C.1. Odliczenia, które nie znalazły pokrycia w podatku za lata ubiegłe"},
        {"C.2. KWOTA PRZYPADAJĄCA DO ODLICZENIA OD PODATKU W ROKU PODATKOWYM",
         "C.2. Odliczenia od podatku w roku podatkowym"},
        {"C.2.1. WNIOSEK MAŁŻONKÓW", "C.2.1. Wniosek małżonków"},
    }};
    return m;
}

}  // namespace

const BoxTable& TabelaPitD_31() {
    // Built on the first call only; it reads TabelaPitD_30 at that moment, so the version 30 table
    // is built first. The page ranges repeat those of version 30 because the box numbering is
    // unchanged.
    static const BoxTable t = deriveBoxTable(TabelaPitD_30(), form::PITD, 31,
                                             {{"Strona &1", {{1, 22}}}, {"Strona &2", {{23, 35}}}}, mapa31());
    return t;
}

OpisOkna OpisPitD_31() { return OpisOknaPitD(TabelaPitD_31(), "TPitD_31Frm"); }

// Registers version 31 the same way as version 30, with its own table.
const bool zarejestrowane = RejestrujWersje<TPitD_31Frm>(form::PITD, 31, TabelaPitD_31);

}  // namespace kalvar
