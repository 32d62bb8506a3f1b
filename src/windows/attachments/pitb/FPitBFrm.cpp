/*
 * Builds the PIT/B box tables for versions 20 and 21, their window descriptions, the model
 * bindings, and the share table used to fill the taxpayer's parts. Version 21 reuses version 20's
 * boxes and pages under its own version number. When an amount box is left, KwotaOpuszczona first
 * fills the taxpayer's revenue and cost parts from the share table, then hands the amount to the
 * base. PokazWlasne shows boxes 7, 8, 34..36 and the memo only on the person's attachment number
 * 1.
 */
#include "windows/attachments/pitb/FPitBFrm.h"

#include <QWidget>

#include "core/Deklar.h"
#include "core/StrFun.h"
#include "shell/kit/BoxProcedures.h"
#include "shell/kit/RowRecords.h"
#include "windows/attachments/UdzialSpolki.h"
#include "windows/attachments/WierszeZalacznika.h"

namespace kalvar {

namespace {

// Short names for the box kinds used throughout.
constexpr BoxKind W = BoxKind::Computed;
constexpr BoxKind K = BoxKind::Amount;
// Partnership 2's boxes follow partnership 1's at this distance (38 is 11, ..., 48 is 21).
constexpr int kOdstep = 27;

// A partnership: its name, the taxpayer's share and its NIP; the revenue and costs of the
// partnership and the taxpayer's parts of them; the income and loss of both, computed.
RowRecord WierszSpolki() {
    return {.fields = {RowField::Of(BoxKind::Text, "sp{r}Nazwa", 11, kOdstep, "Nazwa pełna spółki").At(0, 1, 6),
                       RowField::Of(BoxKind::Percent, "", 12, kOdstep, "Udział podatnika w przychodach spółki [%]").At(0, 7, 2),
                       RowField::Of(BoxKind::Masked, "sp{r}Nip", 13, kOdstep, "Numer identyfikacyjny spółki NIP", "9999999999;0;_")
                           .At(0, 9, 3)
                           .Dlugosc(10),
                       RowField::Of(K, "", 14, kOdstep, "Przychód spółki").At(1, 0, 3),
                       RowField::Of(K, "", 15, kOdstep, "Przychód przypadający na podatnika").At(1, 3, 3),
                       RowField::Of(K, "", 16, kOdstep, "Koszty spółki").At(1, 6, 3),
                       RowField::Of(K, "", 17, kOdstep, "Koszty przypadające na podatnika").At(1, 9, 3),
                       RowField::Of(W, "", 18, kOdstep, "Dochód spółki").At(2, 0, 3),
                       RowField::Of(W, "", 19, kOdstep, "Dochód przypadający na podatnika").At(2, 3, 3),
                       RowField::Of(W, "", 20, kOdstep, "Strata spółki").At(2, 6, 3),
                       RowField::Of(W, "", 21, kOdstep, "Strata przypadająca na podatnika").At(2, 9, 3)},
            .lines = 3,
            .caption = "C.{r}.",
            .captionName = "lblSpolka{r}"};
}

// Revenue, costs, income and loss.
void czworka(BoxTable& t, int strona, int r, int n, std::string_view dochod, std::string_view strata) {
    // Four computed boxes n..n+3 in one row, each spanning 3 of the 12 columns.
    DodajWiersz(t, strona, r, 3, {{W, n, "Przychód"}, {W, n + 1, "Koszty uzyskania przychodu"}, {W, n + 2, dochod}, {W, n + 3, strata}});
}

BoxTable zbuduj20() {
    // Page 1 holds boxes 1..25 and partnership 2's boxes 38..48; page 2 holds 26..37.
    BoxTable t{form::PITB, 20, {{"Strona &1", {{1, 25}, {38, 48}}}, {"Strona &2", {{26, 37}}}}, {}};
    TableRows w(t.pages.size());
    auto& b = t.boxes;
    // Year in box 2, the attachment number in box 3 (named FNrZal), the surname from box 4.
    DodajGlowe(t, w, 1,
               {.tytul = "PIT/B  INFORMACJA O WYSOKOŚCI DOCHODU (STRATY) Z POZAROLNICZEJ DZIAŁALNOŚCI GOSPODARCZEJ",
                .nrRoku = 2,
                .nrLiczby = 3,
                .liczba = "3. Nr załącznika",
                .nazwaLiczby = "FNrZal",
                .nrNazwiska = 4});
    b.push_back(Naglowek(1, w(1), "B. DZIAŁALNOŚĆ WYKONYWANA SAMODZIELNIE (wypełnia się tylko w załączniku nr 1)"));
    // Revenue 7 and costs 8 are typed; income 9 and loss 10 are computed from them.
    DodajWiersz(t, 1, w(1), 3,
                {{K, 7, "Przychód"}, {K, 8, "Koszty uzyskania przychodu"}, {W, 9, "Dochód (poz. 7 – poz. 8)"}, {W, 10, "Strata (poz. 8 – poz. 7)"}});
    b.push_back(Naglowek(1, w(1), "C. DZIAŁALNOŚĆ PROWADZONA W FORMIE SPÓŁKI"));
    // Both partnerships, records 1 and 2, go on page 1.
    addRows(t, w, 1, WierszSpolki(), 1, 2);
    b.push_back(Naglowek(1, w(1), "D. DOCHÓD (STRATA) Z DZIAŁALNOŚCI – RAZEM (wypełnia się tylko w załączniku nr 1)"));
    b.push_back(Naglowek(1, w(1), "D.1. Razem ze wszystkich załączników PIT/B"));
    // Part D.1 takes boxes 22..25.
    czworka(t, 1, w(1), 22, "Dochód", "Strata");

    b.push_back(Naglowek(2, w(2), "D.2. Dochód z kwalifikowanych praw własności intelektualnej opodatkowany stawką 5% (z PIT/IP)"));
    DodajWiersz(t, 2, w(2), 3,
                {{W, 26, "Dochód z kwalifikowanych praw opodatkowany stawką 5%"},
                 {W, 27, "Strata po zmniejszeniu"},
                 {W, 28, "Dochód do doliczenia"},
                 {W, 29, "Dochód po doliczeniu"}});
    b.push_back(Naglowek(2, w(2), "D.3. Do przeniesienia do zeznania"));
    // Part D.3 takes boxes 30..33.
    czworka(t, 2, w(2), 30, "Dochód", "Strata");
    b.push_back(Naglowek(2, w(2), "E. PRZYCHODY I KOSZTY OKRESU ZAWIESZENIA DZIAŁALNOŚCI (wypełnia się tylko w załączniku nr 1)"));
    DodajWiersz(t, 2, w(2), 3, {{K, 34, "Przychód"}, {K, 35, "Koszty uzyskania przychodu"}});
    b.push_back(Naglowek(2, w(2), "F. SKŁADKI NA UBEZPIECZENIA SPOŁECZNE ZALICZONE DO KOSZTÓW"));
    DodajWiersz(t, 2, w(2), 6, {{K, 36, "Składki zaliczone do kosztów, nieodliczone od dochodu"}});
    b.push_back(Naglowek(2, w(2), "G. INFORMACJA O OKRESACH ZAWIESZENIA DZIAŁALNOŚCI"));
    // Named FOpis, which daneB binds and PokazWlasne shows or hides.
    b.push_back(Pole(BoxKind::Memo, 37, 2, w(2, 3), 0, "37. Okresy zawieszenia wykonywania działalności").Nazwa("FOpis").Span(0));
    return t;
}

// The 2023 form is the 2022 form under another version.
BoxTable zbuduj21() { return deriveBoxTable(TabelaPitB_20(), form::PITB, 21, TabelaPitB_20().pages, VersionMap{}); }

// Boxes 7..8 and 34..37 are greyed according to the exceptions.
OpisOkna opis(const BoxTable& t, std::string_view klasa) {
    return ListyZTabeli({.tabela = &t,
                         .klasa = klasa,
                         .ostatniePole = 48,
                         .szerokosc = 1000,
                         .wysokosc = 760,
                         // Typed in only on attachment number 1.
                         .wyjatki = {.szare = {{7, 8}, {34, 37}}}});
}

// Binds each partnership's name and NIP for records 1 and 2 through the model's GetSpolka(r), and
// the memo text.
DaneZalacznika daneB(TPitBFrm& o) {
    DaneZalacznika d;
    const std::function<TCustPitB&()> model = [&o]() -> TCustPitB& { return o.FPit; };
    WiazWiersze<TCustPitB>(
        d, WierszSpolki(), 1, 2, model,
        {TekstWiersza<TCustPitB>(
             "sp{r}Nazwa", [](TCustPitB& m, int r) { return m.GetSpolka(r).GetNazwa(); },
             [](TCustPitB& m, int r, const std::string& s) { m.SetNazwaSpolki(r, s); }),
         TekstWiersza<TCustPitB>(
             "sp{r}Nip", [](TCustPitB& m, int r) { return m.GetSpolka(r).GetNip(); },
             [](TCustPitB& m, int r, const std::string& s) { m.SetNipSpolki(r, s); })});
    d.teksty.push_back({"FOpis", [&o] { return LinieMemo(o.FPit.ZawieszInfo); },
                        [&o](const std::string& s) { o.FPit.ZawieszInfo = Linie(s); }});
    return d;
}

// The share, then the revenue and the costs with the taxpayer's parts, of both partnerships.
const std::vector<PolaUdzialu>& udzialy() {
    // Partnership 1 has share 12 with pairs (14, 15) and (16, 17). Partnership 2 has share 39 with
    // pairs (41, 42) and (43, 44). The table is built once, on the first call.
    static const std::vector<PolaUdzialu> u{{12, {{14, 15}, {16, 17}}},
                                            {12 + kOdstep, {{14 + kOdstep, 15 + kOdstep}, {16 + kOdstep, 17 + kOdstep}}}};
    return u;
}

}  // namespace

TPitBFrm::TPitBFrm(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, QWidget* parent)
    : TOknoZalacznika(opis, std::move(model), daneB(*this), {}, parent),
      FPit(static_cast<TCustPitB&>(zal())) {}

void TPitBFrm::KwotaOpuszczona(int n, const recKwota& k) {
    // The parts filled before the box's own value goes in, so that its recompute takes them.
    WypelnijZUdzialu(FPit, udzialy(), n, k);
    TOknoZalacznika::KwotaOpuszczona(n, k);
}

void TPitBFrm::PokazWlasne() {
    // The model decides which attachment is number 1.
    const bool pierwszy = FPit.Pierwszy();
    // Part B and the amounts of E and F are shown only on attachment number 1.
    for (int n : {7, 8, 34, 35, 36}) PokazPoleBox(kit(), n, pierwszy);
    // The memo, box 37, is handled by its control and its colour instead.
    if (QWidget* opis = Kontrolka("FOpis")) opis->setVisible(pierwszy);
    Kolor(37, pierwszy);
}

const BoxTable& TabelaPitB_20() { return TabelaWersji<zbuduj20>(); }
const BoxTable& TabelaPitB_21() { return TabelaWersji<zbuduj21>(); }
OpisOkna OpisPitB_20() { return opis(TabelaPitB_20(), "TPitB_20Frm"); }
OpisOkna OpisPitB_21() { return opis(TabelaPitB_21(), "TPitB_21Frm"); }

// One registration per version, each with its own window class and table.
const bool zarejestrowane20 = RejestrujWersje<TPitB_20Frm>(form::PITB, 20, TabelaPitB_20);
const bool zarejestrowane21 = RejestrujWersje<TPitB_21Frm>(form::PITB, 21, TabelaPitB_21);

}  // namespace kalvar
