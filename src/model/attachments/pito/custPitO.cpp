/*
 * Implements the PIT/O attachment model, with every version-specific position coming from a
 * TCechyPitO record. It covers the position layout, loading and saving of amounts, donee and child
 * rows and the two free descriptions, the four totals, print and XML rules, verification and
 * report variables. Wczytaj loads everything, then narrows the active part B and C positions by
 * main return type, joint filing and attachment number. It clears the rest and calls Oblicz, so
 * the totals and limit remarks follow the cleared values. The XML writers gather donee and child
 * rows from every attachment in ListaZal, while parts B and C come from this attachment alone.
 */
#include "model/attachments/pito/custPitO.h"

#include <algorithm>

#include "core/Bledy.h"
#include "core/StrFun.h"
#include "core/XmlText.h"
#include "core/checks/NumeryPol.h"
#include "core/dictionaries/Pozycje.h"
#include "core/dictionaries/Slowniki.h"
#include "core/storage/dm.h"
#include "core/storage/pom.h"
#include "core/storage/rw.h"
#include "model/Zmienne.h"
#include "platform/Text.h"

using namespace kalvar::form;

namespace {

std::int64_t Raw(Currency c) { return c.raw(); }

// Rounds to zero decimals through Zaokraglij before the cast: a stored 2.6 gives 3, where a plain
// cast would give 2.
int Calkowita(Currency c) { return static_cast<int>(Zaokraglij(static_cast<long double>(c), 0)); }

// "obd3nazwa" with prefix "obd": row 3 and field "nazwa"; rows 1 to 8.
bool KluczWiersza(const std::string& klucz, std::string_view prefiks, int& wiersz, std::string& pole) {
  // At least one character must follow the row digit, so "obd3" alone is rejected; a key with
  // another prefix is rejected too.
  if (klucz.size() <= prefiks.size() + 1 || klucz.compare(0, prefiks.size(), prefiks) != 0) return false;
  const char c = klucz[prefiks.size()];
  // Only one digit is read, so "obd9nazwa" fails here.
  if (c < '1' || c > '8') return false;
  wiersz = c - '0';
  pole = klucz.substr(prefiks.size() + 1);
  return true;
}

}  // namespace

// ---- construction ---------------------------------------------------------------------------

TCustPitO::TCustPitO(const TCechyFormy& cechy, const TCechyPitO& wersja) : TZalacznik(cechy), FWersja(wersja) {
  // Every position starts as a read-write amount; the calls below then narrow the texts, dates,
  // marks, spouse flags and types, so they must come after this one.
  UstawPola({{.Od = nr_Pierwsza_Poz(), .Do = nr_Ostatnia_Poz(), .Rodzaj = 1, .TypPola = tpKwota,
              .Flagi = fpZapisOdczyt}});
  // Texts, dates and marks are no amounts: they live in the row records and the descriptions.
  ClearKwotaInfo(nr_InneOdDoch_Rodzaj());
  ClearKwotaInfo(nr_InneOdPodat_Rodzaj());
  // Donee row fields: 0 name and 1 country are texts, 2 and 3 the taxpayer and spouse amounts;
  // only field 3 is flagged as the spouse's.
  for (int j = 1; j <= Ilosc_Obdar(); ++j) {
    const auto p = nr_Obdar(j);
    ClearKwotaInfo(p[0]);
    ClearKwotaInfo(p[1]);
    UstawPola({{.Od = p[3], .Flagi = fpPozMal}});
  }
  for (int k = 1; k <= Ilosc_Dzieci(); ++k) {
    const auto p = nr_Dziecko(k);
    // Child fields 0 to 3 (PESEL, names, birth date) and 8, 9 (the two marks) hold no amount; 4
    // and 5 are month counts, 6 and 7 relief amounts, with 5 and 7 the spouse's.
    for (int i : {0, 1, 2, 3, 8, 9}) ClearKwotaInfo(p[static_cast<std::size_t>(i)]);
    UstawPola({{.Od = p[4], .Do = p[5], .TypPola = tpMiesiace},
               {.Od = p[5], .Flagi = fpPozMal},
               {.Od = p[7], .Flagi = fpPozMal}});
  }
  // The totals are written for the main returns but rebuilt by the compute, never loaded.
  for (int s : {FWersja.SumaB, FWersja.SumaB + 1, FWersja.SumaC, FWersja.SumaC + 1}) Info[s].Odczyt = false;
  // The number of children is an integer count, read back through Calkowita in LiczbaDzieci.
  UstawPola({{.Od = FWersja.LiczbaDzieci, .TypPola = tpLiczba}});
  for (int n : PozycjeMalzonka()) UstawPola({{.Od = n, .Flagi = fpPozMal}});
  // The spouse totals sit right after the taxpayer ones and are flagged here, since
  // PozycjeMalzonka leaves the totals out.
  UstawPola({{.Od = FWersja.SumaB + 1, .Flagi = fpPozMal}, {.Od = FWersja.SumaC + 1, .Flagi = fpPozMal}});
}

std::array<int, 10> TCustPitO::nr_Dziecko(int k) const {
  std::array<int, 10> p{};
  // poz_PitO_Dziecko fills the ten field positions of child row k for this version, in this order:
  // PESEL, first name, surname, birth date, months of taxpayer and spouse, amounts of taxpayer and
  // spouse, then the relief mark of taxpayer and spouse.
  poz_PitO_Dziecko(k, GetNrWersji(), p);
  return p;
}

std::array<int, 4> TCustPitO::nr_Obdar(int j) const {
  std::array<int, 4> p{};
  // Four positions of donee row j: name, country, taxpayer amount, spouse amount.
  poz_PitO_Obdar(j, GetNrWersji(), p);
  return p;
}

