#pragma once
// TCustPit38: the family of the PIT-38 models (income from capital gains: securities and
// shares in section C, virtual currencies in section E, each taxed at the rate the user
// enters). The family loads and saves the return, reads the sums of the taxpayer's PIT/ZG once
// while loading and writes the return's part of the declaration; the version (TPit38_16)
// computes, verifies, prints and writes its detailed elements.
//
// Boxes 22, 23, 34 and 35 are split: the box shows the hand-typed part (its second value, the
// only part stored) plus what the taxpayer's PIT/ZG carry. A PIT/ZG changed while the return is
// open reaches these boxes at the next load.
#include "model/PitGL.h"

// The sums over the taxpayer's PIT/ZG: row A feeds section C, row B section E.
struct TKwotyZG38 {
  Currency ZG_Przych_A;
  Currency ZG_Koszty_A;
  Currency ZG_Podatek_A;  // tax paid abroad on the income of row A
  Currency ZG_Przych_B;
  Currency ZG_Koszty_B;
  Currency ZG_Podatek_B;
};

class TCustPit38 : public TPitGL {
 public:
  std::uint8_t GetRodzaj() const override { return 9; }

  // The set's header, its boxes and the hand-typed parts, the PIT/ZG sums, the compute, then
  // the public-benefit data.
  void Wczytaj(int id) override;
  // Saves the whole return in one transaction.
  void Zapisz();
  // Reads the PIT/ZG sums of the loaded set (0 when it has none).
  void WczytajSumyZG();
  const TKwotyZG38& KwotyZG() const { return FKwotyZG; }

  // The tax due that bounds the public-benefit amount: sections D and F together.
  Currency PodatekNalezny() const override;

  // The return's part of the declaration under the root "Deklaracja".
  void TworzXml(kalvar::XmlElement root) const override;
  // Whether the declaration gets a "Zalaczniki" element.
  bool MaZalaczniki() const override;

 protected:
  explicit TCustPit38(const TCechyFormy& cechy) : TPitGL(cechy) {}
  // The save steps, run inside the one transaction of Zapisz; a version adds its own.
  virtual void ZapiszKroki();

 private:
  TKwotyZG38 FKwotyZG;
};
