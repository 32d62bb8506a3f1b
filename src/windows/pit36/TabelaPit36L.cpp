#include "windows/pit36/TabelaPit36L.h"

#include <string>
#include <vector>

#include "core/Deklar.h"
#include "model/pit36/custPit36L.h"
#include "shell/kit/MonthlyTable.h"
#include "windows/main/OknoJednejOsoby.h"
#include "windows/main/TabelaPit37.h"
#include "windows/pit36/OknoPit36JednejOsoby.h"

namespace kalvar::pit36l {

namespace {

using namespace jednaOsoba;

// The attachment counts of both years; 2022 adds PIT/WZ on the row kept for it.
const std::vector<std::string_view> kLiczniki{"PitB", "PitBR", "PitDS", "PitIP", "PitMIT", "PitNZI",
                                              "PitO", "PitPM", "PitSE", "PitZG", "PitZ"};

// The twelve months of a monthly part of the form (whole złoty, four months a row).
MonthlyTable miesiace(int pierwsze, std::string_view naglowek) {
    return {.quantities = {{.column = {pierwsze, pierwsze + 6}, .kind = BoxKind::Zlote, .total = false}},
            .heading = naglowek,
            .monthsPerRow = 4};
}

// The statements of part C: tick n with its text over the whole row.
void oswiadczenie(BoxTable& t, TableRows& w, int n, std::string_view tresc, int span = 4) {
    t.boxes.push_back(Kratki(n, 1, w(1), 0, tekst(t, std::to_string(n) + "."), tresc).Span(span));
}

// A relief of part D: the tick "Korzystam z ulgi" (n) beside the exempt revenue (n + 1).
void ulga(BoxTable& t, TableRows& w, int n, std::string_view nazwa, std::string_view przychod) {
    const int r = w(1);
    t.boxes.push_back(Kratki(n, 1, r, 0, tekst(t, std::to_string(n) + ". " + std::string(nazwa)), "Korzystam z ulgi")
                          .Span(2));
    t.boxes.push_back(Kwota(n + 1, 1, r, 2, przychod).Span(2));
}

}  // namespace

BoxTable Tabela20() {
    BoxTable t{form::PIT36L,
               20,
               {{"Strona &1", {{1, 27}}},
                {"Strona &2", {{32, 56}}},
                {"Strona &3", {{58, 75}}},
                {"Strona &4", {{84, 143}}},
                {"Strona &5", {{144, 191}, {194, 194}}},
                {"Strona &6", {{193, 193}}}},
               {}};
    auto& b = t.boxes;
    TableRows w(t.pages.size());

    // Page 1: the taxpayer, the statements and the exempt revenue.
    identyfikator(t, w, "Identyfikator podatkowy NIP podatnika", kMaskaNip, 10);
    miejsceICel(t, w, "A. MIEJSCE I CEL SKŁADANIA ZEZNANIA", "Urząd skarbowy, do którego adresowane jest zeznanie",
                "1. złożenie zeznania|2. korekta zeznania", kKorektaZeznania);
    osoba(t, w, "B. DANE IDENTYFIKACYJNE PODATNIKA", 8,
          {.adres = false, .dataZPesel = false, .adresDomyslny = false});
    b.push_back(Naglowek(1, w(1), "C. OŚWIADCZENIA PODATNIKA"));
    int r = w(1);
    b.push_back(Kratki(11, 1, r, 0, "11.",
                       "Korzystałem(am) ze zwolnienia z art. 44 ust. 7a ustawy w jednym z pięciu lat przed "
                       "rokiem podatkowym")
                    .Span(3));
    b.push_back(Pole(BoxKind::Year, 21, 1, r, 3, "21. Rok tego zwolnienia"));
    oswiadczenie(t, w, 12, "Wnoszę o zwrot odliczenia z art. 26ea ustawy, którego nie wykorzystałem(am)");
    oswiadczenie(t, w, 13, "Stosuję metodę, o której mowa w art. 14 ust. 1j ustawy");
    oswiadczenie(t, w, 14, "Stosuję metodę, o której mowa w art. 14b ust. 2 ustawy");
    oswiadczenie(t, w, 15, "Rezygnuję z metody, o której mowa w art. 14b ust. 2 ustawy");
    oswiadczenie(t, w, 16, "Prowadzę księgi, o których mowa w art. 24a ust. 5 ustawy");
    oswiadczenie(t, w, 17, "Wpłacam zaliczki kwartalnie");
    oswiadczenie(t, w, 18, "Wpłacam zaliczki w formie uproszczonej");
    oswiadczenie(t, w, 19, "Złożyłem(am) sprawozdanie APA-P");
    oswiadczenie(t, w, 20, "Korzystam ze zwolnienia z art. 21 ust. 1 pkt 63b ustawy");
    b.push_back(Naglowek(1, w(1), "D. PRZYCHODY ZWOLNIONE Z PODATKU (ART. 21 UST. 1 PKT 152-154 USTAWY)"));
    ulga(t, w, 22, "Ulga na powrót", "23. Przychody zwolnione (art. 21 ust. 1 pkt 152 ustawy)");
    ulga(t, w, 24, "Ulga dla rodzin 4+", "25. Przychody zwolnione (art. 21 ust. 1 pkt 153 ustawy)");
    ulga(t, w, 26, "Ulga dla pracujących seniorów", "27. Przychody zwolnione (art. 21 ust. 1 pkt 154 ustawy)");

    // Page 2: the income, its deductions and the lost right to deductions.
    b.push_back(Naglowek(2, w(2), "E. DOCHODY I STRATY ZE ŹRÓDEŁ PRZYCHODÓW"));
    b.push_back(Etykieta("lblGos", 2, w(2), 0, "1. Pozarolnicza działalność gospodarcza").Span(4));
    r = w(2);
    b.push_back(Wyliczone(28, 2, r, 0, "28. Przychód"));
    b.push_back(Wyliczone(29, 2, r, 1, "29. Koszty uzyskania przychodów"));
    b.push_back(Wyliczone(30, 2, r, 2, "30. Dochód"));
    b.push_back(Wyliczone(31, 2, r, 3, "31. Strata"));
    b.push_back(Zlote(32, 2, w(2), 0, "32. Należne zaliczki").Kropki());
    b.push_back(Etykieta("lblRol", 2, w(2), 0, "2. Działy specjalne produkcji rolnej").Span(4));
    r = w(2);
    b.push_back(Kwota(33, 2, r, 0, "33. Przychód"));
    b.push_back(Kwota(34, 2, r, 1, "34. Koszty uzyskania przychodów"));
    b.push_back(Wyliczone(35, 2, r, 2, "35. Dochód"));
    b.push_back(Wyliczone(36, 2, r, 3, "36. Strata"));
    b.push_back(Zlote(37, 2, w(2), 0, "37. Należne zaliczki").Kropki());

    b.push_back(Naglowek(2, w(2), "F. STRATY, SKŁADKI I ODLICZENIA OD DOCHODU"));
    r = w(2);
    b.push_back(Tekst(38, 2, r, 0, "38. Źródła przychodów, z których poniesiono stratę").Nazwa("Straty").Span(2));
    b.push_back(Kwota(39, 2, r, 2, "39. Straty z lat ubiegłych").Kropki().Span(2));
    r = w(2);
    b.push_back(Wyliczone(40, 2, r, 0, "40. Składki na ubezpieczenia społeczne").Span(2));
    b.push_back(Przycisk(40, 2, r, 0, "sklSpol", "..."));
    b.push_back(Wyliczone(41, 2, r, 2, "41. Składki na ubezpieczenie zdrowotne (art. 30c ust. 2 pkt 2)").Span(2));
    b.push_back(Przycisk(41, 2, r, 2, "sklZdrow", "..."));
    r = w(2);
    b.push_back(Wyliczone(42, 2, r, 0, "42. Odliczenia od dochodu z PIT/O (część B)").Span(2));
    b.push_back(Kwota(43, 2, r, 2, "43. Ulga badawczo-rozwojowa (art. 26e ustawy)").Span(2));
    r = w(2);
    b.push_back(Kwota(44, 2, r, 0, "44. Ulga na prototyp (art. 26ga ustawy)").Span(2));
    b.push_back(Kwota(45, 2, r, 2, "45. Ulga na ekspansję (art. 26gb ustawy)").Span(2));
    r = w(2);
    b.push_back(Kwota(46, 2, r, 0, "46. Ulga na sport, kulturę i naukę (art. 26ha ustawy)").Span(2));
    b.push_back(Kwota(47, 2, r, 2, "47. Ulga na terminal płatniczy (art. 26hd ustawy)").Span(2));
    r = w(2);
    b.push_back(Kwota(48, 2, r, 0, "48. Ulga na robotyzację (art. 52jb ustawy)").Span(2));
    b.push_back(Wyliczone(49, 2, r, 2, "49. Dochód po odliczeniach").Span(2));

    b.push_back(Naglowek(2, w(2), "G. UTRATA PRAWA DO ODLICZEŃ, WIERZYTELNOŚCI I ZOBOWIĄZANIA"));
    b.push_back(Naglowek(2, w(2), "G.1. Odliczenia, do których utracono prawo"));
    r = w(2);
    b.push_back(Wyliczone(50, 2, r, 0, "50. Kwota odliczeń, do których utracono prawo").Span(2));
    b.push_back(Przycisk(50, 2, r, 0, "UtrataBtn", "..."));
    b.push_back(Wyliczone(51, 2, r, 2, "51. Część doliczana do dochodu").Span(2));
    r = w(2);
    b.push_back(Wyliczone(52, 2, r, 0, "52. Zmniejszenie straty z działalności gospodarczej").Span(2));
    b.push_back(Wyliczone(53, 2, r, 2, "53. Zmniejszenie straty z działów specjalnych").Span(2));
    r = w(2);
    b.push_back(Wyliczone(54, 2, r, 0, "54. Strata z działalności gospodarczej po zmniejszeniu").Span(2));
    b.push_back(Wyliczone(55, 2, r, 2, "55. Strata z działów specjalnych po zmniejszeniu").Span(2));
    b.push_back(Naglowek(2, w(2), "G.2. Strata z działalności gospodarczej a wierzytelności i zobowiązania"));
    b.push_back(Kwota(56, 2, w(2), 0, "56. Zwiększenie straty").Span(2));

    // Page 3: the rest of part G and the tax.
    b.push_back(Naglowek(3, w(3), "G.2. Strata z działalności gospodarczej (ciąg dalszy)"));
    r = w(3);
    b.push_back(Wyliczone(57, 3, r, 0, "57. Strata po zwiększeniu").Span(2));
    b.push_back(Kwota(58, 3, r, 2, "58. Zmniejszenie straty").Span(2));
    r = w(3);
    b.push_back(Wyliczone(59, 3, r, 0, "59. Strata po zmniejszeniu").Span(2));
    b.push_back(Wyliczone(60, 3, r, 2, "60. Nadwyżka zmniejszenia doliczana do dochodu").Span(2));
    b.push_back(Naglowek(3, w(3), "G.3. Strata z działów specjalnych produkcji rolnej a wierzytelności i zobowiązania"));
    r = w(3);
    b.push_back(Kwota(61, 3, r, 0, "61. Zwiększenie straty").Span(2));
    b.push_back(Wyliczone(62, 3, r, 2, "62. Strata po zwiększeniu").Span(2));
    r = w(3);
    b.push_back(Kwota(63, 3, r, 0, "63. Zmniejszenie straty").Span(2));
    b.push_back(Wyliczone(64, 3, r, 2, "64. Strata po zmniejszeniu").Span(2));
    b.push_back(Wyliczone(65, 3, w(3), 0, "65. Nadwyżka zmniejszenia doliczana do dochodu").Span(2));
    b.push_back(Naglowek(3, w(3), "Dochód po zmianach z części G.1-G.3"));
    b.push_back(Wyliczone(66, 3, w(3), 0, "66. Podstawa obliczenia podatku po tych zmianach").Span(2));
    b.push_back(Naglowek(3, w(3), "G.5. Zmiana podstawy obliczenia podatku o wierzytelności i zobowiązania"));
    r = w(3);
    b.push_back(Kwota(67, 3, r, 0, "67. Zwiększenie podstawy").Span(2));
    b.push_back(Kwota(68, 3, r, 2, "68. Zmniejszenie podstawy").Span(2));
    r = w(3);
    b.push_back(Wyliczone(69, 3, r, 0, "69. Podstawa po zmianach").Span(2));
    b.push_back(Kwota(70, 3, r, 2, "70. Zmniejszenia nieodliczone w latach ubiegłych").Span(2));
    b.push_back(Wyliczone(71, 3, w(3), 0, "71. Podstawa po tym odliczeniu").Span(2));
    b.push_back(Naglowek(3, w(3), "Obliczenie podatku"));
    // The first column is the 2022 form's, whose tax base before rounding has a box of its own.
    r = w(3);
    b.push_back(Wyliczone(72, 3, r, 1, "72. Podstawa po zaokrągleniu"));
    b.push_back(Wyliczone(73, 3, r, 2, "73. Podatek 19%"));
    r = w(3);
    b.push_back(Tekst(74, 3, r, 0, "74. Tytuł doliczenia do podatku").Nazwa("Tytul").Span(2));
    b.push_back(Kwota(75, 3, r, 2, "75. Kwota doliczenia do podatku").Kropki().Span(2));
    r = w(3);
    b.push_back(Wyliczone(76, 3, r, 0, "76. Podatek zapłacony za granicą (art. 30c ust. 4 i 5)").Span(2));
    b.push_back(Wyliczone(77, 3, r, 2, "77. Podatek").Span(2));
    r = w(3);
    b.push_back(Wyliczone(78, 3, r, 0, "78. Odliczenia od podatku z PIT/O (część C)").Span(2));
    b.push_back(Wyliczone(79, 3, r, 2, "79. Podatek po odliczeniach").Span(2));
    r = w(3);
    b.push_back(Wyliczone(80, 3, r, 0, "80. Podatek należny").Span(2));
    b.push_back(Wyliczone(81, 3, r, 2, "81. Suma należnych zaliczek (poz. 32 i 37)").Span(2));
    r = w(3);
    b.push_back(Wyliczone(82, 3, r, 0, "82. Podatek należny pomniejszony o zaliczki").Span(2));
    b.push_back(Wyliczone(83, 3, r, 2, "83. Nadwyżka zaliczek nad podatkiem należnym").Span(2));

    // Page 4: the monthly advances and what is left to pay.
    const TKotwiceJednoosobowe& k = KotwiceJednoosobowe(form::PIT36L, 20);
    using Z = TCustPit36L_S_LS;
    const auto kolumna = [&k](Z::TZaliczki q, std::string_view opis) {
        return MonthQuantity{.column = k.Kolumny[q], .caption = opis, .kind = BoxKind::Zlote};
    };
    addMonthlyTable(t, w, 4,
                    {.quantities = {kolumna(Z::zNalZalicz, "Należna zaliczka"),
                                    kolumna(Z::zNalPodatek30g, "Należny podatek (art. 30g)"),
                                    kolumna(Z::zZaplPodatek30g, "Zapłacony podatek (art. 30g)"),
                                    kolumna(Z::zZaplZalicz, "Zapłacona zaliczka")},
                     .captionSpan = 2,
                     .heading = "K. ZALICZKI I PODATEK Z ART. 30G W POSZCZEGÓLNYCH MIESIĄCACH",
                     .buttons = {{"WstawZaplZaliczBtn", "Zapłac. = Należ."},
                                 {"WstawZalicz", tekst(t, "Suma do poz. " + std::to_string(k.Gos + 4))}}});
    // Under the monthly table the page's grid has its nine columns: a box takes about half.
    b.push_back(Naglowek(4, w(4), "Rozliczenie podatku"));
    r = w(4);
    b.push_back(Wyliczone(136, 4, r, 0, "136. Suma wpłat (podatek z art. 30g i zapłacone zaliczki)").Span(4));
    b.push_back(Wyliczone(137, 4, r, 4, "137. Nadwyżka podatku z art. 30g nad podatkiem należnym").Span(5));
    r = w(4);
    b.push_back(Kwota(138, 4, r, 0, "138. Zryczałtowany podatek niepobrany (art. 29, 30 i 30a ustawy)").Span(4));
    b.push_back(Kwota(139, 4, r, 4, "139. Zryczałtowany podatek z art. 30a ust. 1 pkt 1-5 od przychodów z zagranicy")
                    .Span(5));
    r = w(4);
    b.push_back(Kwota(140, 4, r, 0, "140. Podatek zapłacony za granicą (art. 30a ust. 9 ustawy)").Span(4));
    b.push_back(Wyliczone(141, 4, r, 4, "141. Zryczałtowany podatek po odliczeniu zapłaconego za granicą").Span(5));
    r = w(4);
    b.push_back(Wyliczone(142, 4, r, 0, "142. Podatek wykazany w PIT/IP").Span(4));
    b.push_back(Zlote(143, 4, r, 4, "143. Podatek od dochodu objętego uchyloną decyzją o wsparciu").Span(5));

    // Page 5: the balance, the monthly flat-rate tax and interest, OPP, attachments, account.
    r = w(5);
    b.push_back(Wyliczone(144, 5, r, 0, "144. Podatek do zapłaty").Span(2));
    b.push_back(Wyliczone(145, 5, r, 2, "145. Nadpłata").Span(2));
    addMonthlyTable(t, w, 5, miesiace(146, "M. ZRYCZAŁTOWANY PODATEK DOCHODOWY, O KTÓRYM MOWA W ART. 44 UST. 1B USTAWY"));
    addMonthlyTable(t, w, 5, miesiace(158, "N. ODSETKI NALICZONE ZGODNIE Z ART. 22E UST. 1 PKT 4 I UST. 2 USTAWY"));
    b.push_back(Naglowek(5, w(5), "O. DOCHODY (PRZYCHODY) WYKAZYWANE NA PODSTAWIE ART. 45 UST. 3C USTAWY"));
    b.push_back(Kwota(170, 5, w(5), 0, "170. Kwota dochodów (przychodów)").Span(2));
    opp(t, w, 5, "P. WNIOSEK O PRZEKAZANIE 1,5% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU PUBLICZNEGO (OPP)", 171,
        172);
    informacjeOPP(t, w, 5, "Informacje uzupełniające", 173);
    b.push_back(Naglowek(5, w(5), "Informacja o załącznikach"));
    // One row more than 2023 has: 2022's count of PIT/WZ.
    addCountRows(t, 5, w(5, static_cast<int>(kLiczniki.size()) + 1), 0, 2, LicznikiJednejOsoby(kLiczniki));
    b.push_back(Naglowek(5, w(5), "Rachunek do zwrotu nadpłaty"));
    r = w(5);
    b.push_back(Tekst(187, 5, r, 0, "187. Posiadacz rachunku").Nazwa("FPosiadacz").Span(2).Dlugosc(70));
    b.push_back(Pole(BoxKind::Combo, 188, 5, r, 2, "188. Kraj siedziby banku").Nazwa("FBank_Kraj"));
    b.push_back(Pole(BoxKind::Combo, 189, 5, r, 3, "189. Waluta rachunku").Nazwa("FWaluta").Format(pit37::kMaskaWaluty));
    r = w(5);
    b.push_back(Pole(BoxKind::Masked, 190, 5, r, 0, "190. Numer rachunku (IBAN)")
                    .Nazwa("FIBAN").Format(pit37::kMaskaIBAN).Dlugosc(34).Span(3));
    b.push_back(Pole(BoxKind::Masked, 194, 5, r, 3, "194. Kod SWIFT banku")
                    .Nazwa("FSWIFT").Format(pit37::kMaskaSWIFT).Dlugosc(11));
    b.push_back(Naglowek(5, w(5), "T. KARTA DUŻEJ RODZINY (KDR)"));
    b.push_back(Kratki(191, 5, w(5), 0, "191. Podatnik posiada ważną KDR", "1. tak").Nazwa("FKDR").Span(2));

    // Page 6: the person who signs for the taxpayer.
    podpis(t, w, 6, "Oświadczenie i podpis podatnika lub osoby go reprezentującej", 193);
    return t;
}

BoxTable Tabela19(const BoxTable& t20) {
    // The bad debts of 2022 come from PIT/WZ: the model computes them.
    const Numery zPitWZ{{56, 56}, {58, 58}, {61, 61}, {63, 63}, {67, 68}};
    int wierszPodstawy = 0;
    int wierszWZ = 0;
    for (const BoxDef& d : t20.boxes) {
        if (d.nr == 72) wierszPodstawy = d.row;
        if (d.name == "lblPitZ") wierszWZ = d.row + 1;
    }
    const CountRow wz = LicznikiJednejOsoby({"PitWZ"}).front();
    return deriveBoxTable(
        t20, form::PIT36L, 19,
        {{"Strona &1", {{1, 27}}},
         {"Strona &2", {{32, 48}}},
         {"Strona &3", {{70, 76}}},
         {"Strona &4", {{85, 144}}},
         {"Strona &5", {{147, 193}, {196, 196}}},
         {"Strona &6", {{195, 195}}}},
        BoxNumberMap{Przesun(72, 175, 1), Przesun(187, 194, 2)},
        [&zPitWZ](BoxTable&, BoxDef d) -> std::optional<BoxDef> {
            if (d.kind != BoxKind::Heading && Zawiera(zPitWZ, d.nr)) {
                d.kind = BoxKind::Computed;
                d.dots = false;
            }
            return d;
        },
        {Wyliczone(72, 3, wierszPodstawy, 0, "72. Podstawa obliczenia podatku"),
         Etykieta(wz.label, 5, wierszWZ, 0, wz.text).Span(2), Etykieta(wz.count, 5, wierszWZ, 2, "")});
}

WersjaOknaPit36JednejOsoby Wersja(const BoxTable& tabela, std::string_view klasa, int ostatniePole, bool pitWZ) {
    std::vector<std::string_view> liczniki = kLiczniki;
    if (pitWZ) liczniki.push_back("PitWZ");
    return {
        .opis = ListyZTabeli({.tabela = &tabela,
                              .klasa = klasa,
                              .ostatniePole = ostatniePole,
                              .szerokosc = 1240,
                              .wysokosc = 740,
                              .stronyKolka = {1, 2, 3, 4, 5},
                              .reguly = {{RegulaPola::ZrodloDS, {{33, 34}}}}}),
        .kratki = {{11, 20}, {22, 22}, {24, 24}, {26, 26}},
        .ustawKratke = [](TCustPit36L_S_LS& pit, int n, bool stan) { static_cast<TCustPit36L&>(pit).SetKwadrat(n, stan); },
        .suma = SumaZaliczek::GdyRozna,
        .utrata = true,
        .naglowek = {{"Tytul", PoleNaglowka::TytulDolicz}},
        .liczniki = std::move(liczniki),
    };
}

}  // namespace kalvar::pit36l
