#pragma once
// TCustDSF: the family of the DSF-1 models (the solidarity levy: 4% of income above
// 1,000,000 zł, less tax paid abroad). The levy is due in the calendar year after the tax year,
// so the declaration and the printout carry that year. The filer is identified by NIP or PESEL,
// with the residence address, in the role of the person filing. The family does the work; a
// version hands its traits and box numbers.
#include "model/PitGL.h"

class TCustDSF : public TPitGL {
 public:
  std::uint8_t GetRodzaj() const override { return 12; }

  // The boxes of the computation.
  virtual int nr_Dochod() const = 0;            // total income
  virtual int nr_Art30f() const = 0;            // amounts under art. 30f(5)
  virtual int nr_Skladki() const = 0;           // deductible contributions
  virtual int nr_Dochod_Po_Odliczeniu() const = 0;
  virtual int nr_Podstawa() const = 0;          // base of the levy, whole złoty
  virtual int nr_Danina() const = 0;            // 4% of the base
  virtual int nr_Podatek_Zagr() const = 0;      // tax paid abroad

  // The family's load, then the compute.
  void Wczytaj(int id) override;
  // Saves the header, the address and the entered amounts in one transaction.
  void Zapisz();
  void Oblicz() override;

  // The taxpayer's data and address; the levy has no checks of its own.
  void Weryfikuj() override;

  // The entered reductions and the tax paid abroad only when filled; the rest always.
  bool GetDruk(int n) const override;
  bool GetXml(int n) const override { return GetDruk(n); }
  void TworzXml(kalvar::XmlElement root) const override;
  // The common header with the year the levy is due.
  void XmlNaglowek(kalvar::XmlElement parent) const override;
  void XmlPodmiot1Skladajacy(kalvar::XmlElement parent) const;
  void XmlPozycjeSzczegolowe(kalvar::XmlElement root) const override;

  // "srok": the year the levy is due; "sskresl_dsf": the caption of box 1 struck through by the
  // identifier's length.
  bool GetZmienna(const std::string& nazwa, std::string& wartosc) const override;

  // The year the levy is due: the tax year + 1.
  int RokDaniny() const { return GetRokPodatkowy() + 1; }

 protected:
  explicit TCustDSF(const TCechyFormy& cechy) : TPitGL(cechy) {}
};
