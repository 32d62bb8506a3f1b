// The PIT-36 checks of both versions: the persons, the ticks that exclude each other, the
// exemption year, the reliefs of part D and their limits, the costs beside exempt revenue,
// the losses, the advances paid, the public-benefit amount, the account and the child relief.
// Every finding is an error.
#include <array>
#include <string>

#include "core/Bledy.h"
#include "model/PodatekSkala.h"
#include "model/pit36/custPit36.h"

void TCustPit36::DodajBladOpis(int n, const std::string& opis, const std::string& tekst) {
  Blad = TBlad{.NrPola = n, .OpisNR = opis, .OpisBL = tekst};
  AddBlad(Blad);
}

void TCustPit36::WeryfikujOsoby() {
  WeryfikujStart();
  WeryfikujNipPod();
  if (GetWspolnie()) WeryfikujNipMal();
  WeryfikujUrzad();
  WeryfikujDanePod();
  WeryfikujAdresPod();
  if (GetWspolnie()) {
    WeryfikujDaneMal();
    // A widow or widower gives no address of the late spouse.
    if (!SposobWdowa()) WeryfikujAdresMal();
  }
}

// Ticks that exclude each other: (first, second) both set gives a finding at the second.
void TCustPit36::WeryfikujWykluczenia(std::initializer_list<std::pair<int, int>> pary) {
  for (const auto& [a, b] : pary)
    if (GetKwadrat(a) && GetKwadrat(b)) DodajBlad(b, TxtPozNieZaznaczona(a, b));
}

// The year in which the person used the exemption of art. 44 ust. 7a, with its tick.
void TCustPit36::WeryfikujRokZwolnienia(int osoba) {
  const int kwadrat = FWersja.KwadratRokuZwolnienia + osoba;
  const int pole = osoba == 0 ? nr_Rok_Zwol_Pod() : nr_Rok_Zwol_Mal();
  // The label is the printed box's number with the person's column.
  const std::string opis = std::to_string(nr_Rok_Zwol_Pod()) + (osoba == 0 ? ".1" : ".2");
  const int rok = osoba == 0 ? RokZwol_Pod() : RokZwol_Mal();
  const bool zaznaczony = GetKwadrat(kwadrat);
  if (!zaznaczony && rok < 1) return;
  if (!zaznaczony)
    DodajBlad(kwadrat, "Gdy wypełniana jest poz. " + opis + " należy zaznaczyć kwadrat w poz. " + std::to_string(kwadrat));
  if (GetWypelniona(pole)) {
    // The five years before the version's tax year.
    const int od = FWersja.Rok - 5, do_ = FWersja.Rok - 1;
    if (rok < od || rok > do_) DodajBladOpis(pole, opis, TxtZakresLat(od, do_));
  } else {
    DodajBladOpis(pole, opis, "Pozycja nie została wypełniona");
  }
}

bool TCustPit36::JestRodzajZwolnieniaPod() const {
  const int d = FWersja.KwadratyD_Od;
  return GetKwadrat(d) || GetKwadrat(d + 2) || GetKwadrat(d + 4) || GetKwadrat(d + 6);
}

bool TCustPit36::JestRodzajZwolnieniaMal() const {
  const int d = FWersja.KwadratyD_Od + 1;
  return GetKwadrat(d) || GetKwadrat(d + 2) || GetKwadrat(d + 4) || GetKwadrat(d + 6);
}

bool TCustPit36::JestPrzychodZwolnionyPod() const {
  for (int k = 0; k < 5; ++k)
    if (GetWypelniona(Poz(79 + 2 * k))) return true;
  return false;
}

bool TCustPit36::JestPrzychodZwolnionyMal() const {
  for (int k = 0; k < 5; ++k)
    if (GetWypelniona(Poz(80 + 2 * k))) return true;
  return false;
}

