/*
 * Loads, saves, checks and writes the PIT-OP statement for every version. Part C is held in the
 * base's public-benefit fields and part D in Wycofanie, a logical tick stored under the version's
 * nr_Wycofanie box. CzescC decides from the organisation's data whether part C is in use, and both
 * Weryfikuj and XmlPozycjeSzczegolowe branch on that answer. Phone and e-mail are loaded and saved
 * only when the version numbers their box above 0.
 */
#include "model/basic/custPitOP.h"

#include "core/checks/NumeryPol.h"
#include "core/storage/rw.h"
#include "platform/Text.h"

bool TCustPitOP::CzescC() const { return !GetNrKRS().empty() || !GetCelSzczeg().empty() || OppZgoda; }

bool TCustPitOP::GetZnacznik(const std::string& nazwa) const {
  if (nazwa == "bCofniecie") return Wycofanie;
  return TPitGL::GetZnacznik(nazwa);
}

void TCustPitOP::Wczytaj(int id) {
  TPitGL::Wczytaj(id);
  WczytajOPP();
  WczytajPelnomocnik();
  // The withdrawal tick is kept among the set's logical values, so that store is opened only
  // around this single read and closed right after it.
  rw().OpenLogiczne(id);
  Wycofanie = rw().ReadZazn(id, nr_Wycofanie(), 0);
  rw().CloseLogiczne();
  if (nr_Telefon() > 0) WczytajTelefon();
  if (nr_Email() > 0) WczytajEmail();
  EndUpdate();  // nothing to compute
}

void TCustPitOP::Zapisz() {
  ZapiszSprawdzajac([this] {
    ZapiszNaglowek();
    ZapiszOPP();
    ZapiszPelnomocnik();
    rw().OpenLogiczne(GetId());
    rw().WriteZazn(GetId(), nr_Wycofanie(), 0, Wycofanie);
    rw().CloseLogiczne();
    if (nr_Telefon() > 0) ZapiszTelefon();
    if (nr_Email() > 0) ZapiszEmail();
  });
}

void TCustPitOP::Weryfikuj() {
  WeryfikujStart();
  WeryfikujPodatnika();
  const bool c = CzescC();
  // If neither part is filled, one error is placed on the KRS box and the checks stop. A statement
  // that holds only the withdrawal tick passes with no further finding.
  if (!c && !Wycofanie) {
    DodajBlad(nr_KRS(), "Należy wypełnić część C. lub D.");
    return;
  }
  // With part C in use, an empty KRS and a KRS that fails its check give different messages. A
  // tick in part D as well adds a second error on the withdrawal box.
  if (c) {
    if (GetNrKRS().empty())
      DodajBlad(nr_KRS(), "Numer KRS nie podany");
    else if (!SprawdzKRS(GetNrKRS()))
      DodajBlad(nr_KRS(), "Błędny numer KRS");
    if (Wycofanie) DodajBlad(nr_Wycofanie(), "Gdy wypełniono część C. nie wypełnia się części D.");
  }
}

void TCustPitOP::TworzXml(kalvar::XmlElement root) const {
  XmlNamespaces(root);
  XmlNaglowek(root);
  XmlPodmiot1OP(root);
  XmlPozycjeSzczegolowe(root);
  XmlPouczenie(root);
}

// The header is built without the purpose-of-filing box.
void TCustPitOP::XmlNaglowek(kalvar::XmlElement parent) const { XmlNaglowekWg(parent, {.PozCelu = false}); }

void TCustPitOP::XmlPodmiot1OP(kalvar::XmlElement parent) const { XmlPodmiot1Wg(parent, {.Adres = false}); }

void TCustPitOP::XmlPozycjeSzczegolowe(kalvar::XmlElement root) const {
  kalvar::XmlElement poz = root.addChild("PozycjeSzczegolowe", GetNamespace());
  if (CzescC()) {
    XmlPozycjaTekst(nr_KRS(), GetNrKRS(), poz);  // also empty: the verification reports it
    if (!kalvar::trim(GetCelSzczeg()).empty()) XmlPozycjaTekst(nr_Cel_Szczeg(), GetCelSzczeg(), poz);
    XmlZaznaczGdy(nr_Zgoda_OPP(), OppZgoda, poz);
    // A version without the box (nr_Dodat_Info -1) writes nothing, whatever text the set holds.
    if (!kalvar::trim(GetDodatInfo()).empty()) XmlPozycjaTekst(nr_Dodat_Info(), GetDodatInfo(), poz);
  }
  // The tick is passed whatever CzescC says, so a statement with both parts reaches the
  // declaration as it stands.
  XmlZaznaczGdy(nr_Wycofanie(), Wycofanie, poz);
  // Tested on the raw text: a phone of blanks is written as it stands.
  if (!GetTelefon().empty()) XmlPozycjaTekst(nr_Telefon(), GetTelefon(), poz);
  if (!GetEmail().empty()) XmlPozycjaTekst(nr_Email(), GetEmail(), poz);
}
