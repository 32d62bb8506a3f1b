/*
 * Builds the box table of PIT/Z version 11, registers the window class for that form and version,
 * and switches which typed boxes are in use by part of the form. zbudujTabele lays out page 1
 * (boxes 1–26: head, then B.1 to B.5) and page 2 (boxes 27–39: C.1 to C.3) in rows twelve columns
 * wide. Both the registration and TabelaPitZ_11 reach that table through `tabela`. The constructor
 * hands the table to the attachment frame with boxes 10, 11, 18 and 32 greyed, and PokazWlasne
 * then passes each of them a flag taken from FPit.WypelniaCzescC().
 */
#include "windows/attachments/FPitZ_11Frm.h"

#include "core/Deklar.h"
#include "model/attachments/uPitZ_11.h"
#include "shell/kit/BoxProcedures.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

namespace {

// Four computed boxes in one row, from box n on.
void czworka(BoxTable& t, int strona, int r, int n, const char* const (&opisy)[4]) {
    // Each box spans 3 columns from column 3*i, so the four fill columns 0–11; for n = 6 this
    // gives "6. Przychód" at 0, "7. Koszty…" at 3, "8. Dochód" at 6 and "9. Strata" at 9.
    for (int i = 0; i < 4; ++i) {
        const std::string_view l = tekst(t, std::to_string(n + i) + ". " + opisy[i]);
        t.boxes.push_back(Wyliczone(n + i, strona, r, 3 * i, l).Span(3));
    }
}

constexpr const char* kPrzychodKoszty[4] = {"Przychód", "Koszty uzyskania przychodu", "Dochód", "Strata"};

BoxTable zbudujTabele() {
    // Page 1 holds boxes 1–26 and page 2 boxes 27–39; the count of pages sizes the row counter w.
    BoxTable t{form::PITZ, 11, {{"Strona &1", {{1, 26}}}, {"Strona &2", {{27, 39}}}}, {}};
    TableRows w(t.pages.size());
    auto& b = t.boxes;
    // Year in box 2 and the person's surname, first name and birth date in boxes 3–5, after
    // identifier box 1, so part B starts at box 6.
    DodajGlowe(t, w, 1,
               {.tytul = "PIT/Z  INFORMACJA O WYSOKOŚCI DOCHODU (STRATY) Z POZAROLNICZEJ DZIAŁALNOŚCI GOSPODARCZEJ "
                         "OBJĘTEJ ZWOLNIENIEM ORAZ O DOLICZENIU DOCHODU",
                .nrRoku = 2,
                .nrNazwiska = 3});
    b.push_back(Naglowek(1, w(1), "B. DANE DOTYCZĄCE DOCHODU (STRATY) Z DZIAŁALNOŚCI OBJĘTEJ ZWOLNIENIEM"));
    b.push_back(Naglowek(1, w(1), "B.1. DZIAŁALNOŚĆ GOSPODARCZA OGÓŁEM (Z ZAŁĄCZNIKA PIT/B)"));
    czworka(t, 1, w(1), 6, kPrzychodKoszty);
    b.push_back(Naglowek(1, w(1), "B.2. DZIAŁALNOŚĆ NIEOBJĘTA ZWOLNIENIEM"));
    // The row is taken once so all four boxes share it; calling w(1) for each box would put each
    // on its own row.
    int r = w(1);
    // Only 10 and 11 are typed amounts here; 12 and 13 are computed.
    b.push_back(Kwota(10, 1, r, 0, "10. Przychód").Span(3));
    b.push_back(Kwota(11, 1, r, 3, "11. Koszty uzyskania przychodu").Span(3));
    b.push_back(Wyliczone(12, 1, r, 6, "12. Dochód").Span(3));
    b.push_back(Wyliczone(13, 1, r, 9, "13. Strata").Span(3));
    b.push_back(Naglowek(1, w(1), "B.3. DZIAŁALNOŚĆ OBJĘTA ZWOLNIENIEM"));
    czworka(t, 1, w(1), 14, kPrzychodKoszty);
    b.push_back(Naglowek(1, w(1), "B.4. DOCHÓD Z KWALIFIKOWANYCH PRAW WŁASNOŚCI INTELEKTUALNEJ"));
    r = w(1);
    b.push_back(Kwota(18, 1, r, 0, "18. Dochód opodatkowany stawką 5%").Span(3));
    b.push_back(Wyliczone(19, 1, r, 3, "19. Strata po pomniejszeniu").Span(3));
    b.push_back(Wyliczone(20, 1, r, 6, "20. Dochód podlegający doliczeniu").Span(3));
    b.push_back(Wyliczone(21, 1, r, 9, "21. Dochód po doliczeniu").Span(3));
    b.push_back(Naglowek(1, w(1), "B.5. DOCHÓD (STRATA) DO PRZENIESIENIA DO ZEZNANIA"));
    r = w(1);
    b.push_back(Wyliczone(22, 1, r, 0, "22. Przychód").Span(3));
    b.push_back(Wyliczone(23, 1, r, 3, "23. Koszty uzyskania przychodu").Span(3));
    // Five boxes in one row: spans 3+3+2+2+2 fill the twelve columns.
    b.push_back(Wyliczone(24, 1, r, 6, "24. Dochód").Span(2));
    b.push_back(Wyliczone(25, 1, r, 8, "25. Dochód zwolniony").Span(2));
    b.push_back(Wyliczone(26, 1, r, 10, "26. Strata").Span(2));

    b.push_back(Naglowek(2, w(2), "C. DANE DOTYCZĄCE DOLICZENIA NA PODSTAWIE ART. 44 UST. 7F I 7L USTAWY"));
    b.push_back(Naglowek(2, w(2), "C.1. DZIAŁALNOŚĆ GOSPODARCZA OGÓŁEM (Z ZAŁĄCZNIKA PIT/B)"));
    czworka(t, 2, w(2), 27, kPrzychodKoszty);
    b.push_back(Naglowek(2, w(2), "C.2. DOLICZENIE"));
    r = w(2);
    // Spans 2+4+2+2+2 fill the twelve columns, box 32 being the only typed one.
    b.push_back(Wyliczone(31, 2, r, 0, "31. Rok zwolnienia").Span(2));
    b.push_back(Kwota(32, 2, r, 2, "32. 20% dochodu z roku zwolnienia").Span(4));
    b.push_back(Wyliczone(33, 2, r, 6, "33. Strata po doliczeniu").Span(2));
    b.push_back(Wyliczone(34, 2, r, 8, "34. Dochód podlegający doliczeniu").Span(2));
    b.push_back(Wyliczone(35, 2, r, 10, "35. Dochód po doliczeniu").Span(2));
    b.push_back(Naglowek(2, w(2), "C.3. DOCHÓD (STRATA) DO PRZENIESIENIA DO ZEZNANIA"));
    czworka(t, 2, w(2), 36, kPrzychodKoszty);
    return t;
}

constexpr auto tabela = &TabelaWersji<zbudujTabele>;

// Runs at static initialisation; the bool only keeps the result so the call is made.
const bool zarejestrowane = RejestrujWersje<TPitZ_11Frm>(form::PITZ, 11, tabela);

}  // namespace

const BoxTable& TabelaPitZ_11() { return tabela(); }

}  // namespace kalvar

// ostatniePole 39 is the last box of page 2 (36 + 3).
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

// Boxes 10, 11 and 18 get true only when part C is not filled, and box 32 only when it is.
void TPitZ_11Frm::PokazWlasne() {
    const bool c = FPit.WypelniaCzescC();
    for (int n : {10, 11, 18}) PokazPoleBox(kit(), n, !c);
    PokazPoleBox(kit(), 32, c);
}
