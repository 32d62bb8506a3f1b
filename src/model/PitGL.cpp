// Boxes of a main return: values, second values, attributes, value-type rules and recompute.
#include "model/PitGL.h"

#include <algorithm>

#include "platform/NumberFormat.h"

namespace {

// Traits of the default constructor: OstatniaPoz is -1, so Inicjuj resets no attribute record.
// Being a static constant, it outlives every model that points at it.
const TCechyFormy CechyBazowe{};

constexpr std::int64_t kZl = 10000;  // one złoty in ten-thousandths

// A year or a month count in whole units (ten-thousandths), rounded half to even.
std::int64_t CalkowiteJednostki(std::int64_t a) { return kalvar::roundHalfEven(a, 4) * kZl; }

}  // namespace

// The explicit system code wins when it is non-empty. Otherwise the code is built: KodFormularza
// "PIT-37" with WariantFormularza "30" gives "PIT-37 (30)".
std::string KodSystemowy(const TCechyFormy& c) {
  if (c.KodSystemowy && *c.KodSystemowy) return c.KodSystemowy;
  return std::string(c.KodFormularza) + " (" + c.WariantFormularza + ")";
}

std::string PlikXsd(const TCechyFormy& c, int rok) {
  // A Schemat2OdRoku of 0 turns the second edition off. "PIT-37" and "30" give "PIT-37(30)v2.xsd"
  // from that year on, else "PIT-37(30).xsd", with no space, unlike the system code.
  const bool v2 = c.Schemat2OdRoku > 0 && rok >= c.Schemat2OdRoku;
  return std::string(c.KodFormularza) + "(" + c.WariantFormularza + (v2 ? ")v2.xsd" : ").xsd");
}

// Uses the same test as PlikXsd, so the schema file and its version always change in the same
// year.
std::string WersjaSchemy(const TCechyFormy& c, int rok) {
  if (c.Schemat2OdRoku > 0 && rok >= c.Schemat2OdRoku) return "2-0E";
  return c.WersjaSchemy;
}

// Works on the raw value in ten-thousandths, so a limit like 100 * kZl means 100.0000.
bool WartoscWgTypu(std::uint8_t typ, recKwota& k) {
  std::int64_t a = k.Kwota.raw();
  bool e = k.Pusta;
  switch (typ) {
    case tpProcent:
      // A percent of 100.0001 (raw 1000001) or any negative one is refused, and the box is left as
      // it was.
      if (a < 0 || a > 100 * kZl) return false;
      break;
    case tpRok:
      // The year is rounded to a whole unit before the range test, so a fraction never reaches the
      // box.
      a = CalkowiteJednostki(a);
      if (a != 0 && (a < 1900 * kZl || a > 3000 * kZl)) return false;
      break;
    case tpMiesiace:
      a = CalkowiteJednostki(a);
      // Month counts round half to even: 6.5 becomes 6 and 7.5 becomes 8; 12.4 becomes 12 and
      // passes, while 12.6 becomes 13 and is refused.
      if (a < 0 || a > 12 * kZl) return false;
      if (a == 0) e = true;
      break;
    default:
      break;
  }
  // Every empty value is stored with amount 0, so two empty writes compare equal whatever amount
  // came with them.
  if (e) a = 0;
  k = recKwota{Currency::fromRaw(a), e};
  return true;
}

// The order of steps matters. The entry-range check may raise before anything is stored; the type
// rules then refuse or round; only the rounded value is compared. So writing 6.4 months over a
// stored 6 returns false and triggers no recompute.
bool ZapiszWartoscPola(recKwota& pole, std::uint8_t typ, recKwota k, bool wpis) {
  if (wpis) SprawdzKwoteWpisu(k.Kwota);
  if (!WartoscWgTypu(typ, k)) return false;
  if (pole.Kwota.raw() == k.Kwota.raw() && pole.Pusta == k.Pusta) return false;
  pole = k;
  return true;
}

