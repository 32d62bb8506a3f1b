/*
 * Maps quantities of the tax forms to box numbers for a given tax year or form version. Single
 * boxes go through WgRoku, which takes the year's entry for 2020 to 2023. For a year without an
 * entry, WgRoku shows the unserved-year message through MsgBlad and returns a fallback. Records of
 * several boxes are written into a caller's span, and only for years that ParametryRoku reports.
 * PIT/O child and donee rows come from compile-time tables chosen by version 27 or 28.
 */
#include "core/dictionaries/Pozycje.h"

#include <array>
#include <initializer_list>
#include <optional>

#include "core/ParametryRoku.h"
#include "core/komun.h"

// These return the message text alone; the two functions below show it through MsgBlad.
std::string NieobslugiwanyRokTekst(int Rok, const std::string& Procedura) {
  return "Nieobsługiwany rok: " + std::to_string(Rok) + " procedura: " + Procedura;
}

std::string NieobslugiwanaWersjaTekst(int Wersja, const std::string& Procedura) {
  return "Nieobsługiwana wersja: " + std::to_string(Wersja) + " procedura: " + Procedura;
}

void NieobslugiwanyRok(int Rok, const std::string& Procedura) {
  MsgBlad(NieobslugiwanyRokTekst(Rok, Procedura));
}

void NieobslugiwanaWersja(int Wersja, const std::string& Procedura) {
  MsgBlad(NieobslugiwanaWersjaTekst(Wersja, Procedura));
}

namespace {

using Box = std::optional<int>;
// Written where an edition has no box for the quantity.
constexpr Box brak = std::nullopt;

// The box of one quantity in the editions 2020 to 2023; an empty entry is a year the routine
// does not serve.
struct Lata {
  Box r2020, r2021, r2022, r2023;
};

// A year outside 2020 to 2023 falls to default with an empty box, so it is handled like a year
// without an entry. For example, poz_PitO_OdDoch_Pod(2023) gives 42, while
// poz_PitO_OdDoch_Pod(2021) shows the message and returns 0.
int WgRoku(int Rok, const char* procedura, Lata lata, int inny) {
  Box box;
  switch (Rok) {
    case 2020: box = lata.r2020; break;
    case 2021: box = lata.r2021; break;
    case 2022: box = lata.r2022; break;
    case 2023: box = lata.r2023; break;
    default: break;
  }
  // The message is shown on every such call, then the caller's fallback is returned.
  if (box) return *box;
  NieobslugiwanyRok(Rok, procedura);
  return inny;
}

// Writes entries 1..n of a record; a zero in `boxes` leaves that entry unchanged.
void Wpisz(std::span<int> Poz, std::initializer_list<int> boxes) {
  // Positions past the span's end are skipped, so a short span receives only the leading boxes.
  // For example, {30, 31, 32, 0, 33} written into 5 entries sets entries 0, 1, 2 and 4 and keeps
  // entry 3.
  std::size_t i = 0;
  for (int b : boxes) {
    if (i < Poz.size() && b != 0) Poz[i] = b;
    ++i;
  }
}

// The record routines serve the tax years that have a row of parameters.
bool RokZParametrami(int Rok, const char* procedura) {
  // Only whether the year has parameters matters; the boxes written are the same for every such
  // year.
  if (ParametryRoku::Jest(Rok)) return true;
  NieobslugiwanyRok(Rok, procedura);
  return false;
}

// PIT/O rows: one row of box numbers per line of the form, per version.
constexpr int WierszeDzieci = 8;
using WierszDziecka = std::array<int, 10>;
using WierszObdarowanego = std::array<int, 4>;

constexpr std::array<WierszDziecka, WierszeDzieci> DzieciPitO() {
  std::array<WierszDziecka, WierszeDzieci> t{};
  for (int k = 1; k <= WierszeDzieci; ++k)
    for (int j = 0; j < 10; ++j) t[k - 1][j] = 80 + 10 * k + j;
  return t;
}

template <int Wiersze>
constexpr std::array<WierszObdarowanego, Wiersze> ObdarowaniPitO(int pierwszy) {
  std::array<WierszObdarowanego, Wiersze> t{};
  for (int k = 1; k <= Wiersze; ++k)
    for (int j = 0; j < 4; ++j) t[k - 1][j] = pierwszy + 4 * (k - 1) + j;
  return t;
}

// Child rows are the same in versions 27 and 28 (row 1: boxes 90-99, row 8: 160-169).
constexpr auto DzieciPitO27 = DzieciPitO();
constexpr auto DzieciPitO28 = DzieciPitO();
// Donee rows: version 27 has 7 rows from box 62, version 28 has 8 rows from box 58; both end at 89.
constexpr auto ObdarowaniPitO27 = ObdarowaniPitO<7>(62);
constexpr auto ObdarowaniPitO28 = ObdarowaniPitO<8>(58);
// These checks stop compilation if a change to the formulas moves the last donee box from 89 or
// the child range from 90-169.
static_assert(ObdarowaniPitO27.back()[3] == 89 && ObdarowaniPitO28.back()[3] == 89);
static_assert(DzieciPitO27[0][0] == 90 && DzieciPitO27.back()[9] == 169);

// The child row k of a version; nullptr after the unserved-version message, or for a row
// outside the table.
const WierszDziecka* WierszDzieckaPitO(int k, int Wersja, const char* procedura) {
  const std::array<WierszDziecka, WierszeDzieci>* t = nullptr;
  if (Wersja == 27) t = &DzieciPitO27;
  else if (Wersja == 28) t = &DzieciPitO28;
  if (!t) {
    NieobslugiwanaWersja(Wersja, procedura);
    return nullptr;
  }
  // k is 1-based; a row of 0 or above 8 gives nullptr without any message, unlike an unserved
  // version.
  if (k < 1 || k > static_cast<int>(t->size())) return nullptr;
  return &(*t)[static_cast<std::size_t>(k - 1)];
}

const WierszObdarowanego* WierszObdarowanegoPitO(int k, int Wersja, const char* procedura) {
  std::span<const WierszObdarowanego> t;
  if (Wersja == 27) t = ObdarowaniPitO27;
  else if (Wersja == 28) t = ObdarowaniPitO28;
  else {
    NieobslugiwanaWersja(Wersja, procedura);
    return nullptr;
  }
  // Version 27 has only 7 donee rows, so k = 8 is rejected there but accepted for version 28.
  if (k < 1 || k > static_cast<int>(t.size())) return nullptr;
  return &t[static_cast<std::size_t>(k - 1)];
}

int PoleDziecka(int k, int Wersja, std::size_t kolumna, const char* procedura) {
  const WierszDziecka* w = WierszDzieckaPitO(k, Wersja, procedura);
  // Callers pass columns 4 to 7 of the 10. The result -1 stands for an unserved version or a row
  // outside 1 to 8.
  return w ? (*w)[kolumna] : -1;
}

}  // namespace

