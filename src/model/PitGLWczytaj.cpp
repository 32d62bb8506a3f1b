// Loading a main return from its stored return set, and the save steps of the families.
// The loads read through the storage modules' own transactions; the save steps are called by a
// family's save inside one SaveScope (see TPitGL::ZapiszWJednejTransakcji), and every store
// writes only what differs from the stored value.

#include <algorithm>
#include <stdexcept>

#include "core/Bledy.h"
#include "core/Deklar.h"
#include "core/StrFun.h"
#include "core/komun.h"
#include "core/storage/Zest.h"
#include "core/storage/dm.h"
#include "core/storage/rw.h"
#include "model/PitGL.h"
#include "platform/Text.h"

namespace {

constexpr int kStratyPod = 1500;
constexpr int kStratyMal = 1502;
constexpr int kTytulDolicz = 1510;
constexpr int kWaluta = 1550;
constexpr int kArt29Pod = 1400;
constexpr int kArt29Mal = 1402;

std::string Tekst(const std::optional<kalvar::db::Row>& r, const char* kolumna) {
  return r ? r->getString(kolumna) : std::string();
}

std::string Przyciety(const std::optional<kalvar::db::Row>& r, const char* kolumna) {
  return kalvar::trim(Tekst(r, kolumna));
}

int Liczba(const std::optional<kalvar::db::Row>& r, const char* kolumna) {
  return r ? static_cast<int>(r->getInt64(kolumna)) : 0;
}

kalvar::Date Data(const std::optional<kalvar::db::Row>& r, const char* kolumna) {
  return r ? r->getDate(kolumna) : kalvar::Date();
}

recKwota KwotaRec(const std::optional<kalvar::db::Row>& r, const char* kolumna) {
  if (!r || r->isNull(kolumna)) return recKwota{};
  return recKwota{Currency::fromRaw(r->getNumeric(kolumna)), false};
}

// "T"/"N" flags of the set header read as the stored text begins: T, t, Y, y are true.
bool TakNie(const std::string& s) { return !s.empty() && (s[0] == 'T' || s[0] == 't' || s[0] == 'Y' || s[0] == 'y'); }

// The stored value of a box as the box's value. A stored amount no entry could have put there
// is left out, the box stays empty, and the load says so once, naming the box.
class TWartosciZapisane {
 public:
  explicit TWartosciZapisane(std::string forma = {}) : FForma(std::move(forma)) {}
  recKwota Czytaj(int id, int n) {
    std::optional<Currency> pominieta;
    const recKwota k = rw().ReadKwota(id, n, &pominieta);
    FPominiete.Dodaj(FForma, n, pominieta);
    return k;
  }
  void Zglos() { FPominiete.Zglos(); }

 private:
  std::string FForma;
  TKwotyPominiete FPominiete;
};

std::string Tekst(int pitId, int n) {
  rw().OpenTeksty(pitId);
  std::string t = rw().ReadTekst(pitId, n);
  rw().CloseTeksty();
  return t;
}

}  // namespace

void TKwotyPominiete::Dodaj(const std::string& forma, int n, Currency kwota) {
  if (!FKomunikat.empty()) FKomunikat += "\n";
  FKomunikat += (forma.empty() ? "Poz. " : forma + ", poz. ") + std::to_string(n) + ": zapisana kwota " +
                KwotaEkran(kwota) + " jest poza zakresem i została pominięta";
}

void TKwotyPominiete::Zglos() {
  if (FKomunikat.empty()) return;
  MsgUwaga(FKomunikat);
  FKomunikat.clear();
}

std::string NazwaZalacznika(const std::string& symbol, int nrZal) { return symbol + " nr " + std::to_string(nrZal); }

void ZglosPominiete(const std::vector<recPominieta>& pominiete, const std::string& symbol,
                    const std::function<int(const std::string& kolumna)>& pole) {
  TKwotyPominiete p;
  for (const recPominieta& q : pominiete) p.Dodaj(NazwaZalacznika(symbol, q.NrZal), pole(q.Kolumna), q.Kwota);
  p.Zglos();
}

int PolePitDS(const std::string& kolumna) { return kolumna.starts_with("PRZYCH") ? 25 : 26; }

Currency SumaPitDS(Currency indyw, Currency spol) {
  DodajDoSumy(indyw, spol);
  return indyw;
}