// Do 0 means box Od alone, and the range is clamped to 1..maxPoz, so a row {0, 5} covers boxes
// 1..5. Flags are only ever set, never cleared, and a -1 field keeps what an earlier row gave. A
// later row can therefore add to an earlier one but never take anything away.
void UstawRegulyPol(recKwotaInfo* info, int maxPoz, std::span<const TRegulaPol> reguly) {
  for (const TRegulaPol& r : reguly) {
    const int od = std::max(r.Od, 1);
    const int do_ = std::min(r.Do == 0 ? r.Od : r.Do, maxPoz);
    for (int n = od; n <= do_; ++n) {
      recKwotaInfo& i = info[n];
      if (r.Rodzaj >= 0) i.Rodzaj = static_cast<std::uint8_t>(r.Rodzaj);
      if (r.TypPola >= 0) i.TypPola = static_cast<std::uint8_t>(r.TypPola);
      if (r.Lista >= 0) i.Lista = static_cast<std::uint8_t>(r.Lista);
      if (r.Flagi & fpZapis) i.Zapis = true;
      if (r.Flagi & fpOdczyt) i.Odczyt = true;
      if (r.Flagi & fpPozMal) i.PozMal = true;
      if (r.Flagi & fpPolePitD) i.PolePitD = true;
      if (r.Flagi & fpPolePitDS) i.PolePitDS = true;
      if (r.Flagi & fpPole2) i.Pole2 = true;
    }
  }
}

void WyczyscRegulyPola(recKwotaInfo& i) {
  i.Rodzaj = 0;
  i.PozMal = false;
  i.TypPola = 0;
  i.Zapis = i.Odczyt = i.PolePitD = i.PolePitDS = i.Pole2 = false;
}

// Whole złoty and counts share the integer text, and years and month counts share the plain number
// text.
std::string KwotaXmlWgTypu(std::uint8_t typ, Currency a) {
  switch (typ) {
    case tpKwota: return KwotaXML(a);
    case tpZlote:
    case tpLiczba: return KwotaCalkXML(a);
    case tpProcent: return ProcentXML(a);
    case tpRok:
    case tpMiesiace: return LiczbaXML(a);
    default: return std::string();
  }
}

std::string KwotaEkranWgTypu(std::uint8_t typ, Currency a) {
  switch (typ) {
    case tpKwota: return KwotaEkran(a);
    case tpZlote:
    case tpLiczba: return KwotaCalkEkran(a);
    case tpProcent: return ProcentEkran(a);
    case tpRok:
    case tpMiesiace: return LiczbaEkran(a);
    default: return std::string();
  }
}

std::string KwotaDrukWgTypu(std::uint8_t typ, Currency a) {
  switch (typ) {
    case tpKwota: return KwotaDruk(a);
    case tpZlote:
    case tpLiczba: return KwotaCalkDruk(a);
    case tpProcent: return ProcentDruk(a);
    case tpRok:
    case tpMiesiace: return LiczbaDruk(a);
    default: return std::string();
  }
}

TPitGL::TPitGL() : TPitGL(CechyBazowe) {}

// Inicjuj runs inside the base constructor, where virtual calls still resolve to TPitGL. The box
// range comes from FCechy, which is set first in the initialiser list, so it is already valid
// here.
TPitGL::TPitGL(const TCechyFormy& cechy) : FCechy(&cechy) { Inicjuj(); }

TPitGL::~TPitGL() = default;

void TPitGL::Inicjuj() {
  // Recompute stays suspended from here until the version's compute calls EndUpdate.
  FUpdating = true;
  // Boxes outside the version's range are never reset: they read as a filled 0.
  for (int n = 0; n <= MaxPoz; ++n) Kwoty[n] = Kwoty2[n] = recKwota{Currency(), false};
  FPrzyczyna.clear();
  Resetuj();
  const int od = std::max(nr_Pierwsza_Poz(), 1);
  const int do_ = std::min(nr_Ostatnia_Poz(), MaxPoz);
  // Only the version's own boxes get fresh attributes; the others keep the default record from the
  // array's construction.
  for (int n = od; n <= do_; ++n) Info[n] = recKwotaInfo{};
  FLiczby = TLiczbyZal{};
  for (auto& l : FListy) l.clear();
}

// ---- values ----------------------------------------------------------------------

void TPitGL::GetPole(int n, recKwota& k) const {
  // For a number outside 1..600, k is left untouched, so the caller's own value stays.
  if (Poprawny(n)) k = Kwoty[n];
}

Currency TPitGL::GetKwota(int n) const { return Poprawny(n) ? Kwoty[n].Kwota : Currency(); }

bool TPitGL::GetPusta(int n) const { return Poprawny(n) ? Kwoty[n].Pusta : true; }

bool TPitGL::GetWypelniona(int n) const { return Poprawny(n) && PoleWypelnione(Kwoty[n]); }

