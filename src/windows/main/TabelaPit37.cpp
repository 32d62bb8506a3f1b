#include "windows/main/TabelaPit37.h"

namespace kalvar::pit37 {

void osoba(BoxTable& t, int page, int row, int p, std::string_view prefiks, std::string_view wybor,
           std::string_view wstaw) {
    auto& b = t.boxes;
    const std::size_t od = b.size();
    const auto etykieta = [&t](int n, const char* opis) { return tekst(t, std::to_string(n) + ". " + opis); };
    const auto nazwa = [&t, prefiks](const char* n) { return tekst(t, std::string(prefiks) + n); };
    b.push_back(Tekst(p, page, row, 0, etykieta(p, "Nazwisko")).Nazwa(nazwa("Nazwisko")).Span(2).Dlugosc(81));
    b.push_back(Przycisk(p, page, row, 0, wybor, "..."));
    b.push_back(Tekst(p + 1, page, row, 2, etykieta(p + 1, "Pierwsze imię")).Nazwa(nazwa("Imie")).Dlugosc(30));
    b.push_back(Pole(BoxKind::Date, p + 2, page, row, 3, etykieta(p + 2, "Data urodzenia")).Nazwa(nazwa("DataUr")));
    b.push_back(Przycisk(p + 2, page, row, 3, nazwa("DataZPeselBtn"), "»"));
    b.push_back(Pole(BoxKind::Combo, p + 3, page, row + 1, 0, etykieta(p + 3, "Kraj")).Nazwa(nazwa("Kraj")).Dlugosc(60));
    b.push_back(Przycisk(p + 3, page, row + 1, 0, wstaw, "»"));
    b.push_back(Tekst(p + 4, page, row + 1, 1, etykieta(p + 4, "Województwo")).Nazwa(nazwa("Wojew")).Dlugosc(36));
    b.push_back(Tekst(p + 5, page, row + 1, 2, etykieta(p + 5, "Powiat")).Nazwa(nazwa("Powiat")).Dlugosc(36));
    b.push_back(Tekst(p + 6, page, row + 1, 3, etykieta(p + 6, "Gmina")).Nazwa(nazwa("Gmina")).Dlugosc(36));
    b.push_back(Tekst(p + 7, page, row + 2, 0, etykieta(p + 7, "Ulica")).Nazwa(nazwa("Ulica")).Span(2).Dlugosc(65));
    b.push_back(Tekst(p + 8, page, row + 2, 2, etykieta(p + 8, "Nr domu")).Nazwa(nazwa("Posesja")).Dlugosc(9));
    b.push_back(Tekst(p + 9, page, row + 2, 3, etykieta(p + 9, "Nr lokalu")).Nazwa(nazwa("Lokal")).Dlugosc(10));
    b.push_back(Tekst(p + 10, page, row + 3, 0, etykieta(p + 10, "Miejscowość")).Nazwa(nazwa("Miasto")).Span(2).Dlugosc(56));
    b.push_back(Tekst(p + 11, page, row + 3, 2, etykieta(p + 11, "Kod pocztowy")).Nazwa(nazwa("KodPoczt")).Dlugosc(8));
    if (prefiks == "Mal_")
        for (std::size_t i = od; i < b.size(); ++i) b[i].spouse = true;
}

void dochody(BoxTable& t, int page, int row, int o, std::string_view przyciskKosztow) {
    auto& b = t.boxes;
    const char* kolumny[] = {"Źródła przychodów", "Przychód", "Koszty uzyskania przychodów", "Dochód", "Strata",
                             "Zaliczka pobrana przez płatnika"};
    for (int c = 0; c < 6; ++c) b.push_back(Pole(BoxKind::Heading, 0, page, row, c, kolumny[c]).Span(1));

    int r = row;
    const auto zrodlo = [&](const char* opis) {
        ++r;
        b.push_back(Etykieta(tekst(t, "lblZrodlo" + std::to_string(page) + "_" + std::to_string(r)), page, r, 0, opis));
    };
    const auto pole = [&](BoxKind k, int n, int col, const char* opis) {
        const BoxDef d = Pole(k, n + o, page, r, col, tekst(t, std::to_string(n + o) + ". " + opis));
        b.push_back(o != 0 ? d.Malzonek() : d);
    };
    const auto przychod = [&](int n) { pole(BoxKind::Amount, n, 1, "Przychód"); };
    const auto koszty = [&](int n) { pole(BoxKind::Amount, n, 2, "Koszty"); };
    const auto dochod = [&](int n) { pole(BoxKind::Computed, n, 3, "Dochód"); };
    const auto strata = [&](int n) { pole(BoxKind::Computed, n, 4, "Strata"); };
    const auto zaliczka = [&](int n) { pole(BoxKind::Zlote, n, 5, "Zaliczka"); };

    zrodlo("1. Praca na etacie");
    przychod(52), koszty(53), dochod(54), strata(55), zaliczka(56);
    b.push_back(Przycisk(53 + o, page, r, 2, przyciskKosztow, "»"));
    zrodlo("oraz przychody z kosztami 50%");
    przychod(57), koszty(58);
    zrodlo("2. Emerytury – renty");
    przychod(59), dochod(60), zaliczka(61);
    zrodlo("3. Działalność wykonywana osobiście");
    przychod(62), koszty(63), dochod(64), strata(65), zaliczka(66);
    zrodlo("oraz umowy zlecenia (art. 13 pkt 8)");
    przychod(67), koszty(68);
    zrodlo("4. Prawa autorskie i inne prawa (art. 18)");
    przychod(69), koszty(70), dochod(71), strata(72), zaliczka(73);
    zrodlo("oraz przychody z kosztami 50%");
    przychod(74), koszty(75);
    zrodlo("5. Inne źródła");
    przychod(76), koszty(77), dochod(78), strata(79), zaliczka(80);
    zrodlo("oraz praktyki i staże");
    przychod(81);
    zrodlo("oraz zasiłek macierzyński");
    przychod(82);
    zrodlo("6. Razem");
    pole(BoxKind::Computed, 83, 1, "Przychód"), pole(BoxKind::Computed, 84, 2, "Koszty"),
        pole(BoxKind::Computed, 85, 3, "Dochód"), pole(BoxKind::Computed, 86, 5, "Zaliczka");
}

void liczbyZalacznikow(BoxTable& t, int page, int row, int col) {
    addCountRows(t, page, row, col, 1,
                 {{"lblLiczPitO", "LiczPitOLbl", "Liczba załączników PIT/O:"},
                  {"lblLiczPitD", "LiczPitDLbl", "Liczba załączników PIT/D:"},
                  {"lblLiczPitK", "LiczPitKLbl", "Liczba załączników PIT-2K:"}});
}

WyjatkiList wyjatki(int sposob) { return {.bezWpisu = {{sposob, sposob}}}; }

std::vector<RegulaPol> reguly() { return {{RegulaPola::ZPitD, {{126, 126}, {128, 128}, {136, 136}}}}; }

void oznaczKropki(BoxTable& t, const Numery& kropki) {
    for (BoxDef& d : t.boxes)
        if (Zawiera(kropki, d.nr) && isAmount(d.kind) && controlName(d) == "F" + std::to_string(d.nr)) d.dots = true;
}

}  // namespace kalvar::pit37
