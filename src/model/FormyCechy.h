/*
 * Holds one compile-time TCechyFormy record per main form and variant, plus ZPozycjami, which a
 * version class uses to set its box range. The records are built with designated initializers, so
 * each names only the fields it sets and the rest keep TCechyFormy's own defaults. Because the
 * records and ZPozycjami are constexpr, the result can initialise a static constexpr member.
 */
#pragma once
// Identity of the main forms of the program (form code, tax code, kind of obligation, variant,
// system code, schema version). A version class hands the base its form's record with its own
// box range: static constexpr TCechyFormy Cechy = ZPozycjami(Cechy_Pit37_30, 1, 152);
#include "model/PitGL.h"

// Takes the record by value and returns the copy with its first and last box replaced, so the
// shared record stays unchanged. With 1 and 152, the copy covers boxes 1 to 152.
constexpr TCechyFormy ZPozycjami(TCechyFormy c, int pierwsza, int ostatnia) {
  c.PierwszaPoz = pierwsza;
  c.OstatniaPoz = ostatnia;
  return c;
}

// Records that set KodSystemowy give the form code without its hyphen, then the variant in
// brackets, as here for PIT-16A variant 13; the PIT-36LS records are the exception.
inline constexpr TCechyFormy Cechy_Pit16A_13{.KodFormularza = "PIT-16A", .KodPodatku = "KP", .RodzajZobowiazania = "Z",
                                             .WariantFormularza = "13", .KodSystemowy = "PIT16A (13)"};
// The two PIT-28 records differ only in WariantFormularza, and neither sets KodSystemowy or
// WersjaSchemy.
inline constexpr TCechyFormy Cechy_Pit28_25{.KodFormularza = "PIT-28", .KodPodatku = "PPE", .RodzajZobowiazania = "Z",
                                            .WariantFormularza = "25"};
inline constexpr TCechyFormy Cechy_Pit28_26{.KodFormularza = "PIT-28", .KodPodatku = "PPE", .RodzajZobowiazania = "Z",
                                            .WariantFormularza = "26"};
// PIT-28S shares PIT-28's tax code and kind of obligation; its records add KodSystemowy.
inline constexpr TCechyFormy Cechy_Pit28S_25{.KodFormularza = "PIT-28S", .KodPodatku = "PPE",
                                             .RodzajZobowiazania = "Z", .WariantFormularza = "25",
                                             .KodSystemowy = "PIT28S (25)"};
inline constexpr TCechyFormy Cechy_Pit28S_26{.KodFormularza = "PIT-28S", .KodPodatku = "PPE",
                                             .RodzajZobowiazania = "Z", .WariantFormularza = "26",
                                             .KodSystemowy = "PIT28S (26)"};
// The PIT-36 variants carry different schema versions: variant 30 sets "2-0E" and variant 31 sets
// "1-1E".
inline constexpr TCechyFormy Cechy_Pit36_30{.KodFormularza = "PIT-36", .KodPodatku = "PIT", .RodzajZobowiazania = "Z",
                                            .WariantFormularza = "30", .WersjaSchemy = "2-0E"};
inline constexpr TCechyFormy Cechy_Pit36_31{.KodFormularza = "PIT-36", .KodPodatku = "PIT", .RodzajZobowiazania = "Z",
                                            .WariantFormularza = "31", .WersjaSchemy = "1-1E"};
// PIT-36L is the only form here with both KodSystemowy and WersjaSchemy set, in both its variants.
inline constexpr TCechyFormy Cechy_Pit36L_19{.KodFormularza = "PIT-36L", .KodPodatku = "PPL", .RodzajZobowiazania = "Z",
                                             .WariantFormularza = "19", .KodSystemowy = "PIT36L (19)",
                                             .WersjaSchemy = "1-1E"};
inline constexpr TCechyFormy Cechy_Pit36L_20{.KodFormularza = "PIT-36L", .KodPodatku = "PPL", .RodzajZobowiazania = "Z",
                                             .WariantFormularza = "20", .KodSystemowy = "PIT36L (20)",
                                             .WersjaSchemy = "1-1E"};
// PIT-36S keeps PIT-36's tax code "PIT" but, unlike PIT-36, sets KodSystemowy and no WersjaSchemy.
inline constexpr TCechyFormy Cechy_Pit36S_30{.KodFormularza = "PIT-36S", .KodPodatku = "PIT", .RodzajZobowiazania = "Z",
                                             .WariantFormularza = "30", .KodSystemowy = "PIT36S (30)"};
inline constexpr TCechyFormy Cechy_Pit36S_31{.KodFormularza = "PIT-36S", .KodPodatku = "PIT", .RodzajZobowiazania = "Z",
                                             .WariantFormularza = "31", .KodSystemowy = "PIT36S (31)"};
// The system code of PIT-36LS is "PT36LS", not the form code without its hyphen.
inline constexpr TCechyFormy Cechy_Pit36LS_19{.KodFormularza = "PIT-36LS", .KodPodatku = "PPL",
                                              .RodzajZobowiazania = "Z", .WariantFormularza = "19",
                                              .KodSystemowy = "PT36LS (19)"};
inline constexpr TCechyFormy Cechy_Pit36LS_20{.KodFormularza = "PIT-36LS", .KodPodatku = "PPL",
                                              .RodzajZobowiazania = "Z", .WariantFormularza = "20",
                                              .KodSystemowy = "PT36LS (20)"};
// PIT-37 variants 29 and 30 set only the four basic fields, like the PIT-OP records below.
inline constexpr TCechyFormy Cechy_Pit37_29{.KodFormularza = "PIT-37", .KodPodatku = "PIT", .RodzajZobowiazania = "Z",
                                            .WariantFormularza = "29"};
inline constexpr TCechyFormy Cechy_Pit37_30{.KodFormularza = "PIT-37", .KodPodatku = "PIT", .RodzajZobowiazania = "Z",
                                            .WariantFormularza = "30"};
// PIT-38 and PIT-39 keep one version for both years; from tax year 2023 the declaration uses
// the second edition of their schema.
inline constexpr TCechyFormy Cechy_Pit38_16{.KodFormularza = "PIT-38", .KodPodatku = "PPW", .RodzajZobowiazania = "Z",
                                            .WariantFormularza = "16", .Schemat2OdRoku = 2023};
inline constexpr TCechyFormy Cechy_Pit39_12{.KodFormularza = "PIT-39", .KodPodatku = "PPR", .RodzajZobowiazania = "Z",
                                            .WariantFormularza = "12", .Schemat2OdRoku = 2023};
// PIT-OP is filed under tax code "PIT", the same as PIT-36 and PIT-37.
inline constexpr TCechyFormy Cechy_PitOP_2{.KodFormularza = "PIT-OP", .KodPodatku = "PIT", .RodzajZobowiazania = "Z",
                                           .WariantFormularza = "2"};
inline constexpr TCechyFormy Cechy_PitOP_3{.KodFormularza = "PIT-OP", .KodPodatku = "PIT", .RodzajZobowiazania = "Z",
                                           .WariantFormularza = "3"};
// The only record whose form code does not start with "PIT"; it has tax code "DSF" and sets
// WersjaSchemy.
inline constexpr TCechyFormy Cechy_DSF1_2{.KodFormularza = "DSF-1", .KodPodatku = "DSF", .RodzajZobowiazania = "Z",
                                          .WariantFormularza = "2", .WersjaSchemy = "2-0E"};
