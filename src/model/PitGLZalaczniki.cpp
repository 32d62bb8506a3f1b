// Attachments of the return set seen from the main return: id lists, presence tests and the
// amounts that the main returns read straight from their attachments' stored boxes.
#include "core/dictionaries/Pozycje.h"
#include "model/PitGL.h"
#include "core/storage/dm.h"
#include "core/storage/pom.h"
#include "core/storage/rw.h"

#include <map>
#include <string>
#include <utility>

const TListaId& TPitGL::GetListaIdZal(TxlZalacz rodzaj, const TListaId& domyslna) const {
  switch (rodzaj) {
    case xlPitB: return FListy[lBPod];
    case xlPitBM: return FListy[lBMal];
    case xlPitBR: return FListy[lBRPod];
    case xlPitBRM: return FListy[lBRMal];
    case xlPitD: return FListy[lD];
    case xlPit2K: return FListy[l2K];
    case xlPitDS: return FListy[lDSPod];
    case xlPitDSM: return FListy[lDSMal];
    case xlPitO: return FListy[lO];
    case xlPitM: return FListy[lMPod];
    case xlPitMM: return FListy[lMMal];
    case xlPitIP: return FListy[lIPPod];
    case xlPitIPM: return FListy[lIPMal];
    case xlPitWZ: return FListy[lWZPod];
    case xlPitWZM: return FListy[lWZMal];
    case xlPitZ: return FListy[lZPod];
    case xlPitZM: return FListy[lZMal];
    case xlPitZG: return FListy[lZG];
    case xlPitMIT: return FListy[lMITPod];
    case xlPitMITM: return FListy[lMITMal];
    case xlPitPM: return FListy[lPMPod];
    case xlPitPMM: return FListy[lPMMal];
    case xlPitSE: return FListy[lSEPod];
    case xlPitSEM: return FListy[lSEMal];
    case xlPitNZI: return FListy[lNZI];
    case xlPit28B: return FListy[l28B];
    case xlPitWZR: return FListy[lWZR];
    default: return domyslna;
  }
}

bool TPitGL::JestZalacznik(TxlZalacz rodzaj) const {
  switch (rodzaj) {
    case xlPitB: return JestPitBPod();
    case xlPitBM: return JestPitBMal();
    case xlPitBR: return JestPitBRPod();
    case xlPitBRM: return JestPitBRMal();
    case xlPitD: return JestPitD();
    case xlPit2K: return JestPit2K();
    case xlPitDS: return JestPitDSPod();
    case xlPitDSM: return JestPitDSMal();
    case xlPitO: return JestPitO();
    case xlPitM: return JestPitMPod();
    case xlPitMM: return JestPitMMal();
    case xlPitIP: return JestPitIPPod();
    case xlPitIPM: return JestPitIPMal();
    case xlPitWZ: return JestPitWZPod();
    case xlPitWZM: return JestPitWZMal();
    case xlPitZ: return JestPitZPod();
    case xlPitZM: return JestPitZMal();
    case xlPitZG: return JestPitZG();
    case xlPitMIT: return JestPitMITPod();
    case xlPitMITM: return JestPitMITMal();
    case xlPitPM: return JestPitPMPod();
    case xlPitPMM: return JestPitPMMal();
    case xlPitSE: return JestPitSEPod();
    case xlPitSEM: return JestPitSEMal();
    case xlPitNZI: return JestPitNZI();
    case xlPit28B: return JestPit28B();
    case xlPitWZR: return JestPitWZR();
    case xlOrdZU: return JestKorekta() && PrzyczynaPodana();
    default: return false;
  }
}

