// The PIT-36 family: box numbers and attributes of both versions, the income-source records,
// the row tests, the loss of rights, load and save and the attachments' amounts.
#include "model/pit36/custPit36.h"
#include "model/pit36/custPit36L_S_LS.h"

#include <cmath>
#include <vector>

#include "core/Bledy.h"
#include "core/dictionaries/Pozycje.h"
#include "core/storage/dm.h"
#include "core/storage/rw.h"

namespace {

// The box attributes of the family in the numbering of version 30; a version brings each box
// to its own number (a box without a counterpart is left out).
constexpr TRegulaPol kPolaWspolne[] = {
    // Entered boxes, saved and loaded.
    {.Od = 70, .TypPola = tpRok, .Flagi = fpZapisOdczyt},
    {.Od = 79, .Do = 90, .Flagi = fpZapisOdczyt},
    {.Od = 93, .Do = 96, .Flagi = fpZapisOdczyt},
    {.Od = 98, .Flagi = fpZapisOdczyt},
    {.Od = 103, .Flagi = fpZapisOdczyt},
    {.Od = 105, .Do = 106, .Flagi = fpZapisOdczyt | fpPolePitDS},
    {.Od = 109, .Do = 111, .Flagi = fpZapisOdczyt},
    {.Od = 114, .Do = 118, .Flagi = fpZapisOdczyt},
    {.Od = 121, .Do = 122, .Flagi = fpZapisOdczyt},
    {.Od = 125, .Do = 129, .Flagi = fpZapisOdczyt},
    {.Od = 132, .Do = 133, .Flagi = fpZapisOdczyt},
    {.Od = 136, .Do = 137, .Flagi = fpZapisOdczyt},
    {.Od = 140, .Do = 141, .Flagi = fpZapisOdczyt},
    {.Od = 144, .Do = 146, .Flagi = fpZapisOdczyt},
    {.Od = 151, .Do = 152, .Flagi = fpZapisOdczyt},
    {.Od = 155, .Do = 158, .Flagi = fpZapisOdczyt},
    {.Od = 160, .Flagi = fpZapisOdczyt},
    {.Od = 165, .Flagi = fpZapisOdczyt},
    {.Od = 167, .Do = 168, .Flagi = fpZapisOdczyt | fpPolePitDS},
    {.Od = 171, .Do = 173, .Flagi = fpZapisOdczyt},
    {.Od = 176, .Do = 180, .Flagi = fpZapisOdczyt},
    {.Od = 183, .Do = 184, .Flagi = fpZapisOdczyt},
    {.Od = 187, .Do = 191, .Flagi = fpZapisOdczyt},
    {.Od = 194, .Do = 195, .Flagi = fpZapisOdczyt},
    {.Od = 198, .Do = 199, .Flagi = fpZapisOdczyt},
    {.Od = 202, .Do = 203, .Flagi = fpZapisOdczyt},
    {.Od = 206, .Do = 208, .Flagi = fpZapisOdczyt},
    {.Od = 218, .Do = 219, .Flagi = fpZapisOdczyt},
    {.Od = 226, .Do = 241, .Flagi = fpZapisOdczyt},
    {.Od = 238, .Do = 239, .Flagi = fpPolePitD},
    {.Od = 244, .Do = 247, .Flagi = fpZapisOdczyt},
    {.Od = 244, .Do = 245, .Flagi = fpPolePitD},
    {.Od = 298, .Do = 299, .Flagi = fpZapisOdczyt},
    {.Od = 308, .Flagi = fpZapisOdczyt, .Lista = 79},
    {.Od = 315, .Flagi = fpZapisOdczyt | fpPolePitD},
    {.Od = 320, .Do = 349, .Flagi = fpZapisOdczyt},
    {.Od = 351, .Do = 356, .Flagi = fpZapisOdczyt},
    {.Od = 358, .Do = 363, .Flagi = fpZapisOdczyt},
    {.Od = 365, .Do = 370, .Flagi = fpZapisOdczyt},
    {.Od = 372, .Do = 401, .Flagi = fpZapisOdczyt},
    {.Od = 403, .Do = 408, .Flagi = fpZapisOdczyt},
    {.Od = 410, .Do = 415, .Flagi = fpZapisOdczyt},
    {.Od = 417, .Do = 422, .Flagi = fpZapisOdczyt},
    {.Od = 424, .Do = 425, .Flagi = fpZapisOdczyt},
    {.Od = 429, .Flagi = fpZapisOdczyt},
    {.Od = 431, .Do = 436, .Flagi = fpZapisOdczyt},
    {.Od = 441, .Do = 442, .Flagi = fpZapisOdczyt},
    {.Od = 447, .Do = 519, .Flagi = fpZapisOdczyt},
    {.Od = 521, .Flagi = fpZapisOdczyt},
    {.Od = 541, .TypPola = tpLiczba, .Flagi = fpZapisOdczyt},
    {.Od = 554, .TypPola = tpRok, .Flagi = fpZapisOdczyt | fpPozMal},
    // Computed results stored at save and computed again, not read, at load.
    {.Od = 222, .Do = 223, .Flagi = fpZapis},
    {.Od = 311, .Flagi = fpZapis},
    // The income-source boxes: the stored part is the second value, what the user entered.
    {.Od = 89, .Do = 90, .Rodzaj = 2, .Flagi = fpPole2},
    {.Od = 110, .Do = 111, .Rodzaj = 2, .Flagi = fpPole2},
    {.Od = 117, .Do = 118, .Rodzaj = 2, .Flagi = fpPole2},
    {.Od = 121, .Do = 122, .Rodzaj = 2, .Flagi = fpPole2},
    {.Od = 140, .Do = 141, .Rodzaj = 2, .Flagi = fpPole2},
    {.Od = 151, .Do = 152, .Rodzaj = 2, .Flagi = fpPole2},
    {.Od = 172, .Do = 173, .Rodzaj = 2, .Flagi = fpPole2},
    {.Od = 179, .Do = 180, .Rodzaj = 2, .Flagi = fpPole2},
    {.Od = 183, .Do = 184, .Rodzaj = 2, .Flagi = fpPole2},
    {.Od = 202, .Do = 203, .Rodzaj = 2, .Flagi = fpPole2},
    // The spouse's boxes.
    {.Od = 80, .Flagi = fpPozMal},
    {.Od = 82, .Flagi = fpPozMal},
    {.Od = 84, .Flagi = fpPozMal},
    {.Od = 86, .Flagi = fpPozMal},
    {.Od = 88, .Flagi = fpPozMal},
    {.Od = 151, .Do = 212, .Flagi = fpPozMal},
    {.Od = 214, .Flagi = fpPozMal},
    {.Od = 216, .Flagi = fpPozMal},
    {.Od = 304, .Flagi = fpPozMal},
    {.Od = 310, .Flagi = fpPozMal},
    {.Od = 313, .Flagi = fpPozMal},
    {.Od = 372, .Do = 423, .Flagi = fpPozMal},
    {.Od = 425, .Flagi = fpPozMal},
    {.Od = 427, .Flagi = fpPozMal},
    {.Od = 432, .Flagi = fpPozMal},
    {.Od = 434, .Flagi = fpPozMal},
    {.Od = 436, .Flagi = fpPozMal},
    {.Od = 438, .Flagi = fpPozMal},
    {.Od = 440, .Flagi = fpPozMal},
    {.Od = 442, .Flagi = fpPozMal},
    {.Od = 459, .Do = 470, .Flagi = fpPozMal},
    {.Od = 483, .Do = 494, .Flagi = fpPozMal},
    {.Od = 507, .Do = 518, .Flagi = fpPozMal},
    // Whole złoty: the advances, the rounded base, the tax due, the monthly tables, the
    // payment boxes and the flat-rate taxes.
    {.Od = 93, .TypPola = tpZlote},
    {.Od = 98, .TypPola = tpZlote},
    {.Od = 103, .TypPola = tpZlote},
    {.Od = 109, .TypPola = tpZlote},
    {.Od = 114, .TypPola = tpZlote},
    {.Od = 125, .TypPola = tpZlote},
    {.Od = 144, .TypPola = tpZlote},
    {.Od = 150, .TypPola = tpZlote},
    {.Od = 155, .TypPola = tpZlote},
    {.Od = 160, .TypPola = tpZlote},
    {.Od = 165, .TypPola = tpZlote},
    {.Od = 171, .TypPola = tpZlote},
    {.Od = 176, .TypPola = tpZlote},
    {.Od = 187, .TypPola = tpZlote},
    {.Od = 206, .TypPola = tpZlote},
    {.Od = 212, .TypPola = tpZlote},
    {.Od = 305, .TypPola = tpZlote},
    {.Od = 316, .TypPola = tpZlote},
    {.Od = 320, .Do = 423, .TypPola = tpZlote},
    {.Od = 429, .Do = 430, .TypPola = tpZlote},
    {.Od = 439, .Do = 442, .TypPola = tpZlote},
    {.Od = 447, .Do = 518, .TypPola = tpZlote},
    // The kinds of the amount-breakdown lists (the same quantity has the same kind in every
    // version).
    {.Od = 79, .Lista = 1},   {.Od = 80, .Lista = 2},   {.Od = 81, .Lista = 3},   {.Od = 82, .Lista = 4},
    {.Od = 83, .Lista = 5},   {.Od = 84, .Lista = 6},   {.Od = 89, .Lista = 7},   {.Od = 90, .Lista = 8},
    {.Od = 93, .Lista = 9},   {.Od = 94, .Lista = 10},  {.Od = 95, .Lista = 11},  {.Od = 96, .Lista = 17},
    {.Od = 98, .Lista = 18},  {.Od = 103, .Lista = 22}, {.Od = 105, .Lista = 25}, {.Od = 106, .Lista = 26},
    {.Od = 109, .Lista = 27}, {.Od = 110, .Lista = 31}, {.Od = 111, .Lista = 32}, {.Od = 114, .Lista = 33},
    {.Od = 115, .Lista = 34}, {.Od = 116, .Lista = 35}, {.Od = 117, .Lista = 41}, {.Od = 118, .Lista = 42},
    {.Od = 121, .Lista = 47}, {.Od = 122, .Lista = 48}, {.Od = 125, .Lista = 49}, {.Od = 126, .Lista = 50},
    {.Od = 127, .Lista = 51}, {.Od = 128, .Lista = 57}, {.Od = 129, .Lista = 58}, {.Od = 140, .Lista = 61},
    {.Od = 141, .Lista = 62}, {.Od = 144, .Lista = 63}, {.Od = 151, .Lista = 12}, {.Od = 152, .Lista = 13},
    {.Od = 155, .Lista = 14}, {.Od = 156, .Lista = 15}, {.Od = 157, .Lista = 16}, {.Od = 158, .Lista = 19},
    {.Od = 160, .Lista = 20}, {.Od = 165, .Lista = 23}, {.Od = 167, .Lista = 28}, {.Od = 168, .Lista = 29},
    {.Od = 171, .Lista = 30}, {.Od = 172, .Lista = 36}, {.Od = 173, .Lista = 37}, {.Od = 176, .Lista = 38},
    {.Od = 177, .Lista = 39}, {.Od = 178, .Lista = 40}, {.Od = 179, .Lista = 44}, {.Od = 180, .Lista = 45},
    {.Od = 183, .Lista = 52}, {.Od = 184, .Lista = 53}, {.Od = 187, .Lista = 54}, {.Od = 188, .Lista = 55},
    {.Od = 189, .Lista = 56}, {.Od = 190, .Lista = 59}, {.Od = 191, .Lista = 60}, {.Od = 202, .Lista = 64},
    {.Od = 203, .Lista = 65}, {.Od = 206, .Lista = 66},
};

// The text boxes (sources of losses, title of the additions to tax, KRS number), version 30.
constexpr int kPolaTekstowe[] = {217, 307, 520};

// The income-source codes of the taxpayer: the record and its box in version 30. The spouse's
// code of the same row (10 further for codes 1-10, 6 further for 21-26) has the box 62 further.
struct TKodPL {
  int kod;
  recKwota TKwotyPL::*pole;
  int n30;
};
constexpr TKodPL kKodyPL[] = {
    {1, &TKwotyPL::Wyn_Przych, 89},     {2, &TKwotyPL::Wyn_Koszty, 90},    {3, &TKwotyPL::Os_Przych, 110},
    {4, &TKwotyPL::Os_Koszty, 111},     {5, &TKwotyPL::Naj_Przych, 117},   {6, &TKwotyPL::Naj_Koszty, 118},
    {7, &TKwotyPL::Aut_Przych, 121},    {8, &TKwotyPL::Aut_Koszty, 122},   {9, &TKwotyPL::Inne_Przych, 140},
    {10, &TKwotyPL::Inne_Koszty, 141},  {21, &TKwotyPL::Wyn50_Przych, 94}, {22, &TKwotyPL::Wyn50_Koszty, 95},
    {23, &TKwotyPL::Zlec_Przych, 115},  {24, &TKwotyPL::Zlec_Koszty, 116}, {25, &TKwotyPL::Aut50_Przych, 126},
    {26, &TKwotyPL::Aut50_Koszty, 127},
};

// The taxpayer's code, the person (0, 1) and the entry of kKodyPL of code 1..32.
const TKodPL* KodPL(int kod, int& osoba) {
  osoba = (kod >= 11 && kod <= 20) || kod >= 27 ? 1 : 0;
  const int kodPod = kod <= 20 ? kod - 10 * osoba : kod - 6 * osoba;
  for (const TKodPL& k : kKodyPL)
    if (k.kod == kodPod) return &k;
  return nullptr;
}

}  // namespace

