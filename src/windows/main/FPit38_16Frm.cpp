/*
 * Lays out PIT-38 version 16 box by box on three pages, registers TPit38_16Frm for it and builds
 * its window. In the layout, TableRows hands out rows per page. Boxes placed with the same r share
 * a row, and the column index (0 to 3) places them within it. Shared helpers from jednaOsoba and
 * pit37 lay out the common parts: header, flat-rate tax, months, OPP and signature. The window's
 * description binds Enter in boxes 30 and 40 to WstawStawke. The constructor ties the ticks, the
 * PIT/ZG counter and the PIT/ZG amounts of boxes 22, 23, 34 and 35 to FPit.
 */
#include "windows/main/FPit38_16Frm.h"

#include <QLabel>
#include <string>

#include "core/Deklar.h"
#include "core/StrFun.h"
#include "model/basic/uPit38_16.h"
#include "shell/QtText.h"
#include "shell/kit/FormKit.h"
#include "windows/frame/WersjaOkna.h"
#include "widgets/zz_EditCalc.h"
#include "windows/main/OknoJednejOsoby.h"
#include "windows/main/TabelaPit37.h"

namespace kalvar {

namespace {

using namespace jednaOsoba;
using pit37::Etykieta;

// The rate Enter puts into an empty tax-rate box.
constexpr std::int64_t kStawka = 19;

BoxTable zbudujTabele() {
    // Form, version, the pages with their box ranges, and an empty box list that the code below
    // fills.
    BoxTable t{form::PIT38, 16, {{"Strona &1", {{1, 30}}}, {"Strona &2", {{34, 68}}}, {"Strona &3", {{70, 77}}}}, {}};
    auto& b = t.boxes;
    // Each call w(p) gives the next row of page p, so a heading placed with w(1) takes a row of
    // its own.
    TableRows w(t.pages.size());

    naglowekZeznania(t, w);

    b.push_back(Naglowek(1, w(1), "C. DOCHODY / STRATY Z KAPITAŁÓW PIENIĘŻNYCH (ART. 30B UST. 1 USTAWY)"));
    int r = w(1);
    // The label spans columns 0 and 1, leaving columns 2 and 3 for the two amounts of the row.
    b.push_back(Etykieta("lblPit8C", 1, r, 0, "Przychody i koszty wykazane w części D informacji PIT-8C").Span(2));
    b.push_back(Kwota(20, 1, r, 2, "20. Przychód"));
    b.push_back(Kwota(21, 1, r, 3, "21. Koszty uzyskania przychodów"));
    r = w(1);
    b.push_back(Etykieta("lblInne", 1, r, 0, "Inne przychody i ich koszty").Span(2));
    // Box 22 holds the typed part, to which the model adds the PIT/ZG totals; so do 23, 34 and 35.
    wlasna(t, 22, 1, r, 2, "Przychód");
    wlasna(t, 23, 1, r, 3, "Koszty uzyskania przychodów");
    r = w(1);
    b.push_back(Etykieta("lblRazem", 1, r, 0, "Razem").Span(2));
    b.push_back(Wyliczone(24, 1, r, 2, "24. Przychód"));
    b.push_back(Wyliczone(25, 1, r, 3, "25. Koszty uzyskania przychodów"));
    r = w(1);
    b.push_back(Wyliczone(26, 1, r, 2, "26. Dochód"));
    b.push_back(Wyliczone(27, 1, r, 3, "27. Strata"));
    b.push_back(Naglowek(1, w(1), "D. OBLICZENIE PODATKU OD DOCHODU Z CZĘŚCI C"));
    r = w(1);
    b.push_back(Kwota(28, 1, r, 0, "28. Straty z lat ubiegłych").Span(2));
    b.push_back(Wyliczone(29, 1, r, 2, "29. Podstawa obliczenia podatku").Span(2));
    r = w(1);
    // Percent box shown with two decimals; Enter fills it when empty (see WstawStawke).
    b.push_back(Pole(BoxKind::Percent, 30, 1, r, 0, "30. Stawka podatku").Format("#0.00 %"));
    b.push_back(Wyliczone(31, 1, r, 1, "31. Podatek od dochodu"));
    b.push_back(Wyliczone(32, 1, r, 2, "32. Podatek zapłacony za granicą"));
    b.push_back(Wyliczone(33, 1, r, 3, "33. Podatek należny"));

    b.push_back(Naglowek(2, w(2), "E. DOCHODY Z ODPŁATNEGO ZBYCIA WALUTY WIRTUALNEJ (ART. 30B UST. 1A USTAWY)"));
    r = w(2);
    wlasna(t, 34, 2, r, 0, "Przychód roku podatkowego");
    wlasna(t, 35, 2, r, 1, "Koszty poniesione w roku podatkowym");
    b.push_back(Kwota(36, 2, r, 2, "36. Koszty z lat ubiegłych, dotąd nieodliczone").Span(2));
    r = w(2);
    b.push_back(Wyliczone(37, 2, r, 0, "37. Dochód"));
    b.push_back(Wyliczone(38, 2, r, 1, "38. Koszty nieodliczone od przychodów"));
    b.push_back(Naglowek(2, w(2), "F. OBLICZENIE PODATKU OD DOCHODU Z CZĘŚCI E"));
    r = w(2);
    b.push_back(Wyliczone(39, 2, r, 0, "39. Podstawa obliczenia podatku"));
    b.push_back(Pole(BoxKind::Percent, 40, 2, r, 1, "40. Stawka podatku").Format("#0.00 %"));
    b.push_back(Wyliczone(41, 2, r, 2, "41. Podatek od dochodu"));
    r = w(2);
    b.push_back(Wyliczone(42, 2, r, 0, "42. Podatek zapłacony za granicą"));
    b.push_back(Wyliczone(43, 2, r, 1, "43. Podatek należny"));
    // The helper places part G from box 44 on. Box 47 then goes into columns 2 and 3 of the row it
    // returns.
    r = zryczaltowane(t, w, 2, "G. PODATEK DO ZAPŁATY LUB NADPŁATA", 44);
    b.push_back(Wyliczone(47, 2, r, 2, "47. Różnica").Span(2));
    r = w(2);
    b.push_back(Kwota(48, 2, r, 0, "48. Zaliczki przekazane płatnikowi").Span(2));
    b.push_back(Wyliczone(49, 2, r, 2, "49. Podatek do zapłaty"));
    b.push_back(Wyliczone(50, 2, r, 3, "50. Nadpłata"));
    miesiaceIDochody(t, w, 2, "H. ZRYCZAŁTOWANY PODATEK W POSZCZEGÓLNYCH MIESIĄCACH", 51,
                     "I. DOCHODY (PRZYCHODY) WYKAZYWANE NA PODSTAWIE ART. 45 UST. 3C USTAWY", 63);
    opp(t, w, 2, "J. PRZEKAZANIE 1,5% PODATKU NALEŻNEGO NA RZECZ ORGANIZACJI POŻYTKU PUBLICZNEGO (OPP)", 64, 65);
    informacjeOPP(t, w, 2, "K. INFORMACJE UZUPEŁNIAJĄCE", 66);

    b.push_back(Naglowek(3, w(3), "L. INFORMACJA O ZAŁĄCZNIKACH"));
    // Named LiczPitZG so that the constructor's counter can find it.
    b.push_back(Wyliczone(69, 3, w(3), 0, "69. Liczba załączników PIT/ZG").Nazwa("LiczPitZG"));
    b.push_back(Naglowek(3, w(3), "M. INFORMACJE O RACHUNKU DO ZWROTU NADPŁATY"));
    r = w(3);
    b.push_back(Tekst(70, 3, r, 0, "70. Posiadacz rachunku").Nazwa("FPosiadacz").Span(2));
    b.push_back(Pole(BoxKind::Combo, 71, 3, r, 2, "71. Kraj siedziby banku").Nazwa("FBank_Kraj"));
    b.push_back(Pole(BoxKind::Combo, 72, 3, r, 3, "72. Waluta rachunku").Nazwa("FWaluta").Format(pit37::kMaskaWaluty));
    r = w(3);
    b.push_back(Pole(BoxKind::Masked, 73, 3, r, 0, "73. Numer rachunku (IBAN) i kod SWIFT banku")
                    .Nazwa("FIBAN").Format(pit37::kMaskaIBAN).Dlugosc(34).Span(4));
    // A second control under box number 73, with no caption, holds the SWIFT code beside the IBAN.
    b.push_back(Pole(BoxKind::Masked, 73, 3, r, 0, "").Nazwa("FSWIFT").Format(pit37::kMaskaSWIFT).Dlugosc(11));
    b.push_back(Naglowek(3, w(3), "N. KARTA DUŻEJ RODZINY (KDR)"));
    b.push_back(Kratki(74, 3, w(3), 0, "74. Podatnik posiada ważną Kartę Dużej Rodziny", "1. tak").Nazwa("FKDR").Span(2));
    podpis(t, w, 3, "O. OŚWIADCZENIE I PODPIS PODATNIKA / OSOBY REPREZENTUJĄCEJ PODATNIKA", 76);
    return t;
}

constexpr auto tabela = &TabelaWersji<zbudujTabele>;

const bool zarejestrowane = RejestrujWersje<TPit38_16Frm>(form::PIT38, 16, tabela);

// Enter in an empty rate box puts in the rate and hands it on as a leave would; a rate already
// there (or typed) stays.
bool WstawStawke(TOknoFormularza& okno, int n) {
    // Looks the box up by its F-name. If no such control exists, nothing is changed.
    auto* e = okno.kit().control<TGSkEditCalc>(NazwaF(n));
    // A raw value of 0 counts as empty, so a typed 0,00 is replaced as well. Example: Enter in an
    // empty box 30 puts 19 into it, then runs the leave handling of box 30.
    if (e && e->Value().raw() == 0) {
        e->SetValue(Currency(kStawka));
        okno.kit().amountLeave(n);
    }
    // Returns false whether or not the box was filled.
    return false;
}

OpisOkna opis() {
    return ListyZTabeli({.tabela = &tabela(),
                         .klasa = "TPit38_16Frm",
                         .ostatniePole = 77,
                         .klawisze = {{Klawisz::Enter, {{30, 30}, {40, 40}}, WstawStawke}}});
}

}  // namespace

const BoxTable& TabelaPit38_16() { return tabela(); }

}  // namespace kalvar

