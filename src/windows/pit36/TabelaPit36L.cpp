/*
 * Builds the PIT-36L box table and the window's description of one version from that version's
 * model. Tabela lays out six pages through Uklad, which wraps UkladStron over the column counts of
 * kKolumny and turns each version-20 number into the version's own through the model's Poz.
 * Standard blocks (identifier, office and purpose, person, OPP, signature) come from jednaOsoba
 * helpers that write into the same table and rows. Wersja works over a finished table, since it
 * scans box numbers up to its maxBox, so Tabela must run first. Both functions take the attachment
 * names from liczniki, so the count rows and the window's counts agree.
 */
#include "windows/pit36/TabelaPit36L.h"

#include <string>
#include <vector>

#include "core/Deklar.h"
#include "model/pit36/custPit36L.h"
#include "shell/kit/MonthlyTable.h"
#include "windows/main/OknoJednejOsoby.h"
#include "windows/main/TabelaPit37.h"
#include "windows/pit36/LicznikiPit36.h"
#include "windows/pit36/UkladPit36.h"
#include "windows/pit36/ZaliczkiPit36.h"

namespace kalvar::pit36l {

namespace {

using namespace jednaOsoba;
using pit36::UkladStron;

// The attachments counted, in the window's order; PIT/WZ after them where the version has it.
const std::vector<std::string_view> kLiczniki{"PitB", "PitBR", "PitDS", "PitIP", "PitMIT", "PitNZI",
                                              "PitO", "PitPM", "PitSE", "PitZG", "PitZ"};

// Eleven names always, plus PitWZ only when the version flag is set, so the list has 11 or 12
// entries. Tabela and Wersja both call this with the same model.
std::vector<std::string_view> liczniki(const TCustPit36L& m) {
    std::vector<std::string_view> w = kLiczniki;
    if (m.Wersja().PitWZ) w.push_back("PitWZ");
    return w;
}

// Four columns a page; the page of the monthly advances nine (two for the captions, six months
// and the total).
const std::vector<int> kKolumny{4, 4, 4, 9, 4, 4};

// The twelve months of a monthly part of the form (whole złoty, four months a row).
MonthlyTable miesiace(int pierwsze, std::string_view naglowek) {
    // The quantity's column is given by the first box and the box six further on; for part M, with
    // pierwsze = 146, these are 146 and 152, and part N starts twelve boxes later at 158. There is
    // no total.
    return {.quantities = {{.column = {pierwsze, pierwsze + 6}, .kind = BoxKind::Zlote, .total = false}},
            .heading = naglowek,
            .monthsPerRow = 4};
}

// Every number given to pole, wlasne and ulga is in version-20 numbering and is translated before
// it reaches the model or the table. oswiadczenie is the exception and uses its number as given.
class Uklad {
public:
    // kKolumny holds six entries, one per page, and page 4 gets nine columns for the monthly
    // advances.
    Uklad(BoxTable& t, const TCustPit36L& m) : t_(t), m_(m), u_(t, kKolumny) {}

    TableRows& wiersze() { return u_.wiersze(); }
    UkladStron& strony() { return u_; }
    int nr(int n20) const { return m_.Poz(n20); }

