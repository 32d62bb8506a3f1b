/*
 * Builds the PIT-37 window's box table for the layout described by CechyTabeliPit37. It starts
 * from versionTable for the layout and fills five pages of boxes in version 29's numbers, with
 * rows taken from a TableRows builder. It then marks the breakdown dots and renumbers the boxes
 * through the layout's version map. Boxes that exist only in the later version are gathered apart
 * in wlasne, already in their own numbers, and appended after the map so the map never touches
 * them. osoba and dochody lay out a person and a person's income; the spouse's copy differs by
 * name prefix or by a box offset, together with the spouse flag. wyjatki and reguly give the list
 * exceptions and the PIT/D rule.
 */
#include "windows/main/TabelaPit37.h"

#include "core/Deklar.h"

namespace kalvar::pit37 {

namespace {

// A person's income table (the taxpayer's boxes 52 to 86 plus `o`; the spouse's column when `o`
// is not 0): the column titles, the five sources and their totals; the drop-down button of the
// employment costs beside box 53 + o.
void dochody(BoxTable& t, TableRows& w, int page, int o, std::string_view przyciskKosztow) {
    auto& b = t.boxes;
    const char* kolumny[] = {"Źródła przychodów", "Przychód", "Koszty uzyskania przychodów", "Dochód", "Strata",
                             "Zaliczka pobrana przez płatnika"};
    // One heading row holds the six column titles, each a Heading box numbered 0 in its own
    // column.
    int r = w(page);
    for (int c = 0; c < 6; ++c) b.push_back(Pole(BoxKind::Heading, 0, page, r, c, kolumny[c]).Span(1));

    // Each source starts a new row: zrodlo advances r, which pole and the cost button then use, so
    // the calls must keep the order shown.
    const auto zrodlo = [&](const char* opis) {
        r = w(page);
        // The label name joins page and row, for example lblZrodlo2_7 for page 2, row 7, so the
        // taxpayer's and the spouse's tables never share a name.
        b.push_back(Etykieta(tekst(t, "lblZrodlo" + std::to_string(page) + "_" + std::to_string(r)), page, r, 0, opis));
    };
    const auto pole = [&](BoxKind k, int n, int col, const char* opis) {
        // The offset shifts both the number and its label. For the spouse (o = 35), box 52 becomes
        // box 87 with the label "87. Przychód".
        const BoxDef d = Pole(k, n + o, page, r, col, tekst(t, std::to_string(n + o) + ". " + opis));
        b.push_back(o != 0 ? d.Malzonek() : d);
    };
    const auto przychod = [&](int n) { pole(BoxKind::Amount, n, 1, "Przychód"); };
    // The pension revenue refuses a text that is no number with a message and keeps the focus for
    // correction; the other amount boxes only sound the beep.
    const auto przychodSprawdzany = [&](int n) {
        przychod(n);
        // Only the taxpayer's pension revenue, box 59, is replaced by its checked copy; the
        // spouse's box 94 stays plain.
        if (o == 0) b.back() = b.back().Sprawdzana();
    };
    const auto koszty = [&](int n) { pole(BoxKind::Amount, n, 2, "Koszty"); };
    const auto dochod = [&](int n) { pole(BoxKind::Computed, n, 3, "Dochód"); };
    const auto strata = [&](int n) { pole(BoxKind::Computed, n, 4, "Strata"); };
    const auto zaliczka = [&](int n) { pole(BoxKind::Zlote, n, 5, "Zaliczka"); };

    zrodlo("1. Praca na etacie");
    przychod(52), koszty(53), dochod(54), strata(55), zaliczka(56);
    // The cost button sits in the cell of box 53 + o, the costs column of the first source's row;
    // each person's button gets its own name from the caller.
    b.push_back(Przycisk(53 + o, page, r, 2, przyciskKosztow, "»"));
    zrodlo("oraz przychody z kosztami 50%");
    przychod(57), koszty(58);
    zrodlo("2. Emerytury – renty");
    przychodSprawdzany(59), dochod(60), zaliczka(61);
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
    // The totals row leaves the loss column empty and puts the advance total in column 5. For the
    // taxpayer these are boxes 83 to 86; for the spouse, 118 to 121.
    pole(BoxKind::Computed, 83, 1, "Przychód"), pole(BoxKind::Computed, 84, 2, "Koszty"),
        pole(BoxKind::Computed, 85, 3, "Dochód"), pole(BoxKind::Computed, 86, 5, "Zaliczka");
}

// The amount boxes (in version 29's numbers) with the "..." of the breakdown list.
const Numery& kropki() {
    // Each pair gives a first and a last number, so a single box appears as {n, n}. Boxes not
    // listed never get dots, whatever their kind.
    static const Numery n{{44, 53}, {56, 59}, {61, 63}, {66, 70}, {73, 77}, {80, 82}, {87, 88}, {91, 94},
                          {96, 98}, {101, 105}, {108, 112}, {115, 117}, {132, 132}, {140, 141}};
    return n;
}

}  // namespace

void osoba(BoxTable& t, int page, int row, int p, std::string_view prefiks, std::string_view wybor,
           std::string_view wstaw) {
    auto& b = t.boxes;
    // Start of this person's boxes, so that only these are flagged as the spouse's below.
    const std::size_t od = b.size();
    const auto etykieta = [&t](int n, const char* opis) { return tekst(t, std::to_string(n) + ". " + opis); };
    // Control names are the prefix plus a suffix; for example "Pod_" with "Nazwisko" gives
    // Pod_Nazwisko. The table keeps the result.
    const auto nazwa = [&t, prefiks](const char* n) { return tekst(t, std::string(prefiks) + n); };
    // Row holds surname (columns 0 and 1), first name and birth date. Row + 1 holds country,
    // voivodeship, county and commune. Row + 2 holds street, house and flat numbers. Row + 3 holds
    // town and postcode. That makes four rows, which callers reserve with w(page, 4).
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
    // Only the prefix "Mal_" marks the boxes added here as the spouse's; any other prefix leaves
    // them unflagged.
    if (prefiks == "Mal_")
        for (std::size_t i = od; i < b.size(); ++i) b[i].spouse = true;
}

void sposob(BoxTable& t, TableRows& w, std::string_view podpisy) {
    auto& b = t.boxes;
    // The filing method takes its own row, then one row holds the two art. 29 ust. 4 ticks side by
    // side.
    b.push_back(Kratki(6, 1, w(1), 0, "6. Sposób rozliczenia", podpisy).Span(4).Dlugosc(2));
    const int r = w(1);
    b.push_back(Kratki(7, 1, r, 0, "7.", "w sposób przewidziany w art. 29 ust. 4 ustawy - podatnik").Span(2));
    b.push_back(Kratki(8, 1, r, 2, "8.", "w sposób przewidziany w art. 29 ust. 4 ustawy - małżonek").Span(2));
}

void czescA(BoxTable& t, TableRows& w, std::string_view cel, std::string_view nazwaCelu, std::string_view rodzajKorekty,
            std::string_view nazwaKorekty) {
    auto& b = t.boxes;
    b.push_back(Naglowek(1, w(1), "A. MIEJSCE I CEL SKŁADANIA ZEZNANIA"));
    // In this table part A uses boxes 9 to 11, where the one-person forms use 5 to 7.
    b.push_back(Pole(BoxKind::Combo, 9, 1, w(1), 0, "9. Urząd skarbowy, do którego adresowane jest zeznanie")
                    .Nazwa("FUrzad").Span(4).Dlugosc(60));
    const int r = w(1);
    b.push_back(Kratki(10, 1, r, 0, "10. Cel złożenia formularza", cel).Nazwa(nazwaCelu).Span(4));
    b.push_back(Przycisk(10, 1, r, 0, "PrzyczynaBtn", "Przyczyna korekty"));
    b.push_back(Kratki(11, 1, w(1), 0, "11. Rodzaj korekty", rodzajKorekty).Nazwa(nazwaKorekty).Span(4).Dlugosc(1));
}

BoxTable TabelaPit37(const CechyTabeliPit37& c) {
    // The pages and the base boxes come from the layout, and the row builder is sized by the
    // layout's page count.
    BoxTable t = versionTable(form::PIT37, c.uklad);
    auto& b = t.boxes;
    // Boxes only the later version has, in its own numbers: added after the map.
    std::vector<BoxDef> wlasne;
    TableRows w(t.pages.size());

    // Page 1: identifiers, filing method, tax office and purpose, the persons.
    const int r0 = w(1);
    // r0 is kept because box 5, the year, goes on the same row as box 1, in column 2 to the right
    // of its two columns.
    b.push_back(Pole(BoxKind::Masked, 1, 1, r0, 0, "1. Identyfikator podatkowy NIP / numer PESEL podatnika")
                    .Nazwa("Pod_Nip").Format(kMaskaNip).Dlugosc(11).Span(2));
    int r = w(1);
    b.push_back(Pole(BoxKind::Masked, 2, 1, r, 0, "2. Identyfikator podatkowy NIP / numer PESEL małżonka")
                    .Nazwa("Mal_Nip").Format(kMaskaNip).Dlugosc(11).Span(2).Malzonek());
    b.push_back(Etykieta("NiePotrzLbl", 1, r, 0, "(niepotrzebne skreślić)", 2));
    b.push_back(Wyliczone(5, 1, r0, 2, "5. Rok").Nazwa("FRok"));
    // Without sposobOsobno, the filing method (boxes 6 to 8) comes before part A. With it, the
    // method comes after part A as part B with box 9, kept in wlasne.
    if (!c.sposobOsobno)
        sposob(t, w, "1. indywidualnie|2. wspólnie z małżonkiem,|3. w sposób przewidziany|4. w sposób przewidziany");
    czescA(t, w, c.cel, "", c.rodzajKorekty, "FKorekta");
    if (c.sposobOsobno) {
        wlasne.push_back(Naglowek(1, w(1), "B. Sposób rozliczenia podatku"));
        wlasne.push_back(Kratki(9, 1, w(1), 0, "9. Sposób rozliczenia",
                                "1. indywidualnie|2. wspólnie z małżonkiem|3. jako wdowa/wdowiec|"
                                "4. jako osoba samotnie wychowująca dzieci|"
                                "5. jako nierezydent w sposób wskazany w art. 29 ust. 4 ustawy – w przypadku podatnika|"
                                "6. jako nierezydent w sposób wskazany w art. 29 ust. 4 ustawy – w przypadku małżonka")
                             .Span(4).Dlugosc(1));
    }
    b.push_back(Naglowek(1, w(1), "B.1. DANE PODATNIKA"));
    // The taxpayer runs from box 12 to 23 and the spouse from 24 to 35, each over four reserved
    // rows. The "Mal_" prefix flags the spouse's boxes.
    osoba(t, 1, w(1, 4), 12, "Pod_", "WyborPodBtn", "WstawDomBtn");
    b.push_back(Naglowek(1, w(1), "B.2. DANE MAŁŻONKA"));
    osoba(t, 1, w(1, 4), 24, "Mal_", "WyborMalBtn", "WstawDaneBtn");

    // Page 2: the reliefs that exempt revenue, then the taxpayer's income.
    b.push_back(Naglowek(2, w(2), "C. PRZYCHODY ZWOLNIONE OD PODATKU NA PODSTAWIE ART. 21 UST. 1 PKT 148, 152,"));
    // A row of the part: its text, then the taxpayer's and the spouse's box.
    const auto wiersz = [&](const char* nazwa, std::string_view opis, BoxKind kind, int pod) {
        const int row = w(2);
        b.push_back(Etykieta(tekst(t, nazwa + std::to_string(row)), 2, row, 0, opis).Span(4));
        b.push_back(Pole(kind, pod, 2, row, 4, tekst(t, std::to_string(pod) + ". Podatnik")));
        b.push_back(Pole(kind, pod + 1, 2, row, 5, tekst(t, std::to_string(pod + 1) + ". Małżonek")).Malzonek());
    };
    // The four tick rows use boxes 36 to 43; the amount rows below use 44 to 51.
    wiersz("lblUlga", "Ulga dla młodych, o której mowa w art. 21 ust. 1 pkt 148 ustawy", BoxKind::Tick, 36);
    wiersz("lblUlga", "Ulga na powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy", BoxKind::Tick, 38);
    wiersz("lblUlga", "Ulga dla rodzin 4+, o której mowa w art. 21 ust. 1 pkt 153 ustawy", BoxKind::Tick, 40);
    wiersz("lblUlga", "Ulga dla pracujących seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy", BoxKind::Tick, 42);
    // Either way a row is taken. With razemZwolnionych the caption row becomes a heading kept in
    // wlasne.
    if (c.razemZwolnionych)
        wlasne.push_back(Naglowek(2, w(2), "D.2. Rodzaj przychodów"));
    else
        b.push_back(Etykieta("lblKwotyUlg", 2, w(2), 0, "Kwoty przychodów zwolnionych od podatku:").Span(6));
    wiersz("lblPrzychUlg", "Przychody ze stosunku pracy", BoxKind::Amount, 44);
    wiersz("lblPrzychUlg", "Przychody z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy", BoxKind::Amount, 46);
    wiersz("lblPrzychUlg", "Przychody z praktyk absolwenckich i staży uczniowskich", BoxKind::Amount, 48);
    wiersz("lblPrzychUlg", "Zasiłek macierzyński", BoxKind::Amount, 50);
    // Boxes 50 and 51 here are the later version's own numbers and would clash with the amount
    // row's 50 and 51 before the map, so they wait in wlasne.
    if (c.razemZwolnionych) {
        r = w(2);
        wlasne.push_back(Etykieta("lblRazemUlg", 2, r, 0, "Razem").Span(4));
        wlasne.push_back(Wyliczone(50, 2, r, 4, "50. Podatnik"));
        wlasne.push_back(Wyliczone(51, 2, r, 5, "51. Małżonek").Malzonek());
    }
    b.push_back(Naglowek(2, w(2), "D.1. DOCHODY I STRATY PODATNIKA"));
    // The taxpayer's income on page 2 uses offset 0, boxes 52 to 86.
    dochody(t, w, 2, 0, "RxSpeedButton1");

    // Page 3: the spouse's income, deductions from income, the tax and deductions from it.
    b.push_back(Naglowek(3, w(3), "D.2. DOCHODY I STRATY MAŁŻONKA"));
    // Offset 35 gives the spouse boxes 87 to 121, all flagged as the spouse's, so box 122 follows
    // directly.
    dochody(t, w, 3, 35, "KosztyMalBtn");
    b.push_back(Naglowek(3, w(3), "E. ODLICZENIA OD DOCHODU"));
    r = w(3);
    b.push_back(Wyliczone(122, 3, r, 0, "122. Składki na ubezpieczenia społeczne – podatnik").Span(3));
    b.push_back(Przycisk(122, 3, r, 0, "sklSpolPod", "..."));
    b.push_back(Wyliczone(123, 3, r, 3, "123. Składki na ubezpieczenia społeczne – małżonek").Span(3));
    b.push_back(Przycisk(123, 3, r, 3, "sklSpolMal", "..."));
    r = w(3);
    b.push_back(Wyliczone(124, 3, r, 0, "124. Odliczenia od dochodu wykazane w PIT/O – podatnik").Span(3));
    b.push_back(Wyliczone(125, 3, r, 3, "125. Odliczenia od dochodu wykazane w PIT/O – małżonek").Span(3).Malzonek());
    r = w(3);
    b.push_back(Kwota(126, 3, r, 0, "126. Ulga odsetkowa z PIT/D").Span(2));
    b.push_back(Wyliczone(127, 3, r, 2, "127. Dochód po odliczeniach").Span(2));
    b.push_back(Kwota(128, 3, r, 4, "128. Odliczenia mieszkaniowe od dochodu z PIT/D").Span(2));
    b.push_back(Naglowek(3, w(3), "F. OBLICZENIE PODATKU"));
    r = w(3);
    b.push_back(Wyliczone(129, 3, r, 0, "129. Podstawa obliczenia podatku").Span(3));
    b.push_back(Wyliczone(130, 3, r, 3, "130. Podatek obliczony według skali").Span(3));
    r = w(3);
    b.push_back(Tekst(131, 3, r, 0, "131. Tytuł doliczenia do podatku").Nazwa("FTytul_Dolicz").Span(4));
    b.push_back(Kwota(132, 3, r, 4, "132. Kwota doliczenia").Span(2));
    b.push_back(Naglowek(3, w(3), "G. ODLICZENIA OD PODATKU"));
    r = w(3);
    b.push_back(Wyliczone(133, 3, r, 0, "133. Odliczenia od podatku wykazane w PIT/O – podatnik").Span(3));
    b.push_back(Wyliczone(134, 3, r, 3, "134. Odliczenia od podatku wykazane w PIT/O – małżonek").Span(3).Malzonek());
    r = w(3);
    b.push_back(Wyliczone(135, 3, r, 0, "135. Podatek po odliczeniach").Span(3));
    b.push_back(Kwota(136, 3, r, 3, "136. Odliczenia mieszkaniowe od podatku z PIT/D").Span(3));

    // Page 4: the tax due, the child relief's refund, OPP, attachments, the refund account.
    b.push_back(Naglowek(4, w(4), "H. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO"));
    r = w(4);
    b.push_back(Wyliczone(137, 4, r, 0, "137. Podatek należny"));
    b.push_back(Wyliczone(138, 4, r, 1, "138. Podatek do zapłaty"));
    b.push_back(Wyliczone(139, 4, r, 2, "139. Nadpłata"));
    b.push_back(Naglowek(4, w(4), "I. DODATKOWY ZWROT Z TYTUŁU ULGI NA DZIECI"));
    r = w(4);
    b.push_back(Kwota(140, 4, r, 0, "140. Składki społeczne i zdrowotne – podatnik").Span(2));
    b.push_back(Kwota(141, 4, r, 2, "141. Składki społeczne i zdrowotne – małżonek").Span(2).Malzonek());
    r = w(4);
    b.push_back(Wyliczone(142, 4, r, 0, "142. Różnica ulgi na dzieci – podatnik"));
    b.push_back(Wyliczone(143, 4, r, 1, "143. Różnica ulgi na dzieci – małżonek").Malzonek());
    b.push_back(Wyliczone(144, 4, r, 2, "144. Dodatkowy zwrot"));
    b.push_back(Wyliczone(145, 4, r, 3, "145. Kwota zwrotu razem"));
    b.push_back(Naglowek(4, w(4), "J. DOCHODY (PRZYCHODY) WYKAZYWANE NA PODSTAWIE ART. 45 UST. 3C USTAWY"));
    b.push_back(Kwota(146, 4, w(4), 0, "146. Kwota dochodów (przychodów)").Span(2));
    b.push_back(Naglowek(4, w(4), "K. WNIOSEK O PRZEKAZANIE 1,5% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU"));
    r = w(4);
    b.push_back(Tekst(147, 4, r, 0, "147. Numer KRS").Nazwa("FNrKRS").Dlugosc(10));
    b.push_back(Przycisk(147, 4, r, 0, "OppBtn", "..."));
    b.push_back(Kwota(148, 4, r, 1, "148. Wnioskowana kwota"));
    b.push_back(Przycisk(148, 4, r, 1, "WstawPozytekBtn", "»"));
    b.push_back(Etykieta("FNazwaOpp", 4, r, 2, "").Span(2));
    b.push_back(Naglowek(4, w(4), "L. INFORMACJE UZUPEŁNIAJĄCE"));
    r = w(4);
    // Box 149's caption is the layout's c.celSzczegolowy as given; no number is prefixed here.
    b.push_back(Tekst(149, 4, r, 0, c.celSzczegolowy).Nazwa("FCelSzczeg").Span(2).Dlugosc(80));
    b.push_back(Kratki(150, 4, r, 2, "150. Zgoda", "Wyrażam zgodę").Nazwa("FZgodaOPP").Span(2));
    b.push_back(Tekst(151, 4, w(4), 0, "151. Informacje uzupełniające").Nazwa("FDodatInfo").Span(4).Dlugosc(80));
    b.push_back(Naglowek(4, w(4), "M. INFORMACJE O ZAŁĄCZNIKACH"));
    // The "#0" format with length 2 allows up to two digits.
    b.push_back(Zlote(153, 4, w(4), 0, "153. Liczba certyfikatów rezydencji").Format("#0").Dlugosc(2));
    // The three count label pairs get three rows reserved at once by w(4, 3).
    addCountRows(t, 4, w(4, 3), 0, 1,
                 {{"lblLiczPitO", "LiczPitOLbl", "Liczba załączników PIT/O:"},
                  {"lblLiczPitD", "LiczPitDLbl", "Liczba załączników PIT/D:"},
                  {"lblLiczPitK", "LiczPitKLbl", "Liczba załączników PIT-2K:"}});
    r = w(4);
    b.push_back(Kratki(156, 4, r, 0, "156. PIT/D składa", "1. podatnik|2. małżonek").Nazwa("FPitD_Kto"));
    b.push_back(Kratki(157, 4, r, 1, "157. PIT/D dołączono do zeznania", "1. PIT-28|2. PIT-36|3. PIT-37")
                    .Nazwa("FPitD_Form").Span(3));
    // The box kind of 158 comes from the layout.
    b.push_back(Pole(c.daneMalzonkaPitD, 158, 4, w(4), 0, "158. Dane małżonka, do którego zeznania dołączono PIT/D")
                    .Nazwa("FPitD_Info").Span(4));
    b.push_back(Naglowek(4, w(4), "N. RACHUNEK OSOBISTY WŁAŚCIWY DO ZWROTU NADPŁATY"));
    r = w(4);
    b.push_back(Kratki(159, 4, r, 0, "159. Rachunek wskazuje", "1. podatnik|2. małżonek").Nazwa("FOsobaZgl"));
    b.push_back(Tekst(160, 4, r, 1, "160. Posiadacz rachunku").Nazwa("FPosiad").Span(3));
    r = w(4);
    b.push_back(Pole(BoxKind::Combo, 161, 4, r, 0, "161. Kraj siedziby banku").Nazwa("FBank_Kraj").Span(2));
    b.push_back(Pole(BoxKind::Combo, 162, 4, r, 2, "162. Waluta rachunku").Nazwa("FWaluta").Format(kMaskaWaluty));
    r = w(4);
    b.push_back(Pole(BoxKind::Masked, 163, 4, r, 0, "163. Numer rachunku (IBAN) i kod SWIFT banku")
                    .Nazwa("FIBAN").Format(kMaskaIBAN).Dlugosc(34).Span(4));
    // IBAN and SWIFT both carry number 163 in the same cell. The SWIFT edit has no caption and its
    // own control name.
    b.push_back(Pole(BoxKind::Masked, 163, 4, r, 0, "").Nazwa("FSWIFT").Format(kMaskaSWIFT).Dlugosc(11));

    // Page 5: the large-family card, the contact data and the representative.
    b.push_back(Naglowek(5, w(5), "O. KARTA DUŻEJ RODZINY (KDR)"));
    b.push_back(Kratki(164, 5, w(5), 0, "164. Posiadacz Karty Dużej Rodziny", "1. podatnik|2. małżonek").Nazwa("FKDR").Span(2));
    if (c.daneKontaktowe) {
        wlasne.push_back(Naglowek(5, w(5), "P. Dane kontaktowe"));
        r = w(5);
        // The contact boxes 164 and 165 are in the later version's numbers and collide with the
        // card's 164 before the map, so they wait in wlasne.
        wlasne.push_back(Tekst(164, 5, r, 0, "164. Telefon").Nazwa("FTelefon").Span(2));
        wlasne.push_back(Tekst(165, 5, r, 2, "165. E-mail").Nazwa("FEmail").Span(2));
    }
    b.push_back(Naglowek(5, w(5), "P. OŚWIADCZENIE I PODPIS PODATNIKA / MAŁŻONKA / OSOBY REPREZENTUJĄCEJ"));
    b.push_back(Tekst(167, 5, w(5), 0, "167. Imię i nazwisko osoby reprezentującej").Nazwa("FPelnomocnik").Span(4).Dlugosc(80));

    // Dots go only to amount boxes listed in kropki whose control keeps the default name "F" +
    // number. For example, box 132 gets them only if its kind counts as an amount and its control
    // is F132. This runs before the map because kropki lists version 29's numbers.
    for (BoxDef& d : b)
        if (Zawiera(kropki(), d.nr) && isAmount(d.kind) && controlName(d) == "F" + std::to_string(d.nr)) d.dots = true;
    // The map renumbers what b holds at this point. wlasne is appended only afterwards, so its
    // numbers stay as written.
    applyVersionMap(t, c.uklad.map);
    b.insert(b.end(), wlasne.begin(), wlasne.end());
    return t;
}

// The single box sposob goes into bezWpisu as the one-box range {sposob, sposob}.
WyjatkiList wyjatki(int sposob) { return {.bezWpisu = {{sposob, sposob}}}; }

// Boxes 126, 128 and 136, each as a one-box range, fall under RegulaPola::ZPitD; these are the
// PIT/D boxes laid out on page 3.
std::vector<RegulaPol> reguly() { return {{RegulaPola::ZPitD, {{126, 126}, {128, 128}, {136, 136}}}}; }

}  // namespace kalvar::pit37
