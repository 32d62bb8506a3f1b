#pragma once
// TCustPit36L: the family of the PIT-36L models (the flat 19% tax on income from business
// activity and special agricultural production). The family does the work of both versions:
// load and save, the compute, the checks, the print rules and the declaration elements. A
// version class (TPit36L_19, TPit36L_20) hands the base its form traits and anchors and the
// family its TCechyPit36L record.
//
// Box numbers are written in the numbering of version 20 (tax year 2023) and brought to the
// version's own by Poz: version 19 has one box more, the tax base before rounding (its box 72),
// so that every box from 72 of version 20 on is one higher there. The closing boxes (the
// attachments, the account, the large-family card) differ in the record.
#include <array>
#include <cstdint>
#include <optional>

#include "core/ParametryRoku.h"
#include "model/pit36/custPit36L_S_LS.h"

// What differs between the PIT-36L versions.
struct TCechyPit36L {
  int Rok = 0;
  // Shift of the boxes from KOd of version 20 on; version 19 keeps its base before rounding in
  // box 72 itself.
  int K = 0;
  int KOd = 72;
  // The increases and reductions of the losses and of the base by bad debts (56, 58, 61, 63,
  // 67, 68) come from the taxpayer's PIT/WZ; otherwise they are entered.
  bool PitWZ = false;
  // Of ticks 14/15 and 17/18 the second is written only when the first is not set.
  bool KwadratyWykluczone = false;
  // The attachment ticks and counts of the declaration, in the order written (0: none).
  int ZalPitB = 0;        // PIT/B (with PIT/BR too when ZalPitBLubBR)
  bool ZalPitBLubBR = false;
  int ZalPitBR = 0;       // PIT/BR (inside PIT/B's tick when ZalPitBLubBR)
  int ZalPitZ = 0;
  int ZalPitSE = 0;
  int ZalPitIP = 0;
  int ZalPitZG = 0;       // the count
  int ZalPitDS = 0;
  int ZalPitPM = 0;
  int ZalPitO = 0;
  int ZalPitNZI = 0;      // the count
  int ZalPitMIT = 0;
  int ZalPitWZ = 0;
  int Kdr = 0;
  // The bank account boxes: holder, bank country, currency, account number, SWIFT code.
  int Posiad = 0;
};

class TCustPit36L : public TCustPit36L_S_LS {
 public:
  // The deduction limit of the health contribution (art. 30c ust. 2) in whole złoty by tax year.
  static int LimitSkladkiZdrowotnej(int rok) {
    return static_cast<int>(ParametryRoku::Dla(rok).LimitSkladkiZdrowotnejLiniowej.raw() / Currency(1).raw());
  }
  int LimitSkladkiZdrowotnej() const { return LimitSkladkiZdrowotnej(GetRokPodatkowy()); }

  std::uint8_t GetRodzaj() const override { return kalvar::form::PIT36L; }

  // The box of this version that box n of version 20 became.
  int Poz(int n20) const { return n20 >= FWersja.KOd ? n20 + FWersja.K : n20; }

  // ---- ticks 11-20, 22, 24, 26 (the window sets them; no recompute follows) --------------------
  static bool JestKwadrat(int n) { return (n >= 11 && n <= 20) || n == 22 || n == 24 || n == 26; }
  bool GetKwadrat(int n) const override { return JestKwadrat(n) && FKwadraty[static_cast<std::size_t>(n)]; }
  void SetKwadrat(int n, bool stan) {
    if (JestKwadrat(n)) FKwadraty[static_cast<std::size_t>(n)] = stan;
  }

