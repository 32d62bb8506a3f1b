// The attachment model base: positions, header and persons, storage, the common XML elements
// and report variables.
#include "model/Zalacznik.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/ParametryRoku.h"
#include "core/checks/NumeryPol.h"
#include "core/StrFun.h"
#include "core/XmlText.h"
#include "core/storage/Zest.h"
#include "core/storage/dm.h"
#include "core/storage/rw.h"
#include "model/ListaZal.h"
#include "model/NipCaption.h"
#include "model/TworzPIT.h"
#include "model/Zmienne.h"
#include "platform/Text.h"

namespace {

using TListaFn = void (*)(TListaZal&, int);

// What the base does per attachment kind: the same-kind list, the element names and the
// namespace prefixes tried (numbers of the prefix table).
struct TRodzajZal {
  // Kind number looked up by RodzajZal; the rows below hold each attachment kind once, so the
  // first match is the only one.
  std::uint8_t Rodzaj;
  // Fills ListaZal for a taxpayer's attachment; ListaMal does it for a spouse's. Wczytaj tests
  // only ListaPod before calling either, so a row gives both or neither, as every row below does.
  TListaFn ListaPod;
  TListaFn ListaMal;
  TxlZalacz ElementPod;
  TxlZalacz ElementMal;   // the spouse's element where the year keeps one (xlNone: the taxpayer's)
  int PrefiksMal;         // tried first for a spouse's attachment (0: none)
  std::array<int, 4> Prefiksy;  // then these, in order (0 ends the list)
  bool TylkoPrefiksMal;   // a spouse's attachment takes its own entry or nothing
};

using namespace kalvar::form;

// One row per attachment kind. For example, a spouse's PIT/B tries prefix entry 5, then 4, then 6;
// a taxpayer's PIT/B tries 4, then 6. The unused slots of Prefiksy are zero-filled ({46} is {46,
// 0, 0, 0}), and SetPrefiksy skips them.
const TRodzajZal kRodzaje[] = {
    {PIT28B, ListaZal_Pit28B, ListaZal_Pit28B, xlPit28B, xlNone, 0, {46}, false},
    {PITWZR, ListaZal_PitWZR, ListaZal_PitWZR, xlPitWZR, xlNone, 0, {47}, false},
    {PITB, ListaZal_PitB_Pod, ListaZal_PitB_Mal, xlPitB, xlPitBM, 5, {4, 6}, false},
    {PITBR, ListaZal_PitBR_Pod, ListaZal_PitBR_Mal, xlPitBR, xlPitBRM, 8, {7, 9}, false},
    {PITDS, ListaZal_PitDS_Pod, ListaZal_PitDS_Mal, xlPitDS, xlPitDSM, 13, {12, 14}, false},
    {PITIP, nullptr, nullptr, xlPitIP, xlPitIPM, 20, {19, 21}, false},
    {PITD, nullptr, nullptr, xlPitD, xlNone, 0, {10}, false},
    {PIT2K, nullptr, nullptr, xlPit2K, xlNone, 0, {11}, false},
    {PITO, ListaZal_PitO, ListaZal_PitO, xlPitO, xlNone, 0, {27, 28, 29}, false},
    {PITM, nullptr, nullptr, xlPitM, xlPitMM, 23, {22}, false},
    {PITZ, nullptr, nullptr, xlPitZ, xlPitZM, 43, {42, 44, 45}, false},
    {PITZG, nullptr, nullptr, xlPitZG, xlNone, 0, {15, 16, 17, 18}, false},
    {PITMIT, ListaZal_PitMIT_Pod, ListaZal_PitMIT_Mal, xlPitMIT, xlPitMITM, 25, {24, 26}, false},
    {PITPM, ListaZal_PitPM_Pod, ListaZal_PitPM_Mal, xlPitPM, xlPitPMM, 31, {30, 32}, false},
    {PITNZI, ListaZal_PitNZI_Pod, ListaZal_PitNZI_Mal, xlPitNZI, xlNone, 0, {39, 40, 41}, false},
    {PITWZ, ListaZal_PitWZ_Pod, ListaZal_PitWZ_Mal, xlPitWZ, xlPitWZM, 37, {36, 38}, true},
    {PITSE, ListaZal_PitSE_Pod, ListaZal_PitSE_Mal, xlPitSE, xlPitSEM, 34, {33, 35}, false},
};

// Linear search. Null for a kind missing from the table, such as a main-return kind: Wczytaj then
// leaves XmlIndeks at xlNone and fills no list, and SetPrefiksy leaves Namespace empty.
const TRodzajZal* RodzajZal(std::uint8_t rodzaj) {
  for (const TRodzajZal& r : kRodzaje)
    if (r.Rodzaj == rodzaj) return &r;
  return nullptr;
}

// The empty value (amount 0, Pusta true). Readers answer it outside the version's range, and
// Resetuj and ClearKwota store it.
const recKwota kPusta{Currency(), true};

}  // namespace