// Each entry lists the boxes for 2020 to 2023, and most of these routines serve only 2022 and
// 2023. Boxes can differ between those two editions; for example, Wersja_PitO gives 27 and then
// 28, and poz_PitO_OdDoch_Pod gives 46 and then 42.
int Wersja_PitO(int Rok) { return WgRoku(Rok, "Wersja_PitO", {brak, brak, 27, 28}, 0); }
int poz_PitO_OdDoch_Pod(int Rok) { return WgRoku(Rok, "poz_PitO_OdDoch_Pod", {brak, brak, 46, 42}, 0); }
int poz_PitO_OdDoch_Mal(int Rok) { return WgRoku(Rok, "poz_PitO_OdDoch_Mal", {brak, brak, 47, 43}, 0); }
int poz_PitO_OdPodat_Pod(int Rok) { return WgRoku(Rok, "poz_PitO_OdPodat_Pod", {brak, brak, 60, 56}, 0); }
int poz_PitO_OdPodat_Mal(int Rok) { return WgRoku(Rok, "poz_PitO_OdPodat_Mal", {brak, brak, 61, 57}, 0); }
int poz_PitO_Liczba_Dzieci(int Rok) { return WgRoku(Rok, "poz_PitO_Liczba_Dzieci", {brak, brak, 52, 48}, 0); }
// This routine falls back to -1, not 0, for an unserved year.
int poz_PitZG_36L_Dochod(int Rok) { return WgRoku(Rok, "poz_PitZG_36L_Dochod", {brak, brak, 30, 27}, -1); }
int poz_PitZG_36L_Podatek(int Rok) { return WgRoku(Rok, "poz_PitZG_36L_Podatek", {brak, brak, 31, 28}, 0); }
int poz_PitZG_38_Dochod_A(int Rok) { return WgRoku(Rok, "poz_PitZG_38_Dochod_A", {brak, brak, 32, 29}, 0); }
int poz_PitZG_38_Podatek_A(int Rok) { return WgRoku(Rok, "poz_PitZG_38_Podatek_A", {brak, brak, 33, 30}, 0); }
int poz_PitZG_38_Dochod_B(int Rok) { return WgRoku(Rok, "poz_PitZG_38_Dochod_B", {brak, brak, 34, 31}, 0); }
int poz_PitZG_38_Podatek_B(int Rok) { return WgRoku(Rok, "poz_PitZG_38_Podatek_B", {brak, brak, 35, 32}, 0); }
int poz_PitZG_39_Dochod(int Rok) { return WgRoku(Rok, "poz_PitZG_39_Dochod", {brak, brak, 36, 33}, 0); }
int poz_PitZG_39_Podatek(int Rok) { return WgRoku(Rok, "poz_PitZG_39_Podatek", {brak, brak, 37, 34}, 0); }
int poz_PitBR_Koszty_Kwalif(int Rok) { return WgRoku(Rok, "poz_PitBR_Koszty_Kwalif", {brak, brak, 43, 65}, 0); }
int poz_PitIP_Podatek(int Rok) { return WgRoku(Rok, "poz_PitIP_Podatek", {brak, brak, 44, 44}, 0); }
// Served in all four years, always with box 32.
int poz_PitB_Dochod(int Rok) { return WgRoku(Rok, "poz_PitB_Dochod", {32, 32, 32, 32}, 0); }
// The PIT/B name, NIP and share boxes start in 2021, and the second set moves up by 2 in 2022.
int poz_PitB_Nazwa_1(int Rok) { return WgRoku(Rok, "poz_PitB_Nazwa_1", {brak, 11, 11, 11}, 0); }
int poz_PitB_Nip_1(int Rok) { return WgRoku(Rok, "poz_PitB_Nip_1", {brak, 13, 13, 13}, 0); }
int poz_PitB_Udzial_1(int Rok) { return WgRoku(Rok, "poz_PitB_Udzial_1", {brak, 12, 12, 12}, 0); }
int poz_PitB_Nazwa_2(int Rok) { return WgRoku(Rok, "poz_PitB_Nazwa_2", {brak, 36, 38, 38}, 0); }
int poz_PitB_Udzial_2(int Rok) { return WgRoku(Rok, "poz_PitB_Udzial_2", {brak, 37, 39, 39}, 0); }
int poz_PitB_Nip_2(int Rok) { return WgRoku(Rok, "poz_PitB_Nip_2", {brak, 38, 40, 40}, 0); }
int poz_Pit28B_Nazwa_1(int Rok) { return WgRoku(Rok, "poz_Pit28B_Nazwa_1", {brak, brak, 7, 7}, 0); }
int poz_Pit28B_Nip_1(int Rok) { return WgRoku(Rok, "poz_Pit28B_Nip_1", {brak, brak, 8, 8}, 0); }
int poz_Pit28B_Udzial_1(int Rok) { return WgRoku(Rok, "poz_Pit28B_Udzial_1", {brak, brak, 9, 9}, 0); }
int poz_Pit28B_Nazwa_2(int Rok) { return WgRoku(Rok, "poz_Pit28B_Nazwa_2", {brak, brak, 67, 67}, 0); }
int poz_Pit28B_Nip_2(int Rok) { return WgRoku(Rok, "poz_Pit28B_Nip_2", {brak, brak, 68, 68}, 0); }
int poz_Pit28B_Udzial_2(int Rok) { return WgRoku(Rok, "poz_Pit28B_Udzial_2", {brak, brak, 69, 69}, 0); }
int poz_Pit36L_Rok_Zwol(int Rok) { return WgRoku(Rok, "poz_Pit36L_Rok_Zwol", {brak, brak, 21, 21}, 0); }
int poz_PitM_Dochod(int Rok) { return WgRoku(Rok, "poz_PitM_Dochod", {brak, brak, 44, 36}, 0); }
int poz_PitM_Zalicz(int Rok) { return WgRoku(Rok, "poz_PitM_Zalicz", {brak, brak, 45, 37}, 0); }