// ---- the common load ---------------------------------------------------------------

void TPitGL::Wczytaj(int id) {
  // A load fills the boxes with recompute suspended, a second load of the same model too; the
  // version's compute at the end of its load lifts the suspension, and ends the load's one
  // read transaction.
  FOdczyt.reset();
  FOdczyt = std::make_shared<kalvar::ReadScope>(dm());
  BeginUpdate();
  Resetuj();
  FId = id;
  FOdczytZal.reset();

  FNaglowek = dm().Zestaw_Info(id);
  const std::optional<kalvar::db::Row>& z = FNaglowek;
  // The stamp of the form comes with its header row, before anything else of the form is read.
  FKwotyOdczytane.Znacznik().Wczytany(id, false, z ? std::optional<int>(z->getInt("NR_ZMIANY")) : std::nullopt,
                                      GetKodFormularza());
  FRodzajPIT = Rodzaj_PIT(Tekst(z, "GLOWNY"));
  FRok = Liczba(z, "ROK");
  FSposob = IntToSposob(Liczba(z, "SPOSOB"));

  if (Liczba(z, "CEL_ZLOZ") == 2)
    SetCelZloz(2, true);
  else
    SetCelZloz(1, true);
  SetRodzKorekty(1, false);
  SetRodzKorekty(2, false);
  const int rodzKorekty = Liczba(z, "RODZ_KOREKTY");
  if (rodzKorekty == 1) SetRodzKorekty(1, true);
  if (rodzKorekty == 2) SetRodzKorekty(2, true);
  FPrzyczyna = Linie(Tekst(z, "PRZYCZYNA"));

  SetNipPesPod(Przyciety(z, "NIP_PES_POD"));
  SetNazwisko(1, Przyciety(z, "NAZWISKO_POD"));
  SetImie(1, Przyciety(z, "IMIE_POD"));
  SetDataUr(1, Data(z, "DATAUR_POD"));
  SetKraj(1, Tekst(z, "KRAJ_POD"));
  SetWojew(1, Tekst(z, "WOJEW_POD"));
  SetPowiat(1, Tekst(z, "POWIAT_POD"));
  SetGmina(1, Tekst(z, "GMINA_POD"));
  SetUlica(1, Tekst(z, "ULICA_POD"));
  SetPosesja(1, Tekst(z, "POSESJA_POD"));
  SetLokal(1, Tekst(z, "LOKAL_POD"));
  SetMiasto(1, Tekst(z, "MIASTO_POD"));
  SetKodPoczt(1, Tekst(z, "KOD_POCZT_POD"));

  TLiczbyZal& l = FLiczby;
  struct TLiczba {
    int TLiczbyZal::*pole;
    const char* kolumna;
    const char* symbol;
    const char* rodz;
  };
  static constexpr TLiczba kLiczby[] = {
      {&TLiczbyZal::Pit28B, "PIT28B", "PIT-28/B", "P"},       {&TLiczbyZal::PitWZR, "PITWZR", "PIT/WZR", "P"},
      {&TLiczbyZal::PitB_Pod, "PITB_POD", "PIT/B", "P"},       {&TLiczbyZal::PitB_Mal, "PITB_MAL", "PIT/B", "M"},
      {&TLiczbyZal::PitBR_Pod, "PITBR_POD", "PIT/BR", "P"},    {&TLiczbyZal::PitBR_Mal, "PITBR_MAL", "PIT/BR", "M"},
      {&TLiczbyZal::PitDS_Pod, "PITDS_POD", "PIT/DS", "P"},    {&TLiczbyZal::PitDS_Mal, "PITDS_MAL", "PIT/DS", "M"},
      {&TLiczbyZal::PitSE_Pod, "PITSE_POD", "PIT/SE", "P"},    {&TLiczbyZal::PitSE_Mal, "PITSE_MAL", "PIT/SE", "M"},
      {&TLiczbyZal::PitO, "PITO", "PIT/O", "P"},               {&TLiczbyZal::PitZG_Pod, "PITZG_POD", "PIT/ZG", "P"},
      {&TLiczbyZal::PitZG_Mal, "PITZG_MAL", "PIT/ZG", "M"},    {&TLiczbyZal::PitMIT_Pod, "PITMIT_POD", "PIT/MIT", "P"},
      {&TLiczbyZal::PitMIT_Mal, "PITMIT_MAL", "PIT/MIT", "M"}, {&TLiczbyZal::PitWZ_Pod, "PITWZ_POD", "PIT/WZ", "P"},
      {&TLiczbyZal::PitWZ_Mal, "PITWZ_MAL", "PIT/WZ", "M"},    {&TLiczbyZal::PitPM_Pod, "PITPM_POD", "PIT/PM", "P"},
      {&TLiczbyZal::PitPM_Mal, "PITPM_MAL", "PIT/PM", "M"},    {&TLiczbyZal::PitNZI_Pod, "PITNZI_POD", "PIT/NZI", "P"},
      {&TLiczbyZal::PitNZI_Mal, "PITNZI_MAL", "PIT/NZI", "M"},
  };
  // A count left NULL or negative (by another program) would hide the stored attachments of
  // its kind, where a count of 0 leaves them out on purpose: it is taken from the stored rows
  // (the set's attachments read once), and stored so.
  std::optional<std::vector<recZalaczRow>> zalaczniki;
  for (const TLiczba& c : kLiczby) {
    l.*c.pole = Liczba(z, c.kolumna);
    if (!z || !(z->isNull(c.kolumna) || l.*c.pole < 0)) continue;
    if (!zalaczniki) zalaczniki = dm().OpenZalacz(id);
    const int zapisana = l.*c.pole;
    l.*c.pole = static_cast<int>(std::count_if(zalaczniki->begin(), zalaczniki->end(), [&](const recZalaczRow& r) {
      return r.Symbol == c.symbol && r.Rodz == c.rodz;
    }));
    if (l.*c.pole != zapisana) zest().SetLiczba(id, c.kolumna, Currency(l.*c.pole));
  }
  l.PitIP_Pod = TNToBool(Tekst(z, "PITIP_POD")) ? 1 : 0;
  l.PitIP_Mal = TNToBool(Tekst(z, "PITIP_MAL")) ? 1 : 0;
  l.PitD = TNToBool(Tekst(z, "PITD")) ? 1 : 0;
  l.Pit2K = TNToBool(Tekst(z, "PIT2K")) ? 1 : 0;
  l.PitM_Pod = TNToBool(Tekst(z, "PITM_POD")) ? 1 : 0;
  l.PitM_Mal = TNToBool(Tekst(z, "PITM_MAL")) ? 1 : 0;
  l.PitZ_Pod = TNToBool(Tekst(z, "PITZ_POD")) ? 1 : 0;
  l.PitZ_Mal = TNToBool(Tekst(z, "PITZ_MAL")) ? 1 : 0;

  WczytajUrzad();
  WczytajKwoty();
  WczytajSchemat();
  WypelnijListy();
  SprawdzPitOOdlicz();
}

