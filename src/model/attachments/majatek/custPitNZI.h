#pragma once
// TCustPitNZI: the family of the PIT/NZI models (the market value of an asset set in a member
// state of the European Union for its exit tax, attached to the PIT-36 family). Part B names
// the member state; part C has four rows, each the kind of asset, its value, whether that
// state's authority set the value, otherwise the method used, and whether the authority
// confirmed it. Every PIT/NZI of a person is an element of the declaration of its own.
//
// Storage: the values in KWOTY; the country and the rows' kinds and methods in TEKSTY; the
// answers in LOGICZNE under boxes 13 and 15 of the row, tick 1 "tak", tick 2 "nie".
#include <array>
#include <string>

#include "core/ParametryRoku.h"
#include "model/Zalacznik.h"

// One row of part C.
class TSkladnik_NZI {
 public:
  // Trimmed, upper case.
  void SetRodzaj(const std::string& s);
  const std::string& GetRodzaj() const { return FRodzaj; }
  void SetMetoda(const std::string& s);
  const std::string& GetMetoda() const { return FMetoda; }
  // The answer k (1 "tak", 2 "nie") of box 13 (set by the authority) or 15 (confirmed by it):
  // ticking one unticks the other; another k changes nothing.
  void SetOkreslona(int k, bool stan);
  void SetPotwierdzona(int k, bool stan);
  bool OkreslonaTak() const { return FOkreslona[0]; }
  bool OkreslonaNie() const { return FOkreslona[1]; }
  bool PotwierdzonaTak() const { return FPotwierdzona[0]; }
  bool PotwierdzonaNie() const { return FPotwierdzona[1]; }
  // "1" for tak, "2" for nie, empty for none.
  std::string GetOkreslona() const;
  std::string GetPotwierdzona() const;
  // A text or a tick is given (the value does not count).
  bool Wypelniony() const;
  void Wyczysc();

 private:
  std::string FRodzaj, FMetoda;
  std::array<bool, 2> FOkreslona{}, FPotwierdzona{};
};

class TCustPitNZI : public TZalacznik {
 public:
  static constexpr int LiczbaSkladnikow = 4;
  static constexpr int RozmiarWiersza = 5;
  static constexpr int MaxKraj = 60;

  std::uint8_t GetRodzaj() const override { return kalvar::form::PITNZI; }
  int nr_Nazwisko_Pod() const override { return 6; }
  std::string GetKodSystemowy() const override { return "PITNZI (" + GetWariantFormularza() + ")"; }
  std::string GetWersjaSchemy() const override { return ParametryRoku::Dla(Rok).WersjaSchemyMajatku; }
  int RozmiarWiersza1() const override { return RozmiarWiersza; }
  // The position of the country text.
  virtual int nr_Kraj() const { return 9; }

  // Trimmed, upper case, at most MaxKraj characters.
  void SetKraj(const std::string& s);
  const std::string& GetKraj() const { return FKraj; }
  // The code of the country in the list of EU member states; empty when it is not there.
  std::string GetKodKraju() const;

  // Row r (1..4); std::out_of_range for another r.
  TSkladnik_NZI& GetSkladnik(int r) { return FSkladniki.at(static_cast<std::size_t>(r - 1)); }
  const TSkladnik_NZI& GetSkladnik(int r) const { return FSkladniki.at(static_cast<std::size_t>(r - 1)); }
  // Row r holds a text, a tick or its value.
  bool WierszUzyty(int r) const;

  void Wczytaj(int id) override;
  // The values, the country and the rows in one transaction.
  void Zapisz();
  bool GetDruk(int n) const override;
  void Weryfikuj() override;
  void XmlZalacznik(kalvar::XmlElement parent) override;
  void XmlPozycjeSzczegolowe(kalvar::XmlElement node) override;
  // "skod_kraj_nzi", "skraj_nzi", "srodzaj1" .. "srodzaj4", "smetoda1" .. "smetoda4".
  bool GetZmienna(const std::string& nazwa, std::string& wartosc) const override;
  // "bTakOrganOkresl1", "bNieOrganOkresl1", "bTakOrganPotw1", "bNieOrganPotw1" ... of rows 1 to 4.
  bool GetZnacznik(const std::string& nazwa) const override;

 protected:
  explicit TCustPitNZI(const TCechyFormy& cechy);

 private:
  void WczytajSkladniki();
  void ZapiszSkladniki();

  std::string FKraj;
  std::array<TSkladnik_NZI, LiczbaSkladnikow> FSkladniki;
};
