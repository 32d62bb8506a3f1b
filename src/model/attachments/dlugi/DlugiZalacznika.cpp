/*
 * Holds the debt rows of a bad-debt attachment and maps section, row and field onto form positions
 * through the section table, with Indeks choosing slots of the row and tick vectors. Wczytaj reads
 * amounts, texts, dates and ticks, then Oblicz fills each section sum from these rows and the
 * stored rows of the other attachments in the list. Zapisz writes the same stores back, and
 * Weryfikuj, the declaration and the report variables read the rows through GetDlug.
 */
#include "model/attachments/dlugi/DlugiZalacznika.h"

#include <stdexcept>

#include "core/Bledy.h"
#include "core/StrFun.h"
#include "core/XmlText.h"
#include "core/storage/rw.h"
#include "model/ListaZal.h"
#include "model/NipCaption.h"
#include "model/Zmienne.h"
#include "platform/Text.h"

// FDlugi and FZnaczniki hold two slots per section, addressed through Indeks; FSekcje is a span
// that only views the table, so the table must outlive the attachment.
TZalacznikDlugow::TZalacznikDlugow(const TCechyFormy& cechy, const TCechyDlugow& dlugi)
    : TZalacznik(cechy),
      FSekcje(dlugi.Sekcje),
      FNazwyWielkimi(dlugi.NazwyWielkimi),
      FDlugi(2 * dlugi.Sekcje.size()),
      FZnaczniki(2 * dlugi.Sekcje.size()) {
  // Every position of the range is an amount; only the row amounts are entered. The texts and
  // dates live in the rows, the sums are rebuilt by the compute.
  UstawPola({{.Od = nr_Pierwsza_Poz(), .Do = nr_Ostatnia_Poz(), .Rodzaj = 1, .TypPola = tpKwota}});
  for (int k = 0; k < LiczbaSekcji(); ++k)
    for (int r = 1; r <= 2; ++r) {
      // Only the row amounts are marked for the amount store; the four other fields of both rows
      // have their amount info cleared, although the range above covers them.
      SetZapisOdczyt(Poz(k, r, pdKwota));
      for (TPoleDlugu f : {pdNazwa, pdNip, pdNumer, pdData}) ClearKwotaInfo(Poz(k, r, f));
    }
}

int TZalacznikDlugow::Sekcja(char litera) const {
  for (int k = 0; k < LiczbaSekcji(); ++k)
    if (FSekcje[static_cast<std::size_t>(k)].Litera == litera) return k;
  return -1;
}

// k must be a valid section index; with the PIT/WZ version 2 table, section 1 (C) has its row 2
// amount at 84 + 4 = 88.
int TZalacznikDlugow::Poz(int k, int r, TPoleDlugu f) const {
  const TSekcjaDlugow& s = FSekcje[static_cast<std::size_t>(k)];
  return (r == 1 ? s.Wiersz1 : s.Wiersz2) + f;
}

// Only row 2 positions are renumbered: on PIT/WZ version 2, 88 lies in section C's row 2 (84 to
// 88), so it is shown as 13 + 4 = 17; any other position comes back unchanged.
int TZalacznikDlugow::NrDruku(int n) const {
  for (const TSekcjaDlugow& s : FSekcje)
    if (n >= s.Wiersz2 && n <= s.Wiersz2 + pdKwota) return s.Wiersz1 + (n - s.Wiersz2);
  return n;
}

// Slots run section by section, row 1 first: section 1, row 2 gives 2 + 2 - 1 = 3.
std::size_t TZalacznikDlugow::Indeks(int k, int r) const {
  if (k < 0 || k >= LiczbaSekcji() || r < 1 || r > 2) throw std::out_of_range("debt row");
  return static_cast<std::size_t>(2 * k + r - 1);
}

TDlug& TZalacznikDlugow::GetDlug(int k, int r) { return FDlugi[Indeks(k, r)]; }
const TDlug& TZalacznikDlugow::GetDlug(int k, int r) const { return FDlugi[Indeks(k, r)]; }

void TZalacznikDlugow::SetNazwa(int k, int r, const std::string& s) {
  GetDlug(k, r).SetNazwa(FNazwyWielkimi ? TrimUpper(s) : s);
}