// ---- construction ---------------------------------------------------------------------

TZalacznik::TZalacznik(const TCechyFormy& cechy) : FCechy(&cechy) {
  // Positions between 1 and 200 outside the version's range are never reset: they read as a
  // filled 0 (through GetWypelniona, which does not test the range).
  for (int n = 0; n <= MaxPoz; ++n) Kwoty[n] = recKwota{Currency(), false};
  // The version's range clamped to 1..MaxPoz. For example, PierwszaPoz 0 starts at 1 and
  // OstatniaPoz 250 stops at 200; only these attributes are reset.
  const int od = std::max(nr_Pierwsza_Poz(), 1);
  const int do_ = std::min(nr_Ostatnia_Poz(), MaxPoz);
  for (int n = od; n <= do_; ++n) Info[n] = recKwotaInfo{};
  // Overwrites the in-range positions with kPusta, so only they start empty, and clears both
  // persons.
  Resetuj();
}

void TZalacznik::Resetuj() {
  const int od = std::max(nr_Pierwsza_Poz(), 1);
  const int do_ = std::min(nr_Ostatnia_Poz(), MaxPoz);
  for (int n = od; n <= do_; ++n) Kwoty[n] = kPusta;
  // Both persons are emptied here. Wczytaj refills the taxpayer from the set row, but the spouse
  // comes back only through WczytajDaneMalzonka.
  NipPes.clear();
  Nazwisko.clear();
  Imie.clear();
  DataUr = kalvar::Date();
  NipPesMal.clear();
  NazwiskoMal.clear();
  ImieMal.clear();
  DataUrMal = kalvar::Date();
}

// ---- values ---------------------------------------------------------------------------

recKwota TZalacznik::GetPole(int n) const { return WZakresie(n) ? Kwoty[n] : kPusta; }
// The readers test WZakresie, so GetKwota(0) is 0 and GetPusta(250) is true even though nothing is
// stored there.
Currency TZalacznik::GetKwota(int n) const { return WZakresie(n) ? Kwoty[n].Kwota : Currency(); }
bool TZalacznik::GetPusta(int n) const { return WZakresie(n) ? Kwoty[n].Pusta : true; }
std::uint8_t TZalacznik::GetTypPola(int n) const { return WZakresie(n) ? Info[n].TypPola : 0; }

// Only 1..200 is checked, not the version's range, so ZakresPusty over a range past the last
// position sees the filled zeros the constructor left.
bool TZalacznik::GetWypelniona(int n) const { return Poprawny(n) && PoleWypelnione(Kwoty[n]); }

void TZalacznik::SetPole(int n, recKwota k) {
  // The value is stored by the rules of the position's type. The fourth argument marks a write
  // outside BeginUpdate/EndUpdate as an entry, which carries the amount limit. Oblicz runs only
  // when the value was stored and no update is open, so computes inside an update do not recurse.
  if (Poprawny(n) && ZapiszWartoscPola(Kwoty[n], Info[n].TypPola, k, !FUpdating) && !FUpdating) Oblicz();
}

// Always a non-empty value: SetKwota(n, 0) makes the position filled with 0, unlike ClearKwota.
void TZalacznik::SetKwota(int n, Currency a) { SetPole(n, recKwota{a, false}); }

// Bypasses the type rules and does not call Oblicz, even outside an update.
void TZalacznik::ClearKwota(int n) {
  if (Poprawny(n)) Kwoty[n] = kPusta;
}

// Inclusive bounds; od greater than do_ clears nothing.
void TZalacznik::ClearKwoty(int od, int do_) {
  for (int n = od; n <= do_; ++n) ClearKwota(n);
}

// ---- arithmetic -----------------------------------------------------------------------

Currency TZalacznik::MaxZakresu(int od, int do_) const {
  // Compares raw amounts, and an empty or out-of-range position counts as 0. For example, -5,
  // empty, -3 give 0. With od greater than do_, the answer is GetKwota(od).
  Currency m = GetKwota(od);
  for (int n = od + 1; n <= do_; ++n)
    if (GetKwota(n).raw() > m.raw()) m = GetKwota(n);
  return m;
}