// The spouse positions of parts B and C (the totals left out).
std::vector<int> TCustPitO::PozycjeMalzonka() const {
  std::vector<int> p;
  // In part B the spouse column is every even position from 12 to Udzialy + 1; with Udzialy = 37
  // that is 12, 14, ... 38, fourteen positions.
  for (int n = 12; n <= FWersja.Udzialy + 1; n += 2) p.push_back(n);
  p.push_back(nr_InneOdDoch_Mal());
  // In part C each spouse relief position sits right after the taxpayer one, hence n + 1.
  for (int n : {FWersja.UlgaSzkoleniowa, FWersja.Aktywizacja, FWersja.UlgaNaDzieci, FWersja.Abolicja})
    p.push_back(n + 1);
  p.push_back(nr_InneOdPodat_Mal());
  return p;
}

std::vector<int> TCustPitO::SkladnikiSumy(int suma) const {
  // A spouse total takes the even neighbours of the taxpayer components through the offset o.
  const bool mal = suma == FWersja.SumaB + 1 || suma == FWersja.SumaC + 1;
  const int o = mal ? 1 : 0;
  std::vector<int> p;
  if (suma == FWersja.SumaB || suma == FWersja.SumaB + 1) {
    // Part B components are the odd taxpayer positions 11 to Udzialy plus the other deductions
    // from income; with Udzialy = 41 that is sixteen positions and one more.
    for (int n = 11; n <= FWersja.Udzialy; n += 2) p.push_back(n + o);
    p.push_back(nr_InneOdDoch_Pod() + o);
  } else if (suma == FWersja.SumaC || suma == FWersja.SumaC + 1) {
    for (int n : {FWersja.UlgaSzkoleniowa, FWersja.Aktywizacja, FWersja.UlgaNaDzieci, FWersja.Abolicja}) p.push_back(n + o);
    p.push_back(nr_InneOdPodat_Pod() + o);
  }
  // Any position other than the four totals yields an empty list.
  return p;
}

bool TCustPitO::KwotaCzesci(int n) const {
  // True for the non-total amount positions of parts B and C. These are the B range 11 to Udzialy
  // + 1, the other deductions from income, the contiguous C range from UlgaSzkoleniowa to the
  // spouse abolition, and the other deductions from tax.
  return (n >= 11 && n <= FWersja.Udzialy + 1) || n == nr_InneOdDoch_Pod() || n == nr_InneOdDoch_Mal() ||
         (n >= FWersja.UlgaSzkoleniowa && n <= FWersja.Abolicja + 1) || n == nr_InneOdPodat_Pod() ||
         n == nr_InneOdPodat_Mal();
}

// ---- identity and what the main return decides -----------------------------------------------

std::string TCustPitO::GetKodSystemowy() const {
  const std::uint8_t g = GetGlowny();
  // PIT-28 returns get "PPE/OD (", PIT-36L ones "PPL/OD (", all others "PIT/OD ("; variant "28"
  // under PIT-28 gives "PPE/OD (28)".
  const char* kod = (g == PIT28 || g == PIT28S) ? "PPE/OD (" : (g == PIT36L || g == PIT36LS) ? "PPL/OD (" : "PIT/OD (";
  return kod + GetWariantFormularza() + ")";
}

bool TCustPitO::DzieciDozwolone() const {
  const std::uint8_t g = GetGlowny();
  // Child rows are allowed only under PIT28, PIT36, PIT36L and PIT37; the S types are not in this
  // list.
  return g == PIT28 || g == PIT36 || g == PIT36L || g == PIT37;
}

bool TCustPitO::ZeznanieZUlgaNaDzieci() const {
  const std::uint8_t g = GetGlowny();
  // This list includes PIT36S and leaves out PIT28 and PIT36L. Weryfikuj uses it to choose between
  // full child checks and date-only checks, and it also decides whether the child count is
  // required.
  return g == PIT36 || g == PIT36S || g == PIT37;
}

// Without the S types; it gates the E.11 mark of each child and the spouse amounts of the
// other-relief rows in XML.
bool TCustPitO::Pit36Lub37() const { return GetGlowny() == PIT36 || GetGlowny() == PIT37; }

// ---- amounts ------------------------------------------------------------------------------------

Currency TCustPitO::KwotaUlgiNaDziecko(int n, int m) {
  // A child order outside 1 to 99 or months outside 1 to 12 yields a zero amount.
  if (n < 1 || n > 99 || m < 1 || m > 12) return Currency();
  // Yearly amounts and the monthly rates, in grosze: first and second child, third, fourth on.
  constexpr std::int64_t rocznie[] = {111204, 200004, 270000};
  constexpr std::int64_t miesiecznie[] = {9267, 16667, 22500};
  const std::size_t i = n <= 2 ? 0 : n == 3 ? 1 : 2;
  // Twelve months take the yearly amount, fewer take the monthly rate times months: child 3 for 5
  // months gives 16667 * 5 = 83335 grosze, child 3 for 12 months gives 200004 grosze.
  const std::int64_t grosze = m == 12 ? rocznie[i] : miesiecznie[i] * m;
  // The raw unit passed to fromRaw is grosze times 100.
  return Currency::fromRaw(grosze * 100);
}

// The count is stored as an amount and rounded to an integer.
int TCustPitO::LiczbaDzieci() const { return Calkowita(GetKwota(FWersja.LiczbaDzieci)); }

Currency TCustPitO::UlgaNaDzieciPod() const { return UlgaNaDzieci(false); }
Currency TCustPitO::UlgaNaDzieciMal() const { return UlgaNaDzieci(true); }

