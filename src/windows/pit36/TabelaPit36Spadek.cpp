/*
 * Builds the box table of the PIT-36 inheritance version from CechySpadku: the model, the pages,
 * the numbers at which pages 2 to 4 begin, whether the advances total button is shown, and the
 * administrator's box. Boxes are laid out in 2023 numbering, and strona picks each box's page from
 * those thresholds, so a version with other page breaks moves its boxes by its thresholds alone.
 * The page that holds box 60 gets twice the columns, and Uklad::pole widens every box it places
 * there to match. Some blocks are pushed straight into t.boxes at rows taken from w, and the
 * layout is then moved to a fresh row.
 */
#include "windows/pit36/TabelaPit36Spadek.h"

#include <algorithm>
#include <string>

#include "core/Deklar.h"
#include "model/pit36/custPit36Spadek.h"
#include "shell/kit/MonthlyTable.h"
#include "windows/main/OknoJednejOsoby.h"
#include "windows/pit36/LicznikiPit36.h"
#include "windows/pit36/UkladPit36.h"
#include "windows/pit36/ZaliczkiPit36.h"

namespace kalvar::pit36 {

namespace {

using namespace jednaOsoba;

// The statements of part C; the two forms word the quarterly advances and the exemption apart,
// and the taxation of the year's income under art. 27 names the tax year.
std::string_view kratka(BoxTable& t, int n, const TCechyPit36Spadek& v) {
    // The Skala flag picks the wording for statements 16 and 18 here, and in Tabela it also picks
    // the "..." of box 26 and the captions of boxes 49 and 112.
    const bool skala = v.Skala;
    switch (n) {
        case 11: return "podatnik w roku podatkowym wykazanym w poz. 4 dokonuje doliczenia na podstawie art. 44 ust. 7f i 7l ustawy";
        case 12: return "podatnik wybrał metodę ustalania daty powstawania przychodów na podstawie art. 14 ust. 1j ustawy";
        case 13: return "podatnik wybrał metodę ustalania różnic kursowych, o której mowa w art. 14b ust. 2 ustawy";
        case 14:
            return "podatnik rezygnuje ze stosowania metody ustalania różnic kursowych, o której mowa w art. 14b ust. 2 "
                   "ustawy";
        case 15: return "podatnik wybrał prowadzenie ksiąg rachunkowych na podstawie art. 24a ust. 5 ustawy";
        case 16:
            return skala ? "podatnik wybrał kwartalny sposób wpłacania zaliczek na podstawie art. 44 ust. 3g ustawy"
                         : "podatnik wybrał kwartalny sposób wpłacania zaliczek na podstawie art. 44 ust. 3h ustawy";
        case 17: return "podatnik złożył sprawozdanie o realizacji uprzedniego porozumienia cenowego APA-P";
        case 18:
            return skala ? "podatnik korzystał, w roku podatkowym wykazanym w poz. 4, ze zwolnienia na podstawie art. 21 "
                           "ust. 1 pkt 63a lub 63b ustawy"
                         : "podatnik korzystał, w roku podatkowym wykazanym w poz. 4, ze zwolnienia na podstawie art. 21 "
                           "ust. 1 pkt 63b ustawy";
        // (The window's own shorter words: the check box does not wrap.)
        case 19:
        // Both cases share one sentence with the year written twice. Only the ending differs: with
        // Rok = 2023 and n = 19 it reads "... dochodów z 2023 r. z działalności opodatkowanej w
        // całym 2023 r. według art. 30c ustawy".
        case 20: {
            const std::string rok = std::to_string(v.Rok);
            return tekst(t, "podatnik wybrał opodatkowanie na zasadach art. 27 ustawy dochodów z " + rok +
                                " r. z działalności opodatkowanej w całym " + rok + " r. " +
                                (n == 19 ? "według art. 30c ustawy" : "ryczałtem od przychodów ewidencjonowanych"));
        }
        // Any number outside 11 to 20 gets an empty text, and the tick loop in TabelaPit36Spadek
        // asks for every number up to OstatniKwadrat.
        default: return {};
    }
}

// The page of box n (numbering of PIT-36S of 2023).
int strona(const CechySpadku& c, int n) {
    // The thresholds are tested from page 4 down, so they must rise. For example, with strona2 =
    // 20, strona3 = 46 and strona4 = 60, box 50 falls on page 3 and box 19 on page 1.
    return n >= c.strona4 ? 4 : n >= c.strona3 ? 3 : n >= c.strona2 ? 2 : 1;
}

// Four columns a page; the page of the monthly advances eight, as wide as its table (two for
// the captions, six months), and every box there twice as wide.
constexpr int kKolumny = 4;
std::vector<int> kolumny(const CechySpadku& c) {
    std::vector<int> k(4, kKolumny);
    // The entry for box 60's page is doubled to eight columns. For example, if box 60 is on page
    // 4, index 3 becomes 8.
    k[static_cast<std::size_t>(strona(c, 60) - 1)] *= 2;
    return k;
}

class Uklad {
public:
    // c.model is dereferenced here without a check.
    Uklad(BoxTable& t, const CechySpadku& c) : c_(c), m_(*c.model), u_(t, kolumny(c)) {}

