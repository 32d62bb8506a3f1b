/*
 * Keeps the five part B rows of a PIT/PM attachment in memory, loads and stores them, checks them
 * and builds their declaration rows. Each row is a TSkladnik_MAJ with the country, its code, the
 * kind and three dates, while its value stays among the attachment's amounts at the row's value
 * box. Loading and saving move the amounts first, then the texts, then the dates.
 * XmlPozycjeSzczegolowe walks every attachment of the list through XmlSkladniki, while Weryfikuj
 * and GetDruk look only at this one.
 */
#include "model/attachments/majatek/custPitPM.h"

#include "core/Bledy.h"
#include "core/StrFun.h"
#include "core/XmlText.h"
#include "core/dictionaries/Slowniki.h"
#include "model/Zmienne.h"

// ---- a row --------------------------------------------------------------------------------------

void TSkladnik_MAJ::SetKraj(const std::string& s) {
  FKraj = TrimUpper(s);
  // The code is recomputed on every set, so loading the name is enough to restore it. An empty
  // name skips the lookup.
  FKod = FKraj.empty() ? std::string() : KodKrajuZagr(FKraj);
}

void TSkladnik_MAJ::SetRodzaj(const std::string& s) { FRodzaj = TrimUpper(s); }

bool TSkladnik_MAJ::Wypelniony() const {
  // A default Date stands for no date, and only dates after it count as given.
  const kalvar::Date zero;
  return !FKraj.empty() || !FRodzaj.empty() || DataPrzeniesienia > zero || DataPowrotu > zero ||
         DataPrzewidywana > zero;
}

// Assigning a default row empties the texts and the code and resets all three dates.
void TSkladnik_MAJ::Wyczysc() { *this = TSkladnik_MAJ{}; }

// ---- the family ---------------------------------------------------------------------------------

namespace {

// Row 1's boxes; row r's are these plus 7 (r - 1).
constexpr int kKraj = 9, kRodzaj = 11, kPrzeniesienie = 12, kWartosc = 13, kPowrot = 14, kPrzewidywana = 15;

}  // namespace

TCustPitPM::TCustPitPM(const TCechyFormy& cechy) : TZalacznik(cechy) {
  // Only the values are amounts; the other boxes of the range hold texts and dates.
  for (int n = 13; n <= 41; ++n) ClearKwotaInfo(n);
  for (int r = 1; r <= LiczbaSkladnikow; ++r) {
    // Value boxes are 13 + 7 (r - 1), that is 13, 20, 27, 34 and 41, all inside the range cleared
    // above. They are set up after that clearing loop.
    const int n = kWartosc + RozmiarWiersza * (r - 1);
    UstawPola({{.Od = n, .Rodzaj = 1, .TypPola = tpKwota, .Flagi = fpZapisOdczyt}});
  }
}

bool TCustPitPM::WierszUzyty(int r) const {
  return GetSkladnik(r).Wypelniony() || GetWypelniona(PozWiersza1(kWartosc, r));
}

// ---- load and save ------------------------------------------------------------------------------

void TCustPitPM::Wczytaj(int id) {
  TZalacznik::Wczytaj(id);
  WczytajKwoty();
  // This form has no text outside the rows, so the rows follow the amounts directly.
  WczytajSkladniki();
}

void TCustPitPM::WczytajSkladniki() {
  for (TSkladnik_MAJ& s : FSkladniki) s.Wyczysc();
  OpenTeksty();
  for (int r = 1; r <= LiczbaSkladnikow; ++r) {
    // Row r's country is at 9 + 7 (r - 1) and its kind at 11 + 7 (r - 1), so row 2's are at 16 and
    // 18.
    GetSkladnik(r).SetKraj(ReadTekst(PozWiersza1(kKraj, r)));
    GetSkladnik(r).SetRodzaj(ReadTekst(PozWiersza1(kRodzaj, r)));
  }
  CloseTeksty();
  OpenDaty();
  for (int r = 1; r <= LiczbaSkladnikow; ++r) {
    TSkladnik_MAJ& s = GetSkladnik(r);
    // The dates sit at 12, 14 and 15 plus 7 (r - 1); row 5's transfer date, for example, is at 40.
    s.DataPrzeniesienia = ReadData(PozWiersza1(kPrzeniesienie, r));
    s.DataPowrotu = ReadData(PozWiersza1(kPowrot, r));
    s.DataPrzewidywana = ReadData(PozWiersza1(kPrzewidywana, r));
  }
  CloseDaty();
}

