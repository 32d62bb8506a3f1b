// Persons and header of a main return: normalising setters, exclusive choices, remarks of
// invalid identifiers and the small amounts derived from boxes.
#include <stdexcept>

#include "core/dictionaries/Slowniki.h"
#include "core/checks/NumeryPol.h"
#include "core/StrFun.h"
#include "model/PitGL.h"
#include "platform/NumberFormat.h"
#include "platform/Text.h"

namespace {

// Trimmed, upper-cased by the Polish letters, cut to `szer` characters (0: no cut).
std::string Normalizuj(const std::string& s, std::size_t szer = 0) {
  // Trimming comes before the cut, so leading spaces never use up the width; with `szer` 0 the
  // trimmed, upper-cased text is kept whole.
  std::string t = TrimUpper(s);
  return szer ? kalvar::leftChars(t, szer) : t;
}

// Person 1 selects FPod and 2 selects FMal. Any other number gives nullptr, and every setter built
// on this then ignores the call.
TOsoba* Wybierz(int osoba, TOsoba& pod, TOsoba& mal) {
  if (osoba == 1) return &pod;
  if (osoba == 2) return &mal;
  return nullptr;
}

}  // namespace

// Raw units are ten-thousandths, so 1000 raw is ten grosze. Because `%` keeps the dividend's sign,
// both signs are cut toward zero: 123456 (12.3456) becomes 123000 (12.30), and -123456 becomes
// -123000.
Currency ObetnijDo10Gr(Currency x) {
  const std::int64_t r = x.raw();
  return Currency::fromRaw(r - r % 1000);
}

// Each expansion defines one per-person text setter that normalises the input and cuts it to the
// given width.
#define KALVAR_SETTER_OSOBY(NAZWA, POLE, SZER)                      \
  void TPitGL::NAZWA(int osoba, const std::string& s) {             \
    if (TOsoba* o = Wybierz(osoba, FPod, FMal)) o->POLE = Normalizuj(s, SZER); \
  }

KALVAR_SETTER_OSOBY(SetNazwisko, Nazwisko, 81)
KALVAR_SETTER_OSOBY(SetImie, Imie, 30)
KALVAR_SETTER_OSOBY(SetKraj, Kraj, 60)
KALVAR_SETTER_OSOBY(SetWojew, Wojew, 36)
KALVAR_SETTER_OSOBY(SetPowiat, Powiat, 36)
KALVAR_SETTER_OSOBY(SetGmina, Gmina, 36)
KALVAR_SETTER_OSOBY(SetUlica, Ulica, 65)
KALVAR_SETTER_OSOBY(SetPosesja, Posesja, 9)
KALVAR_SETTER_OSOBY(SetLokal, Lokal, 10)
KALVAR_SETTER_OSOBY(SetMiasto, Miasto, 56)
KALVAR_SETTER_OSOBY(SetKodPoczt, KodPoczt, 8)
#undef KALVAR_SETTER_OSOBY

void TPitGL::SetDataUr(int osoba, kalvar::Date d) {
  // The date is stored as given; only the person number is checked.
  if (TOsoba* o = Wybierz(osoba, FPod, FMal)) o->DataUr = d;
}

// The losses source is held in separate fields for each person, both cut to 80 characters; a
// person number other than 1 or 2 changes nothing.
void TPitGL::SetZrodloStrat(int osoba, const std::string& s) {
  if (osoba == 1) FZrodloStratPod = Normalizuj(s, 80);
  if (osoba == 2) FZrodloStratMal = Normalizuj(s, 80);
}

void TPitGL::SetUrzad(const std::string& s) { FUrzad = Normalizuj(s, 60); }
void TPitGL::SetCelSzczeg(const std::string& s) { FCelSzczeg = Normalizuj(s, 80); }
void TPitGL::SetDodatInfo(const std::string& s) { FDodatInfo = Normalizuj(s, 80); }
void TPitGL::SetPelnomocnik(const std::string& s) { FPelnomocnik = Normalizuj(s, 80); }
void TPitGL::SetZarzadca(const std::string& s) { FZarzadca = Normalizuj(s, 80); }
// These fields have no width limit: width 0 keeps the whole normalised text.
void TPitGL::SetPosiad(const std::string& s) { FPosiad = Normalizuj(s); }
void TPitGL::SetBankKraj(const std::string& s) { FBankKraj = Normalizuj(s); }
void TPitGL::SetWaluta(const std::string& s) { FWaluta = Normalizuj(s); }
void TPitGL::SetPitD_Info(const std::string& s) { FPitD_Info = Normalizuj(s); }
void TPitGL::SetTytulDolicz(const std::string& s) { FTytulDolicz = Normalizuj(s); }