void TPitGL::WypelnijListy() {
  struct Krok {
    TLista lista;
    bool jest;
    const char* symbol;
    const char* rodz;
  };
  const Krok kroki[] = {
      {lBPod, JestPitBPod(), "PIT/B", "P"},       {lBMal, JestPitBMal(), "PIT/B", "M"},
      {lBRPod, JestPitBRPod(), "PIT/BR", "P"},    {lBRMal, JestPitBRMal(), "PIT/BR", "M"},
      {lD, JestPitD(), "PIT/D", "P"},             {l2K, JestPit2K(), "PIT-2K", "P"},
      {lDSPod, JestPitDSPod(), "PIT/DS", "P"},    {lDSMal, JestPitDSMal(), "PIT/DS", "M"},
      {lO, JestPitO(), "PIT/O", "P"},             {lMPod, JestPitMPod(), "PIT/M", "P"},
      {lMMal, JestPitMMal(), "PIT/M", "M"},       {lIPPod, JestPitIPPod(), "PIT/IP", "P"},
      {lIPMal, JestPitIPMal(), "PIT/IP", "M"},    {lWZPod, JestPitWZPod(), "PIT/WZ", "P"},
      {lWZMal, JestPitWZMal(), "PIT/WZ", "M"},    {lZPod, JestPitZPod(), "PIT/Z", "P"},
      {lZMal, JestPitZMal(), "PIT/Z", "M"},       {lZGPod, JestPitZGPod(), "PIT/ZG", "P"},
      {lZGMal, JestPitZGMal(), "PIT/ZG", "M"},    {lMITPod, JestPitMITPod(), "PIT/MIT", "P"},
      {lMITMal, JestPitMITMal(), "PIT/MIT", "M"}, {lPMPod, JestPitPMPod(), "PIT/PM", "P"},
      {lPMMal, JestPitPMMal(), "PIT/PM", "M"},    {lSEPod, JestPitSEPod(), "PIT/SE", "P"},
      {lSEMal, JestPitSEMal(), "PIT/SE", "M"},    {lNZIPod, JestPitNZIPod(), "PIT/NZI", "P"},
      {lNZIMal, JestPitNZIMal(), "PIT/NZI", "M"}, {l28B, JestPit28B(), "PIT-28/B", "P"},
      {lWZR, JestPitWZR(), "PIT/WZR", "P"},
  };
  for (const Krok& k : kroki) {
    if (k.jest)
      dm().GetListaZal(FListy[k.lista], FId, k.symbol, k.rodz);
    else
      FListy[k.lista].clear();
  }
  FListy[lZG] = FListy[lZGPod];
  FListy[lZG].insert(FListy[lZG].end(), FListy[lZGMal].begin(), FListy[lZGMal].end());
  FListy[lNZI] = FListy[lNZIPod];
  FListy[lNZI].insert(FListy[lNZI].end(), FListy[lNZIMal].begin(), FListy[lNZIMal].end());
}

// ---- amounts read from the attachments -------------------------------------------

struct TPitGL::TOdczytZal {
  std::uint64_t serial = 0;
  int zest = 0;
  std::map<std::pair<std::string, std::string>, int> pitId;  // attachment number 1 by symbol, person
  std::map<int, TStanKwot> kwoty;                              // every stored box of a form
  std::map<int, recSumaCalDzieci> sumyDzieci;                  // by the highest PIT/O number
};

TPitGL::TOdczytZal& TPitGL::OdczytZal() const {
  // Any write on the connection (a save of an attachment, of this set) may change what was
  // read: it is then read again, once.
  const std::uint64_t serial = dm().Baza().changeSerial();
  if (!FOdczytZal || FOdczytZal->serial != serial || FOdczytZal->zest != FId) {
    FOdczytZal = std::make_shared<TOdczytZal>();
    FOdczytZal->serial = serial;
    FOdczytZal->zest = FId;
  }
  return *FOdczytZal;
}

Currency TPitGL::KwotaFormyZestawu(const char* symbol, const char* rodz, int n) const {
  TOdczytZal& o = OdczytZal();
  auto id = o.pitId.find({symbol, rodz});
  if (id == o.pitId.end()) id = o.pitId.emplace(std::pair{std::string(symbol), std::string(rodz)}, dm().GetPitId(FId, symbol, 1, rodz)).first;
  const int pitId = id->second;
  if (pitId == 0) return Currency();
  auto k = o.kwoty.find(pitId);
  if (k == o.kwoty.end()) {
    rw().OpenKwoty(pitId);
    TStanKwot stan = rw().StanKwot();
    rw().CloseKwoty();
    k = o.kwoty.emplace(pitId, std::move(stan)).first;
  }
  // As a box of the form reads: a stored empty value is 0, a box never stored too, and so is
  // an amount beyond the entry range.
  const auto v = k->second.find(n);
  return v == k->second.end() ? Currency() : KwotaZapisana(v->second).Kwota;
}

