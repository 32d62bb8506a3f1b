/*
 * Builds the box tables of PIT/IP versions 4 and 5 from one function and registers both windows.
 * The two tables differ in the title and in the wording beside the year. Through the version's
 * TCechyPitIP they also differ in whether the debt boxes are typed or computed. The shared
 * TPitIPFrm constructor adds the one binding the table lacks, the checkbox of box 15.
 */
#include "windows/attachments/pitip/FPitIPFrm.h"

#include "core/Deklar.h"

namespace kalvar {

namespace {

// Short names used in the rows: W a computed box, K a typed amount.
constexpr BoxKind W = BoxKind::Computed;
constexpr BoxKind K = BoxKind::Amount;

BoxTable tabela(int wersja, const TCechyPitIP& v) {
    // Three pages: boxes 1–22, 23–37 and 38–44, which must match where each part is placed below.
    BoxTable t{form::PITIP, wersja, {{"Strona &1", {{1, 22}}}, {"Strona &2", {{23, 37}}}, {"Strona &3", {{38, 44}}}}, {}};
    TableRows w(t.pages.size());
    auto& b = t.boxes;
    // The debts' amounts: typed where the model does not take them from PIT/WZ.
    const BoxKind D = v.DlugiZPitWZ ? W : K;

    // Version 4 gets the shorter title and "w roku podatkowym"; any other version gets the longer
    // title and "za rok podatkowy".
    DodajGlowe(t, w, 1,
               {.tytul = wersja == 4 ? "PIT/IP  INFORMACJA O WYSOKOŚCI DOCHODU (STRATY) Z KWALIFIKOWANYCH PRAW WŁASNOŚCI "
                                       "INTELEKTUALNEJ"
                                     : "PIT/IP  INFORMACJA O WYSOKOŚCI DOCHODU (STRATY) Z KWALIFIKOWANYCH PRAW WŁASNOŚCI "
                                       "INTELEKTUALNEJ ORAZ PODATKU DOCHODOWEGO OD OSÓB FIZYCZNYCH",
                .nrRoku = 2,
                .nrNazwiska = 3,
                .przyRoku = wersja == 4 ? "w roku podatkowym" : "za rok podatkowy"});
    b.push_back(Naglowek(1, w(1), "B.1. RODZAJ KWALIFIKOWANEGO PRAWA"));
    constexpr BoxKind L = BoxKind::Zlote;  // a number of rights
    // Rows of three boxes here take 4 each; the tax row below, of four boxes, takes 3.
    DodajWiersz(t, 1, w(1), 4,
                {{L, 6, "Patent"},
                 {L, 7, "Prawo ochronne na wzór użytkowy"},
                 {L, 8, "Prawo z rejestracji wzoru przemysłowego"}});
    DodajWiersz(t, 1, w(1), 4,
                {{L, 9, "Prawo z rejestracji topografii układu scalonego"},
                 {L, 10, "Dodatkowe prawo ochronne dla patentu na produkt leczniczy lub środek ochrony roślin"},
                 {L, 11, "Prawo z rejestracji produktu leczniczego lub produktu leczniczego weterynaryjnego"}});
    DodajWiersz(t, 1, w(1), 4,
                {{L, 12, "Wyłączne prawo do odmiany roślin"},
                 {L, 13, "Autorskie prawo do programu komputerowego"},
                 {L, 14, "Ekspektatywa uzyskania prawa"}});
    // Box 15 is a single checkbox whose state is bound through the name F15 in daneIP.
    b.push_back(Kratki(15, 1, w(1), 0,
                       "15. Kwalifikowany dochód jest ustalany dla tego samego rodzaju produktów lub usług (grupy "
                       "produktów lub usług)",
                       "1. tak")
                    .Span(0));
    b.push_back(Naglowek(1, w(1), "C. DOCHÓD Z KWALIFIKOWANYCH PRAW"));
    DodajWiersz(t, 1, w(1), 4,
                {{K, 16, "Przychód z kwalifikowanych praw"},
                 {K, 17, "Koszty uzyskania przychodu"},
                 {K, 18, "Dochód z kwalifikowanych praw"}});
    DodajWiersz(t, 1, w(1), 4,
                {{K, 19, "Odliczenie kosztów prac badawczo-rozwojowych"},
                 {K, 20, "Kwalifikowany dochód"},
                 {K, 21, "Dochód z kwalifikowanych praw nieopodatkowany stawką 5%"}});
    DodajWiersz(t, 1, w(1), 4, {{K, 22, "Strata z kwalifikowanych praw"}});

    b.push_back(Naglowek(2, w(2), "D. DANE DOTYCZĄCE ZWOLNIENIA NA PODSTAWIE ART. 44 UST. 7A USTAWY"));
    DodajWiersz(t, 2, w(2), 4,
                {{K, 23, "Kwalifikowany dochód zwolniony"},
                 {K, 24, "Dochód nieopodatkowany stawką 5%, zwolniony"},
                 {BoxKind::Year, 25, "Rok"}});
    DodajWiersz(t, 2, w(2), 4,
                {{K, 26, "20% kwalifikowanego dochodu z roku zwolnienia"},
                 {W, 27, "Strata po doliczeniu"},
                 {W, 28, "Dochód doliczany do kwalifikowanego dochodu"}});
    b.push_back(Naglowek(2, w(2), "E. PODSTAWA OBLICZENIA PODATKU PO UWZGLĘDNIENIU KWOT Z CZĘŚCI D"));
    DodajWiersz(t, 2, w(2), 4, {{W, 29, "Podstawa opodatkowania (po zaokrągleniu)"}});
    b.push_back(Naglowek(2, w(2), "F.1. STRATA"));
    // Only boxes 30, 32, 36 and 37 use D, so only these switch between typed and computed by
    // version.
    DodajWiersz(t, 2, w(2), 4,
                {{D, 30, "Zwiększenie straty z tytułu transakcji handlowych"},
                 {W, 31, "Strata po zwiększeniu"},
                 {D, 32, "Zmniejszenie straty z tytułu transakcji handlowych"}});
    DodajWiersz(t, 2, w(2), 4,
                {{W, 33, "Strata do odliczenia w latach następnych"}, {W, 34, "Kwota doliczana do podstawy opodatkowania"}});
    b.push_back(Naglowek(2, w(2), "F.2. PODSTAWA OPODATKOWANIA"));
    DodajWiersz(t, 2, w(2), 4, {{W, 35, "Podstawa opodatkowania"}});
    b.push_back(Naglowek(2, w(2), "F.3.1. ZWIĘKSZENIE PODSTAWY"));
    DodajWiersz(t, 2, w(2), 4, {{D, 36, "Zwiększenie podstawy z tytułu transakcji handlowych"}});
    b.push_back(Naglowek(2, w(2), "F.3.2. ZMNIEJSZENIE PODSTAWY"));
    DodajWiersz(t, 2, w(2), 4, {{D, 37, "Zmniejszenie podstawy z tytułu transakcji handlowych"}});

    b.push_back(Naglowek(3, w(3), "F.3.3. PODSTAWA PO ZWIĘKSZENIACH I ZMNIEJSZENIACH"));
    // Box 39 is the one typed box of F.3.3.
    DodajWiersz(t, 3, w(3), 4,
                {{W, 38, "Podstawa po zwiększeniach i zmniejszeniach"},
                 {K, 39, "Wierzytelności i zobowiązania nieodliczone w latach poprzednich"},
                 {W, 40, "Podstawa opodatkowania po odliczeniu (po zaokrągleniu)"}});
    b.push_back(Naglowek(3, w(3), "G. OBLICZENIE PODATKU"));
    // Four boxes three wide; 42 and 43 are typed, the tax boxes 41 and 44 computed.
    DodajWiersz(t, 3, w(3), 3,
                {{W, 41, "Podatek 5%"},
                 {K, 42, "Kwoty zwiększające podatek"},
                 {K, 43, "Kwoty zmniejszające podatek"},
                 {W, 44, "Podatek należny"}});
    return t;
}

// Each version's features come from its model class, so the table follows the model's choice of
// typed or computed debts.
BoxTable zbuduj4() { return tabela(4, TPitIP_4::Wersja); }
BoxTable zbuduj5() { return tabela(5, TPitIP_5::Wersja); }

OpisOkna opis(const BoxTable& t, std::string_view klasa) {
    // Both versions end at box 44 and share the window size.
    return ListyZTabeli({.tabela = &t, .klasa = klasa, .ostatniePole = 44, .szerokosc = 900, .wysokosc = 720});
}

DaneZalacznika daneIP(TPitIPFrm& o) {
    DaneZalacznika d;
    // The checkbox reads and writes the model's Znacznik15 through zal() at each use.
    d.znaczniki.push_back({"F15", [&o] { return static_cast<TCustPitIP&>(o.zal()).Znacznik15; },
                           [&o](bool c) { static_cast<TCustPitIP&>(o.zal()).Znacznik15 = c; }});
    return d;
}

}  // namespace

TPitIPFrm::TPitIPFrm(const OpisOkna& opis, std::unique_ptr<ModelOkna> model, QWidget* parent)
    : TOknoZalacznika(opis, std::move(model), daneIP(*this), {}, parent) {}

// Each version's table comes from its own builder, zbuduj4 or zbuduj5.
const BoxTable& TabelaPitIP_4() { return TabelaWersji<zbuduj4>(); }
const BoxTable& TabelaPitIP_5() { return TabelaWersji<zbuduj5>(); }
OpisOkna OpisPitIP_4() { return opis(TabelaPitIP_4(), "TPitIP_4Frm"); }
OpisOkna OpisPitIP_5() { return opis(TabelaPitIP_5(), "TPitIP_5Frm"); }

// Two registrations, one per version; the distinct names let both live in this unit.
const bool zarejestrowane4 = RejestrujWersje<TPitIP_4Frm>(form::PITIP, 4, TabelaPitIP_4);
const bool zarejestrowane5 = RejestrujWersje<TPitIP_5Frm>(form::PITIP, 5, TabelaPitIP_5);

}  // namespace kalvar