// ---- identifiers and remarks -----------------------------------------------------

bool TPitGL::NipPoprawny(const std::string& nip, bool tylkoNip) const {
  // An empty identifier passes, so a blank field gets no remark.
  if (nip.empty()) return true;
  // When only a NIP is allowed, a PESEL fails the NIP check. Otherwise the identifier's shape
  // chooses the check, and a value shaped like neither is invalid.
  if (tylkoNip || JestNIP(nip)) return SprawdzNIP(nip);
  if (JestPESEL(nip)) return SprawdzPESEL(nip);
  return false;
}

// Whether only a NIP is accepted follows from the form kind and the attachments, through
// NipWymaganyPod.
bool TPitGL::NipPesPodPoprawny() const { return NipPoprawny(FPod.NipPes, NipWymaganyPod()); }
bool TPitGL::NipPesMalPoprawny() const { return NipPoprawny(FMal.NipPes, NipWymaganyMal()); }

void TPitGL::SetNipPesPod(const std::string& s) {
  const std::string t = kalvar::trimRight(s);
  // An unchanged value returns at once and keeps its current remark.
  if (t == FPod.NipPes) return;
  FPod.NipPes = t;
  // The remark is cleared first, so a valid value leaves none. The wording depends on whether only
  // a NIP was acceptable.
  FUwagaNipPod.ClearUwaga();
  if (!NipPesPodPoprawny())
    FUwagaNipPod.SetUwaga(NipWymaganyPod() ? "Nieprawidłowy NIP" : "Nieprawidłowy identyfikator podatkowy");
}

void TPitGL::SetNipPesMal(const std::string& s) {
  // As for the taxpayer, an unchanged value leaves the remark as it is.
  if (s == FMal.NipPes) return;
  FMal.NipPes = s;
  FUwagaNipMal.ClearUwaga();
  if (!NipPesMalPoprawny())
    FUwagaNipMal.SetUwaga(NipWymaganyMal() ? "Nieprawidłowy NIP" : "Nieprawidłowy identyfikator podatkowy");
}

void TPitGL::SetNrKRS(const std::string& s) {
  std::string t = kalvar::trim(s);
  if (t == FNrKRS) return;
  // Non-empty numbers are left-padded with zeros to 10 characters, counted with charCount: "12345"
  // becomes "0000012345".
  if (!t.empty() && kalvar::charCount(t) < 10) t = std::string(10 - kalvar::charCount(t), '0') + t;
  FNrKRS = t;
  FUwagaKRS.ClearUwaga();
  if (!SprawdzKRS(FNrKRS)) FUwagaKRS.SetUwaga("Błędny numer KRS");
  // The organisation name is looked up again on every change, including a change to empty.
  FNazwaOPP = NazwaOPP(FNrKRS);
}

void TPitGL::SetIBAN(const std::string& s) {
  // The value is trimmed before it is cut, so surrounding spaces do not count toward the 34
  // characters.
  const std::string t = kalvar::leftChars(kalvar::trim(s), 34);
  if (t == FIBAN) return;
  FIBAN = t;
  FUwagaIBAN.ClearUwaga();
  if (!SprawdzIBAN(FIBAN)) FUwagaIBAN.SetUwaga("Nieprawidłowy numer IBAN");
}

void TPitGL::SetSWIFT(const std::string& s) {
  // As with IBAN, the value is trimmed and then cut, here to 11 characters.
  const std::string t = kalvar::leftChars(kalvar::trim(s), 11);
  if (t == FSWIFT) return;
  FSWIFT = t;
  FUwagaSWIFT.ClearUwaga();
  if (!SprawdzSWIFT(FSWIFT)) FUwagaSWIFT.SetUwaga("Nieprawidłowy kod SWIFT");
}

// ---- choices that exclude each other ---------------------------------------------

void TPitGL::SetCelZloz(int k, bool zaznaczony) {
  // k 1 is a first filing and k 2 a correction. Setting either flag sets the other to the
  // opposite, so exactly one of them is on after any change.
  if (k == 1 && zaznaczony != FCelPierwsze) {
    FCelPierwsze = zaznaczony;
    FCelKorekta = !zaznaczony;
  } else if (k == 2 && zaznaczony != FCelKorekta) {
    FCelKorekta = zaznaczony;
    FCelPierwsze = !zaznaczony;
  }
  // This runs even when nothing changed: while a first filing is chosen, neither correction kind
  // can stay ticked.
  if (FCelPierwsze) FRodzKorekty[0] = FRodzKorekty[1] = false;
}