void TPitGL::SetPole(int n, recKwota k) {
  // Short-circuit order: the write runs only for a valid box. The entry check and Oblicz run only
  // while not suspended, and Oblicz runs only when the box actually changed.
  if (Poprawny(n) && ZapiszWartoscPola(Kwoty[n], Info[n].TypPola, k, !FUpdating) && !FUpdating) Oblicz();
}

void TPitGL::SetKwota(int n, Currency a) { SetPole(n, recKwota{a, false}); }

bool TPitGL::PoleZmienione(int n, const recKwota& k) const {
  if (!Poprawny(n)) return false;
  // Compares the raw value without the type rules, so a value that SetPole would round can still
  // report a change here.
  return Kwoty[n].Pusta != k.Pusta || Kwoty[n].Kwota.raw() != k.Kwota.raw();
}

void TPitGL::ClearKwoty(int od, int do_) {
  od = std::max(od, 1);
  do_ = std::min(do_, MaxPoz);
  // Empties the boxes directly: no type rules, no recompute, and Kwoty2 is left alone.
  for (int n = od; n <= do_; ++n) Kwoty[n] = recKwota{Currency(), true};
}

void TPitGL::GetPole2(int n, recKwota& k) const {
  if (Poprawny(n)) k = Kwoty2[n];
}

Currency TPitGL::GetKwota2(int n) const { return Poprawny(n) ? Kwoty2[n].Kwota : Currency(); }

void TPitGL::SetPole2(int n, recKwota k) {
  // Second values skip the type rules. Only the entry check (outside a compute) and empty-means-0
  // apply, and an unchanged value returns without running Oblicz.
  if (!Poprawny(n)) return;
  if (!FUpdating) SprawdzKwoteWpisu(k.Kwota);
  if (k.Pusta) k.Kwota = Currency();
  if (Kwoty2[n].Kwota.raw() == k.Kwota.raw() && Kwoty2[n].Pusta == k.Pusta) return;
  Kwoty2[n] = k;
  if (!FUpdating) Oblicz();
}

void TPitGL::SetKwota2(int n, Currency a) { SetPole2(n, recKwota{a, false}); }

std::string TPitGL::GetKwotaEkran(int n) const {
  // Empty unless the version's GetDruk admits the box; the base GetDruk admits none.
  if (!Poprawny(n) || !GetDruk(n)) return std::string();
  return KwotaEkranWgTypu(Info[n].TypPola, Kwoty[n].Kwota);
}

Currency TPitGL::OdliczeniePodatkuZagr(Currency zaplacony, Currency podatek, Currency dochod, Currency dochodZagr) {
  // With podatek 1000, dochod 50000 and dochodZagr 10000, the limit is 200.00: a payment of 300 is
  // cut to 200, while 150 stays 150. A whole income of 0 skips the division and returns zaplacony.
  if (dochod.raw() == 0) return zaplacony;
  const Currency limit = Zaokraglij(static_cast<long double>(podatek) * static_cast<long double>(dochodZagr) /
                                        static_cast<long double>(dochod),
                                    2);
  return zaplacony.raw() > limit.raw() ? limit : zaplacony;
}

void TPitGL::PoprawPole(recKwota& k) {
  // A positive amount marks the box filled; zero or a negative amount keeps the flag as it was.
  if (k.Kwota.raw() > 0) k.Pusta = false;
}

// ---- attributes ------------------------------------------------------------------

std::uint8_t TPitGL::GetTypPola(int n) const { return Poprawny(n) ? Info[n].TypPola : 0; }
bool TPitGL::GetRodzajPola(int n) const { return Poprawny(n) && Info[n].PolePitDS; }
bool TPitGL::GetPozMal(int n) const { return Poprawny(n) && Info[n].Pole2; }
std::uint8_t TPitGL::GetRodzajListy(int n) const { return Poprawny(n) ? Info[n].Lista : 0; }

void TPitGL::GetKwotaInfo(int n, recKwotaInfo& info) const {
  if (Poprawny(n)) info = Info[n];
}

const recKwotaInfo& TPitGL::KwotaInfo(int n) const {
  // The shared empty record answers an out-of-range number, so the returned reference never points
  // outside Info.
  static const recKwotaInfo pusta{};
  return Poprawny(n) ? Info[n] : pusta;
}

void TPitGL::ClearKwotaInfo(int n) {
  if (Poprawny(n)) WyczyscRegulyPola(Info[n]);
}

void TPitGL::SetZapisOdczyt(int n) {
  if (!Poprawny(n)) return;
  Info[n].Zapis = Info[n].Odczyt = true;
}

