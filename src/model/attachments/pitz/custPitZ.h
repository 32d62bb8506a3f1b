#pragma once
// TCustPitZ: the family of the PIT/Z models (the business income of a taxpayer who used the
// exemption for a start-up, attached to the PIT-36 family; each spouse files their own).
// Part B splits the business income of the person's PIT/B into the exempt and the non-exempt
// activity; part C is the addition made in the years after the exemption. Which part is in
// use follows the main return: every PIT-36S, PIT-36L and PIT-36LS fills part C; a PIT-36 of
// 2022 fills it when its box of the person says so, a PIT-36 of 2023 never.
//
// The revenue, costs, income and loss come from the person's PIT/B number 1 as it was stored,
// and the year of the exemption from the main return's stored box. The main returns read the
// totals of part B (22 to 26) or C (36 to 39) as this attachment stores them.
#include <array>

#include "model/Zalacznik.h"

class TCustPitZ : public TZalacznik {
 public:
  std::uint8_t GetRodzaj() const override { return kalvar::form::PITZ; }
  int nr_Nazwisko_Pod() const override { return 3; }

  // Part C is in use (else part B).
  bool GetDoliczenie() const { return FDoliczenie; }
  bool WypelniaCzescB() const { return !FDoliczenie; }
  bool WypelniaCzescC() const { return FDoliczenie; }
  int GetRokZwolnienia() const { return FRokZwolnienia; }
  // Revenue, costs, income and loss of the person's PIT/B number 1 (0 without one).
  Currency GetKwotaPitB(int i) const { return FKwotyPitB.at(static_cast<std::size_t>(i)); }

  // Header, the main return's choice and year, the PIT/B amounts, the entered amounts, then
  // the compute.
  void Wczytaj(int id) override;
  // The entered amounts and the carried totals, in one transaction.
  void Zapisz();
  void Oblicz() override;
  bool GetDruk(int n) const override;
  bool GetXml(int n) const override;
  void XmlZalacznik(kalvar::XmlElement parent) override;
  void XmlPodmiot1(kalvar::XmlElement node) override { XmlPodmiot1Nip(node); }
  void XmlPozycjeSzczegolowe(kalvar::XmlElement node) override;

 protected:
  explicit TCustPitZ(const TCechyFormy& cechy);

 private:
  void WczytajZGlownego();
  void WczytajPitB();
  // Part B.2 holds an entry; part B.4 is shown.
  bool CzescB2() const;
  bool CzescB4() const;

  bool FDoliczenie = false;
  int FRokZwolnienia = 0;
  std::array<Currency, 4> FKwotyPitB{};
};
