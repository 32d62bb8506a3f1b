/*
 * Lays out the box-table rows shared by the windows of one-person forms and builds the frame data
 * those windows use. Each table helper appends BoxDefs to t.boxes and takes its grid rows from the
 * TableRows builder w, so the parts appear in the order they are called, each below the last.
 * Labels and names built at run time are stored in the table through tekst, so the string_views
 * the boxes hold stay valid. osoba reuses pit37::osoba and then renames and prunes what it added.
 * dane and znacznik make Znacznik entries whose getter and setter lambdas reach the model only
 * when they are called.
 */
#include "windows/main/OknoJednejOsoby.h"

#include <algorithm>
#include <string>

#include "model/PitGL.h"
#include "shell/kit/MonthlyTable.h"
#include "windows/main/TabelaPit37.h"

namespace kalvar::jednaOsoba {

using pit37::Etykieta;
using pit37::Przycisk;
using pit37::tekst;

std::string_view numerowany(BoxTable& t, int n, std::string_view opis) {
    return tekst(t, std::to_string(n) + ". " + std::string(opis));
}

void identyfikator(BoxTable& t, TableRows& w, std::string_view opis, std::string_view maska, int dlugosc) {
    // Both boxes share one row: the identifier spans columns 0 to 2 and the year takes column 3.
    const int row = w(1);
    t.boxes.push_back(Pole(BoxKind::Masked, 1, 1, row, 0, numerowany(t, 1, opis))
                          .Nazwa("FIdPod").Format(maska).Dlugosc(dlugosc).Span(3));
    t.boxes.push_back(Wyliczone(4, 1, row, 3, "4. Rok").Nazwa("FRok"));
}

void miejsceICel(BoxTable& t, TableRows& w, std::string_view naglowek, std::string_view urzad,
                 std::string_view cel, std::string_view rodzajKorekty) {
    auto& b = t.boxes;
    b.push_back(Naglowek(1, w(1), naglowek));
    // Each w(1) call takes a new row, so the tax office sits on its own row above the purpose.
    b.push_back(Pole(BoxKind::Combo, 5, 1, w(1), 0, numerowany(t, 5, urzad)).Nazwa("FUrzad").Span(4).Dlugosc(60));
    const int row = w(1);
    b.push_back(Kratki(6, 1, row, 0, "6. Cel złożenia formularza", cel).Span(4));
    // The reason button takes box 6's row and column, so it shows beside the purpose ticks.
    b.push_back(Przycisk(6, 1, row, 0, "PrzyczynaBtn", "Przyczyna korekty"));
    // Forms without a correction kind stop here and take no row for box 7.
    if (rodzajKorekty.empty()) return;
    b.push_back(Kratki(7, 1, w(1), 0, "7. Rodzaj korekty", rodzajKorekty).Span(4).Dlugosc(1));
}

void osoba(BoxTable& t, TableRows& w, std::string_view naglowek, int p, Osoba jak) {
    t.boxes.push_back(Naglowek(1, w(1), naglowek));
    // Index where this call's boxes start; the rename and the pruning below touch only boxes added
    // after it, never earlier parts of the table.
    const std::size_t od = t.boxes.size();
    // With an address, four rows are reserved, matching pit37::osoba's rows row to row + 3;
    // without one, only the first row. With the prefix "F" the date button comes out as
    // "FDataZPeselBtn", which the loop below renames.
    pit37::osoba(t, 1, w(1, jak.adres ? 4 : 1), p, "F", "WyborPodBtn", "WstawDomBtn");
    // The person's rows without the prefix of the spouse's forms; what this form lacks goes.
    auto& b = t.boxes;
    for (auto it = b.begin() + static_cast<std::ptrdiff_t>(od); it != b.end(); ++it)
        if (it->name == "FDataZPeselBtn") it->name = "Pod_DataZPeselBtn";
    b.erase(std::remove_if(b.begin() + static_cast<std::ptrdiff_t>(od), b.end(),
                           [&](const BoxDef& d) {
                               // Without an address, every box numbered above the birth date (p +
                               // 2) goes. For p = 8 that removes boxes 11 to 19, country through
                               // postcode. The remove_if and erase pair keeps the order of what
                               // remains.
                               if (!jak.adres && d.nr > p + 2) return true;
                               if (!jak.dataZPesel && d.name == "Pod_DataZPeselBtn") return true;
                               return !jak.adresDomyslny && d.name == "WstawDomBtn";
                           }),
            b.end());
}

void naglowekZeznania(BoxTable& t, TableRows& w) {
    identyfikator(t, w, "Identyfikator podatkowy NIP / numer PESEL podatnika", kMaskaNipPesel, 11);
    miejsceICel(t, w, "A. MIEJSCE I CEL SKŁADANIA ZEZNANIA", "Urząd skarbowy, do którego adresowane jest zeznanie",
                "1. złożenie zeznania|2. korekta zeznania", kKorektaZeznania);
    // The default Osoba keeps the address, the date button and the default-address button. The
    // taxpayer starts at box 8, so the person's boxes run from 8 to 19.
    osoba(t, w, "B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA", 8, {});
}

void opp(BoxTable& t, TableRows& w, int page, std::string_view naglowek, int krs, int kwota) {
    auto& b = t.boxes;
    b.push_back(Naglowek(page, w(page), naglowek));
    const int row = w(page);
    b.push_back(Tekst(krs, page, row, 0, numerowany(t, krs, "Numer KRS")).Nazwa("FNumerOPP").Dlugosc(10));
    // The KRS button shares box krs's row and column.
    b.push_back(Przycisk(krs, page, row, 0, "OppBtn", "..."));
    // With kwota at 0 or below, the amount and its insert button are left out, while the name
    // labels still take columns 2 and 3.
    if (kwota > 0) {
        b.push_back(Kwota(kwota, page, row, 1, numerowany(t, kwota, "Wnioskowana kwota")));
        b.push_back(Przycisk(kwota, page, row, 1, "WstawPozytekBtn", "»"));
    }
    b.push_back(Etykieta("lblNazwaOpp", page, row, 2, "Nazwa OPP:"));
    // The organisation's name label starts with empty text.
    b.push_back(Etykieta("FNazwaOpp", page, row, 3, ""));
}

void wlasna(BoxTable& t, int n, int page, int row, int col, std::string_view opis, int span) {
    t.boxes.push_back(Kwota(n, page, row, col, numerowany(t, n, opis)).Kropki().Span(span));
    // The label's name "lbl" + n is kept by the table through tekst. It sits in the same cell as
    // the amount and has empty text.
    t.boxes.push_back(Etykieta(tekst(t, "lbl" + std::to_string(n)), page, row, col, "", n));
}

int zryczaltowane(BoxTable& t, TableRows& w, int page, std::string_view naglowek, int n) {
    auto& b = t.boxes;
    b.push_back(Naglowek(page, w(page), naglowek));
    // Box n and box n + 1 share this first row, each spanning two columns.
    int r = w(page);
    b.push_back(Kwota(n, page, r, 0, numerowany(t, n, "Zryczałtowane podatki niepobrane przez płatnika")).Span(2));
    b.push_back(Kwota(n + 1, page, r, 2, numerowany(t, n + 1, "Zryczałtowany podatek od przychodów uzyskanych za granicą"))
                    .Span(2));
    r = w(page);
    b.push_back(Kwota(n + 2, page, r, 0, numerowany(t, n + 2, "Podatek zapłacony za granicą od tych przychodów")).Span(2));
    // The second row holds box n + 2 alone in columns 0 and 1, which leaves columns 2 and 3 free
    // for the caller.
    return r;
}

void miesiaceIDochody(BoxTable& t, TableRows& w, int page, std::string_view naglowekMiesiecy, int pierwsze,
                      std::string_view naglowekDochodow, int dochody) {
    auto& b = t.boxes;
    // The monthly table takes its rows from the same w, so the income heading below lands under
    // it.
    addMonthlyTable(t, w, page,
                    {.quantities = {{.column = {pierwsze, pierwsze + 6}, .kind = BoxKind::Zlote, .total = false}},
                     .heading = naglowekMiesiecy,
                     .monthsPerRow = 4});
    b.push_back(Naglowek(page, w(page), naglowekDochodow));
    b.push_back(Kwota(dochody, page, w(page), 0, numerowany(t, dochody, "Kwota dochodów (przychodów)")).Span(2));
}

void informacjeOPP(BoxTable& t, TableRows& w, int page, std::string_view naglowek, int cel,
                   std::string_view zgoda, bool dodatkowe) {
    auto& b = t.boxes;
    // With an empty heading the boxes follow the previous part directly, under whatever heading
    // came before.
    if (!naglowek.empty()) b.push_back(Naglowek(page, w(page), naglowek));
    const int row = w(page);
    b.push_back(Tekst(cel, page, row, 0, numerowany(t, cel, "Cel szczegółowy 1,5%"))
                    .Nazwa("FCelSzczeg").Span(2).Dlugosc(80));
    b.push_back(Kratki(cel + 1, page, row, 2, numerowany(t, cel + 1, "Zgoda na przekazanie danych organizacji"), zgoda)
                    .Nazwa("FZgodaOPP").Span(2));
    // Without the additional information, no further row is taken.
    if (!dodatkowe) return;
    b.push_back(Tekst(cel + 2, page, w(page), 0, numerowany(t, cel + 2, "Informacje uzupełniające"))
                    .Nazwa("FDodatInfo").Span(4).Dlugosc(80));
}

void podpis(BoxTable& t, TableRows& w, int page, std::string_view naglowek, int n) {
    t.boxes.push_back(Naglowek(page, w(page), naglowek));
    t.boxes.push_back(Tekst(n, page, w(page), 0, numerowany(t, n, "Imię i nazwisko osoby reprezentującej podatnika"))
                          .Nazwa("FPelnomocnik").Span(4).Dlugosc(80));
}

// One flag, adres, drives both the address dictionaries and picking the address from the register.
DaneZeznania dane(std::function<TPitGL&()> pit, Cel cel, bool adres) {
    DaneZeznania d;
    d.naglowek = NaglowekJednejOsoby();
    d.uwagiNumerow = false;
    d.slownikiAdresow = adres;
    d.adresZWyboru = adres;
    // With Cel::Brak the list of ticks stays empty.
    if (cel == Cel::Brak) return d;
    auto& z = d.znaczniki;
    // The lambdas copy pit and call it at each read or write, so the model need not exist yet when
    // dane runs. Box 6's ticks map to purposes 1 and 2 of the model.
    z.push_back({"F6_1", [pit] { return pit().CelPierwsze(); }, [pit](bool c) { pit().SetCelZloz(1, c); }});
    z.push_back({"F6_2", [pit] { return pit().CelKorekta(); }, [pit](bool c) { pit().SetCelZloz(2, c); }});
    // Only ZlozenieIKorekta adds box 7's ticks; Zlozenie stops at box 6.
    if (cel == Cel::ZlozenieIKorekta) {
        z.push_back({"F7_1", [pit] { return pit().RodzKorekty1(); }, [pit](bool c) { pit().SetRodzKorekty(1, c); }});
        z.push_back({"F7_2", [pit] { return pit().RodzKorekty2(); }, [pit](bool c) { pit().SetRodzKorekty(2, c); }});
    }
    return d;
}

Znacznik znacznik(std::string_view nazwa, std::function<bool&()> pole) {
    // pole is called on every access and its reference is read or assigned, so the tick follows
    // the model's field directly.
    return {std::string(nazwa), [pole] { return pole(); }, [pole](bool c) { pole() = c; }};
}

}  // namespace kalvar::jednaOsoba
