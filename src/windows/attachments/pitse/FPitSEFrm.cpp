/*
 * Lays out the PIT/SE box table once, in version 3's numbers, and derives version 4's table from
 * it through the version map. It also defines the window that both versions share. TabelaPitSE
 * places the row records of parts B, D and E across the pages, splitting the rows that the printed
 * form breaks, adds part C, the totals and part F, and renumbers last. Each version's UkladPitSE
 * is a function-local static that feeds both its table and its window. The window binds the named
 * row boxes to the model's row records and, after loading, shows parts C and F only on the
 * person's first attachment.
 */
#include "windows/attachments/pitse/FPitSEFrm.h"

#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>

#include "core/Deklar.h"
#include "shell/kit/BoxProcedures.h"
#include "shell/kit/FormKit.h"
#include "shell/kit/RowRecords.h"
#include "windows/attachments/WierszeZalacznika.h"

namespace kalvar {

namespace {

// Shared by the NIP boxes of parts B and D, each of which also caps its length at ten.
constexpr std::string_view kMaskaNip = "9999999999;0;_";

// Everything is laid out in version 3's numbers: its strides.
constexpr int kKrokB = TPitSE_3::Wersja.KrokB;
constexpr int kKrokD = TPitSE_3::Wersja.KrokD;
constexpr int kKrokE = TPitSE_3::Wersja.KrokE;

// Rows of a record taken apart where the printed form breaks a row over two pages: lines
// od..do_ of the record, from its first line on.
RowRecord Linie(const RowRecord& w, int od, int do_, std::string_view podpis, std::string_view nazwaPodpisu) {
    RowRecord c{.fields = {}, .lines = do_ - od + 1, .caption = podpis, .captionName = nazwaPodpisu, .row1Numbers = w.row1Numbers};
    for (const RowField& f : w.fields)
        if (f.line >= od && f.line <= do_) c.fields.push_back(f.At(f.line - od, f.col, f.span));
    return c;
}

// Part B: the enterprise with its permit or decision, its share and four pairs of aid amounts.
RowRecord WierszB() {
    return {.fields = {RowField::Of(BoxKind::Text, "b{r}NrZezw", 7, kKrokB, "Numer zezwolenia lub decyzji o wsparciu").At(0, 1, 5),
                       RowField::Of(BoxKind::Date, "b{r}DataWyd", 8, kKrokB, "Data wydania").At(0, 6, 3),
                       RowField::Of(BoxKind::Date, "b{r}DataRozp", 9, kKrokB, "Data rozpoczęcia działalności").At(0, 9, 3),
                       RowField::Of(BoxKind::Text, "b{r}Nazwa", 10, kKrokB, "Nazwisko i imię lub nazwa spółki").At(1, 1, 6),
                       RowField::Of(BoxKind::Masked, "b{r}Nip", 11, kKrokB, "NIP", kMaskaNip).At(1, 7, 3).Dlugosc(10),
                       RowField::Of(BoxKind::Percent, "", 12, kKrokB, "Udział (%)").At(1, 10, 2),
                       RowField::Of(BoxKind::Amount, "", 13, kKrokB, "Maksymalna wielkość pomocy publicznej").At(2, 0, 3),
                       RowField::Of(BoxKind::Amount, "", 14, kKrokB, "W wartości zdyskontowanej").At(2, 3, 3),
                       RowField::Of(BoxKind::Amount, "", 15, kKrokB, "Koszty kwalifikowane poniesione do końca roku").At(2, 6, 3),
                       RowField::Of(BoxKind::Amount, "", 16, kKrokB, "W wartości zdyskontowanej").At(2, 9, 3),
                       RowField::Of(BoxKind::Amount, "", 17, kKrokB, "Pomoc publiczna wykorzystana na podstawie ustawy").At(3, 0, 3),
                       RowField::Of(BoxKind::Amount, "", 18, kKrokB, "W wartości zdyskontowanej").At(3, 3, 3),
                       RowField::Of(BoxKind::Amount, "", 19, kKrokB, "Inna pomoc publiczna").At(3, 6, 3),
                       RowField::Of(BoxKind::Amount, "", 20, kKrokB, "W wartości zdyskontowanej").At(3, 9, 3)},
            .lines = 4,
            .caption = "B.{r}.",
            .captionName = "lblB{r}",
            .row1Numbers = true};
}

// Part D: the permit under which the exemption is used, the exempt income, the partnership.
RowRecord WierszD() {
    return {.fields = {RowField::Of(BoxKind::Text, "d{r}NrZezw", 31, kKrokD, "Numer zezwolenia lub decyzji o wsparciu").At(0, 1, 5),
                       RowField::Of(BoxKind::Date, "d{r}DataWyd", 32, kKrokD, "Data wydania").At(0, 6, 3),
                       RowField::Of(BoxKind::Amount, "", 33, kKrokD, "Dochód zwolniony od podatku").At(0, 9, 3),
                       RowField::Of(BoxKind::Text, "d{r}Nazwa", 34, kKrokD, "Nazwa spółki").At(1, 1, 8),
                       RowField::Of(BoxKind::Masked, "d{r}Nip", 35, kKrokD, "NIP spółki", kMaskaNip).At(1, 9, 3).Dlugosc(10)},
            .lines = 2,
            .caption = "D.{r}.",
            .captionName = "lblD{r}",
            .row1Numbers = true};
}

// Part E: the withdrawn permit or repealed decision and the version's amounts of the row.
RowRecord WierszE(const UkladPitSE& u) {
    // Boxes 37 and 38 are fixed; only the amounts added below differ between versions.
    RowRecord w{.fields = {RowField::Of(BoxKind::Text, "e{r}NrZezw", 37, kKrokE, "Numer cofniętego zezwolenia lub uchylonej decyzji")
                               .At(0, 1, 8),
                           RowField::Of(BoxKind::Date, "e{r}DataCofn", 38, kKrokE, "Data cofnięcia lub uchylenia").At(0, 9, 3)},
                .lines = 2,
                .caption = "E.{r}.",
                .captionName = "lblE{r}",
                .row1Numbers = true};
    const int ile = static_cast<int>(u.kwotyE.size());
    for (int i = 0; i < ile; ++i)
        w.fields.push_back(RowField::Of(BoxKind::Amount, "", 39 + i, kKrokE, u.kwotyE[static_cast<std::size_t>(i)])
                               .At(1, i * 12 / ile, 12 / ile));
    return w;
}

// A computed total in the right-hand columns of its own row.
void Suma(BoxTable& t, TableRows& w, int strona, int n, std::string_view opis) {
    // The label is built as "n. opis". The box takes columns 8 to 11 of the row that w gives for
    // the page.
    t.boxes.push_back(Wyliczone(n, strona, w(strona), 8, tekst(t, std::to_string(n) + ". " + std::string(opis))).Span(4));
}

}  // namespace

// Every box is placed in version 3's numbers, and each page's rows are drawn from w in call order,
// so moving a call moves the boxes on the form. Version 4 differs only through u: its part-E
// amounts, its page for part F and its map.
BoxTable TabelaPitSE(const UkladPitSE& u) {
    BoxTable t = versionTable(form::PITSE, u.uklad);
    // Sized from the pages of u.uklad: version 3 lists four pages, version 4 three.
    TableRows w(t.pages.size());
    auto& b = t.boxes;
    const RowRecord wB = WierszB(), wD = WierszD(), wE = WierszE(u);

    // Page 1: the person, part B's first row and the texts of its second.
    DodajGlowe(t, w, 1,
               {.tytul = "PIT/SE  INFORMACJA O DOCHODACH Z DZIAŁALNOŚCI PROWADZONEJ NA PODSTAWIE ZEZWOLENIA NA TERENIE "
                         "SPECJALNEJ STREFY EKONOMICZNEJ LUB DECYZJI O WSPARCIU",
                .nrRoku = 2,
                .nrLiczby = 3,
                .liczba = "3. Nr załącznika",
                .nazwaLiczby = "FNrZal",
                .nrNazwiska = 4});
    b.push_back(Naglowek(1, w(1), "B. ZEZWOLENIA I DECYZJE O WSPARCIU"));
    addRows(t, w, 1, wB, 1, 1);
    addRows(t, w, 1, Linie(wB, 0, 1, wB.caption, wB.captionName), 2, 2);

    // Page 2: the amounts of part B's second row, part C, the start of part D's first row.
    b.push_back(Naglowek(2, w(2), "B.2. (cd.)"));
    addRows(t, w, 2, Linie(wB, 2, 3, {}, {}), 2, 2);
    b.push_back(Naglowek(2, w(2), "C. DOCHÓD ZWOLNIONY OD PODATKU"));
    // Part C has two lines: boxes 21 to 25 for permits and 26 to 30 for decisions. The default
    // span is 2, with revenue and qualified income at 3, giving 3+2+2+3+2 = 12 columns. The
    // computed income and loss are the boxes that PoWczytaniu never toggles.
    for (int n : {21, 26}) {
        const bool zezwolenia = n == 21;
        DodajWiersz(t, 2, w(2), 2,
                    {{BoxKind::Amount, n,
                      zezwolenia ? "Przychód z działalności na podstawie zezwoleń"
                                 : "Przychód z działalności na podstawie decyzji o wsparciu",
                      3},
                     {BoxKind::Amount, n + 1, "Koszty uzyskania przychodu"},
                     {BoxKind::Computed, n + 2, "Dochód"},
                     {BoxKind::Amount, n + 3, "Kwalifikowany dochód z kwalifikowanych praw", 3},
                     {BoxKind::Computed, n + 4, "Strata"}});
    }
    b.push_back(Naglowek(2, w(2), "D. ROZLICZENIE POMOCY PUBLICZNEJ"));
    addRows(t, w, 2, Linie(wD, 0, 0, wD.caption, wD.captionName), 1, 1);

    // Page 3: the rest of part D, part E; part F where the version has it.
    addRows(t, w, 3, Linie(wD, 1, 1, "D.{r}. (cd.)", "lblD{r}cd"), 1, 1);
    // Row 2 of part D goes whole onto page 3, after the rest of row 1.
    addRows(t, w, 3, wD, 2, 2);
    Suma(t, w, 3, TCustPitSE::nr_SumaD, "Razem dochód zwolniony");
    b.push_back(Naglowek(3, w(3), "E. COFNIĘTE ZEZWOLENIA I UCHYLONE DECYZJE"));
    // Both rows of part E go onto page 3, each with as many amounts as u.kwotyE lists.
    addRows(t, w, 3, wE, 1, 2);
    // TPitSE_3's numbers are used even when version 4 is built; applyVersionMap renumbers them at
    // the end.
    Suma(t, w, 3, TPitSE_3::Wersja.SumaE, "Kwota podatku do doliczenia");

    // Part F's page comes from u: page 4 in version 3, page 3 in version 4, where it follows part
    // E.
    const int f = u.stronaF;
    b.push_back(Naglowek(f, w(f), "F. KOSZTY KWALIFIKOWANE PRAC BADAWCZO-ROZWOJOWYCH"));
    // One row holds both boxes: the amount in columns 0 to 5, and the permit number, named
    // BR_NrZezw for the window's binding, in columns 6 to 11.
    const int r = w(f);
    const int kwotaF = TPitSE_3::Wersja.KwotaF, tekstF = TPitSE_3::Wersja.TekstF;
    b.push_back(Kwota(kwotaF, f, r, 0, tekst(t, std::to_string(kwotaF) + ". Koszty odliczone od podstawy opodatkowania"))
                    .Span(6));
    b.push_back(Tekst(tekstF, f, r, 6,
                      tekst(t, std::to_string(tekstF) + ". Numer zezwolenia lub decyzji, w związku z którą poniesiono koszty"))
                    .Nazwa("BR_NrZezw")
                    .Span(6));
    // Must run last, once every box is in place in version 3's numbers. Version 3 sets no map.
    // Version 4's map drops 41 and 68 and moves 42 to 67 down by one, so part F's 43 and 44
    // (version 3's page 4) become 42 and 43 (version 4's page 3).
    applyVersionMap(t, u.uklad.map);
    return t;
}

const UkladPitSE& UkladPitSE_3() {
    // Built on the first call and kept for the program's life. The window keeps a reference to it
    // in uklad_, so it must outlive every window.
    static const UkladPitSE u{
        .uklad = {.version = 3,
                  .pages = {{"Strona &1", {{7, 20}, {45, 50}}},
                            {"Strona &2", {{21, 33}, {51, 58}}},
                            {"Strona &3", {{34, 35}, {37, 41}, {59, 68}}},
                            {"Strona &4", {{43, 44}}}}},
        .klasa = "TPitSE_3Frm",
        .cechy = &TPitSE_3::Wersja,
        .kwotyE = {"Podatek niezapłacony od dochodu", "Maksymalna dopuszczalna pomoc publiczna",
                   "Podatek zapłacony w związku z cofnięciem"},
        .stronaF = 4,
    };
    return u;
}

// The 2023 form has two amounts in a part-E row: every box after the third comes one number
// earlier, and part F moves up onto page 3.
const UkladPitSE& UkladPitSE_4() {
    // Page 3 lists 42 and 43 for part F, which agrees with stronaF = 3 and with the shift in the
    // map below.
    static const UkladPitSE u{
        .uklad = {.version = 4,
                  .pages = {{"Strona &1", {{7, 20}, {44, 49}}},
                            {"Strona &2", {{21, 33}, {50, 57}}},
                            {"Strona &3", {{34, 35}, {37, 40}, {42, 43}, {58, 66}}}},
                  .map = {.numbers = {Usun(41, 41), Usun(68, 68), Przesun(42, 67, -1)}}},
        .klasa = "TPitSE_4Frm",
        .cechy = &TPitSE_4::Wersja,
        .kwotyE = {"Podatek należny od dochodu", "Podatek zapłacony w związku z cofnięciem"},
        .stronaF = 3,
    };
    return u;
}

namespace {

// Parameterless wrappers, because TabelaWersji takes its builder as a template argument while
// TabelaPitSE needs a layout.
BoxTable zbuduj3() { return TabelaPitSE(UkladPitSE_3()); }
BoxTable zbuduj4() { return TabelaPitSE(UkladPitSE_4()); }

OpisOkna opisOkna(const UkladPitSE& u, const BoxTable& t) {
    // ostatniePole is the table's highest box, so each version's window covers its own numbers.
    return ListyZTabeli({.tabela = &t,
                         .klasa = u.klasa,
                         .ostatniePole = t.maxBox(),
                         .szerokosc = 960,
                         .wysokosc = 760,
                         // The wheel scrolls the pages of the form's rows, not the page of part F
                         // alone.
                         .stronyKolka = {1, 2, 3}});
}

}  // namespace

const BoxTable& TabelaPitSE_3() { return TabelaWersji<zbuduj3>(); }
const BoxTable& TabelaPitSE_4() { return TabelaWersji<zbuduj4>(); }

// The binding data is built by a lambda that runs at once, while the base is being constructed and
// before FPit is bound. Nothing may touch FPit at that point; every accessor reaches the model
// only later, through the captured this.
TPitSEFrm::TPitSEFrm(const UkladPitSE& u, std::unique_ptr<ModelOkna> model, QWidget* parent)
    : TOknoZalacznika(
          opisOkna(u, *findBoxTable(form::PITSE, u.uklad.version)), std::move(model),
          [this, &u] {
              using M = TCustPitSE;
              DaneZalacznika d;
              // Hands WiazWiersze the model as a call rather than a reference, since FPit is not
              // yet bound while this lambda runs.
              const std::function<M&()> model = [this]() -> M& { return FPit; };
              // Binds rows 1 and 2; each accessor receives the model and the row r. The names here
              // match the "{r}" names of WierszB's fields, so renaming a field means renaming it
              // in both places.
              WiazWiersze<M>(
                  d, WierszB(), 1, 2, model,
                  {TekstWiersza<M>("b{r}NrZezw", [](M& m, int r) { return m.GetPrzedsiebiorca(r).NrZezw(); },
                                   [](M& m, int r, const std::string& s) { m.GetPrzedsiebiorca(r).SetNrZezw(s); }),
                   DataWiersza<M>("b{r}DataWyd", [](M& m, int r) { return m.GetPrzedsiebiorca(r).DataWyd; },
                                  [](M& m, int r, Date x) { m.GetPrzedsiebiorca(r).DataWyd = x; }),
                   DataWiersza<M>("b{r}DataRozp", [](M& m, int r) { return m.GetPrzedsiebiorca(r).DataRozp; },
                                  [](M& m, int r, Date x) { m.GetPrzedsiebiorca(r).DataRozp = x; }),
                   TekstWiersza<M>("b{r}Nazwa", [](M& m, int r) { return m.GetPrzedsiebiorca(r).Nazwa(); },
                                   [](M& m, int r, const std::string& s) { m.GetPrzedsiebiorca(r).SetNazwa(s); }),
                   TekstWiersza<M>("b{r}Nip", [](M& m, int r) { return m.GetPrzedsiebiorca(r).Nip(); },
                                   [](M& m, int r, const std::string& s) { m.GetPrzedsiebiorca(r).SetNip(s); })});
              WiazWiersze<M>(
                  d, WierszD(), 1, 2, model,
                  {TekstWiersza<M>("d{r}NrZezw", [](M& m, int r) { return m.GetBeneficjent(r).NrZezw(); },
                                   [](M& m, int r, const std::string& s) { m.GetBeneficjent(r).SetNrZezw(s); }),
                   DataWiersza<M>("d{r}DataWyd", [](M& m, int r) { return m.GetBeneficjent(r).DataWyd; },
                                  [](M& m, int r, Date x) { m.GetBeneficjent(r).DataWyd = x; }),
                   TekstWiersza<M>("d{r}Nazwa", [](M& m, int r) { return m.GetBeneficjent(r).Nazwa(); },
                                   [](M& m, int r, const std::string& s) { m.GetBeneficjent(r).SetNazwa(s); }),
                   TekstWiersza<M>("d{r}Nip", [](M& m, int r) { return m.GetBeneficjent(r).Nip(); },
                                   [](M& m, int r, const std::string& s) { m.GetBeneficjent(r).SetNip(s); })});
              // WierszE(u) carries this version's amounts, but only the permit and its date are
              // bound by name.
              WiazWiersze<M>(
                  d, WierszE(u), 1, 2, model,
                  {TekstWiersza<M>("e{r}NrZezw", [](M& m, int r) { return m.GetCofnieteZezw(r).NrZezw(); },
                                   [](M& m, int r, const std::string& s) { m.GetCofnieteZezw(r).SetNrZezw(s); }),
                   DataWiersza<M>("e{r}DataCofn", [](M& m, int r) { return m.GetCofnieteZezw(r).DataCofn; },
                                  [](M& m, int r, Date x) { m.GetCofnieteZezw(r).DataCofn = x; })});
              // Part F's permit number belongs to no row record, so it is bound as a plain text
              // under its control name.
              d.teksty.push_back({"BR_NrZezw", [this] { return FPit.NrZezwKoszty(); },
                                  [this](const std::string& s) { FPit.SetNrZezwKoszty(s); }});
              return d;
          }(),
          {}, parent),
      FPit(static_cast<TCustPitSE&>(zal())),
      uklad_(u) {
    // Unlike the other attachments' windows, Enter in a box of this one neither saves nor
    // closes it: "&Zapisz" is no default button here.
    PostBtn->setDefault(false);
}

// Reads the version's own features, not TPitSE_3's, because after the map the boxes carry the
// version's numbers.
void TPitSEFrm::PoWczytaniu() {
    const TCechyPitSE& c = *uklad_.cechy;
    const bool pierwszy = FPit.Pierwszy();
    // These are part C's typed boxes (revenue, costs and qualified income of both lines) plus part
    // F's amount; a later attachment hides them. The computed boxes stay shown.
    for (int n : {21, 22, 24, 26, 27, 29, c.KwotaF}) PokazPoleBox(kit(), n, pierwszy);
    // The text box only gets its colour set; the edit itself is hidden by name below, and that
    // step is skipped when no control of that name exists.
    UstawKolorBox(kit(), c.TekstF, pierwszy);
    if (QWidget* e = Kontrolka("BR_NrZezw")) e->setVisible(pierwszy);
}

// Runs during static initialisation; the constants keep the results, so the registration calls are
// made.
const bool zarejestrowane3 = RejestrujWersje<TPitSE_3Frm>(form::PITSE, 3, TabelaPitSE_3);
const bool zarejestrowane4 = RejestrujWersje<TPitSE_4Frm>(form::PITSE, 4, TabelaPitSE_4);

}  // namespace kalvar
