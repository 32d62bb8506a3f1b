/*
 * Lays out and drives the PIT/DS version 6 window. Two record shapes describe one branch unit of
 * part B and one of part C. zbudujTabele repeats each shape for every unit and adds part D and the
 * branch list page, while dane binds each unit's place, kind and number to the model and shows the
 * branch's description beside them. At run time the window proposes the taxpayer's part of a
 * shared unit, opens the branch picker from the number fields and fills the list page with the
 * year's branches.
 */
#include "windows/attachments/pitds/FPitDS_6Frm.h"

#include <QLabel>

#include "core/Deklar.h"
#include "core/dictionaries/defListy.h"
#include "model/attachments/pitds/uPitDS_6.h"
#include "shell/QtText.h"
#include "shell/Wybory.h"
#include "shell/kit/FormKit.h"
#include "shell/kit/RowRecords.h"
#include "widgets/ComboEdit.h"
#include "windows/attachments/WierszeZalacznika.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

namespace {

// A field of a branch unit of part B (controls "i" + r ...) or C ("w" + r ...): the second and
// third unit are numbered by the model's own table (pierwsza: the place's box of unit r), as
// the print numbers them.
RowField pole(BoxKind k, std::string_view nazwa, int (*pierwsza)(int), int i, std::string_view opis) {
    // The box of field i in unit r is pierwsza(r) + i; e.g. if nr_Indyw(2) gave 40, the revenue of
    // unit B.2 (i = 4) would be box 44.
    return RowField::Of(k, nazwa, 0, 0, opis).Pozycja([pierwsza, i](int r) { return pierwsza(r) + i; });
}

RowRecord dzialIndyw() {
    const auto p = &TCustPitDS::nr_Indyw;
    // The order of the first three fields matters: wiaz binds fields 0, 1 and 2 as place, kind and
    // number. The label has no box; it shows the branch's description.
    return {.fields = {pole(BoxKind::Text, "i{r}Miejsce", p, 0, "Miejsce prowadzenia działu (adres)").At(0, 1, 11),
                       pole(BoxKind::Text, "i{r}Rodzaj", p, 1, "Rodzaj produkcji").At(1, 1, 5),
                       pole(BoxKind::Combo, "i{r}Numer", p, 2, "Nr działu").At(1, 6, 2).Dlugosc(2),
                       RowField::Of(BoxKind::Label, "i{r}Opis", 0, 0).At(1, 8, 4),
                       pole(BoxKind::Zlote, "", p, 3, "Rozmiar").At(2, 1, 2),
                       pole(BoxKind::Amount, "", p, 4, "Przychód").At(2, 3, 3),
                       pole(BoxKind::Amount, "", p, 5, "Koszty uzyskania przychodu").At(2, 6, 3),
                       pole(BoxKind::Computed, "", p, 6, "Dochód / strata").At(2, 9, 3)},
            .lines = 3,
            .caption = "B.{r}.",
            .captionName = "lblIndyw{r}"};
}

RowRecord dzialWspol() {
    // Offsets 4, 5 and 7 (share, total revenue, total costs) are the boxes KwotaOpuszczona
    // watches, and 6 and 8 are the taxpayer's boxes it fills.
    const auto p = &TCustPitDS::nr_Wspol;
    return {.fields = {pole(BoxKind::Text, "w{r}Miejsce", p, 0, "Miejsce prowadzenia działu (adres)").At(0, 1, 11),
                       pole(BoxKind::Text, "w{r}Rodzaj", p, 1, "Rodzaj produkcji").At(1, 1, 5),
                       pole(BoxKind::Combo, "w{r}Numer", p, 2, "Nr działu").At(1, 6, 2).Dlugosc(2),
                       RowField::Of(BoxKind::Label, "w{r}Opis", 0, 0).At(1, 8, 4),
                       pole(BoxKind::Zlote, "", p, 3, "Rozmiar").At(2, 1, 5),
                       pole(BoxKind::Percent, "", p, 4, "Udział podatnika (%)").At(2, 6, 6),
                       pole(BoxKind::Amount, "", p, 5, "Przychód ogółem").At(3, 1, 5),
                       pole(BoxKind::Amount, "", p, 6, "Przychód podatnika").At(3, 6, 6),
                       pole(BoxKind::Amount, "", p, 7, "Koszty uzyskania ogółem").At(4, 1, 5),
                       pole(BoxKind::Amount, "", p, 8, "Koszty uzyskania podatnika").At(4, 6, 6),
                       pole(BoxKind::Computed, "", p, 9, "Dochód / strata ogółem").At(5, 1, 5),
                       pole(BoxKind::Computed, "", p, 10, "Dochód / strata podatnika").At(5, 6, 6)},
            .lines = 6,
            .caption = "C.{r}.",
            .captionName = "lblWspol{r}"};
}

BoxTable zbudujTabele() {
    // A page may hold several box ranges: page 1 boxes 1–13 and 29–42, page 2 boxes 14–28 and
    // 43–64; page 3 holds no box, only the branch list.
    BoxTable t{form::PITDS,
               6,
               {{"Strona &1", {{1, 13}, {29, 42}}}, {"Strona &2", {{14, 28}, {43, 64}}}, {"Strona &3", {}}},
               {}};
    TableRows w(t.pages.size());
    auto& b = t.boxes;
    DodajGlowe(t, w, 1,
               {.tytul = "PIT/DS  INFORMACJA O WYSOKOŚCI DOCHODU (STRATY) Z DZIAŁÓW SPECJALNYCH PRODUKCJI ROLNEJ",
                .nrLiczby = 3,
                .liczba = "3. Nr załącznika",
                .nazwaLiczby = "FNrZal",
                .nrNazwiska = 4});
    b.push_back(Naglowek(1, w(1), "B. DZIAŁY SPECJALNE PROWADZONE INDYWIDUALNIE"));
    // Units 1 to LiczbaDzialow, each from the same record with r filled into the names, as in
    // i2Miejsce.
    addRows(t, w, 1, dzialIndyw(), 1, TCustPitDS::LiczbaDzialow);
    b.push_back(Naglowek(2, w(2), "C. DZIAŁY SPECJALNE PROWADZONE WSPÓLNIE LUB W SPÓŁCE"));
    addRows(t, w, 2, dzialWspol(), 1, TCustPitDS::LiczbaDzialow);
    b.push_back(Naglowek(2, w(2), "D. DOCHÓD (STRATA) Z DZIAŁÓW SPECJALNYCH PRODUKCJI ROLNEJ"));
    // Part D: the person's computed totals 25 to 28, two to a row.
    DodajWiersz(t, 2, w(2), 6, {{BoxKind::Computed, 25, "Przychód"}, {BoxKind::Computed, 26, "Koszty uzyskania przychodu"}});
    DodajWiersz(t, 2, w(2), 6, {{BoxKind::Computed, 27, "Dochód"}, {BoxKind::Computed, 28, "Strata"}});
    b.push_back(Naglowek(3, w(3), "E. DZIAŁY SPECJALNE PRODUKCJI ROLNEJ"));
    // Empty until PokazWlasne fills it with the list.
    b.push_back(Etykieta("lblDzialy", 3, w(3), 0, "").Span(0));
    return t;
}

constexpr auto tabela = &TabelaWersji<zbudujTabele>;

const bool zarejestrowane = RejestrujWersje<TPitDS_6Frm>(form::PITDS, 6, tabela);

using Dzial = TDzial_Spec& (TCustPitDS::*)(int);

// The place, kind and number of the units of one part (the record's first three fields), and the
// branch's name shown beside the number.
void wiaz(DaneZalacznika& d, TPitDS_6Frm& o, const RowRecord& rekord, Dzial dzial, std::string_view opis) {
    // Turns a getter and setter of TDzial_Spec into a row text binding that reaches unit r through
    // dzial, so one lambda serves both parts.
    const auto tekst = [dzial](std::string_view nazwa, const std::string& (TDzial_Spec::*czytaj)() const,
                               void (TDzial_Spec::*ustaw)(const std::string&)) {
        return TekstWiersza<TCustPitDS>(
            nazwa, [dzial, czytaj](TCustPitDS& m, int r) { return ((m.*dzial)(r).*czytaj)(); },
            [dzial, ustaw](TCustPitDS& m, int r, const std::string& s) { ((m.*dzial)(r).*ustaw)(s); });
    };
    // The model is reached through o.FPit each time a row is read or written.
    WiazWiersze<TCustPitDS>(d, rekord, 1, TCustPitDS::LiczbaDzialow, [&o]() -> TCustPitDS& { return o.FPit; },
                            {tekst(rekord.fields[0].name, &TDzial_Spec::GetMiejsce, &TDzial_Spec::SetMiejsce),
                             tekst(rekord.fields[1].name, &TDzial_Spec::GetRodzaj, &TDzial_Spec::SetRodzaj),
                             tekst(rekord.fields[2].name, &TDzial_Spec::GetNumer, &TDzial_Spec::SetNumer)});
    // One read-only text per unit (no setter), named like its label, e.g. i2Opis, showing its
    // branch's description.
    for (int r = 1; r <= TCustPitDS::LiczbaDzialow; ++r)
        d.teksty.push_back({rowText(opis, r), [&o, dzial, r] { return (o.FPit.*dzial)(r).GetOpis(); }, {}});
}

DaneZalacznika dane(TPitDS_6Frm& o) {
    DaneZalacznika d;
    wiaz(d, o, dzialIndyw(), &TCustPitDS::GetDzialIndyw, "i{r}Opis");
    wiaz(d, o, dzialWspol(), &TCustPitDS::GetDzialWspol, "w{r}Opis");
    return d;
}

}  // namespace

