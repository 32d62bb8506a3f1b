/*
 * Builds the box table of DSF-1 version 2, registers it with its window for the list of return
 * sets, and makes the window over a TDSF1_2 model. Page 1 holds the identifier, part A, the
 * filer's data with address, part C's levy amounts and the signature. Page 2 holds only
 * explanation labels. The table is built once, on the first call of tabela, and shared by the
 * registration, the window's description and TabelaDSF1_2.
 */
#include "windows/main/FDSF1_2Frm.h"

#include <QLabel>
#include <string>

#include "core/Deklar.h"
#include "model/basic/uDSF1_2.h"
#include "shell/kit/FormKit.h"
#include "windows/frame/WersjaOkna.h"
#include "windows/main/OknoJednejOsoby.h"
#include "windows/main/TabelaPit37.h"

namespace kalvar {

namespace {

using namespace jednaOsoba;
using pit37::Etykieta;

BoxTable zbudujTabele() {
    // Page 1 is given the box range 1 to 29; page 2 is given none, since it carries only labels.
    BoxTable t{form::DSF1, 2, {{"Strona &1", {{1, 29}}}, {"Strona &2", {}}}, {}};
    auto& b = t.boxes;
    // Each w(p) call yields the next row of page p, so the boxes pushed after one call share a
    // row.
    TableRows w(t.pages.size());

    identyfikator(t, w, "Identyfikator podatkowy NIP / numer PESEL składającego", kMaskaNipPesel, 11);
    miejsceICel(t, w, "A. MIEJSCE I CEL SKŁADANIA DEKLARACJI", "Urząd skarbowy, do którego adresowana jest deklaracja",
                "1. złożenie deklaracji|2. korekta deklaracji",
                "1. korekta, o której mowa w art. 81 Ordynacji podatkowej|"
                "2. korekta, o której mowa w art. 81b § 1a Ordynacji podatkowej");
    osoba(t, w, "B. DANE IDENTYFIKACYJNE I AKTUALNY ADRES ZAMIESZKANIA SKŁADAJĄCEGO", 8,
          {.adres = true, .dataZPesel = false, .adresDomyslny = false});

    b.push_back(Naglowek(1, w(1), "C. OBLICZENIE DANINY SOLIDARNOŚCIOWEJ"));
    // Two boxes share each row of part C, at columns 0 and 2, each spanning two columns.
    int r = w(1);
    b.push_back(Kwota(20, 1, r, 0, "20. Suma dochodów").Span(2));
    b.push_back(Kwota(21, 1, r, 2, "21. Kwoty, o których mowa w art. 30f ust. 5 ustawy").Span(2));
    r = w(1);
    b.push_back(Kwota(22, 1, r, 0, "22. Składki na ubezpieczenia społeczne i zdrowotne odliczane od dochodów z poz. 20")
                    .Span(2));
    b.push_back(Wyliczone(23, 1, r, 2, "23. Dochody po odliczeniach").Span(2));
    r = w(1);
    b.push_back(Wyliczone(24, 1, r, 0, "24. Podstawa obliczenia daniny").Span(2));
    b.push_back(Wyliczone(25, 1, r, 2, "25. Danina").Span(2));
    r = w(1);
    b.push_back(Kwota(26, 1, r, 0, "26. Podatek zapłacony za granicą").Span(2));
    b.push_back(Wyliczone(27, 1, r, 2, "27. Danina do zapłaty").Span(2));
    // Part D closes page 1, and its last box is 29, the ostatniePole passed to ListyZTabeli below.
    podpis(t, w, 1, "D. PODPIS SKŁADAJĄCEGO / OSOBY REPREZENTUJĄCEJ SKŁADAJĄCEGO", 29);

    // Page 2: how the levy is worked out, the boxes of part C in turn.
    b.push_back(Naglowek(2, w(2), "Objaśnienia"));
    // For example, 1 200 000 zł in box 23 gives 200 000 zł in box 24 and a levy of 8 000 zł in box
    // 25.
    const char* const objasnienia[] = {
        "Poz. 4: rok, w którym danina jest należna – rok następujący po roku podatkowym.",
        "Poz. 23: kwota z poz. 20 pomniejszona o kwoty z poz. 21 i 22, nie mniej niż 0.",
        "Poz. 24: nadwyżka kwoty z poz. 23 ponad 1 000 000 zł, w pełnych złotych.",
        "Poz. 25: 4% kwoty z poz. 24.",
        "Poz. 27: kwota z poz. 25 pomniejszona o podatek zapłacony za granicą z poz. 26, nie mniej niż 0, "
        "w pełnych złotych.",
    };
    // Each explanation takes a row of its own across all four columns, and its label name carries
    // that row's number, so the names stay distinct.
    for (const char* o : objasnienia) {
        r = w(2);
        b.push_back(Etykieta(pit37::tekst(t, "lblObjasnienie" + std::to_string(r)), 2, r, 0, o).Span(4));
    }
    return t;
}

// A pointer to the instantiation, so every call returns the one table built by zbudujTabele.
constexpr auto tabela = &TabelaWersji<zbudujTabele>;

// Runs during static initialisation; the constant exists only to make this call.
const bool zarejestrowane = RejestrujWersje<TDSF1_2Frm>(form::DSF1, 2, tabela);

OpisOkna opis() { return ListyZTabeli({.tabela = &tabela(), .klasa = "TDSF1_2Frm", .ostatniePole = 29, .stronyKolka = {1}}); }

}  // namespace

const BoxTable& TabelaDSF1_2() { return tabela(); }

}  // namespace kalvar

// The lambda defers pit() until the header data needs it. FPit is bound after the base is built,
// so pit() already refers to the model made here.
TDSF1_2Frm::TDSF1_2Frm(QWidget* parent)
    : TOknoZeznania(kalvar::opis(), std::make_unique<kalvar::ModelFormy<TDSF1_2>>(),
                    kalvar::jednaOsoba::dane([this]() -> TPitGL& { return pit(); }, kalvar::jednaOsoba::Cel::ZlozenieIKorekta, true), kalvar::OpcjeOkna{.tylkoZmienione = false, .ostrzezenia = true},
                    parent),
      FPit(static_cast<TCustDSF&>(pit())) {}

// The levy is due in the year after the tax year: that year stands in box 4.
void TDSF1_2Frm::PokazWlasne() {
    // A window without the FRok label shows no year.
    if (auto* rok = kit().control<QLabel>("FRok")) rok->setText(QString::number(FPit.RokDaniny()));
}
