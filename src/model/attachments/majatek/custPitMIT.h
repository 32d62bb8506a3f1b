#pragma once
// TCustPitMIT: the family of the PIT/MIT models (fixed assets and the monthly tax base of the
// tax on them, attached to the PIT-36 family). Part B names up to five assets, each with its
// number of items; a person with more files further PIT/MIT, numbered 1, 2, 3 .... The monthly
// base of part C belongs to number 1 only, and number 1's declaration element carries the
// assets of every PIT/MIT of the person, as they were stored.
//
// Storage: the numbers and the monthly base in KWOTY, the names in TEKSTY.
#include <array>
#include <string>

#include "core/ParametryRoku.h"
#include "model/Zalacznik.h"

class TCustPitMIT : public TZalacznik {
 public:
  static constexpr int LiczbaSrodkow = 5;

  std::uint8_t GetRodzaj() const override { return kalvar::form::PITMIT; }
  int nr_Nazwisko_Pod() const override { return 6; }
  std::string GetKodSystemowy() const override { return "PITMIT (" + GetWariantFormularza() + ")"; }
  std::string GetWersjaSchemy() const override { return ParametryRoku::Dla(Rok).WersjaSchemyMajatku; }

  // The name of asset i (1..5): trimmed, upper case. Another i: the empty text, nothing set.
  const std::string& GetNazwa(int i) const;
  void SetNazwa(int i, const std::string& s);
  // The positions of asset i's name (a text) and number of items.
  static int nr_Nazwa(int i) { return i == 1 ? 9 : 2 * i + 19; }
  static int nr_Liczba(int i) { return nr_Nazwa(i) + 1; }
  // The monthly base of part C is this attachment's (it is number 1).
  bool JestCzescC() const { return Nr_Zal == 1; }

  void Wczytaj(int id) override;
  // The amounts and the names in one transaction.
  void Zapisz();
  bool GetDruk(int n) const override;
  void Weryfikuj() override;
  void XmlZalacznik(kalvar::XmlElement parent) override;
  void XmlPozycjeSzczegolowe(kalvar::XmlElement node) override;
  // "snazwa1" .. "snazwa5".
  bool GetZmienna(const std::string& nazwa, std::string& wartosc) const override;

 protected:
  explicit TCustPitMIT(const TCechyFormy& cechy);

 private:
  // A "P_B" row for each named asset of this attachment.
  void XmlSrodki(kalvar::XmlElement node) const;

  std::array<std::string, LiczbaSrodkow> FNazwy;
};
