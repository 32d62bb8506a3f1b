#pragma once
// A form filled box by box as a clerk would: every box the user may type gets a value of its own
// in the box's value type, so that no two boxes print or write the same text; and the set those
// forms belong to, both persons with their addresses, filed jointly, with PIT/O, PIT/D and PIT-2K.
#include <cstdint>
#include <string>

#include "model/PitGL.h"
#include "model/Zalacznik.h"

namespace kalvar::test {

inline recKwota Wartosc(int n, std::uint8_t typ) {
  std::int64_t v = 0;
  switch (typ) {
    case tpZlote: v = (n * 1000LL + n) * 10000; break;
    case tpLiczba: v = (n % 9 + 1) * 10000LL; break;
    case tpProcent: v = (n % 90 + 1) * 10000LL; break;
    case tpRok: v = (2000 + n % 20) * 10000LL; break;
    case tpMiesiace: v = (n % 12 + 1) * 10000LL; break;
    default: v = (n * 1000LL + n) * 10000 + (n % 100) * 100; break;
  }
  recKwota k;
  k.Kwota = Currency::fromRaw(v);
  k.Pusta = false;
  return k;
}

// Every entered box of a model gets its own value (a box with a typed second value, its typed
// part).
inline void WpiszPola(TPitGL& m) {
  for (int n = m.nr_Pierwsza_Poz(); n <= m.nr_Ostatnia_Poz(); ++n) {
    const recKwotaInfo& info = m.KwotaInfo(n);
    if (!info.Zapis) continue;
    if (info.Pole2)
      m.SetPole2(n, Wartosc(n, info.TypPola));
    else
      m.SetPole(n, Wartosc(n, info.TypPola));
  }
}
inline void WpiszPola(TZalacznik& z) {
  for (int n = z.nr_Pierwsza_Poz(); n <= z.nr_Ostatnia_Poz(); ++n) {
    const recKwotaInfo info = z.GetKwotaInfo(n);
    if (info.Zapis) z.SetPole(n, Wartosc(n, info.TypPola));
  }
}

// The statement that stores the set of a form: both persons with their addresses, filed jointly,
// with PIT/O, PIT/D and PIT-2K.
inline std::string ZestawFormy(int zest, int rok, const std::string& glowny, const std::string& wersja) {
  return "INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITO, PITD, PIT2K, NIP_PES_POD, "
         "NAZWISKO_POD, IMIE_POD, DATAUR_POD, KRAJ_POD, WOJEW_POD, POWIAT_POD, GMINA_POD, ULICA_POD, "
         "POSESJA_POD, LOKAL_POD, MIASTO_POD, KOD_POCZT_POD, NIP_PES_MAL, NAZWISKO_MAL, IMIE_MAL, "
         "DATAUR_MAL, URZAD) VALUES (" +
         std::to_string(zest) + ", " + std::to_string(rok) + ", '" + glowny + "', '" + wersja +
         "', 1, 1, 'T', 'T', '5261040828', 'ŻÓŁKIEWSKA', 'ANNA', '1964-05-14', 'POLSKA', "
         "'MAZOWIECKIE', 'WARSZAWA', 'WARSZAWA', 'MARSZAŁKOWSKA', '140', '12', 'WARSZAWA', '00-061', "
         "'75010112346', 'NOWAK', 'JAN', '1975-01-01', 'Urząd Skarbowy Warszawa-Śródmieście')";
}

}  // namespace kalvar::test
