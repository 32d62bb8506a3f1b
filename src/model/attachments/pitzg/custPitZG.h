#pragma once
// TCustPitZG: the family of the PIT/ZG models (income earned abroad and the tax paid abroad on
// it, for one country and one person). A set holds any number of them, one per country and
// person; each is filed as an element of its own.
//
// Which section is in use follows the main return of the set: C.1 for PIT-36 and PIT-36S (the
// rows of income sources and their totals), C.2 for PIT-36L and PIT-36LS, C.3 for PIT-38, C.4
// for PIT-39. The incomes computed from revenue and costs are entered in the window's dialogs,
// which store them in KWOTY_ZG at once; the model only reads them there. A version hands the
// family its TCechyPitZG record: where its rows and sections lie.
//
// Storage: the entered amounts in KWOTY, the country in TEKSTY under position 6.
#include <span>
#include <string>

#include "model/Zalacznik.h"

struct TCechyPitZG {
  // Section C.1: income (8), income (9) and tax of each row of income sources (the business
  // row is 12, 13, 14 with its revenue 11 in both versions).
  std::span<const int> Dochody8;
  std::span<const int> Dochody9;
  std::span<const int> Podatki;
  // The three totals of C.1 (income (8), income (9), tax) start here.
  int Sumy = 0;
  // The first position of C.2 (income, tax), C.3 (two incomes, each with its tax), C.4.
  int C2 = 0;
  int C3 = 0;
  int C4 = 0;
  // The amounts typed into the window (KWOTY); every other amount is computed.
  std::span<const int> Wpisywane;
  // The income (9) and tax totals are printed together when either is above 0 (else each
  // when it is itself above 0).
  bool SumyRazem = false;
};

class TCustPitZG : public TZalacznik {
 public:
  static constexpr int MaxKraj = 60;

  std::uint8_t GetRodzaj() const override { return kalvar::form::PITZG; }
  int nr_Nazwisko_Pod() const override { return 3; }
  // The position of the country text.
  virtual int nr_Kraj() const { return -1; }
  const TCechyPitZG& Wersja() const { return FWersja; }

  // Trimmed, upper case, at most MaxKraj characters.
  void SetKraj(const std::string& s);
  const std::string& GetKraj() const { return FKraj; }
  // The two-letter code of the country in the year's list of foreign countries; empty when
  // the name is empty or not on it.
  std::string GetKodKraju() const;
  void WczytajKraj();
  void ZapiszKraj();

  // Header, country, the entered amounts and the dialogs' amounts, then the compute. The same
  // model may be loaded again with another id: nothing of the previous one stays.
  void Wczytaj(int id) override;
  // The country and the entered amounts in one transaction; the dialogs' rows are stored by
  // the dialogs themselves.
  void Zapisz();
  bool GetDruk(int n) const override;
  void Weryfikuj() override;
  void XmlZalacznik(kalvar::XmlElement parent) override;
  // "Podmiot1" without a role: NIP for an identifier of 10 characters, PESEL for 11, neither
  // for another length, as stored.
  void XmlPodmiot1(kalvar::XmlElement node) override;
  void XmlPozycjeSzczegolowe(kalvar::XmlElement node) override;
  // "skraj_zg": the country, "skod_kraj_zg": its code.
  bool GetZmienna(const std::string& nazwa, std::string& wartosc) const override;

  // Which section the main return of the set puts in use.
  bool SekcjaC1() const;
  bool SekcjaC2() const;
  bool SekcjaC3() const;
  bool SekcjaC4() const;

 protected:
  TCustPitZG(const TCechyFormy& cechy, const TCechyPitZG& wersja);
  // Reads the dialogs' revenue and costs (KWOTY_ZG) of the loaded id.
  virtual void WczytajKwotyZG() = 0;
  // A stored dialog row of position n (n + 100: the part with 50% costs of position n); a
  // missing row reads as 0, and so does a negative amount (the dialogs take none; a row written
  // by another program may hold one) or one beyond the entry range, which the load then names.
  struct TWierszZG {
    Currency Przych, Koszty, Amortyz;
  };
  TWierszZG WierszZG(int n);
  // The three totals of section C.1 (the business revenue enters none); inside a compute.
  void ObliczSumy();

 private:
  const TCechyPitZG& FWersja;
  std::string FKraj;
  TKwotyPominiete FPominiete;
};
