/*
 * Builds the PIT/BR version-7 box table over four pages, registers the window class, and binds the
 * window's controls to the model. The table runs from the centre's status ticks and dates, through
 * the grid of nine cost kinds by status and the deductions with twelve year-and-amount pairs, to
 * parts C to E and a repeated research-unit record on page 4. dane binds texts, dates and tick
 * pairs (through member pointers), each unit's fields by position, and the country combo and
 * completion dictionaries per unit. After loading, PoWczytaniu disables the ticks and hides parts
 * A to E except on attachment number 1.
 */
#include "windows/attachments/pitbr/FPitBR_7Frm.h"

#include <QCheckBox>
#include <array>

#include "core/Deklar.h"
#include "core/dictionaries/dicModule.h"
#include "model/attachments/pitbr/uPitBR_7.h"
#include "shell/Wybory.h"
#include "shell/kit/BoxProcedures.h"
#include "shell/kit/RowRecords.h"
#include "windows/attachments/WierszeZalacznika.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

namespace {

// The nine kinds of qualified costs of part B.1, each in a row of two boxes: the taxpayer without
// the centre's status (the odd box) and with it (the even one).
constexpr std::array<std::string_view, 9> kRodzajeKosztow = {
    "Należności i składki",
    "Materiały i surowce",
    "Sprzęt specjalistyczny niebędący środkiem trwałym",
    "Ekspertyzy, opinie, usługi doradcze",
    "Odpłatne korzystanie z aparatury naukowo-badawczej",
    "Nabycie usługi korzystania z aparatury naukowo-badawczej",
    "Patenty i prawa ochronne",
    "Odpisy amortyzacyjne od kosztów prac rozwojowych",
    "Pozostałe odpisy amortyzacyjne",
};

// The ten fields of a research unit, in the model's order; the controls are named by the
// field and the unit's letter (NazwaA ... KodPocztC).
RowRecord jednostka() {
    // Field i of unit r is box 82+i, plus 10 for each later unit: unit 1 is 82..91, unit 2 is
    // 92..101, unit 3 is 102..111, which is page 4's range.
    const auto f = [](BoxKind k, std::string_view nazwa, int i, std::string_view opis) {
        return RowField::Of(k, nazwa, 82 + i, 10, opis);
    };
    // The field order must match the model's field indexes, since dane binds field i to Get(i) and
    // Set(i).
    return {.fields = {f(BoxKind::Text, "Nazwa{R}", 0, "Pełna nazwa").At(0, 1, 11),
                       f(BoxKind::Combo, "Kraj{R}", 1, "Kraj").At(1, 1, 3),
                       f(BoxKind::Text, "Wojew{R}", 2, "Województwo").At(1, 4, 4),
                       f(BoxKind::Text, "Powiat{R}", 3, "Powiat").At(1, 8, 4),
                       f(BoxKind::Text, "Gmina{R}", 4, "Gmina").At(2, 1, 4),
                       f(BoxKind::Text, "Ulica{R}", 5, "Ulica").At(2, 5, 5),
                       f(BoxKind::Text, "Posesja{R}", 6, "Nr domu").At(2, 10, 2),
                       f(BoxKind::Text, "Lokal{R}", 7, "Nr lokalu").At(3, 1, 2),
                       f(BoxKind::Text, "Miasto{R}", 8, "Miejscowość").At(3, 3, 6),
                       f(BoxKind::Text, "KodPoczt{R}", 9, "Kod pocztowy").At(3, 9, 3)},
            .lines = 4,
            .caption = "F.{r}.",
            .captionName = "lblJedn{r}"};
}

constexpr std::string_view kTakNie = "1. tak|2. nie";

BoxTable zbudujTabele() {
    BoxTable t{form::PITBR,
               7,
               {{"Strona &1", {{1, 32}}}, {"Strona &2", {{33, 67}}}, {"Strona &3", {{68, 81}}}, {"Strona &4", {{82, 111}}}},
               {}};
    TableRows w(t.pages.size());
    auto& b = t.boxes;
    DodajGlowe(t, w, 1,
               {.tytul = "PIT/BR  INFORMACJA O WYSOKOŚCI ODLICZENIA KOSZTÓW KWALIFIKOWANYCH",
                .nrRoku = 4,
                .nrLiczby = 5,
                .liczba = "5. Nr załącznika",
                .nazwaLiczby = "FNrZal",
                .nrNazwiska = 6});

    b.push_back(Naglowek(1, w(1), "STATUS CENTRUM BADAWCZO-ROZWOJOWEGO"));
    int r = w(1);
    // Boxes 9, 10 and 11 share this row, at columns 0, 6 and 9.
    b.push_back(Kratki(9, 1, r, 0, "9. Podatnik posiadał status centrum badawczo-rozwojowego", kTakNie).Span(6));
    b.push_back(Pole(BoxKind::Date, 10, 1, r, 6, "10. Od dnia").Span(3));
    b.push_back(Pole(BoxKind::Date, 11, 1, r, 9, "11. Do dnia").Span(3));
    b.push_back(Kratki(12, 1, w(1), 0, "12. Podatnik jest mikro, małym lub średnim przedsiębiorcą", kTakNie).Span(6));

    b.push_back(Naglowek(1, w(1), "B.1. KOSZTY KWALIFIKOWANE PONIESIONE W ROKU PODATKOWYM"));
    r = w(1);
    b.push_back(Etykieta("lblBezStatusu", 1, r, 4, "Podatnik bez statusu centrum").Span(4));
    b.push_back(Etykieta("lblZeStatusem", 1, r, 8, "Podatnik ze statusem centrum").Span(4));
    // Kind k gets boxes 13+2k (without status) and 14+2k (with status). For example, k = 8 gives
    // boxes 29 and 30. Its label is lblKoszt1..lblKoszt9.
    for (int k = 0; k < 9; ++k) {
        const int n = 13 + 2 * k;
        r = w(1);
        b.push_back(Etykieta(tekst(t, "lblKoszt" + std::to_string(k + 1)), 1, r, 0, kRodzajeKosztow[k]).Span(4));
        b.push_back(Kwota(n, 1, r, 4, tekst(t, std::to_string(n) + ".")).Span(4));
        b.push_back(Kwota(n + 1, 1, r, 8, tekst(t, std::to_string(n + 1) + ".")).Span(4));
    }
    r = w(1);
    b.push_back(Etykieta("lblRazemB1", 1, r, 0, "Razem").Span(4));
    // Totals 31 and 32 stand under the two columns.
    b.push_back(Wyliczone(31, 1, r, 4, "31.").Span(4));
    b.push_back(Wyliczone(32, 1, r, 8, "32.").Span(4));

    b.push_back(Naglowek(2, w(2), "B.2. DODATKOWE ODLICZENIA CENTRUM BADAWCZO-ROZWOJOWEGO"));
    DodajWiersz(t, 2, w(2), 6, {{BoxKind::Amount, 33, "Kwota odliczenia"}, {BoxKind::Amount, 34, "Kwota odliczenia"}});
    DodajWiersz(t, 2, w(2), 6, {{BoxKind::Amount, 35, "Kwota odliczenia"}, {BoxKind::Amount, 36, "Kwota odliczenia"}});
    b.push_back(Wyliczone(37, 2, w(2), 6, "37. Razem").Span(6));
    b.push_back(Naglowek(2, w(2), "B.3. ODLICZENIA"));
    DodajWiersz(t, 2, w(2), 6, {{BoxKind::Computed, 38, "Koszty z poz. 31"}, {BoxKind::Computed, 39, "Koszty z poz. 32 i 37"}});
    b.push_back(Naglowek(2, w(2), "Koszty nieodliczone w latach poprzednich (rok i kwota)"));
    // Two pairs per row over six rows: k+j runs 0..11, so the years are 40, 42, ..., 62 and the
    // amounts 41, ..., 63.
    for (int k = 0; k < 12; k += 2) {
        r = w(2);
        for (int j = 0; j < 2; ++j) {
            const int n = 40 + 2 * (k + j);
            b.push_back(Pole(BoxKind::Year, n, 2, r, 6 * j, tekst(t, std::to_string(n) + ". Rok")).Span(2));
            b.push_back(Kwota(n + 1, 2, r, 6 * j + 2, tekst(t, std::to_string(n + 1) + ". Kwota")).Span(4));
        }
    }
    DodajWiersz(t, 2, w(2), 6, {{BoxKind::Computed, 64, "Razem odliczenia"}, {BoxKind::Computed, 65, "Koszty odliczone w roku podatkowym"}});
    DodajWiersz(t, 2, w(2), 6, {{BoxKind::Amount, 66, "Kwota przysługująca podatnikowi"}, {BoxKind::Amount, 67, "Kwota do zwrotu"}});

    b.push_back(Naglowek(3, w(3), "C.1. ODLICZENIA CENTRUM BADAWCZO-ROZWOJOWEGO WEDŁUG RODZAJU"));
    DodajWiersz(t, 3, w(3), 6, {{BoxKind::Amount, 68, "Prace rozwojowe"}, {BoxKind::Amount, 69, "Badania podstawowe"}});
    DodajWiersz(t, 3, w(3), 6, {{BoxKind::Amount, 70, "Badania aplikacyjne"}, {BoxKind::Amount, 71, "Patenty"}});
    b.push_back(Naglowek(3, w(3), "D. ODLICZENIE ZA POŚREDNICTWEM SPÓŁKI"));
    b.push_back(Tekst(72, 3, w(3), 0, "72. Pełna nazwa spółki").Span(0));
    r = w(3);
    // A ten-digit NIP mask, the same as the partnership windows use.
    b.push_back(Pole(BoxKind::Masked, 73, 3, r, 0, "73. NIP spółki").Format("9999999999;0;_").Dlugosc(10).Span(4));
    b.push_back(Kratki(74, 3, r, 4, "74. Spółka jest mikro, małym lub średnim przedsiębiorcą", kTakNie).Span(8));
    DodajWiersz(t, 3, w(3), 6, {{BoxKind::Amount, 75, "Prace rozwojowe"}, {BoxKind::Amount, 76, "Badania podstawowe"}});
    DodajWiersz(t, 3, w(3), 6, {{BoxKind::Amount, 77, "Badania aplikacyjne"}, {BoxKind::Amount, 78, "Patenty"}});
    b.push_back(Naglowek(3, w(3), "E. RODZAJ DZIAŁALNOŚCI BADAWCZO-ROZWOJOWEJ"));
    r = w(3);
    b.push_back(Kratki(79, 3, r, 0, "79. Badania naukowe", kTakNie).Span(6));
    b.push_back(Kratki(80, 3, r, 6, "80. Prace rozwojowe", kTakNie).Span(6));
    b.push_back(Kratki(81, 3, w(3), 0, "81. Rodzaj badań naukowych", "1. badania podstawowe|2. badania aplikacyjne 6)")
                    .Span(0));

    b.push_back(Naglowek(4, w(4), "F. DANE JEDNOSTEK NAUKOWYCH"));
    // Units 1 to LiczbaJedn, one record each, on page 4.
    addRows(t, w, 4, jednostka(), 1, TCustPitBR::LiczbaJedn);
    return t;
}

constexpr auto tabela = &TabelaWersji<zbudujTabele>;

// Kept in a namespace-scope bool so the registration runs when this file's statics are
// initialised.
const bool zarejestrowane = RejestrujWersje<TPitBR_7Frm>(form::PITBR, 7, tabela);

// The ticks of each box, what the model keeps of them and the setter a click calls.
struct ParaOkna {
    // n is the tick box, czytaj returns the model's pair, and ustaw sets tick i of it.
    int n;
    const TParaZazn& (TCustPitBR::*czytaj)() const;
    void (TCustPitBR::*ustaw)(int, bool);
};
// Six boxes, each with two ticks (1 and 2).
constexpr std::array<ParaOkna, 6> kPary = {{{9, &TCustPitBR::Zazn9, &TCustPitBR::SetZazn9},
                                            {12, &TCustPitBR::Zazn12, &TCustPitBR::SetZazn12},
                                            {74, &TCustPitBR::Zazn74, &TCustPitBR::SetZazn74},
                                            {79, &TCustPitBR::Zazn79, &TCustPitBR::SetZazn79},
                                            {80, &TCustPitBR::Zazn80, &TCustPitBR::SetZazn80},
                                            {81, &TCustPitBR::Zazn81, &TCustPitBR::SetZazn81}}};

// For example, nazwaZazn(9, 2) gives "F9_2".
std::string nazwaZazn(int n, int i) { return "F" + std::to_string(n) + "_" + std::to_string(i); }

DaneZalacznika dane(TPitBR_7Frm& o) {
    DaneZalacznika d;
    // Box 72 and box 73 bind straight to the model's fields.
    d.teksty.push_back({"F72", [&o] { return o.FPit.NazwaSpolki; }, [&o](const std::string& s) { o.FPit.NazwaSpolki = s; }});
    d.teksty.push_back({"F73", [&o] { return o.FPit.NipSpolki; }, [&o](const std::string& s) { o.FPit.NipSpolki = s; }});
    // The dates of boxes 10 and 11 go through GetData and SetData by box number.
    for (int n : {10, 11})
        d.daty.push_back({"F" + std::to_string(n), [&o, n] { return o.FPit.GetData(n); }, [&o, n](Date x) { o.FPit.SetData(n, x); }});
    // Twelve ticks: each box's two, read from and written to its pair through the member pointers.
    for (const ParaOkna& p : kPary)
        for (int i : {1, 2})
            d.znaczniki.push_back({nazwaZazn(p.n, i), [&o, p, i] { return (o.FPit.*p.czytaj)().Get(i); },
                                   [&o, p, i](bool c) { (o.FPit.*p.ustaw)(i, c); }});

    // Built once; the same record supplies the control names bound here.
    static const RowRecord rekord = jednostka();
    std::vector<WiazanieWiersza<TCustPitBR>> pola;
    // Binds the first LiczbaPol fields by position, so the record's field order has to follow the
    // model's.
    for (int i = 0; i < TJednNauk::LiczbaPol; ++i)
        pola.push_back(TekstWiersza<TCustPitBR>(
            rekord.fields[static_cast<std::size_t>(i)].name,
            [i](TCustPitBR& m, int r) { return m.GetJednNauk(r).Get(i); },
            [i](TCustPitBR& m, int r, const std::string& s) { m.GetJednNauk(r).Set(i, s); }));
    WiazWiersze<TCustPitBR>(d, rekord, 1, TCustPitBR::LiczbaJedn, [&o]() -> TCustPitBR& { return o.FPit; }, pola);

    // For each unit, the country combo lists the country dictionary with WyborKraj. Voivodeship,
    // county, commune, street and town complete from their dictionaries; the other fields have
    // none.
    for (int r = 1; r <= TCustPitBR::LiczbaJedn; ++r) {
        const auto nazwa = [r](std::string_view pole) { return rowText(pole, r); };
        d.krajeZWyborem.push_back({nazwa("Kraj{R}"), SlownikKrajow(), [] { return WyborKraj; }});
        d.uzupelniane.emplace_back(nazwa("Wojew{R}"), SlownikWojewodztw());
        d.uzupelniane.emplace_back(nazwa("Powiat{R}"), SlownikPowiatow());
        d.uzupelniane.emplace_back(nazwa("Gmina{R}"), SlownikGmin());
        d.uzupelniane.emplace_back(nazwa("Ulica{R}"), SlownikUlic());
        d.uzupelniane.emplace_back(nazwa("Miasto{R}"), SlownikMiast());
    }
    return d;
}

// What attachment number 1 alone carries: parts A to E.
constexpr std::array<BoxRange, 5> kKwotyPierwszego = {{{13, 30}, {33, 36}, {40, 63}, {66, 71}, {75, 78}}};

}  // namespace

