#pragma once
// TCustPit36L_S_LS: the base of the one-person business returns, PIT-36L (19% on business
// income), PIT-36S and PIT-36LS (an enterprise in estate, on the scale and at 19%). These
// returns have the taxpayer alone: no spouse, no address in the declaration, no income-source
// table by code. What they share is kept here:
//   - the business row of the income table (revenue, costs, income, loss, advance due) and the
//     box of the year of the art. 44 ust. 7a exemption;
//   - the monthly advances table: months I-XII and the total, four columns (advance due, art.
//     30g tax due, art. 30g tax paid, advance paid), each printed in two half-year blocks;
//   - the amounts carried in at load from the taxpayer's first PIT/B, from part C of the
//     taxpayer's PIT/Z and from the taxpayer's PIT/IP;
//   - "Podmiot1" without an address, and the whole declaration part of PIT-36L and PIT-36LS.
//
// A version hands the base its form traits and its anchors (one row of kKotwiceJednoosobowe);
// every box number of the business row and the table follows from them.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/Deklar.h"
#include "model/PitGL.h"
#include "model/TabelaMiesieczna.h"

// Where a one-person business form keeps the boxes this base serves.
struct TKotwiceJednoosobowe {
  std::uint8_t Rodzaj = 0;  // form kind
  int Wersja = 0;           // form version
  int RokZwol = 0;          // year of the art. 44 ust. 7a exemption (0: no such box)
  int Gos = 0;              // first box of the business row: revenue, costs, income, loss, advance
  // The four columns of the advances table, in form order: advance due, art. 30g tax due, art.
  // 30g tax paid, advance paid; each by its boxes of months I and VII.
  std::array<TKolumnaMiesieczna, 4> Kolumny{};
};

// The six one-person versions. A column's total follows its month XII (month VII + 6).
inline constexpr TKotwiceJednoosobowe kKotwiceJednoosobowe[] = {
    {kalvar::form::PIT36S, 30, 21, 22, {{{62, 86}, {68, 93}, {74, 100}, {80, 107}}}},
    {kalvar::form::PIT36S, 31, 19, 20, {{{60, 84}, {66, 91}, {72, 98}, {78, 105}}}},
    {kalvar::form::PIT36L, 19, 21, 28, {{{85, 109}, {91, 116}, {97, 123}, {103, 130}}}},
    {kalvar::form::PIT36L, 20, 21, 28, {{{84, 108}, {90, 115}, {96, 122}, {102, 129}}}},
    {kalvar::form::PIT36LS, 19, 19, 20, {{{59, 83}, {65, 90}, {71, 97}, {77, 104}}}},
    {kalvar::form::PIT36LS, 20, 19, 20, {{{58, 82}, {64, 89}, {70, 96}, {76, 103}}}},
};

// The row of a kind and version (a version without a row is a fault of the program: the build
// stops when a version constant asks for one).
constexpr const TKotwiceJednoosobowe& KotwiceJednoosobowe(std::uint8_t rodzaj, int wersja) {
  for (const TKotwiceJednoosobowe& k : kKotwiceJednoosobowe)
    if (k.Rodzaj == rodzaj && k.Wersja == wersja) return k;
  throw "no anchors for this one-person form";  // NOLINT: only ever evaluated at compile time
}

// The bad-debt totals of PIT/WZ (tax year 2022) over a list of its forms: the two debt amounts of
// each section, sections B to M (index 0 to 11; `sumy` takes as many as it holds). With `pitIP`
// (the person has PIT/IP) a debt of sections B to E whose tick says PIT/IP accounted for it is
// left out.
void SumyPitWZ(const TListaId& lista, bool pitIP, std::span<Currency> sumy);

