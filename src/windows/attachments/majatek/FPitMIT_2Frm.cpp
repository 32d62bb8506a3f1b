/*
 * Builds and registers PIT/MIT version 2. The code lays out a one-page table holding a row per
 * fixed asset and twelve monthly base boxes, 11 to 22. The window binds each asset's name edit to
 * the model by name. It shows or hides the monthly boxes according to the model's JestCzescC, and
 * greys the same range in its description.
 */
#include "windows/attachments/majatek/FPitMIT_2Frm.h"

#include "core/Deklar.h"
#include "model/attachments/majatek/uPitMIT_2.h"
#include "shell/kit/BoxProcedures.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

namespace {

// These are the captions of boxes 11 to 22, starting with January.
constexpr const char* kMiesiace[12] = {"styczeń", "luty",     "marzec",   "kwiecień",    "maj",      "czerwiec",
                                       "lipiec",  "sierpień", "wrzesień", "październik", "listopad", "grudzień"};

// The name edit of asset i ("s" + i + "_Nazwa").
std::string nazwaSrodka(int i) { return "s" + std::to_string(i) + "_Nazwa"; }

BoxTable zbudujTabele() {
    BoxTable t{form::PITMIT, 2, {{"Strona &1", {{1, 30}}}}, {}};
    TableRows w(t.pages.size());
    auto& b = t.boxes;
    DodajGlowe(t, w, 1,
               {.tytul = "PIT/MIT  INFORMACJA O ŚRODKACH TRWAŁYCH I PODSTAWIE OPODATKOWANIA",
                .nrRoku = 4,
                .nrLiczby = 5,
                .liczba = "5. Łączna liczba składanych załączników PIT/MIT",
                .nazwaLiczby = "LiczZal",
                .nrNazwiska = 6});
    b.push_back(Naglowek(1, w(1), "B. ŚRODKI TRWAŁE"));
    // Each asset row has a "B.i." label, a name edit in columns 1 to 8 named s{i}_Nazwa and
    // limited to 100 characters, and a count in columns 9 to 11. The box numbers come from the
    // model.
    for (int i = 1; i <= TCustPitMIT::LiczbaSrodkow; ++i) {
        const int r = w(1);
        b.push_back(Etykieta(tekst(t, "lblSrodek" + std::to_string(i)), 1, r, 0,
                             tekst(t, "B." + std::to_string(i) + ".")));
        const int nazwa = TCustPitMIT::nr_Nazwa(i), liczba = TCustPitMIT::nr_Liczba(i);
        b.push_back(Tekst(nazwa, 1, r, 1, tekst(t, std::to_string(nazwa) + ". Nazwa środka trwałego"))
                        .Nazwa(tekst(t, nazwaSrodka(i)))
                        .Dlugosc(100)
                        .Span(8));
        b.push_back(Zlote(liczba, 1, r, 9, tekst(t, std::to_string(liczba) + ". Liczba")).Span(3));
    }
    b.push_back(Naglowek(1, w(1), "C. PODSTAWA OPODATKOWANIA (wypełnia się tylko w załączniku nr 1)"));
    int r = 0;
    // Puts four months on each line, starting a new line at m = 0, 4 and 8. Month m goes to box 11
    // + m at column 3·(m % 4), so June (m = 5) is box 16, at column 3 of the second line.
    for (int m = 0; m < 12; ++m) {
        if (m % 4 == 0) r = w(1);
        const int n = 11 + m;
        b.push_back(Zlote(n, 1, r, 3 * (m % 4), tekst(t, std::to_string(n) + ". " + kMiesiace[m])).Span(3));
    }
    return t;
}

constexpr auto tabela = &TabelaWersji<zbudujTabele>;

const bool zarejestrowane = RejestrujWersje<TPitMIT_2Frm>(form::PITMIT, 2, tabela);

}  // namespace

const BoxTable& TabelaPitMIT_2() { return tabela(); }

}  // namespace kalvar

// The name bindings use FPit through this, and FPit is bound to the model only after the base
// constructor returns.
TPitMIT_2Frm::TPitMIT_2Frm(QWidget* parent)
    : TOknoZalacznika(kalvar::ListyZTabeli({.tabela = &kalvar::TabelaPitMIT_2(),
                                            .klasa = "TPitMIT_2Frm",
                                            .ostatniePole = 30,
                                            .szerokosc = 900,
                                            .wysokosc = 720,
                                            // Only number 1 of the person takes the monthly base.
                                            .wyjatki = {.szare = {{11, 22}}}}),
                      std::make_unique<kalvar::ModelFormy<TPitMIT_2>>(),
                      [this] {
                          kalvar::DaneZalacznika d;
                          for (int i = 1; i <= TCustPitMIT::LiczbaSrodkow; ++i)
                              d.teksty.push_back({kalvar::nazwaSrodka(i), [this, i] { return FPit.GetNazwa(i); },
                                                  [this, i](const std::string& s) { FPit.SetNazwa(i, s); }});
                          return d;
                      }(),
                      {.ostrzezenia = true}, parent),
      FPit(static_cast<TCustPitMIT&>(zal())) {}

void TPitMIT_2Frm::PokazWlasne() {
    // Boxes 11 to 22 follow JestCzescC, which is the same range greyed in the description.
    for (int n = 11; n <= 22; ++n) PokazPoleBox(kit(), n, FPit.JestCzescC());
}
