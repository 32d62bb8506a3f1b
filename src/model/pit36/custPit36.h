#pragma once
// TCustPit36: the family of the PIT-36 models (income on the tax scale from several sources,
// filed individually, jointly, as a widow or widower or as a single parent). The family does
// the work of both versions: load and save, the income-source records, the amounts read from
// the attachments, the box numbers. A version class (TPit36_30, TPit36_31) hands the base its
// form traits and the family its TCechyPit36 record (how its boxes are numbered against the
// version of 2022, which ticks it has) and sets its box attributes.
//
// The revenue and cost boxes of the income-source rows (employment, art. 13 activity, rent,
// art. 18 rights, other sources; from 2023 also the 50%-cost parts and the contracts of
// mandate) are split: the box shows what the user entered plus what the person's PIT/ZG carry.
// What the user entered is the box's second value, the only part stored, under the box's own
// number; the windows reach it by income-source code (GetPolePL, SetPolePL):
//   1-10  taxpayer: employment revenue, costs; art. 13 revenue, costs; rent revenue, costs;
//         art. 18 revenue, costs; other revenue, costs
//   11-20 the spouse's, in the same order
//   21-26 taxpayer: employment 50% revenue, costs; mandate revenue, costs; art. 18 50% revenue,
//         costs (tax year 2023 on)
//   27-32 the spouse's, in the same order
#include <array>
#include <cstdint>

#include "model/PitGL.h"
#include "model/TabelaMiesieczna.h"
#include "model/pit36/KwotyPL.h"

// How a PIT-36 version numbers its boxes: every box number of the family is written in the
// numbering of version 30 (tax year 2022) and brought to the version's own through the pieces
// below (a box of version 30 outside every piece has no counterpart: -1).
struct TCechyPit36 {
  struct TPrzesuniecie {
    int Od = 0, Do = 0, O = 0;
  };
  int Rok = 0;
  std::array<TPrzesuniecie, 4> Zakresy{};
  // The ticks: part C from 36 to KwadratyC_Do, part D from KwadratyD_Od to KwadratyD_Do.
  int KwadratyC_Do = 0;
  int KwadratyD_Od = 0;
  int KwadratyD_Do = 0;
  // The four ticks that choose the PIT/Z amounts, from this one on: taxpayer part B, spouse
  // part B, taxpayer part C, spouse part C.
  int KwadratPitZ = 0;
  // The spouse's plain ticks of part C cleared when the spouse part is not in use: this one and
  // the odd ticks from 43 to KwadratyMal_Do.
  int KwadratMal = 0;
  int KwadratyMal_Do = 0;
  // The version takes the trade-transaction totals from PIT/WZ (tax year 2022).
  bool PitWZ = false;
  // Employment and authors' rights are split into the ordinary part and the part with 50%
  // costs, and the contracts of mandate are a part of their own, all of them kept in the income
  // records; otherwise (tax year 2022) those parts are rows entered like any other.
  bool CzesciWierszy = false;
  // Box 428 is printed whatever boxes 424-427 show.
  bool Poz428Zawsze = false;
  // The tick of the taxpayer's year of the exemption of art. 44 ust. 7a; the spouse's is next.
  int KwadratRokuZwolnienia = 0;
  // Of the pairs of part C's ticks that exclude each other the declaration writes only the
  // first when it is set, and the pairs are checked before the years of the exemption.
  bool KwadratyWykluczone = false;
  // Internship revenue is exempt only under the relief for young persons.
  bool PraktykiTylkoMlodzi = false;
  // Exempt business revenue takes the kinds of return, large families and working seniors.
  bool ZwolnionaDzialalnosc = false;
  // A loss needs its sources named.
  bool ZrodlaStrat = false;
  // The box of the set's first PIT/O holding the taxpayer's child relief already deducted; the
  // spouse's is next.
  int PitO_UlgaPod = 0;
  // The version of PIT/ZG the return reads.
  int WersjaPitZG = 0;
  // The boxes of the declaration's attachment counts (0: the version has none).
  struct TLiczbyZal {
    int PitB = 0, PitBR = 0, PitSE = 0, PitZ = 0, PitDS = 0, PitIP = 0, PitD = 0, Pit2K = 0, PitM = 0, PitO = 0,
        PitZG = 0, PitMIT = 0, PitWZ = 0, PitPM = 0, PitNZI = 0;
  };
  TLiczbyZal LiczbyZal{};
};

