/*
 * Builds and registers PIT/NZI version 1. The table spans two pages: part B holds the country and
 * its computed code, and part C holds four asset rows. The window binds the named controls. Row
 * r's boxes are the first row's numbers shifted by RozmiarWiersza per row, and each control name
 * is a prefix plus r. The constructor also sends findings at box 9 to the country edit.
 */
#include "windows/attachments/majatek/FPitNZI_1Frm.h"

#include "core/Deklar.h"
#include "model/attachments/majatek/uPitNZI_1.h"
#include "shell/Wybory.h"
#include "shell/kit/FormKit.h"
#include "windows/frame/WersjaOkna.h"

namespace kalvar {

namespace {

constexpr int kWiersze = 4;  // the form's rows of part C

// Row r's box of the first row's box n, and the name of a row's control (przedrostek + r).
int poz(int n, int r) { return n + TCustPitNZI::RozmiarWiersza * (r - 1); }
// For example, nazwa("sRodzaj", 2) gives "sRodzaj2".
std::string nazwa(const char* przedrostek, int r) { return przedrostek + std::to_string(r); }

// Row r's label of the first row's box n: row r's own number and the description.
std::string_view etykieta(BoxTable& t, int n, int r, std::string_view opis) {
    // For row 1 the number is n itself; each later row adds RozmiarWiersza.
    return tekst(t, std::to_string(poz(n, r)) + ". " + std::string(opis));
}

// A box of the two answers "1. tak" and "2. nie", each a check box of its own.
void takNie(BoxTable& t, int n, int s, int k, const char* opis, const char* tak, const char* nie, int r) {
    // Both ticks share the box number, line and label. They differ only in caption and control
    // name, e.g. TakOrganOkresl1 and NieOrganOkresl1 for row 1.
    const std::string_view l = etykieta(t, n, r, opis);
    t.boxes.push_back(Pole(BoxKind::Tick, poz(n, r), s, k, 0, l).Format("1. tak").Nazwa(tekst(t, nazwa(tak, r))).Span(0));
    t.boxes.push_back(Pole(BoxKind::Tick, poz(n, r), s, k, 0, l).Format("2. nie").Nazwa(tekst(t, nazwa(nie, r))).Span(0));
}

// Page 1 ends inside row 3, after its box 13.
BoxTable zbudujTabele() {
    // The page ranges are 1 to 23 and 24 to 30. The window description uses 30 as ostatniePole.
    BoxTable t{form::PITNZI, 1, {{"Strona &1", {{1, 23}}}, {"Strona &2", {{24, 30}}}}, {}};
    TableRows w(t.pages.size());
    auto& b = t.boxes;
    DodajGlowe(t, w, 1,
               {.tytul = "PIT/NZI  INFORMACJA O WARTOŚCI RYNKOWEJ SKŁADNIKA MAJĄTKU OKREŚLONEJ W INNYM PAŃSTWIE "
                         "CZŁONKOWSKIM UNII EUROPEJSKIEJ",
                .nrRoku = 4,
                .nrLiczby = 5,
                .liczba = "5. Nr formularza",
                .nrNazwiska = 6});
    b.push_back(Naglowek(1, w(1), "B. PAŃSTWO CZŁONKOWSKIE UNII EUROPEJSKIEJ"));
    int k = w(1);
    // Box 9, the code, is computed and named sKodKraj. The country is a combo whose length is
    // limited to TCustPitNZI::MaxKraj.
    b.push_back(Wyliczone(9, 1, k, 0, "9. Kod kraju").Nazwa("sKodKraj").Span(2));
    b.push_back(Pole(BoxKind::Combo, 10, 1, k, 2, "10. Nazwa państwa").Nazwa("sKraj").Dlugosc(TCustPitNZI::MaxKraj).Span(10));
    b.push_back(Naglowek(1, w(1), "C. DANE DOTYCZĄCE SKŁADNIKÓW MAJĄTKU"));
    for (int r = 1; r <= kWiersze; ++r) {
        const std::string wiersz = "C." + std::to_string(r) + ". DANE DOTYCZĄCE SKŁADNIKA MAJĄTKU (" + std::to_string(r) + ")";
        // Rows 1 to 3 start on page 1 and row 4 on page 2. For row 3, s changes partway through
        // the row.
        int s = r <= 3 ? 1 : 2;
        b.push_back(Naglowek(s, w(s), tekst(t, wiersz)));
        // The first line holds the kind, in columns 0 to 7 with up to 100 characters, and the
        // market value in columns 8 to 11. The yes/no of box 13 takes the next line.
        k = w(s);
        b.push_back(Tekst(poz(11, r), s, k, 0, etykieta(t, 11, r, "Rodzaj składnika majątku"))
                        .Nazwa(tekst(t, nazwa("sRodzaj", r)))
                        .Dlugosc(100)
                        .Span(8));
        b.push_back(Kwota(poz(12, r), s, k, 8, etykieta(t, 12, r, "Wartość rynkowa")).Span(4));
        takNie(t, 13, s, w(s), "Wartość rynkowa została określona przez właściwy organ państwa", "TakOrganOkresl",
               "NieOrganOkresl", r);
        // Row 3 moves to page 2 here, after its box 13, under a continuation heading. That puts
        // its boxes 14 and 15 on page 2.
        if (r == 3) {
            s = 2;
            b.push_back(Naglowek(s, w(s), tekst(t, wiersz + " – cd.")));
        }
        b.push_back(Tekst(poz(14, r), s, w(s), 0, etykieta(t, 14, r, "Metoda określenia wartości rynkowej"))
                        .Nazwa(tekst(t, nazwa("sMetoda", r)))
                        .Dlugosc(100)
                        .Span(0));
        takNie(t, 15, s, w(s), "Wartość rynkowa została potwierdzona przez właściwy organ państwa", "TakOrganPotw",
               "NieOrganPotw", r);
    }
    return t;
}

constexpr auto tabela = &TabelaWersji<zbudujTabele>;

const bool zarejestrowane = RejestrujWersje<TPitNZI_1Frm>(form::PITNZI, 1, tabela);

// The country and the rows, reached through the window's model once it is made.
DaneZalacznika dane(const TPitNZI_1Frm& o) {
    DaneZalacznika d;
    // The code is bound with no setter, so it is only shown.
    d.teksty.push_back({"sKraj", [&o] { return o.FPit.GetKraj(); }, [&o](const std::string& t) { o.FPit.SetKraj(t); }});
    d.teksty.push_back({"sKodKraj", [&o] { return o.FPit.GetKodKraju(); }, {}});
    // Typing in sKraj completes from SlownikKrajowZagr, and the choice from the list is
    // WyborKrajUE.
    d.krajeZWyborem.push_back({"sKraj", SlownikKrajowZagr(), [] { return WyborKrajUE; }});
    for (int r = 1; r <= kWiersze; ++r) {
        // Looks up row r on each call instead of holding on to the row.
        const auto s = [&o, r]() -> TSkladnik_NZI& { return o.FPit.GetSkladnik(r); };
        d.teksty.push_back(
            {nazwa("sRodzaj", r), [s] { return s().GetRodzaj(); }, [s](const std::string& t) { s().SetRodzaj(t); }});
        d.teksty.push_back(
            {nazwa("sMetoda", r), [s] { return s().GetMetoda(); }, [s](const std::string& t) { s().SetMetoda(t); }});
        // The tak tick passes 1 to the model's setter and the nie tick passes 2, each with its own
        // checked state.
        d.znaczniki.push_back({nazwa("TakOrganOkresl", r), [s] { return s().OkreslonaTak(); },
                               [s](bool c) { s().SetOkreslona(1, c); }});
        d.znaczniki.push_back({nazwa("NieOrganOkresl", r), [s] { return s().OkreslonaNie(); },
                               [s](bool c) { s().SetOkreslona(2, c); }});
        d.znaczniki.push_back({nazwa("TakOrganPotw", r), [s] { return s().PotwierdzonaTak(); },
                               [s](bool c) { s().SetPotwierdzona(1, c); }});
        d.znaczniki.push_back({nazwa("NieOrganPotw", r), [s] { return s().PotwierdzonaNie(); },
                               [s](bool c) { s().SetPotwierdzona(2, c); }});
    }
    d.nrZLiczba = true;
    return d;
}

}  // namespace

const BoxTable& TabelaPitNZI_1() { return tabela(); }

}  // namespace kalvar

// dane(*this) runs during base construction. Its lambdas keep a reference to the window and read
// FPit only when called, so they must not be called before FPit is initialized below.
TPitNZI_1Frm::TPitNZI_1Frm(QWidget* parent)
    : TOknoZalacznika(kalvar::ListyZTabeli({.tabela = &kalvar::TabelaPitNZI_1(),
                                            .klasa = "TPitNZI_1Frm",
                                            .ostatniePole = 30,
                                            .szerokosc = 900,
                                            .wysokosc = 720}),
                      std::make_unique<kalvar::ModelFormy<TPitNZI_1>>(), kalvar::dane(*this), {}, parent),
      FPit(static_cast<TCustPitNZI&>(zal())) {
    // The model finds a missing or foreign country at its code's box, which only shows the code:
    // the jump from that finding leads to the country's edit.
    std::vector<QWidget*> pola(31, nullptr);
    // Slot n holds box n's control, so slot 0 stays null and 31 slots cover boxes 1 to 30.
    for (int n = 1; n <= 30; ++n) pola[static_cast<std::size_t>(n)] = Pole(n);
    pola[9] = Kontrolka("sKraj");
    kit().UstawPola(std::move(pola));
}