void poz_PitB_Kwoty(int Rok, std::span<int> Poz) {
  // The 0 leaves the fourth entry as the caller set it.
  if (RokZParametrami(Rok, "poz_PitB_Kwoty")) Wpisz(Poz, {30, 31, 32, 0, 33});
}

void poz_PitZ_Kwoty_B(int Rok, std::span<int> Poz) {
  if (RokZParametrami(Rok, "poz_PitZ_Kwoty_B")) Wpisz(Poz, {22, 23, 24, 25, 26});
}

void poz_PitZ_Kwoty_C(int Rok, std::span<int> Poz) {
  if (RokZParametrami(Rok, "poz_PitZ_Kwoty_C")) Wpisz(Poz, {36, 37, 38, 0, 39});
}

void poz_PitD_Kwoty(int Rok, std::span<int> Poz) {
  // Eighteen entries; a shorter span receives only the leading ones.
  if (RokZParametrami(Rok, "poz_PitD_Kwoty"))
    Wpisz(Poz, {11, 12, 13, 14, 15, 16, 21, 22, 23, 24, 25, 26, 30, 31, 32, 33, 34, 35});
}

// The business row of part C.1 of PIT/ZG, which PIT-36S reads: the income under art. 27 ust. 8
// (12), the income under ust. 9 with its revenue and costs (13), the tax paid abroad (14); the
// same boxes in every edition from 2020 to 2023.
namespace {
// Unlike WgRoku, these return 0 for other years without showing a message.
bool RokPitZG_36S(int Rok) { return Rok >= 2020 && Rok <= 2023; }
}  // namespace
int poz_PitZG_36S_Kwota_A(int Rok) { return RokPitZG_36S(Rok) ? 12 : 0; }
int poz_PitZG_36S_PrzychKoszty(int Rok) { return RokPitZG_36S(Rok) ? 13 : 0; }
int poz_PitZG_36S_Kwota_B(int Rok) { return RokPitZG_36S(Rok) ? 14 : 0; }
// These give 0 for every year.
int poz_Pit36_Rok_Zwol_Pod(int) { return 0; }
int poz_Pit36_Rok_Zwol_Mal(int) { return 0; }
// The box comes from the year's parameter row rather than from a table in this file.
int poz_Pit36S_Rok_Zwol(int Rok) { return ParametryRoku::Dla(Rok).PozPit36S_RokZwolnienia; }
int poz_Pit36LS_Rok_Zwol(int) { return 0; }
int poz_Pit36_Kwadrat_PitZ_C_Pod(int Rok) { return ParametryRoku::Dla(Rok).PozPit36_KwadratPitZ_C_Pod; }
int poz_Pit36_Kwadrat_PitZ_C_Mal(int Rok) { return ParametryRoku::Dla(Rok).PozPit36_KwadratPitZ_C_Mal; }