class TCustPit36 : public TPitGL {
 public:
  std::uint8_t GetRodzaj() const override { return kalvar::form::PIT36; }

  // The box of this version that box n of version 30 became; -1 when it has none.
  int Poz(int n30) const;

  // ---- income-source records -------------------------------------------------------------
  // A code outside 1..32 shows the warning of a box without handling (GetPolePL then answers
  // the empty record). A code the version does not keep (the rent row from 2023, the 50%-cost
  // and mandate parts in 2022) reads empty and stores nothing.
  void GetPolePL(int kod, recKwota& k) const;
  // A negative amount is ignored silently; a changed record is stored and recomputed (unless
  // the recompute is suspended); an entry beyond the entry maximum raises as SetPole does.
  void SetPolePL(int kod, const recKwota& k);
  // The box that keeps the record of code `kod`; -1 when the version keeps none.
  int nr_PolePL(int kod) const;
  // The records of the taxpayer and of the spouse, as held in the boxes' second values.
  TKwotyPL KwotyPod() const { return KwotyOsoby(0); }
  TKwotyPL KwotyMal() const { return KwotyOsoby(1); }
  const TzPitZG& ZGPod() const { return FZGPod; }
  const TzPitZG& ZGMal() const { return FZGMal; }

  // ---- box numbers of part E (taxpayer; the spouse's are the _Mal twins) --------------------
  virtual int nr_Wyn_Przych_Pod() const { return PozE(89, 0); }
  virtual int nr_Wyn_Koszty_Pod() const { return PozE(90, 0); }
  virtual int nr_Wyn_Zalicz_Pod() const { return PozE(93, 0); }
  virtual int nr_Wyn50_Przych_Pod() const { return PozE(94, 0); }
  virtual int nr_Wyn50_Koszty_Pod() const { return PozE(95, 0); }
  virtual int nr_Em_Przych_Pod() const { return PozE(96, 0); }
  virtual int nr_Em_Zalicz_Pod() const { return PozE(98, 0); }
  virtual int nr_Gos_Przych_Pod() const { return PozE(99, 0); }
  virtual int nr_Gos_Koszty_Pod() const { return PozE(100, 0); }
  virtual int nr_Gos_Dochod_Pod() const { return PozE(101, 0); }
  virtual int nr_Gos_Strata_Pod() const { return PozE(102, 0); }
  virtual int nr_Gos_Zalicz_Pod() const { return PozE(103, 0); }
  virtual int nr_Rol_Przych_Pod() const { return PozE(105, 0); }
  virtual int nr_Rol_Koszty_Pod() const { return PozE(106, 0); }
  virtual int nr_Rol_Dochod_Pod() const { return PozE(107, 0); }
  virtual int nr_Rol_Strata_Pod() const { return PozE(108, 0); }
  virtual int nr_Rol_Zalicz_Pod() const { return PozE(109, 0); }
  virtual int nr_Os_Przych_Pod() const { return PozE(110, 0); }
  virtual int nr_Os_Koszty_Pod() const { return PozE(111, 0); }
  virtual int nr_Os_Zalicz_Pod() const { return PozE(114, 0); }
  virtual int nr_Zlec_Przych_Pod() const { return PozE(115, 0); }
  virtual int nr_Zlec_Koszty_Pod() const { return PozE(116, 0); }
  virtual int nr_Naj_Przych_Pod() const { return PozE(117, 0); }
  virtual int nr_Naj_Koszty_Pod() const { return PozE(118, 0); }
  virtual int nr_Aut_Przych_Pod() const { return PozE(121, 0); }
  virtual int nr_Aut_Koszty_Pod() const { return PozE(122, 0); }
  virtual int nr_Aut_Zalicz_Pod() const { return PozE(125, 0); }
  virtual int nr_Aut50_Przych_Pod() const { return PozE(126, 0); }
  virtual int nr_Aut50_Koszty_Pod() const { return PozE(127, 0); }
  virtual int nr_Zbycie_Przych_Pod() const { return PozE(128, 0); }
  virtual int nr_Zbycie_Koszty_Pod() const { return PozE(129, 0); }
  virtual int nr_Nierej_Przych_Pod() const { return PozE(132, 0); }
  virtual int nr_Nierej_Koszty_Pod() const { return PozE(133, 0); }
  virtual int nr_Przetw_Przych_Pod() const { return PozE(136, 0); }
  virtual int nr_Przetw_Koszty_Pod() const { return PozE(137, 0); }
  virtual int nr_Inne_Przych_Pod() const { return PozE(140, 0); }
  virtual int nr_Inne_Koszty_Pod() const { return PozE(141, 0); }
  virtual int nr_Inne_Zalicz_Pod() const { return PozE(144, 0); }
  virtual int nr_Prakt_Przych_Pod() const { return PozE(145, 0); }
  virtual int nr_Macierz_Przych_Pod() const { return PozE(146, 0); }
  virtual int nr_Wyn_Przych_Mal() const { return PozE(89, 1); }
  virtual int nr_Wyn_Koszty_Mal() const { return PozE(90, 1); }
  virtual int nr_Wyn_Zalicz_Mal() const { return PozE(93, 1); }
  virtual int nr_Wyn50_Przych_Mal() const { return PozE(94, 1); }
  virtual int nr_Wyn50_Koszty_Mal() const { return PozE(95, 1); }
  virtual int nr_Em_Przych_Mal() const { return PozE(96, 1); }
  virtual int nr_Em_Zalicz_Mal() const { return PozE(98, 1); }
  virtual int nr_Gos_Przych_Mal() const { return PozE(99, 1); }
  virtual int nr_Gos_Koszty_Mal() const { return PozE(100, 1); }
  virtual int nr_Gos_Dochod_Mal() const { return PozE(101, 1); }
  virtual int nr_Gos_Strata_Mal() const { return PozE(102, 1); }
  virtual int nr_Gos_Zalicz_Mal() const { return PozE(103, 1); }
  virtual int nr_Rol_Przych_Mal() const { return PozE(105, 1); }
  virtual int nr_Rol_Koszty_Mal() const { return PozE(106, 1); }
  virtual int nr_Rol_Dochod_Mal() const { return PozE(107, 1); }
  virtual int nr_Rol_Strata_Mal() const { return PozE(108, 1); }
  virtual int nr_Rol_Zalicz_Mal() const { return PozE(109, 1); }
  virtual int nr_Os_Przych_Mal() const { return PozE(110, 1); }
  virtual int nr_Os_Koszty_Mal() const { return PozE(111, 1); }
  virtual int nr_Os_Zalicz_Mal() const { return PozE(114, 1); }
  virtual int nr_Zlec_Przych_Mal() const { return PozE(115, 1); }
  virtual int nr_Zlec_Koszty_Mal() const { return PozE(116, 1); }
  virtual int nr_Naj_Przych_Mal() const { return PozE(117, 1); }
  virtual int nr_Naj_Koszty_Mal() const { return PozE(118, 1); }
  virtual int nr_Aut_Przych_Mal() const { return PozE(121, 1); }
  virtual int nr_Aut_Koszty_Mal() const { return PozE(122, 1); }
  virtual int nr_Aut_Zalicz_Mal() const { return PozE(125, 1); }
  virtual int nr_Aut50_Przych_Mal() const { return PozE(126, 1); }
  virtual int nr_Aut50_Koszty_Mal() const { return PozE(127, 1); }
  virtual int nr_Zbycie_Przych_Mal() const { return PozE(128, 1); }
  virtual int nr_Zbycie_Koszty_Mal() const { return PozE(129, 1); }
  virtual int nr_Nierej_Przych_Mal() const { return PozE(132, 1); }
  virtual int nr_Nierej_Koszty_Mal() const { return PozE(133, 1); }
  virtual int nr_Przetw_Przych_Mal() const { return PozE(136, 1); }
  virtual int nr_Przetw_Koszty_Mal() const { return PozE(137, 1); }
  virtual int nr_Inne_Przych_Mal() const { return PozE(140, 1); }
  virtual int nr_Inne_Koszty_Mal() const { return PozE(141, 1); }
  virtual int nr_Inne_Zalicz_Mal() const { return PozE(144, 1); }
  virtual int nr_Prakt_Przych_Mal() const { return PozE(145, 1); }
  virtual int nr_Macierz_Przych_Mal() const { return PozE(146, 1); }