void TPitGL::SetRodzKorekty(int k, bool zaznaczony) {
  // `2 - k` is the other box's index: for k 1 it is index 1, for k 2 it is index 0. Ticking one
  // box clears the other; unticking one leaves both clear.
  if ((k == 1 || k == 2) && zaznaczony != FRodzKorekty[k - 1]) {
    FRodzKorekty[k - 1] = zaznaczony;
    if (zaznaczony) FRodzKorekty[2 - k] = false;
  }
  // Any ticked correction kind forces the correction purpose. Unticking both does not restore a
  // first filing.
  if (FRodzKorekty[0] || FRodzKorekty[1]) {
    FCelPierwsze = false;
    FCelKorekta = true;
  }
}

void TPitGL::SetPitD_Kto(int k, bool zaznaczony) {
  // This is the same two-box rule, but out-of-range k and unchanged values return before anything
  // is touched.
  if (k < 1 || k > 2 || zaznaczony == FPitD_Kto[k - 1]) return;
  FPitD_Kto[k - 1] = zaznaczony;
  if (zaznaczony) FPitD_Kto[2 - k] = false;
}

void TPitGL::SetPitD_Form(int k, bool zaznaczony) {
  if (k < 1 || k > 3 || zaznaczony == FPitD_Form[k - 1]) return;
  FPitD_Form[k - 1] = zaznaczony;
  // Ticking one of the three boxes clears the other two. Unticking the ticked box leaves none
  // selected.
  if (zaznaczony)
    for (int i = 0; i < 3; ++i)
      if (i != k - 1) FPitD_Form[i] = false;
}

// These return the 1-based number of the ticked box, or 0 when none is ticked. Higher boxes are
// tested first.
int TPitGL::GetRodzKorekty() const { return FRodzKorekty[1] ? 2 : FRodzKorekty[0] ? 1 : 0; }
int TPitGL::GetPitD_Kto() const { return FPitD_Kto[1] ? 2 : FPitD_Kto[0] ? 1 : 0; }
int TPitGL::GetPitD_Form() const { return FPitD_Form[2] ? 3 : FPitD_Form[1] ? 2 : FPitD_Form[0] ? 1 : 0; }

// The stored values 1, 2 and 3 map to 2, 3 and 4. Every other value, 0 included, maps to 1.
int TPitGL::GetSposob() const {
  switch (FSposob) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    default: return 1;
  }
}

// ---- paid contributions ----------------------------------------------------------

namespace {

// Stores a contribution record; true when it changed. A contribution is always typed: beyond
// the largest amount of an entry it is refused like any entry.
bool UstawZapl(recKwota& pole, recKwota k) {
  // Negative amounts are refused before the range check and leave the field unchanged.
  if (k.Kwota.raw() < 0) return false;
  SprawdzKwoteWpisu(k.Kwota);
  // Both the amount and the empty flag must match for the call to count as no change; no change
  // means no recompute.
  if (pole.Kwota.raw() == k.Kwota.raw() && pole.Pusta == k.Pusta) return false;
  pole = k;
  return true;
}

}  // namespace

void TPitGL::SetZaplSpolPod(recKwota k) {
  if (k.Kwota.raw() < 0) return;
  // Only the taxpayer's social contribution passes through PoprawPole before it is stored.
  PoprawPole(k);
  // Oblicz runs only on a real change outside an update, so a load filling many fields recomputes
  // once at its end.
  if (UstawZapl(FZaplSpolPod, k) && !Updating()) Oblicz();
}

void TPitGL::SetZaplSpolMal(recKwota k) {
  if (UstawZapl(FZaplSpolMal, k) && !Updating()) Oblicz();
}

void TPitGL::SetZaplZdrowPod(recKwota k) {
  if (UstawZapl(FZaplZdrowPod, k) && !Updating()) Oblicz();
}

void TPitGL::SetZaplZdrowMal(recKwota k) {
  if (UstawZapl(FZaplZdrowMal, k) && !Updating()) Oblicz();
}

// ---- readers ---------------------------------------------------------------------

std::string TPitGL::GetImieNazwisko() const { return SklejSpacja(FPod.Imie, FPod.Nazwisko); }