void poz_PitO_Dziecko(int k, int Wersja, std::span<int> Poz) {
  const WierszDziecka* w = WierszDzieckaPitO(k, Wersja, "poz_PitO_Dziecko");
  if (!w) return;
  // Copies as many boxes as the shorter of the row's 10 and the span holds. On a null row, Poz is
  // left as it was.
  for (std::size_t i = 0; i < w->size() && i < Poz.size(); ++i) Poz[i] = (*w)[i];
}

int poz_PitO_Mies_Pod(int k, int Wersja) { return PoleDziecka(k, Wersja, 4, "poz_PitO_Mies_Pod"); }
int poz_PitO_Mies_Mal(int k, int Wersja) { return PoleDziecka(k, Wersja, 5, "poz_PitO_Mies_Mal"); }
int poz_PitO_Odl_Pod(int k, int Wersja) { return PoleDziecka(k, Wersja, 6, "poz_PitO_Odl_Pod"); }
int poz_PitO_Odl_Mal(int k, int Wersja) { return PoleDziecka(k, Wersja, 7, "poz_PitO_Odl_Mal"); }

void poz_PitO_Obdar(int k, int Wersja, std::span<int> Poz) {
  const WierszObdarowanego* w = WierszObdarowanegoPitO(k, Wersja, "poz_PitO_Obdar");
  if (!w) return;
  for (std::size_t i = 0; i < w->size() && i < Poz.size(); ++i) Poz[i] = (*w)[i];
}

int poz_PitO_Obd_Kw_Mal(int k, int Wersja) {
  const WierszObdarowanego* w = WierszObdarowanegoPitO(k, Wersja, "poz_PitO_Obd_Kw_Mal");
  // Column 3 is the last box of the row; for example, version 27, row 7 gives 89.
  return w ? (*w)[3] : -1;
}
