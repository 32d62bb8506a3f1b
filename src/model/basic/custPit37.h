#pragma once
// TCustPit37: the family of the PIT-37 models (income taxed by the scale and paid through a
// payer). The family does the work of both versions: load and save, the compute, the checks,
// the print rules and the declaration elements. A version class (TPit37_29, TPit37_30) hands
// the base its form traits and the family its TCechyPit37 record (how its boxes are numbered
// against the version of 2023), sets its box attributes and answers its header box numbers.
//
// Part D of the form (the reliefs that exempt revenue): eight relief-kind ticks, taxpayer and
// spouse alternately (young people, returning residents, families of four or more, working
// seniors), then the exempt revenue by kind (employment, mandate contracts, internships,
// maternity allowance), taxpayer and spouse alternately. The ticks are not boxes of the
// value table: they live in RodzajUlgi and are stored as ticks under their box numbers.
#include <array>
#include <cstdint>
#include <string>

#include "model/PitGL.h"

// How a PIT-37 version numbers what the family computes, checks and writes.
struct TCechyPit37 {
  // The tax year of the version: its row of ParametryRoku gives the scale and the limits.
  int Rok = 0;
  // Shift of part D against version 30: the ticks are boxes 34 + D to 41 + D, the exempt
  // revenue 42 + D to 49 + D.
  int D = 0;
  // Shift of the closing boxes of the declaration (attachments, account, large-family card)
  // against version 30.
  int K = 0;
  // Part D ends with the two computed totals of exempt revenue (boxes 50 and 51).
  bool SumyUlg = true;
  // Every exempt amount needs some relief-kind tick (besides the internship amount, which
  // always needs the young-people tick).
  bool KwotaWymagaRodzaju = false;
  // The boxes of tax due, to pay and overpayment are printed whatever they hold.
  bool PlatnoscZawszeDrukowana = false;
  // Message when exempt revenue is given without a relief kind; the boxes follow.
  const char* TekstBrakRodzaju = "Należy podać rodzaj ulgi";
  // Boxes of the set's first PIT/O holding the child relief already deducted.
  int PitO_UlgaPod = 49;
  int PitO_UlgaMal = 50;
};

class TCustPit37 : public TPitGL {
 public:
  // The limit of exempt revenue under the reliefs of part D, per person and per box.
  static constexpr std::int64_t LimitUlgiRaw = 855280000;  // 85,528.00 zł

  // ---- form identity -------------------------------------------------------------------
  std::uint8_t GetRodzaj() const override { return 8; }

  // ---- relief-kind ticks ------------------------------------------------------------------
  // Index 1..8: taxpayer's first kind, spouse's first kind, ... (index 0 unused).
  std::array<bool, 9> RodzajUlgi{};
  // Box number of tick i (1..8).
  int nr_RodzajUlgi(int i) const { return 33 + FWersja.D + i; }
  bool GetKwadrat(int n) const override;

  // ---- income-source table ----------------------------------------------------------------
  virtual bool CzyWyn_Pod() const;
  virtual bool CzyEm_Pod() const;
  virtual bool CzyOs_Pod() const;
  virtual bool CzyAut_Pod() const;
  virtual bool CzyInne_Pod() const;
  virtual bool CzyWyn_Mal() const;
  virtual bool CzyEm_Mal() const;
  virtual bool CzyOs_Mal() const;
  virtual bool CzyAut_Mal() const;
  virtual bool CzyInne_Mal() const;

  // Both versions number the table alike; each spouse box is the taxpayer's + 35.
  virtual int nr_Wyn_Przych_Pod() const { return 52; }
  virtual int nr_Wyn_Koszty_Pod() const { return 53; }
  virtual int nr_Wyn_Zalicz_Pod() const { return 56; }
  virtual int nr_Wyn50_Przych_Pod() const { return 57; }
  virtual int nr_Wyn50_Koszty_Pod() const { return 58; }
  virtual int nr_Em_Przych_Pod() const { return 59; }
  virtual int nr_Em_Zalicz_Pod() const { return 61; }
  virtual int nr_Os_Przych_Pod() const { return 62; }
  virtual int nr_Os_Koszty_Pod() const { return 63; }
  virtual int nr_Os_Zalicz_Pod() const { return 66; }
  virtual int nr_Zlec_Przych_Pod() const { return 67; }
  virtual int nr_Zlec_Koszty_Pod() const { return 68; }
  virtual int nr_Aut_Przych_Pod() const { return 69; }
  virtual int nr_Aut_Koszty_Pod() const { return 70; }
  virtual int nr_Aut_Zalicz_Pod() const { return 73; }
  virtual int nr_Aut50_Przych_Pod() const { return 74; }
  virtual int nr_Aut50_Koszty_Pod() const { return 75; }
  virtual int nr_Inne_Przych_Pod() const { return 76; }
  virtual int nr_Inne_Koszty_Pod() const { return 77; }
  virtual int nr_Inne_Zalicz_Pod() const { return 80; }
  virtual int nr_Prakt_Przych_Pod() const { return 81; }
  virtual int nr_Macierz_Przych_Pod() const { return 82; }
  virtual int nr_Wyn_Przych_Mal() const { return 87; }
  virtual int nr_Wyn_Koszty_Mal() const { return 88; }
  virtual int nr_Wyn_Zalicz_Mal() const { return 91; }
  virtual int nr_Wyn50_Przych_Mal() const { return 92; }
  virtual int nr_Wyn50_Koszty_Mal() const { return 93; }
  virtual int nr_Em_Przych_Mal() const { return 94; }
  virtual int nr_Em_Zalicz_Mal() const { return 96; }
  virtual int nr_Os_Przych_Mal() const { return 97; }
  virtual int nr_Os_Koszty_Mal() const { return 98; }
  virtual int nr_Os_Zalicz_Mal() const { return 101; }
  virtual int nr_Zlec_Przych_Mal() const { return 102; }
  virtual int nr_Zlec_Koszty_Mal() const { return 103; }
  virtual int nr_Aut_Przych_Mal() const { return 104; }
  virtual int nr_Aut_Koszty_Mal() const { return 105; }
  virtual int nr_Aut_Zalicz_Mal() const { return 108; }
  virtual int nr_Aut50_Przych_Mal() const { return 109; }
  virtual int nr_Aut50_Koszty_Mal() const { return 110; }
  virtual int nr_Inne_Przych_Mal() const { return 111; }
  virtual int nr_Inne_Koszty_Mal() const { return 112; }
  virtual int nr_Inne_Zalicz_Mal() const { return 115; }
  virtual int nr_Prakt_Przych_Mal() const { return 116; }
  virtual int nr_Macierz_Przych_Mal() const { return 117; }

