/*
 * Implements the PIT-28/B family: two partnerships, each with a name, a NIP, a share and its
 * revenue per lump-sum rate, plus the taxpayer's part of that revenue. Wczytaj reads the amounts
 * and texts, takes the other PIT-28/B's stored part-D sums once into FSumyInnych, and recomputes.
 * Oblicz derives the parts from the shares unless the version lets them be typed, then the section
 * totals, then part D (48 to 65) as this attachment's own parts plus the others' sums. Zapisz also
 * stores this attachment's own part-D sums without the others', so that each PIT-28/B can add up
 * the rest.
 */
#include "model/attachments/pitb/custPit28B.h"

#include <algorithm>
#include <charconv>

#include "core/Bledy.h"
#include "core/StrFun.h"
#include "core/XmlText.h"
#include "core/checks/NumeryPol.h"
#include "core/dictionaries/Pozycje.h"
#include "core/storage/rw.h"
#include "model/Zmienne.h"
#include "model/lumpsum/StawkiRyczaltu.h"
#include "platform/Text.h"

namespace {

// 18 columns; index k runs across row 1 and then row 2, so box u + 2 + k goes 11..28 for
// partnership 1 and 71..88 for partnership 2.
constexpr int kWiersze = 2 * TCustPit28B::LiczbaStawek;  // rate columns of both rows
// Where each partnership's boxes start: its share; the revenue follows at +2, the taxpayer's
// part at +21.
constexpr int kUdzial[] = {9, 69};

}  // namespace

TCustPit28B::TCustPit28B(const TCechyFormy& cechy, const TCechyPit28B& wersja) : TZalacznik(cechy), FWersja(wersja) {
  // Typed parts get the same store-and-read flag as the other typed boxes; computed parts get
  // none.
  const std::uint8_t czesci = FWersja.CzesciWpisywane ? fpZapisOdczyt : 0;
  // 9..107 are amounts, the shares 9 and 69 are percents, and the revenue columns are always
  // typed. The parts 30..47 and 90..107 depend on the version.
  UstawPola({{.Od = 9, .Do = 107, .Rodzaj = 1, .TypPola = tpKwota},
             {.Od = 9, .TypPola = tpProcent, .Flagi = fpZapisOdczyt},
             {.Od = 69, .TypPola = tpProcent, .Flagi = fpZapisOdczyt},
             {.Od = 11, .Do = 28, .Flagi = fpZapisOdczyt},
             {.Od = 71, .Do = 88, .Flagi = fpZapisOdczyt},
             {.Od = 30, .Do = 47, .Flagi = czesci},
             {.Od = 90, .Do = 107, .Flagi = czesci}});
  // 66, 67 and 68 lie inside 9..107 but hold texts (the suspension line, and partnership 2's name
  // and NIP), so their amount info is cleared.
  for (int n : {66, 67, 68}) ClearKwotaInfo(n);
  WyczyscSpolki();
}

int TCustPit28B::nr_Nazwa_1() const { return poz_Pit28B_Nazwa_1(Rok); }
int TCustPit28B::nr_Nip_1() const { return poz_Pit28B_Nip_1(Rok); }
int TCustPit28B::nr_Nazwa_2() const { return poz_Pit28B_Nazwa_2(Rok); }
int TCustPit28B::nr_Nip_2() const { return poz_Pit28B_Nip_2(Rok); }

// ---- partnerships -------------------------------------------------------------------------------

void TCustPit28B::SetNazwaSpolki(int n, const std::string& s) {
  // The name is upper-cased but not trimmed; JestSpolka2 and Weryfikuj trim it themselves.
  if (n == 1 || n == 2) FNazwa[static_cast<std::size_t>(n - 1)] = kalvar::upperPl(s);
}

void TCustPit28B::SetNipSpolki(int n, const std::string& s) {
  if (n != 1 && n != 2) return;
  const std::size_t i = static_cast<std::size_t>(n - 1);
  const std::string nip = TylkoCyfry(s);
  // The same digits as already stored change nothing, and the remark stays as it was; "123-45" and
  // "12345" give the same digits.
  if (nip == FNip[i]) return;
  FNip[i] = nip;
  if (SprawdzNIP(nip))
    FUwagaNip[i].ClearUwaga();
  else
    FUwagaNip[i].SetUwaga("Nieprawidłowy NIP");
}

void TCustPit28B::WyczyscSpolki() {
  for (int n : {1, 2}) {
    SetNazwaSpolki(n, "");
    SetNipSpolki(n, "");
  }
}

bool TCustPit28B::JestSpolka2() const {
  // C.2 counts as in use when its name or NIP holds more than blanks, its share is filled, or any
  // revenue box 71..88 is filled. The parts 90..107 are not looked at.
  return !kalvar::trim(Nazwa2()).empty() || !kalvar::trim(Nip2()).empty() || GetWypelniona(69) || !ZakresPusty(71, 88);
}

// ---- load and save ------------------------------------------------------------------------------