const BoxTable& TabelaPitBR_7() { return tabela(); }

}  // namespace kalvar

TPitBR_7Frm::TPitBR_7Frm(QWidget* parent)
    : TOknoZalacznika(kalvar::ListyZTabeli({.tabela = &kalvar::TabelaPitBR_7(),
                                            .klasa = "TPitBR_7Frm",
                                            .ostatniePole = 111,
                                            .szerokosc = 900,
                                            .wysokosc = 720}),
                      std::make_unique<kalvar::ModelFormy<TPitBR_7>>(), kalvar::dane(*this), {}, parent),
      FPit(static_cast<TCustPitBR&>(zal())) {}

// After the base's dictionaries, opens the address dictionaries.
void TPitBR_7Frm::OtworzSlowniki() {
    TOknoZalacznika::OtworzSlowniki();
    dic().OpenAdres();
}

// A further PIT/BR only lists research units: parts A to E stay as stored, out of reach.
void TPitBR_7Frm::PoWczytaniu() {
    // The attachment number is compared as the string "1".
    const bool pierwszy = FPit.GetNrZal() == "1";
    for (const kalvar::ParaOkna& p : kalvar::kPary)
        for (int i : {1, 2})
            if (QWidget* c = Kontrolka(kalvar::nazwaZazn(p.n, i))) c->setEnabled(pierwszy);
    for (int n : {10, 11}) PokazPozycje(kit(), n, pierwszy);
    // Typed amounts 13..30, 33..36, 40..63, 66..71 and 75..78 are shown or hidden. The computed
    // totals 31, 32, 37, 38, 39, 64 and 65 are not in these ranges.
    for (const kalvar::BoxRange& z : kalvar::kKwotyPierwszego) PokazPozycjeOdDo(kit(), z.from, z.to, pierwszy);
    for (int n : {72, 73}) PokazPozycje(kit(), n, pierwszy);
}