Currency TCustPitO::UlgaNaDzieci(bool malzonek) const {
  std::int64_t m = 0;
  for (int k = 1; k <= Ilosc_Dzieci(); ++k) m += Raw(GetKwota(malzonek ? nr_Odl_Mal(k) : nr_Odl_Pod(k)));
  // The relief of this attachment's child rows is added to the amount pom() holds for the set,
  // this attachment number and the PIT/O count.
  m += Raw(malzonek ? pom().GetDziecko_Mal(Zest_Id, Nr_Zal, FLiczbaPitO)
                    : pom().GetDziecko_Pod(Zest_Id, Nr_Zal, FLiczbaPitO));
  // Zero relief returns zero without reading the limit.
  if (m == 0) return Currency();
  const std::int64_t limit = Raw(dm().GetMaxOdPodat(Zest_Id));
  // The other deductions from tax of both persons, the proposed position left out.
  const int proponowana = FWersja.UlgaNaDzieci + (malzonek ? 1 : 0);
  std::int64_t inne = 0;
  for (int s : {FWersja.SumaC, FWersja.SumaC + 1})
    for (int n : SkladnikiSumy(s))
      if (n != proponowana) inne += Raw(GetKwota(n));
  // Example with relief 3000, limit 5000 and other deductions 1500: 5000 >= 4500, so 3000 is
  // proposed. With other deductions of 2500 only 2500 remains, and with 6000 the difference -1000
  // goes through Nieujemna.
  if (limit >= m + inne) return Currency::fromRaw(m);
  return Nieujemna(Currency::fromRaw(limit - inne));
}

void TCustPitO::ClearKwotyMalzonka() {
  // Relies on the spouse flags set in the constructor, so the spouse totals are cleared too.
  for (int n = nr_Pierwsza_Poz(); n <= nr_Ostatnia_Poz(); ++n)
    if (GetPozMal(n)) ClearKwota(n);
}

// ---- load and save --------------------------------------------------------------------------------

void TCustPitO::Wczytaj(int id) {
  TZalacznik::Wczytaj(id);
  // Rows and descriptions are reset to defaults before they are reread.
  FObdarowani.fill(TObdarowany{});
  FDzieci.fill(TDziecko{});
  OpisInneOdDoch.clear();
  OpisInneOdPodat.clear();
  WczytajDaneMalzonka();
  WczytajKwoty();
  WczytajWiersze();

  const auto z = dm().Zestaw_Info(Zest_Id);
  // The number of PIT/O in the set comes from the "PITO" column, or is 0 when the set record is
  // missing; the child relief reads and sums use it.
  FLiczbaPitO = z ? static_cast<int>(z->getInt64("PITO")) : 0;

  // The parts active on this attachment.
  FZakresB.reset();
  FZakresC.reset();
  // Part B starts as 11 to the spouse's other deductions from income, and part C as
  // UlgaSzkoleniowa to the spouse's other deductions from tax.
  for (int n = 11; n <= nr_InneOdDoch_Mal(); ++n) FZakresB.set(static_cast<std::size_t>(n));
  for (int n = FWersja.UlgaSzkoleniowa; n <= nr_InneOdPodat_Mal(); ++n) FZakresC.set(static_cast<std::size_t>(n));
  const std::uint8_t g = GetGlowny();
  bool bezMalzonka = !GetWspolnie();
  // Under PIT-28 the taxpayer shares position and child relief leave the scope, and the spouse
  // columns are dropped whatever the joint filing.
  if (g == PIT28 || g == PIT28S) {
    FZakresB.reset(static_cast<std::size_t>(FWersja.Udzialy));
    FZakresC.reset(static_cast<std::size_t>(FWersja.UlgaNaDzieci));
    bezMalzonka = true;
  }
  if (bezMalzonka)
    for (int n : PozycjeMalzonka()) {
      FZakresB.reset(static_cast<std::size_t>(n));
      FZakresC.reset(static_cast<std::size_t>(n));
    }
  // PIT-36L replaces both scopes with the fixed lists of the version, whatever the joint filing.
  if (g == PIT36L || g == PIT36LS) {
    FZakresB.reset();
    FZakresC.reset();
    for (int n : FWersja.ZakresB36L) FZakresB.set(static_cast<std::size_t>(n));
    for (int n : FWersja.ZakresC36L) FZakresC.set(static_cast<std::size_t>(n));
  }
  // Only attachment 1 carries parts B and C; every later attachment has both scopes emptied, which
  // overrides the steps above.
  if (Nr_Zal != 1) {
    FZakresB.reset();
    FZakresC.reset();
  }

  WczytajDlaPitO();
  if (!GetWspolnie()) ClearKwotyMalzonka();
  // Amounts outside the scope are cleared, not just hidden, so totals, print and XML all see zero
  // for them.
  for (int n = 11; n <= nr_InneOdDoch_Mal(); ++n)
    if (!FZakresB.test(static_cast<std::size_t>(n))) ClearKwota(n);
  for (int n = FWersja.UlgaSzkoleniowa; n <= nr_InneOdPodat_Mal(); ++n)
    if (!FZakresC.test(static_cast<std::size_t>(n))) ClearKwota(n);
  // The compute reads the child relief of the other PIT/O: their stored rows are checked once,
  // here, each named at the box that shows the sum.
  ZglosPominiete(pom().Sumy_PitO(Zest_Id, Nr_Zal, FLiczbaPitO).Pominiete, GetSymbol(),
                 [this](const std::string&) { return FWersja.LiczbaDzieci; });
  // Oblicz runs last so the totals and limit remarks reflect the cleared amounts.
  Oblicz();
}