TCustPit36::TCustPit36(const TCechyFormy& cechy, const TCechyPit36& wersja) : TPitGL(cechy), FWersja(wersja) {}

int TCustPit36::Poz(int n30) const {
  for (const TCechyPit36::TPrzesuniecie& z : FWersja.Zakresy)
    if (z.Od > 0 && n30 >= z.Od && n30 <= z.Do) return n30 + z.O;
  return -1;
}

void TCustPit36::UstawPolaWspolne() {
  std::vector<TRegulaPol> reguly;
  for (const TRegulaPol& r : kPolaWspolne) {
    for (int n = r.Od; n <= (r.Do == 0 ? r.Od : r.Do); ++n) {
      const int m = Poz(n);
      if (m < 1) continue;
      TRegulaPol w = r;
      w.Od = m;
      w.Do = 0;
      reguly.push_back(w);
    }
  }
  // Parts F to H: the spouse's column is every second box from 219 to 301.
  for (int n = 219; n <= 301; n += 2)
    if (Poz(n) > 0) reguly.push_back({.Od = Poz(n), .Flagi = fpPozMal});
  UstawPola(reguly);
  for (int n : kPolaTekstowe) ClearKwotaInfo(Poz(n));
}

// ---- income-source records -----------------------------------------------------------------

int TCustPit36::nr_PolePL(int kod) const {
  if (kod < 1 || kod > 32) return -1;
  int osoba = 0;
  const TKodPL* k = KodPL(kod, osoba);
  const int n = k ? PozE(k->n30, osoba) : -1;
  return Poprawny(n) && Info[n].Pole2 ? n : -1;
}