// Kraj is upper-cased by its setter, so any input case of the country name compares equal here.
bool TPitGL::JestPolska() const { return FPod.Kraj == "POLSKA"; }
bool TPitGL::JestPolskaMal() const { return FMal.Kraj == "POLSKA"; }

// Only address fields are tested; the spouse's name, identifier and date of birth do not count.
bool TPitGL::AdresMalPusty() const {
  return FMal.Kraj.empty() && FMal.Wojew.empty() && FMal.Powiat.empty() && FMal.Gmina.empty() &&
         FMal.Ulica.empty() && FMal.Posesja.empty() && FMal.Lokal.empty() && FMal.Miasto.empty() &&
         FMal.KodPoczt.empty();
}

namespace {
kalvar::Date DataZPesel(const std::string& pesel) {
  // A date comes only from a PESEL that has the right shape and passes its check; otherwise the
  // default Date is returned.
  if (JestPESEL(pesel) && SprawdzPESEL(pesel)) return DataUrZPesel(pesel);
  return kalvar::Date();
}
}  // namespace

kalvar::Date TPitGL::Pod_DataZPesel() const { return DataZPesel(FPod.NipPes); }
kalvar::Date TPitGL::Mal_DataZPesel() const { return DataZPesel(FMal.NipPes); }

bool TPitGL::PrzyczynaPodana() const {
  std::string razem;
  // The lines are joined before trimming, so lines holding only whitespace count as no reason
  // given.
  for (const std::string& l : FPrzyczyna) razem += l;
  return !kalvar::trim(razem).empty();
}

bool TPitGL::JestOPP() const {
  // Any one of the four signs of a donation makes the return count as having one.
  return !FNrKRS.empty() || KwotaOPP().raw() != 0 || !FCelSzczeg.empty() || OppZgoda;
}

Currency TPitGL::Oblicz15Proc(Currency x) {
  // 1.5 % to the nearest ten-thousandth (half to even): x × 15 / 1000 in ten-thousandths, the
  // product in 128 bits (it may pass the 64-bit range; the result never does).
  const __int128 v = static_cast<__int128>(x.raw()) * 15;
  // Example: raw 1234567 (123.4567) gives v 18518505, q 18518 and remainder 505.
  __int128 q = v / 1000;
  // `%` takes the sign of v, so the factor makes r2 twice the remainder's magnitude for either
  // sign.
  const __int128 r2 = (v % 1000) * 2 * (v < 0 ? -1 : 1);
  // In the example, r2 is 1010, so q becomes 18519 (1.8519), which is cut to 1.80. In a tie such
  // as raw 100, v is 1500 and r2 is 1000; q is odd at 1, so it rounds to even 2.
  if (r2 > 1000 || (r2 == 1000 && (q & 1) != 0)) q += v < 0 ? -1 : 1;
  return ObetnijDo10Gr(Currency::fromRaw(static_cast<std::int64_t>(q)));
}

bool TPitGL::RachunekPodany() const {
  // Any one non-empty bank field counts as an account given.
  return !FPosiad.empty() || !FBankKraj.empty() || !FWaluta.empty() || !FIBAN.empty() || !FSWIFT.empty();
}

// Losses count as declared when either the source text or the losses box is filled.
bool TPitGL::StratyPod() const { return !FZrodloStratPod.empty() || GetWypelniona(nr_Straty_Pod()); }
bool TPitGL::StratyMal() const { return !FZrodloStratMal.empty() || GetWypelniona(nr_Straty_Mal()); }

std::string TPitGL::GetZrodloStrat() const { return SklejSpacja(FZrodloStratPod, FZrodloStratMal); }

bool TPitGL::JestDoliczenie() const {
  // A box number of -1 is treated as a programming error and throws instead of being read.
  if (nr_Doliczenia_Kwota() == -1) throw std::logic_error("Funkcja nr_Doliczenia_Kwota = -1");
  return !FTytulDolicz.empty() || GetWypelniona(nr_Doliczenia_Kwota());
}

// ---- the form kind decides whether only a NIP identifies a person -----------------

