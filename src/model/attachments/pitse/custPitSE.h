#pragma once
// TCustPitSE: the family of PIT/SE, the income from activity under a zone permit or a decision
// on support: the enterprises with permits (part B), the exempt income (part C), the public aid
// used (part D), withdrawn permits (part E) and the R&D costs (part F). Parts B, D and E have
// two rows on every attachment of the person; parts C and F live on the first. The versions
// differ in data only (TCechyPitSE): the row strides, the amounts of a part-E row and how
// their total is made, where part F lies.
//
// The part-D total covers every attachment of the person (this one's current amounts, the
// others' stored ones) and is capped by the first's incomes 23 and 28; the part-E total covers
// them all too and is printed by the last. The first attachment writes the rows of all.
#include <array>
#include <string>

#include "model/Zalacznik.h"
#include "model/attachments/pitse/TypyPitSE.h"

struct TCechyPitSE {
  // Row 2's field f lies at f + stride (parts B, D, E).
  int KrokB = 0, KrokD = 0, KrokE = 0;
  // Amounts of a part-E row, from 39.
  int KwotyE = 2;
  int SumaE = 0;
  // The part-E total: each row's first amount less its second, floored at 0 (else the first
  // two amounts added).
  bool SumaERoznica = false;
  int KwotaF = 0, TekstF = 0;
};

class TCustPitSE : public TZalacznik {
 public:
  static constexpr int nr_SumaD = 36;

  std::uint8_t GetRodzaj() const override { return kalvar::form::PITSE; }
  int nr_Nazwisko_Pod() const override { return 4; }
  int RozmiarWiersza1() const override { return FWersja.KrokB; }
  int RozmiarWiersza2() const override { return FWersja.KrokD; }
  int RozmiarWiersza3() const override { return FWersja.KrokE; }
  const TCechyPitSE& Wersja() const { return FWersja; }
  // Row 2 of parts B, D and E is printed with row 1's numbers.
  int NrDruku(int n) const override;
  // A field of a row of part B, D or E (written in its row's group).
  bool PoleWiersza(int n) const;

  // Row 1 or 2; std::out_of_range for another.
  TPrzedsiebiorca& GetPrzedsiebiorca(int r) { return FPrzedsiebiorcy.at(static_cast<std::size_t>(r - 1)); }
  const TPrzedsiebiorca& GetPrzedsiebiorca(int r) const { return FPrzedsiebiorcy.at(static_cast<std::size_t>(r - 1)); }
  TBeneficjent& GetBeneficjent(int r) { return FBeneficjenci.at(static_cast<std::size_t>(r - 1)); }
  const TBeneficjent& GetBeneficjent(int r) const { return FBeneficjenci.at(static_cast<std::size_t>(r - 1)); }
  TCofniete_Zezw& GetCofnieteZezw(int r) { return FCofniete.at(static_cast<std::size_t>(r - 1)); }
  const TCofniete_Zezw& GetCofnieteZezw(int r) const { return FCofniete.at(static_cast<std::size_t>(r - 1)); }
  // The permit under which the R&D costs of part F were incurred, as typed.
  void SetNrZezwKoszty(const std::string& s) { FNrZezwKoszty = s; }
  const std::string& NrZezwKoszty() const { return FNrZezwKoszty; }

  // The first (or only) attachment of the person, which holds parts C and F; the last.
  bool Pierwszy() const;
  bool Ostatni() const;
  bool WierszBWypelniony(int r) const;
  bool WierszDWypelniony(int r) const;
  bool WierszEWypelniony(int r) const;
  bool CzescFWypelniona() const;
  // Incomes 23 and 28 of the first attachment (its stored ones when this is not the first),
  // as of the last compute.
  Currency LimitZwolnienia() const { return FLimit; }

  void Wczytaj(int id) override;
  // Saves amounts, texts and dates in one transaction.
  void Zapisz();
  void Oblicz() override;
  bool GetDruk(int n) const override;
  void Weryfikuj() override;
  // The person's element; "Podmiot1" only under a PIT-36.
  void XmlZalacznik(kalvar::XmlElement parent) override;
  void XmlPozycjeSzczegolowe(kalvar::XmlElement node) override;
  bool GetZmienna(const std::string& nazwa, std::string& wartosc) const override;

 protected:
  TCustPitSE(const TCechyFormy& cechy, const TCechyPitSE& wersja);

 private:
  void WeryfikujDate(int n, const std::string& opis, kalvar::Date d, bool koniecRoku) const;

  const TCechyPitSE& FWersja;
  std::array<TPrzedsiebiorca, 2> FPrzedsiebiorcy;
  std::array<TBeneficjent, 2> FBeneficjenci;
  std::array<TCofniete_Zezw, 2> FCofniete;
  std::string FNrZezwKoszty;
  Currency FLimit;
};
