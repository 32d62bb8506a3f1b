#include "windows/main/FPit37_29Frm.h"

#include <string>

#include "core/Deklar.h"
#include "windows/main/TabelaPit37.h"

namespace kalvar {

namespace {

using namespace pit37;

Numery kropki() {
    return {{44, 53}, {56, 59}, {61, 63}, {66, 70}, {73, 77}, {80, 82}, {87, 88}, {91, 94},
            {96, 98}, {101, 105}, {108, 112}, {115, 117}, {132, 132}, {140, 141}};
}

// The form as printed in 2022, page by page.
BoxTable zbudujTabele() {
    BoxTable t{form::PIT37,
               29,
               {{"Strona &1", {{1, 35}}},
                {"Strona &2", {{36, 82}}},
                {"Strona &3", {{87, 136}}},
                {"Strona &4", {{140, 163}}},
                {"Strona &5", {}}},
               {}};
    auto& b = t.boxes;

    // Page 1: identifiers, filing method, tax office and purpose, the persons.
    b.push_back(Pole(BoxKind::Masked, 1, 1, 0, 0, "1. Identyfikator podatkowy NIP / numer PESEL podatnika")
                    .Nazwa("Pod_Nip").Format(kMaskaNip).Dlugosc(11).Span(2));
    b.push_back(Pole(BoxKind::Masked, 2, 1, 1, 0, "2. Identyfikator podatkowy NIP / numer PESEL małżonka")
                    .Nazwa("Mal_Nip").Format(kMaskaNip).Dlugosc(11).Span(2).Malzonek());
    b.push_back(Etykieta("NiePotrzLbl", 1, 1, 0, "(niepotrzebne skreślić)", 2));
    b.push_back(Wyliczone(5, 1, 0, 2, "5. Rok").Nazwa("FRok"));
    b.push_back(Kratki(6, 1, 2, 0, "6. Sposób rozliczenia",
                       "1. indywidualnie|2. wspólnie z małżonkiem,|3. w sposób przewidziany|4. w sposób przewidziany")
                    .Span(4).Dlugosc(2));
    b.push_back(Kratki(7, 1, 3, 0, "7.", "w sposób przewidziany w art. 29 ust. 4 ustawy - podatnik").Span(2));
    b.push_back(Kratki(8, 1, 3, 2, "8.", "w sposób przewidziany w art. 29 ust. 4 ustawy - małżonek").Span(2));
    b.push_back(Naglowek(1, 4, "A. MIEJSCE I CEL SKŁADANIA ZEZNANIA"));
    b.push_back(Pole(BoxKind::Combo, 9, 1, 5, 0, "9. Urząd skarbowy, do którego adresowane jest zeznanie")
                    .Nazwa("FUrzad").Span(4).Dlugosc(60));
    b.push_back(Kratki(10, 1, 6, 0, "10. Cel złożenia formularza", "1. złożenie zeznania|2. korekta zeznania").Span(4));
    b.push_back(Przycisk(10, 1, 6, 0, "PrzyczynaBtn", "Przyczyna korekty"));
    b.push_back(Kratki(11, 1, 7, 0, "11. Rodzaj korekty",
                       "1. korekta zeznania, o której mowa w art. 81 Ordynacji podatkowej|"
                       "2. korekta zeznania, o której mowa w art. 81b § 1a Ordynacji podatkowej")
                    .Nazwa("FKorekta").Span(4).Dlugosc(1));
    b.push_back(Naglowek(1, 8, "B.1. DANE PODATNIKA"));
    osoba(t, 1, 9, 12, "Pod_", "WyborPodBtn", "WstawDomBtn");
    b.push_back(Naglowek(1, 13, "B.2. DANE MAŁŻONKA"));
    osoba(t, 1, 14, 24, "Mal_", "WyborMalBtn", "WstawDaneBtn");

    // Page 2: the reliefs that exempt revenue, then the taxpayer's income.
    b.push_back(Naglowek(2, 0, "C. PRZYCHODY ZWOLNIONE OD PODATKU NA PODSTAWIE ART. 21 UST. 1 PKT 148, 152,"));
    // A row of the part: its text, then the taxpayer's and the spouse's box.
    const auto wiersz = [&t](int row, const char* nazwa, std::string_view opis, BoxKind kind, int pod) {
        t.boxes.push_back(Etykieta(tekst(t, nazwa + std::to_string(row)), 2, row, 0, opis).Span(4));
        t.boxes.push_back(Pole(kind, pod, 2, row, 4, tekst(t, std::to_string(pod) + ". Podatnik")));
        t.boxes.push_back(Pole(kind, pod + 1, 2, row, 5, tekst(t, std::to_string(pod + 1) + ". Małżonek")).Malzonek());
    };
    wiersz(1, "lblUlga", "Ulga dla młodych, o której mowa w art. 21 ust. 1 pkt 148 ustawy", BoxKind::Tick, 36);
    wiersz(2, "lblUlga", "Ulga na powrót, o której mowa w art. 21 ust. 1 pkt 152 ustawy", BoxKind::Tick, 38);
    wiersz(3, "lblUlga", "Ulga dla rodzin 4+, o której mowa w art. 21 ust. 1 pkt 153 ustawy", BoxKind::Tick, 40);
    wiersz(4, "lblUlga", "Ulga dla pracujących seniorów, o której mowa w art. 21 ust. 1 pkt 154 ustawy", BoxKind::Tick,
           42);
    b.push_back(Etykieta("lblKwotyUlg", 2, 5, 0, "Kwoty przychodów zwolnionych od podatku:").Span(6));
    wiersz(6, "lblPrzychUlg", "Przychody ze stosunku pracy", BoxKind::Amount, 44);
    wiersz(7, "lblPrzychUlg", "Przychody z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy", BoxKind::Amount, 46);
    wiersz(8, "lblPrzychUlg", "Przychody z praktyk absolwenckich i staży uczniowskich", BoxKind::Amount, 48);
    wiersz(9, "lblPrzychUlg", "Zasiłek macierzyński", BoxKind::Amount, 50);
    b.push_back(Naglowek(2, 10, "D.1. DOCHODY I STRATY PODATNIKA"));
    dochody(t, 2, 11, 0, "RxSpeedButton1");

    // Page 3: the spouse's income, deductions from income, the tax and deductions from it.
    b.push_back(Naglowek(3, 0, "D.2. DOCHODY I STRATY MAŁŻONKA"));
    dochody(t, 3, 1, 35, "KosztyMalBtn");
    b.push_back(Naglowek(3, 13, "E. ODLICZENIA OD DOCHODU"));
    b.push_back(Wyliczone(122, 3, 14, 0, "122. Składki na ubezpieczenia społeczne – podatnik").Span(3));
    b.push_back(Przycisk(122, 3, 14, 0, "sklSpolPod", "..."));
    b.push_back(Wyliczone(123, 3, 14, 3, "123. Składki na ubezpieczenia społeczne – małżonek").Span(3));
    b.push_back(Przycisk(123, 3, 14, 3, "sklSpolMal", "..."));
    b.push_back(Wyliczone(124, 3, 15, 0, "124. Odliczenia od dochodu wykazane w PIT/O – podatnik").Span(3));
    b.push_back(Wyliczone(125, 3, 15, 3, "125. Odliczenia od dochodu wykazane w PIT/O – małżonek").Span(3).Malzonek());
    b.push_back(Kwota(126, 3, 16, 0, "126. Ulga odsetkowa z PIT/D").Span(2));
    b.push_back(Wyliczone(127, 3, 16, 2, "127. Dochód po odliczeniach").Span(2));
    b.push_back(Kwota(128, 3, 16, 4, "128. Odliczenia mieszkaniowe od dochodu z PIT/D").Span(2));
    b.push_back(Naglowek(3, 17, "F. OBLICZENIE PODATKU"));
    b.push_back(Wyliczone(129, 3, 18, 0, "129. Podstawa obliczenia podatku").Span(3));
    b.push_back(Wyliczone(130, 3, 18, 3, "130. Podatek obliczony według skali").Span(3));
    b.push_back(Tekst(131, 3, 19, 0, "131. Tytuł doliczenia do podatku").Nazwa("FTytul_Dolicz").Span(4));
    b.push_back(Kwota(132, 3, 19, 4, "132. Kwota doliczenia").Span(2));
    b.push_back(Naglowek(3, 20, "G. ODLICZENIA OD PODATKU"));
    b.push_back(Wyliczone(133, 3, 21, 0, "133. Odliczenia od podatku wykazane w PIT/O – podatnik").Span(3));
    b.push_back(Wyliczone(134, 3, 21, 3, "134. Odliczenia od podatku wykazane w PIT/O – małżonek").Span(3).Malzonek());
    b.push_back(Wyliczone(135, 3, 22, 0, "135. Podatek po odliczeniach").Span(3));
    b.push_back(Kwota(136, 3, 22, 3, "136. Odliczenia mieszkaniowe od podatku z PIT/D").Span(3));

    // Page 4: the tax due, the child relief's refund, OPP, attachments, the refund account.
    b.push_back(Naglowek(4, 0, "H. OBLICZENIE ZOBOWIĄZANIA PODATKOWEGO"));
    b.push_back(Wyliczone(137, 4, 1, 0, "137. Podatek należny"));
    b.push_back(Wyliczone(138, 4, 1, 1, "138. Podatek do zapłaty"));
    b.push_back(Wyliczone(139, 4, 1, 2, "139. Nadpłata"));
    b.push_back(Naglowek(4, 2, "I. DODATKOWY ZWROT Z TYTUŁU ULGI NA DZIECI"));
    b.push_back(Kwota(140, 4, 3, 0, "140. Składki społeczne i zdrowotne – podatnik").Span(2));
    b.push_back(Kwota(141, 4, 3, 2, "141. Składki społeczne i zdrowotne – małżonek").Span(2).Malzonek());
    b.push_back(Wyliczone(142, 4, 4, 0, "142. Różnica ulgi na dzieci – podatnik"));
    b.push_back(Wyliczone(143, 4, 4, 1, "143. Różnica ulgi na dzieci – małżonek").Malzonek());
    b.push_back(Wyliczone(144, 4, 4, 2, "144. Dodatkowy zwrot"));
    b.push_back(Wyliczone(145, 4, 4, 3, "145. Kwota zwrotu razem"));
    b.push_back(Naglowek(4, 5, "J. DOCHODY (PRZYCHODY) WYKAZYWANE NA PODSTAWIE ART. 45 UST. 3C USTAWY"));
    b.push_back(Kwota(146, 4, 6, 0, "146. Kwota dochodów (przychodów)").Span(2));
    b.push_back(Naglowek(4, 7, "K. WNIOSEK O PRZEKAZANIE 1,5% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU"));
    b.push_back(Tekst(147, 4, 8, 0, "147. Numer KRS").Nazwa("FNrKRS").Dlugosc(10));
    b.push_back(Przycisk(147, 4, 8, 0, "OppBtn", "..."));
    b.push_back(Kwota(148, 4, 8, 1, "148. Wnioskowana kwota"));
    b.push_back(Przycisk(148, 4, 8, 1, "WstawPozytekBtn", "»"));
    b.push_back(Etykieta("FNazwaOpp", 4, 8, 2, "").Span(2));
    b.push_back(Naglowek(4, 9, "L. INFORMACJE UZUPEŁNIAJĄCE"));
    b.push_back(Tekst(149, 4, 10, 0, "149. Cel szczegółowy 1,5%").Nazwa("FCelSzczeg").Span(2).Dlugosc(80));
    b.push_back(Kratki(150, 4, 10, 2, "150. Zgoda", "Wyrażam zgodę").Nazwa("FZgodaOPP").Span(2));
    b.push_back(Tekst(151, 4, 11, 0, "151. Informacje uzupełniające").Nazwa("FDodatInfo").Span(4).Dlugosc(80));
    b.push_back(Naglowek(4, 12, "M. INFORMACJE O ZAŁĄCZNIKACH"));
    b.push_back(Zlote(153, 4, 13, 0, "153. Liczba certyfikatów rezydencji").Format("#0").Dlugosc(2));
    liczbyZalacznikow(t, 4, 14, 0);
    b.push_back(Kratki(156, 4, 17, 0, "156. PIT/D składa", "1. podatnik|2. małżonek").Nazwa("FPitD_Kto"));
    b.push_back(Kratki(157, 4, 17, 1, "157. PIT/D dołączono do zeznania", "1. PIT-28|2. PIT-36|3. PIT-37")
                    .Nazwa("FPitD_Form").Span(3));
    b.push_back(Pole(BoxKind::Memo, 158, 4, 18, 0, "158. Dane małżonka, do którego zeznania dołączono PIT/D")
                    .Nazwa("FPitD_Info").Span(4));
    b.push_back(Naglowek(4, 19, "N. RACHUNEK OSOBISTY WŁAŚCIWY DO ZWROTU NADPŁATY"));
    b.push_back(Kratki(159, 4, 20, 0, "159. Rachunek wskazuje", "1. podatnik|2. małżonek").Nazwa("FOsobaZgl"));
    b.push_back(Tekst(160, 4, 20, 1, "160. Posiadacz rachunku").Nazwa("FPosiad").Span(3));
    b.push_back(Pole(BoxKind::Combo, 161, 4, 21, 0, "161. Kraj siedziby banku").Nazwa("FBank_Kraj").Span(2));
    b.push_back(Pole(BoxKind::Combo, 162, 4, 21, 2, "162. Waluta rachunku").Nazwa("FWaluta").Format(kMaskaWaluty));
    b.push_back(Pole(BoxKind::Masked, 163, 4, 22, 0, "163. Numer rachunku (IBAN) i kod SWIFT banku")
                    .Nazwa("FIBAN").Format(kMaskaIBAN).Dlugosc(34).Span(4));
    b.push_back(Pole(BoxKind::Masked, 163, 4, 22, 0, "").Nazwa("FSWIFT").Format(kMaskaSWIFT).Dlugosc(11));

    // Page 5: the large-family card and the representative.
    b.push_back(Naglowek(5, 0, "O. KARTA DUŻEJ RODZINY (KDR)"));
    b.push_back(Kratki(164, 5, 1, 0, "164. Posiadacz Karty Dużej Rodziny", "1. podatnik|2. małżonek").Nazwa("FKDR").Span(2));
    b.push_back(Naglowek(5, 2, "P. OŚWIADCZENIE I PODPIS PODATNIKA / MAŁŻONKA / OSOBY REPREZENTUJĄCEJ"));
    b.push_back(Tekst(167, 5, 3, 0, "167. Imię i nazwisko osoby reprezentującej").Nazwa("FPelnomocnik").Span(4).Dlugosc(80));

    oznaczKropki(t, kropki());
    return t;
}

constexpr auto tabela = &TabelaWersji<zbudujTabele>;

const bool zarejestrowane = RejestrujWersje<TPit37_29Frm>(form::PIT37, 29, tabela);

}  // namespace

const BoxTable& TabelaPit37_29() { return tabela(); }

const WersjaOknaPit37& WersjaPit37_29() {
    static const WersjaOknaPit37 w{
        .opis = ListyZTabeli({.tabela = &tabela(),
                              .klasa = "TPit37_29Frm",
                              .ostatniePole = 168,
                              .stronyKolka = {1, 2, 3, 4},
                              .wyjatki = pit37::wyjatki(6),
                              .reguly = pit37::reguly()}),
        .wlaczoneMalzonka = {"F8", "F37", "F39", "F41", "F43"},
        .sposob = "F6",
        .art29Pod = "F7",
        .art29Mal = "F8",
        .cel = "F10",
        .pierwszyKwadrat = 36,
    };
    return w;
}

}  // namespace kalvar
