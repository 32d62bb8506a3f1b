#pragma once
// TCustPitD: the family of the PIT/D models (housing deductions under acquired rights: the
// interest relief of part B.1, the housing expenses of parts B.2 and B.3, the housing savings
// of part C). Spouses file one PIT/D together, so it names both. Both versions share the
// positions, the compute with its remarks, the checks and the save; a version hands the
// family its TCechyPitD record.
//
// The amounts that the main return takes over are written to PRZENIES on every save, under
// NR_ZAL 1 and RODZ "P" whichever spouse they belong to; the main return applies its own caps.
#include <string>
#include <vector>

#include "model/Zalacznik.h"

struct TCechyPitD {
  // Positions 29 to 31 are printed whatever they hold (else only while part C.2 is in use);
  // the declaration carries them always.
  bool C2ZawszeDrukowana = false;
};

class TCustPitD : public TZalacznik {
 public:
  static constexpr int NrOpisRodzajow = 1300;
  // The housing-savings deduction of position 27 never exceeds 11,340.00 zł.
  static constexpr Currency LimitKasy = Currency(11340);

  std::uint8_t GetRodzaj() const override { return kalvar::form::PITD; }
  int nr_Nazwisko_Pod() const override { return 4; }
  int nr_Nazwisko_Mal() const override { return 7; }

  // The kinds of expenses of part B.2 (position 17), one entry a line.
  std::vector<std::string> RodzajeWydatkow;

  bool CzescB1Wypelniona() const;
  // Parts B.2 and B.3.
  bool CzescB2Wypelniona() const;
  bool CzescC2Wypelniona() const;

  void Wczytaj(int id) override;
  // Saves the whole attachment and its carried amounts in one transaction.
  void Zapisz();
  void ZapiszPrzeniesienia();
  void Oblicz() override;
  bool GetDruk(int n) const override;
  bool GetXml(int n) const override;
  void Weryfikuj() override;
  void XmlZalacznik(kalvar::XmlElement parent) override { XmlZalacznikOsob(parent, "Zalacznik_PIT_D"); }
  void XmlPodmiot1(kalvar::XmlElement node) override { XmlPodmiotRola(node, false); }
  void XmlPodmiot2(kalvar::XmlElement node) override { XmlPodmiotRola(node, true); }
  void XmlPozycjeSzczegolowe(kalvar::XmlElement node) override;
  bool GetZmienna(const std::string& nazwa, std::string& wartosc) const override;

 protected:
  TCustPitD(const TCechyFormy& cechy, const TCechyPitD& wersja);

 private:
  const TCechyPitD& FWersja;
};