void TCustPitPM::Zapisz() {
  ZapiszSprawdzajac([this] {
    ZapiszKwoty();
    ZapiszSkladniki();
  });
}

// Every row is written, empty ones included, so cleared texts and dates replace what was stored.
void TCustPitPM::ZapiszSkladniki() {
  OpenTeksty();
  for (int r = 1; r <= LiczbaSkladnikow; ++r) {
    WriteTekst(PozWiersza1(kKraj, r), GetSkladnik(r).GetKraj());
    WriteTekst(PozWiersza1(kRodzaj, r), GetSkladnik(r).GetRodzaj());
  }
  CloseTeksty();
  OpenDaty();
  for (int r = 1; r <= LiczbaSkladnikow; ++r)
    WriteData(PozWiersza1(kPrzeniesienie, r), GetSkladnik(r).DataPrzeniesienia);
  for (int r = 1; r <= LiczbaSkladnikow; ++r) WriteData(PozWiersza1(kPowrot, r), GetSkladnik(r).DataPowrotu);
  for (int r = 1; r <= LiczbaSkladnikow; ++r)
    WriteData(PozWiersza1(kPrzewidywana, r), GetSkladnik(r).DataPrzewidywana);
  CloseDaty();
}

// ---- print rules and verification ---------------------------------------------------------------

bool TCustPitPM::GetDruk(int n) const {
  // Only the five value boxes have a rule here, printed when they hold an amount; every other
  // position gives false.
  for (int r = 1; r <= LiczbaSkladnikow; ++r)
    if (n == PozWiersza1(kWartosc, r)) return GetWypelniona(n);
  return false;
}

// Row 1 always, the others when in use. A finding names the box as the form numbers it in
// every row (9 to 15) and the row.
void TCustPitPM::Weryfikuj() {
  TZalacznik::Weryfikuj();
  // The first day of the tax year Rok. A date given before it is a finding.
  const kalvar::Date pierwszy = *kalvar::Date::fromYmd(Rok, 1, 1);
  for (int r = 1; r <= LiczbaSkladnikow; ++r) {
    // Row 1 is checked even when empty, so a blank form still gets its findings for row 1.
    if (r > 1 && !WierszUzyty(r)) continue;
    const TSkladnik_MAJ& s = GetSkladnik(r);
    const std::string p = "Część B." + std::to_string(r) + ". poz.";
    auto blad = [&](int pole, const std::string& tekst) {
      DodajBlad(PozWiersza1(pole, r), p + std::to_string(pole), tekst);
    };
    // przed is false when no date is given, so the return and expected dates are checked only when
    // present. The last day of the previous year fails; the first day of Rok passes.
    auto przed = [&](kalvar::Date d) { return d > kalvar::Date() && d < pierwszy; };
    if (s.GetKraj().empty()) blad(kKraj, "Nazwa kraju nie podana");
    if (s.GetRodzaj().empty()) blad(kRodzaj, "Rodzaj składnika majątku nie podany");
    // For the transfer date, a missing date and an early date are exclusive findings.
    if (!(s.DataPrzeniesienia > kalvar::Date()))
      blad(kPrzeniesienie, "Data przeniesienia składnika majątku nie podana");
    else if (przed(s.DataPrzeniesienia))
      blad(kPrzeniesienie, TxtDataPozniejsza(pierwszy));
    if (!GetWypelniona(PozWiersza1(kWartosc, r))) blad(kWartosc, "Kwota nie podana");
    if (przed(s.DataPowrotu)) blad(kPowrot, TxtDataPozniejsza(pierwszy));
    if (przed(s.DataPrzewidywana)) blad(kPrzewidywana, TxtDataPozniejsza(pierwszy));
  }
}

