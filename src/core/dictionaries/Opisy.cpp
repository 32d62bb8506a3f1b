/*
 * Builds the descriptions of the 87 breakdown-list kinds once, on the first call of OpisyKwot. It
 * combines a few base texts with suffix helpers that name whose amount it is and what kind. The
 * array index is the list kind a box carries, so positions must not shift: inserting or reordering
 * entries would give existing kinds another text. Kind 0 and any kind out of range give the empty
 * text.
 */
#include "core/dictionaries/Opisy.h"

#include <array>

// Each helper appends " - " and a fixed phrase; for example, OpisPod("Najem lub dzierżawa") gives
// "Najem lub dzierżawa - podatnik".
std::string OpisPod(const std::string& opis) { return opis + " - podatnik"; }
std::string OpisMal(const std::string& opis) { return opis + " - małżonek"; }
std::string OpisPrzychPod(const std::string& opis) { return opis + " - przychód podatnika"; }
std::string OpisKosztyPod(const std::string& opis) { return opis + " - koszty podatnika"; }
std::string OpisZaliczkaPod(const std::string& opis) { return opis + " - zaliczka podatnika"; }
std::string OpisPrzychMal(const std::string& opis) { return opis + " - przychód małżonka"; }
std::string OpisKosztyMal(const std::string& opis) { return opis + " - koszty małżonka"; }
std::string OpisZaliczkaMal(const std::string& opis) { return opis + " - zaliczka małżonka"; }

