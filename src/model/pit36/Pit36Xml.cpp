// The PIT-36 declaration of both versions: the return's part under the root and its detailed
// elements in the order of the ministry's schema, which is not always the order of the boxes.
#include <string>

#include "core/XmlText.h"
#include "model/pit36/custPit36.h"

using kalvar::XmlElement;

void TCustPit36::TworzXml(XmlElement root) const {
  XmlNamespaces(root);
  XmlNaglowek(root);
  XmlPodmiot1(root);
  if (GetWspolnie()) XmlPodmiot2(root);
  XmlPozycjeSzczegolowe(root);
  XmlOswiadczenie(root);
}

bool TCustPit36::MaZalaczniki() const {
  // Every attachment the declaration counts goes with it: a PIT/IP, PIT/Z, PIT/SE, PIT/MIT,
  // PIT/PM or PIT/NZI without any of the others would otherwise be declared and not sent.
  return JestOrdZU() || JestPitB() || JestPitBR() || JestPitD() || JestPit2K() || JestPitDS() || JestPitO() ||
         JestPitM() || JestPitZG() || JestPitWZ() || JestPitIP() || JestPitZ() || JestPitSE() || JestPitMIT() ||
         JestPitPM() || JestPitNZI();
}

// The attachment counts of the declaration: how many persons have each kind (the ones the
// schema counts per set say so), the PIT/D indications and the residence certificates.
void TCustPit36::XmlZalacznikow(XmlElement poz) const {
  const TCechyPit36::TLiczbyZal& z = FWersja.LiczbyZal;
  auto osoby = [](bool pod, bool mal) { return (pod ? 1 : 0) + (mal ? 1 : 0); };
  auto liczba = [&](int n, int ile) {
    if (n > 0 && ile > 0) XmlPozycjaTekst(n, std::to_string(ile), poz);
  };
  liczba(z.PitB, osoby(JestPitBPod(), JestPitBMal()));
  liczba(z.PitBR, osoby(JestPitBRPod(), JestPitBRMal()));
  liczba(z.PitSE, osoby(JestPitSEPod(), JestPitSEMal()));
  liczba(z.PitZ, osoby(JestPitZPod(), JestPitZMal()));
  liczba(z.PitDS, osoby(JestPitDSPod(), JestPitDSMal()));
  liczba(z.PitIP, osoby(JestPitIPPod(), JestPitIPMal()));
  if (JestPitD()) {
    liczba(z.PitD, 1);
    if (JestPit2K()) liczba(z.Pit2K, 1);
  } else if (PitD_KtoPodany()) {
    // PIT/D filed with another return: who files it, with which form, and the note.
    XmlPozycjaTekst(Poz(542), GetPitD_KtoStr(), poz);
    XmlPozycjaTekst(Poz(543), GetPitD_FormStr(), poz);
    if (PitD_InfoPodane()) XmlPozycjaTekst(Poz(544), GetPitD_Info(), poz);
  }
  liczba(z.PitM, osoby(JestPitMPod(), JestPitMMal()));
  liczba(z.PitO, JestPitO() ? 1 : 0);
  liczba(z.PitZG, LiczbaPitZG());
  liczba(z.PitMIT, LiczbaPitMIT() > 0 ? osoby(JestPitMITPod(), JestPitMITMal()) : 0);
  liczba(z.PitWZ, osoby(JestPitWZPod(), JestPitWZMal()));
  liczba(z.PitPM, osoby(JestPitPMPod(), JestPitPMMal()));
  liczba(z.PitNZI, JestPitNZI() ? LiczbaPitNZI() : 0);
  if (GetKwota(nr_Certyfikaty()).raw() > 0) XmlPozycjaTekst(nr_Certyfikaty(), GetKwotaXml(nr_Certyfikaty()), poz);
}

