// The common elements of a main return's declaration: namespaces on the root, the header, the
// persons, and the writers of single boxes and recurring sections.
#include <initializer_list>

#include "core/ParametryRoku.h"
#include "core/dictionaries/Slowniki.h"
#include "core/checks/NumeryPol.h"
#include "core/StrFun.h"
#include "core/XmlText.h"
#include "model/PitGL.h"
#include "platform/Text.h"

using kalvar::XmlElement;

namespace {

// The first of the entries whose prefix the schema declares; 0 when none.
int Pierwszy(const TPrefArray& t, std::initializer_list<int> wpisy) {
  for (int k : wpisy)
    if (k > 0 && k < static_cast<int>(t.size()) && !t[static_cast<std::size_t>(k)].prefix.empty()) return k;
  return 0;
}

// "OsobaFizyczna" of one person: "NIP" or "PESEL" by the identifier's length with its digits
// only (neither for another length), or, on a form that takes only a NIP, "NIP" as stored.
void OsobaFizyczna(XmlElement podmiot, const std::string& ns, const std::string& etd, const TOsoba& o,
                   bool nipJakZapisany = false) {
  XmlElement f = podmiot.addChild("OsobaFizyczna", ns);
  if (nipJakZapisany)
    f.addTextChild("NIP", etd, o.NipPes);
  else if (JestNIP(o.NipPes))
    f.addTextChild("NIP", etd, TylkoCyfry(o.NipPes));
  else if (JestPESEL(o.NipPes))
    f.addTextChild("PESEL", etd, TylkoCyfry(o.NipPes));
  f.addTextChild("ImiePierwsze", etd, o.Imie);
  f.addTextChild("Nazwisko", etd, o.Nazwisko);
  f.addTextChild("DataUrodzenia", etd, DataXML(o.DataUr));
}

// "AdresZamieszkania" of one person: a Polish address when the country's code is "PL".
void AdresZamieszkania(XmlElement podmiot, const std::string& ns, const TOsoba& o, const std::string& kodKraju) {
  XmlElement a = podmiot.addChild("AdresZamieszkania", ns);
  a.setAttribute("rodzajAdresu", "RAD");
  if (kodKraju == "PL") {
    XmlElement p = a.addChild("AdresPol", ns);
    p.addTextChild("KodKraju", ns, kodKraju);
    p.addTextChild("Wojewodztwo", ns, o.Wojew);
    p.addTextChild("Powiat", ns, o.Powiat);
    p.addTextChild("Gmina", ns, o.Gmina);
    if (!o.Ulica.empty()) p.addTextChild("Ulica", ns, o.Ulica);
    p.addTextChild("NrDomu", ns, o.Posesja);
    if (!o.Lokal.empty()) p.addTextChild("NrLokalu", ns, o.Lokal);
    p.addTextChild("Miejscowosc", ns, o.Miasto);
    p.addTextChild("KodPocztowy", ns, o.KodPoczt);
  } else {
    XmlElement z = a.addChild("AdresZagr", ns);
    z.addTextChild("KodKraju", ns, kodKraju);
    if (!o.KodPoczt.empty()) z.addTextChild("KodPocztowy", ns, o.KodPoczt);
    z.addTextChild("Miejscowosc", ns, o.Miasto);
    if (!o.Ulica.empty()) z.addTextChild("Ulica", ns, o.Ulica);
    if (!o.Posesja.empty()) z.addTextChild("NrDomu", ns, o.Posesja);
    if (!o.Lokal.empty()) z.addTextChild("NrLokalu", ns, o.Lokal);
  }
}

}  // namespace

// ---- codes of the ministry's lists -------------------------------------------------------

std::string TPitGL::GetKodKrajuPod() const { return KodKraju(FPod.Kraj); }
std::string TPitGL::GetKodKrajuMal() const { return KodKraju(FMal.Kraj); }
std::string TPitGL::GetKodUrzedu() const { return KodUrzedu(FUrzad); }

// ---- prefix choosers -------------------------------------------------------------------

int TPitGL::PrefiksPitB() const { return Pierwszy(FPrefiksy, {4, 6}); }
int TPitGL::PrefiksPitBR() const { return Pierwszy(FPrefiksy, {7, 9}); }
int TPitGL::PrefiksPitDS() const { return Pierwszy(FPrefiksy, {12, 14}); }
int TPitGL::PrefiksPitO() const { return Pierwszy(FPrefiksy, {27, 28, 29}); }
int TPitGL::PrefiksPitWZ() const { return Pierwszy(FPrefiksy, {36, 38}); }
int TPitGL::PrefiksPitSE() const { return Pierwszy(FPrefiksy, {33, 35}); }
int TPitGL::PrefiksPitPM() const { return Pierwszy(FPrefiksy, {30, 32}); }
int TPitGL::PrefiksPitIP() const { return Pierwszy(FPrefiksy, {19, 21}); }
int TPitGL::PrefiksPitZ() const { return Pierwszy(FPrefiksy, {42, 44, 45}); }
int TPitGL::PrefiksPitZG() const { return Pierwszy(FPrefiksy, {15, 16, 17, 18}); }
int TPitGL::PrefiksPitMIT() const { return Pierwszy(FPrefiksy, {24, 26}); }
int TPitGL::PrefiksPitNZI() const { return Pierwszy(FPrefiksy, {39, 40, 41}); }

