/*
 * Sets up a taxpayer and address the tests reuse, and the holder that puts one test office in the
 * global office list while it lives.
 */
#include "support/model/TestPodatnik.h"

#include "core/dictionaries/defListy.h"

TUrzadTestowy::TUrzadTestowy() { ListaUrzedow = {kalvar::CodeEntry{Kod, Nazwa}}; }
// Clearing on destruction leaves the list empty again for the next test.
TUrzadTestowy::~TUrzadTestowy() { ListaUrzedow.clear(); }

void UstawPodatnika(TPitGL& m, const std::string& id) {
  m.SetNipPesPod(id);
  m.SetNazwisko(1, "NOWAK");
  m.SetImie(1, "ANNA");
  m.SetDataUr(1, *kalvar::Date::fromYmd(1944, 5, 14));
  m.SetUrzad(TUrzadTestowy::Nazwa);
}

void UstawAdresPolski(TPitGL& m) {
  m.SetKraj(1, "POLSKA");
  m.SetWojew(1, "ŁÓDZKIE");
  m.SetPowiat(1, "ŁÓDŹ");
  m.SetGmina(1, "ŁÓDŹ");
  m.SetPosesja(1, "1");
  m.SetMiasto(1, "ŁÓDŹ");
  m.SetKodPoczt(1, "90-001");
}
