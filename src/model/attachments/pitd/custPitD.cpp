/*
 * Implements the PIT/D family. Wczytaj reads the amounts, the spouse data and the text of expense
 * kinds, then recomputes. Zapisz saves the spouse data, the kinds, the amounts and the carried
 * amounts in one checked transaction. Oblicz derives the remainders 12, 22 and 31 and the sums 20
 * and 29, caps 27, and attaches remarks where the spouses' shares disagree with their totals.
 * Weryfikuj raises matching errors. Printing and the declaration follow which parts are in use,
 * and the version record decides whether 29 to 31 always print.
 */
#include "model/attachments/pitd/custPitD.h"

#include <array>

#include "core/StrFun.h"
#include "core/XmlText.h"
#include "core/dictionaries/Pozycje.h"
#include "core/storage/dm.h"
#include "core/storage/rw.h"
#include "model/Zmienne.h"
#include "platform/Text.h"

namespace {

// Positions computed from others: never stored.
constexpr int kWyliczane[] = {12, 20, 22, 29, 31};

}  // namespace

// The version record is held by reference, so it must outlive the model.
TCustPitD::TCustPitD(const TCechyFormy& cechy, const TCechyPitD& wersja) : TZalacznik(cechy), FWersja(wersja) {
  UstawPola({{.Od = 10, .Do = 35, .Rodzaj = 1, .TypPola = tpKwota, .Flagi = fpZapisOdczyt}});
  // These positions are recomputed by Oblicz, so they are never stored or read.
  for (int n : kWyliczane) Info[n].Zapis = Info[n].Odczyt = false;
  ClearKwotaInfo(17);  // the list of kinds
}

bool TCustPitD::CzescB1Wypelniona() const {
  // The computed 12 counts only when it is positive.
  return GetWypelniona(10) || GetWypelniona(11) || GetKwota(12).raw() > 0 || !ZakresPusty(13, 16);
}

bool TCustPitD::CzescB2Wypelniona() const {
  // A list of kinds made only of blank lines does not count as filled.
  return !kalvar::trim(TekstLinii(RodzajeWydatkow)).empty() || GetWypelniona(18) || GetWypelniona(19) ||
         GetWypelniona(21) || GetKwota(20).raw() > 0 || GetKwota(22).raw() > 0 || !ZakresPusty(23, 26);
}

bool TCustPitD::CzescC2Wypelniona() const {
  return GetKwota(29).raw() > 0 || GetKwota(31).raw() > 0 || GetWypelniona(30) || !ZakresPusty(32, 35);
}

// ---- load and save ------------------------------------------------------------------------------

void TCustPitD::Wczytaj(int id) {
  TZalacznik::Wczytaj(id);
  WczytajKwoty();
  WczytajDaneMalzonka();
  rw().OpenOpisy(Id);
  // The stored text is split into lines here; Zapisz joins them back with TekstLinii.
  RodzajeWydatkow = Linie(rw().ReadOpis(Id, NrOpisRodzajow));
  rw().CloseOpisy();
  Oblicz();
}

void TCustPitD::Zapisz() {
  ZapiszSprawdzajac([this] {
    ZapiszDaneMalzonka();
    rw().OpenOpisy(Id);
    rw().WriteOpis(Id, NrOpisRodzajow, TekstLinii(RodzajeWydatkow));
    rw().CloseOpisy();
    ZapiszKwoty();
    ZapiszPrzeniesienia();
  });
}

// A carried amount is written only when it differs from the stored one (a missing row is 0).
void TCustPitD::ZapiszPrzeniesienia() {
  // poz_PitD_Kwoty fills up to 18 positions for the year; slots left at 0 are skipped.
  std::array<int, 18> poz{};
  poz_PitD_Kwoty(Rok, poz);
  for (int n : poz)
    if (n > 0)
      dm().ZapiszPrzenies(recPrzenies{.Zest_Id = Zest_Id, .Pit_Id = Id, .Symbol = GetSymbol(), .Nr_Zal = 1,
                                      .Rodz = "P", .Nr_Pola = n, .Kwota = GetKwota(n)});
}

// ---- compute -------------------------------------------------------------------------------------

void TCustPitD::Oblicz() {
  // Raw values compare amounts exactly, in their smallest unit.
  auto k = [this](int n) { return GetKwota(n).raw(); };
  // Each remark is cleared before it may be set, so a corrected amount loses its remark at the
  // next recompute.
  auto uwaga = [this](int n, bool jest, const char* tekst) {
    ClearUwaga(n);
    if (jest) SetUwaga(n, tekst);
  };
  // The spouses' shares a and b of the amount in position c.
  auto udzialy = [&](int a, int b, int c, const char* tekst) {
    // A remark appears only when a share is given and the two shares do not add up. For example,
    // 13 = 300, 14 = 200 and 11 = 600 mark both 13 and 14.
    const bool rozne = (k(a) != 0 || k(b) != 0) && k(a) + k(b) != k(c);
    uwaga(a, rozne, tekst);
    uwaga(b, rozne, tekst);
  };
  // A remainder never goes below zero: 10 = 5000 and 11 = 7000 give 12 = 0.
  auto roznica = [&](int n, int a, int b) { SetKwota(n, Currency::fromRaw(std::max<std::int64_t>(0, k(a) - k(b)))); };

  BeginUpdate();
  uwaga(11, k(11) > k(10), "Wartość nie może być większa\rniż wartość z poz. 10");
  roznica(12, 10, 11);
  udzialy(13, 14, 11, "Suma kwot odliczeń podatnika i małżonka\rjest różna od kwoty z poz. 11");
  udzialy(15, 16, 12, "Suma kwot odliczeń podatnika i małżonka\rjest różna od kwoty z poz. 12");
  SetKwota(20, SumaListy({18, 19}));
  uwaga(21, k(21) > k(20), "Kwota odliczenia nie może być większa\rod kwoty z poz. 20");
  roznica(22, 20, 21);
  udzialy(23, 24, 21, "Suma kwot odliczeń podatnika i małżonka\rjest różna od kwoty z poz. 21.");
  udzialy(25, 26, 22, "Suma kwot odliczeń podatnika i małżonka\rjest różna od kwoty z poz. 22.");
  // 27 is clamped to LimitKasy in place, overwriting what was typed.
  if (k(27) > LimitKasy.raw()) SetKwota(27, LimitKasy);
  SetKwota(29, SumaListy({27, 28}));
  uwaga(30, k(30) > k(29), "Kwota odliczenia nie może być większa\rod kwoty z poz. 29");
  roznica(31, 29, 30);
  udzialy(32, 33, 30, "Suma kwot odliczeń podatnika i małżonka\rjest różna od kwoty z poz. 30");
  udzialy(34, 35, 31, "Suma kwot odliczeń podatnika i małżonka\rjest różna od kwoty z poz. 31");
  EndUpdate();
}