// True when a is positive or b is zero. For example, a = 0 and b = 0 give true; a = 0 and b = 7
// give false.
bool TZalacznik::DodatniaLubZero(int a, int b) const { return GetKwota(a).raw() > 0 || GetKwota(b).raw() == 0; }

bool TZalacznik::ZakresPusty(int od, int do_) const {
  for (int n = od; n <= do_; ++n)
    if (GetWypelniona(n)) return false;
  return true;
}

// Uses GetPusta, so a position outside the version's range counts as empty; an empty list answers
// true.
bool TZalacznik::ListaPusta(std::initializer_list<int> pola) const {
  return std::all_of(pola.begin(), pola.end(), [this](int n) { return GetPusta(n); });
}

// ---- attributes and remarks -------------------------------------------------------------

void TZalacznik::UstawPola(std::initializer_list<TRegulaPol> reguly) {
  UstawPola(std::span<const TRegulaPol>(reguly.begin(), reguly.size()));
}

// The rules write only into Info, bounded by MaxPoz; values are untouched.
void TZalacznik::UstawPola(std::span<const TRegulaPol> reguly) { UstawRegulyPol(Info, MaxPoz, reguly); }

void TZalacznik::SetZapisOdczyt(int n) {
  if (Poprawny(n)) Info[n].Zapis = Info[n].Odczyt = true;
}

void TZalacznik::ClearKwotaInfo(int n) {
  if (Poprawny(n)) WyczyscRegulyPola(Info[n]);
}

recKwotaInfo TZalacznik::GetKwotaInfo(int n) const { return Poprawny(n) ? Info[n] : recKwotaInfo{}; }
bool TZalacznik::GetPozMal(int n) const { return Poprawny(n) && Info[n].PozMal; }

void TZalacznik::SetUwaga(int n, const std::string& tekst) {
  if (!Poprawny(n)) return;
  // A number outside 1..200 is ignored; otherwise the code, the text and the flag are set
  // together.
  Info[n].UwagaKod = 255;
  Info[n].Uwaga = tekst;
  Info[n].UwagaFlaga = true;
}

void TZalacznik::ClearUwaga(int n) {
  if (Poprawny(n)) ClearUwagaPola(Info[n].UwagaKod, Info[n].Uwaga, Info[n].UwagaFlaga);
}

int TZalacznik::GetUwagaKod(int n) const { return Poprawny(n) ? Info[n].UwagaKod : 0; }
std::string TZalacznik::GetUwaga(int n) const { return Poprawny(n) ? Info[n].Uwaga : std::string(); }
bool TZalacznik::GetUwagaFlaga(int n) const { return Poprawny(n) && Info[n].UwagaFlaga; }

// ---- header and persons -------------------------------------------------------------------

std::string TZalacznik::GetImieNazwisko() const { return SklejSpacja(Imie, Nazwisko); }
std::string TZalacznik::GetSymbol() const { return Symbol_PIT(GetRodzaj()); }
// For example, the traits "PIT/ZG" and "7" give "PIT/ZG (7)".
std::string TZalacznik::GetSymbolWersja() const { return GetKodFormularza() + " (" + GetWariantFormularza() + ")"; }

std::string TZalacznik::GetKodSystemowy() const {
  // Used only when non-null and non-empty.
  if (FCechy->KodSystemowy && *FCechy->KodSystemowy) return FCechy->KodSystemowy;
  return GetSymbolWersja();
}

// Digits only and at most 9 characters, so std::stoi cannot exceed an int. "7" gives 7; "", "1a"
// and "1234567890" give 0. DlaKazdegoZListy looks up the registered creator with this number.
int TZalacznik::GetNrWersji() const {
  const std::string w = GetWariantFormularza();
  if (w.empty() || !std::all_of(w.begin(), w.end(), [](char c) { return c >= '0' && c <= '9'; }) || w.size() > 9)
    return 0;
  return std::stoi(w);
}

// For example, "Imie Nazwisko - PIT/ZG (7)"; with both names empty, only "PIT/ZG (7)".
std::string TZalacznik::GetTytul() const {
  const std::string n = GetImieNazwisko();
  return n.empty() ? GetSymbolWersja() : n + " - " + GetSymbolWersja();
}

std::string TZalacznik::GetDataUr() const { return DataStr(DataUr); }
std::string TZalacznik::GetDataUrMal() const { return DataStr(DataUrMal); }

// Stored exactly as given: unlike the names, it is neither trimmed nor upper-cased.
void TZalacznik::SetNipPesMal(const std::string& s) {
  if (s != NipPesMal) NipPesMal = s;
}

