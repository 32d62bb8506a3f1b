#pragma once
// Pieces of the PIT-37 box tables that both versions lay out alike: a person's header, the
// income table of a person, the attachment counts, and the small helpers the tables use.
#include <string>
#include <string_view>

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

// A person's twelve header boxes from `pierwsze` on (surname to postcode), four rows from
// `row`, controls named with the prefix ("Pod_", "Mal_": the spouse's column), with the
// person's picker, the birth date from the PESEL and, beside the country, the insert button
// given.
void osoba(BoxTable& t, int page, int row, int pierwsze, std::string_view prefiks, std::string_view wybor,
           std::string_view wstaw);

// A person's income table (the taxpayer's boxes 52 to 86 plus `o`; the spouse's column when
// `o` is not 0): column titles in `row`, the five sources and their totals below; the drop-down button of the employment costs
// beside box 53 + o.
void dochody(BoxTable& t, int page, int row, int o, std::string_view przyciskKosztow);

// The counts of the attached PIT/O, PIT/D and PIT-2K, one a row from `row`, in columns col
// and col + 1.
void liczbyZalacznikow(BoxTable& t, int page, int row, int col);

// Where both versions' lists depart from their tables: the filing method's squares (box
// `sposob`), which only show the set's method, are no jump target.
WyjatkiList wyjatki(int sposob);
// With a PIT/D in the set the model takes boxes 126, 128 and 136 from it: shown, not typed.
std::vector<RegulaPol> reguly();

// The "..." of the breakdown list beside every amount edit whose box is listed.
void oznaczKropki(BoxTable& t, const Numery& kropki);

}  // namespace kalvar::pit37