void TCustPit36::GetPolePL(int kod, recKwota& k) const {
  if (kod < 1 || kod > 32) {
    MsgBrakObslugiPoz(GetSymbolWersja(), "GetPolePL", kod);
    k = recKwota{Currency(), true};
    return;
  }
  const int n = nr_PolePL(kod);
  if (n > 0)
    GetPole2(n, k);
  else
    k = recKwota{Currency(), true};
}

void TCustPit36::SetPolePL(int kod, const recKwota& k) {
  if (k.Kwota.raw() < 0) return;
  if (kod < 1 || kod > 32) {
    MsgBrakObslugiPoz(GetSymbolWersja(), "SetPolePL", kod);
    return;
  }
  const int n = nr_PolePL(kod);
  if (n > 0) SetPole2(n, k);
}

TKwotyPL TCustPit36::KwotyOsoby(int osoba) const {
  TKwotyPL w;
  for (const TKodPL& k : kKodyPL) GetPolePL(Kod(k.kod, osoba), w.*k.pole);
  return w;
}

bool TCustPit36::Wpisany(int kod) const {
  recKwota k;
  GetPolePL(kod, k);
  return !k.Pusta;
}

// ---- row tests -----------------------------------------------------------------------------

bool TCustPit36::WierszPL(int o, int kodPrzych, int kodKoszty) const {
  int osoba = 0;
  const int przych = PozE(KodPL(kodPrzych, osoba)->n30, o);
  const int koszty = PozE(KodPL(kodKoszty, osoba)->n30, o);
  if (przych < 1) return false;  // a row the version does not have
  if (MaPitZG(o)) return Dodatnia(przych) || Dodatnia(koszty);
  return Wpisany(Kod(kodPrzych, o)) || Wpisany(Kod(kodKoszty, o));
}

