// The PIT-38 family: load and save, the PIT/ZG sums and the return's part of the declaration.
#include "model/basic/custPit38.h"

#include "core/dictionaries/Pozycje.h"
#include "core/storage/dm.h"

// WczytajSumyZG runs before Oblicz, so the compute already sees this load's PIT/ZG sums in the
// split boxes 22, 23, 34 and 35 and never works from the previous set's sums.
void TCustPit38::Wczytaj(int id) {
  TPitGL::Wczytaj(id);
  WczytajPola2();
  WczytajSumyZG();
  Oblicz();
  WczytajOPP();
  WczytajPelnomocnik();
}

void TCustPit38::Zapisz() {
  // The steps run through the virtual ZapiszKroki, so a version that appends steps still saves
  // inside this one transaction.
  ZapiszSprawdzajac([this] { ZapiszKroki(); });
}

// There is no step for the PIT/ZG sums: they are read again from the attachments on every load.
void TCustPit38::ZapiszKroki() {
  ZapiszNaglowek();
  ZapiszAdresPod();
  ZapiszKwoty();
  ZapiszPola2();
  ZapiszOPP();
  ZapiszPelnomocnik();
}

void TCustPit38::WczytajSumyZG() {
  // The sums are reset first, so a set without PIT/ZG, or a reload of another set, starts from
  // zeros.
  FKwotyZG = TKwotyZG38{};
  if (!JestPitZG()) return;
  // The PIT/ZG box numbers depend on the tax year. Each row, A and B, gives an income box, from
  // which revenue and costs are read, and a separate tax box.
  const int rok = GetRokPodatkowy();
  const int dochodA = poz_PitZG_38_Dochod_A(rok);
  const int podatekA = poz_PitZG_38_Podatek_A(rok);
  const int dochodB = poz_PitZG_38_Dochod_B(rok);
  const int podatekB = poz_PitZG_38_Podatek_B(rok);
  // Only the taxpayer's attachments: the return has no spouse part.
  TKwotyPominiete p;
  for (const recZalaczRow& z : dm().ZalaczWgSymb(GetId(), "PIT/ZG", "P")) {
    DodajDoSumy(FKwotyZG.ZG_Przych_A, PrzychodZG(z.Pit_Id, dochodA, &p));
    DodajDoSumy(FKwotyZG.ZG_Koszty_A, KosztyZG(z.Pit_Id, dochodA, &p));
    DodajDoSumy(FKwotyZG.ZG_Podatek_A, WczytajKwote(z.Pit_Id, podatekA, &p));
    DodajDoSumy(FKwotyZG.ZG_Przych_B, PrzychodZG(z.Pit_Id, dochodB, &p));
    DodajDoSumy(FKwotyZG.ZG_Koszty_B, KosztyZG(z.Pit_Id, dochodB, &p));
    DodajDoSumy(FKwotyZG.ZG_Podatek_B, WczytajKwote(z.Pit_Id, podatekB, &p));
  }
  // The amounts that were skipped are collected in p across all attachments and reported once
  // here.
  p.Zglos();
}

// Box 33 (section D) and box 43 (section F) are added on their raw values.
Currency TCustPit38::PodatekNalezny() const { return Currency::fromRaw(GetKwota(33).raw() + GetKwota(43).raw()); }

void TCustPit38::TworzXml(kalvar::XmlElement root) const {
  XmlNamespaces(root);
  XmlNaglowek(root);
  XmlPodmiot1(root);
  XmlPozycjeSzczegolowe(root);
  XmlPouczenia(root);
}

bool TCustPit38::MaZalaczniki() const { return JestOrdZU() || JestPitZG(); }
