/*
 * Implements the PIT/SE attachment model over a TCechyPitSE record, which gives the row steps
 * (KrokB, KrokD, KrokE), the span of part E's amounts, its total and part F's positions. Each
 * attachment holds two rows of parts B, D and E, with amounts in the amount store and texts and
 * dates in the row records; Wczytaj loads them and Zapisz writes them back at the same positions.
 * Oblicz works across the person's list of attachments: only the first keeps the income block
 * 21..30, part D's cap comes from the first, and the totals of D and E add up every attachment.
 * Weryfikuj relies on the cap that Oblicz leaves in FLimit, and the declaration gathers the rows
 * of all attachments into one element.
 */
#include "model/attachments/pitse/custPitSE.h"

#include <functional>
#include <utility>
#include <vector>

#include "core/Bledy.h"
#include "core/StrFun.h"
#include "core/XmlText.h"
#include "core/checks/NumeryPol.h"
#include "model/ListaZal.h"
#include "model/Zmienne.h"

namespace {

// The form number of part B's rate; row 2's rate sits at kProcent + KrokB.
constexpr int kProcent = 12;
// The amount pairs of a part-B row: a value and its discounted value.
constexpr int kParyB[][2] = {{13, 14}, {15, 16}, {17, 18}, {19, 20}};

// Sums and differences on the raw amounts, used by Oblicz for the income block and the totals of
// parts D and E.
Currency Suma(Currency a, Currency b) { return Currency::fromRaw(a.raw() + b.raw()); }
Currency Roznica(Currency a, Currency b) { return Currency::fromRaw(a.raw() - b.raw()); }

}  // namespace

TCustPitSE::TCustPitSE(const TCechyFormy& cechy, const TCechyPitSE& wersja) : TZalacznik(cechy), FWersja(wersja) {
  const int kb = FWersja.KrokB, kd = FWersja.KrokD, ke = FWersja.KrokE;
  // Every position starts as an amount. The later entries mark the saved positions (both rows of
  // B, D and E, shifted by their steps) and make the two rates percentages. 25, 30 and the totals
  // of D and E get no flag here, because Oblicz sets them.
  UstawPola({{.Od = nr_Pierwsza_Poz(), .Do = nr_Ostatnia_Poz(), .Rodzaj = 1, .TypPola = tpKwota},
             {.Od = kProcent, .Do = 20, .Flagi = fpZapisOdczyt},
             {.Od = kProcent + kb, .Do = 20 + kb, .Flagi = fpZapisOdczyt},
             {.Od = kProcent, .TypPola = tpProcent},
             {.Od = kProcent + kb, .TypPola = tpProcent},
             {.Od = 21, .Do = 22, .Flagi = fpZapisOdczyt},
             {.Od = 24, .Flagi = fpZapisOdczyt},
             {.Od = 26, .Do = 27, .Flagi = fpZapisOdczyt},
             {.Od = 29, .Flagi = fpZapisOdczyt},
             // The later attachments read the first's incomes as stored (the cap of part D).
             {.Od = 23, .Flagi = fpZapis},
             {.Od = 28, .Flagi = fpZapis},
             {.Od = 33, .Flagi = fpZapisOdczyt},
             {.Od = 33 + kd, .Flagi = fpZapisOdczyt},
             {.Od = 39, .Do = 38 + FWersja.KwotyE, .Flagi = fpZapisOdczyt},
             {.Od = 39 + ke, .Do = 38 + FWersja.KwotyE + ke, .Flagi = fpZapisOdczyt},
             {.Od = FWersja.KwotaF, .Flagi = fpZapisOdczyt}});
  // The rows' texts and dates live in the records.
  for (int n : {7 + kb, 8 + kb, 9 + kb, 10 + kb, 11 + kb, 31, 32, 34, 35, 31 + kd, 32 + kd, 34 + kd, 35 + kd, 37, 38,
                37 + ke, 38 + ke, FWersja.TekstF})
    ClearKwotaInfo(n);
}

