#pragma once
// TCustPitPM: the family of the PIT/PM models (the market value of assets taken temporarily
// out of Poland, attached to the PIT-36 family). Part B has five rows, each the country, the
// kind of asset, the date it left, its value, and the date it came back or is expected back.
// A person with more assets files further PIT/PM, numbered 1, 2, 3 ...; number 1's declaration
// element carries the rows of every PIT/PM of the person, as they were stored.
//
// Storage: the values in KWOTY, the countries and kinds in TEKSTY, the dates in DATY, each
// under the position the form gives it (row r's boxes are row 1's plus 7 (r - 1)); the
// country code is never stored, it follows from the name.
#include <array>
#include <string>

#include "core/ParametryRoku.h"
#include "model/Zalacznik.h"
#include "platform/Date.h"

// One row of part B.
class TSkladnik_MAJ {
 public:
  // Trimmed, upper case; the code is the name's in the list of foreign countries (empty when
  // it is not there).
  void SetKraj(const std::string& s);
  const std::string& GetKraj() const { return FKraj; }
  const std::string& GetKod() const { return FKod; }
  void SetRodzaj(const std::string& s);
  const std::string& GetRodzaj() const { return FRodzaj; }
  // 0: no date.
  kalvar::Date DataPrzeniesienia, DataPowrotu, DataPrzewidywana;
  // Any text or date is given (the value does not count).
  bool Wypelniony() const;
  void Wyczysc();

 private:
  std::string FKraj, FKod, FRodzaj;
};

class TCustPitPM : public TZalacznik {
 public:
  static constexpr int LiczbaSkladnikow = 5;
  static constexpr int RozmiarWiersza = 7;

  std::uint8_t GetRodzaj() const override { return kalvar::form::PITPM; }
  int nr_Nazwisko_Pod() const override { return 6; }
  std::string GetWersjaSchemy() const override { return ParametryRoku::Dla(Rok).WersjaSchemyMajatku; }
  int RozmiarWiersza1() const override { return RozmiarWiersza; }

  // Row r (1..5); std::out_of_range for another r.
  TSkladnik_MAJ& GetSkladnik(int r) { return FSkladniki.at(static_cast<std::size_t>(r - 1)); }
  const TSkladnik_MAJ& GetSkladnik(int r) const { return FSkladniki.at(static_cast<std::size_t>(r - 1)); }
  // Row r holds a text, a date or its value.
  bool WierszUzyty(int r) const;

  void Wczytaj(int id) override;
  // The values, then the rows' texts and dates, in one transaction.
  void Zapisz();
  bool GetDruk(int n) const override;
  void Weryfikuj() override;
  void XmlZalacznik(kalvar::XmlElement parent) override;
  void XmlPozycjeSzczegolowe(kalvar::XmlElement node) override;
  // "s1kraj", "s1kod_kraju", "s1rodzaj", "d1data_przenies", "d1data_powrotu", "d1data_przewid"
  // and the same for rows 2 to 5.
  bool GetZmienna(const std::string& nazwa, std::string& wartosc) const override;

 protected:
  explicit TCustPitPM(const TCechyFormy& cechy);

 private:
  void WczytajSkladniki();
  void ZapiszSkladniki();
  // A "P_B" row for each row of this attachment in use.
  void XmlSkladniki(kalvar::XmlElement node) const;

  std::array<TSkladnik_MAJ, LiczbaSkladnikow> FSkladniki;
};