void TPitGL::EndUpdate() {
  FUpdating = false;
  FOdczyt.reset();
}

const std::optional<kalvar::db::Row>& TPitGL::Naglowek() {
  // Read by the load; a step run on a model not loaded reads it now.
  if (!FNaglowek) FNaglowek = dm().Zestaw_Info(FId);
  return FNaglowek;
}

void TPitGL::GetNrRefer(std::string& nr) const { nr = Przyciety(dm().Zestaw_Info(FId), "NR_REFER"); }

// ---- load steps ----------------------------------------------------------------------

void TPitGL::WczytajDaneMal() {
  const auto& z = Naglowek();
  SetNipPesMal(Przyciety(z, "NIP_PES_MAL"));
  SetNazwisko(2, Przyciety(z, "NAZWISKO_MAL"));
  SetImie(2, Przyciety(z, "IMIE_MAL"));
  SetDataUr(2, Data(z, "DATAUR_MAL"));
}

void TPitGL::WczytajAdresMal() {
  const auto& z = Naglowek();
  SetKraj(2, Tekst(z, "KRAJ_MAL"));
  SetWojew(2, Tekst(z, "WOJEW_MAL"));
  SetPowiat(2, Tekst(z, "POWIAT_MAL"));
  SetGmina(2, Tekst(z, "GMINA_MAL"));
  SetUlica(2, Tekst(z, "ULICA_MAL"));
  SetPosesja(2, Tekst(z, "POSESJA_MAL"));
  SetLokal(2, Tekst(z, "LOKAL_MAL"));
  SetMiasto(2, Tekst(z, "MIASTO_MAL"));
  SetKodPoczt(2, Tekst(z, "KOD_POCZT_MAL"));
}