  // ---- the monthly tables (parts L.1, L.2) and the exemption year ----------------------------
  virtual int nr_Nal_Podatek30g_Mies1_Pod() const { return Poz(326); }
  virtual int nr_Nal_Podatek30g_Mies7_Pod() const { return Poz(351); }
  virtual int nr_Nal_Podatek30g_Razem_Pod() const { return Poz(357); }
  virtual int nr_Zapl_Podatek30g_Mies1_Pod() const { return Poz(332); }
  virtual int nr_Zapl_Podatek30g_Mies7_Pod() const { return Poz(358); }
  virtual int nr_Zapl_Podatek30g_Razem_Pod() const { return Poz(364); }
  virtual int nr_Nal_Podatek30g_Mies1_Mal() const { return Poz(378); }
  virtual int nr_Nal_Podatek30g_Mies7_Mal() const { return Poz(403); }
  virtual int nr_Nal_Podatek30g_Razem_Mal() const { return Poz(409); }
  virtual int nr_Zapl_Podatek30g_Mies1_Mal() const { return Poz(384); }
  virtual int nr_Zapl_Podatek30g_Mies7_Mal() const { return Poz(410); }
  virtual int nr_Zapl_Podatek30g_Razem_Mal() const { return Poz(416); }
  virtual int nr_Rok_Zwol_Pod() const { return Poz(70); }
  virtual int nr_Rok_Zwol_Mal() const { return Poz(554); }
  virtual int nr_Nal_Zalicz_Mies1_Pod() const { return Poz(320); }
  virtual int nr_Nal_Zalicz_Mies7_Pod() const { return Poz(344); }
  virtual int nr_Zapl_Zalicz_Mies1_Pod() const { return Poz(338); }
  virtual int nr_Zapl_Zalicz_Mies7_Pod() const { return Poz(365); }
  virtual int nr_Zapl_Zalicz_Razem_Pod() const { return Poz(371); }
  virtual int nr_Nal_Zalicz_Mies1_Mal() const { return Poz(372); }
  virtual int nr_Nal_Zalicz_Mies7_Mal() const { return Poz(396); }
  virtual int nr_Nal_Zalicz_Razem_Mal() const { return Poz(402); }
  virtual int nr_Zapl_Zalicz_Mies1_Mal() const { return Poz(390); }
  virtual int nr_Zapl_Zalicz_Mies7_Mal() const { return Poz(417); }
  virtual int nr_Zapl_Zalicz_Razem_Mal() const { return Poz(423); }

