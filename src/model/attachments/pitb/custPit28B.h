#pragma once
// TCustPit28B: the family of the PIT-28/B models (the revenue of up to two partnerships by
// lump-sum rate and the taxpayer's part of it, attached to PIT-28 and PIT-28S). A taxpayer with
// more partnerships files further PIT-28/B, numbered 1, 2, 3 ...; part D (the taxpayer's
// revenue per rate over every partnership of every PIT-28/B) and the suspension periods are
// printed on number 1 only.
//
// Every rate has nine columns (3% to 17%) in two rows (row 2: the revenue whose rate follows
// from art. 17 of the lump-sum act). Each save stores under 48 to 65 this attachment's own
// sums; the lump-sum returns and the other PIT-28/B add these up. A version hands the family
// its TCechyPit28B record.
//
// Storage: the amounts in KWOTY; names and NIPs in TEKSTY; the suspension periods in OPISY
// (1100).
#include <array>
#include <string>
#include <vector>

#include "core/checks/errModule.h"
#include "model/Zalacznik.h"

struct TCechyPit28B {
  // The taxpayer's parts (30 to 47, 90 to 107) are typed, or filled from the share on request
  // (else computed from the share at every recompute).
  bool CzesciWpisywane = false;
};

class TCustPit28B : public TZalacznik {
 public:
  static constexpr int NrOpisZawiesz = 1100;
  static constexpr int LiczbaStawek = 9;

  std::uint8_t GetRodzaj() const override { return kalvar::form::PIT28B; }
  int nr_Nazwisko_Pod() const override { return 3; }
  const TCechyPit28B& Wersja() const { return FWersja; }

  // The name is stored upper case as typed, blanks included; the NIP as its digits, checked at
  // once: an invalid one gets the remark "Nieprawidłowy NIP" (n = 1 or 2; another n does
  // nothing).
  void SetNazwaSpolki(int n, const std::string& s);
  void SetNipSpolki(int n, const std::string& s);
  const std::string& Nazwa1() const { return FNazwa[0]; }
  const std::string& Nazwa2() const { return FNazwa[1]; }
  const std::string& Nip1() const { return FNip[0]; }
  const std::string& Nip2() const { return FNip[1]; }
  const TPoleEx& UwagaNip1() const { return FUwagaNip[0]; }
  const TPoleEx& UwagaNip2() const { return FUwagaNip[1]; }
  void WyczyscSpolki();
  // The text positions of the partnerships in the set's tax year.
  int nr_Nazwa_1() const;
  int nr_Nip_1() const;
  int nr_Nazwa_2() const;
  int nr_Nip_2() const;

  // The description of the suspension periods, one entry a line.
  std::vector<std::string> ZawieszInfo;

  // Section C.2 holds anything (section C.1 is always in use).
  bool JestSpolka2() const;

  void Wczytaj(int id) override;
  // The attachment and its own part-D sums in one transaction.
  void Zapisz();
  void Oblicz() override;
  bool GetDruk(int n) const override;
  void Weryfikuj() override;
  void XmlZalacznik(kalvar::XmlElement parent) override;
  void XmlPozycjeSzczegolowe(kalvar::XmlElement node) override;
  bool GetZmienna(const std::string& nazwa, std::string& wartosc) const override;

 protected:
  TCustPit28B(const TCechyFormy& cechy, const TCechyPit28B& wersja);
  // The taxpayer's part of partnership 1 (s = 0) or 2 (s = 1) from its share, by the version's
  // rule, for every rate column of both rows.
  void CzesciWgUdzialu(int s, bool zaokraglonyUlamek);

 private:
  // The "P_C" rows of this attachment's partnerships.
  void XmlSpolki(kalvar::XmlElement node) const;

  const TCechyPit28B& FWersja;
  std::array<std::string, 2> FNazwa, FNip;
  std::array<TPoleEx, 2> FUwagaNip;
  // The part-D sums the other PIT-28/B stored at their last save, read once for this load.
  std::array<Currency, 2 * LiczbaStawek> FSumyInnych{};
};
