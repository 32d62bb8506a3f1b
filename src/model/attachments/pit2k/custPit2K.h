#pragma once
// TCustPit2K: the family of PIT-2K (the expenses on a housing investment that still entitle
// the taxpayer to the old housing relief): the kind of investment (four ticks of position 9,
// at most one set), the expenses, the years of the investment and of the housing loan. It
// names the taxpayer and, when there is one, the spouse. One version serves both tax years.
//
// The name of the person who signs on behalf of the taxpayer or the spouse (position 18) is
// kept with the attachment's texts; the declaration has no element for it.
#include <array>
#include <string>

#include "model/Zalacznik.h"

class TCustPit2K : public TZalacznik {
 public:
  // The kind-of-investment ticks are stored under this position with tick numbers 1 to 4.
  static constexpr int nr_RodzInw = 9;
  static constexpr int nr_Pelnomocnik = 18;

  std::uint8_t GetRodzaj() const override { return kalvar::form::PIT2K; }

  // Sets tick i (1..4); setting one clears the others. Another i does nothing.
  void SetRodzInw(int i, bool stan);
  bool GetRodzInw(int i) const { return i >= 1 && i <= 4 && FRodzInw[static_cast<std::size_t>(i)]; }
  bool JestRodzInw() const;
  // The kind-of-investment ticks on the printed form: "bRodz_Inw_1" .. "bRodz_Inw_4".
  bool GetZnacznik(const std::string& nazwa) const override;

  // Trimmed, upper case, at most 80 characters.
  void SetPelnomocnik(const std::string& s);
  const std::string& GetPelnomocnik() const { return FPelnomocnik; }

  void Wczytaj(int id) override;
  // Saves the spouse, the ticks and the amounts in one transaction.
  void Zapisz();
  void XmlZalacznik(kalvar::XmlElement parent) override;
  void XmlPodmiot1(kalvar::XmlElement node) override { XmlPodmiotRola(node, false); }
  void XmlPodmiot2(kalvar::XmlElement node) override { XmlPodmiotRola(node, true); }

 protected:
  explicit TCustPit2K(const TCechyFormy& cechy) : TZalacznik(cechy) {}
  // The tick set, as the declaration writes it ("1" to "4"; the highest of several; empty
  // when none).
  std::string RodzInwXml() const;

 private:
  std::array<bool, 5> FRodzInw{};  // index 1..4
  std::string FPelnomocnik;
};
