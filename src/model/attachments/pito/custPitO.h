#pragma once
// TCustPitO: the family of the PIT/O models (the reliefs attachment). The family does the work
// of both versions: the attributes of the positions, load and save, the totals with their
// limit remarks, the checks, the print rules, the declaration element and the report
// variables. A version class (TPitO_27, TPitO_28) hands the base its form traits and the
// family its TCechyPitO record: where its rows lie and what differs between the editions.
//
// A set may hold several PIT/O (NR_ZAL 1, 2, ...). Parts B and C (deductions from income and
// from tax) live on the first only; every one adds eight child rows and seven or eight donee
// rows. The declaration carries the element of the first, holding the rows of all of them
// as they are stored.
//
// Storage: the amounts in KWOTY; donee and child texts in TEKSTY, birth dates in DATY and the
// family 4+ marks in LOGICZNE, each under the position the field occupies on the form; the two
// descriptions of other reliefs in OPISY (1001 from income, 1002 from tax); the child-relief
// totals of each attachment in PITO_ODLICZ (read by the main return and the other PIT/O).
#include <array>
#include <bitset>
#include <span>
#include <string>
#include <vector>

#include "model/Zalacznik.h"
#include "model/attachments/pito/TypyPitO.h"

// A limit of one deduction row: taxpayer's and spouse's position and the amount. The compute
// marks a value above it with a remark (when Uwaga); the verification reports it as an error,
// or as a warning (Ostrzezenie).
struct TLimitPitO {
  int Pod = 0;
  int Mal = 0;
  Currency Limit;
  bool Uwaga = true;
  bool Ostrzezenie = false;
};

// One step of the detailed positions: positions Od..Do (Do 0: Od alone) every Krok-th, each
// through XmlPozycja, or, for a negative Od, one of the row writers.
struct TKrokXmlPitO {
  int Od = 0;
  int Do = 0;
  int Krok = 1;
};
inline constexpr int xpObdarowani = -1;
inline constexpr int xpInneOdDoch = -2;
inline constexpr int xpInneOdPodat = -3;
inline constexpr int xpDzieci = -4;      // the child block with the full rows
inline constexpr int xpDzieciInfo = -5;  // the short rows

// What one PIT/O version numbers and writes differently. Every amount row has the taxpayer's
// position and the spouse's right after it.
struct TCechyPitO {
  // Part B: the last donation row (art. 26 and separate acts), the shares row (the last row
  // before the other reliefs), the kind text of the other reliefs (amounts at +1, +2), the
  // total.
  int OstatniaDarowizna = 0;
  int Udzialy = 0;
  int InneOdDoch = 0;
  int SumaB = 0;
  // Part C: pupils' training, activation contract, number of children, child relief, abolition
  // relief, kind text of the other reliefs (amounts at +1, +2), the total.
  int UlgaSzkoleniowa = 0;
  int Aktywizacja = 0;
  int LiczbaDzieci = 0;
  int UlgaNaDzieci = 0;
  int Abolicja = 0;
  int InneOdPodat = 0;
  int SumaC = 0;
  // The limits of part B, checked in this order, then (after the number of children) the
  // abolition relief's.
  std::span<const TLimitPitO> LimityB;
  TLimitPitO LimitAbolicji;
  // The active positions of parts B and C when the main return is PIT-36L or PIT-36LS.
  std::span<const int> ZakresB36L;
  std::span<const int> ZakresC36L;
  // Child row 1 filled needs the number of children whatever the main return (with the child
  // relief any row in use needs it in every version).
  bool LiczbaDzieciWymagana = false;
  // Written to the declaration whatever they hold; and a range written only above 0.
  std::span<const int> XmlZawsze;
  int XmlDodatnieOd = 0;
  int XmlDodatnieDo = -1;
  // The detailed positions by main return: PIT-28/28S, PIT-36/36S/37, PIT-36L/36LS.
  std::span<const TKrokXmlPitO> XmlPit28;
  std::span<const TKrokXmlPitO> XmlPit37;
  std::span<const TKrokXmlPitO> XmlPit36L;
};

class TCustPitO : public TZalacznik {
 public:
  static constexpr int LiczbaWierszy = 10;  // row records of each kind
  static constexpr int NrOpisOdDoch = 1001;
  static constexpr int NrOpisOdPodat = 1002;