// Maps a row-2 position of B, D or E to its row-1 form number by taking off the part's step, so 12
// + KrokB gives 12. Any other position comes back unchanged.
int TCustPitSE::NrDruku(int n) const {
  const int kb = FWersja.KrokB, kd = FWersja.KrokD, ke = FWersja.KrokE;
  if (n >= 7 + kb && n <= 20 + kb) return n - kb;
  if (n >= 31 + kd && n <= 35 + kd) return n - kd;
  if (n >= 37 + ke && n <= 38 + FWersja.KwotyE + ke) return n - ke;
  return n;
}

// True for the text, date and amount fields of either row of B, D or E, judged on the row-1
// number. The income block, the totals and part F are not row fields.
bool TCustPitSE::PoleWiersza(int n) const {
  const int r1 = NrDruku(n);
  return (r1 >= 7 && r1 <= 20) || (r1 >= 31 && r1 <= 35) || (r1 >= 37 && r1 <= 38 + FWersja.KwotyE);
}

bool TCustPitSE::Pierwszy() const { return PierwszyZListy(); }
// An attachment with no list counts as its own last, so it prints the part-E total.
bool TCustPitSE::Ostatni() const { return ListaZal.empty() || ListaZal.back() == std::to_string(Id); }

// A row is in use when its record holds a text or date, or when any of its amounts 13..20 is
// given. The rate at 12 alone does not count.
bool TCustPitSE::WierszBWypelniony(int r) const {
  const int o = FWersja.KrokB * (r - 1);
  return GetPrzedsiebiorca(r).Wypelnione() || !ZakresPusty(13 + o, 20 + o);
}

// Besides the record, only part D's single amount (33 of the row) decides.
bool TCustPitSE::WierszDWypelniony(int r) const {
  return GetBeneficjent(r).Wypelnione() || GetWypelniona(33 + FWersja.KrokD * (r - 1));
}

// Part E's amounts run from 39 to 38 + KwotyE for row 1, shifted by KrokE for row 2.
bool TCustPitSE::WierszEWypelniony(int r) const {
  const int o = FWersja.KrokE * (r - 1);
  return GetCofnieteZezw(r).Wypelnione() || !ZakresPusty(39 + o, 38 + FWersja.KwotyE + o);
}

bool TCustPitSE::CzescFWypelniona() const { return GetWypelniona(FWersja.KwotaF) || !FNrZezwKoszty.empty(); }

// ---- load and save ----------------------------------------------------------------------------

void TCustPitSE::Wczytaj(int id) {
  // The base loads the attachment itself, then the amounts are read; the texts and dates follow,
  // with each store opened once for both rows.
  TZalacznik::Wczytaj(id);
  WczytajKwoty();
  const int kb = FWersja.KrokB, kd = FWersja.KrokD, ke = FWersja.KrokE;
  OpenTeksty();
  for (int r = 1; r <= 2; ++r) {
    TPrzedsiebiorca& b = GetPrzedsiebiorca(r);
    b.SetNrZezw(ReadTekst(7 + kb * (r - 1)));
    b.SetNazwa(ReadTekst(10 + kb * (r - 1)));
    b.SetNip(ReadTekst(11 + kb * (r - 1)));
    TBeneficjent& d = GetBeneficjent(r);
    d.SetNrZezw(ReadTekst(31 + kd * (r - 1)));
    d.SetNazwa(ReadTekst(34 + kd * (r - 1)));
    d.SetNip(ReadTekst(35 + kd * (r - 1)));
    GetCofnieteZezw(r).SetNrZezw(ReadTekst(37 + ke * (r - 1)));
  }
  // Part F's permit number is read on every attachment, though the print rule and the checks use
  // it only on the first.
  FNrZezwKoszty = ReadTekst(FWersja.TekstF);
  CloseTeksty();
  OpenDaty();
  for (int r = 1; r <= 2; ++r) {
    GetPrzedsiebiorca(r).DataWyd = ReadData(8 + kb * (r - 1));
    GetPrzedsiebiorca(r).DataRozp = ReadData(9 + kb * (r - 1));
    GetBeneficjent(r).DataWyd = ReadData(32 + kd * (r - 1));
    GetCofnieteZezw(r).DataCofn = ReadData(38 + ke * (r - 1));
  }
  CloseDaty();
  // Computing straight away makes the derived positions and FLimit match the loaded amounts and
  // the other attachments' saved ones.
  Oblicz();
}