// ---- print rules and verification -------------------------------------------------------------------

bool TCustPitD::GetDruk(int n) const {
  if (n >= 10 && n <= 12) return CzescB1Wypelniona();
  if (n >= 18 && n <= 22) return CzescB2Wypelniona();
  if (n >= 29 && n <= 31) return FWersja.C2ZawszeDrukowana || CzescC2Wypelniona();
  if ((n >= 13 && n <= 16) || (n >= 23 && n <= 28) || (n >= 32 && n <= 35)) return GetWypelniona(n);
  return BrakObslugiDruku(n);
}

// Positions 29 to 31 go into the declaration whatever they hold.
bool TCustPitD::GetXml(int n) const { return (n >= 29 && n <= 31) || GetDruk(n); }

void TCustPitD::Weryfikuj() {
  TZalacznik::Weryfikuj();
  WeryfikujDateUrMalzonka();
  auto k = [this](int n) { return GetKwota(n).raw(); };
  // The spouses' shares a and b must make up the amount in position c; `gdyUjemne`: negative
  // shares count as given too.
  auto udzialy = [&](int a, int b, int c, bool gdyUjemne, const char* tekst) {
    // For example, shares of -100 and 0 count as given only when gdyUjemne is set.
    const bool podane = gdyUjemne ? (k(a) != 0 || k(b) != 0) : (k(a) > 0 || k(b) > 0);
    if (podane && k(a) + k(b) != k(c)) DodajBlad(a, tekst);
  };
  if (k(11) > k(10)) DodajBlad(11, "Kwota z poz. 11 nie może być większa od kwoty z poz. 10");
  udzialy(13, 14, 11, false, "Suma kwot z poz. 13 i 14 jest różna od kwoty z poz. 11");
  udzialy(15, 16, 12, false, "Suma kwot z poz. 15 i 16 jest różna od kwoty z poz. 12");
  // The kinds and position 18 are demanded only once part B.2 is in use.
  if (CzescB2Wypelniona()) {
    if (kalvar::trim(TekstLinii(RodzajeWydatkow)).empty()) DodajBlad(17, "Rodzaj wydatków nie podany");
    if (GetPusta(18)) DodajBlad(18, "Kwota odliczenia nie podana");
  }
  if (k(21) > k(20)) DodajBlad(21, "Kwota z poz. 21 nie może być większa od kwoty z poz. 20");
  udzialy(23, 24, 21, true, "Suma kwot z poz.23 i 24 jest różna od kwoty z poz. 21");
  udzialy(25, 26, 22, true, "Suma kwot z poz. 25 i 26 jest różna od kwoty z poz. 22");
  if (k(30) > k(29)) DodajBlad(30, "Kwota z poz. 30 nie może być większa od kwoty z poz. 29");
  udzialy(32, 33, 30, true, "Suma kwot z poz. 32 i 33 jest różna od kwoty z poz. 30");
  udzialy(34, 35, 31, true, "Suma kwot z poz. 34 i 35 jest różna od kwoty z poz. 31");
}

// ---- declaration -------------------------------------------------------------------------------------

void TCustPitD::XmlPozycjeSzczegolowe(kalvar::XmlElement node) {
  kalvar::XmlElement p = node.addChild("PozycjeSzczegolowe", Namespace);
  for (int n = 10; n <= 16; ++n) XmlPozycja(n, p);
  // Positions 17 to 26 go out only while B.2 is in use, with the kinds joined into a single line.
  if (CzescB2Wypelniona()) {
    XmlPozycjaTekst(17, TekstJednaLinia(TekstLinii(RodzajeWydatkow)), p);
    for (int n = 18; n <= 26; ++n) XmlPozycja(n, p);
  }
  for (int n = 27; n <= 35; ++n) XmlPozycja(n, p);
}

bool TCustPitD::GetZmienna(const std::string& nazwa, std::string& wartosc) const {
  if (TZalacznik::GetZmienna(nazwa, wartosc)) return true;
  // Only the 's' variable keyed rodz_wydat is handled here.
  if (nazwa.empty() || nazwa[0] != 's' || KluczZmiennej(nazwa) != "rodz_wydat") return false;
  wartosc = TekstLinii(RodzajeWydatkow);
  return true;
}
