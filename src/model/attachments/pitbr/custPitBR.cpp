/*
 * Implements the PIT/BR model. The constructor marks which positions are stored. Wczytaj clears
 * the state, then reads the amounts, ticks, dates and texts from their stores along with the PIT/B
 * income, and recomputes. Zapisz writes the same stores back in one checked transaction. Oblicz
 * totals the costs into 31 to 39 and 64, and caps 65 at the PIT/B income. Printing and most checks
 * apply only to attachment number 1, and the detail element gathers the research units of every
 * attachment in the list.
 */
#include "model/attachments/pitbr/custPitBR.h"

#include "core/Bledy.h"
#include "core/StrFun.h"
#include "core/XmlText.h"
#include "core/dictionaries/Pozycje.h"
#include "core/storage/dm.h"
#include "core/storage/rw.h"
#include "model/Zmienne.h"

namespace {

constexpr int kKoszty = 13;     // 13 to 30: the costs by kind, odd without the status, even with it
constexpr int kZaniechane = 40;  // 40 to 63: twelve rows of a year and an amount
// These are the positions stored as tick pairs; their order must match the pary array in Wczytaj.
constexpr int kTicki[] = {9, 12, 74, 79, 80, 81};
// The costs the extra deduction of 34 may reach (26 is not among them).
constexpr int kLimit34[] = {14, 16, 18, 20, 22, 24, 28, 30};

// These are the bounds that Weryfikuj checks the centre-status dates against; the fixed dates are
// dereferenced without a check.
const kalvar::Date kOd = *kalvar::Date::fromYmd(2023, 1, 1);
const kalvar::Date kDo = *kalvar::Date::fromYmd(2030, 12, 31);

}  // namespace

TCustPitBR::TCustPitBR(const TCechyFormy& cechy) : TZalacznik(cechy) {
  // Amounts 13 to 78 are read and written. The even positions 40 to 62 get the year type and hold
  // the years of the carried-over rows.
  UstawPola({{.Od = 13, .Do = 78, .Rodzaj = 1, .TypPola = tpKwota, .Flagi = fpZapisOdczyt},
             // The years of the carried-over rows.
             {.Od = 40, .TypPola = tpRok}, {.Od = 42, .TypPola = tpRok}, {.Od = 44, .TypPola = tpRok},
             {.Od = 46, .TypPola = tpRok}, {.Od = 48, .TypPola = tpRok}, {.Od = 50, .TypPola = tpRok},
             {.Od = 52, .TypPola = tpRok}, {.Od = 54, .TypPola = tpRok}, {.Od = 56, .TypPola = tpRok},
             {.Od = 58, .TypPola = tpRok}, {.Od = 60, .TypPola = tpRok}, {.Od = 62, .TypPola = tpRok}});
  // These totals are rebuilt by Oblicz, so they are neither stored nor read back.
  for (int n : {31, 32, 37, 38, 39, 64}) Info[n].Zapis = Info[n].Odczyt = false;
  // The costs deducted, which the main returns read: written, rebuilt at every load.
  Info[65].Odczyt = false;
  // Positions 72 and 73 are texts and 74 is a tick, all kept outside KWOTY, so their amount info
  // is cleared.
  for (int n : {72, 73, 74}) ClearKwotaInfo(n);
}

// Resets everything that Wczytaj fills outside KWOTY, so a load of another id keeps no earlier
// values.
void TCustPitBR::Wyczysc() {
  for (TJednNauk& j : FJedn) j.Wyczysc();
  for (TParaZazn* p : {&FZazn9, &FZazn12, &FZazn74, &FZazn79, &FZazn80, &FZazn81}) p->Wyczysc();
  FData10 = FData11 = kalvar::Date();
  NazwaSpolki.clear();
  NipSpolki.clear();
  FDochodPitB = Currency();
}

// Any n other than 10 or 11 is silently ignored.
void TCustPitBR::SetData(int n, kalvar::Date d) {
  if (n == 10) FData10 = d;
  if (n == 11) FData11 = d;
}

kalvar::Date TCustPitBR::GetData(int n) const {
  if (n == 10) return FData10;
  if (n == 11) return FData11;
  return kalvar::Date();
}