bool TCustPit36::CzescWiersza(int o, int kodPrzych, int n30Przych) const {
  // Without the parts in the records the part is an ordinary entered row.
  if (!FWersja.CzesciWierszy) return Wypelniona(PozE(n30Przych, o)) || Wypelniona(PozE(n30Przych + 1, o));
  return WierszPL(o, kodPrzych, kodPrzych + 1);
}

bool TCustPit36::CzyWyn(int o) const {
  return Wypelniona(PozE(93, o)) || WierszPL(o, 1, 2) || CzyWyn50(o);
}
bool TCustPit36::CzyWyn50(int o) const { return CzescWiersza(o, 21, 94); }
bool TCustPit36::CzyEm(int o) const { return Wypelniona(PozE(96, o)) || Wypelniona(PozE(98, o)); }
// A foreign business of PIT/ZG puts the row in use too: its income is taxed in it.
bool TCustPit36::CzyGos(int o) const {
  const TzPitZG& zg = o == 0 ? FZGPod : FZGMal;
  const bool zagr = MaPitZG(o) && (zg.Gos_Przych.raw() > 0 || zg.Gos_Koszty.raw() > 0);
  return (o == 0 ? JestPitBPod() : JestPitBMal()) || Wypelniona(PozE(103, o)) || zagr;
}
bool TCustPit36::CzyRol(int o) const {
  const int p = PozE(105, o), k = PozE(106, o);
  const bool wiersz = (o == 0 ? JestPitDSPod() : JestPitDSMal()) ? Dodatnia(p) || Dodatnia(k)
                                                                  : Wypelniona(p) || Wypelniona(k);
  return wiersz || Wypelniona(PozE(109, o));
}
bool TCustPit36::CzyOs(int o) const { return Wypelniona(PozE(114, o)) || WierszPL(o, 3, 4) || CzyZlec(o); }
bool TCustPit36::CzyZlec(int o) const { return CzescWiersza(o, 23, 115); }
bool TCustPit36::CzyNaj(int o) const { return WierszPL(o, 5, 6); }
bool TCustPit36::CzyAut(int o) const { return Wypelniona(PozE(125, o)) || WierszPL(o, 7, 8) || CzyAut50(o); }
bool TCustPit36::CzyAut50(int o) const { return CzescWiersza(o, 25, 126); }
bool TCustPit36::CzyZbycie(int o) const { return Wypelniona(PozE(128, o)) || Wypelniona(PozE(129, o)); }
bool TCustPit36::CzyNierej(int o) const { return Wypelniona(PozE(132, o)) || Wypelniona(PozE(133, o)); }
bool TCustPit36::CzyPrzetw(int o) const { return Wypelniona(PozE(136, o)) || Wypelniona(PozE(137, o)); }
bool TCustPit36::CzyInne(int o) const {
  return Wypelniona(PozE(144, o)) || Wypelniona(PozE(145, o)) || Wypelniona(PozE(146, o)) || WierszPL(o, 9, 10);
}
bool TCustPit36::CzyZrodla(int o) const {
  return CzyWyn(o) || CzyEm(o) || CzyGos(o) || CzyRol(o) || CzyOs(o) || CzyNaj(o) || CzyAut(o) || CzyZbycie(o) ||
         CzyNierej(o) || CzyPrzetw(o) || CzyInne(o);
}

