// The foreign amounts of a PIT-36: each person's PIT/ZG attachments summed at load. They are
// read through the PIT/ZG model itself, so that the revenue and costs behind every computed
// income are the ones its window shows and its declaration files.
#include <memory>
#include <string>

#include "model/attachments/pitzg/uPitZG_7.h"
#include "model/attachments/pitzg/uPitZG_8.h"
#include "model/pit36/custPit36.h"

namespace {

// Nineteen attachments at the largest amounts would overflow a plain sum.
void Dodaj(Currency& suma, Currency k) { DodajDoSumy(suma, k); }

// 2022: the six rows of income sources, each by the dialog position of its income.
void DodajZG(TzPitZG& zg, const TPitZG_7& z) {
  Dodaj(zg.Wyn_Przych, z.GetPrzychod(9));
  Dodaj(zg.Wyn_Koszty, z.GetKoszty(9));
  Dodaj(zg.Gos_Przych, z.GetPrzychod(13));
  Dodaj(zg.Gos_Koszty, z.GetKoszty(13));
  Dodaj(zg.Os_Przych, z.GetPrzychod(16));
  Dodaj(zg.Os_Koszty, z.GetKoszty(16));
  Dodaj(zg.Naj_Przych, z.GetPrzychod(19));
  Dodaj(zg.Naj_Koszty, z.GetKoszty(19));
  Dodaj(zg.Aut_Przych, z.GetPrzychod(22));
  Dodaj(zg.Aut_Koszty, z.GetKoszty(22));
  Dodaj(zg.Inne_Przych, z.GetPrzychod(25));
  Dodaj(zg.Inne_Koszty, z.GetKoszty(25));
}

// 2023: employment, personal activity and authors' rights split into the ordinary part and
// the part with 50% costs (for personal activity: the contracts of mandate); the return has
// no rent row. The business record enters the business row: the attachment's totals count its
// tax paid abroad, so its income must be taxed here too.
void DodajZG(TzPitZG& zg, const TPitZG_8& z) {
  Dodaj(zg.Wyn_Przych, z.Kwota9.Przych00());
  Dodaj(zg.Wyn_Koszty, z.Kwota9.Koszty00());
  Dodaj(zg.Wyn50_Przych, z.Kwota9.Przych50());
  Dodaj(zg.Wyn50_Koszty, z.Kwota9.Koszty50());
  Dodaj(zg.Gos_Przych, z.Kwota13.Przych());
  Dodaj(zg.Gos_Koszty, z.Kwota13.Koszty());
  Dodaj(zg.Os_Przych, z.Kwota16.Przych00());
  Dodaj(zg.Os_Koszty, z.Kwota16.Koszty00());
  Dodaj(zg.Zlec_Przych, z.Kwota16.Przych50());
  Dodaj(zg.Zlec_Koszty, z.Kwota16.Koszty50());
  Dodaj(zg.Aut_Przych, z.Kwota19.Przych00());
  Dodaj(zg.Aut_Koszty, z.Kwota19.Koszty00());
  Dodaj(zg.Aut50_Przych, z.Kwota19.Przych50());
  Dodaj(zg.Aut50_Koszty, z.Kwota19.Koszty50());
  Dodaj(zg.Inne_Przych, z.Kwota22.Przych());
  Dodaj(zg.Inne_Koszty, z.Kwota22.Koszty());
}

}  // namespace

void TCustPit36::WczytajPitZG() {
  FZGPod.Clear();
  FZGMal.Clear();
  for (int o = 0; o < 2; ++o) FZGDochod[o] = FZGPodatek[o] = Currency();
  if (ListaPitZG_Pod().empty() && ListaPitZG_Mal().empty()) return;

  // One attachment model for the whole pass, freed also when a load of it raises. Both
  // persons' lists are summed whatever the filing method: the computation decides whose part
  // is in use.
  auto zaladuj = [this](auto& z) {
    // The totals of section C.1: income under art. 27 ust. 8 first, the tax paid abroad third.
    const int sumy = static_cast<const TCustPitZG&>(z).Wersja().Sumy;
    for (int o = 0; o < 2; ++o) {
      for (const std::string& s : o == 0 ? ListaPitZG_Pod() : ListaPitZG_Mal()) {
        z.Wczytaj(std::stoi(s));
        DodajZG(ZGOsoby(o), z);
        Dodaj(ZG_Dochod(o), z.GetKwota(sumy));
        Dodaj(ZG_Podatek(o), z.GetKwota(sumy + 2));
      }
    }
  };
  if (FWersja.WersjaPitZG == 7) {
    const auto z = std::make_unique<TPitZG_7>();
    zaladuj(*z);
  } else {
    const auto z = std::make_unique<TPitZG_8>();
    zaladuj(*z);
  }
}
