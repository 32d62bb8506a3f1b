/*
 * Builds the PIT/IP box tables of versions 4 and 5 with one function, whose title, year wording
 * and debt boxes vary with the version and its TCechyPitIP. Each version gets a window description
 * and a registration for its own window class. TPitIPFrm, shared by both, adds one binding, flag
 * F15, to the model's Znacznik15. Boxes are placed by page, row and column, and each row of boxes
 * fills twelve columns.
 */
#include "windows/attachments/FPitIPFrm.h"

#include "core/Deklar.h"

namespace kalvar {

namespace {

// A box of the form: typed in or computed, its label its number and words.
BoxDef pole(BoxTable& t, BoxKind rodzaj, int n, int strona, int r, int kol, int szer, const char* opis) {
    // The label is the number, a point and the words: box 16 gets "16. Przychód z kwalifikowanych
    // praw".
    return Pole(rodzaj, n, strona, r, kol, tekst(t, std::to_string(n) + ". " + opis)).Span(szer);
}

BoxTable tabela(int wersja, const TCechyPitIP& v) {
    // There are three pages, holding boxes 1 to 22, 23 to 37 and 38 to 44; each box below is
    // placed on the page whose range holds its number.
    BoxTable t{form::PITIP, wersja, {{"Strona &1", {{1, 22}}}, {"Strona &2", {{23, 37}}}, {"Strona &3", {{38, 44}}}}, {}};
    // w is sized to the three pages; r keeps one row from it so that the boxes that follow share
    // that row, while each heading calls w itself.
    TableRows w(t.pages.size());
    auto& b = t.boxes;
    // The helpers push onto b and read t through references, so they are fit to use only inside
    // this call.
    const auto kwota = [&](int n, int s, int r, int kol, int szer, const char* opis) {
        b.push_back(pole(t, BoxKind::Amount, n, s, r, kol, szer, opis));
    };
    const auto wynik = [&](int n, int s, int r, int kol, int szer, const char* opis) {
        b.push_back(pole(t, BoxKind::Computed, n, s, r, kol, szer, opis));
    };
    // The debts' amounts: typed where the model does not take them from PIT/WZ.
    const auto dlug = [&](int n, int s, int r, int kol, int szer, const char* opis) {
        // With DlugiZPitWZ set, boxes 30, 32, 36 and 37 become Computed; otherwise they are typed
        // amounts.
        b.push_back(pole(t, v.DlugiZPitWZ ? BoxKind::Computed : BoxKind::Amount, n, s, r, kol, szer, opis));
    };

    // Version 4 gets the shorter title and "w roku podatkowym"; any other version, here 5, gets
    // the longer title and "za rok podatkowy".
    DodajGlowe(t, w, 1,
               {.tytul = wersja == 4 ? "PIT/IP  INFORMACJA O WYSOKOŚCI DOCHODU (STRATY) Z KWALIFIKOWANYCH PRAW WŁASNOŚCI "
                                       "INTELEKTUALNEJ"
                                     : "PIT/IP  INFORMACJA O WYSOKOŚCI DOCHODU (STRATY) Z KWALIFIKOWANYCH PRAW WŁASNOŚCI "
                                       "INTELEKTUALNEJ ORAZ PODATKU DOCHODOWEGO OD OSÓB FIZYCZNYCH",
                .nrRoku = 2,
                .nrNazwiska = 3,
                .przyRoku = wersja == 4 ? "w roku podatkowym" : "za rok podatkowy"});
    b.push_back(Naglowek(1, w(1), "B.1. RODZAJ KWALIFIKOWANEGO PRAWA"));
    const char* prawa[] = {"Patent",
                           "Prawo ochronne na wzór użytkowy",
                           "Prawo z rejestracji wzoru przemysłowego",
                           "Prawo z rejestracji topografii układu scalonego",
                           "Dodatkowe prawo ochronne dla patentu na produkt leczniczy lub środek ochrony roślin",
                           "Prawo z rejestracji produktu leczniczego lub produktu leczniczego weterynaryjnego",
                           "Wyłączne prawo do odmiany roślin",
                           "Autorskie prawo do programu komputerowego",
                           "Ekspektatywa uzyskania prawa"};
    int r = 0;
    for (int i = 0; i < 9; ++i) {
        // Nine rights go three to a row: i from 0 to 8 gives box 6+i at column 4*(i%3), with a new
        // row at i 0, 3 and 6. For example, i=4 is box 10, at column 4 of the second row.
        if (i % 3 == 0) r = w(1);
        b.push_back(pole(t, BoxKind::Zlote, 6 + i, 1, r, 4 * (i % 3), 4, prawa[i]));
    }
    // Box 15 follows the right boxes 6 to 14, on a row of its own.
    b.push_back(Kratki(15, 1, w(1), 0,
                       "15. Kwalifikowany dochód jest ustalany dla tego samego rodzaju produktów lub usług (grupy "
                       "produktów lub usług)",
                       "1. tak")
                    .Span(0));
    b.push_back(Naglowek(1, w(1), "C. DOCHÓD Z KWALIFIKOWANYCH PRAW"));
    r = w(1);
    kwota(16, 1, r, 0, 4, "Przychód z kwalifikowanych praw");
    kwota(17, 1, r, 4, 4, "Koszty uzyskania przychodu");
    kwota(18, 1, r, 8, 4, "Dochód z kwalifikowanych praw");
    r = w(1);
    kwota(19, 1, r, 0, 4, "Odliczenie kosztów prac badawczo-rozwojowych");
    kwota(20, 1, r, 4, 4, "Kwalifikowany dochód");
    kwota(21, 1, r, 8, 4, "Dochód z kwalifikowanych praw nieopodatkowany stawką 5%");
    r = w(1);
    kwota(22, 1, r, 0, 4, "Strata z kwalifikowanych praw");

    b.push_back(Naglowek(2, w(2), "D. DANE DOTYCZĄCE ZWOLNIENIA NA PODSTAWIE ART. 44 UST. 7A USTAWY"));
    r = w(2);
    kwota(23, 2, r, 0, 4, "Kwalifikowany dochód zwolniony");
    kwota(24, 2, r, 4, 4, "Dochód nieopodatkowany stawką 5%, zwolniony");
    // The year box 25 shares its row with the amount boxes 23 and 24.
    b.push_back(pole(t, BoxKind::Year, 25, 2, r, 8, 4, "Rok"));
    r = w(2);
    kwota(26, 2, r, 0, 4, "20% kwalifikowanego dochodu z roku zwolnienia");
    wynik(27, 2, r, 4, 4, "Strata po doliczeniu");
    wynik(28, 2, r, 8, 4, "Dochód doliczany do kwalifikowanego dochodu");
    b.push_back(Naglowek(2, w(2), "E. PODSTAWA OBLICZENIA PODATKU PO UWZGLĘDNIENIU KWOT Z CZĘŚCI D"));
    wynik(29, 2, w(2), 0, 4, "Podstawa opodatkowania (po zaokrągleniu)");
    b.push_back(Naglowek(2, w(2), "F.1. STRATA"));
    r = w(2);
    dlug(30, 2, r, 0, 4, "Zwiększenie straty z tytułu transakcji handlowych");
    wynik(31, 2, r, 4, 4, "Strata po zwiększeniu");
    dlug(32, 2, r, 8, 4, "Zmniejszenie straty z tytułu transakcji handlowych");
    r = w(2);
    wynik(33, 2, r, 0, 4, "Strata do odliczenia w latach następnych");
    wynik(34, 2, r, 4, 4, "Kwota doliczana do podstawy opodatkowania");
    b.push_back(Naglowek(2, w(2), "F.2. PODSTAWA OPODATKOWANIA"));
    wynik(35, 2, w(2), 0, 4, "Podstawa opodatkowania");
    b.push_back(Naglowek(2, w(2), "F.3.1. ZWIĘKSZENIE PODSTAWY"));
    dlug(36, 2, w(2), 0, 4, "Zwiększenie podstawy z tytułu transakcji handlowych");
    b.push_back(Naglowek(2, w(2), "F.3.2. ZMNIEJSZENIE PODSTAWY"));
    dlug(37, 2, w(2), 0, 4, "Zmniejszenie podstawy z tytułu transakcji handlowych");

    b.push_back(Naglowek(3, w(3), "F.3.3. PODSTAWA PO ZWIĘKSZENIACH I ZMNIEJSZENIACH"));
    r = w(3);
    wynik(38, 3, r, 0, 4, "Podstawa po zwiększeniach i zmniejszeniach");
    kwota(39, 3, r, 4, 4, "Wierzytelności i zobowiązania nieodliczone w latach poprzednich");
    wynik(40, 3, r, 8, 4, "Podstawa opodatkowania po odliczeniu (po zaokrągleniu)");
    b.push_back(Naglowek(3, w(3), "G. OBLICZENIE PODATKU"));
    r = w(3);
    // Four boxes of width 3, at columns 0, 3, 6 and 9, fill the row.
    wynik(41, 3, r, 0, 3, "Podatek 5%");
    kwota(42, 3, r, 3, 3, "Kwoty zwiększające podatek");
    kwota(43, 3, r, 6, 3, "Kwoty zmniejszające podatek");
    wynik(44, 3, r, 9, 3, "Podatek należny");
    return t;
}

BoxTable zbuduj4() { return tabela(4, TPitIP_4::Wersja); }
BoxTable zbuduj5() { return tabela(5, TPitIP_5::Wersja); }

// .ostatniePole 44 is the last box on page 3.
OpisOkna opis(const BoxTable& t, std::string_view klasa) {
    return ListyZTabeli({.tabela = &t, .klasa = klasa, .ostatniePole = 44, .szerokosc = 900, .wysokosc = 720});
}

// The getter and setter keep a reference to the window and reach the model through zal(), as
// TCustPitIP, only when they are called.
DaneZalacznika daneIP(TPitIPFrm& o) {
    DaneZalacznika d;
    d.znaczniki.push_back({"F15", [&o] { return static_cast<TCustPitIP&>(o.zal()).Znacznik15; },
                           [&o](bool c) { static_cast<TCustPitIP&>(o.zal()).Znacznik15 = c; }});
    return d;
}

}  // namespace

// daneIP gets the window before its base is built; it only stores the reference in its lambdas,
// and nothing is read from the window until a binding is called.
TPitIPFrm::TPitIPFrm(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, QWidget* parent)
    : TOknoZalacznika(opis, std::move(model), daneIP(*this), {}, parent) {}

const BoxTable& TabelaPitIP_4() { return TabelaWersji<zbuduj4>(); }
const BoxTable& TabelaPitIP_5() { return TabelaWersji<zbuduj5>(); }
OpisOkna OpisPitIP_4() { return opis(TabelaPitIP_4(), "TPitIP_4Frm"); }
OpisOkna OpisPitIP_5() { return opis(TabelaPitIP_5(), "TPitIP_5Frm"); }

// Both registrations run while the program's statics are initialized; each passes a version
// together with its window class and table.
const bool zarejestrowane4 = RejestrujWersje<TPitIP_4Frm>(form::PITIP, 4, TabelaPitIP_4);
const bool zarejestrowane5 = RejestrujWersje<TPitIP_5Frm>(form::PITIP, 5, TabelaPitIP_5);

}  // namespace kalvar