// Trimmed, upper-cased and cut to 30 characters (81 for the surname).
void TZalacznik::SetImieMal(const std::string& s) { ImieMal = kalvar::leftChars(TrimUpper(s), 30); }
void TZalacznik::SetNazwiskoMal(const std::string& s) { NazwiskoMal = kalvar::leftChars(TrimUpper(s), 81); }

bool TZalacznik::MalzonekPodany() const {
  return !NipPesMal.empty() || !NazwiskoMal.empty() || !ImieMal.empty() || !DataUrMal.isZero();
}

// GetWspolnie is true for Sposob 1 or 2, so a jointly filed PIT-36 or PIT-37 takes the spouse from
// the set row.
bool TZalacznik::MalzonekZZestawu() const { return GetWspolnie() && (Glowny == kalvar::form::PIT36 || Glowny == kalvar::form::PIT37); }

void TZalacznik::WczytajDaneMalzonka() {
  if (MalzonekZZestawu()) {
    // The spouse and the set's stamp from one row.
    const auto z = dm().Zestaw_Info(Zest_Id);
    SetNipPesMal(z ? kalvar::trim(z->getString("NIP_PES_MAL")) : std::string());
    SetNazwiskoMal(z ? z->getString("NAZWISKO_MAL") : std::string());
    SetImieMal(z ? z->getString("IMIE_MAL") : std::string());
    SetDataUrMal(z ? z->getDate("DATAUR_MAL") : kalvar::Date());
    // The set's change number is kept for ZapiszDaneMalzonka's check; it is absent when the set
    // row is missing, and the spouse is then emptied.
    FZnacznikZestawu.Wczytany(Zest_Id, false, z ? std::optional<int>(z->getInt("NR_ZMIANY")) : std::nullopt,
                              Symbol_PIT(Glowny));
    // The spouse as read; the save compares against it to find what this window changed.
    FMalzonekZestawu = recNID{NipPesMal, NazwiskoMal, ImieMal, DataUrMal};
    return;
  }
  // Otherwise the spouse lives in the form's own texts and dates at the numbers the version gives,
  // each store opened before reading and closed after.
  rw().OpenTeksty(Id);
  SetNipPesMal(rw().ReadTekst(Id, nr_Nip_Mal()));
  SetNazwiskoMal(rw().ReadTekst(Id, nr_Nazwisko_Mal()));
  SetImieMal(rw().ReadTekst(Id, nr_Imie_Mal()));
  rw().CloseTeksty();
  rw().OpenDaty(Id);
  SetDataUrMal(rw().ReadData(Id, nr_DataUr_Mal()));
  rw().CloseDaty();
}

void TZalacznik::ZapiszDaneMalzonka() {
  if (MalzonekZZestawu()) {
    // What this window left as it read it is not written: another window or workstation may
    // have saved the set's spouse since. What it changed is written over the set as read only.
    const recNID& r = FMalzonekZestawu;
    const bool nip = NipPesMal != r.NipPes, nazwisko = NazwiskoMal != r.Nazwisko, imie = ImieMal != r.Imie,
               data = DataUrMal != r.DataUr;
    // Nothing changed: nothing is written and the stamp is not checked, so an untouched window
    // never refuses the save.
    if (!nip && !nazwisko && !imie && !data) return;
    // Checked before any column is written, so a refused save writes no column.
    dm().SprawdzZnacznik(FZnacznikZestawu);
    if (nip) zest().SetNIP_PES_MAL(Zest_Id, NipPesMal);
    if (nazwisko) zest().SetNazwisko_MAL(Zest_Id, NazwiskoMal);
    if (imie) zest().SetImie_MAL(Zest_Id, ImieMal);
    if (data) zest().SetDataUr_MAL(Zest_Id, DataUrMal);
    return;
  }
  // The form's own spouse is written whole, every field, whether changed or not.
  rw().OpenTeksty(Id);
  rw().WriteTekst(Id, nr_Nip_Mal(), NipPesMal);
  rw().WriteTekst(Id, nr_Nazwisko_Mal(), NazwiskoMal);
  rw().WriteTekst(Id, nr_Imie_Mal(), ImieMal);
  rw().CloseTeksty();
  rw().OpenDaty(Id);
  rw().WriteData(Id, nr_DataUr_Mal(), DataUrMal);
  rw().CloseDaty();
}