int TCustPit36::RokZwol_Pod() const { return static_cast<int>(std::lround(static_cast<double>(GetKwota(nr_Rok_Zwol_Pod())))); }
int TCustPit36::RokZwol_Mal() const { return static_cast<int>(std::lround(static_cast<double>(GetKwota(nr_Rok_Zwol_Mal())))); }

// ---- monthly tables ----------------------------------------------------------------------

TKolumnaMiesieczna TCustPit36::Zaliczki(TZaliczki q, int osoba) const {
  const bool m = osoba == 1;
  switch (q) {
    case zNalZalicz:
      return {m ? nr_Nal_Zalicz_Mies1_Mal() : nr_Nal_Zalicz_Mies1_Pod(),
              m ? nr_Nal_Zalicz_Mies7_Mal() : nr_Nal_Zalicz_Mies7_Pod()};
    case zNalPodatek30g:
      return {m ? nr_Nal_Podatek30g_Mies1_Mal() : nr_Nal_Podatek30g_Mies1_Pod(),
              m ? nr_Nal_Podatek30g_Mies7_Mal() : nr_Nal_Podatek30g_Mies7_Pod()};
    case zZaplPodatek30g:
      return {m ? nr_Zapl_Podatek30g_Mies1_Mal() : nr_Zapl_Podatek30g_Mies1_Pod(),
              m ? nr_Zapl_Podatek30g_Mies7_Mal() : nr_Zapl_Podatek30g_Mies7_Pod()};
    case zZaplZalicz:
      return {m ? nr_Zapl_Zalicz_Mies1_Mal() : nr_Zapl_Zalicz_Mies1_Pod(),
              m ? nr_Zapl_Zalicz_Mies7_Mal() : nr_Zapl_Zalicz_Mies7_Pod()};
  }
  return {};
}

