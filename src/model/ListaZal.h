#pragma once
// The attachments of one symbol and person of a return set: each routine fills the caller's
// list with their form ids (decimal texts) in NR_ZAL order. The list is emptied first.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/Kwota.h"

using TListaZal = std::vector<std::string>;

// Sum j of the stored amounts of the positions pary[j] (a 0 position is none) over every
// attachment of the list, each attachment's amounts read in one go; a missing or empty
// position counts as 0. A sum beyond the entry range is held just beyond it (DodajDoSumy).
std::vector<Currency> SumyKwotZalacznikow(const TListaZal& lista, std::span<const std::array<int, 2>> pary);
// The stored amounts of the positions of each attachment of the list, [attachment][position],
// each attachment's read in one go; a missing or empty position is 0.
std::vector<std::vector<Currency>> KwotyZalacznikow(const TListaZal& lista, std::span<const int> pozycje);

void ListaZal_PitWZR(TListaZal& lista, int zestId);
void ListaZal_Pit28B(TListaZal& lista, int zestId);
void ListaZal_PitB_Pod(TListaZal& lista, int zestId);
void ListaZal_PitB_Mal(TListaZal& lista, int zestId);
void ListaZal_PitBR_Pod(TListaZal& lista, int zestId);
void ListaZal_PitBR_Mal(TListaZal& lista, int zestId);
void ListaZal_PitDS_Pod(TListaZal& lista, int zestId);
void ListaZal_PitDS_Mal(TListaZal& lista, int zestId);
void ListaZal_PitO(TListaZal& lista, int zestId);
void ListaZal_PitM_Pod(TListaZal& lista, int zestId);
void ListaZal_PitM_Mal(TListaZal& lista, int zestId);
void ListaZal_PitIP_Pod(TListaZal& lista, int zestId);
void ListaZal_PitIP_Mal(TListaZal& lista, int zestId);
void ListaZal_PitZG_Pod(TListaZal& lista, int zestId);
void ListaZal_PitZG_Mal(TListaZal& lista, int zestId);
void ListaZal_PitZ_Pod(TListaZal& lista, int zestId);
void ListaZal_PitZ_Mal(TListaZal& lista, int zestId);
void ListaZal_PitWZ_Pod(TListaZal& lista, int zestId);
void ListaZal_PitWZ_Mal(TListaZal& lista, int zestId);
void ListaZal_PitPM_Pod(TListaZal& lista, int zestId);
void ListaZal_PitPM_Mal(TListaZal& lista, int zestId);
void ListaZal_PitSE_Pod(TListaZal& lista, int zestId);
void ListaZal_PitSE_Mal(TListaZal& lista, int zestId);
void ListaZal_PitMIT_Pod(TListaZal& lista, int zestId);
void ListaZal_PitMIT_Mal(TListaZal& lista, int zestId);
void ListaZal_PitNZI_Pod(TListaZal& lista, int zestId);
void ListaZal_PitNZI_Mal(TListaZal& lista, int zestId);
void ListaZal_PitD(TListaZal& lista, int zestId);
void ListaZal_Pit2K(TListaZal& lista, int zestId);