    // How many times wider than on a page of four columns the page's boxes are.
    int szerokosc(int s) const { return u_.kolumny(s) / kKolumny; }
    int strona(int n) const { return pit36::strona(c_, n); }
    int nr(int n) const { return m_.Poz(n); }
    bool skala() const { return m_.Wersja().Skala; }
    TableRows& wiersze() { return u_.wiersze(); }

    // A part's title on the page of its first box.
    void naglowek(int n, std::string_view tekst) { u_.naglowek(strona(n), tekst); }

    // Box n (numbering of PIT-36S of 2023) in the next free place of its page, as the version's
    // model keeps it; nothing where the version has no such box.
    void pole(int n, std::string_view opis, int span = 1, bool kropki = false) {
        const int s = strona(n);
        // The span is scaled to the page, so a span of 2 on the eight-column page takes 4 columns.
        // Passing kKolumny fills a whole row on any page.
        u_.pole(m_, s, nr(n), opis, span * szerokosc(s), kropki);
    }

    // A box the layout names itself (a text, a button of a box).
    void umiesc(const BoxDef& d) { u_.umiesc(d); }
    void wRamce(const BoxDef& d) { u_.wRamce(d); }
    void nowyWiersz(int s) { u_.nowyWiersz(s); }

private:
    const CechySpadku& c_;
    const TCustPit36Spadek& m_;
    UkladStron u_;
};

}  // namespace

BoxTable TabelaPit36Spadek(const CechySpadku& c) {
    const TCustPit36Spadek& m = *c.model;
    // Unlike PIT-36L, the form kind comes from the model, and the variant is parsed with
    // std::stoi, which throws on a non-numeric string.
    BoxTable t{m.GetRodzaj(), std::stoi(m.GetWariantFormularza()), c.strony, {}};
    auto& b = t.boxes;
    Uklad u(t, c);
    TableRows& w = u.wiersze();
    const bool skala = u.skala();

    // Page 1: the deceased entrepreneur, the statements, the business row and the deductions.
    identyfikator(t, w, "Identyfikator podatkowy NIP zmarłego przedsiębiorcy", kMaskaNip, 10);
    miejsceICel(t, w, "A. MIEJSCE I CEL SKŁADANIA ZEZNANIA", "Urząd skarbowy, do którego adresowane jest zeznanie",
                "1. złożenie zeznania|2. korekta zeznania", kKorektaZeznania);
    osoba(t, w, "B. DANE IDENTYFIKACYJNE ZMARŁEGO PRZEDSIĘBIORCY", 8,
          {.adres = false, .dataZPesel = false, .adresDomyslny = false});
    b.push_back(Naglowek(1, w(1), "C. INFORMACJE DODATKOWE"));
    // Every tick from 11 to the version's last one fills a full four-column row at the row w
    // gives. Its caption text comes from kratka.
    for (int n = 11; n <= m.Wersja().OstatniKwadrat; ++n)
        b.push_back(Pole(BoxKind::Tick, n, 1, w(1), 0, tekst(t, std::to_string(n) + "."))
                        .Format(kratka(t, n, m.Wersja()))
                        .Span(kKolumny));
    // The ticks were pushed past the layout, so the layout moves to a new row before placing box
    // 19.
    u.nowyWiersz(1);
    u.pole(19, "Rok, w którym zmarły przedsiębiorca korzystał ze zwolnienia, o którym mowa w art. 44 ust. 7a ustawy",
           kKolumny);

    u.naglowek(20, "D. DOCHÓD / STRATA Z POZAROLNICZEJ DZIAŁALNOŚCI GOSPODARCZEJ");
    u.pole(20, "Przychód");
    u.pole(21, "Koszty uzyskania przychodu");
    u.pole(22, "Dochód");
    u.pole(23, "Strata");
    u.pole(24, "Należna zaliczka", 1, true);
    // The button sits in the frame of the version's box 24, and its caption names that same
    // number.
    if (c.sumaZaliczek) {
        const int n = u.nr(24);
        u.wRamce(Przycisk(n, u.strona(24), 0, 0, "WstawZalicz", tekst(t, "Suma do poz. " + std::to_string(n))));
    }

    u.naglowek(25, "E. ODLICZENIA OD DOCHODU");
    u.pole(25, "Straty z lat ubiegłych", 1, true);
    // Box 26 shows a "..." only on the scale version.
    u.pole(26, "Strata nieodliczona przez zmarłego przedsiębiorcę", 2, skala);
    u.pole(27, "Odliczenia od dochodu wykazane w PIT/O");
    u.pole(28, "Odliczenie na podstawie art. 26e ustawy");
    u.pole(29, "Odliczenie na podstawie art. 26ga ustawy");
    u.pole(30, "Odliczenie na podstawie art. 26gb ustawy");
    u.pole(31, "Odliczenie na podstawie art. 26ha ustawy");
    u.pole(32, "Odliczenie na podstawie art. 26hd ustawy");
    u.pole(33, "Odliczenie na podstawie art. 52jb ustawy");
    u.pole(34, "Dochód po odliczeniach");

    u.naglowek(35, "F. ZWIĘKSZENIA I ZMNIEJSZENIA Z TYTUŁU NIEUREGULOWANYCH NALEŻNOŚCI I ZOBOWIĄZAŃ (ART. 26i USTAWY)");
    u.pole(35, "Zwiększenie straty");
    u.pole(36, "Strata po zwiększeniu");
    u.pole(37, "Zmniejszenie straty");
    u.pole(38, "Strata po zmniejszeniu");
    u.pole(39, "Kwota doliczana do podstawy obliczenia podatku", 2);
    u.pole(40, "Podstawa obliczenia podatku po części F.1", 2);
    u.pole(41, "Zwiększenie podstawy obliczenia podatku", 2);
    u.pole(42, "Zmniejszenie podstawy obliczenia podatku", 2);
    u.pole(43, "Podstawa po zwiększeniach i zmniejszeniach", 2);
    u.pole(44, "Zmniejszenia nieodliczone w latach ubiegłych", 2);
    u.pole(45, "Podstawa po odliczeniu zmniejszeń z lat ubiegłych", 2);

    u.naglowek(46, "G. OBLICZENIE PODATKU");
    u.pole(46, "Podstawa obliczenia podatku");
    u.pole(47, "Dochód z zagranicy podwyższający stopę podatku");
    u.pole(48, "Podstawa obliczenia podatku po zaokrągleniu");
    u.pole(49, skala ? "Podatek obliczony według skali" : "Podatek obliczony według stawki 19%");
    // Box 50 starts a fresh row and spans three columns scaled to its page, with a limit of 80
    // characters.
    u.nowyWiersz(u.strona(50));
    u.umiesc(Pole(BoxKind::Text, u.nr(50), u.strona(50), 0, 0, numerowany(t, u.nr(50), "Tytuł doliczenia do podatku"))
                 .Nazwa("FTytul_Dolicz").Span(3 * u.szerokosc(u.strona(50))).Dlugosc(80));
    u.pole(51, "Kwota doliczenia do podatku", 1, true);
    u.pole(52, "Podatek zapłacony za granicą");
    u.pole(53, "Podatek");
    u.pole(54, "Odliczenia od podatku wykazane w PIT/O");
    u.pole(55, "Podatek po odliczeniach");
    u.pole(56, "Podatek należny");

    u.naglowek(57, "I. ZALICZKI NALEŻNE");
    u.pole(57, "Suma należnych zaliczek za rok podatkowy", 2);
    u.pole(58, "Różnica między podatkiem należnym a sumą należnych zaliczek", 2);
    u.pole(59, "Różnica między sumą należnych zaliczek a podatkiem należnym", 2);

    // The advances by month as the model anchors them.
    const int sJ = u.strona(60);
    addMonthlyTable(
        t, w, sJ,
        Zaliczki(m, {.naglowek = "J. ZALICZKI I PODATEK, O KTÓRYM MOWA W ART. 30g USTAWY, W POSZCZEGÓLNYCH MIESIĄCACH"}));
    // This new row keeps the boxes that follow off the rows of the monthly table. The same is done
    // after part L.
    u.nowyWiersz(sJ);

    u.naglowek(112, "K. ROZLICZENIE PODATKU");
    u.pole(112,
           skala ? "Suma wpłaconych zaliczek oraz wpłaconego podatku, o którym mowa w art. 30g ustawy"
                 : "Suma wpłat dokonanych przez podatnika",
           2);
    u.pole(113, "Nadwyżka podatku (art. 30g) ponad podatek należny", 2);
    u.pole(114, "Podatek wykazany w PIT/IP", 2);
    u.pole(115, "Podatek należny od dochodu wynikającego z cofniętego zezwolenia albo z uchylonej decyzji", 2);
    u.pole(116, "Podatek do zapłaty", 2);
    u.pole(117, "Nadpłata", 2);

    const int sL = u.strona(118);
    addMonthlyTable(t, w, sL,
                    {.quantities = {{.column = {u.nr(118), u.nr(124)}, .kind = BoxKind::Zlote, .total = false}},
                     .heading = "L. ODSETKI NALICZONE W POSZCZEGÓLNYCH MIESIĄCACH (ART. 22e USTAWY)",
                     .monthsPerRow = u.szerokosc(sL) == 2 ? 6 : 4});
    u.nowyWiersz(sL);

    const int sO = u.strona(130);
    opp(t, w, sO, "M. WNIOSEK O PRZEKAZANIE 1,5% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU PUBLICZNEGO (OPP)",
        u.nr(130), u.nr(131));
    informacjeOPP(t, w, sO, "N. INFORMACJE UZUPEŁNIAJĄCE", u.nr(132));

    // The counts of the attachments the version declares, by their boxes.
    b.push_back(Naglowek(sO, w(sO), "O. INFORMACJA O ZAŁĄCZNIKACH"));
    // Attachments with Nr of zero or below get no count row. The rest are sorted by Nr so the rows
    // follow box order, and std::sort leaves equal numbers in no fixed order.
    std::vector<TZalSpadekPoz> zalaczniki;
    for (const TZalSpadekPoz& z : m.Wersja().Zalaczniki)
        if (z.Nr > 0) zalaczniki.push_back(z);
    std::sort(zalaczniki.begin(), zalaczniki.end(), [](const auto& a, const auto& z) { return a.Nr < z.Nr; });
    const std::vector<CountRow> wiersze = WierszeLicznikowSpadku(t, zalaczniki);
    addCountRows(t, sO, w(sO, static_cast<int>(wiersze.size())), 0, 2, wiersze);

    b.push_back(Naglowek(sO, w(sO), "P. PODPIS ZARZĄDCY SUKCESYJNEGO"));
    // The administrator's box uses c.zarzadca as given, not through nr. It spans four columns
    // without page widening and allows 80 characters.
    b.push_back(Tekst(c.zarzadca, sO, w(sO), 0,
                      numerowany(t, c.zarzadca,
                                 "Imię i nazwisko oraz podpis zarządcy sukcesyjnego albo innej osoby uprawnionej do "
                                 "podpisania zeznania w imieniu przedsiębiorstwa w spadku"))
                    .Nazwa("FZarzadca").Span(kKolumny).Dlugosc(80));
    return t;
}

}  // namespace kalvar::pit36
