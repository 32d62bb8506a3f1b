/*
 * Builds the PIT-28/B box tables for versions 19 and 20, their window descriptions, and the model
 * bindings both version windows share. zbuduj19 lays out the header, the attachment count, and
 * each partnership as a data-and-revenue record and a taxpayer's-part record, with part D and the
 * suspension memo on page 2. zbuduj20 derives from the version-19 table: the taxpayer's parts by
 * rate become typed amounts and each partnership gains a fill button. The constructor binds names,
 * NIPs and the memo, and connects the buttons only for a version-20 model. PokazWlasne ties the
 * memo to attachment number 1.
 */
#include "windows/attachments/pitb/FPit28BFrm.h"

#include <QWidget>
#include <array>
#include <string>

#include "core/Deklar.h"
#include "core/StrFun.h"
#include "shell/kit/RowRecords.h"
#include "windows/attachments/WierszeZalacznika.h"

namespace kalvar {

namespace {

// Short names for the two box kinds the rate rows use.
constexpr BoxKind W = BoxKind::Computed;
constexpr BoxKind K = BoxKind::Amount;
// Partnership 2's boxes follow partnership 1's at this distance (67 is 7, ..., 107 is 47).
constexpr int kOdstep = 60;
// The rate count comes from the model; kStawki below is sized by it and carries one heading per
// rate.
constexpr int kStawek = TCustPit28B::LiczbaStawek;
// The rate columns stand from this column of the grid on, one column each.
constexpr int kKolumna = 3;
constexpr std::array<std::string_view, kStawek> kStawki{"3%", "5,5%", "8,5%", "10%", "12%", "12,5%", "14%", "15%", "17%"};

// A line of the rates' headings, and two rows of amounts by rate (row 1 from box `wiersz1`, row 2
// from `wiersz2`) with their words, from line `linia` of a record on.
void stawki(std::vector<RowField>& f, int linia, int wiersz1, int wiersz2, BoxKind rodzaj, std::string_view slowa1,
            std::string_view slowa2) {
    // One heading per rate, at columns kKolumna, kKolumna+1 and so on.
    for (int k = 0; k < kStawek; ++k)
        f.push_back(RowField::Of(BoxKind::Heading, "", 0, 0, kStawki[static_cast<std::size_t>(k)]).At(linia, kKolumna + k));
    // The row's words sit in the first kKolumna columns, left of the rate columns.
    f.push_back(RowField::Of(BoxKind::Heading, "", 0, 0, slowa1).At(linia + 1, 0, kKolumna));
    f.push_back(RowField::Of(BoxKind::Heading, "", 0, 0, slowa2).At(linia + 2, 0, kKolumna));
    for (int k = 0; k < kStawek; ++k) {
        // Rate k of row 1 is box wiersz1+k, shifted by kOdstep for partnership 2. For example,
        // WierszSpolki's row 1 gives boxes 11..19 for partnership 1 and 71..79 for partnership 2.
        f.push_back(RowField::Of(rodzaj, "", wiersz1 + k, kOdstep).At(linia + 1, kKolumna + k));
        f.push_back(RowField::Of(rodzaj, "", wiersz2 + k, kOdstep).At(linia + 2, kKolumna + k));
    }
}

// A partnership: its name, NIP and the taxpayer's share; its revenue in all and by rate.
RowRecord WierszSpolki() {
    RowRecord r{.fields = {RowField::Of(BoxKind::Text, "FNazwa{r}", 7, kOdstep, "Nazwa pełna spółki").At(0, 1, 7),
                           RowField::Of(BoxKind::Masked, "FNip{r}", 8, kOdstep, "Numer identyfikacyjny spółki NIP", "9999999999;0;_")
                               .At(0, 8, 4)
                               .Dlugosc(10),
                           RowField::Of(BoxKind::Percent, "", 9, kOdstep, "Udział podatnika w przychodach spółki [%]").At(1, 0, 4),
                           RowField::Of(W, "", 10, kOdstep, "Przychody spółki ogółem").At(1, 4, 4)},
                .lines = 5,
                .caption = "C.{r}.",
                .captionName = "lblSpolka{r}"};
    stawki(r.fields, 2, 11, 20, K, "Przychody spółki – wiersz 1", "wiersz 2 (art. 17 ustawy)");
    return r;
}

// The taxpayer's part of a partnership's revenue, in all and by rate (computed in the 2022
// layout; the 2023 table types them in).
RowRecord WierszCzesci() {
    // Box 29 is the taxpayer's total, and the rates below are boxes 30..38 and 39..47. With
    // kOdstep these become 89, 90..98 and 99..107 for partnership 2.
    RowRecord r{.fields = {RowField::Of(BoxKind::Label, "lblCzesc{r}", 0, 0,
                                        "Przychody przypadające na podatnika według stawek ryczałtu")
                               .At(0, 0, 9),
                           RowField::Of(W, "", 29, kOdstep, "Przychody przypadające na podatnika ogółem").At(1, 0, 4)},
                .lines = 5};
    stawki(r.fields, 2, 30, 39, W, "Przychody podatnika – wiersz 1", "wiersz 2");
    return r;
}

BoxTable zbuduj19() {
    // Page 1 holds boxes 1..47 and partnership 2's data (67..88); page 2 holds part D and the memo
    // (48..66) and partnership 2's parts (89..107).
    BoxTable t{form::PIT28B, 19, {{"Strona &1", {{1, 47}, {67, 88}}}, {"Strona &2", {{48, 66}, {89, 107}}}}, {}};
    TableRows w(t.pages.size());
    auto& b = t.boxes;
    DodajGlowe(t, w, 1,
               {.tytul = "PIT-28/B  INFORMACJA O PRZYCHODACH Z DZIAŁALNOŚCI PROWADZONEJ W FORMIE SPÓŁKI",
                .nrRoku = 2,
                .nrNazwiska = 3});
    b.push_back(Naglowek(1, w(1), "B. LICZBA ZAŁĄCZNIKÓW"));
    // Box 6 is computed, under the name FLiczZal.
    b.push_back(Wyliczone(6, 1, w(1), 0, "6. Liczba składanych załączników PIT-28/B").Nazwa("FLiczZal").Span(6));
    b.push_back(Naglowek(1, w(1), "C.1. DANE SPÓŁKI I PRZYCHODY"));
    // Partnership 1 takes both its records on page 1.
    addRows(t, w, 1, WierszSpolki(), 1, 1);
    addRows(t, w, 1, WierszCzesci(), 1, 1);
    b.push_back(Naglowek(1, w(1), "C.2. DANE SPÓŁKI I PRZYCHODY"));
    // Partnership 2's data stays on page 1, and its taxpayer's parts go to page 2 after a
    // continuation heading.
    addRows(t, w, 1, WierszSpolki(), 2, 2);
    b.push_back(Naglowek(2, w(2), "C.2. DANE SPÓŁKI I PRZYCHODY – ciąg dalszy"));
    addRows(t, w, 2, WierszCzesci(), 2, 2);

    b.push_back(Naglowek(2, w(2), "D. PRZYCHODY PODATNIKA ZE WSZYSTKICH SPÓŁEK (wypełnia się tylko w załączniku nr 1)"));
    // Part D has no fixed fields, only the rate rows: boxes 48..56 and 57..65. It is placed as
    // record 1 only, so kOdstep never applies.
    RowRecord d{.fields = {}, .lines = 3};
    stawki(d.fields, 0, 48, 57, W, "Suma poz. 30-38", "Suma poz. 39-47");
    addRows(t, w, 2, d, 1, 1);
    // Named Zawiesz_Info, which dane28B binds and PokazWlasne shows or hides.
    b.push_back(Pole(BoxKind::Memo, 66, 2, w(2, 3), 0, "66. Okresy zawieszenia działalności spółki").Nazwa("Zawiesz_Info").Span(0));
    return t;
}

// The 2023 form: the taxpayer's parts typed in, each partnership's with its button that fills
// them from the share.
BoxTable zbuduj20() {
    // The version-19 table is the base; only the changes below differ.
    const BoxTable& base = TabelaPit28B_19();
    std::vector<BoxDef> przyciski;
    // Finds the lblCzesc1 and lblCzesc2 labels WierszCzesci made. A button is placed on the same
    // page and row at column 9, under the name the constructor connects.
    for (const BoxDef& d : base.boxes)
        for (const auto& [etykieta, nazwa] : {std::pair{"lblCzesc1", "WstawPrzych_SpolkaA"}, std::pair{"lblCzesc2", "WstawPrzych_SpolkaB"}})
            if (d.name == etykieta) przyciski.push_back(Przycisk(0, d.page, d.row, 9, nazwa, "Wstaw wg stawki ->").Span(3));
    // Boxes 30..47 and 90..107 are the taxpayer's parts by rate. The totals 29 and 89 stay as they
    // are.
    const auto czesc = [](int n) { return (n >= 30 && n <= 47) || (n >= 30 + kOdstep && n <= 47 + kOdstep); };
    return deriveBoxTable(
        base, form::PIT28B, 20, base.pages,
        [&czesc](BoxTable&, BoxDef d) -> std::optional<BoxDef> {
            // Only computed part boxes become amounts. Every box is returned, so none is dropped.
            if (czesc(d.nr) && d.kind == W) d.kind = K;
            return d;
        },
        przyciski);
}

// Both versions share this description and differ only in table and class name.
OpisOkna opis(const BoxTable& t, std::string_view klasa) {
    return ListyZTabeli({.tabela = &t,
                         .klasa = klasa,
                         .ostatniePole = 107,
                         .szerokosc = 1100,
                         .wysokosc = 760,
                         // The suspension periods are typed only on attachment number 1.
                         .wyjatki = {.szare = {{66, 66}}}});
}

DaneZalacznika dane28B(TPit28BFrm& o) {
    DaneZalacznika d;
    // Reads o.FPit at call time, since FPit is bound only after the base constructor returns.
    const std::function<TCustPit28B&()> model = [&o]() -> TCustPit28B& { return o.FPit; };
    // Binds records 1 and 2. For the NIP, the third function gives the model's note for that
    // partnership's NIP.
    WiazWiersze<TCustPit28B>(
        d, WierszSpolki(), 1, 2, model,
        {TekstWiersza<TCustPit28B>(
             "FNazwa{r}", [](TCustPit28B& m, int r) { return r == 1 ? m.Nazwa1() : m.Nazwa2(); },
             [](TCustPit28B& m, int r, const std::string& s) { m.SetNazwaSpolki(r, s); }),
         TekstWiersza<TCustPit28B>(
             "FNip{r}", [](TCustPit28B& m, int r) { return r == 1 ? m.Nip1() : m.Nip2(); },
             [](TCustPit28B& m, int r, const std::string& s) { m.SetNipSpolki(r, s); },
             [](TCustPit28B& m, int r) { return r == 1 ? &m.UwagaNip1() : &m.UwagaNip2(); })});
    // The memo is shown as joined lines (LinieMemo) and stored back split into lines (Linie).
    d.teksty.push_back({"Zawiesz_Info", [&o] { return LinieMemo(o.FPit.ZawieszInfo); },
                        [&o](const std::string& s) { o.FPit.ZawieszInfo = Linie(s); }});
    return d;
}

}  // namespace

TPit28BFrm::TPit28BFrm(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, QWidget* parent)
    : TOknoZalacznika(opis, std::move(model), dane28B(*this), {}, parent),
      FPit(static_cast<TCustPit28B&>(zal())) {
    // Only a TPit28B_20 model has the fill functions. On version 19 nothing is connected, matching
    // a table that has no buttons.
    if (auto* m = dynamic_cast<TPit28B_20*>(&FPit)) {
        // The comma runs the fill first, then PokazKwoty redisplays the amounts it changed.
        PodlaczPrzycisk("WstawPrzych_SpolkaA", [this, m] { m->WstawPrzych_SpolkaA(), PokazKwoty(); });
        PodlaczPrzycisk("WstawPrzych_SpolkaB", [this, m] { m->WstawPrzych_SpolkaB(), PokazKwoty(); });
    }
}

void TPit28BFrm::PokazWlasne() {
    // The attachment number is compared as the string "1".
    const bool pierwszy = FPit.GetNrZal() == "1";
    if (QWidget* opis = Kontrolka("Zawiesz_Info")) opis->setVisible(pierwszy);
    // Box 66 takes the colour for typed or grey according to the same test.
    Kolor(66, pierwszy);
}

const BoxTable& TabelaPit28B_19() { return TabelaWersji<zbuduj19>(); }
const BoxTable& TabelaPit28B_20() { return TabelaWersji<zbuduj20>(); }
OpisOkna OpisPit28B_19() { return opis(TabelaPit28B_19(), "TPit28B_19Frm"); }
OpisOkna OpisPit28B_20() { return opis(TabelaPit28B_20(), "TPit28B_20Frm"); }

// One registration per version, each with its own window class and table.
const bool zarejestrowane19 = RejestrujWersje<TPit28B_19Frm>(form::PIT28B, 19, TabelaPit28B_19);
const bool zarejestrowane20 = RejestrujWersje<TPit28B_20Frm>(form::PIT28B, 20, TabelaPit28B_20);

}  // namespace kalvar