void TCustPit36::Weryfikuj() {
  const bool wspolnie = GetWspolnie();
  const int d = FWersja.KwadratyD_Od;  // the taxpayer's kind young persons; the spouse's is next
  const int e = Poz(79);               // the taxpayer's exempt employment revenue; the spouse's is next

  WeryfikujOsoby();
  // The ticks that exclude each other, by the version's numbering: with the pairs whose second
  // the declaration drops before the years of the exemption, else after them.
  if (FWersja.KwadratyWykluczone) WeryfikujWykluczenia({{36, 44}, {37, 45}, {48, 50}, {49, 51}, {54, 56}, {55, 57}});
  WeryfikujRokZwolnienia(0);
  WeryfikujRokZwolnienia(1);
  if (!FWersja.KwadratyWykluczone) WeryfikujWykluczenia({{46, 48}, {47, 49}, {52, 54}, {53, 55}});
  if (FWersja.PraktykiTylkoMlodzi) {
    const int praktyki = e + 4;
    if (GetWypelniona(praktyki) && !GetKwadrat(d)) DodajBlad(d, TxtPozKwadrat(praktyki, d));
    if (GetWypelniona(praktyki + 1) && !GetKwadrat(d + 1)) DodajBlad(d + 1, TxtPozKwadrat(praktyki + 1, d + 1));
  }
  // Young persons and working seniors exclude each other.
  WeryfikujWykluczenia({{d, d + 6}, {d + 1, d + 7}});

  // Exempt revenue needs a kind, the spouse's whatever the filing method.
  auto rodzaje = [](int pierwszy) {
    return "Należy podać rodzaj zwolnienia (poz. " + std::to_string(pierwszy) + ", " + std::to_string(pierwszy + 2) +
           ", " + std::to_string(pierwszy + 4) + ", " + std::to_string(pierwszy + 6) + ")";
  };
  if (JestPrzychodZwolnionyPod() && !JestRodzajZwolnieniaPod()) DodajBlad(d, rodzaje(d));
  if (JestPrzychodZwolnionyMal() && !JestRodzajZwolnieniaMal()) DodajBlad(d + 1, rodzaje(d + 1));

  // The limits per box with the kinds each box allows, and per person. o: 0 taxpayer, 1 spouse.
  auto osoba = [&](int o) {
    const int k = d + o;
    const std::array<int, 4> wszystkie{k, k + 2, k + 4, k + 6};
    std::array<TKwotaZwolniona, 5> w{};
    w[0] = {e + o, wszystkie};                                      // employment
    w[1] = {e + 2 + o, wszystkie};                                  // contracts of mandate
    w[2] = {e + 4 + o, {k, 0, 0, 0}};                               // internships
    w[3] = {e + 6 + o, wszystkie};                                  // maternity benefit
    w[4] = {e + 8 + o, FWersja.ZwolnionaDzialalnosc ? std::array<int, 4>{k + 2, k + 4, k + 6, 0}
                                                    : std::array<int, 4>{}};  // business
    return w;
  };
  const auto pod = osoba(0), mal = osoba(1);
  WeryfikujLimityZwolnien(pod, mal, Currency::fromRaw(LimitZwolnieniaRaw));

  // Costs of the employment rows against the revenue taxed beside the exempt revenue, the
  // spouse's whatever the filing method.
  WeryfikujKosztyUlgi(e, nr_Wyn_Przych_Pod(), nr_Wyn_Koszty_Pod());
  WeryfikujKosztyUlgi(e, nr_Wyn50_Przych_Pod(), nr_Wyn50_Koszty_Pod());
  WeryfikujKosztyUlgi(e + 1, nr_Wyn_Przych_Mal(), nr_Wyn_Koszty_Mal());
  WeryfikujKosztyUlgi(e + 1, nr_Wyn50_Przych_Mal(), nr_Wyn50_Koszty_Mal());

  WeryfikujStraty();
  if (FWersja.ZrodlaStrat) {
    const char* const brak = "Źródła strat nie podane";
    if (KwotaStratPod().raw() > 0 && GetZrodloStratOsoby(1).empty()) DodajBlad(nr_Straty_Pod(), brak);
    if (wspolnie && KwotaStratMal().raw() > 0 && GetZrodloStratOsoby(2).empty()) DodajBlad(nr_Straty_Mal(), brak);
  }

  // The advances paid are entered by the user: an entered 0 is an answer, an empty box is not.
  if (GetPusta(Poz(429))) DodajBlad(Poz(429), "Suma wpłaconych zaliczek nie podana");

  WeryfikujOPP();
  WeryfikujRachunek();

  if (JestPitO() && JednoDziecko() &&
      UlgaNaDzieckoPonadLimit(GetSposobRozliczenia(), DochodDoUlgiNaDziecko(), ParametryRoku::Dla(FWersja.Rok)))
    DodajBladBezPola("Prawo do ulgi na dziecko nie przysługuje");
}
