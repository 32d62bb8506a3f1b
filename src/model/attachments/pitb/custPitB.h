#pragma once
// TCustPitB: the family of the PIT/B models (income or loss from business of the person's own
// and of up to two partnerships, attached to the PIT-36 family). A person with more than two
// partnerships files further PIT/B, numbered 1, 2, 3 ...; only number 1 carries part B, the
// totals of part D and parts E to G, and its totals cover every PIT/B of the person through
// PITB_PRZYCH, where each attachment stores its own revenue and costs when it is saved.
//
// The main returns, PIT/Z and PIT/BR read the stored totals 30 to 33 of number 1: a save of
// any other PIT/B of the person, and the set editor after deleting one, store them again
// (AktualizujPitB1), so that they never lag behind.
//
// Storage: the amounts in KWOTY; the partnerships' names and NIPs in TEKSTY; the description of
// the suspension periods in OPISY (1200). Both versions are the same but for their traits.
#include <array>
#include <string>
#include <vector>

#include "model/Zalacznik.h"
#include "model/attachments/pitb/TypyPitB.h"

class TCustPitB : public TZalacznik {
 public:
  static constexpr int NrOpisZawiesz = 1200;

  std::uint8_t GetRodzaj() const override { return kalvar::form::PITB; }
  int nr_Nazwisko_Pod() const override { return 4; }

  // Partnership 1 or 2; std::out_of_range for another number.
  TSpolka& GetSpolka(int n) { return FSpolki.at(static_cast<std::size_t>(n - 1)); }
  const TSpolka& GetSpolka(int n) const { return FSpolki.at(static_cast<std::size_t>(n - 1)); }
  // No recompute: the name and the NIP enter no amount.
  void SetNazwaSpolki(int n, const std::string& s) { GetSpolka(n).SetNazwa(s); }
  void SetNipSpolki(int n, const std::string& s) { GetSpolka(n).SetNip(s); }
  // The text positions of the partnerships in the set's tax year.
  int nr_Nazwa_1() const;
  int nr_Nip_1() const;
  int nr_Nazwa_2() const;
  int nr_Nip_2() const;

  // The description of the suspension periods, one entry a line.
  std::vector<std::string> ZawieszInfo;
  // The person has PIT/IP in the set (its income taxed at 5% reduces the loss, position 26).
  bool JestPitIP() const { return FJestPitIP; }

  // Part B and the totals are in use (this is number 1 of the person).
  bool Pierwszy() const { return Nr_Zal == 1; }
  bool JestCzescB() const;
  bool JestSpolka1() const;
  bool JestSpolka2() const;

  void Wczytaj(int id) override;
  // Saves the attachment and its PITB_PRZYCH row in one transaction; any number but 1 then
  // stores the totals of number 1 again in the same transaction.
  void Zapisz();
  // The totals 30 to 33 alone, where they differ from the stored ones (a missing row counts
  // 0, as the readers take it).
  void ZapiszSumy();
  void Oblicz() override;
  bool GetDruk(int n) const override;
  bool GetXml(int n) const override;
  void Weryfikuj() override;
  void XmlZalacznik(kalvar::XmlElement parent) override;
  void XmlPodmiot1(kalvar::XmlElement node) override { XmlPodmiot1Nip(node); }
  void XmlPozycjeSzczegolowe(kalvar::XmlElement node) override;
  bool GetZmienna(const std::string& nazwa, std::string& wartosc) const override;
  // By the largest partnership amount (14 to 21, 41 to 48).
  int GetFontSize() const override;

 protected:
  explicit TCustPitB(const TCechyFormy& cechy);

 private:
  void WczytajSpolki();
  void ZapiszSpolki();
  void ZapiszPrzychody();
  // The "P_C" rows of this attachment's partnerships in use.
  void XmlSpolki(kalvar::XmlElement node) const;

  std::array<TSpolka, 2> FSpolki;
  bool FJestPitIP = false;
  // The revenue and costs the person's other PIT/B stored when they were last saved.
  Currency FPrzychInnych, FKosztyInnych;
};

// Loads the person's PIT/B number 1 of the set and stores its totals 30 to 33 again (after
// another PIT/B of the person was saved or deleted); nothing when there is none. Runs in the
// caller's save, when one is open.
void AktualizujPitB1(int zestId, const std::string& rodz);