  // One column of a person's monthly table (the four quantities in form order: advance due,
  // art. 30g tax due, art. 30g tax paid, advance paid); osoba 0 taxpayer, 1 spouse.
  enum TZaliczki { zNalZalicz, zNalPodatek30g, zZaplPodatek30g, zZaplZalicz };
  TKolumnaMiesieczna Zaliczki(TZaliczki q, int osoba) const;
  int nr_Nal_Zalicz_Razem_Pod() const { return Zaliczki(zNalZalicz, 0).Razem(); }
  Currency SumaZaliczek(TZaliczki q, int osoba) const { return Zaliczki(q, osoba).Suma(*this); }
  bool WypelnioneZaliczki(TZaliczki q, int osoba) const { return Zaliczki(q, osoba).Wypelniona(*this); }
  // The person's monthly table as positions of the declaration under `poz`.
  void XmlZaliczki(int osoba, kalvar::XmlElement poz) const {
    XmlTabeliMiesiecznej(*this, std::array{Zaliczki(zNalZalicz, osoba), Zaliczki(zNalPodatek30g, osoba),
                                           Zaliczki(zZaplPodatek30g, osoba), Zaliczki(zZaplZalicz, osoba)},
                         poz);
  }

  // ---- header boxes and limits --------------------------------------------------------------
  int nr_Urzad() const override { return 9; }
  int nr_Cel_Zlozenia() const override { return 10; }
  int nr_Rodz_Korekty() const override { return 11; }
  int nr_Nazwisko_Pod() const override { return 12; }
  int nr_Kraj_Pod() const override { return 15; }
  int nr_Nazwisko_Mal() const override { return 24; }
  int nr_Kraj_Mal() const override { return 27; }
  int nr_KRS() const override { return Poz(520); }
  int nr_Kwota_OPP() const override { return Poz(521); }
  int nr_Podatek_Nalezny() const override { return Poz(316); }
  int nr_Cel_Szczeg() const override { return Poz(522); }
  int nr_Zgoda_OPP() const override { return Poz(523); }
  int nr_Dodat_Info() const override { return Poz(524); }
  int nr_Posiad() const override { return Poz(546); }
  int nr_Bank_Kraj() const override { return Poz(547); }
  int nr_Waluta() const override { return Poz(548); }
  int nr_IBAN() const override { return Poz(549); }
  // The second half of the account box, one past the last box.
  int nr_SWIFT() const override { return Poz(554) + 1; }
  int nr_Do_Zaplaty() const override { return Poz(443); }
  int nr_Nadplata() const override { return Poz(445); }
  int nr_Kwota_Podpis() const override { return Poz(147); }
  int nr_Zrodlo_Strat() const override { return Poz(217); }
  int nr_Straty_Pod() const override { return Poz(218); }
  int nr_Straty_Mal() const override { return Poz(219); }
  int nr_Doliczenia_Tytul() const override { return Poz(307); }
  int nr_Doliczenia_Kwota() const override { return Poz(308); }
  int nr_Certyfikaty() const override { return Poz(541); }
  int nr_Zapl_Spol_Pod() const override { return Poz(220); }
  int nr_Zapl_Spol_Mal() const override { return Poz(221); }
  // The person's income of part E and of the minor children, less the losses of past years.
  Currency LimitZaplSpolPod() const override { return Limit(149, 213, 218); }
  Currency LimitZaplSpolMal() const override { return Limit(211, 214, 219); }