    // Box n20 (numbering of version 20) on page s: typed or computed as the model keeps it, with
    // the "..." of the list the model keeps its amounts in.
    void pole(int s, int n20, std::string_view opis, int span = 1) {
        // The translated number is used both for placing the box and for asking the model about
        // its list, because the model works in the version's own numbers.
        const int n = nr(n20);
        u_.pole(m_, s, n, opis, span, m_.GetRodzajListy(n) != 0);
    }
    // Box n20 with a control the layout gives it (a text, a picker, ticks), captioned "n. opis".
    BoxDef wlasne(BoxKind rodzaj, int s, int n20, std::string_view opis) {
        const int n = nr(n20);
        // Only builds the definition and places nothing; callers pass the result to umiesc, often
        // after adding .Nazwa or .Span.
        return Pole(rodzaj, n, s, 0, 0, numerowany(t_, n, opis));
    }
    // A statement of part C: tick n over the whole row.
    void oswiadczenie(int n, std::string_view tresc) {
        // The caption is just "n." (for example "12."), and the statement text goes in as the
        // tick's Format. A span of 4 fills the whole row of a four-column page.
        u_.umiesc(Pole(BoxKind::Tick, n, 1, 0, 0, tekst(t_, std::to_string(n) + ".")).Format(tresc).Span(4));
    }
    // A relief of part D: the tick "Korzystam z ulgi" (n) beside the exempt revenue (n + 1).
    void ulga(int n, std::string_view nazwa, std::string_view przychod) {
        // The tick and the revenue box each span two of the page's four columns, so one relief
        // fills one row. ulga(22, ...) puts tick 22 beside revenue box 23.
        u_.umiesc(wlasne(BoxKind::Tick, 1, n, nazwa).Format("Korzystam z ulgi").Span(2));
        pole(1, n + 1, przychod, 2);
    }

private:
    BoxTable& t_;
    const TCustPit36L& m_;
    UkladStron u_;
};

}  // namespace

BoxTable Tabela(const TCustPit36L& m, std::vector<PageDef> strony) {
    // The form variant is parsed from the model's variant string. std::stoi throws if that string
    // does not begin with a number.
    BoxTable t{form::PIT36L, std::stoi(m.GetWariantFormularza()), std::move(strony), {}};
    Uklad u(t, m);
    UkladStron& s = u.strony();
    TableRows& w = u.wiersze();

    // Page 1: the taxpayer, the statements and the exempt revenue.
    identyfikator(t, w, "Identyfikator podatkowy NIP podatnika", kMaskaNip, 10);
    miejsceICel(t, w, "A. MIEJSCE I CEL SKŁADANIA ZEZNANIA", "Urząd skarbowy, do którego adresowane jest zeznanie",
                "1. złożenie zeznania|2. korekta zeznania", kKorektaZeznania);
    osoba(t, w, "B. DANE IDENTYFIKACYJNE PODATNIKA", 8,
          {.adres = false, .dataZPesel = false, .adresDomyslny = false});
    s.naglowek(1, "C. OŚWIADCZENIA PODATNIKA");
    // Box 11 is placed under its literal number and spans three columns, leaving the fourth column
    // of the row to the year box 21 that follows.
    s.umiesc(Pole(BoxKind::Tick, 11, 1, 0, 0, "11.")
                 .Format("Korzystałem(am) ze zwolnienia z art. 44 ust. 7a ustawy w jednym z pięciu lat przed "
                         "rokiem podatkowym")
                 .Span(3));
    u.pole(1, 21, "Rok tego zwolnienia");
    u.oswiadczenie(12, "Wnoszę o zwrot odliczenia z art. 26ea ustawy, którego nie wykorzystałem(am)");
    u.oswiadczenie(13, "Stosuję metodę, o której mowa w art. 14 ust. 1j ustawy");
    u.oswiadczenie(14, "Stosuję metodę, o której mowa w art. 14b ust. 2 ustawy");
    u.oswiadczenie(15, "Rezygnuję z metody, o której mowa w art. 14b ust. 2 ustawy");
    u.oswiadczenie(16, "Prowadzę księgi, o których mowa w art. 24a ust. 5 ustawy");
    u.oswiadczenie(17, "Wpłacam zaliczki kwartalnie");
    u.oswiadczenie(18, "Wpłacam zaliczki w formie uproszczonej");
    u.oswiadczenie(19, "Złożyłem(am) sprawozdanie APA-P");
    u.oswiadczenie(20, "Korzystam ze zwolnienia z art. 21 ust. 1 pkt 63b ustawy");
    s.naglowek(1, "D. PRZYCHODY ZWOLNIONE Z PODATKU (ART. 21 UST. 1 PKT 152-154 USTAWY)");
    u.ulga(22, "Ulga na powrót", "Przychody zwolnione (art. 21 ust. 1 pkt 152 ustawy)");
    u.ulga(24, "Ulga dla rodzin 4+", "Przychody zwolnione (art. 21 ust. 1 pkt 153 ustawy)");
    u.ulga(26, "Ulga dla pracujących seniorów", "Przychody zwolnione (art. 21 ust. 1 pkt 154 ustawy)");

    // Page 2: the income, its deductions and the lost right to deductions.
    s.naglowek(2, "E. DOCHODY I STRATY ZE ŹRÓDEŁ PRZYCHODÓW");
    // The label takes a full row, so the five boxes of each source begin on a fresh row.
    s.umiesc(Etykieta("lblGos", 2, 0, 0, "1. Pozarolnicza działalność gospodarcza").Span(4));
    u.pole(2, 28, "Przychód");
    u.pole(2, 29, "Koszty uzyskania przychodów");
    u.pole(2, 30, "Dochód");
    u.pole(2, 31, "Strata");
    u.pole(2, 32, "Należne zaliczki");
    s.umiesc(Etykieta("lblRol", 2, 0, 0, "2. Działy specjalne produkcji rolnej").Span(4));
    u.pole(2, 33, "Przychód");
    u.pole(2, 34, "Koszty uzyskania przychodów");
    u.pole(2, 35, "Dochód");
    u.pole(2, 36, "Strata");
    u.pole(2, 37, "Należne zaliczki");

    s.naglowek(2, "F. STRATY, SKŁADKI I ODLICZENIA OD DOCHODU");
    // Box 38 is a free text with the name "Straty", so the window can find it by name rather than
    // by number.
    s.umiesc(
        u.wlasne(BoxKind::Text, 2, 38, "Źródła przychodów, z których poniesiono stratę").Nazwa("Straty").Span(2));
    u.pole(2, 39, "Straty z lat ubiegłych", 2);
    u.pole(2, 40, "Składki na ubezpieczenia społeczne", 2);
    // The button goes into the frame of the version's box 40 through u.nr, so it stays on the
    // right box in both versions.
    s.wRamce(Przycisk(u.nr(40), 2, 0, 0, "sklSpol", "..."));
    u.pole(2, 41, "Składki na ubezpieczenie zdrowotne (art. 30c ust. 2 pkt 2)", 2);
    s.wRamce(Przycisk(u.nr(41), 2, 0, 0, "sklZdrow", "..."));
    u.pole(2, 42, "Odliczenia od dochodu z PIT/O (część B)", 2);
    u.pole(2, 43, "Ulga badawczo-rozwojowa (art. 26e ustawy)", 2);
    u.pole(2, 44, "Ulga na prototyp (art. 26ga ustawy)", 2);
    u.pole(2, 45, "Ulga na ekspansję (art. 26gb ustawy)", 2);
    u.pole(2, 46, "Ulga na sport, kulturę i naukę (art. 26ha ustawy)", 2);
    u.pole(2, 47, "Ulga na terminal płatniczy (art. 26hd ustawy)", 2);
    u.pole(2, 48, "Ulga na robotyzację (art. 52jb ustawy)", 2);
    u.pole(2, 49, "Dochód po odliczeniach", 2);

    s.naglowek(2, "G. UTRATA PRAWA DO ODLICZEŃ, WIERZYTELNOŚCI I ZOBOWIĄZANIA");
    s.naglowek(2, "G.1. Odliczenia, do których utracono prawo");
    u.pole(2, 50, "Kwota odliczeń, do których utracono prawo", 2);
    // The loss-of-right dialog's button. Wersja switches it on with .utrata = true.
    s.wRamce(Przycisk(u.nr(50), 2, 0, 0, "UtrataBtn", "..."));
    u.pole(2, 51, "Część doliczana do dochodu", 2);
    u.pole(2, 52, "Zmniejszenie straty z działalności gospodarczej", 2);
    u.pole(2, 53, "Zmniejszenie straty z działów specjalnych", 2);
    u.pole(2, 54, "Strata z działalności gospodarczej po zmniejszeniu", 2);
    u.pole(2, 55, "Strata z działów specjalnych po zmniejszeniu", 2);
    s.naglowek(2, "G.2. Strata z działalności gospodarczej a wierzytelności i zobowiązania");
    u.pole(2, 56, "Zwiększenie straty", 2);

    // Page 3: the rest of part G and the tax.
    s.naglowek(3, "G.2. Strata z działalności gospodarczej (ciąg dalszy)");
    u.pole(3, 57, "Strata po zwiększeniu", 2);
    u.pole(3, 58, "Zmniejszenie straty", 2);
    u.pole(3, 59, "Strata po zmniejszeniu", 2);
    u.pole(3, 60, "Nadwyżka zmniejszenia doliczana do dochodu", 2);
    s.naglowek(3, "G.3. Strata z działów specjalnych produkcji rolnej a wierzytelności i zobowiązania");
    u.pole(3, 61, "Zwiększenie straty", 2);
    u.pole(3, 62, "Strata po zwiększeniu", 2);
    u.pole(3, 63, "Zmniejszenie straty", 2);
    u.pole(3, 64, "Strata po zmniejszeniu", 2);
    u.pole(3, 65, "Nadwyżka zmniejszenia doliczana do dochodu", 2);
    s.naglowek(3, "Dochód po zmianach z części G.1-G.3");
    u.pole(3, 66, "Podstawa obliczenia podatku po tych zmianach", 2);
    s.naglowek(3, "G.5. Zmiana podstawy obliczenia podatku o wierzytelności i zobowiązania");
    u.pole(3, 67, "Zwiększenie podstawy", 2);
    u.pole(3, 68, "Zmniejszenie podstawy", 2);
    u.pole(3, 69, "Podstawa po zmianach", 2);
    u.pole(3, 70, "Zmniejszenia nieodliczone w latach ubiegłych", 2);
    u.pole(3, 71, "Podstawa po tym odliczeniu", 2);
    s.naglowek(3, "Obliczenie podatku");
    // The 2022 form keeps the tax base before rounding in a box of its own, the one before the
    // rounded base's; the 2023 form leaves its place empty.
    if (const int przedZaokragleniem = u.nr(72) - 1; przedZaokragleniem > 71)
        s.pole(m, 3, przedZaokragleniem, "Podstawa obliczenia podatku");
    else
        s.odstep(3, 1);
    // Goes through nr, so on a version whose numbers shift, box 72 is placed under that version's
    // number.
    u.pole(3, 72, "Podstawa po zaokrągleniu");
    u.pole(3, 73, "Podatek 19%");
    s.umiesc(u.wlasne(BoxKind::Text, 3, 74, "Tytuł doliczenia do podatku").Nazwa("Tytul").Span(2));
    u.pole(3, 75, "Kwota doliczenia do podatku", 2);
    u.pole(3, 76, "Podatek zapłacony za granicą (art. 30c ust. 4 i 5)", 2);
    u.pole(3, 77, "Podatek", 2);
    u.pole(3, 78, "Odliczenia od podatku z PIT/O (część C)", 2);
    u.pole(3, 79, "Podatek po odliczeniach", 2);
    u.pole(3, 80, "Podatek należny", 2);
    // The caption is built at run time from the model's numbers for the two advances-due boxes, so
    // it names whatever numbers the version uses.
    u.pole(3, 81,
           tekst(t, "Suma należnych zaliczek (poz. " + std::to_string(m.nr_Gos_Zalicz()) + " i " +
                        std::to_string(m.nr_Rol_Zalicz()) + ")"),
           2);
    u.pole(3, 82, "Podatek należny pomniejszony o zaliczki", 2);
    u.pole(3, 83, "Nadwyżka zaliczek nad podatkiem należnym", 2);

    // Page 4: the monthly advances and what is left to pay; under the monthly table a box takes
    // about half of the page's nine columns.
    addMonthlyTable(
        t, w, 4,
        pit36::Zaliczki(m, {.naglowek = "K. ZALICZKI I PODATEK Z ART. 30G W POSZCZEGÓLNYCH MIESIĄCACH",
                            .przyciski = {{"WstawZalicz",
                                           tekst(t, "Suma do poz. " + std::to_string(m.nr_Gos_Zalicz()))}}}));
    s.naglowek(4, "Rozliczenie podatku");
    // On page 4's nine columns, spans of 4 and 5 alternate, so each pair (136 with 137, 138 with
    // 139, and so on) fills exactly one row.
    u.pole(4, 136, "Suma wpłat (podatek z art. 30g i zapłacone zaliczki)", 4);
    u.pole(4, 137, "Nadwyżka podatku z art. 30g nad podatkiem należnym", 5);
    u.pole(4, 138, "Zryczałtowany podatek niepobrany (art. 29, 30 i 30a ustawy)", 4);
    u.pole(4, 139, "Zryczałtowany podatek z art. 30a ust. 1 pkt 1-5 od przychodów z zagranicy", 5);
    u.pole(4, 140, "Podatek zapłacony za granicą (art. 30a ust. 9 ustawy)", 4);
    u.pole(4, 141, "Zryczałtowany podatek po odliczeniu zapłaconego za granicą", 5);
    u.pole(4, 142, "Podatek wykazany w PIT/IP", 4);
    u.pole(4, 143, "Podatek od dochodu objętego uchyloną decyzją o wsparciu", 5);

    // Page 5: the balance, the monthly flat-rate tax and interest, OPP, attachments, account.
    u.pole(5, 144, "Podatek do zapłaty", 2);
    u.pole(5, 145, "Nadpłata", 2);
    // The start is translated first, and the version's twelve monthly boxes follow from there.
    addMonthlyTable(t, w, 5,
                    miesiace(u.nr(146), "M. ZRYCZAŁTOWANY PODATEK DOCHODOWY, O KTÓRYM MOWA W ART. 44 UST. 1B USTAWY"));
    addMonthlyTable(t, w, 5,
                    miesiace(u.nr(158), "N. ODSETKI NALICZONE ZGODNIE Z ART. 22E UST. 1 PKT 4 I UST. 2 USTAWY"));
    s.naglowek(5, "O. DOCHODY (PRZYCHODY) WYKAZYWANE NA PODSTAWIE ART. 45 UST. 3C USTAWY");
    u.pole(5, 170, "Kwota dochodów (przychodów)", 2);
    // The OPP block takes the KRS and amount boxes straight from the model's accessors, not
    // through nr.
    opp(t, w, 5, "P. WNIOSEK O PRZEKAZANIE 1,5% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU PUBLICZNEGO (OPP)",
        m.nr_KRS(), m.nr_Kwota_OPP());
    informacjeOPP(t, w, 5, "Informacje uzupełniające", m.nr_Cel_Szczeg());
    s.naglowek(5, "Informacja o załącznikach");
    // There is one count row per name from liczniki, and the row count passed to w is that number:
    // 11, or 12 with PIT/WZ.
    const std::vector<CountRow> wiersze = pit36::WierszeLicznikow(t, liczniki(m));
    addCountRows(t, 5, w(5, static_cast<int>(wiersze.size())), 0, 2, wiersze);
    s.naglowek(5, "Rachunek do zwrotu nadpłaty");
    // The account boxes, like the card tick below, take their numbers from the model's accessors
    // rather than from nr. The holder's name is capped at 70 characters.
    s.umiesc(Pole(BoxKind::Text, m.nr_Posiad(), 5, 0, 0, numerowany(t, m.nr_Posiad(), "Posiadacz rachunku"))
                 .Nazwa("FPosiadacz").Span(2).Dlugosc(70));
    s.umiesc(Pole(BoxKind::Combo, m.nr_Bank_Kraj(), 5, 0, 0, numerowany(t, m.nr_Bank_Kraj(), "Kraj siedziby banku"))
                 .Nazwa("FBank_Kraj"));
    s.umiesc(Pole(BoxKind::Combo, m.nr_Waluta(), 5, 0, 0, numerowany(t, m.nr_Waluta(), "Waluta rachunku"))
                 .Nazwa("FWaluta").Format(pit37::kMaskaWaluty));
    // The IBAN box allows 34 characters and the SWIFT box below allows 11, each with its mask from
    // pit37.
    s.umiesc(Pole(BoxKind::Masked, m.nr_IBAN(), 5, 0, 0, numerowany(t, m.nr_IBAN(), "Numer rachunku (IBAN)"))
                 .Nazwa("FIBAN").Format(pit37::kMaskaIBAN).Dlugosc(34).Span(3));
    s.umiesc(Pole(BoxKind::Masked, m.nr_SWIFT(), 5, 0, 0, numerowany(t, m.nr_SWIFT(), "Kod SWIFT banku"))
                 .Nazwa("FSWIFT").Format(pit37::kMaskaSWIFT).Dlugosc(11));
    s.naglowek(5, "T. KARTA DUŻEJ RODZINY (KDR)");
    // A single tick worded "1. tak", given the name FKDR and spanning two columns.
    s.umiesc(Pole(BoxKind::Tick, m.nr_Kdr(), 5, 0, 0, numerowany(t, m.nr_Kdr(), "Podatnik posiada ważną KDR"))
                 .Format("1. tak").Nazwa("FKDR").Span(2));

    // Page 6: the person who signs for the taxpayer, in the box after the taxpayer's signature,
    // which follows the card's.
    podpis(t, w, 6, "Oświadczenie i podpis podatnika lub osoby go reprezentującej", m.nr_Kdr() + 2);
    return t;
}

// ustawKratke casts the shared base back to TCustPit36L, so the object it is given must really be
// of that type. The "Tytul" key in .naglowek must match the name given to box 74 in Tabela.
WersjaOknaPit36JednejOsoby Wersja(const BoxTable& tabela, const TCustPit36L& m, std::string_view klasa) {
    // The ticks are the model's flags; the boxes carried from PIT/DS the model marks so.
    std::vector<int> kratki, zPitDS;
    // Every number from 1 to maxBox inclusive is tested: JestKwadrat is a static test of the
    // number alone, while the PIT/DS marks come from this model.
    for (int n = 1; n <= tabela.maxBox(); ++n) {
        if (TCustPit36L::JestKwadrat(n)) kratki.push_back(n);
        if (m.GetRodzajPola(n)) zPitDS.push_back(n);
    }
    return {
        .opis = pit36::OpisOknaPit36(
            tabela, klasa, {.stronyKolka = {1, 2, 3, 4, 5}, .reguly = {{RegulaPola::ZrodloDS, Zwin(zPitDS)}}}),
        .kratki = Zwin(kratki),
        .ustawKratke = [](TCustPit36L_S_LS& pit, int n,
                          bool stan) { static_cast<TCustPit36L&>(pit).SetKwadrat(n, stan); },
        .suma = SumaZaliczek::GdyRozna,
        .utrata = true,
        .naglowek = {{"Tytul", PoleNaglowka::TytulDolicz}},
        .liczniki = liczniki(m),
    };
}

}  // namespace kalvar::pit36l
