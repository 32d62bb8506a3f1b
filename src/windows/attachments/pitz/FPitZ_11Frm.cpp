/*
 * Builds the two-page box table of PIT/Z version 11, registers it for the form and version, and
 * sets up the window that shows only the typed boxes of the part in use. Page 1 holds part B
 * (boxes 1–26) and page 2 part C (27–39). Nearly every box is computed; only 10, 11, 18 and 32 are
 * typed.
 */
#include "windows/attachments/pitz/FPitZ_11Frm.h"

#include "core/Deklar.h"
#include "model/attachments/pitz/uPitZ_11.h"
#include "shell/kit/BoxProcedures.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

namespace {

constexpr BoxKind W = BoxKind::Computed;
constexpr BoxKind K = BoxKind::Amount;

// Revenue, costs, income and loss from box n on, all computed.
void czworka(BoxTable& t, int strona, int r, int n) {
    // Four boxes with a span of 3 each fill the twelve columns.
    DodajWiersz(t, strona, r, 3,
                {{W, n, "Przychód"}, {W, n + 1, "Koszty uzyskania przychodu"}, {W, n + 2, "Dochód"}, {W, n + 3, "Strata"}});
}

BoxTable zbudujTabele() {
    // The pages list boxes 1–26 and 27–39, and the window's ostatniePole of 39 has to match the
    // end.
    BoxTable t{form::PITZ, 11, {{"Strona &1", {{1, 26}}}, {"Strona &2", {{27, 39}}}}, {}};
    TableRows w(t.pages.size());
    auto& b = t.boxes;
    DodajGlowe(t, w, 1,
               {.tytul = "PIT/Z  INFORMACJA O WYSOKOŚCI DOCHODU (STRATY) Z POZAROLNICZEJ DZIAŁALNOŚCI GOSPODARCZEJ "
                         "OBJĘTEJ ZWOLNIENIEM ORAZ O DOLICZENIU DOCHODU",
                .nrRoku = 2,
                .nrNazwiska = 3});
    b.push_back(Naglowek(1, w(1), "B. DANE DOTYCZĄCE DOCHODU (STRATY) Z DZIAŁALNOŚCI OBJĘTEJ ZWOLNIENIEM"));
    b.push_back(Naglowek(1, w(1), "B.1. DZIAŁALNOŚĆ GOSPODARCZA OGÓŁEM (Z ZAŁĄCZNIKA PIT/B)"));
    // B.1 is boxes 6 to 9, B.3 14 to 17, C.1 27 to 30 and C.3 36 to 39, all computed.
    czworka(t, 1, w(1), 6);
    b.push_back(Naglowek(1, w(1), "B.2. DZIAŁALNOŚĆ NIEOBJĘTA ZWOLNIENIEM"));
    DodajWiersz(t, 1, w(1), 3,
                {{K, 10, "Przychód"}, {K, 11, "Koszty uzyskania przychodu"}, {W, 12, "Dochód"}, {W, 13, "Strata"}});
    b.push_back(Naglowek(1, w(1), "B.3. DZIAŁALNOŚĆ OBJĘTA ZWOLNIENIEM"));
    czworka(t, 1, w(1), 14);
    b.push_back(Naglowek(1, w(1), "B.4. DOCHÓD Z KWALIFIKOWANYCH PRAW WŁASNOŚCI INTELEKTUALNEJ"));
    DodajWiersz(t, 1, w(1), 3,
                {{K, 18, "Dochód opodatkowany stawką 5%"},
                 {W, 19, "Strata po pomniejszeniu"},
                 {W, 20, "Dochód podlegający doliczeniu"},
                 {W, 21, "Dochód po doliczeniu"}});
    b.push_back(Naglowek(1, w(1), "B.5. DOCHÓD (STRATA) DO PRZENIESIENIA DO ZEZNANIA"));
    // Default span 2, with revenue and costs at 3: 3+3+2+2+2 makes twelve columns.
    DodajWiersz(t, 1, w(1), 2,
                {{W, 22, "Przychód", 3},
                 {W, 23, "Koszty uzyskania przychodu", 3},
                 {W, 24, "Dochód"},
                 {W, 25, "Dochód zwolniony"},
                 {W, 26, "Strata"}});

    b.push_back(Naglowek(2, w(2), "C. DANE DOTYCZĄCE DOLICZENIA NA PODSTAWIE ART. 44 UST. 7F I 7L USTAWY"));
    b.push_back(Naglowek(2, w(2), "C.1. DZIAŁALNOŚĆ GOSPODARCZA OGÓŁEM (Z ZAŁĄCZNIKA PIT/B)"));
    czworka(t, 2, w(2), 27);
    b.push_back(Naglowek(2, w(2), "C.2. DOLICZENIE"));
    // The 20% amount spans 4 so the row still totals twelve: 2+4+2+2+2.
    DodajWiersz(t, 2, w(2), 2,
                {{W, 31, "Rok zwolnienia"},
                 {K, 32, "20% dochodu z roku zwolnienia", 4},
                 {W, 33, "Strata po doliczeniu"},
                 {W, 34, "Dochód podlegający doliczeniu"},
                 {W, 35, "Dochód po doliczeniu"}});
    b.push_back(Naglowek(2, w(2), "C.3. DOCHÓD (STRATA) DO PRZENIESIENIA DO ZEZNANIA"));
    czworka(t, 2, w(2), 36);
    return t;
}

// A single pointer to the builder's TabelaWersji instantiation, shared by the registration and by
// TabelaPitZ_11.
constexpr auto tabela = &TabelaWersji<zbudujTabele>;

const bool zarejestrowane = RejestrujWersje<TPitZ_11Frm>(form::PITZ, 11, tabela);

}  // namespace

const BoxTable& TabelaPitZ_11() { return tabela(); }

}  // namespace kalvar

// A ModelFormy<TPitZ_11> becomes the window's model. FPit is bound after the base is built, as
// that same model seen through zal().
TPitZ_11Frm::TPitZ_11Frm(QWidget* parent)
    : TOknoZalacznika(kalvar::ListyZTabeli({.tabela = &kalvar::TabelaPitZ_11(),
                                            .klasa = "TPitZ_11Frm",
                                            .ostatniePole = 39,
                                            .szerokosc = 900,
                                            .wysokosc = 720,
                                            // The part in use decides which are typed in.
                                            .wyjatki = {.szare = {{10, 11}, {18, 18}, {32, 32}}}}),
                      std::make_unique<kalvar::ModelFormy<TPitZ_11>>(), {}, {}, parent),
      FPit(static_cast<TCustPitZ&>(zal())) {}

// Part C's flag decides which boxes appear. When the model fills part C, only 32 is shown;
// otherwise 10, 11 and 18 are shown. The two sets are never shown together.
void TPitZ_11Frm::PokazWlasne() {
    const bool c = FPit.WypelniaCzescC();
    for (int n : {10, 11, 18}) PokazPoleBox(kit(), n, !c);
    PokazPoleBox(kit(), 32, c);
}