  // ---- row tests -------------------------------------------------------------------------
  bool CzyWyn_Pod() const { return CzyWyn(0); }
  bool CzyWyn50_Pod() const { return CzyWyn50(0); }
  bool CzyEm_Pod() const { return CzyEm(0); }
  bool CzyGos_Pod() const { return CzyGos(0); }
  bool CzyRol_Pod() const { return CzyRol(0); }
  bool CzyOs_Pod() const { return CzyOs(0); }
  bool CzyZlec_Pod() const { return CzyZlec(0); }
  bool CzyNaj_Pod() const { return CzyNaj(0); }
  bool CzyAut_Pod() const { return CzyAut(0); }
  bool CzyAut50_Pod() const { return CzyAut50(0); }
  bool CzyZbycie_Pod() const { return CzyZbycie(0); }
  bool CzyNierej_Pod() const { return CzyNierej(0); }
  bool CzyPrzetw_Pod() const { return CzyPrzetw(0); }
  bool CzyInne_Pod() const { return CzyInne(0); }
  bool CzyZrodla_Pod() const { return CzyZrodla(0); }
  bool CzyWyn_Mal() const { return CzyWyn(1); }
  bool CzyWyn50_Mal() const { return CzyWyn50(1); }
  bool CzyEm_Mal() const { return CzyEm(1); }
  bool CzyGos_Mal() const { return CzyGos(1); }
  bool CzyRol_Mal() const { return CzyRol(1); }
  bool CzyOs_Mal() const { return CzyOs(1); }
  bool CzyZlec_Mal() const { return CzyZlec(1); }
  bool CzyNaj_Mal() const { return CzyNaj(1); }
  bool CzyAut_Mal() const { return CzyAut(1); }
  bool CzyAut50_Mal() const { return CzyAut50(1); }
  bool CzyZbycie_Mal() const { return CzyZbycie(1); }
  bool CzyNierej_Mal() const { return CzyNierej(1); }
  bool CzyPrzetw_Mal() const { return CzyPrzetw(1); }
  bool CzyInne_Mal() const { return CzyInne(1); }
  bool CzyZrodla_Mal() const { return CzyZrodla(1); }

