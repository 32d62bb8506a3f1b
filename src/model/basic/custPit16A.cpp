/*
 * Handles the PIT-16A family, whose boxes are all entered by the user: two per month, the paid
 * contribution followed by the deducted one. Load and save move the header, the twelve pairs and
 * the proxy. The checks warn month by month. Print and XML both keep a box only when its month has
 * either amount, and the XML writes the pairs in month order.
 */
#include "model/basic/custPit16A.h"

#include "core/Bledy.h"
#include "core/XmlText.h"
#include "core/checks/errModule.h"

int TCustPit16A::Miesiac(int n) const {
  for (int m = 1; m <= 12; ++m)
    if (n == nr_Skladka_Mies(m) || n == nr_Skladka_Odl_Mies(m)) return m;
  return 0;
}

bool TCustPit16A::SkladkaPodana_Mies(int m) const {
  return GetWypelniona(nr_Skladka_Mies(m)) || GetWypelniona(nr_Skladka_Odl_Mies(m));
}

void TCustPit16A::Wczytaj(int id) {
  TPitGL::Wczytaj(id);
  WczytajPelnomocnik();
  EndUpdate();  // nothing to compute: the boxes are the user's own
}

void TCustPit16A::Zapisz() {
  ZapiszSprawdzajac([this] {
    ZapiszNaglowek();  // the taxpayer's data included
    ZapiszKwoty();
    ZapiszPelnomocnik();
  });
}

void TCustPit16A::Weryfikuj() {
  WeryfikujStart();
  WeryfikujPodatnika();
  for (int m = 1; m <= 12; ++m) {
    const int odl = nr_Skladka_Odl_Mies(m);
    // The comparison uses raw amounts, so an empty paid box reads as 0 and any positive deducted
    // amount in that month warns.
    if (GetKwota(odl).raw() > GetKwota(nr_Skladka_Mies(m)).raw()) {
      Blad = TBlad{.NrPola = odl, .OpisNR = std::to_string(odl),
                   .OpisBL = "Odliczona składka jest większa od składki zapłaconej"};
      // A warning is added for each month that fails, so several months give several entries, each
      // pointing at that month's deducted box.
      AddOstrzez(Blad);
    }
  }
}

bool TCustPit16A::GetDruk(int n) const {
  // The 0 returned for a box outside the months falls through to the unhandled-box report.
  if (const int m = Miesiac(n)) return SkladkaPodana_Mies(m);
  MsgBrakObslugiPoz(GetSymbolWersja(), "GetDruk", n);
  return false;
}

void TCustPit16A::TworzXml(kalvar::XmlElement root) const {
  XmlNamespaces(root);
  XmlNaglowek(root);
  XmlPodmiot1BezAdresu(root);
  XmlPozycjeSzczegolowe(root);
  XmlPouczenie(root);
}

void TCustPit16A::XmlPozycjeSzczegolowe(kalvar::XmlElement root) const {
  kalvar::XmlElement poz = root.addChild("PozycjeSzczegolowe", GetNamespace());
  // Each month writes the paid box before the deducted one. A month with neither box filled writes
  // nothing.
  for (int m = 1; m <= 12; ++m)
    for (int n : {nr_Skladka_Mies(m), nr_Skladka_Odl_Mies(m)})
      // By name alone: the declaration's default namespace.
      if (GetXml(n)) poz.addChild(ElementP(n)).addText(GetKwotaXml(n));
}
