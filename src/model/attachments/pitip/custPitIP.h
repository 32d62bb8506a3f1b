#pragma once
// TCustPitIP: the family of PIT/IP, the attachment of the PIT-36 family on income from
// qualified intellectual property taxed at 5%: the number of rights by kind (6 to 14), the
// tick of 15, revenue, costs, income and loss (16 to 22), the earlier exemption (23 to 28), the
// increases and decreases from commercial debts (30, 32, 36, 37) and the tax (44), which the
// main return reads from the store. Each spouse files one. The versions differ in data only
// (TCechyPitIP): version 4 takes the debt amounts from the person's PIT/WZ rows ticked for
// PIT/IP, as saved when the attachment is loaded; version 5 has them typed.
#include <array>
#include <string>

#include "model/ListaZal.h"
#include "model/Zalacznik.h"

struct TCechyPitIP {
  // 30, 32, 36 and 37 come from the PIT/WZ rows (else they are typed).
  bool DlugiZPitWZ = false;
  // The finding at 6 when no right is counted.
  const char* BrakPraw = "";
};

class TCustPitIP : public TZalacznik {
 public:
  static constexpr int nr_Znacznik = 15;

  std::uint8_t GetRodzaj() const override { return kalvar::form::PITIP; }
  const TCechyPitIP& Wersja() const { return FWersja; }

  // The tick of 15: the qualified income is computed for the same kind of products or services.
  bool Znacznik15 = false;
  // The tick of a position (15 only).
  bool GetKwadrat(int n) const { return n == nr_Znacznik && Znacznik15; }
  bool GetZnacznik(const std::string& nazwa) const override { return nazwa == "b15" && Znacznik15; }
  // The exemption part (25 or 26) is used.
  bool CzyPrawoZwolnienia() const { return GetWypelniona(25) || GetWypelniona(26); }
  // The person's PIT/WZ attachments, in NR_ZAL order (after the load).
  const TListaZal& ListaPitWZ() const { return FListaPitWZ; }
  // The amounts of the person's PIT/WZ rows ticked for PIT/IP, by section B, C, D, E.
  const std::array<Currency, 4>& SumyPitWZ() const { return FSumyPitWZ; }

  void Wczytaj(int id) override;
  // Saves the amounts (the tax too) and the tick in one transaction.
  void Zapisz();
  void Oblicz() override;
  bool GetDruk(int n) const override;
  bool GetXml(int n) const override;
  void Weryfikuj() override;
  // The element of the taxpayer or the spouse; "Podmiot1" only under a PIT-36.
  void XmlZalacznik(kalvar::XmlElement parent) override;
  void XmlPozycjeSzczegolowe(kalvar::XmlElement node) override;

 protected:
  TCustPitIP(const TCechyFormy& cechy, const TCechyPitIP& wersja);

 private:
  void WczytajPitWZ();

  const TCechyPitIP& FWersja;
  TListaZal FListaPitWZ;
  std::array<Currency, 4> FSumyPitWZ{};
};