void TPitGL::SetZapisOdczytMal(int n) {
  if (!Poprawny(n)) return;
  Info[n].Zapis = Info[n].Odczyt = Info[n].PozMal = true;
}

void TPitGL::SetZapisOdczytZl(int n) {
  if (!Poprawny(n)) return;
  Info[n].Zapis = Info[n].Odczyt = true;
  // Besides the flags, sets the value type to whole złoty, so later writes and texts use that
  // type's rules.
  Info[n].TypPola = tpZlote;
}

bool TPitGL::GetZapisOdczyt(int n) const { return Poprawny(n) && Info[n].Zapis && Info[n].Odczyt; }

void TPitGL::UstawPola(std::initializer_list<TRegulaPol> reguly) {
  UstawPola(std::span<const TRegulaPol>(reguly.begin(), reguly.size()));
}

void TPitGL::UstawPola(std::span<const TRegulaPol> reguly) { UstawRegulyPol(Info, MaxPoz, reguly); }

// ---- spouse boxes ----------------------------------------------------------------

bool TPitGL::PoleMalzonka(int n) const {
  // The spouse's header boxes come from the version's virtual numbers; -1 marks a box the version
  // lacks, and Nastepny passes that -1 on to the boxes that follow it.
  const int naglowek[] = {nr_Nip_Mal(),   nr_Nazwisko_Mal(), nr_Imie_Mal(),    nr_DataUr_Mal(), nr_Kraj_Mal(),
                          nr_Wojew_Mal(), nr_Powiat_Mal(),   nr_Gmina_Mal(),   nr_Ulica_Mal(),  nr_Posesja_Mal(),
                          nr_Lokal_Mal(), nr_Miasto_Mal(),   nr_KodPoczt_Mal()};
  // A header number counts only within 0..255. Every other box counts as the spouse's through its
  // PozMal attribute.
  for (int h : naglowek)
    if (h >= 0 && h <= 255 && h == n) return true;
  return Poprawny(n) && Info[n].PozMal;
}

// Spouse boxes are active only when filing jointly (FSposob 1 or 2); every other box is always
// active.
bool TPitGL::PoleAktywne(int n) const { return PoleMalzonka(n) ? GetWspolnie() : true; }

bool TPitGL::PoleNieujemne(int n) const {
  if (!Poprawny(n)) return false;
  const recKwotaInfo& i = Info[n];
  const bool kwota = i.TypPola == tpKwota || i.TypPola == tpZlote || i.TypPola == tpLiczba;
  // True for typed amounts: the second value, or a single value that is loaded.
  return kwota && (i.Pole2 || (i.Rodzaj == 1 && i.Odczyt));
}

void TPitGL::WyczyscPolaMalzonka() {
  const int od = std::max(nr_Pierwsza_Poz(), 1);
  const int do_ = std::min(nr_Ostatnia_Poz(), MaxPoz);
  for (int n = od; n <= do_; ++n) {
    if (!PoleMalzonka(n)) continue;
    // Both values of each spouse box become empty, but only within the version's range; the
    // attributes stay.
    Kwoty[n] = Kwoty2[n] = recKwota{Currency(), true};
  }
}

// ---- identity --------------------------------------------------------------------

std::string TPitGL::GetSymbol() const { return Symbol_PIT(GetRodzaj()); }

std::string TPitGL::GetPlikXsd() const { return PlikXsd(*FCechy, FRok); }

std::string TPitGL::GetWersjaSchemy() const { return WersjaSchemy(*FCechy, FRok); }

Currency TPitGL::PodatekNalezny() const { return GetKwota(nr_Podatek_Nalezny()); }

Currency TPitGL::GetKwotaPodpis() const {
  const int n = nr_Kwota_Podpis();
  // Currency(-1) marks a version without the box, kept apart from a box holding 0.
  return n < 1 ? Currency(-1) : GetKwota(n);
}

Currency TPitGL::KwotaDoZaplaty() const {
  const int n = nr_Do_Zaplaty();
  return n < 1 ? Currency(-1) : GetKwota(n);
}

bool TPitGL::GetXmlPlatnosci(int n) const {
  if (n == nr_Nadplata()) return KwotaNadplaty().raw() > 0;
  // With nothing overpaid, the amount to pay is written even at 0. With an overpayment of 50 and 0
  // to pay, only the overpayment is written.
  if (n == nr_Do_Zaplaty()) return KwotaDoZaplaty().raw() > 0 || KwotaNadplaty().raw() == 0;
  return GetDruk(n);
}
