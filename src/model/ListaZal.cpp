/*
 * Reads per-attachment amounts through rw() and fills attachment lists through dm(). The two
 * readers parse each list entry as a form id and wrap each attachment's reads in OpenKwoty and
 * CloseKwoty. The macro stamps out one list routine per symbol and kind.
 */
#include "model/ListaZal.h"

#include "core/storage/dm.h"
#include "core/storage/rw.h"

std::vector<std::vector<Currency>> KwotyZalacznikow(const TListaZal& lista, std::span<const int> pozycje) {
  std::vector<std::vector<Currency>> w;
  for (const std::string& id : lista) {
    // std::stoi throws std::invalid_argument on a non-numeric entry, so no partial result is
    // returned.
    const int pitId = std::stoi(id);
    rw().OpenKwoty(pitId);
    // One row per attachment in list order, so w[i] matches lista[i] and each row has
    // pozycje.size() entries.
    std::vector<Currency>& k = w.emplace_back();
    for (int poz : pozycje) k.push_back(rw().ReadKwota(pitId, poz).Kwota);
    rw().CloseKwoty();
  }
  return w;
}

std::vector<Currency> SumyKwotZalacznikow(const TListaZal& lista, std::span<const std::array<int, 2>> pary) {
  std::vector<Currency> s(pary.size());
  for (const std::string& id : lista) {
    const int pitId = std::stoi(id);
    rw().OpenKwoty(pitId);
    // For example, pary {{10,0},{11,12}} over two attachments gives s[0] as box 10 of both, and
    // s[1] as boxes 11 and 12 of both.
    for (std::size_t j = 0; j < pary.size(); ++j)
      for (int poz : pary[j])
        if (poz > 0) DodajDoSumy(s[j], rw().ReadKwota(pitId, poz).Kwota);
    rw().CloseKwoty();
  }
  return s;
}

// Each expansion defines a function that passes its fixed symbol and kind to dm().GetListaZal; the
// _Pod and _Mal pairs differ only in the kind, "P" or "M".
#define KALVAR_LISTA_ZAL(Name, Symbol, Rodz) \
    void Name(TListaZal& lista, int zestId) { dm().GetListaZal(lista, zestId, Symbol, Rodz); }

KALVAR_LISTA_ZAL(ListaZal_PitWZR, "PIT/WZR", "P")
KALVAR_LISTA_ZAL(ListaZal_Pit28B, "PIT-28/B", "P")
KALVAR_LISTA_ZAL(ListaZal_PitB_Pod, "PIT/B", "P")
KALVAR_LISTA_ZAL(ListaZal_PitB_Mal, "PIT/B", "M")
KALVAR_LISTA_ZAL(ListaZal_PitBR_Pod, "PIT/BR", "P")
KALVAR_LISTA_ZAL(ListaZal_PitBR_Mal, "PIT/BR", "M")
KALVAR_LISTA_ZAL(ListaZal_PitDS_Pod, "PIT/DS", "P")
KALVAR_LISTA_ZAL(ListaZal_PitDS_Mal, "PIT/DS", "M")
KALVAR_LISTA_ZAL(ListaZal_PitO, "PIT/O", "P")
KALVAR_LISTA_ZAL(ListaZal_PitM_Pod, "PIT/M", "P")
KALVAR_LISTA_ZAL(ListaZal_PitM_Mal, "PIT/M", "M")
KALVAR_LISTA_ZAL(ListaZal_PitIP_Pod, "PIT/IP", "P")
KALVAR_LISTA_ZAL(ListaZal_PitIP_Mal, "PIT/IP", "M")
KALVAR_LISTA_ZAL(ListaZal_PitZG_Pod, "PIT/ZG", "P")
KALVAR_LISTA_ZAL(ListaZal_PitZG_Mal, "PIT/ZG", "M")
KALVAR_LISTA_ZAL(ListaZal_PitZ_Pod, "PIT/Z", "P")
KALVAR_LISTA_ZAL(ListaZal_PitZ_Mal, "PIT/Z", "M")
KALVAR_LISTA_ZAL(ListaZal_PitWZ_Pod, "PIT/WZ", "P")
KALVAR_LISTA_ZAL(ListaZal_PitWZ_Mal, "PIT/WZ", "M")
KALVAR_LISTA_ZAL(ListaZal_PitPM_Pod, "PIT/PM", "P")
KALVAR_LISTA_ZAL(ListaZal_PitPM_Mal, "PIT/PM", "M")
KALVAR_LISTA_ZAL(ListaZal_PitSE_Pod, "PIT/SE", "P")
KALVAR_LISTA_ZAL(ListaZal_PitSE_Mal, "PIT/SE", "M")
KALVAR_LISTA_ZAL(ListaZal_PitMIT_Pod, "PIT/MIT", "P")
KALVAR_LISTA_ZAL(ListaZal_PitMIT_Mal, "PIT/MIT", "M")
KALVAR_LISTA_ZAL(ListaZal_PitNZI_Pod, "PIT/NZI", "P")
KALVAR_LISTA_ZAL(ListaZal_PitNZI_Mal, "PIT/NZI", "M")
KALVAR_LISTA_ZAL(ListaZal_PitD, "PIT/D", "P")
KALVAR_LISTA_ZAL(ListaZal_Pit2K, "PIT-2K", "P")