void TCustPitSE::Zapisz() {
  // The writes mirror Wczytaj position for position. A field written at one number and read at
  // another would be lost on the next load.
  ZapiszSprawdzajac([this] {
    ZapiszKwoty();
    const int kb = FWersja.KrokB, kd = FWersja.KrokD, ke = FWersja.KrokE;
    OpenTeksty();
    for (int r = 1; r <= 2; ++r) {
      const TPrzedsiebiorca& b = GetPrzedsiebiorca(r);
      WriteTekst(7 + kb * (r - 1), b.NrZezw());
      WriteTekst(10 + kb * (r - 1), b.Nazwa());
      WriteTekst(11 + kb * (r - 1), b.Nip());
      const TBeneficjent& d = GetBeneficjent(r);
      WriteTekst(31 + kd * (r - 1), d.NrZezw());
      WriteTekst(34 + kd * (r - 1), d.Nazwa());
      WriteTekst(35 + kd * (r - 1), d.Nip());
      WriteTekst(37 + ke * (r - 1), GetCofnieteZezw(r).NrZezw());
    }
    WriteTekst(FWersja.TekstF, FNrZezwKoszty);
    CloseTeksty();
    OpenDaty();
    for (int r = 1; r <= 2; ++r) {
      WriteData(8 + kb * (r - 1), GetPrzedsiebiorca(r).DataWyd);
      WriteData(9 + kb * (r - 1), GetPrzedsiebiorca(r).DataRozp);
      WriteData(32 + kd * (r - 1), GetBeneficjent(r).DataWyd);
      WriteData(38 + ke * (r - 1), GetCofnieteZezw(r).DataCofn);
    }
    CloseDaty();
  });
}

// ---- compute --------------------------------------------------------------------------------------

void TCustPitSE::Oblicz() {
  auto k = [this](int n) { return GetKwota(n); };
  const int kd = FWersja.KrokD, ke = FWersja.KrokE;
  // The part-E total of one attachment's two rows (amounts 39 and 40 of each).
  auto sumaE = [this](Currency a1, Currency a2, Currency b1, Currency b2) {
    // With SumaERoznica each row adds its 39 less its 40; otherwise all four amounts add up. For
    // example, rows 100/30 and 50/20 give 100 in the first mode and 200 in the second.
    return FWersja.SumaERoznica ? Suma(Roznica(a1, a2), Roznica(b1, b2)) : Suma(Suma(a1, a2), Suma(b1, b2));
  };

  BeginUpdate();
  // Only the first attachment keeps the income block. 23 takes the surplus of 21 over 22 and 25
  // the surplus of 22 over 21; 28 and 30 do the same from 26 and 27. Each result passes through
  // Nieujemna.
  if (Pierwszy()) {
    SetKwota(23, Nieujemna(Roznica(k(21), k(22))));
    SetKwota(25, Nieujemna(Roznica(k(22), k(21))));
    SetKwota(28, Nieujemna(Roznica(k(26), k(27))));
    SetKwota(30, Nieujemna(Roznica(k(27), k(26))));
  } else {
    // A later attachment carries no income block; the first's values are read from storage below.
    ClearKwoty(21, 30);
  }

  // The other attachments count with what was last saved for them, each read once.
  TListaZal inne;
  // This attachment's own entry is left out so that its current, possibly unsaved amounts are
  // counted once, through k().
  for (const std::string& id : ListaZal)
    if (id != std::to_string(Id)) inne.push_back(id);
  const int pozycje[] = {23, 28, 33, 33 + kd, 39, 40, 39 + ke, 40 + ke};
  // Each inner vector follows the order of pozycje: [0] is 23 and [1] is 28 for the cap, [2..3]
  // are the two D amounts, and [4..7] are the E amounts of both rows.
  const std::vector<std::vector<Currency>> kwoty = KwotyZalacznikow(inne, pozycje);

  // Part D's cap is the first's 23 + 28. The first uses its own amounts; a later attachment uses
  // the first entry of the others, as saved.
  FLimit = Pierwszy() || kwoty.empty() ? Suma(k(23), k(28)) : Suma(kwoty.front()[0], kwoty.front()[1]);
  Currency d = Suma(k(33), k(33 + kd));
  Currency e = sumaE(k(39), k(40), k(39 + ke), k(40 + ke));
  for (const std::vector<Currency>& w : kwoty) {
    d += Suma(w[2], w[3]);
    e += sumaE(w[4], w[5], w[6], w[7]);
  }
  // The D total over all attachments is capped at FLimit, so 300 + 400 against a cap of 500 gives
  // 500.
  SetKwota(nr_SumaD, d.raw() > FLimit.raw() ? FLimit : d);
  // Only the difference mode passes the total through Nieujemna.
  SetKwota(FWersja.SumaE, FWersja.SumaERoznica ? Nieujemna(e) : e);
  EndUpdate();
}

