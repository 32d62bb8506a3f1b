#pragma once
// TCustPitWZ: the family of PIT/WZ, the bad-debt attachment of the PIT-36 family: twelve
// sections B to M of receivables (B, D, F ...) and liabilities (C, E, G ...) from commercial
// transactions, two rows each. Taxpayer and spouse file their own; a person may file several.
// Names are stored upper-cased. A row of sections B to E may be ticked to go to PIT/IP instead
// of the main return: the ticks are kept for every row, but only a set with a PIT/IP for the
// person offers them.
#include "model/attachments/dlugi/DlugiZalacznika.h"

class TCustPitWZ : public TZalacznikDlugow {
 public:
  std::uint8_t GetRodzaj() const override { return kalvar::form::PITWZ; }
  // The set holds a PIT/IP of this attachment's person (known after the load).
  bool JestPitIP() const { return FJestPitIP; }

  void Wczytaj(int id) override;
  // The element of the taxpayer or the spouse; "Podmiot1" only under a PIT-36.
  void XmlZalacznik(kalvar::XmlElement parent) override;

 protected:
  TCustPitWZ(const TCechyFormy& cechy, const TCechyDlugow& dlugi) : TZalacznikDlugow(cechy, dlugi) {}

 private:
  bool FJestPitIP = false;
};
