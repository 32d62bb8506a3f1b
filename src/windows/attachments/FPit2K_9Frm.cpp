/*
 * Builds the box table of PIT/2K version 9, exposes it through TabelaPit2K_9 and registers the
 * window class TPit2K_9Frm for that form and version. The window is built from a description made
 * from the table, a ModelFormy<TPit2K_9> model, and bindings that tie the four investment-kind
 * flags and the representative's name to the TCustPit2K behind the window.
 */
#include "windows/attachments/FPit2K_9Frm.h"

#include "core/Deklar.h"
#include "model/attachments/uPit2K_9.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

namespace {

// The printed form numbers its boxes one less than the model keeps the persons' data: the
// taxpayer's surname is 3 (the model's 4), the spouse's 6 (the model's 7). The frames carry the
// printed numbers; the table of box controls the model's.
BoxTable zbudujTabele() {
    // One page, "Strona &1", holds boxes 1 to 18; the constructor's .ostatniePole is the same 18.
    BoxTable t{form::PIT2K, 9, {{"Strona &1", {{1, 18}}}}, {}};
    auto& b = t.boxes;
    b.push_back(Naglowek(1, 0, "Dane podatnika"));
    b.push_back(Wyliczone(1, 1, 1, 0, "1. Identyfikator podatkowy NIP / numer PESEL podatnika").Nazwa("lblNip").Span(6));
    // A row fills twelve columns: box 3 starts at column 0 and spans 5, box 4 starts at 5 and
    // spans 4, and box 5 starts at 9 and spans 3 (5+4+3=12).
    b.push_back(Wyliczone(3, 1, 2, 0, "3. Nazwisko").Nazwa("lblNazwisko").Span(5));
    b.push_back(Wyliczone(4, 1, 2, 5, "4. Pierwsze imię").Nazwa("lblImie").Span(4));
    b.push_back(Wyliczone(5, 1, 2, 9, "5. Data urodzenia").Nazwa("lblDataUr").Span(3));
    b.push_back(Naglowek(1, 3, "Dane małżonka"));
    // Box 2 is laid out after boxes 3 to 5, on row 4 under the spouse's heading; its Dlugosc of 11
    // matches the eleven places of its mask.
    b.push_back(Pole(BoxKind::Masked, 2, 1, 4, 0, "2. Identyfikator podatkowy NIP / numer PESEL małżonka")
                    .Nazwa("Mal_NipPes").Format("99999999999;0;_").Dlugosc(11).Span(6));
    b.push_back(Tekst(6, 1, 5, 0, "6. Nazwisko").Nazwa("Mal_Nazwisko").Dlugosc(81).Span(5));
    b.push_back(Tekst(7, 1, 5, 5, "7. Pierwsze imię").Nazwa("Mal_Imie").Dlugosc(30).Span(4));
    b.push_back(Pole(BoxKind::Date, 8, 1, 5, 9, "8. Data urodzenia").Nazwa("Mal_DataUr").Span(3));
    b.push_back(Naglowek(1, 6, "Informacja o inwestycji mieszkaniowej"));
    // The four options are one string split at '|'; the constructor binds four flags for this box,
    // F9_1 to F9_4.
    b.push_back(Kratki(9, 1, 7, 0, "9. Rodzaj inwestycji",
                       "1. budowa budynku mieszkalnego|"
                       "2. wkład budowlany do spółdzielni mieszkaniowej w celu uzyskania nowo wybudowanego lokalu|"
                       "3. zakup nowo wybudowanego budynku mieszkalnego lub lokalu od gminy lub inwestora|"
                       "4. nadbudowa lub rozbudowa budynku albo przebudowa budynku niemieszkalnego lub "
                       "pomieszczenia na lokal mieszkalny")
                    .Span(0)
                    .Dlugosc(1));
    // Boxes 10 and 11 share row 8, each six columns wide, at columns 0 and 6.
    b.push_back(Kwota(10, 1, 8, 0, "10. Wydatki poniesione na inwestycję ogółem").Span(6));
    b.push_back(Kwota(11, 1, 8, 6, "11. W tym wydatki udokumentowane fakturami VAT sprzedawców niezwolnionych od VAT").Span(6));
    b.push_back(Pole(BoxKind::Year, 12, 1, 9, 0, "12. Rok rozpoczęcia inwestycji").Span(3));
    b.push_back(Pole(BoxKind::Year, 13, 1, 9, 3, "13. Rok zakończenia inwestycji").Span(3));
    b.push_back(Naglowek(1, 10, "Kredyt mieszkaniowy"));
    b.push_back(Pole(BoxKind::Year, 14, 1, 11, 0, "14. Rok udzielenia kredytu").Span(3));
    b.push_back(Kwota(15, 1, 11, 3, "15. Kwota kredytu").Span(3));
    b.push_back(Naglowek(1, 12, "Podpis"));
    // Its name, FPelnomocnik, is also the key of the constructor's text binding.
    b.push_back(Tekst(18, 1, 13, 0, "18. Imię i nazwisko osoby reprezentującej podatnika lub małżonka")
                    .Nazwa("FPelnomocnik")
                    .Dlugosc(80)
                    .Span(8));
    return t;
}

constexpr auto tabela = &TabelaWersji<zbudujTabele>;

// The call runs while the program's statics are initialized; the bool only gives it a place to
// run.
const bool zarejestrowane = RejestrujWersje<TPit2K_9Frm>(form::PIT2K, 9, tabela);

}  // namespace

const BoxTable& TabelaPit2K_9() { return tabela(); }

}  // namespace kalvar

// The base takes the description, a fresh model and the bindings made by the lambda called in
// place; FPit is then bound to what zal() returns, as TCustPit2K.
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
                          // The bindings' lambdas use FPit, which is bound only after the base is
                          // built, so they may be called only once the window is constructed.
                          kalvar::DaneZalacznika d;
                          // i runs from 1 to 4 and gives the keys F9_1 to F9_4; each key reads and
                          // writes GetRodzInw and SetRodzInw with its own i.
                          for (int i = 1; i <= 4; ++i)
                              d.znaczniki.push_back({"F9_" + std::to_string(i), [this, i] { return FPit.GetRodzInw(i); },
                                                     [this, i](bool c) { FPit.SetRodzInw(i, c); }});
                          d.teksty.push_back({"FPelnomocnik", [this] { return FPit.GetPelnomocnik(); },
                                              [this](const std::string& s) { FPit.SetPelnomocnik(s); }});
                          return d;
                      }(),
                      {}, parent),
      FPit(static_cast<TCustPit2K&>(zal())) {}
