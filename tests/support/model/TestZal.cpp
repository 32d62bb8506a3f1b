/*
 * Defines the test attachment TTestZal: its traits, its box layout, a compute of box 20, a check
 * of boxes 1 and 20, and an XML section with a header, the first person and selected positions.
 */
#include "support/model/TestZal.h"

const TCechyFormy TTestZal::Cechy{
    .PierwszaPoz = 1,
    .OstatniaPoz = 40,
    .KodFormularza = "PIT/B",
    .WariantFormularza = "21",
};

// The kind is stored, so GetRodzaj reports whatever kind a TTestZalRodzaju subclass passes.
TTestZal::TTestZal(std::uint8_t rodzaj) : TZalacznik(Cechy), rodzaj_(rodzaj) {
  UstawPola({
      {.Od = 1, .Do = 10, .Rodzaj = 1, .TypPola = tpKwota, .Flagi = fpZapisOdczyt},
      {.Od = 11, .TypPola = tpProcent},
      {.Od = 12, .TypPola = tpRok},
      {.Od = 13, .TypPola = tpMiesiace},
      {.Od = 14, .TypPola = tpZlote},
      {.Od = 20, .Rodzaj = 1, .TypPola = tpKwota, .Flagi = fpZapis},
      {.Od = 30, .TypPola = tpKwota},
  });
}

void TTestZal::Oblicz() {
  ++ObliczWywolan;
  BeginUpdate();
  // Box 20 is the raw sum of boxes 1 and 2: 5.00 and −7.00 give −2.00, which Weryfikuj then
  // reports as negative.
  SetKwota(20, Currency::fromRaw(GetKwota(1).raw() + GetKwota(2).raw()));
  EndUpdate();
}

void TTestZal::Wczytaj(int id) {
  TZalacznik::Wczytaj(id);
  WczytajKwoty();
  Oblicz();
}

// Position 1 must be filled; position 20 may not be negative.
void TTestZal::Weryfikuj() {
  // The base checks run first, so their findings come before these two.
  TZalacznik::Weryfikuj();
  if (!GetWypelniona(1)) {
    // Blad is filled before DodajBlad, so the member keeps the last finding.
    Blad = TBlad{.NrPola = 1, .OpisNR = "1", .OpisBL = "Kwota nie podana"};
    DodajBlad(Blad);
  }
  if (GetKwota(20).raw() < 0) {
    Blad = TBlad{.NrPola = 20, .OpisNR = "20", .OpisBL = "Kwota ujemna"};
    DodajBlad(Blad);
  }
}

void TTestZal::XmlZalacznik(kalvar::XmlElement parent) {
  kalvar::XmlElement z = parent.addChild(GetElementXml(), Namespace);
  XmlNaglowek(z);
  XmlPodmiot1(z);
  XmlPozycjeSzczegolowe(z);
}

void TTestZal::XmlPozycjeSzczegolowe(kalvar::XmlElement node) {
  kalvar::XmlElement p = node.addChild("PozycjeSzczegolowe", Namespace);
  for (int n : {1, 2, 11, 12, 20, 30}) XmlPozycja(n, p);
  // The text of position 31 holds & and <, which the writer has to escape.
  XmlPozycjaTekst(31, "OPIS & <INNY>", p);
}

void TTestZal::Zapisz() {
  // Only the amounts are saved, in one transaction.
  TPitGL::ZapiszWJednejTransakcji([this] { ZapiszKwoty(); });
}
