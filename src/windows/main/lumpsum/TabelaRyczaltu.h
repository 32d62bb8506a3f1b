#pragma once
// Pieces of the box tables of the lump-sum returns (PIT-28, PIT-28S): the rates of their
// columns, a part of the form with one box per rate, and the parts both forms lay out alike
// (the lump sum paid, the monthly lump sums, OPP, the attachment counts, the additional ticks).
#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "model/TabelaMiesieczna.h"
#include "shell/kit/BoxTable.h"

namespace kalvar::ryczalt {

// The rates of PIT-28's twelve revenue columns (with the two columns of private rental), of the
// ten columns of the revenue the tax authority sets (no rental columns), and of the nine columns
// from 3% on.
extern const std::string_view kStawki12[12];
extern const std::string_view kStawki10[10];
extern const std::string_view kStawki9[9];

// The label of box n, kept by the table: "n. opis", or "n." when there is no description.
std::string_view Opis(BoxTable& t, int n, std::string_view opis = {});

// Box 1, the identifier (its label, mask and length) across three columns with the year "FRok"
// (box 4) beside it, then part A's heading and the tax office (box 5) across `kolumn` columns.
void IdentyfikatorIUrzad(BoxTable& t, TableRows& w, std::string_view opis, std::string_view maska, int dlugosc,
                         int kolumn);

// The person's surname (box 7, with the picker "WyborPodBtn"), first name (8) and birth date (9,
// `spanDaty` columns) in one row under part B's heading; answers the row.
int Osoba(BoxTable& t, TableRows& w, std::string_view naglowek, int spanDaty);

// Boxes `pierwszy`, `pierwszy` + 1, ... one per rate, labelled with the number and the rate,
// `kolumn` to a row of the page.
void PoStawkach(BoxTable& t, TableRows& w, int strona, int pierwszy, std::span<const std::string_view> stawki,
                BoxKind kind = BoxKind::Computed, int kolumn = 6);

// The titles of the columns of a part, in the next row of the page.
void TytulyKolumn(BoxTable& t, TableRows& w, int strona, std::initializer_list<std::string_view> tytuly);

// The lump sum by rate from box `pierwszy` on, then the lump sum on the revenue the tax
// authority set (n, the box after the rates) with the total (n + 1); after the heading of the
// additions (none when empty) the amounts added (n + 2, of them n + 3) and the tax paid abroad
// (n + 4).
void RyczaltWedlugStawek(BoxTable& t, TableRows& w, int strona, int pierwszy, std::span<const std::string_view> stawki,
                         std::string_view naglowekDoliczen);

// The lump sum paid (box n, with "»" that puts the sum of the months there), to pay (n + 1)
// and overpaid (n + 2), under the section's heading.
void Zaplata(BoxTable& t, TableRows& w, int strona, int n, std::string_view naglowek);

// "Wstaw kwoty ->" and the twelve monthly lump sums from January's box on, under the heading.
void Miesiace(BoxTable& t, TableRows& w, int strona, int styczen, std::string_view naglowek);
// The column of the monthly lump sums from January's box on (no total).
TKolumnaMiesieczna KolumnaMiesiecy(int styczen);

// The OPP request: the KRS number (box krs, with the organisations' picker and the name found),
// the amount (krs + 1, with "»" for the largest one), the specific purpose (krs + 2) and the
// consent (krs + 3), under the heading.
void Opp(BoxTable& t, TableRows& w, int strona, int krs, std::string_view naglowek);

// The attachment counts: per pair (label name, text) a row with the text and the label.
void LiczbyZalacznikow(BoxTable& t, TableRows& w, int strona,
                       std::span<const std::pair<std::string_view, std::string_view>> liczby);

// The two additional-information ticks ("FDod_Info_1", "FDod_Info_2") of boxes n and n + 1.
void DodatkoweInformacje(BoxTable& t, TableRows& w, int strona, int n, std::string_view pierwsza,
                         std::string_view druga);

}  // namespace kalvar::ryczalt
