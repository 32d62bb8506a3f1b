#pragma once
// Box-number maps: the box ("poz.") that holds a quantity of another form in the edition of a
// given tax year or form version. A routine that has no box for the year or version says so
// in an error box and gives its fallback value (0 or -1); routines marked "no message" simply
// give 0 for a year without such a box.
//
// Record routines fill a caller-owned array of box numbers; entry n of the tables is element
// n-1 of the span, and an entry beyond the span's size is not written.
#include <span>
#include <string>

// The texts and error boxes for a year or version that a routine does not serve.
std::string NieobslugiwanyRokTekst(int Rok, const std::string& Procedura);
std::string NieobslugiwanaWersjaTekst(int Wersja, const std::string& Procedura);
void NieobslugiwanyRok(int Rok, const std::string& Procedura);
void NieobslugiwanaWersja(int Wersja, const std::string& Procedura);

// --- by tax year, with the unserved-year message ---
int Wersja_PitO(int Rok);
int poz_PitO_OdDoch_Pod(int Rok);
int poz_PitO_OdDoch_Mal(int Rok);
int poz_PitO_OdPodat_Pod(int Rok);
int poz_PitO_OdPodat_Mal(int Rok);
int poz_PitO_Liczba_Dzieci(int Rok);
int poz_PitZG_36L_Dochod(int Rok);
int poz_PitZG_36L_Podatek(int Rok);
int poz_PitZG_38_Dochod_A(int Rok);
int poz_PitZG_38_Podatek_A(int Rok);
int poz_PitZG_38_Dochod_B(int Rok);
int poz_PitZG_38_Podatek_B(int Rok);
int poz_PitZG_39_Dochod(int Rok);
int poz_PitZG_39_Podatek(int Rok);
int poz_PitBR_Koszty_Kwalif(int Rok);
int poz_PitIP_Podatek(int Rok);
int poz_PitB_Dochod(int Rok);
int poz_PitB_Nazwa_1(int Rok);
int poz_PitB_Nip_1(int Rok);
int poz_PitB_Udzial_1(int Rok);
int poz_PitB_Nazwa_2(int Rok);
int poz_PitB_Udzial_2(int Rok);
int poz_PitB_Nip_2(int Rok);
int poz_Pit28B_Nazwa_1(int Rok);
int poz_Pit28B_Nip_1(int Rok);
int poz_Pit28B_Udzial_1(int Rok);
int poz_Pit28B_Nazwa_2(int Rok);
int poz_Pit28B_Nip_2(int Rok);
int poz_Pit28B_Udzial_2(int Rok);
int poz_Pit36L_Rok_Zwol(int Rok);
int poz_PitM_Dochod(int Rok);
int poz_PitM_Zalicz(int Rok);

// Record routines for the tax years with a row of ParametryRoku; any other year: message,
// record unchanged.
// PIT/B amounts (5 entries, the 4th has no box and is left as it was).
void poz_PitB_Kwoty(int Rok, std::span<int> Poz);
// PIT/Z part B (5 entries).
void poz_PitZ_Kwoty_B(int Rok, std::span<int> Poz);
// PIT/Z part C (5 entries, the 4th has no box and is left as it was).
void poz_PitZ_Kwoty_C(int Rok, std::span<int> Poz);
// PIT/D amounts (18 entries).
void poz_PitD_Kwoty(int Rok, std::span<int> Poz);

// --- by tax year, no message ---
int poz_PitZG_36S_Kwota_A(int Rok);
int poz_PitZG_36S_PrzychKoszty(int Rok);
int poz_PitZG_36S_Kwota_B(int Rok);
int poz_Pit36_Rok_Zwol_Pod(int Rok);
int poz_Pit36_Rok_Zwol_Mal(int Rok);
// From the year's row of ParametryRoku (RokBezParametrow for a year without one).
int poz_Pit36S_Rok_Zwol(int Rok);
int poz_Pit36LS_Rok_Zwol(int Rok);
int poz_Pit36_Kwadrat_PitZ_C_Pod(int Rok);
int poz_Pit36_Kwadrat_PitZ_C_Mal(int Rok);

// --- by PIT/O version (27, 28) and row k, with the unserved-version message ---
// Child row k (1 to 8): its 10 boxes in form order into a 10-entry record.
void poz_PitO_Dziecko(int k, int Wersja, std::span<int> Poz);
int poz_PitO_Mies_Pod(int k, int Wersja);
int poz_PitO_Mies_Mal(int k, int Wersja);
int poz_PitO_Odl_Pod(int k, int Wersja);
int poz_PitO_Odl_Mal(int k, int Wersja);
// Donee row k (1 to 7 in version 27, 1 to 8 in version 28): its 4 boxes into a 4-entry record.
void poz_PitO_Obdar(int k, int Wersja, std::span<int> Poz);
int poz_PitO_Obd_Kw_Mal(int k, int Wersja);