// ---- print rules and verification ---------------------------------------------------------------

bool TCustPitSE::GetDruk(int n) const {
  const int kb = FWersja.KrokB, kd = FWersja.KrokD, ke = FWersja.KrokE;
  for (int r = 1; r <= 2; ++r) {
    const int o = kb * (r - 1);
    // Positions 12..20 of each B row, rate included, print when that row is in use.
    if (n >= kProcent + o && n <= 20 + o) return WierszBWypelniony(r);
  }
  switch (n) {
    // The income block and D's total print on the first attachment only; 24 and 29 print when
    // filled, and 25 and 30 when above 0.
    case 21: case 22: case 23: case 26: case 27: case 28: case nr_SumaD: return Pierwszy();
    case 24: case 29: return Pierwszy() && GetWypelniona(n);
    case 25: case 30: return Pierwszy() && GetKwota(n).raw() > 0;
    default: break;
  }
  if (n == 33 || n == 33 + kd) return GetWypelniona(n);
  for (int r = 1; r <= 2; ++r) {
    const int o = ke * (r - 1);
    if (n >= 39 + o && n <= 38 + FWersja.KwotyE + o) return GetWypelniona(n);
  }
  // The person's E total prints on the last attachment, whose value is also the one the
  // declaration writes.
  if (n == FWersja.SumaE) return Ostatni();
  if (n == FWersja.KwotaF) return Pierwszy() && GetWypelniona(n);
  // Any other position goes to BrakObslugiDruku.
  return BrakObslugiDruku(n);
}

// A missing date first; a date after the tax year where the row needs it within the year.
void TCustPitSE::WeryfikujDate(int n, const std::string& opis, kalvar::Date d, bool koniecRoku) const {
  const kalvar::Date koniec = OstatniDzienRoku(Rok);
  if (d.isZero())
    DodajBlad(n, opis, "Data nie podana");
  else if (koniecRoku && d > koniec)
    DodajBlad(n, opis, TxtDataNiePozniejsza(koniec));
}

