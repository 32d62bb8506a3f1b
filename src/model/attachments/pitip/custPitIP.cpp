/*
 * Implements PIT/IP. Wczytaj loads the amounts and the tick of 15 from rw(). When the version sets
 * DlugiZPitWZ, it also sums the ticked debt rows of the person's PIT/WZ into FSumyPitWZ, and only
 * then calls Oblicz. Oblicz runs one chain from 27 to 44, in which each step reads positions set
 * by earlier steps, so the order of its lines matters. The print, declaration and check rules read
 * the same positions, with FWersja choosing between typed and computed debt amounts.
 */
#include "model/attachments/pitip/custPitIP.h"

#include "core/storage/rw.h"
#include "model/attachments/dlugi/uPitWZ_2.h"

namespace {

// The debt positions of both versions (computed in 4, typed in 5).
constexpr int kDlugi[] = {30, 32, 36, 37};

// Rounds to whole złoty with Zaokraglij at 0 places.
Currency Calkowite(Currency x) { return Zaokraglij(static_cast<long double>(x), 0); }

Currency Suma(Currency a, Currency b) { return Currency::fromRaw(a.raw() + b.raw()); }
Currency Roznica(Currency a, Currency b) { return Currency::fromRaw(a.raw() - b.raw()); }

}  // namespace

TCustPitIP::TCustPitIP(const TCechyFormy& cechy, const TCechyPitIP& wersja) : TZalacznik(cechy), FWersja(wersja) {
  // Later entries override earlier ones for the same positions. 44 is only written, so the amount
  // saved is always the one Oblicz rebuilt.
  UstawPola({{.Od = 6, .Do = 44, .Rodzaj = 1, .TypPola = tpKwota},
             {.Od = 6, .Do = 14, .TypPola = tpLiczba, .Flagi = fpZapisOdczyt},
             {.Od = 16, .Do = 26, .Flagi = fpZapisOdczyt},
             {.Od = 25, .TypPola = tpRok},
             {.Od = 29, .TypPola = tpZlote},
             {.Od = 39, .Flagi = fpZapisOdczyt},
             {.Od = 40, .Do = 41, .TypPola = tpZlote},
             {.Od = 42, .Do = 43, .Flagi = fpZapisOdczyt},
             // The tax is written for the main return and rebuilt here, never loaded.
             {.Od = 44, .TypPola = tpZlote, .Flagi = fpZapis}});
  // The tick is not an amount; it lives in the logical store under the same number.
  ClearKwotaInfo(nr_Znacznik);
  if (!FWersja.DlugiZPitWZ)
    for (int n : kDlugi) SetZapisOdczyt(n);
}

// ---- load and save ----------------------------------------------------------------------------

void TCustPitIP::Wczytaj(int id) {
  TZalacznik::Wczytaj(id);
  (Malzonek ? ListaZal_PitWZ_Mal : ListaZal_PitWZ_Pod)(FListaPitWZ, Zest_Id);
  WczytajKwoty();
  rw().OpenLogiczne(Id);
  // The tick is read from slot 0 of position 15 in the attachment's logical store.
  Znacznik15 = rw().ReadZazn(Id, nr_Znacznik, 0);
  rw().CloseLogiczne();
  // Cleared before WczytajPitWZ because that function accumulates with +=, and left at zero when
  // the debts are typed.
  FSumyPitWZ.fill(Currency());
  if (FWersja.DlugiZPitWZ) WczytajPitWZ();
  Oblicz();
}

// Sections B to E of every PIT/WZ of the person, the rows ticked for PIT/IP only, as saved.
void TCustPitIP::WczytajPitWZ() {
  for (const std::string& s : FListaPitWZ) {
    // The list holds ids as strings; std::stoi throws for an entry that is not a number.
    const int id = std::stoi(s);
    rw().OpenKwoty(id);
    rw().OpenLogiczne(id);
    for (std::size_t k = 0; k < FSumyPitWZ.size(); ++k) {
      const TSekcjaDlugow& sekcja = TPitWZ_2::Sekcje[k];
      for (int r = 1; r <= 2; ++r) {
        // Each of a section's two rows counts only when its tick, at Znacznik1 or Znacznik1 + 1,
        // is set. For example, row 1 ticked with 1000 and row 2 unticked add 1000.
        if (!rw().ReadZazn(id, sekcja.Znacznik1 + r - 1, 0)) continue;
        const int kwota = (r == 1 ? sekcja.Wiersz1 : sekcja.Wiersz2) + pdKwota;
        FSumyPitWZ[k] += rw().ReadKwota(id, kwota).Kwota;
      }
    }
    rw().CloseLogiczne();
    rw().CloseKwoty();
  }
}

void TCustPitIP::Zapisz() {
  ZapiszSprawdzajac([this] {
    ZapiszKwoty();
    rw().OpenLogiczne(Id);
    rw().WriteZazn(Id, nr_Znacznik, 0, Znacznik15);
    rw().CloseLogiczne();
  });
}

// ---- compute --------------------------------------------------------------------------------------