// Maps a tick position to its pair. It gives null for any position not in kTicki, so callers walk
// kTicki.
const TParaZazn* TCustPitBR::Para(int n) const {
  switch (n) {
    case 9: return &FZazn9;
    case 12: return &FZazn12;
    case 74: return &FZazn74;
    case 79: return &FZazn79;
    case 80: return &FZazn80;
    case 81: return &FZazn81;
    default: return nullptr;
  }
}

// ---- load and save ------------------------------------------------------------------------------

void TCustPitBR::Wczytaj(int id) {
  // Clearing first is required because the pairs apply their rules on change. For example, if 9
  // stood at (1 ticked) and (2 not ticked), reading stored (2 ticked) would run Set(1, false),
  // which ticks 2, and then Set(2, false), which ticks 1 again, ending on the wrong box.
  Wyczysc();
  TZalacznik::Wczytaj(id);
  // With no PIT/B (id 0), the income stays at zero from Wyczysc, so Oblicz makes 65 zero for any
  // positive total.
  if (const int pitB = dm().GetPitId(Zest_Id, "PIT/B", 1, GetRodzPM()); pitB != 0)
    FDochodPitB = TPitGL::WczytajKwote(pitB, poz_PitB_Dochod(Rok));
  WczytajKwoty();
  rw().OpenLogiczne(Id);
  TParaZazn* pary[] = {&FZazn9, &FZazn12, &FZazn74, &FZazn79, &FZazn80, &FZazn81};
  for (std::size_t j = 0; j < std::size(kTicki); ++j)
    for (int i : {1, 2}) pary[j]->Set(i, rw().ReadZazn(Id, kTicki[j], i));
  rw().CloseLogiczne();
  OpenDaty();
  FData10 = ReadData(10);
  FData11 = ReadData(11);
  CloseDaty();
  OpenTeksty();
  NazwaSpolki = ReadTekst(72);
  NipSpolki = ReadTekst(73);
  // Unit texts sit at 72 + 10k + i, so unit 1 uses 82 to 91 and unit 3 uses 102 to 111.
  for (int k = 1; k <= LiczbaJedn; ++k)
    for (int i = 0; i < TJednNauk::LiczbaPol; ++i) GetJednNauk(k).Set(i, ReadTekst(nr_Jedn(k, i)));
  CloseTeksty();
  // Recomputes so that the totals and 65 reflect the income just read.
  Oblicz();
}

void TCustPitBR::Zapisz() {
  ZapiszSprawdzajac([this] {
    ZapiszKwoty();
    rw().OpenLogiczne(Id);
    for (int n : kTicki)
      for (int i : {1, 2}) rw().WriteZazn(Id, n, i, Para(n)->Get(i));
    rw().CloseLogiczne();
    OpenDaty();
    WriteData(10, FData10);
    WriteData(11, FData11);
    CloseDaty();
    OpenTeksty();
    WriteTekst(72, NazwaSpolki);
    WriteTekst(73, NipSpolki);
    for (int k = 1; k <= LiczbaJedn; ++k)
      for (int i = 0; i < TJednNauk::LiczbaPol; ++i) WriteTekst(nr_Jedn(k, i), GetJednNauk(k).Get(i));
    CloseTeksty();
  });
}

// ---- compute ------------------------------------------------------------------------------------

void TCustPitBR::Oblicz() {
  auto k = [this](int n) { return GetKwota(n); };
  BeginUpdate();
  Currency nieparz, parz;
  // Walks the pairs 13/14 up to 29/30: the odd positions sum into 31 and the even ones into 32.
  for (int n = kKoszty; n <= 30; n += 2) {
    nieparz += k(n);
    parz += k(n + 1);
  }
  SetKwota(31, nieparz);
  SetKwota(32, parz);
  // 37 totals the extra deductions 33 to 36.
  SetKwota(37, SumaZakresu(33, 36));
  SetKwota(38, k(31));
  SetKwota(39, k(32) + k(37));
  // 64 is 38 + 39 plus the amounts of the carried-over rows, which sit at the odd positions 41 to
  // 63 beside their years. For example, 31 = 1000, 32 = 500, 37 = 200 and 41 = 300 give 38 = 1000,
  // 39 = 700 and 64 = 2000.
  Currency suma = k(38) + k(39);
  for (int n = kZaniechane + 1; n <= 63; n += 2) suma += k(n);
  SetKwota(64, suma);
  // 65 is the smaller of 64 and the PIT/B income, compared by raw value. With 64 = 2000, an income
  // of 1500 gives 1500, and an income of 3000 gives 2000.
  SetKwota(65, FDochodPitB.raw() >= suma.raw() ? suma : FDochodPitB);
  EndUpdate();
}

