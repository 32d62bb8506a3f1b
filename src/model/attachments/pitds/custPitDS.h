#pragma once
// TCustPitDS: the family of the PIT/DS models (income from special branches of agricultural
// production kept in books, attached to PIT-36 and PIT-36L). Part B holds three branch units
// run alone, part C three run with others (with the taxpayer's share), part D the person's
// totals over every PIT/DS: each attachment stores its own revenue and costs in PITDS_PRZYCH
// when it is saved, and number 1 adds those of the others to its own. Number 1's declaration
// element lists the units of every PIT/DS of the person, as they were stored.
//
// Storage: the amounts in KWOTY, the units' place, kind and branch number in TEKSTY.
#include <array>
#include <string>

#include "model/Zalacznik.h"
#include "model/attachments/pitbr/TypyPitBR.h"

class TCustPitDS : public TZalacznik {
 public:
  static constexpr int LiczbaDzialow = 3;

  std::uint8_t GetRodzaj() const override { return kalvar::form::PITDS; }
  int nr_Nazwisko_Pod() const override { return 4; }

  // Unit k (1..3) of part B or C; std::out_of_range for another k.
  TDzial_Spec& GetDzialIndyw(int k) { return FIndyw.at(static_cast<std::size_t>(k - 1)); }
  const TDzial_Spec& GetDzialIndyw(int k) const { return FIndyw.at(static_cast<std::size_t>(k - 1)); }
  TDzial_Spec& GetDzialWspol(int k) { return FWspol.at(static_cast<std::size_t>(k - 1)); }
  const TDzial_Spec& GetDzialWspol(int k) const { return FWspol.at(static_cast<std::size_t>(k - 1)); }
  // The first position of unit k: its place (a text); kind, number, size ... follow.
  static int nr_Indyw(int k) { return k == 1 ? 7 : 29 + 7 * (k - 2); }
  static int nr_Wspol(int k) { return k == 1 ? 14 : 43 + 11 * (k - 2); }

  void Wczytaj(int id) override;
  // The attachment and its PITDS_PRZYCH row in one transaction.
  void Zapisz();
  void Oblicz() override;
  bool GetDruk(int n) const override;
  void Weryfikuj() override;
  void XmlZalacznik(kalvar::XmlElement parent) override;
  void XmlPodmiot1(kalvar::XmlElement node) override { XmlPodmiot1Nip(node); }
  void XmlPozycjeSzczegolowe(kalvar::XmlElement node) override;
  // "si1miejsce", "si1rodzaj", "si1numer" ... for part B, "sw1miejsce" ... for part C.
  bool GetZmienna(const std::string& nazwa, std::string& wartosc) const override;

 protected:
  explicit TCustPitDS(const TCechyFormy& cechy);

 private:
  void XmlDzialyIndyw(kalvar::XmlElement node) const;
  void XmlDzialyWspol(kalvar::XmlElement node) const;

  std::array<TDzial_Spec, LiczbaDzialow> FIndyw, FWspol;
  // The revenue and costs the person's other PIT/DS stored at their last save, read at the load.
  Currency FPrzychInnych, FKosztyInnych;
};
