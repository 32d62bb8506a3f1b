/*
 * Implements PIT/M from a TCechyPitM table of rows. The constructor sets the entered positions to
 * read/write, the advances to whole złoty, and part B.3 to written only. Oblicz computes each
 * row's income and loss, the part totals, the halves of B.2 and B.3, in that order. The print
 * rules, the declaration choices and the XML order are all derived from the same table, so a
 * version changes only its table.
 */
#include "model/attachments/pitm/custPitM.h"

namespace {

Currency Roznica(Currency a, Currency b) { return Currency::fromRaw(a.raw() - b.raw()); }

}  // namespace

TCustPitM::TCustPitM(const TCechyFormy& cechy, const TCechyPitM& wersja) : TZalacznik(cechy), FWersja(wersja) {
  // Read/write is then set only for the entered positions below.
  UstawPola({{.Od = nr_Pierwsza_Poz(), .Do = nr_Ostatnia_Poz(), .Rodzaj = 1, .TypPola = tpKwota}});
  for (const TCzescPitM* c : {&FWersja.B1, &FWersja.B2}) {
    for (const TWierszPitM& w : c->Wiersze) {
      SetZapisOdczyt(w.Przychod);
      SetZapisOdczyt(w.Koszty);
      // A Zaliczka of 0 means the row has no advance, and position 0 is never touched.
      if (w.Zaliczka) {
        SetZapisOdczyt(w.Zaliczka);
        UstawPola({{.Od = w.Zaliczka, .TypPola = tpZlote}});
      }
    }
    // The total advance of each part is also held as whole złoty.
    UstawPola({{.Od = c->Razem.Zaliczka, .TypPola = tpZlote}});
  }
  // The main return reads part B.3 from the store; it is rebuilt here, never loaded.
  UstawPola({{.Od = FWersja.Dochod, .Flagi = fpZapis}, {.Od = FWersja.Zaliczka, .Flagi = fpZapis}});
}

bool TCustPitM::WierszUzyty(const TWierszPitM& w) const {
  return GetWypelniona(w.Przychod) || GetWypelniona(w.Koszty) || (w.Zaliczka && GetWypelniona(w.Zaliczka));
}

bool TCustPitM::CzescUzyta(const TCzescPitM& c) const {
  for (const TWierszPitM& w : c.Wiersze)
    if (WierszUzyty(w)) return true;
  return false;
}

void TCustPitM::Wczytaj(int id) {
  TZalacznik::Wczytaj(id);
  WczytajKwoty();
  Oblicz();
}

void TCustPitM::Zapisz() {
  ZapiszSprawdzajac([this] { ZapiszKwoty(); });
}

void TCustPitM::Oblicz() {
  auto k = [this](int n) { return GetKwota(n); };
  BeginUpdate();
  for (const TCzescPitM* c : {&FWersja.B1, &FWersja.B2}) {
    Currency przychod, koszty, dochod, zaliczka;
    for (const TWierszPitM& w : c->Wiersze) {
      // A row's income and loss are the two clamped sides of revenue − costs. For example, revenue
      // 800 and costs 1000 give income 0 and loss 200.
      SetKwota(w.Dochod, Nieujemna(Roznica(k(w.Przychod), k(w.Koszty))));
      SetKwota(w.Strata, Nieujemna(Roznica(k(w.Koszty), k(w.Przychod))));
      przychod += k(w.Przychod);
      koszty += k(w.Koszty);
      // The total adds the clamped incomes, read just after they are set, so one row's loss does
      // not lower another row's income. Rows giving 1000 and a loss of 200 total 1000.
      dochod += k(w.Dochod);
      if (w.Zaliczka) zaliczka += k(w.Zaliczka);
    }
    SetKwota(c->Razem.Przychod, przychod);
    SetKwota(c->Razem.Koszty, koszty);
    SetKwota(c->Razem.Dochod, dochod);
    SetKwota(c->Razem.Zaliczka, zaliczka);
  }
  // Halves to the grosz, half a grosz away from zero; the advance's half keeps its grosze.
  SetKwota(FWersja.PolowaDochodu, Zaokraglij(static_cast<long double>(k(FWersja.B2.Razem.Dochod)) / 2, 2));
  SetKwota(FWersja.PolowaZaliczki, Zaokraglij(static_cast<long double>(k(FWersja.B2.Razem.Zaliczka)) / 2, 2));
  // B.3 is B.1's totals plus the halves, so it has to follow them.
  Currency dochod = k(FWersja.B1.Razem.Dochod), zaliczka = k(FWersja.B1.Razem.Zaliczka);
  dochod += k(FWersja.PolowaDochodu);
  zaliczka += k(FWersja.PolowaZaliczki);
  SetKwota(FWersja.Dochod, dochod);
  SetKwota(FWersja.Zaliczka, zaliczka);
  EndUpdate();
}

bool TCustPitM::GetDruk(int n) const {
  // Part B.3 is always printed.
  if (n == FWersja.Dochod || n == FWersja.Zaliczka) return true;
  for (const TCzescPitM* c : {&FWersja.B1, &FWersja.B2}) {
    for (const TWierszPitM& w : c->Wiersze) {
      if (n == w.Przychod || n == w.Koszty || (w.Zaliczka && n == w.Zaliczka)) return WierszUzyty(w);
      // A row's income is printed only beside no loss.
      if (n == w.Dochod) return WierszUzyty(w) && GetKwota(w.Strata).raw() == 0;
      if (n == w.Strata) return GetKwota(n).raw() > 0;
    }
    const TWierszPitM& r = c->Razem;
    // The halves are tested only on the B.2 pass and print whenever B.2 is used.
    const bool polowa = c == &FWersja.B2 && (n == FWersja.PolowaDochodu || n == FWersja.PolowaZaliczki);
    if (n == r.Przychod || n == r.Koszty || n == r.Dochod || n == r.Zaliczka || polowa) return CzescUzyta(*c);
  }
  return BrakObslugiDruku(n);
}

// A used row's income is written even beside a loss.
bool TCustPitM::GetXml(int n) const {
  for (const TCzescPitM* c : {&FWersja.B1, &FWersja.B2})
    for (const TWierszPitM& w : c->Wiersze)
      if (n == w.Dochod) return WierszUzyty(w);
  return GetDruk(n);
}

void TCustPitM::XmlZalacznik(kalvar::XmlElement parent) {
  kalvar::XmlElement z = parent.addChild(GetElementXml(), Namespace);
  XmlNaglowek(z);
  XmlPodmiot1(z);
  XmlPozycjeSzczegolowe(z);
}

void TCustPitM::XmlPodmiot1(kalvar::XmlElement node) {
  XmlOsoba(node, "Podmiot1", nullptr, NipPes, Imie, Nazwisko, DataUr);
}

// Form order, each half right after the total it halves.
void TCustPitM::XmlPozycjeSzczegolowe(kalvar::XmlElement node) {
  kalvar::XmlElement p = node.addChild("PozycjeSzczegolowe", Namespace);
  // For version 10 this writes 6 to 32, then 34, 33, 35, 36 and 37.
  for (int n = nr_Pierwsza_Poz(); n <= FWersja.B2.Razem.Dochod; ++n) XmlPozycja(n, p);
  for (int n : {FWersja.PolowaDochodu, FWersja.B2.Razem.Zaliczka, FWersja.PolowaZaliczki, FWersja.Dochod,
                FWersja.Zaliczka})
    XmlPozycja(n, p);
}
