#pragma once
// TCustPit39: the family of the PIT-39 models (income from the sale of real estate and
// property rights, taxed at 19%). The family loads and saves the return, reads the sums of the
// taxpayer's PIT/ZG once while loading and writes the return's part of the declaration; the
// version (TPit39_12) computes, verifies, prints and writes its detailed elements.
//
// Boxes 20, 21 and 22 are split: the box shows the hand-typed part (its second value, the only
// part stored) plus what the taxpayer's PIT/ZG carry. A PIT/ZG changed while the return is open
// reaches these boxes at the next load.
#include "model/PitGL.h"

// The sums over the taxpayer's PIT/ZG of the row that feeds section C.
struct TKwotyZG39 {
  Currency ZG_Przych;
  Currency ZG_Koszty;
  Currency ZG_Amortyz;  // depreciation write-offs
  Currency ZG_Podatek;  // tax paid abroad
};

class TCustPit39 : public TPitGL {
 public:
  std::uint8_t GetRodzaj() const override { return 10; }

  // The set's header, its boxes and the hand-typed parts, the PIT/ZG sums, the compute, then
  // the public-benefit data.
  void Wczytaj(int id) override;
  // Saves the whole return in one transaction.
  void Zapisz();
  // Reads the PIT/ZG sums of the loaded set (0 when the taxpayer has none).
  void WczytajSumyZG();
  const TKwotyZG39& KwotyZG() const { return FKwotyZG; }

  // The return's part of the declaration under the root "Deklaracja".
  void TworzXml(kalvar::XmlElement root) const override;
  // Whether the declaration gets a "Zalaczniki" element.
  bool MaZalaczniki() const override;

 protected:
  explicit TCustPit39(const TCechyFormy& cechy) : TPitGL(cechy) {}

 private:
  TKwotyZG39 FKwotyZG;
};
