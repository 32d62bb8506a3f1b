#pragma once
// TCustPitBR: the family of the PIT/BR models (the research-and-development relief, attached to
// the PIT-36 family; each spouse files their own). Number 1 carries every amount, tick, date
// and text of parts A to E; every further PIT/BR of the person holds three more research units,
// and number 1's declaration element lists the units of all of them, as they were stored.
//
// The costs deducted in the year (65) are the total of the deductions up to the income of the
// person's PIT/B number 1 as it was stored; the main returns read them from this attachment's
// stored amounts.
//
// Storage: amounts in KWOTY; the ticks of 9, 12, 74, 79, 80 and 81 in LOGICZNE (ticks 1 and
// 2); the dates 10 and 11 in DATY; the partnership (72, 73) and the units' texts (82 to 111)
// in TEKSTY.
#include <array>
#include <string>

#include "model/Zalacznik.h"
#include "model/attachments/pitbr/TypyPitBR.h"
#include "platform/Date.h"

class TCustPitBR : public TZalacznik {
 public:
  static constexpr int LiczbaJedn = 3;

  std::uint8_t GetRodzaj() const override { return kalvar::form::PITBR; }
  std::string GetKodSystemowy() const override { return "PITBR (" + GetWariantFormularza() + ")"; }

  // The income of the person's PIT/B number 1, read at the load.
  Currency GetDochodPitB() const { return FDochodPitB; }

  // Unit k (1..3); std::out_of_range for another k.
  TJednNauk& GetJednNauk(int k) { return FJedn.at(static_cast<std::size_t>(k - 1)); }
  const TJednNauk& GetJednNauk(int k) const { return FJedn.at(static_cast<std::size_t>(k - 1)); }
  // The text position of field i (0..9) of unit k.
  static int nr_Jedn(int k, int i) { return 72 + 10 * k + i; }

  // The period of the centre status (10, 11); another n is ignored.
  void SetData(int n, kalvar::Date d);
  kalvar::Date GetData(int n) const;
  // The ticks of 9 (exactly one once set), 12, 74, 79, 80 (at most one) and 81 (independent).
  void SetZazn9(int i, bool stan) { FZazn9.Set(i, stan); }
  void SetZazn12(int i, bool stan) { FZazn12.Set(i, stan); }
  void SetZazn74(int i, bool stan) { FZazn74.Set(i, stan); }
  void SetZazn79(int i, bool stan) { FZazn79.Set(i, stan); }
  void SetZazn80(int i, bool stan) { FZazn80.Set(i, stan); }
  void SetZazn81(int i, bool stan) { FZazn81.Set(i, stan); }
  const TParaZazn& Zazn9() const { return FZazn9; }
  const TParaZazn& Zazn12() const { return FZazn12; }
  const TParaZazn& Zazn74() const { return FZazn74; }
  const TParaZazn& Zazn79() const { return FZazn79; }
  const TParaZazn& Zazn80() const { return FZazn80; }
  const TParaZazn& Zazn81() const { return FZazn81; }
  // The partnership's name and NIP, kept as typed.
  std::string NazwaSpolki, NipSpolki;

  void Wczytaj(int id) override;
  // Everything in one transaction.
  void Zapisz();
  void Oblicz() override;
  bool GetDruk(int n) const override;
  void Weryfikuj() override;
  void XmlZalacznik(kalvar::XmlElement parent) override;
  void XmlPodmiot1(kalvar::XmlElement node) override { XmlPodmiot1Nip(node); }
  void XmlPozycjeSzczegolowe(kalvar::XmlElement node) override;
  bool GetZmienna(const std::string& nazwa, std::string& wartosc) const override;
  // "b9_1", "b9_2", "b12_1" ... "b81_2".
  bool GetZnacznik(const std::string& nazwa) const override;

 protected:
  explicit TCustPitBR(const TCechyFormy& cechy);

 private:
  void Wyczysc();
  // A "P_F" row for each unit of this attachment in use.
  void XmlJednNauk(kalvar::XmlElement node) const;
  const TParaZazn* Para(int n) const;

  Currency FDochodPitB;
  std::array<TJednNauk, LiczbaJedn> FJedn;
  kalvar::Date FData10, FData11;
  TParaZazn FZazn9{TParaZazn::Dokladnie}, FZazn12, FZazn74, FZazn79, FZazn80, FZazn81{TParaZazn::Niezalezne};
};