void TPitGL::WczytajUrzad() { SetUrzad(Tekst(Naglowek(), "URZAD")); }

void TKwotyOdczytane::Sprawdz(const TStanKwot& teraz, const std::string& symbol) {
  if (teraz == FOdczytane || (FZapisane && teraz == *FZapisane)) {
    FOdczytane = teraz;
    FZapisane.reset();
    return;
  }
  Odrzuc(symbol);
}

void TKwotyOdczytane::Odrzuc(const std::string& symbol) const {
  throw kalvar::ZmienioneWTrakcieZapisu(TxtFormaZmieniona(FZalacznik, symbol));
}

void WczytajKwotyPol(int id, const recKwotaInfo* info, recKwota* kwoty, int od, int do_, int maxPoz,
                     TKwotyOdczytane& odczytane, const std::string& forma) {
  TWartosciZapisane wartosci(forma);
  rw().OpenKwoty(id);
  odczytane.Odczytane(rw().StanKwot());
  for (int n = std::max(od, 1); n <= std::min(do_, maxPoz); ++n)
    if (info[n].Odczyt && info[n].Rodzaj == 1) kwoty[n] = wartosci.Czytaj(id, n);
  rw().CloseKwoty();
  wartosci.Zglos();
}

void ZapiszKwotyPol(int id, const recKwotaInfo* info, const recKwota* kwoty, int od, int do_, int maxPoz,
                    TKwotyOdczytane& odczytane, const std::string& symbol, bool pola2) {
  // Inside the save's transaction the rows fetched here are the stored ones as the save sees
  // them; when the check raises, the save's earlier steps are rolled back with it. Each row is
  // then written only over the value checked here, so a change another workstation commits
  // after the check refuses the save just the same.
  rw().OpenKwoty(id);
  odczytane.Sprawdz(rw().StanKwot(), symbol);
  if (TKwotyOdczytane::PoSprawdzeniu) TKwotyOdczytane::PoSprawdzeniu();
  try {
    for (int n = std::max(od, 1); n <= std::min(do_, maxPoz); ++n)
      if (info[n].Zapis && (pola2 ? info[n].Pole2 : info[n].Rodzaj == 1)) rw().WriteKwota(id, n, kwoty[n]);
  } catch (const kalvar::ZmienioneWTrakcieZapisu&) {
    odczytane.Odrzuc(symbol);
  }
  odczytane.Zapisane(rw().StanKwot());
  rw().CloseKwoty();
}

void TPitGL::WczytajKwoty() {
  WczytajKwotyPol(FId, Info, Kwoty, nr_Pierwsza_Poz(), nr_Ostatnia_Poz(), MaxPoz, FKwotyOdczytane);
}

void TPitGL::WczytajPola2() {
  TWartosciZapisane wartosci;
  rw().OpenKwoty(FId);
  const int od = std::max(nr_Pierwsza_Poz(), 1);
  const int do_ = std::min(nr_Ostatnia_Poz(), MaxPoz);
  for (int n = od; n <= do_; ++n)
    if (Info[n].Pole2 && Info[n].Odczyt) Kwoty2[n] = wartosci.Czytaj(FId, n);
  rw().CloseKwoty();
  wartosci.Zglos();
}

void TPitGL::WczytajZapl() {
  const auto& z = Naglowek();
  FZaplSpolPod = KwotaRec(z, "ZAPL_SPOL_POD");
  FZaplZdrowPod = KwotaRec(z, "ZAPL_ZDROW_POD");
  FZaplSpolMal = GetWspolnie() ? KwotaRec(z, "ZAPL_SPOL_MAL") : recKwota{};
  FZaplZdrowMal = GetWspolnie() ? KwotaRec(z, "ZAPL_ZDROW_MAL") : recKwota{};
}

void TPitGL::WczytajOPP() {
  const auto& z = Naglowek();
  SetNrKRS(Przyciety(z, "OPP_KRS"));
  SetCelSzczeg(Przyciety(z, "OPP_CEL_SZCZEG"));
  OppZgoda = Tekst(z, "OPP_ZGODA") == "T";
  SetDodatInfo(Przyciety(z, "OPP_DODAT_INFO"));
}