  bool JestStrata_Gos_Pod() const { return GetKwota(nr_Gos_Strata_Pod()).raw() > 0; }
  bool JestStrata_Gos_Mal() const { return GetKwota(nr_Gos_Strata_Mal()).raw() > 0; }
  bool JestStrata_Rol_Pod() const { return GetKwota(nr_Rol_Strata_Pod()).raw() > 0; }
  bool JestStrata_Rol_Mal() const { return GetKwota(nr_Rol_Strata_Mal()).raw() > 0; }
  int RokZwol_Pod() const;
  int RokZwol_Mal() const;

  // ---- loss of rights to reliefs (kind 1 business activity, 2 special agricultural
  // production); the dialog writes the stored row itself -------------------------------------
  void SetUtrataPrawaPod(int rodzaj, Currency kwota);
  void SetUtrataPrawaMal(int rodzaj, Currency kwota);
  Currency Utrata_Gos_Pod() const { return FUtrata.Gosp_Pod; }
  Currency Utrata_Gos_Mal() const { return FUtrata.Gosp_Mal; }
  Currency Utrata_Rol_Pod() const { return FUtrata.Rol_Pod; }
  Currency Utrata_Rol_Mal() const { return FUtrata.Rol_Mal; }

  // ---- amounts read from the attachments at load ----------------------------------------
  // The person's PIT/B number 1: revenue, costs, income, loss.
  Currency PitB_Przych_Pod() const { return FPitB[0][0]; }
  Currency PitB_Koszty_Pod() const { return FPitB[0][1]; }
  Currency PitB_Dochod_Pod() const { return FPitB[0][2]; }
  Currency PitB_Strata_Pod() const { return FPitB[0][3]; }
  Currency PitB_Przych_Mal() const { return FPitB[1][0]; }
  Currency PitB_Koszty_Mal() const { return FPitB[1][1]; }
  Currency PitB_Dochod_Mal() const { return FPitB[1][2]; }
  Currency PitB_Strata_Mal() const { return FPitB[1][3]; }
  Currency PitBR_Koszty_Pod() const { return FPitBR[0]; }
  Currency PitBR_Koszty_Mal() const { return FPitBR[1]; }
  Currency PitD_Kwota1_Pod() const { return FPitD1[0]; }
  Currency PitD_Kwota1_Mal() const { return FPitD1[1]; }
  Currency PitD_Kwota2_Pod() const { return FPitD2[0]; }
  Currency PitD_Kwota2_Mal() const { return FPitD2[1]; }
  Currency PitIP_Podatek_Pod() const { return FPitIP[0]; }
  Currency PitIP_Podatek_Mal() const { return FPitIP[1]; }
  Currency PitM_Dochod_Pod() const { return FPitMDochod[0]; }
  Currency PitM_Dochod_Mal() const { return FPitMDochod[1]; }
  Currency PitM_Zalicz_Pod() const { return FPitMZalicz[0]; }
  Currency PitM_Zalicz_Mal() const { return FPitMZalicz[1]; }

  // ---- ticks of parts C and D -------------------------------------------------------------
  // Whether n is a tick box of the version.
  bool JestKwadrat(int n) const;
  bool GetKwadrat(int n) const override;
  // One of the four PIT/Z ticks: a changed state re-reads the PIT/Z amounts and recomputes at
  // once. Any other box is ignored.
  void SetKwadrat(int n, bool stan);
  // A plain tick, as the window sets it (no recompute); a PIT/Z tick or another box is ignored.
  void UstawKwadrat(int n, bool stan);
  // The five amounts of the person's first PIT/Z: part B (positions 22-26) or, when its tick
  // is set, part C (36, 37, 38, none, 39).
  const std::array<Currency, 5>& KwotyPitZ_Pod() const { return FPitZ[0]; }
  const std::array<Currency, 5>& KwotyPitZ_Mal() const { return FPitZ[1]; }
  // Tax year 2022: the twelve trade-transaction totals W1..W12 over the person's PIT/WZ.
  const std::array<Currency, 12>& SumyPitWZ_Pod() const { return FPitWZ[0]; }
  const std::array<Currency, 12>& SumyPitWZ_Mal() const { return FPitWZ[1]; }
  Currency ZG_Dochod_Pod() const { return FZGDochod[0]; }
  Currency ZG_Dochod_Mal() const { return FZGDochod[1]; }
  Currency ZG_Podatek_Pod() const { return FZGPodatek[0]; }
  Currency ZG_Podatek_Mal() const { return FZGPodatek[1]; }

