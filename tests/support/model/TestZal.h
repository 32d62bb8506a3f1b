#pragma once
// A small attachment version class used to test the attachment base: kind PIT/B (15) unless
// another kind is given (TTestZalRodzaju<kind> registers under any attachment kind), positions
// 1..40: 1-10 amounts (stored and loaded), 11 percent, 12 year, 13 months, 14 whole złoty,
// 20 computed (= 1 + 2, stored, never loaded), 30 an amount shown but not written to the XML.
// The surname of the person sits at position 3 for the verification's box numbers.
#include "model/Zalacznik.h"

class TTestZal : public TZalacznik {
 public:
  static const TCechyFormy Cechy;

  explicit TTestZal(std::uint8_t rodzaj = 15);

  int ObliczWywolan = 0;

  std::uint8_t GetRodzaj() const override { return rodzaj_; }
  bool GetDruk(int n) const override { return n >= 1 && n <= 40; }
  bool GetXml(int n) const override { return GetDruk(n) && n != 30; }
  void Oblicz() override;
  void Wczytaj(int id) override;
  void Weryfikuj() override;
  void XmlZalacznik(kalvar::XmlElement parent) override;
  void XmlPozycjeSzczegolowe(kalvar::XmlElement node) override;
  int nr_Nazwisko_Pod() const override { return 3; }
  void Zapisz();

 private:
  std::uint8_t rodzaj_;
};

// The test attachment under another kind, with a constructor the factory can call.
template <std::uint8_t Rodzaj>
class TTestZalRodzaju : public TTestZal {
 public:
  TTestZalRodzaju() : TTestZal(Rodzaj) {}
};
