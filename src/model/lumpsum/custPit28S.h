#pragma once
// TCustPit28S: the family of the PIT-28S models (the registered lump sum on revenue of an
// enterprise in succession: the business of a deceased entrepreneur run on by the estate). The
// family does the work of both versions: load and save, the compute rate by rate, the checks,
// the print rules and the declaration elements. A version class (TPit28S_25, TPit28S_26) hands
// the base its form traits and the family its TCechyPit28S record.
//
// The taxpayer is the deceased entrepreneur, identified by NIP, name and birth date, without an
// address. Revenue has nine rate columns (3% to 17%), k = 0..8: own revenue in box 10 + k,
// partnership revenue (from the set's PIT-28/B at every load) in 20 + k, their total in 30 + k,
// the revenue determined by the tax authority in 40 + k, taxed at five times the column's rate,
// at most 75%. In 2022 the increases and decreases of revenue (95, 107, 119) come from the set's
// PIT/WZR.
#include <array>
#include <cstdint>
#include <string>

#include "model/PitGL.h"

// What differs between the PIT-28S versions.
struct TCechyPit28S {
  // Shift of the boxes from 195 on against version 26 (version 25 has the PIT/WZR count 195).
  int K = 0;
  // The increases, decreases and the value left for later years come from PIT/WZR, not typed.
  bool PitWZR = false;
};

class TCustPit28S : public TPitGL {
 public:
  // ---- form identity -------------------------------------------------------------------
  std::uint8_t GetRodzaj() const override { return 3; }

  // ---- ticks -------------------------------------------------------------------------------
  // Section S: the quarterly lump sum (art. 21 ust. 1a), the date of revenue (art. 14 ust. 1j).
  bool DodInfo1 = false;
  bool DodInfo2 = false;
  // The printed form's ticks "bDod_Info_1" and "bDod_Info_2"; every other name as the base
  // answers it.
  bool GetZnacznik(const std::string& nazwa) const override;

  // ---- box numbers ---------------------------------------------------------------------
  int nr_Zwol_Rok() const { return 171; }
  int nr_Dod_Info_1() const { return 195 + FWersja.K; }
  int nr_Dod_Info_2() const { return 196 + FWersja.K; }
  int nr_Urzad() const override { return 5; }
  int nr_Cel_Zlozenia() const override { return 6; }
  int nr_Nazwisko_Pod() const override { return 7; }
  int nr_Podatek_Nalezny() const override { return 170; }
  int nr_Do_Zaplaty() const override { return 174; }
  int nr_Nadplata() const override { return 175; }
  int nr_KRS() const override { return 188; }
  int nr_Kwota_OPP() const override { return 189; }
  int nr_Cel_Szczeg() const override { return 190; }
  int nr_Zgoda_OPP() const override { return 191; }
  int nr_Dodat_Info() const override { return 192; }

  // ---- load and save -------------------------------------------------------------------
  // Header and taxpayer, the stored boxes and ticks, the succession administrator, the
  // partnership revenue of PIT-28/B, the PIT/O amounts, the PIT/WZR sums (2022), then the compute.
  void Wczytaj(int id) override;
  // Saves the whole return in one transaction.
  void Zapisz();
  // The debts of the eight sections of the set's PIT/WZR (read only when the version uses them).
  const std::array<Currency, 8>& SumyWZR() const { return FSumyWZR; }

  // ---- compute -------------------------------------------------------------------------
  void Oblicz() override;
  Currency MaxOdDochPod() const override;
  Currency MaxOdPodat() const override { return GetKwota(167); }
  // The monthly lump sums (boxes 176 to 187), for the lump sum paid.
  Currency SumaRyczaltuMies() const { return SumaZakresu(176, 187); }

  // ---- checks --------------------------------------------------------------------------
  // The taxpayer (a NIP only) and the OPP section; the form has no address and no account.
  void Weryfikuj() override;

  // ---- print rules and the declaration -----------------------------------------------------
  bool GetDruk(int n) const override;
  bool GetXml(int n) const override { return GetXmlPlatnosci(n); }
  void TworzXml(kalvar::XmlElement root) const override;
  bool MaZalaczniki() const;
  void XmlPozycjeSzczegolowe(kalvar::XmlElement root) const override;

  const TCechyPit28S& Wersja() const { return FWersja; }

 protected:
  TCustPit28S(const TCechyFormy& cechy, const TCechyPit28S& wersja);

 private:
  // Every computed box, with recompute suspended.
  void ObliczPola();
  // No revenue at all (boxes 39 and 49 are 0).
  bool BrakPrzychodu() const;
  // Column k (0..8) has revenue: its share is above 0.
  bool JestKolumna(int k) const { return GetKwota(50 + k).raw() > 0; }

  const TCechyPit28S& FWersja;
  std::array<Currency, 8> FSumyWZR{};
};