bool TZalacznikDlugow::GetZnacznikWiersza(int k, int r) const { return FZnaczniki[Indeks(k, r)]; }

void TZalacznikDlugow::SetZnacznikWiersza(int k, int r, bool stan) {
  // A section without tick positions (Znacznik1 0) ignores the call, so its ticks stay false.
  if (FSekcje[static_cast<std::size_t>(k)].Znacznik1 > 0) FZnaczniki[Indeks(k, r)] = stan;
}

// A row holding only an amount counts as used here, although TDlug::Wypelniony ignores the amount.
bool TZalacznikDlugow::WierszUzyty(int k, int r) const {
  return GetDlug(k, r).Wypelniony() || GetWypelniona(Poz(k, r, pdKwota));
}

Currency TZalacznikDlugow::SumaWlasna(int k) const {
  Currency s = GetKwota(Poz(k, 1, pdKwota));
  s += GetKwota(Poz(k, 2, pdKwota));
  return s;
}

bool TZalacznikDlugow::WierszKwoty(int n, int& k, int& r) const {
  for (k = 0; k < LiczbaSekcji(); ++k)
    for (r = 1; r <= 2; ++r)
      if (Poz(k, r, pdKwota) == n) return true;
  return false;
}

// ---- load and save ----------------------------------------------------------------------------

void TZalacznikDlugow::Wczytaj(int id) {
  TZalacznik::Wczytaj(id);
  WczytajKwoty();
  OpenTeksty();
  for (int k = 0; k < LiczbaSekcji(); ++k)
    for (int r = 1; r <= 2; ++r) {
      // Through the row's own setters: a stored name keeps the case it was stored in.
      TDlug& d = GetDlug(k, r);
      d.SetNazwa(ReadTekst(Poz(k, r, pdNazwa)));
      d.SetNip(ReadTekst(Poz(k, r, pdNip)));
      d.SetNumer(ReadTekst(Poz(k, r, pdNumer)));
    }
  CloseTeksty();
  OpenDaty();
  for (int k = 0; k < LiczbaSekcji(); ++k)
    for (int r = 1; r <= 2; ++r) GetDlug(k, r).SetDataWyst(ReadData(Poz(k, r, pdData)));
  CloseDaty();
  // The first section's Znacznik1 decides for the whole table; SekcjeDlugow gives either all zero
  // or all positive values.
  const bool znaczniki = !FSekcje.empty() && FSekcje.front().Znacznik1 > 0;
  if (znaczniki) {
    rw().OpenLogiczne(Id);
    for (int k = 0; k < LiczbaSekcji(); ++k)
      for (int r = 1; r <= 2; ++r)
        FZnaczniki[Indeks(k, r)] = rw().ReadZazn(Id, FSekcje[static_cast<std::size_t>(k)].Znacznik1 + r - 1, 0);
    rw().CloseLogiczne();
  }
  // Computed only after everything is read, so the section sums combine these rows with the other
  // attachments' stored ones.
  Oblicz();
}

void TZalacznikDlugow::Zapisz() {
  ZapiszSprawdzajac([this] {
    ZapiszKwoty();
    // The sums are this attachment's own part; nobody reads them back.
    rw().OpenKwoty(Id);
    // Each sum position receives only this attachment's own two rows, not the group total that
    // Oblicz left in memory.
    for (int k = 0; k < LiczbaSekcji(); ++k) rw().WriteKwota(Id, Suma(k), recKwota{SumaWlasna(k), false});
    rw().CloseKwoty();
    OpenTeksty();
    for (int k = 0; k < LiczbaSekcji(); ++k)
      for (int r = 1; r <= 2; ++r) {
        const TDlug& d = GetDlug(k, r);
        WriteTekst(Poz(k, r, pdNazwa), d.Nazwa());
        WriteTekst(Poz(k, r, pdNip), d.Nip());
        WriteTekst(Poz(k, r, pdNumer), d.Numer());
      }
    CloseTeksty();
    OpenDaty();
    for (int k = 0; k < LiczbaSekcji(); ++k)
      for (int r = 1; r <= 2; ++r) WriteData(Poz(k, r, pdData), GetDlug(k, r).DataWyst());
    CloseDaty();
    if (!FSekcje.empty() && FSekcje.front().Znacznik1 > 0) {
      rw().OpenLogiczne(Id);
      for (int k = 0; k < LiczbaSekcji(); ++k)
        for (int r = 1; r <= 2; ++r)
          rw().WriteZazn(Id, FSekcje[static_cast<std::size_t>(k)].Znacznik1 + r - 1, 0, GetZnacznikWiersza(k, r));
      rw().CloseLogiczne();
    }
  });
}