void TCustPitO::WczytajWiersze() {
  // Texts, dates and marks are read in one open-close pair and the descriptions in another. Each
  // value goes through the row setters, so it is trimmed, upper-cased and cut, and a bad PESEL
  // gets its remark.
  rw().OpenTekstyDatyLogiczne(Id);
  for (int j = 1; j <= Ilosc_Obdar(); ++j) {
    const auto p = nr_Obdar(j);
    GetObdarowany(j).SetNazwa(rw().ReadTekst(Id, p[0]));
    GetObdarowany(j).SetKraj(rw().ReadTekst(Id, p[1]));
  }
  for (int k = 1; k <= Ilosc_Dzieci(); ++k) {
    const auto p = nr_Dziecko(k);
    TDziecko& d = GetDziecko(k);
    d.SetPesel(rw().ReadTekst(Id, p[0]));
    d.SetImie(rw().ReadTekst(Id, p[1]));
    d.SetNazwisko(rw().ReadTekst(Id, p[2]));
    d.SetDataUr(rw().ReadData(Id, p[3]));
    d.Ulga4Pod = rw().ReadZazn(Id, p[8], 0);
    d.Ulga4Mal = rw().ReadZazn(Id, p[9], 0);
  }
  rw().CloseTekstyDatyLogiczne();
  rw().OpenOpisy(Id);
  // Each description is kept as a list of lines, split by Linie and joined back by TekstLinii on
  // save.
  OpisInneOdDoch = Linie(rw().ReadOpis(Id, NrOpisOdDoch));
  OpisInneOdPodat = Linie(rw().ReadOpis(Id, NrOpisOdPodat));
  rw().CloseOpisy();
}

void TCustPitO::WczytajDlaPitO() {
  // All three limits fall back to zero when the set has no record.
  FMaxOdDochPod = FMaxOdDochMal = FMaxOdPodat = Currency();
  if (const auto d = dm().ReadDla_PitO(Zest_Id)) {
    FMaxOdDochPod = d->Max_Od_Doch_Pod;
    FMaxOdDochMal = d->Max_Od_Doch_Mal;
    FMaxOdPodat = d->Max_Od_Podat;
  }
}

void TCustPitO::Zapisz() {
  // The whole save runs inside ZapiszSprawdzajac, in this order: spouse data, amounts, rows, child
  // deduction sums, then the two descriptions.
  ZapiszSprawdzajac([this] {
    ZapiszDaneMalzonka();
    ZapiszKwoty();
    ZapiszWiersze();
    ZapiszPitOOdlicz();
    rw().OpenOpisy(Id);
    rw().WriteOpis(Id, NrOpisOdDoch, TekstLinii(OpisInneOdDoch));
    rw().WriteOpis(Id, NrOpisOdPodat, TekstLinii(OpisInneOdPodat));
    rw().CloseOpisy();
  });
}

void TCustPitO::ZapiszWiersze() {
  // Donee and child rows go through separate TDbWriter batches, each flushed before the next
  // starts.
  TDbWriter obdarowani(Id);
  for (int j = 1; j <= Ilosc_Obdar(); ++j) {
    const auto p = nr_Obdar(j);
    obdarowani.AddTekst(p[0], GetObdarowany(j).GetNazwa());
    obdarowani.AddTekst(p[1], GetObdarowany(j).GetKraj());
  }
  obdarowani.Flush();
  TDbWriter dzieci(Id);
  for (int k = 1; k <= Ilosc_Dzieci(); ++k) {
    const auto p = nr_Dziecko(k);
    const TDziecko& d = GetDziecko(k);
    dzieci.AddTekst(p[0], d.GetPesel());
    dzieci.AddTekst(p[1], d.GetImie());
    dzieci.AddTekst(p[2], d.GetNazwisko());
    dzieci.AddData(p[3], d.GetDataUr());
    dzieci.AddZazn(p[8], d.Ulga4Pod);
    dzieci.AddZazn(p[9], d.Ulga4Mal);
  }
  dzieci.Flush();
}

void TCustPitO::ZapiszPitOOdlicz() {
  // The child deduction amounts of this attachment's rows are summed for each person and stored in
  // pom under the set and attachment number.
  std::int64_t pod = 0, mal = 0;
  for (int k = 1; k <= Ilosc_Dzieci(); ++k) {
    pod += Raw(GetKwota(nr_Odl_Pod(k)));
    mal += Raw(GetKwota(nr_Odl_Mal(k)));
  }
  pom().WritePitO_Dzieci(Zest_Id, Nr_Zal, Currency::fromRaw(pod), Currency::fromRaw(mal));
}

// ---- compute ---------------------------------------------------------------------------------------

void TCustPitO::Oblicz() {
  // BeginUpdate and EndUpdate bracket the limit remarks and all four totals.
  BeginUpdate();
  ObliczUwagiLimitow();
  // Each total is the sum of its SkladnikiSumy, so a spouse total adds the even neighbours of the
  // taxpayer components.
  for (int s : {FWersja.SumaB, FWersja.SumaB + 1, FWersja.SumaC, FWersja.SumaC + 1}) SetKwota(s, SumaListy(SkladnikiSumy(s)));
  EndUpdate();
}

// A value above its limit stays as entered; the remark only shows it.
void TCustPitO::ObliczUwagiLimitow() {
  auto uwaga = [this](const TLimitPitO& l) {
    // Limits with Uwaga false, such as the variant 28 abolition relief, are skipped entirely:
    // their remarks are neither cleared nor set.
    if (!l.Uwaga) return;
    for (int n : {l.Pod, l.Mal}) {
      ClearUwaga(n);
      // A value equal to the limit gets no remark; only strictly greater values do.
      if (Raw(GetKwota(n)) > Raw(l.Limit)) SetUwaga(n, "Limit odliczeń = " + KwotaEkran(l.Limit) + " zł");
    }
  };
  for (const TLimitPitO& l : FWersja.LimityB) uwaga(l);
  uwaga(FWersja.LimitAbolicji);
}

// ---- print rules -------------------------------------------------------------------------------------