void TPitGL::WczytajPitD() {
  const auto& z = Naglowek();
  const int kto = Liczba(z, "PITD_KTO");
  if (kto == 1 || kto == 2) SetPitD_Kto(kto, true);
  const int forma = Liczba(z, "PITD_FORM");
  if (forma >= 1 && forma <= 3) SetPitD_Form(forma, true);
  SetPitD_Info(Tekst(z, "PITD_INFO"));
}

void TPitGL::WczytajKDR() {
  const auto& z = Naglowek();
  KdrPod = TNToBool(Tekst(z, "KDR_POD"));
  KdrMal = GetWspolnie() && TNToBool(Tekst(z, "KDR_MAL"));
}

void TPitGL::WczytajRachunek() {
  const auto& z = Naglowek();
  OsobaZglPod = TakNie(Tekst(z, "OSOBA_ZGL_POD"));
  OsobaZglMal = GetWspolnie() && TakNie(Tekst(z, "OSOBA_ZGL_MAL"));
  SetPosiad(Tekst(z, "POSIAD_RACH"));
  SetBankKraj(Tekst(z, "BANK_KRAJ"));
  SetIBAN(Tekst(z, "NR_IBAN"));
  SetSWIFT(Tekst(z, "KOD_SWIFT"));
  SetWaluta(Tekst(FId, kWaluta));
}

void TPitGL::WczytajPelnomocnik() { SetPelnomocnik(Tekst(Naglowek(), "PELNOMOCNIK")); }
void TPitGL::WczytajZarzadca() { SetZarzadca(Tekst(Naglowek(), "ZARZADCA")); }
void TPitGL::WczytajTytulDolicz() { SetTytulDolicz(Tekst(FId, kTytulDolicz)); }
void TPitGL::WczytajZrodloStratPod() { SetZrodloStrat(1, Tekst(FId, kStratyPod)); }
void TPitGL::WczytajZrodloStratMal() { SetZrodloStrat(2, Tekst(FId, kStratyMal)); }
void TPitGL::WczytajTelefon() { SetTelefon(Tekst(FId, nr_Telefon())); }
void TPitGL::WczytajEmail() { SetEmail(Tekst(FId, nr_Email())); }

void TPitGL::WczytajArt29() {
  rw().OpenLogiczne(FId);
  Art29Pod = rw().ReadZazn(FId, kArt29Pod, 0);
  Art29Mal = GetWspolnie() && rw().ReadZazn(FId, kArt29Mal, 0);
  rw().CloseLogiczne();
}

// ---- save steps ----------------------------------------------------------------------

void TPitGL::ZapiszWJednejTransakcji(const std::function<void()>& kroki) {
  kalvar::SaveScope zapis;
  kroki();
  zapis.Commit();
}

void ZapiszFormeSprawdzajac(TKwotyOdczytane& odczytane, const std::string& symbol, const std::function<void()>& kroki) {
  try {
    kalvar::SaveScope zapis;
    dm().SprawdzZnacznik(odczytane.Znacznik());
    kroki();
    zapis.Commit();
  } catch (const kalvar::ZmienioneWTrakcieZapisu& e) {
    // Nothing of the save was written. Nor does anything the window's dialogs wrote at once
    // since its last save stay, so that no box disagrees with the rows that make it up (a save
    // inside another one leaves that to the outer one).
    if (dm().SaveToken() == 0) dm().CofnijDialogi(odczytane.Znacznik(), odczytane.Znane());
    // Refused over another form's change (an attachment's save over the set's spouse changed
    // in the main return): that form is named, for the user to know which window to reopen.
    if (e.PitId() != 0 && e.PitId() != odczytane.Znacznik().PitId()) throw;
    odczytane.Odrzuc(symbol);
  }
}

void TPitGL::ZapiszSprawdzajac(const std::function<void()>& kroki) {
  ZapiszFormeSprawdzajac(FKwotyOdczytane, GetKodFormularza(), kroki);
}

void TPitGL::ZapiszDanePod() {
  zest().SetNIP_PES_POD(FId, FPod.NipPes);
  zest().SetNazwisko_POD(FId, FPod.Nazwisko);
  zest().SetImie_POD(FId, FPod.Imie);
  zest().SetDataUr_POD(FId, FPod.DataUr);
}