std::string TZalacznik::GetNipCaptionPod() const { return NipCaptionWgRoku(1, NipPes, 0, GetRodzaj(), Rok); }
std::string TZalacznik::GetNipCaptionMal() const { return NipCaptionWgRoku(2, NipPesMal, 1, GetRodzaj(), Rok); }

// The report template file, e.g. Klasa_PIT of the kind + "_7.fr3" for variant "7".
std::string TZalacznik::GetNazwaSzablonu() const {
  return Klasa_PIT(GetRodzaj()) + "_" + GetWariantFormularza() + ".fr3";
}

// ---- value texts ------------------------------------------------------------------------

std::string TZalacznik::GetKwotaXml(int n) const { return KwotaXmlWgTypu(GetTypPola(n), GetKwota(n)); }

std::string TZalacznik::GetKwotaEkran(int n) const {
  // A position the version does not print shows no text on screen.
  if (!GetDruk(n)) return std::string();
  return KwotaEkranWgTypu(GetTypPola(n), GetKwota(n));
}

std::string TZalacznik::GetKwotaDruk(int n) const {
  const std::uint8_t t = GetTypPola(n);
  // A percent position is printed even where GetDruk is false; any other type prints nothing.
  if (t != tpProcent && !GetDruk(n)) return std::string();
  return KwotaDrukWgTypu(t, GetKwota(n));
}

// ---- load and storage ----------------------------------------------------------------------

void TZalacznik::Wczytaj(int id) {
  // The form's row, the set's header (read once) and the list of its kind: one transaction.
  const kalvar::ReadScope odczyt(dm());
  // Positions are emptied but not loaded: the family or version calls WczytajKwoty afterwards.
  Resetuj();
  recZalacz zal;
  dm().GetZalacz(id, zal);
  // Records the form's change number, which the save checks through FKwotyOdczytane.
  FKwotyOdczytane.Znacznik().Wczytany(id, true, zal.Nr_Zmiany, GetKodFormularza());
  Id = id;
  Zest_Id = zal.Zest_Id;
  Nr_Zal = zal.Nr_Zal;

  // Read once and used for the main kind, the filing manner, the year and the person.
  const auto z = dm().Zestaw_Info(Zest_Id);
  if (z) {
    Glowny = Rodzaj_PIT(z->getString("GLOWNY"));
    Sposob = IntToSposob(static_cast<int>(z->getInt64("SPOSOB")));
    Rok = static_cast<int>(z->getInt64("ROK"));
  } else {
    // A form without its set has no main kind, manner or year, and no person.
    Glowny = 0;
    Sposob = 0;
    Rok = 0;
  }
  // Any stored type other than "P" makes this the spouse's attachment.
  Malzonek = zal.Rodz != "P";

  const TRodzajZal* r = RodzajZal(GetRodzaj());
  XmlIndeks = xlNone;
  if (r) {
    // PIT/WZ keeps the spouse's element kind in every year it exists; the others in the years
    // whose declaration has one per person (a form without its set has none).
    const bool elementMal = Malzonek && r->ElementMal != xlNone &&
                            (GetRodzaj() == PITWZ || (z && ParametryRoku::Dla(Rok).ElementMalzonkaOsobno));
    // For example, a spouse's PIT/B gives xlPitBM in a year with a separate spouse element,
    // otherwise xlPitB. PIT/D always gives xlPitD, because its row has no spouse element.
    XmlIndeks = elementMal ? r->ElementMal : r->ElementPod;
  }

  // The person of the form from the same header row: the taxpayer's texts trimmed, the
  // spouse's as stored; nothing without the set.
  NipPes.clear();
  Nazwisko.clear();
  Imie.clear();
  DataUr = kalvar::Date();
  if (z) {
    const char* const kolumny[2][4] = {{"NIP_PES_POD", "NAZWISKO_POD", "IMIE_POD", "DATAUR_POD"},
                                       {"NIP_PES_MAL", "NAZWISKO_MAL", "IMIE_MAL", "DATAUR_MAL"}};
    // Row 0 holds the taxpayer's columns and row 1 the spouse's. The taxpayer's texts are trimmed;
    // the spouse's are kept as stored.
    const auto& k = kolumny[Malzonek ? 1 : 0];
    auto tekst = [&](const char* c) { return Malzonek ? z->getString(c) : kalvar::trim(z->getString(c)); };
    NipPes = tekst(k[0]);
    Nazwisko = tekst(k[1]);
    Imie = tekst(k[2]);
    DataUr = z->getDate(k[3]);
  }

  // Kinds without a list function do not fill ListaZal, so a freshly made model of them counts as
  // first of its list.
  if (r && r->ListaPod) {
    (Malzonek ? r->ListaMal : r->ListaPod)(ListaZal, Zest_Id);
  }
}

