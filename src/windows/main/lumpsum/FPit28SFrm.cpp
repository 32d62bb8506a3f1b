/*
 * Builds the box table of a PIT-28S return, filed for a deceased entrepreneur's business, and
 * defines its window. TabelaPit28S lays out the boxes page by page, mostly as nine-rate runs
 * through PoStawkach and the shared lump-sum helpers. It then renumbers the table with the
 * version's map as its last step. The TPit28SFrm constructor hands TOknoRyczaltu the ticks,
 * counters, options and rates bound to names and numbers the table gives. It also wires the losses
 * button, whose name depends on the version, to SumaClick.
 */
#include "windows/main/lumpsum/FPit28SFrm.h"

#include <string>

#include "core/Deklar.h"
#include "model/lumpsum/custPit28S.h"
#include "shell/FKwotyFrm.h"
#include "windows/main/lumpsum/TabelaRyczaltu.h"

namespace kalvar {

// ---- the box table ---------------------------------------------------------------------------

BoxTable TabelaPit28S(const CechyTabeliPit28S& c) {
    using namespace ryczalt;
    BoxTable t = versionTable(form::PIT28S, c.uklad);
    // w is sized from the version table's pages, so it has to follow t's construction.
    TableRows w(t.pages.size());
    auto& b = t.boxes;
    // Every rate section here has nine rates, so a call from pierwszy fills pierwszy to pierwszy +
    // 8. For example, 74 to 82, then 83.
    const auto stawkami = [&](int strona, int pierwszy) { PoStawkach(t, w, strona, pierwszy, kStawki9); };
    // Only 95, 107 and 119 switch between typed and computed by version.
    const BoxKind zmiana = c.zmianyWpisywane ? BoxKind::Amount : BoxKind::Computed;

    // Page 1: the deceased entrepreneur, revenue by rate, the first deductions.
    IdentyfikatorIUrzad(t, w, "Identyfikator podatkowy NIP zmarłego przedsiębiorcy", "9999999999;0;_", 10, 7);
    int r = w(1);
    b.push_back(Kratki(6, 1, r, 0, "6. Cel złożenia formularza i rodzaj korekty",
                       "1. złożenie zeznania|2. korekta zeznania")
                    .Span(7).Dlugosc(1));
    b.push_back(Przycisk(6, 1, r, 0, "PrzyczynaBtn", "Przyczyna korekty"));
    // The correction kind is a second set of squares in box 6's cell, named F6a. The window passes
    // it with F6 to ZnacznikiCelu.
    b.push_back(Kratki(6, 1, r, 0, "",
                       "1. korekta zeznania, o której mowa w art. 81 Ordynacji podatkowej|"
                       "2. korekta zeznania, o której mowa w art. 81b § 1a Ordynacji podatkowej")
                    .Nazwa("F6a").Dlugosc(1));
    // The row Osoba ends on is not needed, since part C takes its own rows.
    Osoba(t, w, "B. DANE IDENTYFIKACYJNE ZMARŁEGO PRZEDSIĘBIORCY", 2);

    b.push_back(Naglowek(1, w(1), "C. PRZYCHODY OPODATKOWANE RYCZAŁTEM OD PRZYCHODÓW EWIDENCJONOWANYCH"));
    TytulyKolumn(t, w, 1,
                 {"Stawka", "1. Działalność prowadzona poza spółką cywilną",
                  "2. Działalność prowadzona w formie spółki cywilnej", "3. Razem",
                  "4. Przychody ustalone przez organ podatkowy (art. 17)", "5. Udział % przychodów z poz. 30–38",
                  "6. Udział % przychodów z poz. 40–48"});
    // Rate i takes 10 + i (typed, dotted), 20 + i, 30 + i (the total), 40 + i (typed, the
    // authority's) and the shares 50 + i and 59 + i. Rate 0 gives 10, 20, 30, 40, 50 and 59; rate
    // 8 gives 18, 28, 38, 48, 58 and 67.
    for (int i = 0; i < 9; ++i) {
        r = w(1);
        b.push_back(Etykieta(tekst(t, "lblStawka" + std::to_string(i)), 1, r, 0, kStawki9[i]));
        b.push_back(Kwota(10 + i, 1, r, 1, Opis(t, 10 + i)).Kropki());
        b.push_back(Wyliczone(20 + i, 1, r, 2, Opis(t, 20 + i)));
        b.push_back(Wyliczone(30 + i, 1, r, 3, Opis(t, 30 + i)));
        b.push_back(Kwota(40 + i, 1, r, 4, Opis(t, 40 + i)));
        b.push_back(Wyliczone(50 + i, 1, r, 5, Opis(t, 50 + i)));
        b.push_back(Wyliczone(59 + i, 1, r, 6, Opis(t, 59 + i)));
    }
    r = w(1);
    b.push_back(Etykieta("lblStawkaRazem", 1, r, 0, "Razem"));
    // Totals 19, 29, 39 and 49 close the first four columns; the shares get none.
    for (int k = 0; k < 4; ++k) b.push_back(Wyliczone(19 + 10 * k, 1, r, k + 1, Opis(t, 19 + 10 * k)));

    b.push_back(Naglowek(1, w(1), "D. ODLICZENIA OD PRZYCHODÓW"));
    r = w(1);
    b.push_back(Kwota(68, 1, r, 0, "68. Straty z lat ubiegłych (art. 9 ust. 3 i 3a ustawy)").Span(2));
    b.push_back(Kwota(69, 1, r, 2, "69. Straty nieodliczone przez zmarłego przedsiębiorcę (art. 9 ust. 3b ustawy)")
                    .Span(3));
    // The button's name comes from the version and shares box 69's cell. The constructor connects
    // either name to SumaClick.
    b.push_back(Przycisk(69, 1, r, 2, c.przyciskStrat, "..."));
    b.push_back(Wyliczone(70, 1, r, 5, "70. Odliczenia wykazane w części B PIT/O").Span(2));
    // The payment-terminal expenses: page 1 in 2023, with the other deductions on page 2 in 2022.
    const int p71 = c.strona71;
    // Box 71 takes a row on its version's page, then 72 and 73 start a new row on page 2.
    r = w(p71);
    b.push_back(Kwota(71, p71, r, 0, "71. Wydatki na nabycie terminala płatniczego (art. 11 ust. 3a ustawy)").Span(3));
    r = w(2);
    b.push_back(Wyliczone(72, 2, r, 0, "72. Przychód po odliczeniach").Span(3));
    b.push_back(Wyliczone(73, 2, r, 3, "73. Razem odliczenia").Span(3));

    // Page 2: deductions by rate, revenue after deductions.
    b.push_back(Naglowek(2, w(2), "E. ODLICZENIA WEDŁUG STAWEK"));
    stawkami(2, 74);
    b.push_back(Wyliczone(83, 2, w(2), 0, "83. Odliczenia od przychodów ustalonych przez organ").Span(3));
    b.push_back(Naglowek(2, w(2), "F. PRZYCHODY PO ODLICZENIACH"));
    stawkami(2, 84);
    r = w(2);
    b.push_back(Wyliczone(93, 2, r, 0, "93. Przychody ustalone przez organ po odliczeniach").Span(3));
    b.push_back(Wyliczone(94, 2, r, 3, "94. Razem").Span(3));

    // Pages 3 and 4: increases and decreases of revenue, revenue after them, earlier decreases.
    b.push_back(Naglowek(3, w(3), "G. ZWIĘKSZENIA I ZMNIEJSZENIA PRZYCHODÓW Z TYTUŁU WIERZYTELNOŚCI I ZOBOWIĄZAŃ"));
    b.push_back(Etykieta("lblZwiekszenia", 3, w(3), 0, "G.1. Zwiększenia przychodów").Span(6));
    b.push_back(Pole(zmiana, 95, 3, w(3), 0, "95. Kwota zwiększająca przychody").Span(3));
    stawkami(3, 96);
    r = w(3);
    b.push_back(Wyliczone(105, 3, r, 0, "105. Zwiększenie przychodów ustalonych przez organ").Span(3));
    b.push_back(Wyliczone(106, 3, r, 3, "106. Razem zwiększenia").Span(3));
    b.push_back(Etykieta("lblZmniejszenia", 3, w(3), 0, "G.2. Zmniejszenia przychodów").Span(6));
    b.push_back(Pole(zmiana, 107, 3, w(3), 0, "107. Kwota zmniejszająca przychody").Span(3));
    stawkami(3, 108);
    b.push_back(Wyliczone(117, 3, w(3), 0, "117. Zmniejszenie przychodów ustalonych przez organ").Span(3));
    r = w(4);
    b.push_back(Wyliczone(118, 4, r, 0, "118. Razem zmniejszenia").Span(3));
    b.push_back(Pole(zmiana, 119, 4, r, 3, "119. Wartość nierozliczona, do rozliczenia w latach następnych").Span(3));
    b.push_back(Naglowek(4, w(4), "H. PRZYCHODY PO ZWIĘKSZENIACH I ZMNIEJSZENIACH"));
    stawkami(4, 120);
    r = w(4);
    b.push_back(Wyliczone(129, 4, r, 0, "129. Przychody ustalone przez organ po zwiększeniach i zmniejszeniach").Span(3));
    b.push_back(Wyliczone(130, 4, r, 3, "130. Razem").Span(3));
    b.push_back(Naglowek(4, w(4), "I. ZMNIEJSZENIA NIEODLICZONE W LATACH UBIEGŁYCH"));
    b.push_back(Kwota(131, 4, w(4), 0, "131. Kwota zmniejszeń nieodliczonych w latach ubiegłych").Span(3));
    stawkami(4, 132);
    b.push_back(Wyliczone(141, 4, w(4), 0, "141. Zmniejszenie przychodów ustalonych przez organ").Span(3));

    // Page 5: the base, the lump sum, its additions and deductions.
    b.push_back(Naglowek(5, w(5), "J. PODSTAWA OPODATKOWANIA (PO ZAOKRĄGLENIU DO PEŁNYCH ZŁOTYCH)"));
    stawkami(5, 142);
    b.push_back(Wyliczone(151, 5, w(5), 0, "151. Podstawa opodatkowania przychodów ustalonych przez organ").Span(3));
    b.push_back(Naglowek(5, w(5), "K. RYCZAŁT OD PRZYCHODÓW"));
    b.push_back(Kwota(152, 5, w(5), 0, "152. Przychody uzyskane za granicą podwyższające podstawę ustalenia stawki")
                    .Span(3));
    // The heading is empty because section K's heading and box 152 already precede the rate boxes
    // from 153.
    RyczaltWedlugStawek(t, w, 5, 153, kStawki9, {});
    b.push_back(Wyliczone(167, 5, w(5), 0, "167. Ryczałt po doliczeniach i odliczeniu podatku zapłaconego za granicą")
                    .Span(3));
    b.push_back(Naglowek(5, w(5), "L. ODLICZENIA OD RYCZAŁTU"));
    r = w(5);
    b.push_back(Wyliczone(168, 5, r, 0, "168. Odliczenia od ryczałtu wykazane w części C PIT/O").Span(3));
    b.push_back(Wyliczone(169, 5, r, 3, "169. Ryczałt po odliczeniach").Span(3));
    b.push_back(Naglowek(5, w(5), "M. RYCZAŁT NALEŻNY"));
    r = w(5);
    b.push_back(Wyliczone(170, 5, r, 0, "170. Ryczałt należny").Span(2));
    b.push_back(Pole(BoxKind::Year, 171, 5, r, 2, "171. Rok podatkowy, za który przysługuje zwolnienie").Span(2));
    b.push_back(Zlote(172, 5, r, 4, "172. 20% ryczałtu należnego zadeklarowanego przez zmarłego przedsiębiorcę")
                    .Span(2));

    // The lump sum paid: page 5 in 2022, page 6 in 2023.
    const int z = c.stronaZaplaty;
    // 173 is also the window's r.zaplacony, and 176 below is its r.styczen.
    Zaplata(t, w, z, 173, "N. RYCZAŁT ZAPŁACONY, DO ZAPŁATY, NADPŁATA");

    // Page 6: monthly lump sums, OPP, attachments, the additional ticks, the administrator.
    Miesiace(t, w, 6, 176, "O. RYCZAŁT ZA POSZCZEGÓLNE MIESIĄCE (KWARTAŁY)");
    Opp(t, w, 6, 188, "P. WNIOSEK O PRZEKAZANIE 1,5% RYCZAŁTU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU PUBLICZNEGO (OPP)");
    b.push_back(Naglowek(6, w(6), "Q. INFORMACJE UZUPEŁNIAJĄCE"));
    b.push_back(Tekst(192, 6, w(6), 0, "192. Informacje uzupełniające").Nazwa("FDodatInfo").Span(6).Dlugosc(80));
    b.push_back(Naglowek(6, w(6), "R. INFORMACJA O ZAŁĄCZNIKACH"));
    std::vector<std::pair<std::string_view, std::string_view>> liczby = {
        {"LiczPitO", "Liczba załączników PIT/O:"}, {"LiczPit28B", "Liczba załączników PIT-28/B:"}};
    // The keys match the window's d.liczniki.
    if (c.liczbaPitWZR) liczby.push_back({"LiczPitWZR", "Liczba załączników PIT/WZR:"});
    LiczbyZalacznikow(t, w, 6, liczby);
    b.push_back(Naglowek(6, w(6), "S. INFORMACJE DODATKOWE"));
    DodatkoweInformacje(t, w, 6, 195,
                        "1. podatnik wybrał kwartalny sposób opłacania ryczałtu na podstawie art. 21 ust. 1a ustawy",
                        "2. podatnik wybrał metodę ustalania daty powstania przychodów na podstawie art. 14 ust. 1j "
                        "ustawy o podatku dochodowym");
    b.push_back(Naglowek(6, w(6), "T. OŚWIADCZENIE I PODPIS"));
    b.push_back(Tekst(197, 6, w(6), 0,
                      Opis(t, 197, "Imię i nazwisko zarządcy sukcesyjnego lub innej osoby składającej zeznanie"))
                    .Nazwa("FZarzadca").Span(6).Dlugosc(80));
    // This must come after the last push, so that every box is renumbered.
    applyVersionMap(t, c.uklad.map);
    return t;
}

// ---- the window ---------------------------------------------------------------------------------

TPit28SFrm::TPit28SFrm(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, QWidget* parent)
    : TOknoRyczaltu(
          opis, std::move(model),
          [this] {
              DaneZeznania d;
              d.naglowek = NaglowekRyczaltu();
              d.slownikiAdresow = false;
              d.ZnacznikiCelu("F6", "F6a", false);
              auto& z = d.znaczniki;
              z.push_back({"FDod_Info_1", [this] { return FPit.DodInfo1; }, [this](bool c) { FPit.DodInfo1 = c; }});
              z.push_back({"FDod_Info_2", [this] { return FPit.DodInfo2; }, [this](bool c) { FPit.DodInfo2 = c; }});
              d.liczniki = {{"LiczPitO", [this] { return FPit.GetLiczbaPitO(); }},
                            {"LiczPit28B", [this] { return FPit.GetLiczbaPit28B(); }},
                            {"LiczPitWZR", [this] { return FPit.GetLiczbaPitWZR(); }}};
              return d;
          }(),
          [] {
              OpcjeOkna o;
              o.ostrzezenia = true;
              return o;
          }(),
          [this] {
              DaneRyczaltu r;
              // The nine typed boxes of column 1, 10 to 18, each with its rate. The authority's
              // typed boxes 40 to 48 are not in the map.
              r.stawki = {{10, "3"},  {11, "5,5"},  {12, "8,5"}, {13, "10"}, {14, "12"},
                          {15, "12,5"}, {16, "14"}, {17, "15"},  {18, "17"}};
              r.styczen = 176;
              r.zaplacony = 173;
              return r;
          }(),
          parent),
      FPit(static_cast<TCustPit28S&>(pit())) {
    // The button's name differs between the versions' layouts; each has one of them.
    for (std::string_view przycisk : {"F51Btn", "F69Btn"}) PodlaczPrzycisk(przycisk, [this] { SumaClick(); });
}

// Passes the model's id and box 69, the deceased's unused losses, to WstawSumePozycji.
void TPit28SFrm::SumaClick() { WstawSumePozycji(kit(), FPit.GetId(), 69, 0); }

// Takes the sum from the model's method of the same name.
Currency TPit28SFrm::SumaRyczaltuMies() const { return FPit.SumaRyczaltuMies(); }

}  // namespace kalvar
