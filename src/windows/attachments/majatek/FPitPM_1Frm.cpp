/*
 * Builds and registers PIT/PM version 1. The table spans two pages of asset rows, each row on two
 * lines. The window binds each row's country, code, kind and three dates. Row r's boxes are the
 * first row's numbers 9 to 15 shifted by RozmiarWiersza per row. Its controls are named "sk" + r +
 * a suffix.
 */
#include "windows/attachments/majatek/FPitPM_1Frm.h"

#include "core/Deklar.h"
#include "model/attachments/majatek/uPitPM_1.h"
#include "shell/Wybory.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

namespace {

// Row r's box of the first row's box n, and the name of its control ("sk" + r + reszta).
int poz(int n, int r) { return n + TCustPitPM::RozmiarWiersza * (r - 1); }
// For example, nazwa(3, "Kraj") gives "sk3Kraj".
std::string nazwa(int r, const char* reszta) { return "sk" + std::to_string(r) + reszta; }

// The printed form numbers the boxes of every row 9 to 15, as the findings name them. Rows 1 and
// 2 stand on page 1, rows 3 to 5 on page 2.
BoxTable zbudujTabele() {
    // Boxes 1 to 22 go on page 1 and boxes 23 to 43 on page 2. The window description uses 43 as
    // ostatniePole.
    BoxTable t{form::PITPM, 1, {{"Strona &1", {{1, 22}}}, {"Strona &2", {{23, 43}}}}, {}};
    TableRows w(t.pages.size());
    auto& b = t.boxes;
    DodajGlowe(t, w, 1,
               {.tytul = "PIT/PM  INFORMACJA O WARTOŚCI RYNKOWEJ SKŁADNIKÓW MAJĄTKU PRZENIESIONYCH CZASOWO POZA "
                         "TERYTORIUM RZECZYPOSPOLITEJ POLSKIEJ",
                .nrRoku = 4,
                .nrLiczby = 5,
                .liczba = "5. Łączna liczba składanych załączników PIT/PM",
                .nrNazwiska = 6});
    b.push_back(Naglowek(1, w(1), "B. DANE DOTYCZĄCE SKŁADNIKÓW MAJĄTKU"));
    for (int r = 1; r <= TCustPitPM::LiczbaSkladnikow; ++r) {
        // Rows 1 and 2 go to page 1, and every later row goes to page 2.
        const int s = r <= 2 ? 1 : 2;
        // Takes r as a parameter; every call below passes the loop's r.
        const auto n = [&t](const char* reszta, int r) { return tekst(t, nazwa(r, reszta)); };
        // Each row's boxes under their own numbers, as the print numbers them.
        const auto l = [&t, r](int pierwsza, const char* opis) {
            return tekst(t, std::to_string(poz(pierwsza, r)) + ". " + opis);
        };
        b.push_back(Naglowek(s, w(s), tekst(t, "B." + std::to_string(r) + ". SKŁADNIK MAJĄTKU (" + std::to_string(r) + ")")));
        // The first line holds the country combo in columns 0 to 4, the computed code in 5 to 6
        // and the kind in 7 to 11.
        int k = w(s);
        b.push_back(Pole(BoxKind::Combo, poz(9, r), s, k, 0, l(9, "Nazwa kraju")).Nazwa(n("Kraj", r)).Dlugosc(100).Span(5));
        b.push_back(Wyliczone(poz(10, r), s, k, 5, l(10, "Kod kraju")).Nazwa(n("KodKraj", r)).Span(2));
        b.push_back(Tekst(poz(11, r), s, k, 7, l(11, "Rodzaj składnika majątku")).Nazwa(n("Rodzaj", r)).Dlugosc(100).Span(5));
        // The second line holds four boxes of three columns each: transfer date, market value,
        // return date and expected return date.
        k = w(s);
        b.push_back(Pole(BoxKind::Date, poz(12, r), s, k, 0, l(12, "Data przeniesienia")).Nazwa(n("Data_Przenies", r)).Span(3));
        b.push_back(Kwota(poz(13, r), s, k, 3, l(13, "Wartość rynkowa")).Span(3));
        b.push_back(Pole(BoxKind::Date, poz(14, r), s, k, 6, l(14, "Data powrotu")).Nazwa(n("Data_Powrotu", r)).Span(3));
        b.push_back(
            Pole(BoxKind::Date, poz(15, r), s, k, 9, l(15, "Przewidywana data powrotu")).Nazwa(n("Data_Przewid", r)).Span(3));
    }
    return t;
}

constexpr auto tabela = &TabelaWersji<zbudujTabele>;

const bool zarejestrowane = RejestrujWersje<TPitPM_1Frm>(form::PITPM, 1, tabela);

// The rows' texts and dates, reached through the window's model once it is made.
DaneZalacznika dane(const TPitPM_1Frm& o) {
    DaneZalacznika d;
    for (int r = 1; r <= TCustPitPM::LiczbaSkladnikow; ++r) {
        // Row r is looked up afresh on each call.
        const auto s = [&o, r]() -> TSkladnik_MAJ& { return o.FPit.GetSkladnik(r); };
        d.teksty.push_back({nazwa(r, "Kraj"), [s] { return s().GetKraj(); }, [s](const std::string& t) { s().SetKraj(t); }});
        // The code is bound with no setter, so it is only shown.
        d.teksty.push_back({nazwa(r, "KodKraj"), [s] { return s().GetKod(); }, {}});
        d.teksty.push_back(
            {nazwa(r, "Rodzaj"), [s] { return s().GetRodzaj(); }, [s](const std::string& t) { s().SetRodzaj(t); }});
        // The dates are plain fields of the row, read and written directly.
        d.daty.push_back({nazwa(r, "Data_Przenies"), [s] { return s().DataPrzeniesienia; },
                          [s](Date x) { s().DataPrzeniesienia = x; }});
        d.daty.push_back(
            {nazwa(r, "Data_Powrotu"), [s] { return s().DataPowrotu; }, [s](Date x) { s().DataPowrotu = x; }});
        d.daty.push_back({nazwa(r, "Data_Przewid"), [s] { return s().DataPrzewidywana; },
                          [s](Date x) { s().DataPrzewidywana = x; }});
        // Each row's country completes from SlownikKrajowZagr, with WyborKrajZagr as the choice
        // from the list.
        d.krajeZWyborem.push_back({nazwa(r, "Kraj"), SlownikKrajowZagr(), [] { return WyborKrajZagr; }});
    }
    return d;
}

}  // namespace

const BoxTable& TabelaPitPM_1() { return tabela(); }

}  // namespace kalvar

// dane(*this) runs before FPit is initialized. Its lambdas reach FPit only when called, so they
// must not be called before then.
TPitPM_1Frm::TPitPM_1Frm(QWidget* parent)
    : TOknoZalacznika(kalvar::ListyZTabeli({.tabela = &kalvar::TabelaPitPM_1(),
                                            .klasa = "TPitPM_1Frm",
                                            .ostatniePole = 43,
                                            .szerokosc = 900,
                                            .wysokosc = 720}),
                      std::make_unique<kalvar::ModelFormy<TPitPM_1>>(), kalvar::dane(*this), {}, parent),
      FPit(static_cast<TCustPitPM&>(zal())) {}