bool TCustPitO::GetDruk(int n) const {
  // A spouse position prints only for joint filing; this is checked before any other rule.
  if (GetPozMal(n) && !GetWspolnie()) return false;
  if (KwotaCzesci(n)) return GetWypelniona(n);
  // A total prints when any of its components prints, through a recursive call on each.
  if (n == FWersja.SumaB || n == FWersja.SumaB + 1 || n == FWersja.SumaC || n == FWersja.SumaC + 1) {
    const std::vector<int> s = SkladnikiSumy(n);
    return std::any_of(s.begin(), s.end(), [this](int p) { return GetDruk(p); });
  }
  for (int j = 1; j <= Ilosc_Obdar(); ++j) {
    const auto p = nr_Obdar(j);
    // Donee amounts print only above zero; donee names and countries are no amounts and fall
    // through to false.
    if (n == p[2] || n == p[3]) return Raw(GetKwota(n)) > 0;
  }
  for (int k = 1; k <= Ilosc_Dzieci(); ++k) {
    const auto p = nr_Dziecko(k);
    // p[4] to p[7] covers both month counts and both amounts of the row.
    if (n >= p[4] && n <= p[7]) return Raw(GetKwota(n)) > 0;
  }
  // Texts, dates, marks and any unlisted position are not printed as amounts.
  return false;
}

bool TCustPitO::GetXml(int n) const {
  // Positions listed in XmlZawsze are always written, even when empty.
  if (std::find(FWersja.XmlZawsze.begin(), FWersja.XmlZawsze.end(), n) != FWersja.XmlZawsze.end()) return true;
  // Inside XmlDodatnieOd to XmlDodatnieDo a position must both print and be above zero, so a
  // printed zero is left out.
  if (n >= FWersja.XmlDodatnieOd && n <= FWersja.XmlDodatnieDo) return GetDruk(n) && Raw(GetKwota(n)) > 0;
  return GetDruk(n);
}

// ---- verification ------------------------------------------------------------------------------------

void TCustPitO::Weryfikuj() {
  // The base checks run first; the spouse birth date is checked only when PierwszyZListy is true.
  TZalacznik::Weryfikuj();
  if (PierwszyZListy()) WeryfikujDateUrMalzonka();
  // Parts B and C are checked only on attachment 1, matching the scope Wczytaj empties on the
  // others.
  if (Nr_Zal == 1) {
    WeryfikujDarowizny();
    for (const TLimitPitO& l : FWersja.LimityB) WeryfikujLimit(l);
    WeryfikujInneOdDoch();
    // A return with the child relief applies the income limit of the relief for one child by
    // this number: a child row in use without it would let the relief through unchecked.
    const bool wymagana = (FWersja.LiczbaDzieciWymagana && GetDziecko(1).Wypelnione()) ||
                          (ZeznanieZUlgaNaDzieci() && JestDzieckoUzyte());
    if (wymagana && LiczbaDzieci() == 0) DodajBlad(FWersja.LiczbaDzieci, "Liczba dzieci nie podana");
    // With the variant 28 settings, an abolition relief above its limit adds a warning here rather
    // than an error.
    WeryfikujLimit(FWersja.LimitAbolicji);
    WeryfikujInneOdPodat();
  }
  // Donee and child rows are checked on every attachment.
  WeryfikujObdarowanych();
  if (ZeznanieZUlgaNaDzieci())
    WeryfikujDzieci();
  else
    WeryfikujDatyDzieci();
}

// Donations need the donee of row 1.
void TCustPitO::WeryfikujDarowizny() {
  if (GetObdarowany(1).Wypelniony()) return;
  int pod = 0, mal = 0;
  // Scans the donation pairs; pod and mal end as the last filled taxpayer and spouse positions.
  // Example: with OstatniaDarowizna = 21 and only 15 and 18 filled, pod is 15, mal is 18, and the
  // error goes to 15.
  for (int n = 11; n <= FWersja.OstatniaDarowizna; n += 2) {
    if (GetWypelniona(n)) pod = n;
    if (GetWypelniona(n + 1)) mal = n + 1;
  }
  if (pod > 0 || mal > 0) DodajBlad(pod > 0 ? pod : mal, "Należy wypełnić informacje o darowiznach");
}

void TCustPitO::WeryfikujLimit(const TLimitPitO& l) {
  for (int n : {l.Pod, l.Mal}) {
    // The spouse value is ignored unless joint; a value equal to the limit passes.
    if (n == l.Mal && !GetWspolnie()) continue;
    if (Raw(GetKwota(n)) <= Raw(l.Limit)) continue;
    if (l.Ostrzezenie)
      DodajOstrzezenie(n, TxtLimit(l.Limit));
    else
      DodajBlad(n, TxtLimit(l.Limit));
  }
}

void TCustPitO::WeryfikujInneOdDoch() { WeryfikujInne(nr_InneOdDoch_Rodzaj(), OpisInneOdDoch); }
void TCustPitO::WeryfikujInneOdPodat() { WeryfikujInne(nr_InneOdPodat_Rodzaj(), OpisInneOdPodat); }

// A row of other reliefs: its kind text at `rodzaj`, the amounts right after it.
void TCustPitO::WeryfikujInne(int rodzaj, const std::vector<std::string>& opis) {
  // A description made only of blanks counts as missing.
  const bool jestOpis = !kalvar::trim(TekstLinii(opis)).empty();
  const int pod = rodzaj + 1, mal = rodzaj + 2;
  // An empty row reports nothing; the spouse amount counts only for joint filing.
  if (!jestOpis && !GetWypelniona(pod) && !(GetWspolnie() && GetWypelniona(mal))) return;
  if (!jestOpis) DodajBlad(rodzaj, "Rodzaj ulgi nie podany");
  // A description alone gets "Kwota ulgi nie podana" at the taxpayer amount; an amount alone gets
  // "Rodzaj ulgi nie podany" at the kind position.
  const bool brakKwoty = Raw(GetKwota(pod)) == 0 && (!GetWspolnie() || Raw(GetKwota(mal)) == 0);
  if (brakKwoty) DodajBlad(pod, "Kwota ulgi nie podana");
}