  // ---- identity ---------------------------------------------------------------------------
  std::uint8_t GetRodzaj() const override { return kalvar::form::PITO; }
  // "PPE/OD (v)" under PIT-28 and PIT-28S, "PPL/OD (v)" under PIT-36L and PIT-36LS, else
  // "PIT/OD (v)".
  std::string GetKodSystemowy() const override;
  int nr_Nazwisko_Pod() const override { return 5; }
  int nr_Nazwisko_Mal() const override { return 8; }
  const TCechyPitO& Wersja() const { return FWersja; }

  // ---- rows ---------------------------------------------------------------------------------
  // Row records 1..10 (a version uses 7 or 8 donee rows and 8 child rows); std::out_of_range
  // for another number.
  TObdarowany& GetObdarowany(int j) { return FObdarowani.at(static_cast<std::size_t>(j - 1)); }
  const TObdarowany& GetObdarowany(int j) const { return FObdarowani.at(static_cast<std::size_t>(j - 1)); }
  TDziecko& GetDziecko(int k) { return FDzieci.at(static_cast<std::size_t>(k - 1)); }
  const TDziecko& GetDziecko(int k) const { return FDzieci.at(static_cast<std::size_t>(k - 1)); }
  void SetObdarKraj(int j, const std::string& s) { GetObdarowany(j).SetKraj(s); }
  void SetDzieckoPesel(int k, const std::string& s) { GetDziecko(k).SetPesel(s); }
  void SetDzieckoImie(int k, const std::string& s) { GetDziecko(k).SetImie(s); }
  void SetDzieckoNazwisko(int k, const std::string& s) { GetDziecko(k).SetNazwisko(s); }
  void SetDzieckoDataUr(int k, kalvar::Date d) { GetDziecko(k).SetDataUr(d); }
  int Ilosc_Obdar() const { return Ilosc_Obdar_NaPit(GetNrWersji()); }
  int Ilosc_Dzieci() const { return Ilosc_Dzieci_NaPit(GetNrWersji()); }
  // The positions of child row k (PESEL, first name, surname, birth date, months and relief
  // of the taxpayer and of the spouse, the two marks) and of donee row j (name, country,
  // donations of the taxpayer and of the spouse).
  std::array<int, 10> nr_Dziecko(int k) const;
  std::array<int, 4> nr_Obdar(int j) const;
  int nr_Mies_Pod(int k) const { return nr_Dziecko(k)[4]; }
  int nr_Mies_Mal(int k) const { return nr_Dziecko(k)[5]; }
  int nr_Odl_Pod(int k) const { return nr_Dziecko(k)[6]; }
  int nr_Odl_Mal(int k) const { return nr_Dziecko(k)[7]; }
  int nr_Obd_Kw_Mal(int j) const { return nr_Obdar(j)[3]; }
  int nr_Liczba_Dzieci() const { return FWersja.LiczbaDzieci; }
  int nr_InneOdDoch_Rodzaj() const { return FWersja.InneOdDoch; }
  int nr_InneOdDoch_Pod() const { return FWersja.InneOdDoch + 1; }
  int nr_InneOdDoch_Mal() const { return FWersja.InneOdDoch + 2; }
  int nr_InneOdPodat_Rodzaj() const { return FWersja.InneOdPodat; }
  int nr_InneOdPodat_Pod() const { return FWersja.InneOdPodat + 1; }
  int nr_InneOdPodat_Mal() const { return FWersja.InneOdPodat + 2; }

  // The kinds of other reliefs, one entry a line.
  std::vector<std::string> OpisInneOdDoch;
  std::vector<std::string> OpisInneOdPodat;

  // ---- what the main return decides --------------------------------------------------------
  // Children may be entered: the main return is PIT-28, PIT-36, PIT-36L or PIT-37.
  bool DzieciDozwolone() const;
  // The child relief is claimed here: PIT-36, PIT-36S or PIT-37 (full child rows).
  bool ZeznanieZUlgaNaDzieci() const;
  // The positions of parts B and C active on this attachment (after the load).
  const std::bitset<256>& ZakresB() const { return FZakresB; }
  const std::bitset<256>& ZakresC() const { return FZakresC; }
  // The number of PIT/O of the set (ZESTAW.PITO).
  int LiczbaPitO() const { return FLiczbaPitO; }
  // The limits the main return left at its last save; 0 without them.
  Currency MaxOdDochPod() const { return FMaxOdDochPod; }
  Currency MaxOdDochMal() const { return FMaxOdDochMal; }
  Currency MaxOdPodat() const { return FMaxOdPodat; }