// ---- compute, print rules, checks ------------------------------------------------------------------

void TZalacznikDlugow::Oblicz() {
  // The other attachments count with what was last saved for them.
  TListaZal inne;
  // Ids are compared as decimal text, so every id in ListaZal except this attachment's own is
  // kept.
  for (const std::string& id : ListaZal)
    if (id != std::to_string(Id)) inne.push_back(id);
  std::vector<Currency> zInnych(FSekcje.size());
  if (!inne.empty()) {
    std::vector<std::array<int, 2>> pary;
    for (int k = 0; k < LiczbaSekcji(); ++k) pary.push_back({Poz(k, 1, pdKwota), Poz(k, 2, pdKwota)});
    // Each pair holds one section's two row-amount positions; the loop below reads the result by
    // section index.
    zInnych = SumyKwotZalacznikow(inne, pary);
  }
  BeginUpdate();
  for (int k = 0; k < LiczbaSekcji(); ++k) {
    Currency s = SumaWlasna(k);
    s += zInnych[static_cast<std::size_t>(k)];
    SetKwota(Suma(k), s);
  }
  EndUpdate();
}

bool TZalacznikDlugow::GetDruk(int n) const {
  int k = 0, r = 0;
  // Row amounts print when filled. A sum prints only in the last attachment of the list and only
  // when positive, so a zero total leaves its box empty.
  if (WierszKwoty(n, k, r)) return GetWypelniona(n);
  for (k = 0; k < LiczbaSekcji(); ++k)
    if (Suma(k) == n) return Nr_Zal == LiczbaZal() && GetKwota(n).raw() > 0;
  return BrakObslugiDruku(n);
}

void TZalacznikDlugow::DodajBladWiersza(int k, int r, TPoleDlugu f, const std::string& tekst) const {
  // The label joins section letter and row, such as "C.2.", with the printed box of row 1, while
  // the error is attached to the row's own position.
  const std::string wiersz = std::string(1, FSekcje[static_cast<std::size_t>(k)].Litera) + "." + std::to_string(r) + ".";
  DodajBlad(Poz(k, r, f), TxtPozCzesc(wiersz, Druk(k, f)), tekst);
}

void TZalacznikDlugow::Weryfikuj() {
  TZalacznik::Weryfikuj();
  for (int k = 0; k < LiczbaSekcji(); ++k) {
    const bool dluznik = FSekcje[static_cast<std::size_t>(k)].Dluznik;
    for (int r = 1; r <= 2; ++r) {
      // A row with no text, date or amount is skipped; once a row is used, every field must be
      // given, except that an empty NIP passes SprawdzNipPesel.
      if (!WierszUzyty(k, r)) continue;
      const TDlug& d = GetDlug(k, r);
      if (d.Nazwa().empty())
        DodajBladWiersza(k, r, pdNazwa, dluznik ? "Nazwa dłużnika nie podana" : "Nazwa wierzyciela nie podana");
      if (!d.SprawdzNipPesel())
        DodajBladWiersza(k, r, pdNip,
                         dluznik ? "Nieprawidłowy NIP/PESEL dłużnika" : "Nieprawidłowy NIP/PESEL wierzyciela");
      if (d.Numer().empty()) DodajBladWiersza(k, r, pdNumer, "Numer faktury/rachunku/umowy nie podany");
      if (d.DataWyst().isZero()) DodajBladWiersza(k, r, pdData, "Data wystawienia nie podana");
      if (GetPusta(Poz(k, r, pdKwota)))
        DodajBladWiersza(k, r, pdKwota,
                         dluznik ? "Wartość wierzytelności nie podana" : "Wartość zobowiązania nie podana");
    }
  }
}