// By the model's own form kind, so that a model knows it before any load.
bool TPitGL::NipWymaganyPod() const {
  switch (GetRodzaj()) {
    case 1: case 3: case 5: case 6: case 7:  // PIT-16A, PIT-28S, PIT-36S, PIT-36L, PIT-36LS
      return true;
    case 2:  // PIT-28
      // On this kind, the answer depends only on the PIT-28/B attachment.
      return JestPit28B();
    case 4:  // PIT-36
      // Any of these attachments filed for the taxpayer restricts the identifier to a NIP.
      return JestPitBPod() || JestPitBRPod() || JestPitDSPod() || JestPitIPPod() || JestPitMITPod() ||
             JestPitPMPod() || JestPitSEPod() || JestPitNZIPod() || JestPitZPod();
    // PIT-37, PIT-38, PIT-39, PIT-OP and DSF-1 take a NIP or a PESEL. DSF-1's box 1 and its
    // declaration element follow the identifier's length, so a filer known by PESEL must pass.
    default:
      return false;
  }
}

bool TPitGL::NipWymaganyMal() const {
  // Only kind 4 can require the spouse's NIP, and only through the spouse's attachments.
  if (GetRodzaj() != 4) return false;
  return JestPitBMal() || JestPitBRMal() || JestPitDSMal() || JestPitIPMal() || JestPitMITMal() ||
         JestPitPMMal() || JestPitSEMal() || JestPitNZIMal() || JestPitZMal();
}

// ---- reset -----------------------------------------------------------------------

void TPitGL::Resetuj() {
  // The flags are set directly rather than through SetCelZloz, giving a first filing with no
  // correction kind.
  FCelPierwsze = true;
  FCelKorekta = false;
  FRodzKorekty[0] = FRodzKorekty[1] = false;
  Art29Pod = Art29Mal = false;
  FZaplSpolPod = FZaplSpolMal = FZaplZdrowPod = FZaplZdrowMal = recKwota{};
  FPitD_Kwota[0] = FPitD_Kwota[1] = FPitD_Kwota[2] = Currency();
  FPitO_OdDochPod = FPitO_OdDochMal = FPitO_OdPodatPod = FPitO_OdPodatMal = Currency();
  FPitDS_PrzychPod = FPitDS_KosztyPod = FPitDS_PrzychMal = FPitDS_KosztyMal = Currency();

  // Going through the setters applies the same normalisation as user input.
  SetUrzad("");
  SetNipPesPod("");
  SetNipPesMal("");
  // The setter returns early when the stored value is already empty, which would keep an old
  // remark, so the remarks are cleared explicitly.
  FUwagaNipPod.ClearUwaga();
  FUwagaNipMal.ClearUwaga();
  // This covers both persons: 1 is FPod and 2 is FMal.
  for (int o = 1; o <= 2; ++o) {
    SetNazwisko(o, "");
    SetImie(o, "");
    SetDataUr(o, kalvar::Date());
    SetKraj(o, "");
    SetWojew(o, "");
    SetPowiat(o, "");
    SetGmina(o, "");
    SetUlica(o, "");
    SetPosesja(o, "");
    SetLokal(o, "");
    SetMiasto(o, "");
    SetKodPoczt(o, "");
  }
  // These fields have no setter call here and are cleared directly.
  FZrodloStratPod.clear();
  FZrodloStratMal.clear();
  FTytulDolicz.clear();
  FTelefon.clear();
  FEmail.clear();
  FPelnomocnik.clear();
  FZarzadca.clear();

  SetNrKRS("");
  FUwagaKRS.ClearUwaga();
  // SetNrKRS("") does nothing when the number is already empty, so the name would not be
  // refreshed; it is cleared here instead.
  FNazwaOPP.clear();
  SetCelSzczeg("");
  SetDodatInfo("");
  OppZgoda = false;
  OsobaZglPod = OsobaZglMal = false;
  SetPosiad("");
  SetBankKraj("");
  SetIBAN("");
  // The IBAN remark is cleared explicitly for the same early-return reason.
  FUwagaIBAN.ClearUwaga();
  SetSWIFT("");
  FUwagaSWIFT.ClearUwaga();
  SetWaluta("");

  FPitD_Kto[0] = FPitD_Kto[1] = false;
  FPitD_Form[0] = FPitD_Form[1] = FPitD_Form[2] = false;
  FPitD_Info.clear();
  KdrPod = KdrMal = false;
  UwagaKwotaOPP.ClearUwaga();

  // The range is clamped to 1..MaxPoz, and every box in both Kwoty and Kwoty2 becomes a zero
  // amount marked empty.
  const int od = std::max(nr_Pierwsza_Poz(), 1);
  const int do_ = std::min(nr_Ostatnia_Poz(), MaxPoz);
  for (int n = od; n <= do_; ++n) Kwoty[n] = Kwoty2[n] = recKwota{Currency(), true};
}