// ---- print rules and verification ---------------------------------------------------------------

bool TCustPitBR::GetDruk(int n) const {
  // Further attachments print nothing; they only carry research units.
  if (Nr_Zal != 1) return false;
  // Typed positions print only when filled.
  if ((n >= 13 && n <= 30) || (n >= 33 && n <= 36) || (n >= 40 && n <= 63) || (n >= 66 && n <= 71) ||
      (n >= 75 && n <= 78))
    return GetWypelniona(n);
  switch (n) {
    // Each subtotal prints when any of its source costs is filled.
    case 31: return !ListaPusta({13, 15, 17, 19, 21, 23, 25, 27, 29});
    case 32: return !ListaPusta({14, 16, 18, 20, 22, 24, 26, 28, 30});
    // The computed results always print on attachment 1.
    case 37: case 38: case 39: case 64: case 65: return true;
    default: return BrakObslugiDruku(n);
  }
}

void TCustPitBR::Weryfikuj() {
  TZalacznik::Weryfikuj();
  if (Nr_Zal != 1) return;
  // Dates 10 and 11 and tick 12 are required only when box 1 of 9 is ticked, and must stay empty
  // otherwise.
  if (FZazn9.Get(1)) {
    for (int n : {10, 11}) {
      const kalvar::Date d = GetData(n);
      // A missing date gets one error and skips the range checks.
      if (d.isZero()) {
        DodajBlad(n, "Pozycja nie została wypełniona");
        continue;
      }
      if (d < kOd) DodajBlad(n, TxtDataPozniejsza(kOd));
      if (d > kDo) DodajBlad(n, TxtDataNiePozniejsza(kDo));
    }
    // The order of the dates is checked only when both are given.
    if (!FData10.isZero() && !FData11.isZero() && FData10 > FData11)
      DodajBlad(10, "Data z poz. 10 nie może być późniejsza niż data z poz. 11");
    if (!FZazn12.Jest()) DodajBlad(12, "Nie zaznaczono żadnego kwadratu");
  } else {
    for (int n : {10, 11})
      if (!GetData(n).isZero()) DodajBlad(n, "Pozycja powinna pozostać niewypełniona");
    if (FZazn12.Jest()) DodajBlad(12, "Pozycję 12 wypełniają podatnicy, którzy zaznaczyli kwadrat nr 1 w poz. 9");
  }
  // The extra deductions of a centre reach at most the costs they are counted from.
  if (GetKwota(33).raw() > GetKwota(32).raw()) DodajBlad(33, "Kwota odliczenia przekracza dopuszczalny limit");
  if (GetKwota(34).raw() > SumaListy(kLimit34).raw()) DodajBlad(34, "Kwota odliczenia przekracza dopuszczalny limit");
  // 79 and 80 need an answer whatever 9 holds.
  if (!FZazn79.Jest()) DodajBlad(79, "Pozycja nie została wypełniona");
  if (!FZazn80.Jest()) DodajBlad(80, "Pozycja nie została wypełniona");
}

// ---- declaration --------------------------------------------------------------------------------

void TCustPitBR::XmlZalacznik(kalvar::XmlElement parent) { XmlZalacznikPit36(parent, GetElementXml()); }