// ---- declaration and report variables ----------------------------------------------------------------

namespace {

// A filled row of one attachment of the group, as the declaration writes it.
struct TWierszXml {
  TDlug Dlug;
  std::string Kwota;
};

}  // namespace

void TZalacznikDlugow::XmlPozycjeSzczegolowe(kalvar::XmlElement node) {
  kalvar::XmlElement p = node.addChild("PozycjeSzczegolowe", Namespace);
  // Each attachment of the group is loaded once; its filled rows are kept per section.
  std::vector<std::vector<TWierszXml>> wiersze(FSekcje.size());
  DlaKazdegoZListy([&](const TZalacznik& z) {
    const auto* m = dynamic_cast<const TZalacznikDlugow*>(&z);
    if (!m) return;
    for (int k = 0; k < LiczbaSekcji(); ++k)
      for (int r = 1; r <= 2; ++r)
        if (m->GetDlug(k, r).Wypelniony())
          wiersze[static_cast<std::size_t>(k)].push_back({m->GetDlug(k, r), m->GetKwotaXml(m->Poz(k, r, pdKwota))});
  });
  for (int k = 0; k < LiczbaSekcji(); ++k) {
    const char litera = FSekcje[static_cast<std::size_t>(k)].Litera;
    const auto& w = wiersze[static_cast<std::size_t>(k)];
    for (const TWierszXml& x : w) {
      kalvar::XmlElement g = XmlWiersz(p, litera);
      // Element names use row 1's box numbers for both rows, so rows from every attachment share
      // the same names.
      XmlPoleWiersza(g, ElementP_Litera(litera, Druk(k, pdNazwa)), x.Dlug.Nazwa());
      if (x.Dlug.PodanyNip()) XmlPoleWiersza(g, ElementP_Litera(litera, Druk(k, pdNip)), x.Dlug.Nip());
      XmlPoleWiersza(g, ElementP_Litera(litera, Druk(k, pdNumer)), x.Dlug.Numer());
      // No date, no element: the date 0 is never written.
      if (!x.Dlug.DataWyst().isZero())
        XmlPoleWiersza(g, ElementP_Litera(litera, Druk(k, pdData)), DataXML(x.Dlug.DataWyst()));
      XmlPoleWiersza(g, ElementP_Litera(litera, Druk(k, pdKwota)), x.Kwota);
    }
    // A section's sum is written only when some attachment has a written row in it; its value is
    // this attachment's Suma(k), which holds the group total after Oblicz.
    if (!w.empty()) p.addTextChild(ElementP(Suma(k)), Namespace, GetKwotaXml(Suma(k)));
  }
}

bool TZalacznikDlugow::GetZmienna(const std::string& nazwa, std::string& wartosc) const {
  if (TZalacznik::GetZmienna(nazwa, wartosc)) return true;
  // The 's' prefix reads texts and 'd' only the issue date; any other name the base class does not
  // know is refused.
  if (nazwa.size() < 2 || (nazwa[0] != 's' && nazwa[0] != 'd')) return false;
  // Section letter, row digit, field: "b1nazwa", "c2_nip_cap", "d1datawyst".
  const std::string klucz = KluczZmiennej(nazwa);
  if (klucz.size() < 3) return false;
  // The lowercase key letter is shifted to the table's capitals, 'c' to 'C' (section 1); a letter
  // with no section gives -1 and the name is refused.
  const int k = Sekcja(static_cast<char>(klucz[0] - 'a' + 'A'));
  const int r = klucz[1] - '0';
  if (k < 0 || r < 1 || r > 2) return false;
  const std::string pole = klucz.substr(2);
  const TDlug& d = GetDlug(k, r);
  if (nazwa[0] == 'd') {
    if (pole != "datawyst") return false;
    wartosc = d.DataWystStr();
    return true;
  }
  if (pole == "nazwa") wartosc = d.Nazwa();
  else if (pole == "nip") wartosc = d.Nip();
  else if (pole == "numer") wartosc = d.Numer();
  else if (pole == "_nip_cap")
    wartosc = NipCaption(Druk(k, pdNip), d.Nip(), FSekcje[static_cast<std::size_t>(k)].Dluznik ? 2 : 3);
  else return false;
  return true;
}