class TCustPit36L_S_LS : public TPitGL {
 public:
  // ---- box numbers ---------------------------------------------------------------------
  int nr_Rok_Zwol() const { return FKotwice.RokZwol > 0 ? FKotwice.RokZwol : -1; }
  int nr_Gos_Przych() const { return FKotwice.Gos; }
  int nr_Gos_Koszty() const { return FKotwice.Gos + 1; }
  int nr_Gos_Dochod() const { return FKotwice.Gos + 2; }
  int nr_Gos_Strata() const { return FKotwice.Gos + 3; }
  int nr_Gos_Zalicz() const { return FKotwice.Gos + 4; }

  // The advances table: a column, and the box of month k (1..12) or of the total (13).
  enum TZaliczki { zNalZalicz, zNalPodatek30g, zZaplPodatek30g, zZaplZalicz };
  const TKolumnaMiesieczna& Zaliczki(TZaliczki q) const { return FKotwice.Kolumny[q]; }
  int nr_Zaliczki(TZaliczki q, int k) const { return Zaliczki(q).Pozycja(k); }
  int nr_Nal_Zalicz_Razem() const { return Zaliczki(zNalZalicz).Razem(); }
  // Any of the twelve months of the column filled; the sum of the twelve (the total not read).
  bool Wypelnione(TZaliczki q) const { return Zaliczki(q).Wypelniona(*this); }
  Currency Suma(TZaliczki q) const { return Zaliczki(q).Suma(*this); }
  // Whether n is a month or total box of the table.
  bool PoleTabeli(int n) const;
  bool SumaTabeli(int n) const;
  // The box rules of the table: entered months, computed totals, all in whole złoty.
  void RegulyZaliczek(std::vector<TRegulaPol>& reguly) const;
  // Every column's total set to the sum of its months.
  void ObliczSumyZaliczek();
  // The print rule of a box of the table (a month when filled, a total when any of its months
  // is); none for any other box.
  std::optional<bool> DrukTabeli(int n) const;

  // ---- row tests ---------------------------------------------------------------------
  // Revenue or costs above 0, or the advance filled.
  bool CzyGos() const;
  bool JestStrata_Gos() const { return GetKwota(nr_Gos_Strata()).raw() > 0; }
  bool JestPitBLubPitZ() const { return JestPitBPod() || JestPitZPod(); }
  // The exemption year as a whole number (0 when empty or when the form has no such box), and as
  // text (empty for 0).
  int RokZwol() const;
  std::string RokZwolTekst() const;

  // ---- amounts carried from the attachments at load ------------------------------------
  // The taxpayer's first PIT/B: revenue, costs, income, loss.
  const std::array<Currency, 4>& KwotyPitB() const { return FKwotyPitB; }
  // Part C of the taxpayer's PIT/Z: revenue, costs, income, 0, loss.
  const std::array<Currency, 5>& KwotyPitZ() const { return FKwotyPitZ; }
  Currency PodatekPitIP() const { return FPodatekPitIP; }

  // ---- load and the declaration ----------------------------------------------------------
  // The common load, then the carried amounts (PIT/B, PIT/DS, PIT/O, PIT/Z, PIT/IP); recompute
  // stays suspended: the version's load ends with the compute.
  void Wczytaj(int id) override;
  // The PIT-36L and PIT-36LS declaration part: namespaces, header, the taxpayer without an
  // address, the detailed elements.
  void TworzXml(kalvar::XmlElement root) const override;
  // The advances table under `poz`, month by month and then the totals, each cell as GetXml
  // allows it.
  void XmlZaliczki(kalvar::XmlElement poz) const;

  const TKotwiceJednoosobowe& Kotwice() const { return FKotwice; }

 protected:
  TCustPit36L_S_LS(const TCechyFormy& cechy, const TKotwiceJednoosobowe& kotwice);

  // A step of the family between the common load and the attachments' amounts.
  virtual void PoWczytaniuNaglowka() {}
  void WczytajPitB();
  void WczytajPitZ();
  void WczytajPitIP();

 private:
  const TKotwiceJednoosobowe& FKotwice;
  std::array<Currency, 4> FKwotyPitB{};
  std::array<Currency, 5> FKwotyPitZ{};
  Currency FPodatekPitIP;
};
