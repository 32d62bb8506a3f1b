#pragma once
// What the windows of the forms of one person share (PIT-38, PIT-39, PIT-16A, DSF-1, PIT-OP):
// the rows of their box tables that every such form lays out alike (the identifier and the
// year, the tax office with the purpose and the correction kind, the person, the request for
// the public-benefit organisation, the signature) and the frame's data of such a window (a
// header whose controls carry no prefix, the ticks of the purpose and the correction kind, the
// warning grid bound).
//
// The table helpers take their rows from the table's row builder, each part below the last.
#include <functional>
#include <string_view>
#include <vector>

#include "shell/kit/BoxTable.h"
#include "windows/frame/OknoZeznania.h"

class TPitGL;

namespace kalvar::jednaOsoba {

inline constexpr std::string_view kMaskaNipPesel = "99999999999;0;_";
inline constexpr std::string_view kMaskaNip = "9999999999;0;_";

// The label of box n ("n. opis"), kept by the table.
std::string_view numerowany(BoxTable& t, int n, std::string_view opis);

// Box 1, the identifier (mask and length given), and box 4, the year "FRok", on page 1.
void identyfikator(BoxTable& t, TableRows& w, std::string_view opis, std::string_view maska, int dlugosc);

// The two kinds of correction of a tax return as its form words them (box 7).
inline constexpr std::string_view kKorektaZeznania =
    "1. korekta zeznania, o której mowa w art. 81 Ordynacji podatkowej|"
    "2. korekta zeznania, o której mowa w art. 81b § 1a Ordynacji podatkowej";

// Part A on page 1: the tax office (box 5), the purpose (box 6: "F6_1", "F6_2" with the
// reason button) and, where the form has one, the correction kind with the form's captions
// (box 7: "F7_1", "F7_2"; none when `rodzajKorekty` is empty).
void miejsceICel(BoxTable& t, TableRows& w, std::string_view naglowek, std::string_view urzad,
                 std::string_view cel, std::string_view rodzajKorekty);

// The person from box p on page 1 under the heading: surname, first name and birth date with
// the picker "WyborPodBtn" (and "Pod_DataZPeselBtn" when asked), then, with an address, the
// nine address boxes (the country with "WstawDomBtn" when asked).
struct Osoba {
    bool adres = true;
    bool dataZPesel = true;
    bool adresDomyslny = true;
};
void osoba(BoxTable& t, TableRows& w, std::string_view naglowek, int p, Osoba jak);

// Page 1's parts of a tax return of one person up to its income: the identifier (NIP or PESEL),
// the tax office with the purpose and the correction kind, the taxpayer with the address from
// box 8 on.
void naglowekZeznania(BoxTable& t, TableRows& w);

// The request for the public-benefit organisation on the page: the KRS number "FNumerOPP" with
// "OppBtn" and the organisation's name "FNazwaOpp", and the amount "F" + kwota with
// "WstawPozytekBtn" when the form has one (kwota above 0).
void opp(BoxTable& t, TableRows& w, int page, std::string_view naglowek, int krs, int kwota);

// A box whose edit "F" + n holds the part the user types, with its "..." and the label "lbl" + n
// of the whole beneath it (OpcjeOkna::pola2).
void wlasna(BoxTable& t, int n, int page, int row, int col, std::string_view opis, int span = 1);

// Under the heading: the flat-rate taxes the payer did not collect (box n) and those on revenue
// from abroad (n + 1), then the tax paid abroad on that revenue (n + 2); answers the row of
// n + 2, which the form goes on with its difference (n + 3).
int zryczaltowane(BoxTable& t, TableRows& w, int page, std::string_view naglowek, int n);

// The monthly flat-rate taxes from box `pierwsze` on under their heading (whole złoty, four
// months a row), then under the next
// heading the income shown under art. 45 ust. 3c (box `dochody`).
void miesiaceIDochody(BoxTable& t, TableRows& w, int page, std::string_view naglowekMiesiecy, int pierwsze,
                      std::string_view naglowekDochodow, int dochody);

// The additional information of the request under the heading (none when empty): the specific
// purpose (box cel), the consent "FZgodaOPP" (cel + 1, with its caption) and, when asked, the
// additional information "FDodatInfo" (cel + 2).
void informacjeOPP(BoxTable& t, TableRows& w, int page, std::string_view naglowek, int cel,
                   std::string_view zgoda = "Wyrażam zgodę", bool dodatkowe = true);

// The signature part: the person representing the taxpayer "FPelnomocnik" in box n.
void podpis(BoxTable& t, TableRows& w, int page, std::string_view naglowek, int n);

// The ticks of the purpose a form has: none, the purpose (box 6), or the purpose and the
// correction kind (box 7).
enum class Cel { Brak, Zlozenie, ZlozenieIKorekta };

// The frame's data of a one-person window: the header without prefixes, the ticks of the
// purpose, no remark on the KRS number, IBAN and SWIFT code; the address dictionaries when the
// form has an address, and the address of a taxpayer picked from the register only then. `pit`
// reaches the window's model once the window exists.
DaneZeznania dane(std::function<TPitGL&()> pit, Cel cel, bool adres);

// The ticks of a yes/no field of the model: the check box shows it and sets it.
Znacznik znacznik(std::string_view nazwa, std::function<bool&()> pole);

}  // namespace kalvar::jednaOsoba