  // ---- box numbers ---------------------------------------------------------------------
  int nr_Rol_Przych() const { return 33; }
  int nr_Rol_Koszty() const { return 34; }
  int nr_Rol_Dochod() const { return 35; }
  int nr_Rol_Strata() const { return 36; }
  int nr_Rol_Zalicz() const { return 37; }
  int nr_Urzad() const override { return 5; }
  int nr_Cel_Zlozenia() const override { return 6; }
  int nr_Rodz_Korekty() const override { return 7; }
  int nr_Nazwisko_Pod() const override { return 8; }
  int nr_KRS() const override { return Poz(171); }
  int nr_Kwota_OPP() const override { return Poz(172); }
  int nr_Podatek_Nalezny() const override { return Poz(80); }
  int nr_Cel_Szczeg() const override { return Poz(173); }
  int nr_Zgoda_OPP() const override { return Poz(174); }
  int nr_Dodat_Info() const override { return Poz(175); }
  int nr_Posiad() const override { return FWersja.Posiad; }
  int nr_Bank_Kraj() const override { return FWersja.Posiad + 1; }
  int nr_Waluta() const override { return FWersja.Posiad + 2; }
  int nr_IBAN() const override { return FWersja.Posiad + 3; }
  int nr_SWIFT() const override { return FWersja.Posiad + 7; }
  int nr_Do_Zaplaty() const override { return Poz(144); }
  int nr_Nadplata() const override { return Poz(145); }
  int nr_Zrodlo_Strat() const override { return 38; }
  int nr_Straty_Pod() const override { return 39; }
  int nr_Doliczenia_Tytul() const override { return Poz(74); }
  int nr_Doliczenia_Kwota() const override { return Poz(75); }
  int nr_Zapl_Spol_Pod() const override { return 40; }
  int nr_Zapl_Zdrow_Pod() const override { return 41; }
  int nr_PitIP_Podatek() const { return Poz(142); }
  int nr_Kdr() const { return FWersja.Kdr; }

  // ---- row tests -----------------------------------------------------------------------
  // Row 2 of part E (special agricultural production) in use.
  bool CzyRol() const;
  bool JestStrata_Rol() const { return GetKwota(nr_Rol_Strata()).raw() > 0; }

  // ---- loss of rights (kind 1 business activity, 2 special agricultural production); the
  // dialog writes the stored row itself --------------------------------------------------------
  void SetUtrataPrawa(int rodzaj, Currency kwota);
  Currency UtrataPrawaGos() const { return FUtrataPrawaGos; }
  Currency UtrataPrawaRol() const { return FUtrataPrawaRol; }

  // ---- amounts carried from the attachments ----------------------------------------------
  // Foreign business revenue, costs and tax over the taxpayer's PIT/ZG.
  Currency SumaPrzychodZG() const { return FSumaPrzychodZG; }
  Currency SumaKosztyZG() const { return FSumaKosztyZG; }
  Currency SumaPodatekZG() const { return FSumaPodatekZG; }
  // Tax year 2022: the bad-debt totals of sections B to I over the taxpayer's PIT/WZ.
  const std::array<Currency, 8>& SumyPitWZ() const { return FSumyPitWZ; }

  // ---- load and save -------------------------------------------------------------------
  // The whole return in one read transaction; ends with the compute.
  void Wczytaj(int id) override;
  // Saves the whole return in one transaction.
  void Zapisz();

  // ---- compute -------------------------------------------------------------------------
  void Oblicz() override;
  Currency GetKwotaPodpis() const override;
  Currency LimitZaplSpolPod() const override;
  Currency DochodPoOdliczeniach() const;
  Currency MaxOdDochPod() const override;
  Currency MaxOdPodat() const override { return GetKwota(Poz(77)); }

  // ---- checks ----------------------------------------------------------------------------
  void Weryfikuj() override;
  void WeryfikujOsoby();
  void WeryfikujZaliczki();
  void WeryfikujSkladkeZdrowotna();

  // ---- print rules and the declaration -----------------------------------------------------
  bool GetDruk(int n) const override;
  bool GetXml(int n) const override;
  int GetFontSize() const override;
  bool MaZalaczniki() const override;
  void XmlPozycjeSzczegolowe(kalvar::XmlElement root) const override;

  const TCechyPit36L& Wersja() const { return FWersja; }

 protected:
  TCustPit36L(const TCechyFormy& cechy, const TKotwiceJednoosobowe& kotwice, const TCechyPit36L& wersja);

  // The box attributes of the version.
  void UstawPolaPit36L();
  void PoWczytaniuNaglowka() override;

 private:
  // Every computed box, with recompute suspended.
  void ObliczPola();
  void WczytajPitZG();
  void WczytajPitWZ();
  std::optional<bool> DrukWgPoz20(int n20, int n) const;

  const TCechyPit36L& FWersja;
  std::array<bool, 27> FKwadraty{};
  Currency FUtrataPrawaGos, FUtrataPrawaRol;
  Currency FSumaPrzychodZG, FSumaKosztyZG, FSumaPodatekZG;
  std::array<Currency, 8> FSumyPitWZ{};
};