void TCustPit28B::Wczytaj(int id) {
  // After this clearing, any NIP read below that is not empty differs from the stored one, so its
  // remark is computed afresh.
  WyczyscSpolki();
  TZalacznik::Wczytaj(id);
  WczytajKwoty();
  OpenTeksty();
  SetNazwaSpolki(1, ReadTekst(nr_Nazwa_1()));
  SetNazwaSpolki(2, ReadTekst(nr_Nazwa_2()));
  SetNipSpolki(1, ReadTekst(nr_Nip_1()));
  SetNipSpolki(2, ReadTekst(nr_Nip_2()));
  CloseTeksty();
  ZawieszInfo = WczytajOpis(NrOpisZawiesz);
  // These sums are read only here; a later save of another PIT-28/B reaches this object only when
  // it is loaded again.
  FSumyInnych = SumyPit28BWierszy(ListaZal, Id);
  // Recomputing after the load makes the parts, totals and part D agree with the freshly read
  // boxes and FSumyInnych.
  Oblicz();
}

void TCustPit28B::Zapisz() {
  ZapiszSprawdzajac([this] {
    ZapiszKwoty();
    OpenTeksty();
    WriteTekst(nr_Nazwa_1(), Nazwa1());
    WriteTekst(nr_Nazwa_2(), Nazwa2());
    WriteTekst(nr_Nip_1(), Nip1());
    WriteTekst(nr_Nip_2(), Nip2());
    CloseTeksty();
    ZapiszOpis(NrOpisZawiesz, ZawieszInfo);
    // This attachment's own sums, not the totals it shows with the others.
    rw().OpenKwoty(Id);
    // Writes 48 + i directly, so after the save these positions hold the own sum alone; for
    // example i = 0 stores box 30 plus box 90.
    for (int i = 0; i < kWiersze; ++i)
      rw().WriteKwota(Id, 48 + i, recKwota{SumaListy({30 + i, 90 + i}), false});
    rw().CloseKwoty();
  });
}

// ---- compute ------------------------------------------------------------------------------------

void TCustPit28B::CzesciWgUdzialu(int s, bool zaokraglonyUlamek) {
  const int u = kUdzial[s];
  // The share is a percent and becomes a fraction rounded to 4 places: 33.33 gives 0.3333, so
  // revenue 1000.00 gives a part of 333.30.
  const long double ulamek = Zaokraglij(static_cast<long double>(GetKwota(u)) / 100.0L, 4);
  for (int k = 0; k < kWiersze; ++k) {
    const int przychod = u + 2 + k, czesc = u + 21 + k;
    // With the rounded fraction the part is set even when the share or the revenue is empty.
    // Otherwise an empty share or revenue leaves the part empty, and ProcentKwoty works from the
    // unrounded percent.
    if (zaokraglonyUlamek)
      SetKwota(czesc, Zaokraglij(static_cast<long double>(GetKwota(przychod)) * ulamek, 2));
    else if (GetPusta(u) || GetPusta(przychod))
      ClearKwota(czesc);
    else
      SetKwota(czesc, ProcentKwoty(GetKwota(przychod), GetKwota(u)));
  }
}

void TCustPit28B::Oblicz() {
  BeginUpdate();
  // When the parts are typed they are kept as entered; only the totals and part D are recomputed.
  if (!FWersja.CzesciWpisywane) {
    CzesciWgUdzialu(0, true);
    CzesciWgUdzialu(1, true);
  }
  // Per partnership: revenue 10 and 70, and the taxpayer's parts 29 and 89.
  SetKwota(10, SumaZakresu(11, 28));
  SetKwota(29, SumaZakresu(30, 47));
  SetKwota(70, SumaZakresu(71, 88));
  SetKwota(89, SumaZakresu(90, 107));
  // Part D per column, added on raw values: column 0 is box 30 plus box 90 plus FSumyInnych[0].
  for (int i = 0; i < kWiersze; ++i)
    SetKwota(48 + i, Currency::fromRaw(SumaListy({30 + i, 90 + i}).raw() + FSumyInnych[static_cast<std::size_t>(i)].raw()));
  EndUpdate();
}

// ---- print rules and verification -----------------------------------------------------------------

// Part D on number 1: a rate's sum where this attachment has revenue at that rate, or where the
// sum (with the other attachments') is above 0, in either row.
bool TCustPit28B::GetDruk(int n) const {
  // Partnership 1's share and its two totals always print.
  if (n == 9 || n == 10 || n == 29) return true;
  if ((n >= 11 && n <= 28) || (n >= 71 && n <= 88)) return GetWypelniona(n);
  // A part prints with its revenue box, which is 19 lower: 30 follows 11, and 90 follows 71.
  if (n >= 30 && n <= 47) return GetDruk(n - 19);
  if (n >= 90 && n <= 107) return GetDruk(n - 19);
  if (n >= 48 && n <= 65) {
    const int i = n - 48;
    // Column i joins revenue 11 + i and 71 + i; a positive sum can come from the other attachments
    // alone.
    return Nr_Zal == 1 && (GetDruk(11 + i) || GetDruk(71 + i) || GetKwota(n).raw() > 0);
  }
  // Partnership 2's share and totals print only when section C.2 is in use.
  if (n == 69 || n == 70 || n == 89) return JestSpolka2();
  return BrakObslugiDruku(n);
}

