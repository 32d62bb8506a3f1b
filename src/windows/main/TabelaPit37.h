#pragma once
// The box tables of PIT-37, laid out once for both versions, and the pieces other forms'
// tables take from them: a person's header and the small helpers the tables use.
#include <string>
#include <string_view>
#include <vector>

#include "shell/kit/BoxTable.h"
#include "windows/frame/OknoFormularza.h"

namespace kalvar::pit37 {

inline constexpr std::string_view kMaskaNip = "99999999999;0;_";
inline constexpr std::string_view kMaskaIBAN = ">ll99aaaaaaaaaaaaaaaaaaaaaaaaaaaaaa;1;_";
inline constexpr std::string_view kMaskaSWIFT = ">llllllaaaaa;1;_";
inline constexpr std::string_view kMaskaWaluty = ">lll;1;_";

// The kit's helpers for texts, named labels and buttons, under the names these tables use.
using kalvar::Etykieta;
using kalvar::Przycisk;
using kalvar::tekst;

// A person's twelve header boxes from `pierwsze` on (surname to postcode), in the four rows
// from `row`, controls named with the prefix ("Pod_", "Mal_": the spouse's column), with the
// person's picker, the birth date from the PESEL and, beside the country, the insert button
// given.
void osoba(BoxTable& t, int page, int row, int pierwsze, std::string_view prefiks, std::string_view wybor,
           std::string_view wstaw);

// The filing method under the identifiers on page 1: the squares of box 6 with the captions
// given, then squares 7 and 8 (the art. 29 method, the taxpayer's and the spouse's) side by side.
void sposob(BoxTable& t, TableRows& w, std::string_view podpisy);
// Part A on page 1: its heading, the tax office (9), the purpose (10) with the button of the
// correction's reason, and the correction kind (11); the purpose's and the kind's squares with
// the captions and under the names given (empty: the box's own name).
void czescA(BoxTable& t, TableRows& w, std::string_view cel, std::string_view nazwaCelu, std::string_view rodzajKorekty,
            std::string_view nazwaKorekty);

// What differs between the layouts of the two PIT-37 versions. The table is laid out in
// version 29's numbers and words; the version's map makes them its own.
struct CechyTabeliPit37 {
    VersionLayout uklad;
    // The filing method: version 29's squares 6 to 8 under the identifiers, or a part of its own
    // after part A (version 30's box 9).
    bool sposobOsobno = false;
    // The exempt revenue under a heading of its own and with its totals (50, 51 of version 30).
    bool razemZwolnionych = false;
    // The contact data (164, 165 of version 30) after the large-family card.
    bool daneKontaktowe = false;
    // The captions of the purpose (10) and of the correction kind, the label of the OPP's
    // specific purpose (149), and the kind of box of the spouse's data under PIT/D (158).
    std::string_view cel, rodzajKorekty, celSzczegolowy;
    BoxKind daneMalzonkaPitD = BoxKind::Memo;
};

// The box table of a PIT-37 version.
BoxTable TabelaPit37(const CechyTabeliPit37& c);

// Where both versions' lists depart from their tables: the filing method's squares (box
// `sposob`), which only show the set's method, are no jump target.
WyjatkiList wyjatki(int sposob);
// With a PIT/D in the set the model takes boxes 126, 128 and 136 from it: shown, not typed.
std::vector<RegulaPol> reguly();


}  // namespace kalvar::pit37