// ---- declaration --------------------------------------------------------------------------------

void TCustPitPM::XmlZalacznik(kalvar::XmlElement parent) { XmlZalacznikPit36(parent, GetElementXml()); }

void TCustPitPM::XmlPozycjeSzczegolowe(kalvar::XmlElement node) {
  kalvar::XmlElement p = node.addChild("PozycjeSzczegolowe", Namespace);
  // Each attachment of the list is cast to TCustPitPM and adds its rows, so the rows of every
  // PIT/PM follow one another under this node.
  DlaKazdegoZListy([&p](const TZalacznik& z) { static_cast<const TCustPitPM&>(z).XmlSkladniki(p); });
}

// The code stands for the country; a date that was not given is left out (the verification
// asks for the date of transfer).
void TCustPitPM::XmlSkladniki(kalvar::XmlElement node) const {
  for (int r = 1; r <= LiczbaSkladnikow; ++r) {
    const TSkladnik_MAJ& s = GetSkladnik(r);
    // A row goes out when its country, kind or a date is given.
    if (!s.Wypelniony()) continue;
    kalvar::XmlElement w = XmlWiersz(node, 'B');
    auto data = [&](int pole, kalvar::Date d) {
      if (d > kalvar::Date()) XmlPoleWiersza(w, ElementP_B(pole), DataXML(d));
    };
    // Box 10 carries the code, and the name at box 9 is not written. Element numbers are row 1's
    // in every row.
    XmlPoleWiersza(w, ElementP_B(10), s.GetKod());
    XmlPoleWiersza(w, ElementP_B(11), s.GetRodzaj());
    data(kPrzeniesienie, s.DataPrzeniesienia);
    XmlPoleWiersza(w, ElementP_B(13), GetKwotaXml(PozWiersza1(kWartosc, r)));
    data(kPowrot, s.DataPowrotu);
    data(kPrzewidywana, s.DataPrzewidywana);
  }
}

// ---- report variables ---------------------------------------------------------------------------

bool TCustPitPM::GetZmienna(const std::string& nazwa, std::string& wartosc) const {
  if (TZalacznik::GetZmienna(nazwa, wartosc)) return true;
  // A name starting with 's' asks for a text and one starting with 'd' for a date.
  if (nazwa.empty() || (nazwa[0] != 's' && nazwa[0] != 'd')) return false;
  const std::string k = KluczZmiennej(nazwa);
  // The key's first character picks the row and must be '1' to '5'. It is checked before
  // GetSkladnik, so at() never throws here; key "3rodzaj" gives row 3 and the field "rodzaj".
  if (k.empty() || k[0] < '1' || k[0] > '0' + LiczbaSkladnikow) return false;
  const TSkladnik_MAJ& s = GetSkladnik(k[0] - '0');
  const std::string reszta = k.substr(1);
  if (nazwa[0] == 's') {
    if (reszta == "kraj") wartosc = s.GetKraj();
    else if (reszta == "kod_kraju") wartosc = s.GetKod();
    else if (reszta == "rodzaj") wartosc = s.GetRodzaj();
    else return false;
  } else {
    // Dates are formatted through DataStr.
    if (reszta == "data_przenies") wartosc = DataStr(s.DataPrzeniesienia);
    else if (reszta == "data_powrotu") wartosc = DataStr(s.DataPowrotu);
    else if (reszta == "data_przewid") wartosc = DataStr(s.DataPrzewidywana);
    else return false;
  }
  return true;
}