void TZalacznik::ZapiszSprawdzajac(const std::function<void()>& kroki) {
  // The steps run with this form's change stamp from the last load checked, so a form saved
  // elsewhere since is refused.
  ZapiszFormeSprawdzajac(FKwotyOdczytane, GetKodFormularza(), kroki);
}

void TZalacznik::ZapiszKwoty() {
  // Writes the positions within the version's range and MaxPoz, against the values recorded at the
  // last load.
  ZapiszKwotyPol(Id, Info, Kwoty, nr_Pierwsza_Poz(), nr_Ostatnia_Poz(), MaxPoz, FKwotyOdczytane, GetKodFormularza());
}

void TZalacznik::WczytajKwoty() {
  // Fills Kwoty and FKwotyOdczytane, labelled with the attachment's symbol and number.
  WczytajKwotyPol(Id, Info, Kwoty, nr_Pierwsza_Poz(), nr_Ostatnia_Poz(), MaxPoz, FKwotyOdczytane,
                  NazwaZalacznika(GetSymbol(), Nr_Zal));
}

// Thin pass-throughs to the storage: open a store before reading or writing, and close it after,
// as WczytajDaneMalzonka does.
void TZalacznik::OpenTekstyId(int id) { rw().OpenTeksty(id); }
void TZalacznik::WriteTekstId(int id, int n, const std::string& t) { rw().WriteTekst(id, n, t); }
std::string TZalacznik::ReadTekstId(int id, int n) { return rw().ReadTekst(id, n); }
void TZalacznik::CloseTeksty() { rw().CloseTeksty(); }
void TZalacznik::OpenDatyId(int id) { rw().OpenDaty(id); }
void TZalacznik::WriteDataId(int id, int n, kalvar::Date d) { rw().WriteData(id, n, d); }
kalvar::Date TZalacznik::ReadDataId(int id, int n) { return rw().ReadData(id, n); }
void TZalacznik::CloseDaty() { rw().CloseDaty(); }

// The memo is opened, read whole, split into lines and closed.
std::vector<std::string> TZalacznik::WczytajOpis(int nr) {
  rw().OpenOpisy(Id);
  std::vector<std::string> linie = Linie(rw().ReadOpis(Id, nr));
  rw().CloseOpisy();
  return linie;
}

void TZalacznik::ZapiszOpis(int nr, const std::vector<std::string>& linie) {
  rw().OpenOpisy(Id);
  rw().WriteOpis(Id, nr, TekstLinii(linie));
  rw().CloseOpisy();
}

// ---- verification and XML --------------------------------------------------------------------

void TZalacznik::Weryfikuj() {
  // Both tables are emptied first, so findings of an earlier run do not remain. Then each position
  // whose stored value breaks its type's range gets an error.
  ClearBledy();
  ClearOstrzez();
  for (int n : PolaPozaZakresem(Info, Kwoty, std::max(nr_Pierwsza_Poz(), 1), std::min(nr_Ostatnia_Poz(), MaxPoz)))
    DodajBlad(n, KwotaPozaZakresem().what());
}

void TZalacznik::DodajBlad(const TBlad& blad) const { AddBlad(blad); }

// The label is the bare number, e.g. position 15 gives "15".
void TZalacznik::DodajBlad(int n, const std::string& tekst) const { DodajBlad(n, std::to_string(n), tekst); }

void TZalacznik::DodajBlad(int n, const std::string& opisNr, const std::string& tekst) const {
  AddBlad(TBlad{.NrPola = n, .OpisNR = opisNr, .OpisBL = tekst});
}

void TZalacznik::DodajOstrzezenie(int n, const std::string& tekst) const {
  AddOstrzez(TBlad{.NrPola = n, .OpisNR = std::to_string(n), .OpisBL = tekst});
}

void TZalacznik::WeryfikujDateUrMalzonka() {
  // Only a spouse who is named in some other way needs the date; with no spouse there is no error.
  if (MalzonekPodany() && DataUrMal.isZero()) DodajBlad(nr_DataUr_Mal(), "Data urodzenia małżonka nie podana");
}

bool TZalacznik::BrakObslugiDruku(int n) const {
  // Answers false, so the unhandled position is neither printed nor written to XML.
  MsgBrakObslugiPoz(GetSymbolWersja(), "GetDruk", n);
  return false;
}

