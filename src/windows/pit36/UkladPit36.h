#pragma once
// What the box tables of the PIT-36 family take from the version's model, and how the one-person
// forms lay their boxes out: part after part, each box in the next free place of its page's row,
// a new row when the box no longer fits in the page's columns.
#include <string_view>
#include <vector>

#include "shell/kit/BoxTable.h"
#include "windows/frame/OknoFormularza.h"

class TPitGL;

namespace kalvar::pit36 {

// The amount edit of box n by the value type the model gives it.
BoxKind rodzajKwoty(const TPitGL& m, int n);
// Box n as the model keeps it: typed when the model saves it (rodzajKwoty), else the model's
// computed text.
BoxKind rodzajPola(const TPitGL& m, int n);

// The lists of a family form's window over its table (ListyZTabeli), at the size every window of
// the family opens at: the mouse wheel scrolls the pages `stronyKolka`; the table of box controls
// ends at the table's highest box unless `ostatniePole` is given.
struct OknoZTabeli {
    std::vector<int> stronyKolka;
    WyjatkiList wyjatki = {};
    std::vector<RegulaPol> reguly = {};
    int ostatniePole = 0;
};
OpisOkna OpisOknaPit36(const BoxTable& t, std::string_view klasa, OknoZTabeli o);

class UkladStron {
public:
    // `kolumny`: the columns of each page's grid, from page 1.
    UkladStron(BoxTable& t, std::vector<int> kolumny);

    // The rows of the pages, for the parts laid out by whole rows (headers, monthly tables).
    TableRows& wiersze() { return w_; }
    int kolumny(int s) const;

    // A part's title on page s; the next box begins a row of its own.
    void naglowek(int s, std::string_view tekst);
    // Box d in the next free place of its page (d.page).
    void umiesc(BoxDef d);
    // Element d (a button of the box, a label) in the frame of the box placed last.
    void wRamce(BoxDef d);
    // Box n (the version's number) captioned "n. opis", as the model keeps it (rodzajPola); its
    // "..." when asked and the box is typed. Nothing when the version has no such box (n < 1).
    void pole(const TPitGL& m, int s, int n, std::string_view opis, int span = 1, bool kropki = false);
    // `n` columns of the page's row left empty.
    void odstep(int s, int n);
    // The next box of page s begins a row of its own.
    void nowyWiersz(int s);

private:
    // The place of `span` columns in page s's row, the next row when they do not fit.
    void zajmij(int s, int span, int& row, int& col);

    BoxTable& t_;
    std::vector<int> kolumny_;
    TableRows w_;
    std::vector<int> rzad_;
    std::vector<int> kol_;
};

}  // namespace kalvar::pit36
