#pragma once
// TCustPit28: the family of the PIT-28 models (the registered lump sum on revenue). The family
// does the work of both versions: load and save, the compute rate by rate, the checks, the
// print rules and the declaration elements. A version class (TPit28_25, TPit28_26) hands the
// base its form traits and the family its TCechyPit28 record.
//
// Revenue has twelve rate columns (8.5% and 12.5% have a second column for private rental);
// the revenue determined by the tax authority has ten (no rental columns) and is taxed at five
// times the column's rate, at most 75%. The partnership revenue (boxes 35 to 43) comes from the
// set's PIT-28/B at every load; in 2022 the increases and decreases of revenue (boxes 144, 157,
// 170) come from the set's PIT/WZR.
//
// Ticks kept in the tick table: the three reliefs (shown as boxes 19, 21, 23, stored under
// their amount boxes 20, 22, 24), the squares of the exemption choice (box 234, numbers 1 to
// 3) and the two additional-information ticks.
#include <array>
#include <cstdint>
#include <string>

#include "model/PitGL.h"

// What differs between the PIT-28 versions.
struct TCechyPit28 {
  // Shift of the boxes from 260 on against version 26 (version 25 has the PIT/WZR square 260).
  int K = 0;
  // The increases and decreases of revenue (144, 157, 170) come from PIT/WZR, not typed.
  bool PitWZR = false;
  // Private rental at 8.5% (box 45): above the first limit a warning, above the second an
  // error (0: no warning).
  std::int64_t LimitNajmuOstrzezenieRaw = 0;
  std::int64_t LimitNajmuBladRaw = 0;
};

class TCustPit28 : public TPitGL {
 public:
  // ---- form identity -------------------------------------------------------------------
  std::uint8_t GetRodzaj() const override { return 2; }

  // ---- ticks -------------------------------------------------------------------------------
  // The squares of box 234: "1. tak, od całości przychodów", "2. tak, od części przychodów",
  // "3. nie". At most one is set; set them through SetZwol.
  bool Zwol1 = false;
  bool Zwol2 = false;
  bool Zwol3 = false;
  // Section W: the quarterly lump sum (art. 21 ust. 1a), the date of revenue (art. 14 ust. 1j).
  bool DodInfo1 = false;
  bool DodInfo2 = false;
  // The reliefs of section C: return, families of four or more, working seniors.
  bool Ulga1 = false;
  bool Ulga2 = false;
  bool Ulga3 = false;

  // Square k (1..3) of box 234; a set square clears the other two. Does not recompute.
  void SetZwol(int k, bool wartosc);
  // The year typed in box 232 (0 when empty).
  int GetZwolRok() const;
  std::string GetZwolRokStr() const { return std::to_string(GetZwolRok()); }
  bool GetKwadrat(int n) const override;
  // The printed form's ticks of the family: "bZwol_1" .. "bZwol_3", "bDod_Info_1", "bDod_Info_2";
  // every other name as the base answers it.
  bool GetZnacznik(const std::string& nazwa) const override;
  int GetFontSize() const override;

  // ---- box numbers ---------------------------------------------------------------------
  int nr_Zwol_Rok() const { return 232; }
  int nr_Zwol_Kwota() const { return 233; }
  int nr_Zwol() const { return 234; }
  int nr_Dod_Info_1() const { return 264 + FWersja.K; }
  int nr_Dod_Info_2() const { return 265 + FWersja.K; }
  int nr_Urzad() const override { return 5; }
  int nr_Cel_Zlozenia() const override { return 6; }
  int nr_Nazwisko_Pod() const override { return 7; }
  int nr_Kraj_Pod() const override { return 10; }
  int nr_Kwota_Podpis() const override { return 62; }
  int nr_Zapl_Spol_Pod() const override { return 97; }
  int nr_Zapl_Zdrow_Pod() const override { return 104; }
  int nr_Podatek_Nalezny() const override { return 231; }
  int nr_Do_Zaplaty() const override { return 236; }
  int nr_Nadplata() const override { return 237; }
  int nr_KRS() const override { return 251; }
  int nr_Kwota_OPP() const override { return 252; }
  int nr_Cel_Szczeg() const override { return 253; }
  int nr_Zgoda_OPP() const override { return 254; }
  int nr_Dodat_Info() const override { return 255; }
  int nr_PitD_Kto() const override { return 260 + FWersja.K; }
  int nr_PitD_Form() const override { return 261 + FWersja.K; }
  int nr_Posiad() const override { return 266 + FWersja.K; }
  int nr_Bank_Kraj() const override { return 267 + FWersja.K; }
  int nr_Waluta() const override { return 268 + FWersja.K; }
  int nr_IBAN() const override { return 269 + FWersja.K; }
  int nr_SWIFT() const override { return 272 + FWersja.K; }

  // ---- load and save -------------------------------------------------------------------
  // Header and persons, the stored boxes and ticks, the partnership revenue of PIT-28/B, the
  // PIT/WZR sums (2022), the PIT/D and PIT/O amounts, then the compute.
  void Wczytaj(int id) override;
  // Saves the whole return in one transaction.
  void Zapisz();
  // The three amounts carried from the set's PIT/D (interest relief, housing deductions from
  // revenue and from the lump sum).
  void WczytajKwotyPitD();
  // The debts of the eight sections of the set's PIT/WZR (read only when the version uses them).
  const std::array<Currency, 8>& SumyWZR() const { return FSumyWZR; }

  // ---- compute -------------------------------------------------------------------------
  void Oblicz() override;
  Currency MaxOdDochPod() const override;
  Currency MaxOdPodat() const override { return GetKwota(227); }
  Currency LimitPitD_Kwota1() const override { return GetKwota(99); }
  Currency LimitPitD_Kwota2() const override { return GetKwota(101); }
  Currency LimitPitD_Kwota3() const override { return GetKwota(229); }
  Currency LimitZaplSpolPod() const override;
  // The monthly lump sums (boxes 238 to 249), for the lump sum paid.
  Currency SumaRyczaltuMies() const { return SumaZakresu(238, 249); }

  // ---- checks --------------------------------------------------------------------------
  void Weryfikuj() override;
  // Section O: the exempt year and its amount.
  void WeryfikujZwol();

  // ---- print rules and the declaration -----------------------------------------------------
  bool GetDruk(int n) const override;
  bool GetXml(int n) const override { return GetXmlPlatnosci(n); }
  void TworzXml(kalvar::XmlElement root) const override;
  bool MaZalaczniki() const;
  void XmlPozycjeSzczegolowe(kalvar::XmlElement root) const override;

  const TCechyPit28& Wersja() const { return FWersja; }

 protected:
  TCustPit28(const TCechyFormy& cechy, const TCechyPit28& wersja);

 private:
  // Every computed box, with recompute suspended.
  void ObliczPola();
  // No revenue at all (boxes 62 and 73 are 0).
  bool BrakPrzychodu() const;
  // Whether the column of business column k (0..9, 2% to 17%) has a share above 0.
  bool UdzialKolumny(int k) const;
  void WeryfikujPitD();

  const TCechyPit28& FWersja;
  std::array<Currency, 8> FSumyWZR{};
};