void TCustPitO::WeryfikujObdarowanych() {
  for (int j = 1; j <= Ilosc_Obdar(); ++j) {
    const TObdarowany& o = GetObdarowany(j);
    if (!o.Wypelniony()) continue;
    // Row 3 gets the section label "D.3.", paired by TxtPozCzesc with field number 1, 2 or 4.
    const std::string sekcja = "D." + std::to_string(j) + ".";
    const auto p = nr_Obdar(j);
    if (o.GetNazwa().empty()) DodajBlad(p[0], TxtPozCzesc(sekcja, 1), "Nazwa pełna nie podana");
    if (o.GetKraj().empty())
      DodajBlad(p[1], TxtPozCzesc(sekcja, 2), "Nazwa kraju nie podana");
    else if (o.GetKodKraju().empty())
      DodajBlad(p[1], TxtPozCzesc(sekcja, 2),
                "Nazwa kraju niezgodna z wykazem MF - zeznania nie da się wysłać elektronicznie");
    // A taxpayer amount is needed, or for joint filing a spouse amount.
    if (Raw(GetKwota(p[2])) == 0 && (!GetWspolnie() || Raw(GetKwota(p[3])) == 0))
      DodajBlad(p[2], TxtPozCzesc(sekcja, 4), "Kwota darowizny przekazanej obdarowanemu nie podana");
  }
}

bool TCustPitO::DzieckoUzyte(int k) const {
  const auto p = nr_Dziecko(k);
  // A row counts as used through its record or any taxpayer value; spouse months and amounts count
  // only for joint filing.
  return GetDziecko(k).Wypelnione() || GetWypelniona(p[4]) || GetWypelniona(p[6]) ||
         (GetWspolnie() && (GetWypelniona(p[5]) || GetWypelniona(p[7])));
}

bool TCustPitO::JestDzieckoUzyte() const {
  for (int k = 1; k <= Ilosc_Dzieci(); ++k)
    if (DzieckoUzyte(k)) return true;
  return false;
}

void TCustPitO::WeryfikujDzieci() {
  for (int k = 1; k <= Ilosc_Dzieci(); ++k) {
    if (!DzieckoUzyte(k)) continue;
    const TDziecko& d = GetDziecko(k);
    const std::string sekcja = "E." + std::to_string(k) + ".";
    const auto p = nr_Dziecko(k);
    // Field f of the row (1 PESEL ... 8 the spouse's relief) at its position.
    auto blad = [&](int f, const char* tekst) {
      DodajBlad(p[static_cast<std::size_t>(f - 1)], TxtPozCzesc(sekcja, f), tekst);
    };
    // A child is identified either by a PESEL alone or by name, surname and birth date together.
    if (!d.JestPesel() && !d.JestDaneOsobowe()) {
      blad(1, "Dane identyfikacyjne dziecka nie podane");
    } else if (d.JestPesel()) {
      if (!SprawdzPESEL(d.GetPesel()))
        blad(1, "Nieprawidłowy PESEL dziecka");
      else
        for (int i = 1; i < k; ++i)
          if (GetDziecko(i).GetPesel() == d.GetPesel()) {
            blad(1, "Powtórzony PESEL dziecka");
            break;
          }
      if (!d.GetImie().empty()) blad(2, "Gdy jest podany PESEL pozycji imię dziecka nie wypełnia się");
      if (!d.GetNazwisko().empty()) blad(3, "Gdy jest podany PESEL pozycji nazwisko dziecka nie wypełnia się");
      if (!d.GetDataUr().isZero()) blad(4, "Gdy jest podany PESEL pozycji data urodzenia dziecka nie wypełnia się");
    } else {
      if (d.GetImie().empty()) blad(2, "Imię dziecka nie podane");
      if (d.GetNazwisko().empty()) blad(3, "Nazwisko dziecka nie podane");
      if (d.GetDataUr().isZero()) blad(4, "Data urodzenia dziecka nie podana");
    }
    // Taxpayer months and amount are required only for the GetSposob values spIndywidualnie and
    // spSamotnie.
    if (GetSposob() == spIndywidualnie || GetSposob() == spSamotnie) {
      if (Raw(GetKwota(p[4])) == 0) blad(5, "Liczba miesięcy nie podana");
      if (Raw(GetKwota(p[6])) == 0) blad(7, "Kwota przysługującego odliczenia nie podana");
    }
    // For joint filing the spouse column is checked only when one of its two values is above zero,
    // and then both are required.
    if (GetWspolnie() && (Raw(GetKwota(p[5])) > 0 || Raw(GetKwota(p[7])) > 0)) {
      if (Raw(GetKwota(p[5])) == 0) blad(6, "Liczba miesięcy nie podana");
      if (Raw(GetKwota(p[7])) == 0) blad(8, "Kwota przysługującego odliczenia nie podana");
    }
  }
}

// The short rows name a child without PESEL by name and birth date: the date must be there.
void TCustPitO::WeryfikujDatyDzieci() {
  for (int k = 1; k <= Ilosc_Dzieci(); ++k) {
    const TDziecko& d = GetDziecko(k);
    // Skips rows with a PESEL, rows without a surname, and rows that already have a date.
    if (d.JestPesel() || d.GetNazwisko().empty() || !d.GetDataUr().isZero()) continue;
    DodajBlad(nr_Dziecko(k)[3], TxtPozCzesc("E." + std::to_string(k) + ".", 4), "Data urodzenia dziecka nie podana");
  }
}

// ---- declaration --------------------------------------------------------------------------------------