void TPitGL::ZapiszAdresPod() {
  zest().SetKraj_POD(FId, FPod.Kraj);
  zest().SetWojew_POD(FId, FPod.Wojew);
  zest().SetPowiat_POD(FId, FPod.Powiat);
  zest().SetGmina_POD(FId, FPod.Gmina);
  zest().SetUlica_POD(FId, FPod.Ulica);
  zest().SetPosesja_POD(FId, FPod.Posesja);
  zest().SetLokal_POD(FId, FPod.Lokal);
  zest().SetMiasto_POD(FId, FPod.Miasto);
  zest().SetKod_Poczt_POD(FId, FPod.KodPoczt);
}

void TPitGL::ZapiszDaneMal() {
  zest().SetNIP_PES_MAL(FId, FMal.NipPes);
  zest().SetNazwisko_MAL(FId, FMal.Nazwisko);
  zest().SetImie_MAL(FId, FMal.Imie);
  zest().SetDataUr_MAL(FId, FMal.DataUr);
}

void TPitGL::ZapiszAdresMal() {
  zest().SetKraj_MAL(FId, FMal.Kraj);
  zest().SetWojew_MAL(FId, FMal.Wojew);
  zest().SetPowiat_MAL(FId, FMal.Powiat);
  zest().SetGmina_MAL(FId, FMal.Gmina);
  zest().SetUlica_MAL(FId, FMal.Ulica);
  zest().SetPosesja_MAL(FId, FMal.Posesja);
  zest().SetLokal_MAL(FId, FMal.Lokal);
  zest().SetMiasto_MAL(FId, FMal.Miasto);
  zest().SetKod_Poczt_MAL(FId, FMal.KodPoczt);
}

void TPitGL::ZapiszNaglowekOsob() {
  ZapiszNaglowek();
  ZapiszArt29();
  ZapiszAdresPod();
  if (GetWspolnie()) {
    ZapiszDaneMal();
    ZapiszAdresMal();
  }
}

void TPitGL::ZapiszUrzad() { zest().SetUrzad(FId, FUrzad); }
void TPitGL::ZapiszCelZloz() { zest().SetCel_Zloz(FId, GetCelZloz()); }
void TPitGL::ZapiszRodzKorekty() { zest().SetRodz_Korekty(FId, GetRodzKorekty()); }

void TPitGL::ZapiszKwoty() {
  ZapiszKwotyPol(FId, Info, Kwoty, nr_Pierwsza_Poz(), nr_Ostatnia_Poz(), MaxPoz, FKwotyOdczytane, GetKodFormularza());
}

void TPitGL::ZapiszPola2() {
  // The second values are rows of the same table: checked and recorded like the first ones.
  ZapiszKwotyPol(FId, Info, Kwoty2, nr_Pierwsza_Poz(), nr_Ostatnia_Poz(), MaxPoz, FKwotyOdczytane, GetKodFormularza(),
                 true);
}

void TPitGL::ZapiszZapl() {
  zest().SetZapl_Spol_Pod(FId, FZaplSpolPod);
  zest().SetZapl_Spol_Mal(FId, FZaplSpolMal);
  zest().SetZapl_Zdrow_Pod(FId, FZaplZdrowPod);
  zest().SetZapl_Zdrow_Mal(FId, FZaplZdrowMal);
}

void TPitGL::ZapiszOPP() {
  zest().SetOPP_KRS(FId, FNrKRS);
  zest().SetOPP_Cel_Szczeg(FId, FCelSzczeg);
  zest().SetOPP_Dodat_Info(FId, FDodatInfo);
  zest().SetOPP_Zgoda(FId, OppZgoda);
}

void TPitGL::ZapiszPitD() {
  zest().SetPitD_Kto(FId, GetPitD_Kto());
  zest().SetPitD_Form(FId, GetPitD_Form());
  zest().SetPitD_Info(FId, FPitD_Info);
}

void TPitGL::ZapiszKDR() {
  zest().SetKDR_POD(FId, KdrPod);
  zest().SetKDR_MAL(FId, KdrMal);
}

void TPitGL::ZapiszRachunek() {
  zest().SetOsoba_Zgl_POD(FId, OsobaZglPod);
  zest().SetOsoba_Zgl_MAL(FId, OsobaZglMal);
  zest().SetPosiad_Rach(FId, FPosiad);
  zest().SetBank_Kraj(FId, FBankKraj);
  zest().SetNr_IBAN(FId, FIBAN);
  zest().SetKod_SWIFT(FId, FSWIFT);
  rw().StoreTekst(FId, kWaluta, FWaluta);
}

