/*
 * Builds the box table of the 2022 PIT/D and registers it as version 30. Two helpers lay out the
 * repeated shapes, the spouses' four-way request and the split of a total between PIT-28 and
 * PIT-36 or PIT-37. zbudujTabele calls them in print order, taking rows from one TableRows so each
 * part lands below the previous one on its page. Version 31 derives its table from this one.
 */
#include "windows/attachments/pitd/FPitD_30Frm.h"

#include "core/Deklar.h"
#include "windows/attachments/TabelaZalacznika.h"

namespace kalvar {

namespace {

// Four boxes of a spouses' request in one row under its heading: PIT-28 of the taxpayer and of
// the spouse, PIT-36 or PIT-37 of the taxpayer and of the spouse.
void wniosek(BoxTable& t, TableRows& w, int page, std::string_view naglowek, int n, std::string_view l1,
             std::string_view l2, std::string_view l3, std::string_view l4) {
    auto& b = t.boxes;
    b.push_back(Naglowek(page, w(page), naglowek));
    // The four boxes share one row after the heading, at columns 0, 3, 6 and 9, each three wide;
    // e.g. n = 13 gives boxes 13 to 16.
    const int row = w(page);
    b.push_back(Kwota(n, page, row, 0, l1).Span(3));
    b.push_back(Kwota(n + 1, page, row, 3, l2).Span(3));
    b.push_back(Kwota(n + 2, page, row, 6, l3).Span(3));
    b.push_back(Kwota(n + 3, page, row, 9, l4).Span(3));
}

// A total split between the returns under its heading: the total (n), the part taken in PIT-28
// with the "»" that puts the whole total there (n + 1), the rest left for PIT-36 or PIT-37
// (n + 2).
void podzial(BoxTable& t, TableRows& w, int page, std::string_view naglowek, int n, std::string_view razem,
             std::string_view pit28, std::string_view przycisk, std::string_view reszta) {
    auto& b = t.boxes;
    b.push_back(Naglowek(page, w(page), naglowek));
    // Three boxes four wide at columns 0, 4 and 8; for n = 20 that is 20 computed, 21 typed and 22
    // computed.
    const int row = w(page);
    b.push_back(Wyliczone(n, page, row, 0, razem).Span(4));
    b.push_back(Kwota(n + 1, page, row, 4, pit28).Span(4));
    // The button carries the number of the box it fills and sits at that box's place; its name
    // must be one the window connects (WstawOdliczBtn, Wstaw30Btn).
    b.push_back(Przycisk(n + 1, page, row, 4, przycisk, "»"));
    b.push_back(Wyliczone(n + 2, page, row, 8, reszta).Span(4));
}

// The form as printed in 2022: page 1 holds parts A and B up to B.3, page 2 the spouses'
// request of B.3 and part C.
BoxTable zbudujTabele() {
    // The page ranges must cover the boxes placed on each page: 1 to 22 on page 1, 23 to 35 on
    // page 2.
    BoxTable t{form::PITD, 30, {{"Strona &1", {{1, 22}}}, {"Strona &2", {{23, 35}}}}, {}};
    auto& b = t.boxes;
    TableRows w(t.pages.size());

    b.push_back(Naglowek(1, w(1), "A. DANE IDENTYFIKACYJNE"));
    PodatnikZalacznika(t, w, "A.1. DANE PODATNIKA", 4, 3);
    MalzonekZalacznika(t, w, "A.2. DANE MAŁŻONKA", 7);

    b.push_back(Naglowek(1, w(1), "B. ODLICZENIA OD DOCHODU (PRZYCHODU)"));
    b.push_back(Naglowek(1, w(1), "B.1. ULGA ODSETKOWA Z TYTUŁU SPŁATY ODSETEK OD KREDYTU (POŻYCZKI)"));
    // One row for boxes 10, 11 and 12, so the interest, the PIT-28 part and the rest read across.
    int r = w(1);
    b.push_back(Kwota(10, 1, r, 0, "10. Odsetki od kredytu (pożyczki) zapłacone w roku podatkowym, przypadające do odliczenia")
                    .Kropki().Span(4));
    b.push_back(Kwota(11, 1, r, 4, "11. Kwota odliczana od przychodu w PIT-28").Span(4));
    b.push_back(Wyliczone(12, 1, r, 8, "12. Kwota odliczana od dochodu w PIT-36 lub PIT-37").Span(4));
    wniosek(t, w, 1, "B.1.1.  WNIOSEK MAŁŻONKÓW", 13, "13. Kwota z poz. 11 odliczana przez podatnika",
            "14. Kwota z poz. 11 odliczana przez małżonka", "15. Kwota z poz. 12 odliczana przez podatnika",
            "16. Kwota z poz. 12 odliczana przez małżonka");
    b.push_back(Naglowek(1, w(1), "B.2. ODLICZENIA WYDATKÓW - NA ZASADZIE PRAW NABYTYCH"));
    // Rodz_Wydat is the name the window binds to the model's list of expense kinds; renaming it
    // here breaks that binding.
    b.push_back(Pole(BoxKind::Memo, 17, 1, w(1), 0, "17. Rodzaje wydatków (każdy w osobnym wierszu)")
                    .Nazwa("Rodz_Wydat").Span(0));
    r = w(1);
    b.push_back(Kwota(18, 1, r, 0, "18. Wydatki mieszkaniowe poniesione w roku podatkowym, do wysokości przysługującego limitu")
                    .Kropki().Span(6));
    b.push_back(Kwota(19, 1, r, 6, "19. Odliczenia, które nie znalazły pokrycia w dochodzie (przychodzie) w latach ubiegłych")
                    .Kropki().Span(6));
    podzial(t, w, 1, "B.3. KWOTA PRZYPADAJĄCA DO ODLICZENIA OD DOCHODU (PRZYCHODU) W ROKU PODATKOWYM", 20,
            "20. Kwota do odliczenia w roku podatkowym (poz. 18 + poz. 19)", "21. Kwota odliczana od przychodu w PIT-28",
            "WstawOdliczBtn", "22. Kwota odliczana od dochodu w PIT-36 lub PIT-37");

    // Page 2 opens with the request for B.3, so its boxes 23 to 26 fall in the second page's
    // range.
    wniosek(t, w, 2, "B.3.1. WNIOSEK MAŁŻONKÓW", 23, "23. Kwota z poz. 21 odliczana przez podatnika",
            "24. Kwota z poz. 21 odliczana przez małżonka", "25. Kwota z poz. 22 odliczana przez podatnika",
            "26. Kwota z poz. 22 odliczana przez małżonka");
    b.push_back(Naglowek(2, w(2), "C. ODLICZENIA OD PODATKU"));
    b.push_back(Kwota(27, 2, w(2), 0, "27. Odliczenie z tytułu systematycznego oszczędzania na rachunku kasy mieszkaniowej "
                                      "(30% wydatków, nie więcej niż 11 340 zł)")
                    .Kropki().Span(6));
    b.push_back(Naglowek(2, w(2), "C.1. ODLICZENIA, KTÓRE NIE ZNALAZŁY POKRYCIA W PODATKU ZA LATA UBIEGŁE"));
    b.push_back(Kwota(28, 2, w(2), 0, "28. Odliczenia, które nie znalazły pokrycia w podatku za lata ubiegłe").Kropki().Span(6));
    podzial(t, w, 2, "C.2. KWOTA PRZYPADAJĄCA DO ODLICZENIA OD PODATKU W ROKU PODATKOWYM", 29,
            "29. Kwota do odliczenia od podatku w roku podatkowym (poz. 27 + poz. 28)",
            "30. Kwota odliczana od podatku w PIT-28", "Wstaw30Btn", "31. Kwota odliczana od podatku w PIT-36 lub PIT-37");
    wniosek(t, w, 2, "C.2.1. WNIOSEK MAŁŻONKÓW", 32, "32. Kwota z poz. 30 odliczana przez podatnika",
            "33. Kwota z poz. 30 odliczana przez małżonka", "34. Kwota z poz. 31 odliczana przez podatnika",
            "35. Kwota z poz. 31 odliczana przez małżonka");
    return t;
}

}  // namespace

// The table of this version, built by zbudujTabele.
const BoxTable& TabelaPitD_30() { return TabelaWersji<zbudujTabele>(); }

OpisOkna OpisPitD_30() { return OpisOknaPitD(TabelaPitD_30(), "TPitD_30Frm"); }

// Registers the window class with PIT/D version 30 when this unit's statics are initialised; a
// const at namespace scope has internal linkage, so the same name in other units does not clash.
const bool zarejestrowane = RejestrujWersje<TPitD_30Frm>(form::PITD, 30, TabelaPitD_30);

}  // namespace kalvar