void TCustPitO::XmlPozycjeSzczegolowe(kalvar::XmlElement node) {
  kalvar::XmlElement p = node.addChild("PozycjeSzczegolowe", Namespace);
  // A main return outside the three groups leaves kroki empty, so only the empty
  // PozycjeSzczegolowe element is written.
  const std::uint8_t g = GetGlowny();
  std::span<const TKrokXmlPitO> kroki;
  if (g == PIT28 || g == PIT28S)
    kroki = FWersja.XmlPit28;
  else if (g == PIT36 || g == PIT36S || g == PIT37)
    kroki = FWersja.XmlPit37;
  else if (g == PIT36L || g == PIT36LS)
    kroki = FWersja.XmlPit36L;
  for (const TKrokXmlPitO& k : kroki) {
    switch (k.Od) {
      case xpObdarowani: XmlObdarowani(p); break;
      case xpInneOdDoch: XmlInneOdDoch(p); break;
      case xpInneOdPodat: XmlInneOdPodat(p); break;
      case xpDzieci: XmlBlokDzieci(p); break;
      case xpDzieciInfo: XmlDzieciInfo(p); break;
      default:
        // Example: {11, 25, 2} writes 11, 13, ... 25; std::max makes a step whose end is below its
        // start write Od alone.
        for (int n = k.Od; n <= std::max(k.Od, k.Do); n += k.Krok) XmlPozycja(n, p);
    }
  }
}

// The number of children, the child relief of all PIT/O of the set per person (the amount of
// this attachment's position right after it) and the full rows; nothing without children.
void TCustPitO::XmlBlokDzieci(kalvar::XmlElement node) {
  // A count of zero or below writes nothing, not even the child rows.
  if (LiczbaDzieci() <= 0) return;
  const int n = FWersja.LiczbaDzieci;
  XmlPozycjaTekst(n, std::to_string(LiczbaDzieci()), node);
  const recSumaCalDzieci sumy = pom().Suma_Cal_Dzieci(Zest_Id, FLiczbaPitO);
  if (Raw(sumy.Pod_Dziec_Suma) > 0) {
    // The set-wide sum goes into an element named after the count position plus A for the taxpayer
    // or B for the spouse. It is followed by this attachment's relief position for the same
    // person.
    node.addTextChild(ElementP(n) + "A", Namespace, KwotaXML(sumy.Pod_Dziec_Suma));
    XmlPozycjaTekst(FWersja.UlgaNaDzieci, GetKwotaXml(FWersja.UlgaNaDzieci), node);
  }
  if (GetWspolnie() && Raw(sumy.Mal_Dziec_Suma) > 0) {
    node.addTextChild(ElementP(n) + "B", Namespace, KwotaXML(sumy.Mal_Dziec_Suma));
    XmlPozycjaTekst(FWersja.UlgaNaDzieci + 1, GetKwotaXml(FWersja.UlgaNaDzieci + 1), node);
  }
  XmlDzieci(node);
}

const std::vector<recObdar>& TCustPitO::ZbierzObdarowanych() {
  // The member list is rebuilt on every call, so a reference kept from an earlier call sees the
  // new contents.
  FZebraniObdarowani.clear();
  for (const std::string& s : ListaZal) {
    // ListaZal holds attachment ids as text; std::stoi throws on an entry that does not start with
    // a number.
    const int id = std::stoi(s);
    rw().OpenTekstyKwoty(id);
    for (int j = 1; j <= Ilosc_Obdar(); ++j) {
      const auto p = nr_Obdar(j);
      recObdar o{rw().ReadTekst(id, p[0]), rw().ReadTekst(id, p[1]), rw().ReadKwota(id, p[2]).Kwota,
                 rw().ReadKwota(id, p[3]).Kwota};
      // Rows with neither name nor country are dropped, whatever their amounts.
      if (!o.Nazwa.empty() || !o.Kraj.empty()) FZebraniObdarowani.push_back(std::move(o));
    }
    rw().CloseTekstyKwoty();
  }
  return FZebraniObdarowani;
}

const std::vector<recDzieckoPitO>& TCustPitO::ZbierzDzieci() {
  FZebraneDzieci.clear();
  for (const std::string& s : ListaZal) {
    const int id = std::stoi(s);
    rw().OpenTekstyDatyLogiczneKwoty(id);
    for (int k = 1; k <= Ilosc_Dzieci(); ++k) {
      const auto p = nr_Dziecko(k);
      recDzieckoPitO d;
      d.Pesel = rw().ReadTekst(id, p[0]);
      d.Imie = rw().ReadTekst(id, p[1]);
      d.Nazwisko = rw().ReadTekst(id, p[2]);
      d.DataUr = rw().ReadData(id, p[3]);
      d.MiesPod = Calkowita(rw().ReadKwota(id, p[4]).Kwota);
      d.MiesMal = Calkowita(rw().ReadKwota(id, p[5]).Kwota);
      d.KwotaPod = rw().ReadKwota(id, p[6]).Kwota;
      d.KwotaMal = rw().ReadKwota(id, p[7]).Kwota;
      d.Ulga4Pod = rw().ReadZazn(id, p[8], 0);
      d.Ulga4Mal = rw().ReadZazn(id, p[9], 0);
      // A row is kept only with a PESEL or a surname; a row with only a first name, date or
      // amounts is dropped.
      if (!d.Pesel.empty() || !d.Nazwisko.empty()) FZebraneDzieci.push_back(std::move(d));
    }
    rw().CloseTekstyDatyLogiczneKwoty();
  }
  return FZebraneDzieci;
}

// The spouse's donations are written only for a joint return: another set keeps none.
void TCustPitO::XmlObdarowani(kalvar::XmlElement node) {
  for (const recObdar& o : ZbierzObdarowanych()) {
    kalvar::XmlElement w = XmlWiersz(node, 'D');
    XmlPoleWiersza(w, ElementP_D(1), o.Nazwa);
    // The country is written as its code from KodKraju, not as the stored name.
    XmlPoleWiersza(w, ElementP_D(3), KodKraju(o.Kraj));
    XmlPoleWiersza(w, ElementP_D(4), KwotaXML(o.KwotaPod));
    if (GetWspolnie() && Raw(o.KwotaMal) > 0) XmlPoleWiersza(w, ElementP_D(5), KwotaXML(o.KwotaMal));
  }
}

