/*
 * Keeps a PIT/NZI attachment's country and its four part C rows in memory, loads and stores them,
 * checks them and writes them to the declaration. Each row is a TSkladnik_NZI holding the kind,
 * the method and two yes/no answers. The row's value is not held in the row: it stays among the
 * attachment's amounts at the row's value box. Wczytaj and Zapisz move the amounts first, then the
 * texts, then the ticks, opening and closing each store around its own loop. WierszUzyty decides
 * which rows Weryfikuj checks and which rows reach the declaration, while GetZmienna and
 * GetZnacznik hand the texts and ticks to reports.
 */
#include "model/attachments/majatek/custPitNZI.h"

#include "core/StrFun.h"
#include "core/XmlText.h"
#include "core/dictionaries/Slowniki.h"
#include "core/storage/rw.h"
#include "model/Zmienne.h"
#include "platform/Text.h"

// ---- a row --------------------------------------------------------------------------------------

namespace {

// Only k 1 or 2 does anything. Ticking an answer unticks the other, so at most one stays set,
// while unticking leaves the other as it is. Example: {false, true} with k 1 and true gives {true,
// false}; then k 2 with false changes nothing.
void UstawOdpowiedz(std::array<bool, 2>& para, int k, bool stan) {
  if (k != 1 && k != 2) return;
  const std::size_t i = static_cast<std::size_t>(k - 1);
  if (para[i] == stan) return;
  para[i] = stan;
  if (stan) para[1 - i] = false;
}

// Tak is tested first. Since the setters keep the two exclusive, at most one of these returns can
// apply.
std::string Odpowiedz(const std::array<bool, 2>& para) {
  if (para[0]) return "1";
  if (para[1]) return "2";
  return std::string();
}

// Row 1's boxes; row r's are these plus 5 (r - 1).
constexpr int kRodzaj = 11, kWartosc = 12, kOkreslona = 13, kMetoda = 14, kPotwierdzona = 15;

}  // namespace

void TSkladnik_NZI::SetRodzaj(const std::string& s) { FRodzaj = TrimUpper(s); }
void TSkladnik_NZI::SetMetoda(const std::string& s) { FMetoda = TrimUpper(s); }
// Both boxes go through UstawOdpowiedz, so each holds at most one answer at any time.
void TSkladnik_NZI::SetOkreslona(int k, bool stan) { UstawOdpowiedz(FOkreslona, k, stan); }
void TSkladnik_NZI::SetPotwierdzona(int k, bool stan) { UstawOdpowiedz(FPotwierdzona, k, stan); }
std::string TSkladnik_NZI::GetOkreslona() const { return Odpowiedz(FOkreslona); }
std::string TSkladnik_NZI::GetPotwierdzona() const { return Odpowiedz(FPotwierdzona); }

// The value is kept among the attachment's amounts, not in the row, so WierszUzyty adds it
// separately.
bool TSkladnik_NZI::Wypelniony() const {
  return !FRodzaj.empty() || !FMetoda.empty() || FOkreslona[0] || FOkreslona[1] || FPotwierdzona[0] ||
         FPotwierdzona[1];
}

// Assigning a default row leaves both texts empty and all four ticks false.
void TSkladnik_NZI::Wyczysc() { *this = TSkladnik_NZI{}; }

// ---- the family ---------------------------------------------------------------------------------

TCustPitNZI::TCustPitNZI(const TCechyFormy& cechy) : TZalacznik(cechy) {
  // Only the values are amounts; the other boxes of the range hold texts and ticks.
  for (int n = 12; n <= 27; ++n) ClearKwotaInfo(n);
  // Value boxes are 12 + 5 (r - 1), that is 12, 17, 22 and 27, the ends of the range cleared
  // above. They are set up after the clearing loop, which covers them too.
  for (int r = 1; r <= LiczbaSkladnikow; ++r) {
    const int n = kWartosc + RozmiarWiersza * (r - 1);
    UstawPola({{.Od = n, .Rodzaj = 1, .TypPola = tpKwota, .Flagi = fpZapisOdczyt}});
  }
}

// Trimming and upper-casing come before the cut, so the 60 characters counted are those of the
// cleaned name.
void TCustPitNZI::SetKraj(const std::string& s) { FKraj = kalvar::leftChars(TrimUpper(s), MaxKraj); }

// An empty name gives an empty code without a lookup. A name that is not in the list also gives
// empty, and Weryfikuj reports it.
std::string TCustPitNZI::GetKodKraju() const { return FKraj.empty() ? std::string() : KodKrajuUE(FKraj); }

// Row 3, for example, counts as used when its only content is an amount at box 22.
bool TCustPitNZI::WierszUzyty(int r) const {
  return GetSkladnik(r).Wypelniony() || GetWypelniona(PozWiersza1(kWartosc, r));
}