Currency TPitGL::KwotaPitO(int n) const {
  if (!JestPitO()) return Currency();
  return KwotaFormyZestawu("PIT/O", "P", n);
}

bool TPitGL::JednoDziecko() const {
  if (!JestPitO()) return false;
  const int pole = poz_PitO_Liczba_Dzieci(FRok);
  if (dm().ReadCacheToken() == 0) return pom().PitO_PoleRowneJeden(FId, pole);
  // Inside one action (a declaration: the load, its verification and the document) the set's
  // forms and their amounts were read together once: the first PIT/O's box comes from them
  // and the verification sends nothing.
  int pitId = dm().GetPitId(FId, "PIT/O", 1, "P");
  if (pitId == 0) pitId = dm().GetPitId(FId, "PIT/O", 1, "M");
  if (pitId <= 0) return false;
  rw().OpenKwoty(pitId);
  const TStanKwot stan = rw().StanKwot();
  rw().CloseKwoty();
  const auto v = stan.find(pole);
  // The amount rounded to a whole number (half away from 0), as the number of children is kept.
  const std::int64_t raw = v == stan.end() ? 0 : v->second.value_or(0);
  return raw >= 5000 && raw < 15000;
}

const recSumaCalDzieci& TPitGL::SumyCalDzieci(int maxNrZal) const {
  TOdczytZal& o = OdczytZal();
  auto it = o.sumyDzieci.find(maxNrZal);
  if (it == o.sumyDzieci.end()) it = o.sumyDzieci.emplace(maxNrZal, pom().Suma_Cal_Dzieci(FId, maxNrZal)).first;
  return it->second;
}

std::pair<Currency, Currency> TPitGL::SumaCalDzieci(int maxNrZal) const {
  const recSumaCalDzieci& s = SumyCalDzieci(maxNrZal);
  return {s.Pod_Dziec_Suma, s.Mal_Dziec_Suma};
}

void TPitGL::SprawdzPitOOdlicz() {
  // The computes read the child relief of all PIT/O again and again: its stored rows are
  // checked once, here, and the warning names the attachment and the box showing the sum.
  if (!JestPitO()) return;
  ZglosPominiete(SumyCalDzieci(LiczbaPitO()).Pominiete, "PIT/O",
                 [this](const std::string&) { return poz_PitO_Liczba_Dzieci(FRok); });
}

Currency TPitGL::PitIP_PodatekPod() const { return KwotaFormyZestawu("PIT/IP", "P", poz_PitIP_Podatek(FRok)); }
Currency TPitGL::PitIP_PodatekMal() const { return KwotaFormyZestawu("PIT/IP", "M", poz_PitIP_Podatek(FRok)); }
Currency TPitGL::PitBR_KosztyPod() const {
  return KwotaFormyZestawu("PIT/BR", "P", poz_PitBR_Koszty_Kwalif(FRok));
}
Currency TPitGL::PitBR_KosztyMal() const {
  return KwotaFormyZestawu("PIT/BR", "M", poz_PitBR_Koszty_Kwalif(FRok));
}

namespace {

// "PIT/ZG nr 2" for the form id of an attachment (read only for a warning).
std::string NazwaFormy(int pitId) {
  recZalacz z;
  dm().GetZalacz(pitId, z);
  return NazwaZalacznika(z.Symbol, z.Nr_Zal);
}

// One column of the KWOTY_ZG row of attachment pitId and box n.
Currency KolumnaZG(int pitId, int n, recKwota recKwotaZG::*kolumna, const char* nazwa, TKwotyPominiete* pominiete) {
  const recKwotaZG w = dm().ReadKwota_ZG(pitId, n).value_or(recKwotaZG{});
  if (pominiete)
    for (const recPominieta& p : w.Pominiete)
      if (p.Kolumna == nazwa) pominiete->Dodaj(NazwaFormy(pitId), n, p.Kwota);
  return (w.*kolumna).Kwota;
}

}  // namespace