const BoxTable& TabelaPitDS_6() { return tabela(); }

}  // namespace kalvar

TPitDS_6Frm::TPitDS_6Frm(QWidget* parent)
    : TOknoZalacznika(kalvar::ListyZTabeli({.tabela = &kalvar::TabelaPitDS_6(),
                                            .klasa = "TPitDS_6Frm",
                                            .ostatniePole = 64,
                                            .szerokosc = 900,
                                            .wysokosc = 720}),
                      std::make_unique<kalvar::ModelFormy<TPitDS_6>>(), kalvar::dane(*this), {.ostrzezenia = true}, parent),
      FPit(static_cast<TCustPitDS&>(zal())) {}

// A changed share or total of a unit run with others proposes the taxpayer's revenue and costs
// from the share, before the changed box itself is handed on; an unchanged one keeps what the
// user corrected by hand.
void TPitDS_6Frm::KwotaOpuszczona(int n, const recKwota& k) {
    // Finds the shared unit whose share, total revenue or total costs is box n; e.g. with p = 50,
    // boxes 54, 55 and 57 trigger and 56 and 58 are set.
    for (int j = 1; j <= TCustPitDS::LiczbaDzialow; ++j) {
        const int p = TCustPitDS::nr_Wspol(j);
        const int udzial = p + 4, przychod = p + 5, koszty = p + 7;
        if (n != udzial && n != przychod && n != koszty) continue;
        if (!modelOkna().PoleZmienione(n, k)) break;
        // The changed box's value comes from k, an empty one counting as zero, because it is
        // handed on only below; the other two come from the model.
        const auto wartosc = [&](int m) { return m == n ? (k.Pusta ? Currency() : k.Kwota) : FPit.GetKwota(m); };
        const Currency u = wartosc(udzial), pr = wartosc(przychod), ko = wartosc(koszty);
        // A positive share and at least one positive total are needed; both taxpayer boxes are
        // then rewritten, so a zero total still yields ProcentKwoty of the share and zero.
        if (u.raw() > 0 && (pr.raw() > 0 || ko.raw() > 0)) {
            FPit.SetKwota(p + 6, ProcentKwoty(u, pr));
            FPit.SetKwota(p + 8, ProcentKwoty(u, ko));
        }
        // A box belongs to one unit at most, so the search ends at the first match.
        break;
    }
    // Reached on every path, so each left amount is handed on to the base frame.
    TOknoZalacznika::KwotaOpuszczona(n, k);
}