// ---- loss of rights ------------------------------------------------------------------------

void TCustPit36::SetUtrataPrawa(Currency& gos, Currency& rol, int rodzaj, Currency kwota) {
  Currency* cel = rodzaj == 1 ? &gos : rodzaj == 2 ? &rol : nullptr;
  if (!cel || kwota.raw() < 0 || cel->raw() == kwota.raw()) return;
  *cel = kwota;
  if (!Updating()) Oblicz();
}

void TCustPit36::SetUtrataPrawaPod(int rodzaj, Currency kwota) {
  SetUtrataPrawa(FUtrata.Gosp_Pod, FUtrata.Rol_Pod, rodzaj, kwota);
}

void TCustPit36::SetUtrataPrawaMal(int rodzaj, Currency kwota) {
  SetUtrataPrawa(FUtrata.Gosp_Mal, FUtrata.Rol_Mal, rodzaj, kwota);
}

// ---- load and save -------------------------------------------------------------------------

void TCustPit36::Wczytaj(int id) {
  WczytajRodzine(id);
  // The PIT/Z ticks are taken as stored: the PIT/Z amounts are read once, after the filing
  // method has had its say on the spouse's ticks.
  WczytajKwadraty();
  WczytajKwotyPitO();
  WczytajUlgiNaDzieci();
  WczytajPitIP();
  if (FWersja.PitWZ) WczytajPitWZ();
  WczytajPitZG();
  if (SposobIndywidualnie() || SposobSamotnie()) {
    WyczyscPolaMalzonka();
    Art29Mal = false;
    const int z = FWersja.KwadratPitZ;
    FKwadraty[static_cast<std::size_t>(z + 1)] = FKwadraty[static_cast<std::size_t>(z + 3)] = false;
    FKwadraty[static_cast<std::size_t>(FWersja.KwadratMal)] = false;
    for (int n = 43; n <= FWersja.KwadratyMal_Do; n += 2) FKwadraty[static_cast<std::size_t>(n)] = false;
  }
  // The refund account and the large-family card are the spouse's only when filing jointly.
  if (!Sposob_2()) {
    OsobaZglMal = false;
    KdrMal = false;
  }
  WczytajPitZ();
  Oblicz();
  EndUpdate();
}

void TCustPit36::WczytajRodzine(int id) {
  TPitGL::Wczytaj(id);
  WczytajArt29();
  if (GetWspolnie()) {
    WczytajDaneMal();
    WczytajAdresMal();
  }
  WczytajKwotyPL();
  WczytajZapl();
  WczytajOPP();
  TPitGL::WczytajPitD();
  WczytajKDR();
  WczytajRachunek();
  WczytajPelnomocnik();
  WczytajZrodloStratPod();
  if (GetWspolnie()) WczytajZrodloStratMal();
  WczytajTytulDolicz();

  const recUtrataPrawa u = dm().ReadUtrata_Prawa(id).value_or(recUtrataPrawa{});
  FUtrata.Gosp_Pod = u.Gosp_Pod;
  FUtrata.Rol_Pod = u.Rol_Pod;
  FUtrata.Gosp_Mal = GetWspolnie() ? u.Gosp_Mal : Currency();
  FUtrata.Rol_Mal = GetWspolnie() ? u.Rol_Mal : Currency();
  TKwotyPominiete pominiete;  // each person's amounts make box 248 or 249
  for (const recPominieta& p : u.Pominiete) {
    const bool mal = p.Kolumna.ends_with("_MAL");
    if (!mal || GetWspolnie()) pominiete.Dodaj({}, Poz(mal ? 249 : 248), p.Kwota);
  }
  pominiete.Zglos();

  // A set whose PIT/B count was lost still has its PIT/B: the count is mended before the
  // amounts are read, so that they are not missing until the next load.
  NaprawLiczbyPitB();
  WczytajPitB();
  WczytajPitBR();
  WczytajPitD();
  WczytajSumyPitDS();
  WczytajPitM();
}