Currency TPitGL::PrzychodZG(int pitId, int n, TKwotyPominiete* pominiete) {
  return KolumnaZG(pitId, n, &recKwotaZG::Przych, "PRZYCH", pominiete);
}
Currency TPitGL::KosztyZG(int pitId, int n, TKwotyPominiete* pominiete) {
  return KolumnaZG(pitId, n, &recKwotaZG::Koszty, "KOSZTY", pominiete);
}
Currency TPitGL::AmortyzZG(int pitId, int n, TKwotyPominiete* pominiete) {
  return KolumnaZG(pitId, n, &recKwotaZG::Amortyz, "AMORTYZ", pominiete);
}

Currency TPitGL::WczytajKwote(int pitId, int n, TKwotyPominiete* pominiete) {
  std::optional<Currency> pominieta;
  rw().OpenKwoty(pitId);
  const recKwota k = rw().ReadKwota(pitId, n, &pominieta);
  rw().CloseKwoty();
  if (pominieta && pominiete) pominiete->Dodaj(NazwaFormy(pitId), n, *pominieta);
  return k.Kwota;
}

void TPitGL::WczytajKwotyPitO() {
  FPitO_OdDochPod = FPitO_OdDochMal = FPitO_OdPodatPod = FPitO_OdPodatMal = Currency();
  if (!JestPitO()) return;
  FPitO_OdDochPod = KwotaPitO(poz_PitO_OdDoch_Pod(FRok));
  FPitO_OdPodatPod = KwotaPitO(poz_PitO_OdPodat_Pod(FRok));
  if (GetWspolnie()) {
    FPitO_OdDochMal = KwotaPitO(poz_PitO_OdDoch_Mal(FRok));
    FPitO_OdPodatMal = KwotaPitO(poz_PitO_OdPodat_Mal(FRok));
  }
}

void TPitGL::WczytajKwotyPitD(const std::function<Currency(const TPozycjaPitD& pozycja)>& wybierz) {
  for (Currency& k : FPitD_Kwota) k = Currency();
  if (!JestPitD()) return;
  std::array<int, 18> poz{};
  poz_PitD_Kwoty(FRok, poz);
  if (poz[0] == 0) return;  // a tax year the maps do not serve
  for (std::size_t g = 0; g < 3; ++g)
    FPitD_Kwota[g] = wybierz([&](int i) {
      return dm().GetKwotaPrzenies(FId, "PIT/D", 1, "P", poz[6 * g + static_cast<std::size_t>(i)]);
    });
}

void TPitGL::WczytajSumyPitDS() {
  FPitDS_PrzychPod = FPitDS_KosztyPod = FPitDS_PrzychMal = FPitDS_KosztyMal = Currency();
  // A stored amount beyond the entry range counts as nothing in the sums, and the load says so
  // once for both persons, naming the PIT/DS and the box of its total.
  std::vector<recPominieta> pominiete;
  auto sumy = [&](int liczba, const char* rodz, Currency& przych, Currency& koszty) {
    recSumyPitDS s = pom().Sumy_PitDS(FId, 0, liczba, rodz);
    przych = SumaPitDS(s.DI_Przych, s.DW_Przych);
    koszty = SumaPitDS(s.DI_Koszty, s.DW_Koszty);
    pominiete.insert(pominiete.end(), s.Pominiete.begin(), s.Pominiete.end());
  };
  if (JestPitDSPod()) sumy(FLiczby.PitDS_Pod, "P", FPitDS_PrzychPod, FPitDS_KosztyPod);
  if (JestPitDSMal()) sumy(FLiczby.PitDS_Mal, "M", FPitDS_PrzychMal, FPitDS_KosztyMal);
  ZglosPominiete(pominiete, "PIT/DS", PolePitDS);
}