// The six number fields open the branch picker; the number picked is handed on as if typed.
void TPitDS_6Frm::WyborZListy(TComboEdit* kontrolka) {
    // With no picker, or the pick cancelled, the field keeps its text.
    if (!WyborNrDzialu || WyborNrDzialu->Wybierz(kontrolka->text()) != kalvar::mrOk) return;
    kontrolka->setText(WyborNrDzialu->WybranyKod);
    TekstOpuszczony(kontrolka);
}

// The year's branches on the page that lists them: a row each with its number, name and unit
// of measure.
void TPitDS_6Frm::PokazWlasne() {
    auto* l = kit().control<QLabel>("lblDzialy");
    if (!l) return;
    // Each cell's text is HTML-escaped, since the label renders rich text.
    const auto komorka = [](const std::string& s) { return QStringLiteral("<td>%1</td>").arg(kalvar::qs(s).toHtmlEscaped()); };
    QString tabela = QStringLiteral("<table cellspacing=\"2\" cellpadding=\"2\"><tr><th align=\"left\">Nr działu</th>"
                                    "<th align=\"left\">Dział specjalny produkcji rolnej</th>"
                                    "<th align=\"left\">Jednostka miary</th></tr>");
    // One row for each entry of the year's list, in the list's order.
    for (const kalvar::CodeEntry& e : ListaDzialowSpec)
        tabela += QStringLiteral("<tr>") + komorka(e.Kod) + komorka(e.Nazwa) + komorka(e.Jednostka) + QStringLiteral("</tr>");
    l->setTextFormat(Qt::RichText);
    l->setText(tabela + QStringLiteral("</table>"));
}