// ---- namespaces on the root --------------------------------------------------------------

void TPitGL::XmlNamespaces(XmlElement root) const {
  if (!FNamespace.empty()) root.declareNamespace("", FNamespace);
  root.declareNamespace("etd", FNamespaceEtd);

  // A kind present whose prefix the schema does not declare (entry 0, or an entry the schema
  // leaves empty) gets no declaration: never an attribute without a name.
  auto deklaruj = [&](int k) {
    if (k <= 0 || k >= static_cast<int>(FPrefiksy.size())) return;
    // The table keeps the declaration's attribute name ("xmlns:zb36").
    const recPref& p = FPrefiksy[static_cast<std::size_t>(k)];
    const std::string_view nazwa = p.prefix;
    if (nazwa.size() > 6 && nazwa.substr(0, 6) == "xmlns:") root.declareNamespace(nazwa.substr(6), p.uri);
  };

  // One row per attachment kind of a person: presence of the taxpayer's and of the spouse's,
  // the chooser's entry (the taxpayer's; either person's in the years of one element kind for
  // both), the spouse's own entry in the years of an element kind per person (0: the chooser's
  // for either person), and whether the kind exists in the years of one element kind for both.
  struct Wiersz {
    bool pod, mal;
    int wpis;
    int wpisMal;
    bool wspolny;
  };
  const Wiersz wiersze[] = {
      {JestPitBPod(), JestPitBMal(), PrefiksPitB(), 5, true},
      {JestPitBRPod(), JestPitBRMal(), PrefiksPitBR(), 8, true},
      {JestPitDSPod(), JestPitDSMal(), PrefiksPitDS(), 13, true},
      {JestPitSEPod(), JestPitSEMal(), PrefiksPitSE(), 34, true},
      {JestPitZPod(), JestPitZMal(), PrefiksPitZ(), 43, true},
      {JestPitIPPod(), JestPitIPMal(), PrefiksPitIP(), 20, true},
      {JestPitMPod(), JestPitMMal(), 22, 23, true},
      {JestPitZGPod(), JestPitZGMal(), PrefiksPitZG(), 0, true},
      {JestPitMITPod(), JestPitMITMal(), PrefiksPitMIT(), 25, true},
      {JestPitNZIPod(), JestPitNZIMal(), PrefiksPitNZI(), 0, true},
      {JestPitWZPod(), JestPitWZMal(), PrefiksPitWZ(), 37, false},
      {JestPitPMPod(), JestPitPMMal(), PrefiksPitPM(), 31, true},
      {JestPitWZR(), false, 47, 0, false},
  };
  for (const Wiersz& w : wiersze) {
    if (!w.pod && !w.mal) continue;
    if (!ParametryRoku::Dla(FRok).ElementMalzonkaOsobno) {
      if (w.wspolny) deklaruj(w.wpis);
    } else if (w.wpisMal == 0) {
      deklaruj(w.wpis);
    } else {
      if (w.pod) deklaruj(w.wpis);
      if (w.mal) deklaruj(w.wpisMal);
    }
  }

  if (JestPit28B()) deklaruj(46);
  if (JestPitD()) deklaruj(10);
  if (JestPit2K()) deklaruj(11);
  if (JestPitO()) deklaruj(PrefiksPitO());
  if (JestKorekta() && PrzyczynaPodana()) deklaruj(3);
}

// ---- header and persons ----------------------------------------------------------------

void TPitGL::XmlNaglowek(XmlElement parent) const { XmlNaglowekWg(parent, {}); }

void TPitGL::XmlNaglowekWg(XmlElement parent, const TNaglowekXml& jak) const {
  const std::string& ns = FNamespace;
  XmlElement n = parent.addChild("Naglowek", ns);
  XmlElement kod = n.addChild("KodFormularza", ns);
  kod.setAttribute("kodPodatku", GetKodPodatku());
  kod.setAttribute("kodSystemowy", GetKodSystemowy());
  kod.setAttribute("rodzajZobowiazania", GetRodzajZobowiazania());
  kod.setAttribute("wersjaSchemy", GetWersjaSchemy());
  kod.addText(GetKodFormularza());
  n.addTextChild("WariantFormularza", ns, GetWariantFormularza());
  XmlElement cel = n.addChild("CelZlozenia", ns);
  if (jak.PozCelu) cel.setAttribute("poz", GetPozCelZlozenia());
  cel.addText(GetCelZlozZnak());
  n.addTextChild("Rok", ns, std::to_string(FRok + jak.PrzesuniecieRoku));
  n.addTextChild("KodUrzedu", ns, GetKodUrzedu());
}