void TCustPit36::WczytajKwotyPL() {
  // The rows were read once by the load of the boxes; the records come from what it read.
  // Recompute stays suspended: the load ends with the compute.
  const TStanKwot& stan = StanKwotWczytany();
  for (int kod = 1; kod <= 32; ++kod) {
    int osoba = 0;
    KodPL(kod, osoba);
    if (osoba == 1 && !GetWspolnie()) continue;  // the spouse's records stay empty
    const int n = nr_PolePL(kod);
    if (n < 1) continue;
    const auto it = stan.find(n);
    // A negative stored amount (older data) is loaded as it stands, for the verification to
    // name it at its box: dropped here, it would vanish from the return unseen.
    SetPole2(n, it == stan.end() ? recKwota{Currency(), true} : KwotaZapisana(it->second));
  }
}

void TCustPit36::NaprawLiczbyPitB() {
  if (!JestPitBPod()) {
    const int n = dm().IloscPitB(GetId(), "P");
    if (n > 0) {
      dm().SetIloscPitB(GetId(), "P", n);
      SetLiczbaPitBPod(n);
    }
  }
  if (!JestPitBMal()) {
    const int n = dm().IloscPitB(GetId(), "M");
    if (n > 0) {
      dm().SetIloscPitB(GetId(), "M", n);
      SetLiczbaPitBMal(n);
    }
  }
}

void TCustPit36::WczytajPitB() {
  for (auto& osoba : FPitB)
    for (Currency& k : osoba) k = Currency();
  if (!JestPitB()) return;
  std::array<int, 5> poz{};
  poz_PitB_Kwoty(GetRokPodatkowy(), poz);
  const std::size_t pola[] = {0, 1, 2, 4};  // revenue, costs, income, loss (the 4th has no box)
  for (int o = 0; o < 2; ++o) {
    if (!(o == 0 ? JestPitBPod() : JestPitBMal())) continue;
    for (std::size_t i = 0; i < 4; ++i)
      FPitB[o][i] = KwotaFormyZestawu("PIT/B", o == 0 ? "P" : "M", poz[pola[i]]);
  }
}

void TCustPit36::WczytajPitBR() {
  FPitBR[0] = JestPitBRPod() ? PitBR_KosztyPod() : Currency();
  FPitBR[1] = JestPitBRMal() ? PitBR_KosztyMal() : Currency();
}

void TCustPit36::WczytajPitIP() {
  FPitIP[0] = JestPitIPPod() ? PitIP_PodatekPod() : Currency();
  FPitIP[1] = JestPitIPMal() ? PitIP_PodatekMal() : Currency();
}

void TCustPit36::WczytajPitM() {
  const int dochod = poz_PitM_Dochod(GetRokPodatkowy());
  const int zalicz = poz_PitM_Zalicz(GetRokPodatkowy());
  for (int o = 0; o < 2; ++o) {
    FPitMDochod[o] = FPitMZalicz[o] = Currency();
    if (!(o == 0 ? JestPitMPod() : JestPitMMal())) continue;
    FPitMDochod[o] = KwotaFormyZestawu("PIT/M", o == 0 ? "P" : "M", dochod);
    FPitMZalicz[o] = KwotaFormyZestawu("PIT/M", o == 0 ? "P" : "M", zalicz);
  }
}

void TCustPit36::WczytajPitD() {
  // Each group of PIT/D carries a total and the two spouses' parts: the first two are split by
  // the filing method, the third (deductions from tax) is the model's one amount.
  int grupa = 0;
  for (int o = 0; o < 2; ++o) FPitD1[o] = FPitD2[o] = Currency();
  TPitGL::WczytajKwotyPitD([&](const TPozycjaPitD& pozycja) {
    const Currency razem = pozycja(1), pod = pozycja(4), mal = pozycja(5);
    const int g = grupa++;
    if (g < 2) {
      Currency (&para)[2] = g == 0 ? FPitD1 : FPitD2;
      PodzialPodMal(GetSposobRozliczenia(), para, razem, pod, mal);
      return Currency::fromRaw(para[0].raw() + para[1].raw());
    }
    if (GetWspolnie()) return pod.raw() == 0 && mal.raw() == 0 ? razem : Currency::fromRaw(pod.raw() + mal.raw());
    return pod.raw() > 0 ? pod : razem;
  });
}

