/*
 * Lays out PIT-39 version 12 box by box on two pages, registers TPit39_12Frm for it and builds its
 * window. It uses the same row-handing and the same shared helpers for common parts as the other
 * single-person returns. Boxes 20 to 22 take the typed part; the model adds the PIT/ZG totals
 * through kwotaZG. The constructor binds the OPP consent tick and the PIT/ZG counter to FPit.
 */
#include "windows/main/FPit39_12Frm.h"

#include <QLabel>
#include <string>

#include "core/Deklar.h"
#include "model/basic/uPit39_12.h"
#include "shell/QtText.h"
#include "shell/kit/FormKit.h"
#include "windows/frame/WersjaOkna.h"
#include "windows/main/OknoJednejOsoby.h"
#include "windows/main/TabelaPit37.h"

namespace kalvar {

namespace {

using namespace jednaOsoba;

BoxTable zbudujTabele() {
    // Page 1 holds boxes 1 to 29 and page 2 boxes 30 to 55.
    BoxTable t{form::PIT39, 12, {{"Strona &1", {{1, 29}}}, {"Strona &2", {{30, 55}}}}, {}};
    auto& b = t.boxes;
    TableRows w(t.pages.size());

    naglowekZeznania(t, w);

    b.push_back(Naglowek(1, w(1), "C. DOCHÓD / STRATA Z ODPŁATNEGO ZBYCIA NIERUCHOMOŚCI I PRAW"));
    int r = w(1);
    wlasna(t, 20, 1, r, 0, "Przychód");
    wlasna(t, 21, 1, r, 1, "Koszty uzyskania przychodu");
    // Box 22 goes in column 2, like the other typed parts.
    wlasna(t, 22, 1, r, 2, "Suma odpisów amortyzacyjnych", 2);
    r = w(1);
    b.push_back(Wyliczone(23, 1, r, 0, "23. Dochód"));
    b.push_back(Wyliczone(24, 1, r, 1, "24. Strata"));
    b.push_back(Naglowek(1, w(1), "D. OBLICZENIE PODATKU"));
    r = w(1);
    b.push_back(Kwota(25, 1, r, 0, "25. Dochód zwolniony na podstawie art. 21 ust. 1 pkt 131 ustawy").Span(2));
    b.push_back(Wyliczone(26, 1, r, 2, "26. Podstawa obliczenia podatku"));
    b.push_back(Wyliczone(27, 1, r, 3, "27. Podatek od dochodu"));
    r = w(1);
    b.push_back(Wyliczone(28, 1, r, 2, "28. Podatek zapłacony za granicą"));
    b.push_back(Wyliczone(29, 1, r, 3, "29. Podatek należny"));

    // Part E starts at box 30. Boxes 33 and 34 fill columns 2 and 3 of the row the helper returns.
    r = zryczaltowane(t, w, 2, "E. PODATEK DO ZAPŁATY", 30);
    b.push_back(Wyliczone(33, 2, r, 2, "33. Różnica"));
    b.push_back(Wyliczone(34, 2, r, 3, "34. Podatek do zapłaty"));
    miesiaceIDochody(t, w, 2, "F. ZRYCZAŁTOWANY PODATEK W POSZCZEGÓLNYCH MIESIĄCACH", 35,
                     "G. DOCHODY (PRZYCHODY) WYKAZYWANE NA PODSTAWIE ART. 45 UST. 3C USTAWY", 47);
    opp(t, w, 2, "H. PRZEKAZANIE 1,5% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU PUBLICZNEGO (OPP)", 48, 49);
    informacjeOPP(t, w, 2, "I. INFORMACJE UZUPEŁNIAJĄCE", 50);
    b.push_back(Naglowek(2, w(2), "J. INFORMACJA O ZAŁĄCZNIKACH"));
    b.push_back(Wyliczone(53, 2, w(2), 0, "53. Liczba załączników PIT/ZG").Nazwa("LiczPitZG"));
    podpis(t, w, 2, "K. OŚWIADCZENIE I PODPIS PODATNIKA / OSOBY REPREZENTUJĄCEJ PODATNIKA", 55);
    return t;
}

constexpr auto tabela = &TabelaWersji<zbudujTabele>;

const bool zarejestrowane = RejestrujWersje<TPit39_12Frm>(form::PIT39, 12, tabela);

// Unlike PIT-38, no keys are bound and no exceptions or rules are given.
OpisOkna opis() { return ListyZTabeli({.tabela = &tabela(), .klasa = "TPit39_12Frm", .ostatniePole = 55}); }

}  // namespace

const BoxTable& TabelaPit39_12() { return tabela(); }

}  // namespace kalvar

TPit39_12Frm::TPit39_12Frm(QWidget* parent)
    : TOknoZeznania(kalvar::opis(), std::make_unique<kalvar::ModelFormy<TPit39_12>>(),
                    [this] {
                        kalvar::DaneZeznania d = kalvar::jednaOsoba::dane([this]() -> TPitGL& { return pit(); }, kalvar::jednaOsoba::Cel::ZlozenieIKorekta, true);
                        d.znaczniki.push_back(kalvar::jednaOsoba::znacznik("FZgodaOPP", [this]() -> bool& { return FPit.OppZgoda; }));
                        d.liczniki = {{"LiczPitZG", [this] { return FPit.GetLiczbaPitZG(); }}};
                        // Maps box n to its PIT/ZG total. Example: n = 22 gives ZG_Amortyz. Any
                        // other box gives a zero Currency.
                        d.kwotaZG = [this](int n) {
                            const TKwotyZG39& zg = FPit.KwotyZG();
                            switch (n) {
                                case 20: return zg.ZG_Przych;
                                case 21: return zg.ZG_Koszty;
                                case 22: return zg.ZG_Amortyz;
                                default: return Currency();
                            }
                        };
                        return d;
                    }(),
                    kalvar::OpcjeOkna{.pola2 = {{20, 22}}, .ostrzezenia = true}, parent),
      FPit(static_cast<TCustPit39&>(pit())) {}