void TCustPitSE::Weryfikuj() {
  TZalacznik::Weryfikuj();
  const int kb = FWersja.KrokB, kd = FWersja.KrokD, ke = FWersja.KrokE;
  const std::string brakNumeru = "Numer zezwolenia lub decyzji o wsparciu nie podany";
  for (int r = 1; r <= 2; ++r) {
    // Row 1 of part B is checked on the first attachment even when empty, so the first always
    // needs an enterprise. Other rows are checked only when in use.
    if (!WierszBWypelniony(r) && !(r == 1 && Pierwszy())) continue;
    const int o = kb * (r - 1);
    // Errors go to the row's real position f + o but are labelled with the row-1 form number, the
    // part and the row.
    auto blad = [&](int f, const std::string& tekst) { DodajBlad(f + o, TxtPozCzescNr(f, "B", r), tekst); };
    const TPrzedsiebiorca& b = GetPrzedsiebiorca(r);
    if (b.NrZezw().empty()) blad(7, brakNumeru);
    // B's dates pass true and must fall within Rok; D's and E's dates only need to be given.
    WeryfikujDate(8 + o, TxtPozCzescNr(8, "B", r), b.DataWyd, true);
    WeryfikujDate(9 + o, TxtPozCzescNr(9, "B", r), b.DataRozp, true);
    if (b.Nazwa().empty()) blad(10, "Nazwisko i imię lub nazwa spółki nie podane");
    if (b.Nip().empty())
      blad(11, "NIP nie podany");
    else if (!SprawdzNIP(b.Nip()))
      blad(11, "Nieprawidłowy NIP");
    // The rate must be given and must lie within 0..100, compared on raw amounts.
    if (GetPusta(kProcent + o))
      blad(kProcent, "Pozycja nie została wypełniona");
    else if (GetKwota(kProcent + o).raw() < 0 || GetKwota(kProcent + o).raw() > Currency(100).raw())
      blad(kProcent, "Wartość poza zakresem");
    for (const auto& para : kParyB) {
      if (GetPusta(para[0] + o)) blad(para[0], "Kwota nie podana");
      if (GetPusta(para[1] + o)) blad(para[1], "Kwota nie podana");
      if (GetKwota(para[1] + o).raw() > GetKwota(para[0] + o).raw())
        blad(para[1], TxtKwotaNiePrzekroczy(para[0], para[1]));
    }
  }
  // The first attachment's four entered incomes are required; the derived ones are not.
  if (Pierwszy())
    for (int n : {21, 22, 26, 27})
      if (GetPusta(n)) DodajBlad(n, "Kwota nie podana");
  for (int r = 1; r <= 2; ++r) {
    if (!WierszDWypelniony(r)) continue;
    const int o = kd * (r - 1);
    auto blad = [&](int f, const std::string& tekst) { DodajBlad(f + o, TxtPozCzescNr(f, "D", r), tekst); };
    const TBeneficjent& d = GetBeneficjent(r);
    if (d.NrZezw().empty()) blad(31, brakNumeru);
    WeryfikujDate(32 + o, TxtPozCzescNr(32, "D", r), d.DataWyd, false);
    // FLimit is the cap Oblicz last set, so this check reflects the amounts as of the last
    // compute; Wczytaj runs one.
    if (GetPusta(33 + o))
      blad(33, "Pozycja nie została wypełniona");
    else if (GetKwota(33 + o).raw() > FLimit.raw())
      blad(33, "Kwota nie może przekroczyć sumy kwot z poz. 23 i poz.28");
    if (d.Nazwa().empty()) blad(34, "Nazwa spółki nie podana");
    // An empty NIP is reported first, so NipPoprawny only sees a NIP that was given.
    if (d.Nip().empty())
      blad(35, "NIP spółki nie podany");
    else if (!d.NipPoprawny())
      blad(35, "Nieprawidłowy NIP");
  }
  for (int r = 1; r <= 2; ++r) {
    if (!WierszEWypelniony(r)) continue;
    const int o = ke * (r - 1);
    if (GetCofnieteZezw(r).NrZezw().empty()) DodajBlad(37 + o, TxtPozCzescNr(37, "E", r), brakNumeru);
    WeryfikujDate(38 + o, TxtPozCzescNr(38, "E", r), GetCofnieteZezw(r).DataCofn, false);
  }
  // Part F is checked on the first attachment only. Once either its amount or its permit number is
  // given, both are required.
  if (Pierwszy() && CzescFWypelniona()) {
    if (GetPusta(FWersja.KwotaF)) DodajBlad(FWersja.KwotaF, "Kwota nie podana");
    if (FNrZezwKoszty.empty()) DodajBlad(FWersja.TekstF, "Pozycja nie została wypełniona");
  }
}