  // ---- checks ------------------------------------------------------------------------------
  // The limit of exempt revenue under the reliefs of part D, per person and per box.
  static constexpr std::int64_t LimitZwolnieniaRaw = 855280000;  // 85,528.00 zł
  // Every check of the version, in the version's order; never raises and changes no box.
  void Weryfikuj() override;
  // The first step: the attachments, both persons' identifiers, data and addresses, the office.
  void WeryfikujOsoby();
  // Any of the person's four exemption-kind ticks is set.
  bool JestRodzajZwolnieniaPod() const;
  bool JestRodzajZwolnieniaMal() const;
  // Any of the person's five exempt-revenue boxes is filled.
  bool JestPrzychodZwolnionyPod() const;
  bool JestPrzychodZwolnionyMal() const;

  // ---- print rules and the declaration -----------------------------------------------------
  bool GetDruk(int n) const override;
  bool GetXml(int n) const override;
  void TworzXml(kalvar::XmlElement root) const override;
  bool MaZalaczniki() const override;
  void XmlPozycjeSzczegolowe(kalvar::XmlElement parent) const override;

  // ---- load and save ---------------------------------------------------------------------
  // Loads the whole return in one read transaction and ends with the compute.
  void Wczytaj(int id) override;
  // Saves the whole return in one transaction: nothing of it is stored when a step fails, or
  // when the return was changed elsewhere after this model loaded it.
  void Zapisz();

  const TCechyPit36& Wersja() const { return FWersja; }

  // ---- compute ---------------------------------------------------------------------------
  // Every derived box of both versions from the entered boxes and the amounts the load read;
  // touches no storage.
  void Oblicz() override;
  // The caps of the PIT/O deductions: the person's income after losses and contributions, and
  // the tax.
  Currency MaxOdDochPod() const override;
  Currency MaxOdDochMal() const override;
  Currency MaxOdPodat() const override;
  // The advances and the art. 30g tax of both persons and of the minor children: what the
  // window offers for the advances paid.
  Currency SumaZaliczek() const;
  // The income compared with the child relief's income limit: part E less the contributions,
  // of both persons when the spouse part is in use.
  Currency DochodDoUlgiNaDziecko() const;
  // The child relief deducted in the set's first PIT/O, and the relief due over all its PIT/O
  // (read at load).
  Currency UlgaNaDzieciPod() const { return FUlgaDzieci[0]; }
  Currency UlgaNaDzieciMal() const { return FUlgaDzieci[1]; }
  Currency SumaUlgNaDzieciPod() const { return FSumaUlgDzieci[0]; }
  Currency SumaUlgNaDzieciMal() const { return FSumaUlgDzieci[1]; }

 protected:
  // Part E of one person (osoba 0 taxpayer, 1 spouse); the spouse's table is emptied when the
  // spouse part is not in use.
  void ObliczZrodla(int osoba);
  void ObliczZrodlaPod() { ObliczZrodla(0); }
  void ObliczZrodlaMal() { ObliczZrodla(1); }
  // The person's foreign amounts summed over the PIT/ZG attachments, as their reader fills them.
  TzPitZG& ZGOsoby(int osoba) { return osoba == 0 ? FZGPod : FZGMal; }
  Currency& ZG_Dochod(int osoba) { return FZGDochod[osoba == 0 ? 0 : 1]; }
  Currency& ZG_Podatek(int osoba) { return FZGPodatek[osoba == 0 ? 0 : 1]; }
  void WczytajUlgiNaDzieci();

  TCustPit36(const TCechyFormy& cechy, const TCechyPit36& wersja);

  // The box attributes both versions share, written in the numbering of version 30; a version
  // sets its range first and its own differences after.
  void UstawPolaWspolne();
  // The save steps of the version, run after the family's inside the same transaction.
  virtual void ZapiszKroki() {}