void TCustPit36::XmlPozycjeSzczegolowe(XmlElement parent) const {
  const bool wspolnie = GetWspolnie();
  XmlElement poz = parent.addChild("PozycjeSzczegolowe", GetNamespace());
  auto tekst = [&](int n, const char* przyrostek, const std::string& t) {
    poz.addTextChild(ElementP(n) + przyrostek, GetNamespace(), t);
  };
  auto kwadraty = [&](std::initializer_list<int> l) {
    for (int n : l) XmlZaznaczGdy(n, GetKwadrat(n), poz);
  };
  // Of two ticks the older form allows one: the first when set, else the second.
  auto jeden = [&](int a, int b) {
    if (GetKwadrat(a))
      XmlZaznacz(a, poz);
    else
      XmlZaznaczGdy(b, GetKwadrat(b), poz);
  };
  // Box elements of the boxes a30..b30 of version 30 that the version has.
  auto pozycje = [&](int a30, int b30) {
    for (int n = a30; n <= b30; ++n) XmlPozycja(Poz(n), poz);
  };
  auto pola = [&](std::initializer_list<int> l30) {
    for (int n30 : l30) XmlPozycja(Poz(n30), poz);
  };

  // Parts B and C: the filing method, art. 29 ust. 4, the correction's kind, the ticks.
  XmlPozycjaTekst(6, GetSposobStr(), poz);
  XmlZaznaczGdy(7, Art29Pod, poz);
  XmlZaznaczGdy(8, Art29Mal, poz);
  XmlRodzKorekty(poz);
  if (FWersja.KwadratyWykluczone)
    kwadraty({36, 44, 37, 45, 38, 39});
  else
    kwadraty({36, 37});
  // The exemption year, with its tick also when only the year is given.
  for (int o = 0; o < 2; ++o) {
    const int kwadrat = FWersja.KwadratRokuZwolnienia + o;
    const int rok = o == 0 ? RokZwol_Pod() : RokZwol_Mal();
    if (!GetKwadrat(kwadrat) && rok < 1) continue;
    XmlZaznacz(kwadrat, poz);
    tekst(nr_Rok_Zwol_Pod(), o == 0 ? "_1" : "_2", std::to_string(rok));
  }
  if (FWersja.KwadratyWykluczone) {
    kwadraty({42, 43, 46, 47});
    jeden(48, 50);
    jeden(49, 51);
    kwadraty({52, 53});
    jeden(54, 56);
    jeden(55, 57);
    for (int n = 58; n <= 69; ++n) XmlZaznaczGdy(n, GetKwadrat(n), poz);
  } else {
    kwadraty({40, 41, 42, 43, 44, 45, 46, 48, 47, 49, 50, 51, 52, 54, 53, 55, 56, 57});
  }

  // Part D of each person: young persons, internships, working seniors, return, families of
  // four or more, then the exempt revenue.
  const int d = FWersja.KwadratyD_Od, e = Poz(79);
  for (int o = 0; o < 2; ++o) {
    XmlZaznaczGdy(d + o, GetKwadrat(d + o), poz);
    XmlPozycja(e + 4 + o, poz);
    kwadraty({d + 6 + o, d + 2 + o, d + 4 + o});
    for (int k : {0, 2, 6, 8}) XmlPozycja(e + k + o, poz);
  }

  // Part E and the minor children's income.
  pozycje(89, 212);
  if (JestPitMPod()) pola({213, 215});
  if (JestPitMMal()) pola({214, 216});

  // Part F: the sources of losses with their amounts.
  for (int o = 0; o < (wspolnie ? 2 : 1); ++o) {
    const int straty = o == 0 ? nr_Straty_Pod() : nr_Straty_Mal();
    const std::string& zrodlo = GetZrodloStratOsoby(o + 1);
    if (zrodlo.empty() && !GetXml(straty)) continue;
    tekst(nr_Zrodlo_Strat(), o == 0 ? "_1" : "_2", zrodlo);
    XmlPozycjaTekst(straty, GetKwotaXml(straty), poz);
  }
  pozycje(220, 247);
  pola({248, 250, 252, 254});
  if (wspolnie) pola({249, 251, 253, 255});
  pozycje(256, 306);
  XmlDoliczenie(poz);
  pozycje(309, 319);
  XmlZaliczki(0, poz);
  if (wspolnie) XmlZaliczki(1, poz);
  pozycje(424, 442);
  // Exactly one of the payment boxes: the overpayment, or the amount to pay even when 0.
  const int platnosc = GetKwota(nr_Nadplata()).raw() > 0 ? nr_Nadplata() : nr_Do_Zaplaty();
  XmlPozycjaTekst(platnosc, GetKwotaXml(platnosc), poz);
  pola({444, 446});
  pozycje(447, 519);

  if (JestOPP()) XmlOPP(poz);
  if (!GetDodatInfo().empty()) XmlPozycjaTekst(nr_Dodat_Info(), GetDodatInfo(), poz);
  XmlZalacznikow(poz);
  if (RachunekPodany()) {
    const int zgl = Poz(545);
    if (OsobaZglPod) tekst(zgl, "_1", "1");
    if (OsobaZglMal) tekst(zgl, "_2", "1");
    XmlRachunek(poz);
  }
  if (KdrPod) tekst(Poz(550), "_1", "1");
  if (KdrMal) tekst(Poz(550), "_2", "1");
}