void TCustPit28B::Weryfikuj() {
  TZalacznik::Weryfikuj();
  for (int s = 0; s < 2; ++s) {
    if (s == 1 && !JestSpolka2()) continue;
    const std::string sekcja = s == 0 ? "C.1." : "C.2.";
    // Partnership 2's boxes are 60 higher (67, 68, 69), and the finding cites them by their C.1
    // numbers 7, 8 and 9.
    const int nazwa = s == 0 ? 7 : 67, nip = nazwa + 1, udzial = kUdzial[s];
    const std::size_t i = static_cast<std::size_t>(s);
    // A name of blanks only counts as missing.
    if (kalvar::trim(FNazwa[i]).empty()) DodajBlad(nazwa, TxtPozCzesc(sekcja, 7), "Nazwa spółki nie podana");
    if (FNip[i].empty())
      DodajBlad(nip, TxtPozCzesc(sekcja, 8), "NIP spółki nie podany");
    else if (!SprawdzNIP(FNip[i]))
      DodajBlad(nip, TxtPozCzesc(sekcja, 8), "Nieprawidłowy NIP spółki");
    if (GetKwota(udzial).raw() == 0)
      DodajBlad(udzial, TxtPozCzesc(sekcja, 9), "Udział podatnika w przychodach spółki nie podany");
  }
}

// ---- declaration --------------------------------------------------------------------------------

void TCustPit28B::XmlZalacznik(kalvar::XmlElement parent) {
  kalvar::XmlElement z = parent.addChild("Zalacznik_PIT-28_B", Namespace);
  XmlNaglowek(z);
  XmlPozycjeSzczegolowe(z);
}

// One element is filed for all PIT-28/B of the set: it carries every partnership of each, as
// stored.
void TCustPit28B::XmlPozycjeSzczegolowe(kalvar::XmlElement node) {
  kalvar::XmlElement p = node.addChild("PozycjeSzczegolowe", Namespace);
  XmlPozycjaTekst(6, "1", p);
  // Each entry the list yields is cast to TCustPit28B, so the list must hold only this family.
  DlaKazdegoZListy([&p](const TZalacznik& z) { static_cast<const TCustPit28B&>(z).XmlSpolki(p); });
  // Part D comes from this object's boxes, which already include the other attachments' sums.
  for (int n = 48; n <= 65; ++n) XmlPozycja(n, p);
  // The suspension text is joined into one line and written only when it is not empty.
  if (const std::string t = TekstJednaLinia(TekstLinii(ZawieszInfo)); !t.empty()) XmlPozycjaTekst(66, t, p);
}

// Partnership 1 always, partnership 2 when in use; both numbered as the form numbers C.1.
void TCustPit28B::XmlSpolki(kalvar::XmlElement node) const {
  for (int s = 0; s < 2; ++s) {
    if (s == 1 && !JestSpolka2()) continue;
    // The offset is 0 or 60, so partnership 2's box 71 is written under the element of 11.
    const int o = s * 60;
    kalvar::XmlElement w = XmlWiersz(node, 'C');
    XmlPoleWiersza(w, ElementP_C(7), FNazwa[static_cast<std::size_t>(s)]);
    XmlPoleWiersza(w, ElementP_C(8), FNip[static_cast<std::size_t>(s)]);
    // The share is always written; boxes 10 to 47 follow GetXml.
    XmlPoleWiersza(w, ElementP_C(9), GetKwotaXml(9 + o));
    for (int j = 10; j <= 47; ++j)
      if (GetXml(j + o)) XmlPoleWiersza(w, ElementP_C(j), GetKwotaXml(j + o));
  }
}

// ---- report variables -----------------------------------------------------------------------------

bool TCustPit28B::GetZmienna(const std::string& nazwa, std::string& wartosc) const {
  if (TZalacznik::GetZmienna(nazwa, wartosc)) {
    // A box the taxpayer left empty prints empty, as it stands on the screen (the declaration
    // still carries its 0.00).
    int n = 0;
    // Parses at most 4 characters after "n": "n107" gives 107, while "n12a" does not parse fully
    // and keeps the base's value.
    const char* p = nazwa.data() + 1;
    const char* e = nazwa.data() + std::min<std::size_t>(nazwa.size(), 5);
    if (nazwa[0] == 'n' && std::from_chars(p, e, n).ptr == e && n >= nr_Pierwsza_Poz() && n <= nr_Ostatnia_Poz() &&
        GetPusta(n))
      wartosc.clear();
    return true;
  }
  // Only names starting with "s" are this family's own variables.
  if (nazwa.empty() || nazwa[0] != 's') return false;
  const std::string k = KluczZmiennej(nazwa);
  if (k == "nazwa1") wartosc = Nazwa1();
  else if (k == "nazwa2") wartosc = Nazwa2();
  else if (k == "nip1") wartosc = Nip1();
  else if (k == "nip2") wartosc = Nip2();
  else if (k == "zawiesz_info") wartosc = TekstLinii(ZawieszInfo);
  else if (k == "liczzal") wartosc = GetLiczbaZal();
  else return false;
  return true;
}