void TPitGL::ZapiszPelnomocnik() { zest().SetPelnomocnik(FId, FPelnomocnik); }
void TPitGL::ZapiszZarzadca() { zest().SetZarzadca(FId, FZarzadca); }
void TPitGL::ZapiszTytulDolicz() { rw().StoreTekst(FId, kTytulDolicz, FTytulDolicz); }
void TPitGL::ZapiszZrodloStratPod() { rw().StoreTekst(FId, kStratyPod, FZrodloStratPod); }
void TPitGL::ZapiszZrodloStratMal() { rw().StoreTekst(FId, kStratyMal, FZrodloStratMal); }
void TPitGL::ZapiszTelefon() { rw().StoreTekst(FId, nr_Telefon(), FTelefon); }
void TPitGL::ZapiszEmail() { rw().StoreTekst(FId, nr_Email(), FEmail); }

void TPitGL::ZapiszArt29() {
  rw().OpenLogiczne(FId);
  rw().WriteZazn(FId, kArt29Pod, 0, Art29Pod);
  rw().WriteZazn(FId, kArt29Mal, 0, Art29Mal);
  rw().CloseLogiczne();
}

void TPitGL::ZapiszDoZaplaty() {
  const Currency k = KwotaDoZaplaty();
  if (k.raw() >= 0) zest().SetDo_Zaplaty(FId, k);
}

void TPitGL::ZapiszDlaPitO() {
  // Each limit as it is stored (ten-thousandths); the row is written only when one differs.
  const recDlaPitO nowe{MaxOdDochPod(), MaxOdDochMal(), MaxOdPodat()};
  const std::optional<recDlaPitO> stare = dm().ReadDla_PitO(FId);
  if (stare && stare->Max_Od_Doch_Pod.raw() == nowe.Max_Od_Doch_Pod.raw() &&
      stare->Max_Od_Doch_Mal.raw() == nowe.Max_Od_Doch_Mal.raw() &&
      stare->Max_Od_Podat.raw() == nowe.Max_Od_Podat.raw())
    return;
  dm().WriteDla_PitO(FId, nowe);
}

void TPitGL::ZapiszNaglowek() {
  ZapiszUrzad();
  ZapiszCelZloz();
  ZapiszRodzKorekty();
  ZapiszDanePod();
  ZapiszDoZaplaty();
  DodajPodatnika();
  ZapiszKwotePodpis();
}

void TPitGL::DodajPodatnika() {
  if (FPod.NipPes.empty() || FPod.Nazwisko.empty() || FPod.Imie.empty() || FUrzad.empty() ||
      FPod.DataUr.serial() <= 0)
    return;
  if (dm().ReadPod_Update(FPod.NipPes)) return;  // an existing entry is never changed
  recPodUpdate p;
  p.Podat_Id = dm().NextId();
  p.Nip_Pes_Pod = FPod.NipPes;
  p.Nazwisko_Pod = FPod.Nazwisko;
  p.Imie_Pod = FPod.Imie;
  p.DataUr_Pod = FPod.DataUr;
  p.Urzad = FUrzad;
  if (!FPod.Kraj.empty() && !FPod.Miasto.empty()) {
    p.Kraj_Pod = FPod.Kraj;
    p.Wojew_Pod = FPod.Wojew;
    p.Powiat_Pod = FPod.Powiat;
    p.Gmina_Pod = FPod.Gmina;
    p.Ulica_Pod = FPod.Ulica;
    p.Posesja_Pod = FPod.Posesja;
    p.Lokal_Pod = FPod.Lokal;
    p.Miasto_Pod = FPod.Miasto;
    p.Kod_Poczt_Pod = FPod.KodPoczt;
  }
  dm().WritePod_Update(p);
}

void TPitGL::ZapiszKwotePodpis() {
  const Currency k = GetKwotaPodpis();
  if (k.raw() < 0 || FPod.NipPes.empty()) return;
  // Written only when it differs from the stored amount, like every other value of a save.
  const std::optional<Currency> zapisana = dm().ReadPodpis(FPod.NipPes, FRok);
  if (zapisana && zapisana->raw() == NaGrosze(k).raw()) return;
  dm().ZapiszPodpis(FPod.NipPes, FRok, k);
}