namespace {

using Tablica = std::array<std::string, OpisyKwotLiczba>;

// The texts are the ones users know from the forms' instructions; they are kept letter for
// letter, the misspelt "tutułu" included, because saved breakdowns and printouts show them.
Tablica Zbuduj() {
  // The " (50% koszty)" variants below are built from these bases, so an edit to a base reaches
  // both forms of its text.
  const std::string stosunek =
      "Przychody ze stosunku służbowego, stosunku pracy, pracy nakładczej, spółdzielczego "
      "stosunku pracy";
  const std::string zlecenia = "Przychody z umów zlecenia, o których mowa w art. 13 pkt 8 ustawy";
  const std::string praktyki = "Przychody z praktyk absolwenckich i staży uczniowskich";
  const std::string praca =
      "Stosunek służbowy, stosunek pracy, praca nakładcza, spółdzielczy stosunek pracy";
  const std::string praca50 = praca + " (50% koszty)";
  const std::string emerytury =
      "Emerytury – renty oraz inne krajowe świadczenia, o których mowa w art. 34 ust. 7 ustawy";
  const std::string dzialalnosc = "Pozarolnicza działalność gospodarcza";
  const std::string dzialy = "Działy specjalne produkcji rolnej";
  const std::string osobiscie = "Działalność wykonywana osobiście, o której mowa w art.13 ustawy";
  const std::string osobiscie50 = osobiscie + " (50% koszty)";
  const std::string najem = "Najem lub dzierżawa";
  const std::string prawa = "Prawa autorskie i inne prawa, o których mowa w art. 18 ustawy";
  const std::string prawa50 = prawa + " (50% koszty)";
  const std::string zbycie = "Odpłatne zbycie rzeczy (w art. 10 ust. 1 pkt 8 lit. d ustawy)";
  const std::string inne = "Inne źródła";
  const std::string zwolniony63a =
      "Dochód zwolniony od podatku – na podstawie art. 21 ust. 1 pkt 63a ustawy";
  const std::string zwolniony63b =
      "Dochód zwolniony od podatku – na podstawie art. 21 ust. 1 pkt 63b ustawy";
  const std::string straty = "Straty z lat ubiegłych";
  const std::string spoleczne = "Składki na ubezpieczenia społeczne";
  const std::string doliczenia = "Doliczenia do podatku";
  const std::string zdrowotne = "Składki na ubezpieczenie zdrowotne";
  const std::string internet = "Wydatki z tutułu użytkowania sieci Internet";
  const std::string termo = "Wydatki na realizację przedsięwzięcia termomodernizacyjnego";
  // Starts with a space because it is concatenated directly rather than through a helper; kind 21
  // reads "Pozarolnicza działalność gospodarcza - należna zaliczka".
  const std::string nalezna = " - należna zaliczka";

  Tablica t;
  // Kind 0 means the box has no list, so it has no description.
  t[0] = "";
  t[1] = OpisPod(stosunek);
  t[2] = OpisMal(stosunek);
  t[3] = OpisPod(zlecenia);
  t[4] = OpisMal(zlecenia);
  t[5] = OpisPod(praktyki);
  t[6] = OpisMal(praktyki);
  t[7] = OpisPrzychPod(praca);
  t[8] = OpisKosztyPod(praca);
  t[9] = OpisZaliczkaPod(praca);
  // The 50% cost variants have revenue and cost entries but no advance entry, for the taxpayer
  // here and for the spouse at 15 and 16.
  t[10] = OpisPrzychPod(praca50);
  t[11] = OpisKosztyPod(praca50);
  t[12] = OpisPrzychMal(praca);
  t[13] = OpisKosztyMal(praca);
  t[14] = OpisZaliczkaMal(praca);
  t[15] = OpisPrzychMal(praca50);
  t[16] = OpisKosztyMal(praca50);
  // Pensions have revenue and advance entries but no cost entries.
  t[17] = OpisPrzychPod(emerytury);
  t[18] = OpisZaliczkaPod(emerytury);
  t[19] = OpisPrzychMal(emerytury);
  t[20] = OpisZaliczkaMal(emerytury);
  // Business activity has only the due-advance text and the two paid advances, with no revenue or
  // costs.
  t[21] = dzialalnosc + nalezna;
  t[22] = OpisZaliczkaPod(dzialalnosc);
  t[23] = OpisZaliczkaMal(dzialalnosc);
  t[24] = dzialy + nalezna;
  t[25] = OpisPrzychPod(dzialy);
  t[26] = OpisKosztyPod(dzialy);
  t[27] = OpisZaliczkaPod(dzialy);
  t[28] = OpisPrzychMal(dzialy);
  t[29] = OpisKosztyMal(dzialy);
  t[30] = OpisZaliczkaMal(dzialy);
  t[31] = OpisPrzychPod(osobiscie);
  t[32] = OpisKosztyPod(osobiscie);
  t[33] = OpisZaliczkaPod(osobiscie);
  t[34] = OpisPrzychPod(osobiscie50);
  t[35] = OpisKosztyPod(osobiscie50);
  t[36] = OpisPrzychMal(osobiscie);
  t[37] = OpisKosztyMal(osobiscie);
  t[38] = OpisZaliczkaMal(osobiscie);
  t[39] = OpisPrzychMal(osobiscie50);
  t[40] = OpisKosztyMal(osobiscie50);
  t[41] = OpisPrzychPod(najem);
  t[42] = OpisKosztyPod(najem);
  t[43] = OpisZaliczkaPod(najem);
  t[44] = OpisPrzychMal(najem);
  t[45] = OpisKosztyMal(najem);
  t[46] = OpisZaliczkaMal(najem);
  t[47] = OpisPrzychPod(prawa);
  t[48] = OpisKosztyPod(prawa);
  t[49] = OpisZaliczkaPod(prawa);
  t[50] = OpisPrzychPod(prawa50);
  t[51] = OpisKosztyPod(prawa50);
  t[52] = OpisPrzychMal(prawa);
  t[53] = OpisKosztyMal(prawa);
  t[54] = OpisZaliczkaMal(prawa);
  t[55] = OpisPrzychMal(prawa50);
  t[56] = OpisKosztyMal(prawa50);
  // Sale of things has revenue and cost entries only.
  t[57] = OpisPrzychPod(zbycie);
  t[58] = OpisKosztyPod(zbycie);
  t[59] = OpisPrzychMal(zbycie);
  t[60] = OpisKosztyMal(zbycie);
  t[61] = OpisPrzychPod(inne);
  t[62] = OpisKosztyPod(inne);
  t[63] = OpisZaliczkaPod(inne);
  t[64] = OpisPrzychMal(inne);
  t[65] = OpisKosztyMal(inne);
  t[66] = OpisZaliczkaMal(inne);
  // Kinds 67 to 82 come in groups of the bare base text followed by the taxpayer and spouse
  // variants. Kind 79 is the only one with the bare text alone, and kind 80 starts the next group.
  t[67] = zwolniony63a;
  t[68] = OpisPod(zwolniony63a);
  t[69] = OpisMal(zwolniony63a);
  t[70] = zwolniony63b;
  t[71] = OpisPod(zwolniony63b);
  t[72] = OpisMal(zwolniony63b);
  t[73] = straty;
  t[74] = OpisPod(straty);
  t[75] = OpisMal(straty);
  t[76] = spoleczne;
  t[77] = OpisPod(spoleczne);
  t[78] = OpisMal(spoleczne);
  t[79] = doliczenia;
  t[80] = zdrowotne;
  t[81] = OpisPod(zdrowotne);
  t[82] = OpisMal(zdrowotne);
  // The last two pairs have no bare-text entry.
  t[83] = OpisPod(internet);
  t[84] = OpisMal(internet);
  t[85] = OpisPod(termo);
  t[86] = OpisMal(termo);
  return t;
}

}  // namespace

const std::string& OpisyKwot(int rodzaj) {
  // Both are function-local statics, so the table is built once, and the empty string gives a
  // reference that stays valid for out-of-range kinds.
  static const Tablica tablica = Zbuduj();
  static const std::string pusty;
  // OpisyKwot(-1) and OpisyKwot(87) both return the empty text. An in-range kind returns a
  // reference into the table that stays valid for the rest of the process.
  if (rodzaj < 0 || rodzaj >= OpisyKwotLiczba) return pusty;
  return tablica[static_cast<std::size_t>(rodzaj)];
}