  bool CzyDochodyPod() const;
  bool CzyDochodyMal() const;

  // ---- box numbers both versions share -------------------------------------------------
  int nr_KRS() const override { return 147; }
  int nr_Kwota_OPP() const override { return 148; }
  int nr_Podatek_Nalezny() const override { return 137; }
  int nr_Cel_Szczeg() const override { return 149; }
  int nr_Zgoda_OPP() const override { return 150; }
  int nr_Do_Zaplaty() const override { return 138; }
  int nr_Nadplata() const override { return 139; }
  int nr_Kwota_Podpis() const override { return 83; }
  int nr_Doliczenia_Tytul() const override { return 131; }
  int nr_Doliczenia_Kwota() const override { return 132; }
  int nr_Zapl_Spol_Pod() const override { return 122; }
  int nr_Zapl_Spol_Mal() const override { return 123; }

  // ---- load and save -------------------------------------------------------------------
  // The family's load, the version's ticks (and phone and e-mail where the form has them),
  // the PIT/O amounts, the clean-up of what the filing method excludes, then the compute.
  void Wczytaj(int id) override;
  // Saves the whole return in one transaction.
  void Zapisz();
  // The three amounts carried from the set's PIT/D (interest relief, housing deductions from
  // income and from tax).
  void WczytajKwotyPitD();

  // ---- compute ---------------------------------------------------------------------------
  void Oblicz() override;
  Currency MaxOdDochPod() const override;
  Currency MaxOdDochMal() const override;
  Currency MaxOdPodat() const override;
  Currency LimitPitD_Kwota1() const override;
  Currency LimitPitD_Kwota2() const override { return GetKwota(127); }
  Currency LimitPitD_Kwota3() const override { return GetKwota(135); }
  Currency LimitZaplSpolPod() const override { return GetKwota(85); }
  Currency LimitZaplSpolMal() const override { return GetKwota(120); }
  // Child relief due to the person, summed over the set's PIT/O attachments.
  Currency UlgaNaDzieciSumaPod() const;
  Currency UlgaNaDzieciSumaMal() const;
  // Child relief already deducted, from the set's first PIT/O.
  Currency UlgaNaDzieciPod() const;
  Currency UlgaNaDzieciMal() const;

  // ---- checks ------------------------------------------------------------------------------
  // Every check of the version in the order of the form's boxes; never raises.
  void Weryfikuj() override;
  // Attachment combinations, identifiers, tax office, persons and addresses.
  void WeryfikujNaglowek();
  void WeryfikujDochodyPod();
  void WeryfikujDochodyMal();
  bool UlgaZaznaczonaPod() const;
  bool UlgaZaznaczonaMal() const;
  bool UlgaWypelnionaPod() const;
  bool UlgaWypelnionaMal() const;
  // Income compared with the child-relief limit.
  Currency DochodDoUlgiNaDziecko() const;
  // Part D: relief kinds that exclude each other, exempt revenue without a relief kind.
  void WeryfikujRodzajeUlg();
  // Part D: the limit per box (with the tick each amount needs) and per person.
  void WeryfikujLimityUlg();
  // The child relief's income limit, when the set's PIT/O declares one child.
  void WeryfikujUlgeNaDziecko();

  // ---- print rules and the declaration -----------------------------------------------------
  bool GetDruk(int n) const override;
  bool GetXml(int n) const override;
  // The return's part of the declaration under the root "Deklaracja".
  void TworzXml(kalvar::XmlElement root) const override;
  // Whether the declaration gets a "Zalaczniki" element.
  bool MaZalaczniki() const override;
  void XmlPozycjeSzczegolowe(kalvar::XmlElement root) const override;

  const TCechyPit37& Wersja() const { return FWersja; }

 protected:
  TCustPit37(const TCechyFormy& cechy, const TCechyPit37& wersja);

  // The attributes of boxes 52 to 152 that both versions share; a version applies its own
  // range and part D first.
  void UstawPolaWspolne();

  // The first elements of "PozycjeSzczegolowe": the correction kind, the filing method and
  // the art. 29 squares, in the version's order.
  virtual void XmlSposob(kalvar::XmlElement poz) const = 0;
  // An element of the form's namespace with a text.
  void XmlTekst(kalvar::XmlElement parent, const std::string& nazwa, const std::string& tekst) const;

 private:
  int UlgaPod(int k) const { return 42 + FWersja.D + 2 * k; }  // k = 0..3
  int UlgaMal(int k) const { return 43 + FWersja.D + 2 * k; }
  bool WierszWypelniony(std::initializer_list<int> pola) const;
  // Every computed box, with recompute suspended.
  void ObliczPola();
  void ObliczOsobe(int o);  // o = 0 taxpayer, 35 spouse
  void WeryfikujDochody(int o);

  const TCechyPit37& FWersja;
};
