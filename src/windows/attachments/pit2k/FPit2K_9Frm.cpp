/*
 * Builds the box table of PIT-2K version 9, registers the window class for that form and version,
 * and builds the window from the table. The table lays out the persons' data, the kind of
 * investment as one box of four ticks, the expenses, the years, the loan and the signer's name,
 * all on one page. The constructor turns the table into a window description and creates the
 * version-9 model. It then binds the four ticks and the signer's text to the model through FPit,
 * the attachment the base holds cast to TCustPit2K.
 */
#include "windows/attachments/pit2k/FPit2K_9Frm.h"

#include "core/Deklar.h"
#include "model/attachments/pit2k/uPit2K_9.h"
#include "windows/attachments/TabelaZalacznika.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

namespace {

// The printed form numbers its boxes one less than the model keeps the persons' data: the
// taxpayer's surname is 3 (the model's 4), the spouse's 6 (the model's 7). The frames carry the
// printed numbers; the table of box controls the model's.
BoxTable zbudujTabele() {
    // One page, "Strona &1", holding boxes 1 to 18.
    BoxTable t{form::PIT2K, 9, {{"Strona &1", {{1, 18}}}}, {}};
    auto& b = t.boxes;
    // Each w(1) call gives the next row of page 1, so boxes meant to share a row keep that row in
    // r.
    TableRows w(t.pages.size());
    PodatnikZalacznika(t, w, "Dane podatnika", 3);
    MalzonekZalacznika(t, w, "Dane małżonka", 6);
    b.push_back(Naglowek(1, w(1), "Informacja o inwestycji mieszkaniowej"));
    // The four '|'-separated choices are the ticks the constructor binds as F9_1 to F9_4.
    b.push_back(Kratki(9, 1, w(1), 0, "9. Rodzaj inwestycji",
                       "1. budowa budynku mieszkalnego|"
                       "2. wkład budowlany do spółdzielni mieszkaniowej w celu uzyskania nowo wybudowanego lokalu|"
                       "3. zakup nowo wybudowanego budynku mieszkalnego lub lokalu od gminy lub inwestora|"
                       "4. nadbudowa lub rozbudowa budynku albo przebudowa budynku niemieszkalnego lub "
                       "pomieszczenia na lokal mieszkalny")
                    .Span(0)
                    .Dlugosc(1));
    // Boxes 10 and 11 share this row, at columns 0 and 6, each spanning 6.
    int r = w(1);
    b.push_back(Kwota(10, 1, r, 0, "10. Wydatki poniesione na inwestycję ogółem").Span(6));
    b.push_back(Kwota(11, 1, r, 6, "11. W tym wydatki udokumentowane fakturami VAT sprzedawców niezwolnionych od VAT").Span(6));
    r = w(1);
    b.push_back(Pole(BoxKind::Year, 12, 1, r, 0, "12. Rok rozpoczęcia inwestycji").Span(3));
    b.push_back(Pole(BoxKind::Year, 13, 1, r, 3, "13. Rok zakończenia inwestycji").Span(3));
    b.push_back(Naglowek(1, w(1), "Kredyt mieszkaniowy"));
    r = w(1);
    b.push_back(Pole(BoxKind::Year, 14, 1, r, 0, "14. Rok udzielenia kredytu").Span(3));
    b.push_back(Kwota(15, 1, r, 3, "15. Kwota kredytu").Span(3));
    b.push_back(Naglowek(1, w(1), "Podpis"));
    // The name FPelnomocnik is how the constructor's text binding finds this box.
    b.push_back(Tekst(18, 1, w(1), 0, "18. Imię i nazwisko osoby reprezentującej podatnika lub małżonka")
                    .Nazwa("FPelnomocnik")
                    .Dlugosc(80)
                    .Span(8));
    return t;
}

// The same function serves the registration below and TabelaPit2K_9, so both see the same table.
constexpr auto tabela = &TabelaWersji<zbudujTabele>;

// Kept in a namespace-scope bool so the registration runs when this file's statics are
// initialised.
const bool zarejestrowane = RejestrujWersje<TPit2K_9Frm>(form::PIT2K, 9, tabela);

}  // namespace

const BoxTable& TabelaPit2K_9() { return tabela(); }

}  // namespace kalvar

TPit2K_9Frm::TPit2K_9Frm(QWidget* parent)
    : TOknoZalacznika(kalvar::ListyZTabeli({.tabela = &kalvar::TabelaPit2K_9(),
                                            .klasa = "TPit2K_9Frm",
                                            .ostatniePole = 18,
                                            .szerokosc = 900,
                                            .wysokosc = 640,
                                            // The kind of investment has no entry.
                                            .wyjatki = {.bezWpisu = {{9, 9}}}}),
                      std::make_unique<kalvar::ModelFormy<TPit2K_9>>(),
                      [this] {
                          kalvar::DaneZalacznika d;
                          // i from 1 to 4 names the ticks F9_1..F9_4, each reading and setting the
                          // model's investment kind i.
                          for (int i = 1; i <= 4; ++i)
                              d.znaczniki.push_back({"F9_" + std::to_string(i), [this, i] { return FPit.GetRodzInw(i); },
                                                     [this, i](bool c) { FPit.SetRodzInw(i, c); }});
                          d.teksty.push_back({"FPelnomocnik", [this] { return FPit.GetPelnomocnik(); },
                                              [this](const std::string& s) { FPit.SetPelnomocnik(s); }});
                          return d;
                      }(),
                      {}, parent),
      FPit(static_cast<TCustPit2K&>(zal())) {}
