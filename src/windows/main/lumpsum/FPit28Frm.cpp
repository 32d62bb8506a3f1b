/*
 * Builds the box table of a PIT-28 return from a version's CechyTabeliPit28 and defines the window
 * that shows it. TabelaPit28 lays out the boxes page by page in version 26's numbers, using
 * TableRows for rows and the shared lump-sum helpers for the runs of rate boxes. As its last step
 * it renumbers the whole table with the version's map. WyjatkiPit28 and RegulyPit28 give the lists
 * that depart from the table. The TPit28Frm constructor hands TOknoRyczaltu three bundles built by
 * lambdas: the ticks and counters bound to the model by control name, the window options, and the
 * rates of the typed revenue boxes. The names and box numbers in those bundles must match the ones
 * the table gives.
 */
#include "windows/main/lumpsum/FPit28Frm.h"

#include <string>

#include "core/Deklar.h"
#include "model/lumpsum/custPit28.h"
#include "shell/kit/BoxProcedures.h"
#include "windows/main/TabelaPit37.h"
#include "windows/main/lumpsum/TabelaRyczaltu.h"

namespace kalvar {

// ---- the box table ---------------------------------------------------------------------------

BoxTable TabelaPit28(const CechyTabeliPit28& c) {
    using namespace pit37;
    using namespace ryczalt;
    // Each call w(page) takes a new row on that page. Boxes pushed with the same r stand side by
    // side in the columns given, so the order of the calls below is the order on screen.
    TableRows w(c.uklad.pages.size());
    BoxTable t = versionTable(form::PIT28, c.uklad);
    const auto nr = [&t](int n, std::string_view opis) { return Opis(t, n, opis); };
    auto& b = t.boxes;
    // Lays out one box per rate from box pierwszy on, on the page given. The count of rates fixes
    // the next free number.
    const auto stawkami = [&](int strona, int pierwszy, std::span<const std::string_view> stawki, BoxKind k) {
        PoStawkach(t, w, strona, pierwszy, stawki, k);
    };

    // Page 1: identifier, tax office and purpose, the taxpayer, the reliefs.
    IdentyfikatorIUrzad(t, w, "Identyfikator podatkowy NIP / numer PESEL podatnika", kMaskaNip, 11, 6);
    int r = w(1);
    // The purpose squares and the correction button share box 6's cell. The correction kind, box
    // 273, sits in column 3 of the same row under the name FRodz_Kor, which the window passes to
    // ZnacznikiCelu.
    b.push_back(Kratki(6, 1, r, 0, "6. Cel złożenia formularza", "1. złożenie zeznania|2. korekta zeznania")
                    .Nazwa("FCel_Zloz").Span(3).Dlugosc(1));
    b.push_back(Przycisk(6, 1, r, 0, "PrzyczynaBtn", "Przyczyna korekty"));
    b.push_back(Kratki(273, 1, r, 3, "6a. Rodzaj korekty",
                       "1. korekta zeznania, o której mowa w art. 81 Ordynacji podatkowej|"
                       "2. korekta zeznania, o której mowa w art. 81b § 1a Ordynacji podatkowej")
                    .Nazwa("FRodz_Kor").Span(3).Dlugosc(1));
    // Osoba returns the row it ended on, so the PESEL button lands in column 5 of that row. The
    // address rows follow under it.
    r = Osoba(t, w, "B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA", 1);
    b.push_back(Przycisk(9, 1, r, 5, "Pod_DataZPeselBtn", "»"));
    r = w(1);
    b.push_back(Pole(BoxKind::Combo, 10, 1, r, 0, "10. Kraj").Nazwa("FKraj").Span(2).Dlugosc(60));
    // The insert button is placed in the same cell as box 10.
    b.push_back(Przycisk(10, 1, r, 0, "WstawDomBtn", "»"));
    b.push_back(Tekst(11, 1, r, 2, "11. Województwo").Nazwa("FWojew").Span(2).Dlugosc(36));
    b.push_back(Tekst(12, 1, r, 4, "12. Powiat").Nazwa("FPowiat").Span(2).Dlugosc(36));
    r = w(1);
    b.push_back(Tekst(13, 1, r, 0, "13. Gmina").Nazwa("FGmina").Span(2).Dlugosc(36));
    b.push_back(Tekst(14, 1, r, 2, "14. Ulica").Nazwa("FUlica").Span(2).Dlugosc(65));
    b.push_back(Tekst(15, 1, r, 4, "15. Nr domu").Nazwa("FPosesja").Dlugosc(9));
    b.push_back(Tekst(16, 1, r, 5, "16. Nr lokalu").Nazwa("FLokal").Dlugosc(10));
    r = w(1);
    b.push_back(Tekst(17, 1, r, 0, "17. Miejscowość").Nazwa("FMiasto").Span(4).Dlugosc(56));
    b.push_back(Tekst(18, 1, r, 4, "18. Kod pocztowy").Nazwa("FKodPoczt").Span(2).Dlugosc(8));
    b.push_back(Naglowek(1, w(1), "C. PRZYCHODY ZWOLNIONE OD PODATKU NA PODSTAWIE ART. 21 UST. 1 PKT 152–154 USTAWY"));
    // Each relief takes two numbers: its square n and its exempt revenue n + 1. The three rows
    // give boxes 19 to 24, with the square over four columns and the amount over two from column
    // 4.
    const struct {
        int n;
        const char* ulga;
    } ulgi[] = {{19, "Ulga na powrót (art. 21 ust. 1 pkt 152 ustawy)"},
                {21, "Ulga dla rodzin 4+ (art. 21 ust. 1 pkt 153 ustawy)"},
                {23, "Ulga dla pracujących seniorów (art. 21 ust. 1 pkt 154 ustawy)"}};
    for (const auto& u : ulgi) {
        r = w(1);
        b.push_back(Kratki(u.n, 1, r, 0, nr(u.n, "Rodzaj ulgi"), u.ulga).Span(4));
        b.push_back(Kwota(u.n + 1, 1, r, 4, nr(u.n + 1, "Kwota przychodów zwolnionych")).Span(2));
    }

    // Page 2: revenue by rate, one rate a row; the rows of the printed form are the columns.
    b.push_back(Naglowek(2, w(2), "D. PRZYCHODY OPODATKOWANE RYCZAŁTEM OD PRZYCHODÓW EWIDENCJONOWANYCH"));
    TytulyKolumn(t, w, 2,
                 {"Stawka", "1. Działalność prowadzona samodzielnie", "2. Działalność prowadzona w formie spółki",
                  "3. Najem prywatny", "4. Sprzedaż przetworzonych produktów roślinnych i zwierzęcych", "5. Razem",
                  "6. Przychody ustalone przez organ podatkowy (art. 17)", "7. Udział % przychodów z poz. 50–61",
                  "8. Udział % przychodów z poz. 63–72"});
    // Per rate: own business, partnerships, private rental, processed products, total, the
    // authority's revenue, the two shares (0: the rate has no box in that column).
    const int wiersz[12][8] = {
        {0, 0, 0, 48, 50, 63, 74, 86},  {25, 35, 0, 0, 51, 64, 75, 87}, {26, 36, 0, 0, 52, 65, 76, 88},
        {0, 0, 45, 0, 53, 0, 77, 0},    {27, 37, 0, 0, 54, 66, 78, 89}, {28, 38, 0, 0, 55, 67, 79, 90},
        {29, 39, 0, 0, 56, 68, 80, 91}, {0, 0, 46, 0, 57, 0, 81, 0},    {30, 40, 0, 0, 58, 69, 82, 92},
        {31, 41, 0, 0, 59, 70, 83, 93}, {32, 42, 0, 0, 60, 71, 84, 94}, {33, 43, 0, 0, 61, 72, 85, 95},
    };
    // Column 0 holds the rate's label, so table column k lands in grid column k + 1. For example,
    // row 1, {25, 35, 0, 0, 51, 64, 75, 87}, gives 25 typed with dots, 35 computed, columns 3 and
    // 4 skipped, 51 computed, 64 typed without dots, and 75 and 87 computed.
    for (int i = 0; i < 12; ++i) {
        r = w(2);
        b.push_back(Etykieta(tekst(t, "lblStawka" + std::to_string(i)), 2, r, 0, kStawki12[i]));
        for (int k = 0; k < 8; ++k) {
            const int n = wiersz[i][k];
            if (n == 0) continue;
            const bool wpisywane = k <= 3 && k != 1;  // the partnerships' revenue comes from PIT-28/B
            const bool zOrganu = k == 5;
            // Columns 0, 2 and 3 are typed and dotted, column 5 is typed without dots, and every
            // other column is computed.
            BoxDef d = Pole(wpisywane || zOrganu ? BoxKind::Amount : BoxKind::Computed, n, 2, r, k + 1, Opis(t, n));
            if (wpisywane) d = d.Kropki();
            b.push_back(d);
        }
    }
    r = w(2);
    b.push_back(Etykieta("lblStawkaRazem", 2, r, 0, "Razem"));
    // The totals row holds the sums of the first six columns in grid columns 1 to 6. The two share
    // columns get no total.
    const int razem[] = {34, 44, 47, 49, 62, 73};
    for (int k = 0; k < 6; ++k) b.push_back(Wyliczone(razem[k], 2, r, k + 1, Opis(t, razem[k])));

    // Page 3: deductions from revenue, and their split by rate.
    b.push_back(Naglowek(3, w(3), "E. ODLICZENIA OD PRZYCHODÓW"));
    r = w(3);
    b.push_back(Kwota(96, 3, r, 0, "96. Straty z lat ubiegłych").Span(2));
    b.push_back(Wyliczone(97, 3, r, 2, "97. Składki na ubezpieczenia społeczne").Span(2));
    // The button shares box 97's cell under the name sklSpol, which the window gives as
    // d.skladkiPod.
    b.push_back(Przycisk(97, 3, r, 2, "sklSpol", "..."));
    b.push_back(Wyliczone(98, 3, r, 4, "98. Odliczenia od przychodu wykazane w części B PIT/O").Span(2));
    r = w(3);
    b.push_back(Wyliczone(99, 3, r, 0, "99. Przychód po odliczeniach").Span(2));
    b.push_back(Kwota(100, 3, r, 2, "100. Ulga odsetkowa (z PIT/D)").Span(2));
    b.push_back(Wyliczone(101, 3, r, 4, "101. Przychód po odliczeniu ulgi odsetkowej").Span(2));
    r = w(3);
    b.push_back(Kwota(102, 3, r, 0, "102. Odliczenia mieszkaniowe od przychodu (z PIT/D)").Span(2));
    b.push_back(Wyliczone(103, 3, r, 2, "103. Razem odliczenia od przychodu").Span(2));
    r = w(3);
    b.push_back(Kwota(104, 3, r, 0, "104. Składki na ubezpieczenie zdrowotne").Span(2).Kropki());
    b.push_back(Kwota(105, 3, r, 2, "105. Wydatki na nabycie terminala płatniczego").Span(2).Kropki());
    b.push_back(Wyliczone(106, 3, r, 4, "106. Razem (poz. 104 + 105)").Span(2));
    b.push_back(Naglowek(3, w(3), "F. ODLICZENIA WEDŁUG STAWEK"));
    b.push_back(Etykieta("lblOdlicz103", 3, w(3), 0, "Odliczenia z poz. 103 przypadające na stawki:").Span(6));
    // Twelve rates from 107 fill boxes 107 to 118, so the next box is 119.
    stawkami(3, 107, kStawki12, BoxKind::Computed);

    // Page 4: the deductions of the authority's revenue, the second deductions by rate, revenue
    // after deductions.
    b.push_back(Wyliczone(119, 4, w(4), 0, "119. Odliczenia z poz. 103 od przychodów ustalonych przez organ").Span(3));
    b.push_back(Etykieta("lblOdlicz106", 4, w(4), 0, "Odliczenia z poz. 106 przypadające na stawki:").Span(6));
    // Nine rates here fill 120 to 128, leaving 129 for the box after them.
    stawkami(4, 120, kStawki9, BoxKind::Computed);
    b.push_back(Wyliczone(129, 4, w(4), 0, "129. Odliczenia z poz. 106 od przychodów ustalonych przez organ").Span(3));
    b.push_back(Naglowek(4, w(4), "G. PRZYCHODY PO ODLICZENIACH"));
    stawkami(4, 130, kStawki12, BoxKind::Computed);
    r = w(4);
    b.push_back(Wyliczone(142, 4, r, 0, "142. Przychody ustalone przez organ po odliczeniach").Span(3));
    b.push_back(Wyliczone(143, 4, r, 3, "143. Razem").Span(3));

    // Pages 5 to 8: increases and decreases of revenue, revenue after them, earlier decreases,
    // the base of the lump sum. The printed form turns its pages inside these sections: each box
    // stands on the page of its number.
    const auto strona = [&c](int n) {
        // A box's page is 5 plus the count of page starts it has reached. With starts {150, 175,
        // 195}, box 160 is on page 6 and box 195 on page 8.
        int s = 5;
        for (int poczatek : c.poczatkiStron)
            if (n >= poczatek) ++s;
        return s;
    };
    const auto stawkamiWgStron = [&](int pierwszy, std::span<const std::string_view> stawki) {
        const int n = static_cast<int>(stawki.size());
        // Splits the run of rate boxes into stretches that each lie on one page, and lays out each
        // stretch with its subspan of rates. With page 6 starting at 150, the run from 145 goes
        // out as 145 to 149 on page 5 and 150 to 154 on page 6.
        for (int i = 0; i < n;) {
            const int s = strona(pierwszy + i);
            int j = i;
            while (j < n && strona(pierwszy + j) == s) ++j;
            stawkami(s, pierwszy + i, stawki.subspan(static_cast<std::size_t>(i), static_cast<std::size_t>(j - i)),
                     BoxKind::Computed);
            i = j;
        }
    };
    // Two computed boxes side by side, or each at the top of its own page.
    const auto dwa = [&](int a, std::string_view opisA, int d, std::string_view opisD) {
        // Box a takes a new row on its page. Box d shares that row in column 3 when it is on the
        // same page; otherwise it takes column 0 of a new row on its own page.
        const int sa = strona(a);
        const int sd = strona(d);
        const int ra = w(sa);
        b.push_back(Wyliczone(a, sa, ra, 0, opisA).Span(3));
        b.push_back(Wyliczone(d, sd, sd == sa ? ra : w(sd), sd == sa ? 3 : 0, opisD).Span(3));
    };
    // Only boxes 144, 157 and 170 switch between typed and computed by version. The rate boxes
    // around them stay computed.
    const BoxKind zmiana = c.zmianyWpisywane ? BoxKind::Amount : BoxKind::Computed;
    // Each heading and label asks strona for the page of the box it introduces, so it goes
    // wherever that box goes.
    b.push_back(Naglowek(strona(144), w(strona(144)),
                         "H. ZWIĘKSZENIA I ZMNIEJSZENIA PRZYCHODÓW Z TYTUŁU WIERZYTELNOŚCI I ZOBOWIĄZAŃ"));
    b.push_back(Etykieta("lblZwiekszenia", strona(144), w(strona(144)), 0, "Zwiększenia przychodów").Span(6));
    b.push_back(Pole(zmiana, 144, strona(144), w(strona(144)), 0, "144. Kwota zwiększająca przychody").Span(3));
    // Ten rates fill 145 to 154, leaving 155 and 156 for dwa. The same pattern gives 158 to 167
    // then 168 and 169, and 171 to 180 then 181 and 182.
    stawkamiWgStron(145, kStawki10);
    dwa(155, "155. Zwiększenie przychodów ustalonych przez organ", 156, "156. Razem zwiększenia");
    b.push_back(Etykieta("lblZmniejszenia", strona(157), w(strona(157)), 0, "Zmniejszenia przychodów").Span(6));
    b.push_back(Pole(zmiana, 157, strona(157), w(strona(157)), 0, "157. Kwota zmniejszająca przychody").Span(3));
    stawkamiWgStron(158, kStawki10);
    dwa(168, "168. Zmniejszenie przychodów ustalonych przez organ", 169, "169. Razem zmniejszenia");
    b.push_back(Pole(zmiana, 170, strona(170), w(strona(170)), 0,
                     "170. Wartość nierozliczona, do rozliczenia w latach następnych")
                    .Span(3));
    b.push_back(Naglowek(strona(171), w(strona(171)), "I. PRZYCHODY PO ZWIĘKSZENIACH I ZMNIEJSZENIACH"));
    stawkamiWgStron(171, kStawki10);
    dwa(181, "181. Przychody ustalone przez organ po zwiększeniach i zmniejszeniach", 182, "182. Razem");

    b.push_back(Naglowek(strona(183), w(strona(183)), "J. ZMNIEJSZENIA NIEODLICZONE W LATACH UBIEGŁYCH"));
    b.push_back(Kwota(183, strona(183), w(strona(183)), 0, "183. Kwota zmniejszeń nieodliczonych w latach ubiegłych")
                    .Span(3));
    stawkamiWgStron(184, kStawki10);
    b.push_back(Wyliczone(194, strona(194), w(strona(194)), 0, "194. Zmniejszenie przychodów ustalonych przez organ")
                    .Span(3));
    b.push_back(Naglowek(strona(195), w(strona(195)), "K. PODSTAWA OPODATKOWANIA (PO ZAOKRĄGLENIU DO PEŁNYCH ZŁOTYCH)"));
    stawkamiWgStron(195, kStawki12);
    b.push_back(Wyliczone(207, strona(207), w(strona(207)), 0,
                          "207. Podstawa opodatkowania przychodów ustalonych przez organ")
                    .Span(3));

    // Page 8: the lump sum, additions and deductions, the exemption.
    b.push_back(Naglowek(8, w(8), "L. RYCZAŁT OD PRZYCHODÓW"));
    r = w(8);
    b.push_back(Kwota(208, 8, r, 0, "208. Przychody zagraniczne podwyższające podstawę ustalenia stawki").Span(3));
    b.push_back(Kwota(209, 8, r, 3, "209. Przychody zagraniczne podwyższające podstawę ustalenia stawki – druga kwota").Span(3));
    RyczaltWedlugStawek(t, w, 8, 210, kStawki12, "M. DOLICZENIA I ODLICZENIA OD RYCZAŁTU");
    r = w(8);
    b.push_back(Wyliczone(227, 8, r, 0, "227. Ryczałt po doliczeniach i odliczeniu podatku zapłaconego za granicą").Span(2));
    b.push_back(Wyliczone(228, 8, r, 2, "228. Odliczenia od ryczałtu wykazane w części C PIT/O").Span(2));
    b.push_back(Wyliczone(229, 8, r, 4, "229. Ryczałt po odliczeniach").Span(2));
    r = w(8);
    b.push_back(Kwota(230, 8, r, 0, "230. Odliczenia mieszkaniowe od ryczałtu (z PIT/D)").Span(3));
    b.push_back(Naglowek(8, w(8), "N. RYCZAŁT NALEŻNY"));
    b.push_back(Wyliczone(231, 8, w(8), 0, "231. Ryczałt należny").Span(3));
    b.push_back(Naglowek(8, w(8), "O. INFORMACJA O ZWOLNIENIU (ART. 21 UST. 6–13 USTAWY)"));
    r = w(8);
    b.push_back(Pole(BoxKind::Year, 232, 8, r, 0, "232. Rok podatkowy, za który przysługuje zwolnienie").Span(3));
    b.push_back(Zlote(233, 8, r, 3, "233. Kwota (20% ryczałtu należnego za ten rok)").Span(3));

    // The exemption's squares and the lump sum paid: page 8 in 2022, page 9 in 2023.
    const int z = c.stronaZaplaty;
    // The window binds FZwol_1 to FZwol_3 to the model's exemption choice through SetZwol.
    b.push_back(Kratki(234, z, w(z), 0, "234. Podatnik korzysta ze zwolnienia",
                       "1. tak, od całości przychodów|2. tak, od części przychodów|3. nie")
                    .Nazwa("FZwol").Span(6));
    // 235, where Zaplata starts, is also the window's r.zaplacony.
    Zaplata(t, w, z, 235, "P. RYCZAŁT ZAPŁACONY, DO ZAPŁATY, NADPŁATA");

    // Page 9: monthly lump sums, OPP, attachments, PIT/D, the card, the additional ticks.
    Miesiace(t, w, 9, 238, "Q. RYCZAŁT ZA POSZCZEGÓLNE MIESIĄCE (KWARTAŁY)");
    b.push_back(Naglowek(9, w(9), "R. PRZYCHODY W OKRESIE ZAWIESZENIA DZIAŁALNOŚCI"));
    b.push_back(Kwota(250, 9, w(9), 0, "250. Przychody uzyskane w okresie zawieszenia wykonywania działalności").Span(3));
    Opp(t, w, 9, 251, "S. WNIOSEK O PRZEKAZANIE 1,5% RYCZAŁTU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU PUBLICZNEGO (OPP)");
    b.push_back(Naglowek(9, w(9), "T. INFORMACJE UZUPEŁNIAJĄCE"));
    b.push_back(Tekst(255, 9, w(9), 0, "255. Informacje uzupełniające").Nazwa("FDodatInfo").Span(6).Dlugosc(80));
    b.push_back(Naglowek(9, w(9), "U. INFORMACJA O ZAŁĄCZNIKACH"));
    std::vector<std::pair<std::string_view, std::string_view>> liczby = {
        {"PitO", "Liczba załączników PIT/O:"},
        {"PitD", "Liczba załączników PIT/D:"},
        {"Pit2K", "Liczba załączników PIT-2K:"},
        {"Pit28B", "Liczba załączników PIT-28/B:"}};
    // The keys here are the names the window's d.liczniki uses for the attachment counts.
    if (c.liczbaPitWZR) liczby.push_back({"PitWZR", "Liczba załączników PIT/WZR:"});
    LiczbyZalacznikow(t, w, 9, liczby);
    b.push_back(Naglowek(9, w(9), "V. INFORMACJA O ZAŁĄCZNIKU PIT/D DOŁĄCZONYM DO ZEZNANIA MAŁŻONKA"));
    r = w(9);
    b.push_back(Kratki(260, 9, r, 0, nr(260, "Załącznik PIT/D składa"), "1. podatnik|2. małżonek")
                    .Nazwa("FPitD_Kto").Span(2));
    b.push_back(Kratki(261, 9, r, 2, nr(261, "Formularz, do którego dołączono PIT/D"), c.formyPitD)
                    .Nazwa("FPitD_Form").Span(4));
    b.push_back(Pole(BoxKind::Memo, 262, 9, w(9), 0,
                     nr(262, "Identyfikator podatkowy, imię, nazwisko i urząd skarbowy małżonka"))
                    .Nazwa("FPitD_Info").Span(6));
    b.push_back(Naglowek(9, w(9), "KARTA DUŻEJ RODZINY (KDR)"));
    b.push_back(Kratki(263, 9, w(9), 0, nr(263, "Podatnik posiada Kartę Dużej Rodziny"), "1. tak")
                    .Nazwa("FKDR").Span(3));
    b.push_back(Naglowek(9, w(9), "W. INFORMACJE DODATKOWE"));
    // Ticks 264 and 265, in version 26's numbers, which WyjatkiPit28 keeps off the jump targets.
    DodatkoweInformacje(t, w, 9, 264, c.dodInfo1, c.dodInfo2);

    // The refund account and the representative: page 9 in 2022, page 10 in 2023.
    const int p = c.stronaRachunku;
    b.push_back(Naglowek(p, w(p), "X. INFORMACJE O RACHUNKU DO ZWROTU NADPŁATY"));
    b.push_back(Tekst(266, p, w(p), 0, nr(266, "Posiadacz rachunku")).Nazwa("FPosiadacz").Span(6).Dlugosc(80));
    r = w(p);
    b.push_back(Pole(BoxKind::Combo, 267, p, r, 0, nr(267, "Kraj siedziby banku")).Nazwa("FBank_Kraj").Span(3));
    b.push_back(Pole(BoxKind::Combo, 268, p, r, 3, nr(268, "Waluta rachunku")).Nazwa("FWaluta").Format(kMaskaWaluty));
    r = w(p);
    b.push_back(Pole(BoxKind::Masked, 269, p, r, 0, nr(269, "Numer rachunku (IBAN) i kod SWIFT banku"))
                    .Nazwa("FIBAN").Format(kMaskaIBAN).Dlugosc(34).Span(6));
    // A second control of box 269 in the same cell, with its own mask and a length of 11.
    b.push_back(Pole(BoxKind::Masked, 269, p, r, 0, "").Nazwa("FSWIFT").Format(kMaskaSWIFT).Dlugosc(11));
    b.push_back(Naglowek(p, w(p), "Y. OŚWIADCZENIE I PODPIS"));
    b.push_back(Tekst(271, p, w(p), 0, nr(271, "Imię i nazwisko osoby reprezentującej podatnika"))
                    .Nazwa("FPelnomocnik").Span(6).Dlugosc(80));
    // This must come after the last push. Every number above is version 26's, and the map turns
    // each one into the version's own.
    applyVersionMap(t, c.uklad.map);
    return t;
}

// The ticks' numbers go through the same map as the table, so the list holds the version's own
// numbers.
WyjatkiList WyjatkiPit28(const CechyTabeliPit28& c) { return {.bezWpisu = c.uklad.map.numbers({{264, 265}})}; }

// Each pair is a range of one box: 100, 102 and 230.
std::vector<RegulaPol> RegulyPit28() { return {{RegulaPola::ZPitD, {{100, 100}, {102, 102}, {230, 230}}}}; }

// ---- the window ---------------------------------------------------------------------------------

TPit28Frm::TPit28Frm(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, QWidget* parent)
    : TOknoRyczaltu(
          opis, std::move(model),
          [this] {
              // The three bundles are built in the base's initializer. The getters and setters
              // inside capture this and use FPit, which is bound only after the base constructor
              // returns, so they serve later calls. The model returned by pit() must really be a
              // TCustPit28 for the cast that binds FPit.
              DaneZeznania d;
              d.naglowek = NaglowekRyczaltu();
              d.skladkiPod = "sklSpol";
              d.ZnacznikiCelu("FCel_Zloz", "FRodz_Kor", true);
              auto& z = d.znaczniki;
              // The reliefs take effect at the next compute, as the model reads them there.
              z.push_back({"F19", [this] { return FPit.Ulga1; }, [this](bool c) { FPit.Ulga1 = c; }});
              z.push_back({"F21", [this] { return FPit.Ulga2; }, [this](bool c) { FPit.Ulga2 = c; }});
              z.push_back({"F23", [this] { return FPit.Ulga3; }, [this](bool c) { FPit.Ulga3 = c; }});
              z.push_back({"FZwol_1", [this] { return FPit.Zwol1; }, [this](bool c) { FPit.SetZwol(1, c); }});
              z.push_back({"FZwol_2", [this] { return FPit.Zwol2; }, [this](bool c) { FPit.SetZwol(2, c); }});
              z.push_back({"FZwol_3", [this] { return FPit.Zwol3; }, [this](bool c) { FPit.SetZwol(3, c); }});
              z.push_back({"FKDR", [this] { return FPit.KdrPod; }, [this](bool c) { FPit.KdrPod = c; }});
              z.push_back({"FDod_Info_1", [this] { return FPit.DodInfo1; }, [this](bool c) { FPit.DodInfo1 = c; }});
              z.push_back({"FDod_Info_2", [this] { return FPit.DodInfo2; }, [this](bool c) { FPit.DodInfo2 = c; }});
              // The keys match the attachment-count names the table passes to LiczbyZalacznikow.
              // PitWZR is registered even where the table lays out no such count.
              d.liczniki = {{"PitO", [this] { return FPit.GetLiczbaPitO(); }},
                            {"PitD", [this] { return FPit.GetLiczbaPitD(); }},
                            {"Pit2K", [this] { return FPit.GetLiczbaPit2K(); }},
                            {"Pit28B", [this] { return FPit.GetLiczbaPit28B(); }},
                            {"PitWZR", [this] { return FPit.GetLiczbaPitWZR(); }}};
              return d;
          }(),
          [] {
              OpcjeOkna o;
              // Every amount left is handed on and redisplayed, changed or not.
              o.tylkoZmienione = false;
              o.ostrzezenia = true;
              return o;
          }(),
          [this] {
              DaneRyczaltu r;
              // Each typed revenue box of section D with its rate: the twelve boxes of table
              // columns 0, 2 and 3. The computed partnership boxes 35 to 43 are not listed.
              r.stawki = {{25, "3,0"}, {26, "5,5"}, {27, "8,5"}, {28, "10"},  {29, "12"},  {30, "12,5"},
                          {31, "14"},  {32, "15"},  {33, "17"},  {45, "8,5"}, {46, "12,5"}, {48, "2,0"}};
              // These are the boxes where the table's Miesiace and Zaplata start.
              r.styczen = 238;
              r.zaplacony = 235;
              return r;
          }(),
          parent),
      FPit(static_cast<TCustPit28&>(pit())) {}

// Takes the sum from the model's method of the same name.
Currency TPit28Frm::SumaRyczaltuMies() const { return FPit.SumaRyczaltuMies(); }

}  // namespace kalvar