// The list holds ids as text, so Id is compared in text form. For example, list {"12", "15"} with
// Id 12 gives true.
bool TZalacznik::PierwszyZListy() const { return ListaZal.empty() || ListaZal.front() == std::to_string(Id); }

void TZalacznik::DlaKazdegoZListy(const std::function<void(const TZalacznik&)>& f) const {
  // Creator for this kind and numeric version; a variant that is not a number gives version 0.
  const TTworzZalacz tworz = TworcaZalacz(GetRodzaj(), GetNrWersji());
  if (!tworz) return;
  for (const std::string& id : ListaZal) {
    // Each model is freed at the end of its iteration, so f must not keep the reference.
    const std::unique_ptr<TZalacznik> m = tworz();
    // std::stoi throws for a stored id that is not a number.
    m->Wczytaj(std::stoi(id));
    // Wczytaj does not set the namespaces, and SetPrefiksy is not called on these models, so they
    // are copied to make their XML match this one.
    m->Namespace = Namespace;
    m->NamespaceEtd = NamespaceEtd;
    f(*m);
  }
}

void TZalacznik::SetPrefiksy(const TPrefArray& tabela) {
  // Cleared first, so a kind missing from the table writes its elements with no namespace.
  // NamespaceEtd always comes from entry 1.
  Namespace.clear();
  NamespaceEtd = tabela[1].uri;
  const TRodzajZal* r = RodzajZal(GetRodzaj());
  if (!r) return;
  // An entry counts only when its index is within the table and its prefix is non-empty; its uri
  // is what is taken.
  auto niepusty = [&](int k) { return k > 0 && k < static_cast<int>(tabela.size()) && !tabela[k].prefix.empty(); };
  if (Malzonek && r->PrefiksMal > 0) {
    if (niepusty(r->PrefiksMal)) {
      Namespace = tabela[r->PrefiksMal].uri;
      return;
    }
    // For example, a spouse's PIT/WZ whose own entry 37 is empty keeps an empty Namespace rather
    // than falling back to 36 or 38.
    if (r->TylkoPrefiksMal) return;
  }
  for (int k : r->Prefiksy) {
    if (niepusty(k)) {
      Namespace = tabela[k].uri;
      return;
    }
  }
}

void TZalacznik::XmlNaglowek(kalvar::XmlElement node) {
  // The header and code are in the form's namespace; the person elements below use NamespaceEtd.
  kalvar::XmlElement n = node.addChild("Naglowek", Namespace);
  kalvar::XmlElement kod = n.addChild("KodFormularza", Namespace);
  kod.setAttribute("kodSystemowy", GetKodSystemowy());
  if (const std::string kp = GetKodPodatku(); !kp.empty()) kod.setAttribute("kodPodatku", kp);
  kod.setAttribute("wersjaSchemy", GetWersjaSchemy());
  kod.addText(GetKodFormularza());
  n.addTextChild("WariantFormularza", Namespace, GetWariantFormularza());
}

void TZalacznik::XmlPodmiot1(kalvar::XmlElement node) {
  kalvar::XmlElement p = node.addChild("Podmiot1", Namespace);
  // The identifier is written digits only, whatever its stored punctuation.
  p.addTextChild(JestNIP(NipPes) ? "NIP" : "PESEL", NamespaceEtd, TylkoCyfry(NipPes));
  p.addTextChild("ImiePierwsze", NamespaceEtd, Imie);
  p.addTextChild("Nazwisko", NamespaceEtd, Nazwisko);
  if (!DataUr.isZero()) p.addTextChild("DataUrodzenia", NamespaceEtd, DataXML(DataUr));
}

void TZalacznik::XmlOsoba(kalvar::XmlElement node, const char* element, const char* rola, const std::string& nipPes,
                          const std::string& imie, const std::string& nazwisko, kalvar::Date dataUr) const {
  kalvar::XmlElement p = node.addChild(element, Namespace);
  if (rola && *rola) p.setAttribute("rola", rola);
  // An identifier that is neither a NIP nor a PESEL writes neither element; the names still
  // follow.
  if (JestNIP(nipPes))
    p.addTextChild("NIP", NamespaceEtd, nipPes);
  else if (JestPESEL(nipPes))
    p.addTextChild("PESEL", NamespaceEtd, nipPes);
  p.addTextChild("ImiePierwsze", NamespaceEtd, imie);
  p.addTextChild("Nazwisko", NamespaceEtd, nazwisko);
  if (!dataUr.isZero()) p.addTextChild("DataUrodzenia", NamespaceEtd, DataXML(dataUr));
}