// A date is written only when it is given (the declaration has no zero date).
void TCustPitBR::XmlPozycjeSzczegolowe(kalvar::XmlElement node) {
  kalvar::XmlElement p = node.addChild("PozycjeSzczegolowe", Namespace);
  // A two-box position is written as the number of its ticked box, and only when a box is ticked.
  if (FZazn9.Jest()) XmlPozycjaTekst(9, FZazn9.Get(1) ? "1" : "2", p);
  for (int n : {10, 11})
    if (GetData(n) > kalvar::Date()) XmlPozycjaTekst(n, DataXML(GetData(n)), p);
  if (FZazn12.Jest()) XmlPozycjaTekst(12, FZazn12.Get(1) ? "1" : "2", p);
  for (int n = 13; n <= 71; ++n) XmlPozycja(n, p);
  // The three partnership positions go out together as soon as any one of them is given.
  if (!NazwaSpolki.empty() || !NipSpolki.empty() || FZazn74.Jest()) {
    XmlPozycjaTekst(72, NazwaSpolki, p);
    XmlPozycjaTekst(73, NipSpolki, p);
    XmlPozycjaTekst(74, FZazn74.Get(1) ? "1" : "2", p);
  }
  for (int n = 75; n <= 78; ++n) XmlPozycja(n, p);
  XmlPozycjaTekst(79, FZazn79.Tekst(), p);
  XmlPozycjaTekst(80, FZazn80.Tekst(), p);
  // The ticks of 81 are independent, so each becomes its own element.
  if (FZazn81.Get(1)) p.addTextChild("P_81_1", Namespace, "1");
  if (FZazn81.Get(2)) p.addTextChild("P_81_2", Namespace, "1");
  // Each attachment in the list is cast to this family and adds its unit rows to this one element.
  DlaKazdegoZListy([&p](const TZalacznik& z) { static_cast<const TCustPitBR&>(z).XmlJednNauk(p); });
}

// The name, the country by its code and the town always; the other parts of the address when
// given.
void TCustPitBR::XmlJednNauk(kalvar::XmlElement node) const {
  for (const TJednNauk& j : FJedn) {
    // A unit with no field filled produces no row.
    if (!j.Wypelniona()) continue;
    kalvar::XmlElement w = XmlWiersz(node, 'F');
    XmlPoleWiersza(w, ElementP_F(82), j.Nazwa());
    // The country goes out as its dictionary code, under element 83 with an A suffix.
    XmlPoleWiersza(w, ElementP_F(83) + "A", j.GetKodKraju());
    // Fields 2 to 7 map to elements 84 to 89, computed as 82 + i.
    for (int i = 2; i <= 7; ++i)
      if (!j.Get(i).empty()) XmlPoleWiersza(w, ElementP_F(82 + i), j.Get(i));
    XmlPoleWiersza(w, ElementP_F(90), j.Miasto());
    if (!j.Get(9).empty()) XmlPoleWiersza(w, ElementP_F(91), j.Get(9));
  }
}

// ---- report variables and ticks -----------------------------------------------------------------

bool TCustPitBR::GetZmienna(const std::string& nazwa, std::string& wartosc) const {
  // Variables of the base class take precedence.
  if (TZalacznik::GetZmienna(nazwa, wartosc)) return true;
  if (nazwa.empty()) return false;
  const std::string k = KluczZmiennej(nazwa);
  // The first letter picks the kind: 'd' for the dates 10 and 11, 's' for texts.
  if (nazwa[0] == 'd') {
    if (k == "10") wartosc = DataStr(FData10);
    else if (k == "11") wartosc = DataStr(FData11);
    else return false;
    return true;
  }
  if (nazwa[0] != 's') return false;
  if (k == "72") wartosc = NazwaSpolki;
  else if (k == "73") wartosc = NipSpolki;
  else {
    for (int j = 1; j <= LiczbaJedn; ++j)
      for (int i = 0; i < TJednNauk::LiczbaPol; ++i)
        if (k == TJednNauk::Klucz(i) + std::to_string(j)) {
          wartosc = GetJednNauk(j).Get(i);
          return true;
        }
    return false;
  }
  return true;
}

bool TCustPitBR::GetZnacznik(const std::string& nazwa) const {
  for (int n : kTicki)
    for (int i : {1, 2})
      if (nazwa == "b" + std::to_string(n) + "_" + std::to_string(i)) return Para(n)->Get(i);
  return false;
}