  // The family's part of the load: the set's header, boxes and records, the family data, the
  // loss of rights and the attachments' amounts, with recompute suspended.
  void WczytajRodzine(int id);
  void WczytajKwotyPL();
  void WczytajKwadraty();
  void WczytajPitZ();
  void WczytajPitWZ();
  void WczytajPitZG();
  void ZapiszKwadraty();
  void NaprawLiczbyPitB();
  void WczytajPitB();
  void WczytajPitBR();
  void WczytajPitD();
  void WczytajPitM();
  void WczytajPitIP();

 private:
  Currency Limit(int dochod, int dzieci, int straty) const {
    return Nieujemna(Currency::fromRaw(GetKwota(Poz(dochod)).raw() + GetKwota(Poz(dzieci)).raw() -
                                       GetKwota(Poz(straty)).raw()));
  }
  int PozE(int n30Pod, int osoba) const { return Poz(n30Pod + 62 * osoba); }
  TKwotyPL KwotyOsoby(int osoba) const;
  // The code of the same row of the other kind of entry: code 1..32 of `osoba`.
  static int Kod(int kodPod, int osoba) { return kodPod <= 10 ? kodPod + 10 * osoba : kodPod + 6 * osoba; }
  bool Wpisany(int kod) const;
  bool Wypelniona(int n) const { return GetWypelniona(n); }
  bool Dodatnia(int n) const { return GetKwota(n).raw() > 0; }
  bool MaPitZG(int osoba) const { return osoba == 0 ? JestPitZGPod() : JestPitZGMal(); }
  // A row of domestic records: without PIT/ZG one of its codes entered, with PIT/ZG one of its
  // boxes above 0.
  bool WierszPL(int osoba, int kodPrzych, int kodKoszty) const;
  bool CzyWyn(int o) const;
  bool CzyWyn50(int o) const;
  bool CzyEm(int o) const;
  bool CzyGos(int o) const;
  bool CzyRol(int o) const;
  bool CzyOs(int o) const;
  bool CzyZlec(int o) const;
  bool CzyNaj(int o) const;
  bool CzyAut(int o) const;
  bool CzyAut50(int o) const;
  bool CzyZbycie(int o) const;
  bool CzyNierej(int o) const;
  bool CzyPrzetw(int o) const;
  bool CzyInne(int o) const;
  bool CzyZrodla(int o) const;
  // The version-30 number of box n of this version; -1 when it has none.
  int Poz30(int n) const;
  // The print rule of box n in the numbering of version 30 (o: 0 taxpayer, 1 spouse, for the
  // tables of part E); false with `znany` cleared for a box without a rule.
  bool Druk30(int n30, bool& znany) const;
  bool DrukE(int m30, int o, bool& znany) const;
  void WeryfikujRokZwolnienia(int osoba);
  void WeryfikujWykluczenia(std::initializer_list<std::pair<int, int>> pary);
  void DodajBladOpis(int n, const std::string& opis, const std::string& tekst);
  void XmlZalacznikow(kalvar::XmlElement poz) const;
  bool CzescWiersza(int o, int kodPrzych, int n30Przych) const;
  void SetUtrataPrawa(Currency& gos, Currency& rol, int rodzaj, Currency kwota);

  const TCechyPit36& FWersja;
  TzPitZG FZGPod, FZGMal;
  struct {
    Currency Gosp_Pod, Gosp_Mal, Rol_Pod, Rol_Mal;
  } FUtrata;
  Currency FPitB[2][4];
  Currency FPitBR[2], FPitD1[2], FPitD2[2], FPitIP[2], FPitMDochod[2], FPitMZalicz[2];
  Currency FZGDochod[2], FZGPodatek[2];
  std::array<Currency, 5> FPitZ[2];
  std::array<Currency, 12> FPitWZ[2];
  // Ticks by box number (36 .. 78).
  std::array<bool, 80> FKwadraty{};

  // The compute's stretches after part E, in form order.
  void ObliczPola();
  void ObliczPodatek();
  Currency FUlgaDzieci[2], FSumaUlgDzieci[2];
};
