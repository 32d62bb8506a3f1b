#pragma once
// TCustPit36Spadek: the returns of an enterprise in estate, PIT-36S (on the tax scale, with the
// foreign income that only raises the rate) and PIT-36LS (19% of the business income). Both
// carry the deceased entrepreneur alone and one business row, and share every step of their
// compute but the income and loss of the row, the tax itself and the payments; their checks,
// print rules and declaration elements differ in a few rows. A family (TCustPit36S,
// TCustPit36LS) hands its TCechyPit36Spadek record with the version's.
//
// Box numbers are written in the numbering of PIT-36S version 31 (tax year 2023) and brought to
// the version's own by Poz: PIT-36S version 30 has two ticks more (every box from 19 on is two
// higher); PIT-36LS has no box of the foreign income for the rate (47), and its version 20 no
// box of the tax base before rounding (46) either, so that from 48 on its boxes are one (version
// 19) or two (version 20) lower.
#include <array>
#include <cstdint>

#include "model/pit36/custPit36L_S_LS.h"

// An attachment the declaration ticks or counts.
enum class TZalSpadek : std::uint8_t { PitB, PitBR, PitZ, PitSE, PitNZI, PitIP, PitO, PitZG, PitMIT, PitPM, PitWZ };

struct TZalSpadekPoz {
  TZalSpadek Zal = TZalSpadek::PitB;
  int Nr = 0;  // 0: the version has no element for it
};

// What differs between the estate versions.
struct TCechyPit36Spadek {
  int Rok = 0;
  // PIT-36S: the tax by the scale with the foreign income for the rate, the payments entered
  // and checked with the advances. PIT-36LS: 19%, the payments the sum of the paid columns.
  bool Skala = false;
  // The shift of boxes KOd-45 and of the boxes from 48 on; whether box 46 (the base before
  // rounding) exists.
  int K = 0;
  int KOd = 19;
  int K48 = 0;
  bool Podstawa = true;
  // The art. 26i corrections (35, 37, 41, 42) come from the taxpayer's PIT/WZ; else entered.
  bool PitWZ = false;
  int OstatniKwadrat = 18;
  // Of ticks 13 and 14 the second is written only when the first is not set; the checks of
  // the exemption year and of ticks 13/14 run only without it.
  bool KwadratyWykluczone = false;
  // The attachments of the declaration in the order written.
  std::array<TZalSpadekPoz, 11> Zalaczniki{};
};

class TCustPit36Spadek : public TCustPit36L_S_LS {
 public:
  // The box of this version that box n of PIT-36S version 31 became (-1: none), and back.
  int Poz(int n) const;
  int Kanon(int n) const;

  // ---- ticks 11 to the version's last (the window sets them; no recompute follows) ---------
  bool JestKwadrat(int n) const { return n >= 11 && n <= FWersja.OstatniKwadrat; }
  bool GetKwadrat(int n) const override { return JestKwadrat(n) && FKwadraty[static_cast<std::size_t>(n)]; }
  void SetKwadrat(int n, bool stan) {
    if (JestKwadrat(n)) FKwadraty[static_cast<std::size_t>(n)] = stan;
  }

  // ---- box numbers -----------------------------------------------------------------------
  int nr_Urzad() const override { return 5; }
  int nr_Cel_Zlozenia() const override { return 6; }
  int nr_Rodz_Korekty() const override { return 7; }
  int nr_Nazwisko_Pod() const override { return 8; }
  int nr_Podatek_Nalezny() const override { return Poz(56); }
  int nr_Doliczenia_Tytul() const override { return Poz(50); }
  int nr_Doliczenia_Kwota() const override { return Poz(51); }
  int nr_Do_Zaplaty() const override { return Poz(116); }
  int nr_Nadplata() const override { return Poz(117); }
  int nr_KRS() const override { return Poz(130); }
  int nr_Kwota_OPP() const override { return Poz(131); }
  int nr_Cel_Szczeg() const override { return Poz(132); }
  int nr_Zgoda_OPP() const override { return Poz(133); }
  int nr_Dodat_Info() const override { return Poz(134); }
  int nr_Suma_Wplat() const { return Poz(112); }
  int nr_Suma_Nal_Zaliczek() const { return Poz(57); }

  // ---- amounts carried from the attachments --------------------------------------------
  // Over the taxpayer's PIT/ZG: the business revenue and costs, the tax paid abroad and (PIT-36S)
  // the foreign income that only raises the rate.
  Currency SumaZG_Przychod() const { return FSumaZG_Przychod; }
  Currency SumaZG_Koszty() const { return FSumaZG_Koszty; }
  Currency SumaZG_DochodStopa() const { return FSumaZG_DochodStopa; }
  Currency SumaZG_Podatek() const { return FSumaZG_Podatek; }
  // Tax year 2022: the bad-debt totals of sections B to E over the taxpayer's PIT/WZ.
  const std::array<Currency, 4>& SumyPitWZ() const { return FSumyPitWZ; }

  // ---- load and save ---------------------------------------------------------------------
  void Wczytaj(int id) override;
  // Saves the whole return, its ticks with it, in one transaction.
  void Zapisz();

  // ---- compute ---------------------------------------------------------------------------
  void Oblicz() override;
  Currency MaxOdDochPod() const override;
  Currency MaxOdPodat() const override { return GetKwota(Poz(53)); }

  // ---- checks ----------------------------------------------------------------------------
  void Weryfikuj() override;
  // The advance due of the business row against the total of the monthly advances due.
  void WeryfikujZaliczki();

  // ---- print rules and the declaration ---------------------------------------------------
  bool GetDruk(int n) const override;
  bool GetXml(int n) const override;
  bool MaZalaczniki() const override;
  void XmlPozycjeSzczegolowe(kalvar::XmlElement root) const override;

  const TCechyPit36Spadek& Wersja() const { return FWersja; }

 protected:
  TCustPit36Spadek(const TCechyFormy& cechy, const TKotwiceJednoosobowe& kotwice, const TCechyPit36Spadek& wersja);

  // The box attributes of the version.
  void UstawPolaSpadku();

 private:
  void ObliczPola();
  void WczytajPitZG();
  bool DrukS(int c, int n) const;
  bool DrukLS(int c, int n) const;
  bool JestZal(TZalSpadek z) const;

  const TCechyPit36Spadek& FWersja;
  std::array<bool, 21> FKwadraty{};
  Currency FSumaZG_Przychod, FSumaZG_Koszty, FSumaZG_DochodStopa, FSumaZG_Podatek;
  std::array<Currency, 4> FSumyPitWZ{};
};