// A child named without PESEL by its name and birth date; no element for a date that is not given.
void TCustPitO::XmlDziecko(kalvar::XmlElement w, const recDzieckoPitO& d) const {
  if (!d.Pesel.empty()) {
    XmlPoleWiersza(w, ElementP_E(1), d.Pesel);
    return;
  }
  XmlPoleWiersza(w, ElementP_E(2), d.Imie);
  XmlPoleWiersza(w, ElementP_E(3), d.Nazwisko);
  if (!d.DataUr.isZero()) XmlPoleWiersza(w, ElementP_E(4), DataXML(d.DataUr));
}

void TCustPitO::XmlDzieci(kalvar::XmlElement node) {
  for (const recDzieckoPitO& d : ZbierzDzieci()) {
    kalvar::XmlElement w = XmlWiersz(node, 'E');
    XmlDziecko(w, d);
    // A person's months and amount are written together, only when the months are above zero; an
    // amount without months is omitted.
    if (d.MiesPod > 0) {
      XmlPoleWiersza(w, ElementP_E(5), std::to_string(d.MiesPod));
      XmlPoleWiersza(w, ElementP_E(7), KwotaXML(d.KwotaPod));
    }
    if (GetWspolnie() && d.MiesMal > 0) {
      XmlPoleWiersza(w, ElementP_E(6), std::to_string(d.MiesMal));
      XmlPoleWiersza(w, ElementP_E(8), KwotaXML(d.KwotaMal));
    }
    if (d.Ulga4Pod) XmlPoleWiersza(w, ElementP_E(9), "1");
    if (d.Ulga4Mal) XmlPoleWiersza(w, ElementP_E(10), "1");
    // Under PIT36 and PIT37 every row carries the E.11 mark.
    if (Pit36Lub37()) XmlPoleWiersza(w, ElementP_E(11), "1");
  }
}

void TCustPitO::XmlDzieciInfo(kalvar::XmlElement node) {
  for (const recDzieckoPitO& d : ZbierzDzieci()) {
    kalvar::XmlElement w = XmlWiersz(node, 'E');
    XmlDziecko(w, d);
    // Short rows carry the identity plus the E.9 mark, with no months, amounts or relief marks.
    XmlPoleWiersza(w, ElementP_E(9), "1");
  }
}

void TCustPitO::XmlInneOdDoch(kalvar::XmlElement node) const { XmlInne(node, nr_InneOdDoch_Rodzaj(), OpisInneOdDoch); }
void TCustPitO::XmlInneOdPodat(kalvar::XmlElement node) const { XmlInne(node, nr_InneOdPodat_Rodzaj(), OpisInneOdPodat); }

void TCustPitO::XmlInne(kalvar::XmlElement node, int rodzaj, const std::vector<std::string>& opis) const {
  const int pod = rodzaj + 1, mal = rodzaj + 2;
  // Rounding is used only for the test: 0.40 gives 0 and is not written, while a written value
  // comes from GetKwotaXml.
  const int a = Calkowita(GetKwota(pod));
  const int b = Pit36Lub37() && GetWspolnie() ? Calkowita(GetKwota(mal)) : 0;
  const std::string tekst = TekstJednaLinia(TekstLinii(opis));
  // The kind text is written whenever either amount is present, even when the text is empty.
  if (tekst.empty() && a <= 0 && b <= 0) return;
  XmlPozycjaTekst(rodzaj, tekst, node);
  if (a > 0) XmlPozycjaTekst(pod, GetKwotaXml(pod), node);
  if (b > 0) XmlPozycjaTekst(mal, GetKwotaXml(mal), node);
}

// ---- report variables ------------------------------------------------------------------------------------

bool TCustPitO::GetZmienna(const std::string& nazwa, std::string& wartosc) const {
  if (TZalacznik::GetZmienna(nazwa, wartosc)) return true;
  // Beyond the base variables, only names starting with 's' (texts) or 'd' (dates) are answered.
  if (nazwa.empty() || (nazwa[0] != 's' && nazwa[0] != 'd')) return false;
  const std::string k = KluczZmiennej(nazwa);
  int w = 0;
  std::string pole;
  if (nazwa[0] == 'd') {
    // The date branch knows only the dz<row>dataur key, so dz2dataur gives the birth date of child
    // 2.
    if (!KluczWiersza(k, "dz", w, pole) || pole != "dataur") return false;
    wartosc = DataStr(GetDziecko(w).GetDataUr());
    return true;
  }
  if (k == "rodz_ulgi_oddoch") {
    wartosc = TekstLinii(OpisInneOdDoch);
  } else if (k == "rodz_ulgi_odpodat") {
    wartosc = TekstLinii(OpisInneOdPodat);
  } else if (KluczWiersza(k, "obd", w, pole) && (pole == "nazwa" || pole == "kraj")) {
    wartosc = pole == "nazwa" ? GetObdarowany(w).GetNazwa() : GetObdarowany(w).GetKraj();
  } else if (KluczWiersza(k, "dz", w, pole) && (pole == "pesel" || pole == "imie" || pole == "nazwisko")) {
    const TDziecko& d = GetDziecko(w);
    wartosc = pole == "pesel" ? d.GetPesel() : pole == "imie" ? d.GetImie() : d.GetNazwisko();
  } else {
    return false;
  }
  return true;
}

bool TCustPitO::GetZnacznik(const std::string& nazwa) const {
  // The names b1Ulga4Pod to b8Ulga4Mal map to the marks of child rows 1 to 8; any other name gives
  // false.
  for (int k = 1; k <= 8; ++k) {
    const std::string wiersz = "b" + std::to_string(k);
    if (nazwa == wiersz + "Ulga4Pod") return GetDziecko(k).Ulga4Pod;
    if (nazwa == wiersz + "Ulga4Mal") return GetDziecko(k).Ulga4Mal;
  }
  return false;
}