// ---- load and save ------------------------------------------------------------------------------

void TCustPitNZI::Wczytaj(int id) {
  TZalacznik::Wczytaj(id);
  WczytajKwoty();
  OpenTeksty();
  SetKraj(ReadTekst(nr_Kraj()));
  CloseTeksty();
  // The rows are read last, with their own opening of TEKSTY and then LOGICZNE.
  WczytajSkladniki();
}

// When both answers of a box are stored, "nie" wins.
void TCustPitNZI::WczytajSkladniki() {
  for (TSkladnik_NZI& s : FSkladniki) s.Wyczysc();
  OpenTeksty();
  for (int r = 1; r <= LiczbaSkladnikow; ++r) {
    // Row r's kind is at 11 + 5 (r - 1) and its method at 14 + 5 (r - 1), so row 2's are at 16 and
    // 19.
    GetSkladnik(r).SetRodzaj(ReadTekst(PozWiersza1(kRodzaj, r)));
    GetSkladnik(r).SetMetoda(ReadTekst(PozWiersza1(kMetoda, r)));
  }
  CloseTeksty();
  // Each answer is a tick under its box: tick 1 for tak, tick 2 for nie.
  rw().OpenLogiczne(Id);
  for (int r = 1; r <= LiczbaSkladnikow; ++r) {
    TSkladnik_NZI& s = GetSkladnik(r);
    // Reading k 1 before k 2 is what lets a stored nie untick a stored tak.
    for (int k : {1, 2}) s.SetOkreslona(k, rw().ReadZazn(Id, PozWiersza1(kOkreslona, r), k));
    for (int k : {1, 2}) s.SetPotwierdzona(k, rw().ReadZazn(Id, PozWiersza1(kPotwierdzona, r), k));
  }
  rw().CloseLogiczne();
}

void TCustPitNZI::Zapisz() {
  ZapiszSprawdzajac([this] {
    ZapiszKwoty();
    OpenTeksty();
    WriteTekst(nr_Kraj(), FKraj);
    CloseTeksty();
    ZapiszSkladniki();
  });
}

// Every row is written, empty ones included, so texts and ticks cleared in memory replace what was
// stored.
void TCustPitNZI::ZapiszSkladniki() {
  OpenTeksty();
  for (int r = 1; r <= LiczbaSkladnikow; ++r) {
    WriteTekst(PozWiersza1(kRodzaj, r), GetSkladnik(r).GetRodzaj());
    WriteTekst(PozWiersza1(kMetoda, r), GetSkladnik(r).GetMetoda());
  }
  CloseTeksty();
  rw().OpenLogiczne(Id);
  for (int r = 1; r <= LiczbaSkladnikow; ++r) {
    const TSkladnik_NZI& s = GetSkladnik(r);
    // Both ticks of each box are written, false ones too, so a switch from tak to nie leaves no
    // stored tick 1.
    rw().WriteZazn(Id, PozWiersza1(kOkreslona, r), 1, s.OkreslonaTak());
    rw().WriteZazn(Id, PozWiersza1(kOkreslona, r), 2, s.OkreslonaNie());
    rw().WriteZazn(Id, PozWiersza1(kPotwierdzona, r), 1, s.PotwierdzonaTak());
    rw().WriteZazn(Id, PozWiersza1(kPotwierdzona, r), 2, s.PotwierdzonaNie());
  }
  rw().CloseLogiczne();
}

// ---- print rules and verification ---------------------------------------------------------------

bool TCustPitNZI::GetDruk(int n) const {
  // Only the four value boxes (12, 17, 22 and 27) have a rule here, printed when they hold an
  // amount. Every other position gives false.
  for (int r = 1; r <= LiczbaSkladnikow; ++r)
    if (n == PozWiersza1(kWartosc, r)) return GetWypelniona(n);
  return false;
}

