// The PIT-39 family: load and save, the PIT/ZG sums and the return's part of the declaration.
#include "model/basic/custPit39.h"

#include "core/dictionaries/Pozycje.h"
#include "core/storage/dm.h"

// The PIT/ZG sums are read before Oblicz, so the split boxes 20 to 22 are computed with the sums
// of this set.
void TCustPit39::Wczytaj(int id) {
  TPitGL::Wczytaj(id);
  WczytajPola2();
  WczytajSumyZG();
  Oblicz();
  WczytajOPP();
  WczytajPelnomocnik();
}

void TCustPit39::Zapisz() {
  ZapiszSprawdzajac([this] {
    ZapiszNaglowek();
    ZapiszAdresPod();
    ZapiszKwoty();
    ZapiszPola2();
    ZapiszOPP();
    ZapiszPelnomocnik();
  });
}

// The sums are reset before the gate, so a set without the taxpayer's PIT/ZG leaves all four at
// zero.
void TCustPit39::WczytajSumyZG() {
  FKwotyZG = TKwotyZG39{};
  if (!JestPitZGPod()) return;
  const int rok = GetRokPodatkowy();
  const int dochod = poz_PitZG_39_Dochod(rok);
  const int podatek = poz_PitZG_39_Podatek(rok);
  TKwotyPominiete p;
  for (const recZalaczRow& z : dm().ZalaczWgSymb(GetId(), "PIT/ZG", "P")) {
    DodajDoSumy(FKwotyZG.ZG_Przych, PrzychodZG(z.Pit_Id, dochod, &p));
    DodajDoSumy(FKwotyZG.ZG_Koszty, KosztyZG(z.Pit_Id, dochod, &p));
    // Depreciation comes from the same income row as revenue and costs, and the foreign tax from
    // its own box.
    DodajDoSumy(FKwotyZG.ZG_Amortyz, AmortyzZG(z.Pit_Id, dochod, &p));
    DodajDoSumy(FKwotyZG.ZG_Podatek, WczytajKwote(z.Pit_Id, podatek, &p));
  }
  // Every amount skipped over all the attachments is reported in a single call.
  p.Zglos();
}

void TCustPit39::TworzXml(kalvar::XmlElement root) const {
  XmlNamespaces(root);
  XmlNaglowek(root);
  XmlPodmiot1(root);
  XmlPozycjeSzczegolowe(root);
  XmlPouczenia(root);
}

bool TCustPit39::MaZalaczniki() const { return JestOrdZU() || JestPitZG(); }