// ---- declaration and report variables ---------------------------------------------------------------

void TCustPitSE::XmlZalacznik(kalvar::XmlElement parent) {
  // The element is added in the form's namespace. The first person block is written only when the
  // main return is PIT-36.
  kalvar::XmlElement z = parent.addChild(GetElementXml(), Namespace);
  XmlNaglowek(z);
  if (GetGlowny() == kalvar::form::PIT36) XmlPodmiot1(z);
  XmlPozycjeSzczegolowe(z);
}

void TCustPitSE::XmlPozycjeSzczegolowe(kalvar::XmlElement node) {
  kalvar::XmlElement p = node.addChild("PozycjeSzczegolowe", Namespace);
  auto pole = [this](kalvar::XmlElement w, char litera, int f, const std::string& t) {
    XmlPoleWiersza(w, ElementP_Litera(litera, f), t);
  };
  // Every attachment of the person is loaded once; its written rows are kept per part. A date
  // of 0 is no date: its element is left out.
  struct TWiersz {
    char Litera;
    std::vector<std::pair<int, std::string>> Pola;  // field, text (dates already as text)
  };
  // Rows of B, D and E are collected from all attachments first and then written part by part, so
  // every B row comes before the income block and every D row before D's total.
  std::vector<TWiersz> b, d, e;
  // Starts with this attachment's E total. Each gathered attachment overwrites it, which leaves
  // the last one's value in list order.
  std::string sumaE = GetKwotaXml(FWersja.SumaE);
  const int kb = FWersja.KrokB, kd = FWersja.KrokD, ke = FWersja.KrokE;
  auto zbierz = [&](const TCustPitSE& m) {
    for (int r = 1; r <= 2; ++r) {
      // A row is written when its record holds a text or date (Wypelnione). Its amounts go out
      // under row-1 field numbers but are read at the row's offset.
      if (const TPrzedsiebiorca& x = m.GetPrzedsiebiorca(r); x.Wypelnione()) {
        TWiersz w{'B', {{7, x.NrZezw()}}};
        if (!x.DataWyd.isZero()) w.Pola.push_back({8, DataXML(x.DataWyd)});
        if (!x.DataRozp.isZero()) w.Pola.push_back({9, DataXML(x.DataRozp)});
        w.Pola.push_back({10, x.Nazwa()});
        w.Pola.push_back({11, x.Nip()});
        // Positions 12..20 hold the rate and the four amount pairs.
        for (int f = kProcent; f <= 20; ++f) w.Pola.push_back({f, m.GetKwotaXml(f + kb * (r - 1))});
        b.push_back(std::move(w));
      }
      if (const TBeneficjent& x = m.GetBeneficjent(r); x.Wypelnione()) {
        TWiersz w{'D', {{31, x.NrZezw()}}};
        if (!x.DataWyd.isZero()) w.Pola.push_back({32, DataXML(x.DataWyd)});
        w.Pola.push_back({33, m.GetKwotaXml(33 + kd * (r - 1))});
        w.Pola.push_back({34, x.Nazwa()});
        w.Pola.push_back({35, x.Nip()});
        d.push_back(std::move(w));
      }
      if (const TCofniete_Zezw& x = m.GetCofnieteZezw(r); x.Wypelnione()) {
        TWiersz w{'E', {{37, x.NrZezw()}}};
        if (!x.DataCofn.isZero()) w.Pola.push_back({38, DataXML(x.DataCofn)});
        for (int f = 39; f <= 38 + FWersja.KwotyE; ++f) w.Pola.push_back({f, m.GetKwotaXml(f + ke * (r - 1))});
        e.push_back(std::move(w));
      }
    }
    sumaE = m.GetKwotaXml(FWersja.SumaE);
  };
  // Without a list only this attachment is written. With a list, DlaKazdegoZListy visits each
  // model, and the cast skips any that is not a PIT/SE.
  if (ListaZal.empty())
    zbierz(*this);
  else
    DlaKazdegoZListy([&](const TZalacznik& z) {
      if (const auto* m = dynamic_cast<const TCustPitSE*>(&z)) zbierz(*m);
    });
  auto wiersze = [&](const std::vector<TWiersz>& lista) {
    for (const TWiersz& w : lista) {
      // Each record becomes one row group under its part letter, with its fields in the order they
      // were gathered.
      kalvar::XmlElement g = XmlWiersz(p, w.Litera);
      for (const auto& [f, t] : w.Pola) pole(g, w.Litera, f, t);
    }
  };
  wiersze(b);
  // The income block and D's total come from this attachment's own amounts.
  for (int n = 21; n <= 30; ++n) XmlPozycja(n, p);
  wiersze(d);
  XmlPozycja(nr_SumaD, p);
  wiersze(e);
  // The person's part-E total, as the last attachment holds it.
  p.addTextChild(ElementP(FWersja.SumaE), Namespace, sumaE);
  // Part F is written when this attachment holds it: the amount, then the permit text.
  if (CzescFWypelniona()) {
    XmlPozycja(FWersja.KwotaF, p);
    XmlPozycjaTekst(FWersja.TekstF, FNrZezwKoszty, p);
  }
}