void TPitGL::XmlPodmiot1(XmlElement parent) const { XmlPodmiot1Wg(parent, {}); }

void TPitGL::XmlPodmiot1BezAdresu(XmlElement parent) const {
  XmlPodmiot1Wg(parent, {.Adres = false, .NipJakZapisany = true});
}

void TPitGL::XmlPodmiot1Wg(XmlElement parent, const TPodmiot1Xml& jak) const {
  XmlElement p = parent.addChild("Podmiot1", FNamespace);
  p.setAttribute("rola", jak.Rola);
  OsobaFizyczna(p, FNamespace, FNamespaceEtd, FPod, jak.NipJakZapisany);
  if (jak.Adres) AdresZamieszkania(p, FNamespace, FPod, GetKodKrajuPod());
}

void TPitGL::XmlPodmiot2(XmlElement parent) const {
  XmlElement p = parent.addChild("Podmiot2", FNamespace);
  p.setAttribute("rola", "Małżonek");
  OsobaFizyczna(p, FNamespace, FNamespaceEtd, FMal);
  if (!SposobWdowa() && !AdresMalPusty()) AdresZamieszkania(p, FNamespace, FMal, GetKodKrajuMal());
}

bool TPitGL::JestNipPod() const { return JestNIP(FPod.NipPes); }
bool TPitGL::JestPeselPod() const { return JestPESEL(FPod.NipPes); }
bool TPitGL::JestNipMal() const { return JestNIP(FMal.NipPes); }
bool TPitGL::JestPeselMal() const { return JestPESEL(FMal.NipPes); }

// ---- box writers ---------------------------------------------------------------------

std::string TPitGL::GetKwotaXml(int n) const { return KwotaXmlWgTypu(GetTypPola(n), GetKwota(n)); }

std::string TPitGL::GetPozCelZlozenia() const { return ElementP(nr_Cel_Zlozenia()); }

std::string TPitGL::GetRodzKorektyStr() const {
  const int r = GetRodzKorekty();
  return r > 0 ? std::to_string(r) : std::string();
}

void TPitGL::XmlPozycja(int n, XmlElement parent) const {
  if (n < 1 || !GetXml(n)) return;
  parent.addTextChild(ElementP(n), FNamespace, GetKwotaXml(n));
}

void TPitGL::XmlPozycjaTekst(int n, const std::string& tekst, XmlElement parent) const {
  if (n < 1) return;
  parent.addTextChild(ElementP(n), FNamespace, tekst);
}

void TPitGL::XmlZaznacz(int n, XmlElement parent) const { XmlPozycjaTekst(n, "1", parent); }

void TPitGL::XmlZaznaczGdy(int n, bool flaga, XmlElement parent) const {
  if (flaga) XmlZaznacz(n, parent);
}

void TPitGL::XmlOPP(XmlElement parent) const {
  if (!JestOPP()) return;
  XmlPozycjaTekst(nr_KRS(), FNrKRS, parent);
  XmlPozycjaTekst(nr_Kwota_OPP(), Kwota1XML(KwotaOPP()), parent);
  if (!kalvar::trim(FCelSzczeg).empty()) XmlPozycjaTekst(nr_Cel_Szczeg(), FCelSzczeg, parent);
  XmlZaznaczGdy(nr_Zgoda_OPP(), OppZgoda, parent);
}

void TPitGL::XmlRachunek(XmlElement parent) const {
  XmlPozycjaTekst(nr_Posiad(), FPosiad, parent);
  // A foreign account: the bank's country and the SWIFT code inside the account-number box.
  if (!FBankKraj.empty() || !FSWIFT.empty()) {
    parent.addTextChild(ElementP(nr_Bank_Kraj()) + "A", FNamespace, KodKraju(FBankKraj));
    parent.addTextChild(ElementP(nr_IBAN()) + "_2", FNamespace, FSWIFT);
  }
  if (!FWaluta.empty()) XmlPozycjaTekst(nr_Waluta(), FWaluta, parent);
  parent.addTextChild(ElementP(nr_IBAN()) + "_1", FNamespace, FIBAN);
}

void TPitGL::XmlRodzKorekty(XmlElement parent) const {
  if (JestKorekta() && GetRodzKorekty() > 0) XmlPozycjaTekst(nr_Rodz_Korekty(), GetRodzKorektyStr(), parent);
}

void TPitGL::XmlDoliczenie(XmlElement parent) const {
  if (!JestDoliczenie()) return;
  XmlPozycjaTekst(nr_Doliczenia_Tytul(), FTytulDolicz, parent);
  XmlPozycja(nr_Doliczenia_Kwota(), parent);
}

void TPitGL::XmlPouczenia(XmlElement parent) const { parent.addTextChild("Pouczenia", FNamespace, "1"); }
void TPitGL::XmlPouczenie(XmlElement parent) const { parent.addTextChild("Pouczenie", FNamespace, "1"); }
void TPitGL::XmlOswiadczenie(XmlElement parent) const { parent.addTextChild("Oswiadczenie", FNamespace, "1"); }