TPit38_16Frm::TPit38_16Frm(QWidget* parent)
    : TOknoZeznania(kalvar::opis(), std::make_unique<kalvar::ModelFormy<TPit38_16>>(),
                    [this] {
                        // Single-person data read through pit(), for a return that may be a
                        // submission or a correction.
                        kalvar::DaneZeznania d = kalvar::jednaOsoba::dane([this]() -> TPitGL& { return pit(); }, kalvar::jednaOsoba::Cel::ZlozenieIKorekta, true);
                        d.znaczniki.push_back(kalvar::jednaOsoba::znacznik("FZgodaOPP", [this]() -> bool& { return FPit.OppZgoda; }));
                        d.znaczniki.push_back(kalvar::jednaOsoba::znacznik("FKDR", [this]() -> bool& { return FPit.KdrPod; }));
                        d.liczniki = {{"LiczPitZG", [this] { return FPit.GetLiczbaPitZG(); }}};
                        // Maps a box number to the matching PIT/ZG total. Example: n = 34 gives
                        // ZG_Przych_B. Any other box gives a zero Currency.
                        d.kwotaZG = [this](int n) {
                            const TKwotyZG38& zg = FPit.KwotyZG();
                            switch (n) {
                                case 22: return zg.ZG_Przych_A;
                                case 23: return zg.ZG_Koszty_A;
                                case 34: return zg.ZG_Przych_B;
                                case 35: return zg.ZG_Koszty_B;
                                default: return Currency();
                            }
                        };
                        return d;
                    }(),
                    kalvar::OpcjeOkna{.pola2 = {{22, 23}, {34, 35}}, .ostrzezenia = true}, parent),
      FPit(static_cast<TCustPit38&>(pit())) {
    // Kontrolka may return null; the tooltip is set only when the control exists.
    if (QWidget* iban = Kontrolka("FIBAN"))
        iban->setToolTip(QStringLiteral("IBAN (International Bank Account Number) dla rachunków\n"
                                        "w polskich bankach jest to:\nPL + numer rachunku"));
}
