#pragma once
// TCustPitM: the family of PIT/M, the minor children's income a parent taxes with his own: part
// B.1 (income of which the parent alone has the usufruct), part B.2 (both parents, each takes
// half) and part B.3, the income and the advance the parent carries into the PIT-36, which
// reads them from the store. Each parent has his own. The versions differ in their rows only
// (TCechyPitM): the compute, the print rules and the order of the declaration's positions all
// follow from the table. PIT/M has no checks of its own.
#include <span>

#include "model/Zalacznik.h"

// A row of a part: revenue, costs, income, loss and advance due (0: the row has none).
struct TWierszPitM {
  int Przychod = 0, Koszty = 0, Dochod = 0, Strata = 0, Zaliczka = 0;
};

// One part (B.1 or B.2): its source rows and its total row (no loss).
struct TCzescPitM {
  std::span<const TWierszPitM> Wiersze;
  TWierszPitM Razem;
};

struct TCechyPitM {
  TCzescPitM B1, B2;
  int PolowaDochodu = 0, PolowaZaliczki = 0;  // half of the B.2 totals
  int Dochod = 0, Zaliczka = 0;               // part B.3
};

class TCustPitM : public TZalacznik {
 public:
  std::uint8_t GetRodzaj() const override { return kalvar::form::PITM; }
  int nr_Nazwisko_Pod() const override { return 3; }
  const TCechyPitM& Wersja() const { return FWersja; }

  // A source row is in use when its revenue, costs or advance is filled.
  bool WierszUzyty(const TWierszPitM& w) const;
  bool CzescUzyta(const TCzescPitM& c) const;

  void Wczytaj(int id) override;
  // Saves the entered amounts and part B.3 in one transaction.
  void Zapisz();
  void Oblicz() override;
  bool GetDruk(int n) const override;
  bool GetXml(int n) const override;
  // Always the person's element: "NIP" or "PESEL" by the identifier's length (neither for
  // another length), whatever the main return.
  void XmlZalacznik(kalvar::XmlElement parent) override;
  void XmlPodmiot1(kalvar::XmlElement node) override;
  void XmlPozycjeSzczegolowe(kalvar::XmlElement node) override;

 protected:
  TCustPitM(const TCechyFormy& cechy, const TCechyPitM& wersja);

 private:
  const TCechyPitM& FWersja;
};