void TCustPitIP::Oblicz() {
  auto k = [this](int n) { return GetKwota(n); };
  BeginUpdate();
  // 27 and 28 are the two clamped sides of 22 − 26. For example, 22 = 5000 and 26 = 3000 give 27 =
  // 2000 and 28 = 0.
  SetKwota(27, Nieujemna(Roznica(k(22), k(26))));
  SetKwota(28, Nieujemna(Roznica(k(26), k(22))));
  SetKwota(29, Calkowite(Nieujemna(Suma(Roznica(k(20), k(23)), k(28)))));
  // strata is set when 27 is above zero.
  const bool strata = k(27).raw() > 0;
  if (FWersja.DlugiZPitWZ) {
    // Unpaid receivables (B) and paid liabilities (E) lower the base or raise the loss; unpaid
    // liabilities (C) and paid receivables (D) the other way round.
    const Currency zmniejszajace = Suma(FSumyPitWZ[0], FSumyPitWZ[3]);
    const Currency zwiekszajace = Suma(FSumyPitWZ[1], FSumyPitWZ[2]);
    // Zero goes to the two positions the case does not use, so switching between the cases leaves
    // no stale amounts.
    SetKwota(30, strata ? zmniejszajace : Currency());
    SetKwota(32, strata ? zwiekszajace : Currency());
    SetKwota(36, strata ? Currency() : zwiekszajace);
    SetKwota(37, strata ? Currency() : zmniejszajace);
  }
  // For example, 27 = 2000, 30 = 500 and 32 = 3000 give 31 = 2500, 33 = 0 and 34 = 500.
  SetKwota(31, Suma(k(27), k(30)));
  SetKwota(33, Nieujemna(Roznica(k(31), k(32))));
  SetKwota(34, Nieujemna(Roznica(k(32), k(31))));
  SetKwota(35, Suma(k(29), k(34)));
  SetKwota(38, Nieujemna(Roznica(Suma(k(35), k(36)), k(37))));
  // The deduction and the deductions from tax are lowered to what they may take.
  if (k(39).raw() > k(38).raw()) SetKwota(39, k(38));
  SetKwota(40, Calkowite(Nieujemna(Roznica(k(38), k(39)))));
  // The raw value is divided by 20, which gives 5%, and Calkowite then rounds the result to whole
  // złoty.
  SetKwota(41, Calkowite(Currency::fromRaw(k(40).raw() / 20)));  // 5% of whole złoty is exact
  // 43 is capped at 41 + 42, so 44 cannot go below zero before it is clamped.
  if (k(43).raw() > Suma(k(41), k(42)).raw()) SetKwota(43, Suma(k(41), k(42)));
  SetKwota(44, Calkowite(Nieujemna(Roznica(Suma(k(41), k(42)), k(43)))));
  EndUpdate();
}

// ---- print rules and verification ---------------------------------------------------------------

bool TCustPitIP::GetDruk(int n) const {
  // The order of the tests matters. The version 5 test for the debt positions must come before the
  // general rule at 445, which prints them only when they are above zero.
  if ((n >= 6 && n <= 14) || n == 23 || n == 24 || n == 39 || n == 42 || n == 43) return GetWypelniona(n);
  if ((n >= 16 && n <= 22) || n == 29 || n == 35 || n == 38 || n == 40 || n == 41 || n == 44) return true;
  if (n >= 25 && n <= 28) return CzyPrawoZwolnienia();
  if (!FWersja.DlugiZPitWZ && (n == 30 || n == 32 || n == 36 || n == 37)) return GetWypelniona(n);
  if ((n >= 30 && n <= 34) || n == 36 || n == 37) return GetKwota(n).raw() > 0;
  return BrakObslugiDruku(n);
}

// With the exemption part in use exactly one of 27 and 28 is written: 27 when above 0.
bool TCustPitIP::GetXml(int n) const {
  if (n == 27) return CzyPrawoZwolnienia() && GetKwota(27).raw() > 0;
  // When 27 and 28 are both zero, 28 is the one written, with 0.
  if (n == 28) return CzyPrawoZwolnienia() && (GetKwota(28).raw() > 0 || GetKwota(27).raw() == 0);
  return GetDruk(n);
}

void TCustPitIP::Weryfikuj() {
  TZalacznik::Weryfikuj();
  bool prawa = false;
  // Only a non-zero count counts; filled zeros still give the finding.
  for (int n = 6; n <= 14; ++n) prawa = prawa || GetKwota(n).raw() != 0;
  if (!prawa) DodajBlad(6, FWersja.BrakPraw);
  for (int n = 16; n <= 22; ++n)
    if (GetPusta(n)) DodajBlad(n, "Kwota nie podana");
}

// ---- declaration ---------------------------------------------------------------------------------

void TCustPitIP::XmlZalacznik(kalvar::XmlElement parent) {
  kalvar::XmlElement z = parent.addChild(GetElementXml(), Namespace);
  XmlNaglowek(z);
  // Podmiot1 with the NIP is written only when the main return is a PIT-36.
  if (GetGlowny() == kalvar::form::PIT36) XmlPodmiot1Nip(z);
  XmlPozycjeSzczegolowe(z);
}

void TCustPitIP::XmlPozycjeSzczegolowe(kalvar::XmlElement node) {
  kalvar::XmlElement p = node.addChild("PozycjeSzczegolowe", Namespace);
  for (int n = 6; n <= 14; ++n) XmlPozycja(n, p);
  // Written as the text "1" only when ticked, between 14 and 16 in form order.
  if (Znacznik15) XmlPozycjaTekst(nr_Znacznik, "1", p);
  for (int n = 16; n <= 44; ++n) XmlPozycja(n, p);
}