void TZalacznik::XmlPodmiot1Nip(kalvar::XmlElement node) const {
  kalvar::XmlElement p = node.addChild("Podmiot1", Namespace);
  p.addTextChild("NIP", NamespaceEtd, NipPes);
  p.addTextChild("ImiePierwsze", NamespaceEtd, Imie);
  p.addTextChild("Nazwisko", NamespaceEtd, Nazwisko);
  if (!DataUr.isZero()) p.addTextChild("DataUrodzenia", NamespaceEtd, DataXML(DataUr));
}

void TZalacznik::XmlPodmiotRola(kalvar::XmlElement node, bool malzonek) const {
  if (malzonek)
    XmlOsoba(node, "Podmiot2", "Małżonek", NipPesMal, ImieMal, NazwiskoMal, DataUrMal);
  else
    XmlOsoba(node, "Podmiot1", "Podatnik", NipPes, Imie, Nazwisko, DataUr);
}

kalvar::XmlElement TZalacznik::XmlZalacznikOsob(kalvar::XmlElement parent, const char* element) {
  kalvar::XmlElement z = parent.addChild(element, Namespace);
  XmlNaglowek(z);
  XmlPodmiot1(z);
  // XmlPodmiot2 writes nothing in the base; a family that names a spouse overrides it.
  if (MalzonekPodany()) XmlPodmiot2(z);
  XmlPozycjeSzczegolowe(z);
  return z;
}

kalvar::XmlElement TZalacznik::XmlZalacznikPit36(kalvar::XmlElement parent, const std::string& element) {
  kalvar::XmlElement z = parent.addChild(element, Namespace);
  XmlNaglowek(z);
  if (Glowny == kalvar::form::PIT36) XmlPodmiot1(z);
  XmlPozycjeSzczegolowe(z);
  return z;
}

kalvar::XmlElement TZalacznik::XmlWiersz(kalvar::XmlElement node, char litera) const {
  // For example, 'B' gives "P_B".
  kalvar::XmlElement w = node.addChild(std::string("P_") + litera, Namespace);
  w.setAttribute("typ", "G");
  return w;
}

void TZalacznik::XmlPoleWiersza(kalvar::XmlElement wiersz, const std::string& element, const std::string& tekst) const {
  wiersz.addTextChild(element, Namespace, tekst);
}

void TZalacznik::XmlPozycja(int n, kalvar::XmlElement node) const {
  // Numbers below 1 and positions GetXml refuses (by default those not printed) are left out.
  if (n < 1 || !GetXml(n)) return;
  node.addTextChild(ElementP(n), Namespace, GetKwotaXml(n));
}

void TZalacznik::XmlPozycjaTekst(int n, const std::string& tekst, kalvar::XmlElement node) const {
  // Written even when the position is neither printed nor marked for XML.
  if (n < 1) return;
  node.addTextChild(ElementP(n), Namespace, tekst);
}

// ---- report variables ---------------------------------------------------------------------

bool TZalacznik::GetZmienna(const std::string& nazwa, std::string& wartosc) const {
  if (nazwa.empty()) return false;
  // The first letter picks the group: 'n' for a position's printed text, 's' for a text, 'd' for a
  // date.
  switch (nazwa[0]) {
    case 'n': {
      const int n = NrPolaZmiennej(nazwa);
      // Numbers 1..599 are accepted; above 200 the readers answer the empty value.
      if (n <= 0 || n >= 600) return false;
      wartosc = GetKwotaDruk(n);
      return true;
    }
    case 's': {
      const std::string k = KluczZmiennej(nazwa);
      if (k == "nip") wartosc = NipPes;
      else if (k == "nip_caption") wartosc = GetNipCaptionPod();
      else if (k == "nazwisko") wartosc = Nazwisko;
      else if (k == "imie") wartosc = Imie;
      else if (k == "rok") wartosc = GetRok();
      else if (k == "nr_zal" || k == "nrzal") wartosc = GetNrZal();
      else if (k == "licz_zal") wartosc = GetLiczbaZal();
      else if (k == "mnip") wartosc = NipPesMal;
      else if (k == "mnip_caption") wartosc = GetNipCaptionMal();
      else if (k == "mnazwisko") wartosc = NazwiskoMal;
      else if (k == "mimie") wartosc = ImieMal;
      else return false;
      return true;
    }
    case 'd': {
      const std::string k = KluczZmiennej(nazwa);
      if (k == "dataur") wartosc = GetDataUr();
      else if (k == "mdataur") wartosc = GetDataUrMal();
      else return false;
      return true;
    }
    default:
      return false;
  }
}