// Every row in use; a finding names the box as the form numbers it in every row (11 to 15)
// and the row.
void TCustPitNZI::Weryfikuj() {
  TZalacznik::Weryfikuj();
  // A missing name and an unknown name are separate findings, and the second is checked only when
  // a name is given.
  if (FKraj.empty())
    DodajBlad(nr_Kraj(), "Nazwa kraju nie podana");
  else if (GetKodKraju().empty())
    DodajBlad(nr_Kraj(), "Kraj - niedozwolona wartość");
  for (int r = 1; r <= LiczbaSkladnikow; ++r) {
    // Unused rows are skipped, row 1 included, so a form with no rows gets only the country check.
    if (!WierszUzyty(r)) continue;
    const TSkladnik_NZI& s = GetSkladnik(r);
    // The label pairs row 1's box number with the row. Row 2's missing method is filed at position
    // 19 and labelled "Część C.2. poz.14".
    const std::string p = "Część C." + std::to_string(r) + ". poz.";
    auto blad = [&](int pole, const std::string& tekst) {
      DodajBlad(PozWiersza1(pole, r), p + std::to_string(pole), tekst);
    };
    if (s.GetRodzaj().empty()) blad(kRodzaj, "Rodzaj składnika majątku nie podany");
    if (!GetWypelniona(PozWiersza1(kWartosc, r))) blad(kWartosc, "Kwota nie podana");
    // With no answer in box 13, neither method rule below can fire, so this is the row's only
    // finding about it.
    if (s.GetOkreslona().empty()) blad(kOkreslona, "Nie zaznaczono żadnego kwadratu");
    if (s.OkreslonaNie() && s.GetMetoda().empty()) blad(kMetoda, "Metoda nie podana");
    if (s.OkreslonaTak() && !s.GetMetoda().empty()) blad(kMetoda, "Gdy zaznaczono poz. 13.1 nie należy podawać metody");
    if (s.GetPotwierdzona().empty()) blad(kPotwierdzona, "Nie zaznaczono żadnego kwadratu");
  }
}

// ---- declaration --------------------------------------------------------------------------------

void TCustPitNZI::XmlZalacznik(kalvar::XmlElement parent) { XmlZalacznikPit36(parent, GetElementXml()); }

// The country by its code (empty when it is not a member state); the rows of this attachment
// only, the method only when given.
void TCustPitNZI::XmlPozycjeSzczegolowe(kalvar::XmlElement node) {
  // The country goes in as its code at position 9. A name that is not in the list gives an empty
  // code.
  kalvar::XmlElement p = node.addChild("PozycjeSzczegolowe", Namespace);
  XmlPozycjaTekst(nr_Kraj(), GetKodKraju(), p);
  for (int r = 1; r <= LiczbaSkladnikow; ++r) {
    if (!WierszUzyty(r)) continue;
    const TSkladnik_NZI& s = GetSkladnik(r);
    // Element names use row 1's box numbers in every row; ElementP_C(13), for example, carries row
    // 3's answer stored under box 23.
    kalvar::XmlElement w = XmlWiersz(p, 'C');
    XmlPoleWiersza(w, ElementP_C(kRodzaj), s.GetRodzaj());
    XmlPoleWiersza(w, ElementP_C(kWartosc), GetKwotaXml(PozWiersza1(kWartosc, r)));
    // The answers go in as "1", "2" or the empty text.
    XmlPoleWiersza(w, ElementP_C(kOkreslona), s.GetOkreslona());
    if (!s.GetMetoda().empty()) XmlPoleWiersza(w, ElementP_C(kMetoda), s.GetMetoda());
    XmlPoleWiersza(w, ElementP_C(kPotwierdzona), s.GetPotwierdzona());
  }
}

// ---- report variables and ticks -----------------------------------------------------------------

bool TCustPitNZI::GetZmienna(const std::string& nazwa, std::string& wartosc) const {
  // Base variables are looked up first and win over the names below.
  if (TZalacznik::GetZmienna(nazwa, wartosc)) return true;
  // Only names starting with 's' are handled here, and they are matched on the key that
  // KluczZmiennej returns.
  if (nazwa.empty() || nazwa[0] != 's') return false;
  const std::string k = KluczZmiennej(nazwa);
  if (k == "kod_kraj_nzi") {
    wartosc = GetKodKraju();
    return true;
  }
  if (k == "kraj_nzi") {
    wartosc = FKraj;
    return true;
  }
  // Each row is tried for kind and method. The else-continue skips the return, so return true is
  // reached only on a match; key "metoda3" gives row 3's method.
  for (int r = 1; r <= LiczbaSkladnikow; ++r) {
    if (k == "rodzaj" + std::to_string(r)) wartosc = GetSkladnik(r).GetRodzaj();
    else if (k == "metoda" + std::to_string(r)) wartosc = GetSkladnik(r).GetMetoda();
    else continue;
    return true;
  }
  return false;
}

// The base class is not consulted. The row is the name's final number, so "bNieOrganPotw2" gives
// the nie tick of row 2's box 15 (position 20), and unknown names give false.
bool TCustPitNZI::GetZnacznik(const std::string& nazwa) const {
  for (int r = 1; r <= LiczbaSkladnikow; ++r) {
    const TSkladnik_NZI& s = GetSkladnik(r);
    const std::string n = std::to_string(r);
    if (nazwa == "bTakOrganOkresl" + n) return s.OkreslonaTak();
    if (nazwa == "bNieOrganOkresl" + n) return s.OkreslonaNie();
    if (nazwa == "bTakOrganPotw" + n) return s.PotwierdzonaTak();
    if (nazwa == "bNieOrganPotw" + n) return s.PotwierdzonaNie();
  }
  return false;
}