  // ---- amounts ------------------------------------------------------------------------------
  // The child relief for the n-th child of the person (over all PIT/O of the set) for m months.
  static Currency KwotaUlgiNaDziecko(int n, int m);
  // The number of children, rounded to a whole number.
  int LiczbaDzieci() const;
  // The child relief to propose for the taxpayer (spouse): the reliefs of all child rows of the
  // set, within what the tax leaves after the other deductions from tax of both persons.
  Currency UlgaNaDzieciPod() const;
  Currency UlgaNaDzieciMal() const;
  void ClearKwotyMalzonka();

  // ---- the model's operations ---------------------------------------------------------------
  void Wczytaj(int id) override;
  void WczytajDlaPitO();
  // Saves the whole attachment in one transaction.
  void Zapisz();
  void Oblicz() override;
  bool GetDruk(int n) const override;
  bool GetXml(int n) const override;
  void Weryfikuj() override;
  void WeryfikujInneOdDoch();
  void WeryfikujInneOdPodat();
  void XmlZalacznik(kalvar::XmlElement parent) override { XmlZalacznikOsob(parent, "Zalacznik_PIT_O"); }
  void XmlPodmiot1(kalvar::XmlElement node) override { XmlPodmiotRola(node, false); }
  void XmlPodmiot2(kalvar::XmlElement node) override { XmlPodmiotRola(node, true); }
  void XmlPozycjeSzczegolowe(kalvar::XmlElement node) override;
  void XmlObdarowani(kalvar::XmlElement node);
  void XmlBlokDzieci(kalvar::XmlElement node);
  void XmlDzieci(kalvar::XmlElement node);
  void XmlDzieciInfo(kalvar::XmlElement node);
  void XmlInneOdDoch(kalvar::XmlElement node) const;
  void XmlInneOdPodat(kalvar::XmlElement node) const;
  // The rows of every PIT/O of the list as stored: a child row with a PESEL or a surname, a
  // donee row with a name or a country.
  const std::vector<recDzieckoPitO>& ZbierzDzieci();
  const std::vector<recObdar>& ZbierzObdarowanych();
  bool GetZmienna(const std::string& nazwa, std::string& wartosc) const override;
  // The family 4+ ticks of child rows 1 to 8 on the printed form: "b" + row + "Ulga4Pod" (the
  // taxpayer's) and "b" + row + "Ulga4Mal" (the spouse's); false for any other name.
  bool GetZnacznik(const std::string& nazwa) const override;

 protected:
  TCustPitO(const TCechyFormy& cechy, const TCechyPitO& wersja);

 private:
  bool PozycjaB(int n) const { return n >= 11 && n <= FWersja.InneOdDoch + 2; }
  bool PozycjaC(int n) const { return n >= FWersja.UlgaSzkoleniowa && n <= FWersja.InneOdPodat + 2; }
  // The amount positions of parts B and C (kind texts and totals left out).
  bool KwotaCzesci(int n) const;
  std::vector<int> SkladnikiSumy(int suma) const;
  std::vector<int> PozycjeMalzonka() const;
  bool Pit36Lub37() const;
  void WczytajWiersze();
  void ZapiszWiersze();
  void ZapiszPitOOdlicz();
  void ObliczUwagiLimitow();
  void WeryfikujDarowizny();
  void WeryfikujLimit(const TLimitPitO& l);
  void WeryfikujInne(int rodzaj, const std::vector<std::string>& opis);
  void WeryfikujObdarowanych();
  void WeryfikujDzieci();
  // Any child row in use.
  bool JestDzieckoUzyte() const;
  void WeryfikujDatyDzieci();
  bool DzieckoUzyte(int k) const;
  void XmlInne(kalvar::XmlElement node, int rodzaj, const std::vector<std::string>& opis) const;
  void XmlDziecko(kalvar::XmlElement wiersz, const recDzieckoPitO& d) const;
  Currency UlgaNaDzieci(bool malzonek) const;

  const TCechyPitO& FWersja;
  std::array<TObdarowany, LiczbaWierszy> FObdarowani;
  std::array<TDziecko, LiczbaWierszy> FDzieci;
  std::bitset<256> FZakresB, FZakresC;
  int FLiczbaPitO = 0;
  Currency FMaxOdDochPod, FMaxOdDochMal, FMaxOdPodat;
  std::vector<recDzieckoPitO> FZebraneDzieci;
  std::vector<recObdar> FZebraniObdarowani;
};