// ---- ticks ---------------------------------------------------------------------------------

bool TCustPit36::JestKwadrat(int n) const {
  return (n >= 36 && n <= FWersja.KwadratyC_Do) || (n >= FWersja.KwadratyD_Od && n <= FWersja.KwadratyD_Do);
}

bool TCustPit36::GetKwadrat(int n) const { return JestKwadrat(n) && FKwadraty[static_cast<std::size_t>(n)]; }

void TCustPit36::SetKwadrat(int n, bool stan) {
  if (n < FWersja.KwadratPitZ || n > FWersja.KwadratPitZ + 3) return;
  bool& k = FKwadraty[static_cast<std::size_t>(n)];
  if (k == stan) return;
  k = stan;
  WczytajPitZ();
  Oblicz();
}

void TCustPit36::UstawKwadrat(int n, bool stan) {
  if (JestKwadrat(n) && (n < FWersja.KwadratPitZ || n > FWersja.KwadratPitZ + 3))
    FKwadraty[static_cast<std::size_t>(n)] = stan;
}

void TCustPit36::WczytajKwadraty() {
  FKwadraty.fill(false);
  rw().OpenLogiczne(GetId());
  for (int n = 36; n < static_cast<int>(FKwadraty.size()); ++n)
    if (JestKwadrat(n)) FKwadraty[static_cast<std::size_t>(n)] = rw().ReadZazn(GetId(), n, 0);
  rw().CloseLogiczne();
}

void TCustPit36::ZapiszKwadraty() {
  rw().OpenLogiczne(GetId());
  for (int n = 36; n < static_cast<int>(FKwadraty.size()); ++n)
    if (JestKwadrat(n)) rw().WriteZazn(GetId(), n, 0, FKwadraty[static_cast<std::size_t>(n)]);
  rw().CloseLogiczne();
}

// ---- PIT/Z, PIT/WZ and PIT/ZG --------------------------------------------------------------

void TCustPit36::WczytajPitZ() {
  for (auto& z : FPitZ) z.fill(Currency());
  if (!JestPitZ()) return;
  std::array<int, 5> czescB{}, czescC{};
  poz_PitZ_Kwoty_B(GetRokPodatkowy(), czescB);
  poz_PitZ_Kwoty_C(GetRokPodatkowy(), czescC);
  for (int o = 0; o < 2; ++o) {
    if (!(o == 0 ? JestPitZPod() : JestPitZMal())) continue;
    const char* rodz = o == 0 ? "P" : "M";
    auto czytaj = [&](const std::array<int, 5>& poz) {
      for (std::size_t i = 0; i < poz.size(); ++i)
        FPitZ[o][i] = poz[i] > 0 ? KwotaFormyZestawu("PIT/Z", rodz, poz[i]) : Currency();
    };
    // Part C wins when both ticks are set.
    if (FKwadraty[static_cast<std::size_t>(FWersja.KwadratPitZ + o)]) czytaj(czescB);
    if (FKwadraty[static_cast<std::size_t>(FWersja.KwadratPitZ + 2 + o)]) czytaj(czescC);
  }
}

void TCustPit36::WczytajPitWZ() {
  static const TListaId brak;
  for (int o = 0; o < 2; ++o) {
    FPitWZ[o].fill(Currency());
    if (!(o == 0 ? JestPitWZPod() : JestPitWZMal())) continue;
    // An amount the person accounted for in PIT/IP (its tick set) is left out of W1..W4.
    SumyPitWZ(GetListaIdZal(o == 0 ? xlPitWZ : xlPitWZM, brak), o == 0 ? JestPitIPPod() : JestPitIPMal(), FPitWZ[o]);
  }
}

// ---- save ----------------------------------------------------------------------------------

void TCustPit36::Zapisz() {
  ZapiszSprawdzajac([this] {
    ZapiszNaglowekOsob();
    ZapiszKwoty();
    // The income-source records: every code the version keeps, the spouse's too (empty ones as
    // null), through the same checked writer as the boxes.
    ZapiszPola2();
    ZapiszZapl();
    ZapiszDlaPitO();
    ZapiszOPP();
    ZapiszPitD();
    ZapiszKDR();
    ZapiszRachunek();
    ZapiszPelnomocnik();
    ZapiszZrodloStratPod();
    ZapiszZrodloStratMal();
    ZapiszTytulDolicz();
    ZapiszKwadraty();
    ZapiszKroki();
  });
}
