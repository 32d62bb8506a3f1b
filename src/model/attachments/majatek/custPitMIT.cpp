#include "model/attachments/majatek/custPitMIT.h"

#include "core/Bledy.h"
#include "core/StrFun.h"
#include "core/XmlText.h"
#include "model/Zmienne.h"

TCustPitMIT::TCustPitMIT(const TCechyFormy& cechy) : TZalacznik(cechy) {
  UstawPola({{.Od = 10, .Do = 30, .Rodzaj = 1, .TypPola = tpZlote, .Flagi = fpZapisOdczyt}});
  // The names of assets 2 to 5 lie between the numbers: no amount there.
  for (int i = 2; i <= LiczbaSrodkow; ++i) ClearKwotaInfo(nr_Nazwa(i));
}

const std::string& TCustPitMIT::GetNazwa(int i) const {
  static const std::string pusta;
  return i >= 1 && i <= LiczbaSrodkow ? FNazwy[static_cast<std::size_t>(i - 1)] : pusta;
}

void TCustPitMIT::SetNazwa(int i, const std::string& s) {
  if (i >= 1 && i <= LiczbaSrodkow) FNazwy[static_cast<std::size_t>(i - 1)] = TrimUpper(s);
}

// ---- load and save ------------------------------------------------------------------------------

void TCustPitMIT::Wczytaj(int id) {
  TZalacznik::Wczytaj(id);
  WczytajKwoty();
  OpenTeksty();
  for (int i = 1; i <= LiczbaSrodkow; ++i) SetNazwa(i, ReadTekst(nr_Nazwa(i)));
  CloseTeksty();
}

void TCustPitMIT::Zapisz() {
  ZapiszSprawdzajac([this] {
    ZapiszKwoty();
    OpenTeksty();
    for (int i = 1; i <= LiczbaSrodkow; ++i) WriteTekst(nr_Nazwa(i), GetNazwa(i));
    CloseTeksty();
  });
}

// ---- print rules and verification ---------------------------------------------------------------

bool TCustPitMIT::GetDruk(int n) const {
  if (n >= 11 && n <= 22) return JestCzescC() && GetWypelniona(n);
  for (int i = 1; i <= LiczbaSrodkow; ++i)
    if (n == nr_Liczba(i)) return GetWypelniona(n);
  return BrakObslugiDruku(n);
}

// Item 1 always, the others when they hold anything. The printed form numbers the boxes of
// every item 9 and 10, so the labels do too.
void TCustPitMIT::Weryfikuj() {
  TZalacznik::Weryfikuj();
  for (int i = 1; i <= LiczbaSrodkow; ++i) {
    const bool nazwa = !GetNazwa(i).empty(), liczba = GetWypelniona(nr_Liczba(i));
    if (i > 1 && !nazwa && !liczba) continue;
    const std::string czesc = "B." + std::to_string(i);
    if (!nazwa) DodajBlad(nr_Nazwa(i), TxtPozCzesc(czesc, 9), "Nazwa środka trwałego nie podana");
    if (!liczba) DodajBlad(nr_Liczba(i), TxtPozCzesc(czesc, 10), "Liczba nie podana");
  }
  if (JestCzescC() && ZakresPusty(11, 22)) DodajBlad(11, "11-22", "Podstawa opodatkowania nie podana");
}

// ---- declaration --------------------------------------------------------------------------------

void TCustPitMIT::XmlZalacznik(kalvar::XmlElement parent) { XmlZalacznikPit36(parent, GetElementXml()); }

// The assets of every PIT/MIT of the person, then this one's monthly base.
void TCustPitMIT::XmlPozycjeSzczegolowe(kalvar::XmlElement node) {
  kalvar::XmlElement p = node.addChild("PozycjeSzczegolowe", Namespace);
  DlaKazdegoZListy([&p](const TZalacznik& z) { static_cast<const TCustPitMIT&>(z).XmlSrodki(p); });
  for (int n = 11; n <= 22; ++n) XmlPozycja(n, p);
}

// An asset without a name is not written (the verification reports it).
void TCustPitMIT::XmlSrodki(kalvar::XmlElement node) const {
  for (int i = 1; i <= LiczbaSrodkow; ++i) {
    if (GetNazwa(i).empty()) continue;
    kalvar::XmlElement w = XmlWiersz(node, 'B');
    XmlPoleWiersza(w, ElementP_B(9), GetNazwa(i));
    XmlPoleWiersza(w, ElementP_B(10), GetKwotaXml(nr_Liczba(i)));
  }
}

// ---- report variables ---------------------------------------------------------------------------

bool TCustPitMIT::GetZmienna(const std::string& nazwa, std::string& wartosc) const {
  if (TZalacznik::GetZmienna(nazwa, wartosc)) return true;
  if (nazwa.empty() || nazwa[0] != 's') return false;
  const std::string k = KluczZmiennej(nazwa);
  for (int i = 1; i <= LiczbaSrodkow; ++i)
    if (k == "nazwa" + std::to_string(i)) {
      wartosc = GetNazwa(i);
      return true;
    }
  return false;
}