// A name starting with s asks for a text and one starting with d for a date. KluczZmiennej gives a
// key of part letter, row digit and field; for example, key b1nazwa is the name in B's row 1.
bool TCustPitSE::GetZmienna(const std::string& nazwa, std::string& wartosc) const {
  if (TZalacznik::GetZmienna(nazwa, wartosc)) return true;
  // An empty name returns false before its first character is read.
  if (nazwa.empty() || (nazwa[0] != 's' && nazwa[0] != 'd')) return false;
  const std::string k = KluczZmiennej(nazwa);
  if (nazwa[0] == 's') {
    // br_nrzezw, part F's permit number, is the only text key without a row.
    if (k == "br_nrzezw") {
      wartosc = FNrZezwKoszty;
      return true;
    }
    // The key needs a part letter, row 1 or 2, and a field. Anything else, row 3 included, returns
    // false before any record is fetched.
    if (k.size() < 3 || (k[1] != '1' && k[1] != '2')) return false;
    const int r = k[1] - '0';
    const std::string pole = k.substr(2);
    if (k[0] == 'b' && pole == "nrzezw") wartosc = GetPrzedsiebiorca(r).NrZezw();
    else if (k[0] == 'b' && pole == "nazwa") wartosc = GetPrzedsiebiorca(r).Nazwa();
    else if (k[0] == 'b' && pole == "nip") wartosc = GetPrzedsiebiorca(r).Nip();
    else if (k[0] == 'd' && pole == "nrzezw") wartosc = GetBeneficjent(r).NrZezw();
    else if (k[0] == 'd' && pole == "nazwa") wartosc = GetBeneficjent(r).Nazwa();
    else if (k[0] == 'd' && pole == "nip") wartosc = GetBeneficjent(r).Nip();
    else if (k[0] == 'e' && pole == "nrzezw") wartosc = GetCofnieteZezw(r).NrZezw();
    else return false;
    return true;
  }
  if (k.size() < 3 || (k[1] != '1' && k[1] != '2')) return false;
  const int r = k[1] - '0';
  const std::string pole = k.substr(2);
  // Dates come out through DataStr. B has an issue date and a start date, D an issue date, and E a
  // withdrawal date.
  if (k[0] == 'b' && pole == "datawyd") wartosc = DataStr(GetPrzedsiebiorca(r).DataWyd);
  else if (k[0] == 'b' && pole == "datarozp") wartosc = DataStr(GetPrzedsiebiorca(r).DataRozp);
  else if (k[0] == 'd' && pole == "datawyd") wartosc = DataStr(GetBeneficjent(r).DataWyd);
  else if (k[0] == 'e' && pole == "datacofn") wartosc = DataStr(GetCofnieteZezw(r).DataCofn);
  else return false;
  return true;
}
