#pragma once
// TCustPitOP: the family of the PIT-OP models (a request that the tax office pass 1.5% of the
// tax to a public-benefit organisation, part C, or the withdrawal of an earlier consent to do
// so, part D). The form has no amounts: the organisation's data are the return's public-benefit
// fields, the withdrawal a tick of its own. The family does the work of both versions; a version
// hands its traits and box numbers (version 3 drops the additional information and adds phone
// and e-mail).
#include "model/PitGL.h"

class TCustPitOP : public TPitGL {
 public:
  std::uint8_t GetRodzaj() const override { return 11; }

  // Part D: the consent is withdrawn.
  bool Wycofanie = false;
  virtual int nr_Wycofanie() const = 0;

  // Part C is in use: a KRS number, a specific purpose or the consent (the additional
  // information does not count).
  bool CzescC() const;

  // The printed form's withdrawal tick "bCofniecie" (part D); every other name as the base
  // answers it.
  bool GetZnacznik(const std::string& nazwa) const override;

  // The common load, the organisation's data, the withdrawal tick, then phone and e-mail where
  // the version has them.
  void Wczytaj(int id) override;
  // Saves the header, the organisation's data, the withdrawal tick, phone and e-mail in one
  // transaction.
  void Zapisz();

  // The taxpayer's data, then part C or part D, never both. Every finding is an error.
  void Weryfikuj() override;

  void TworzXml(kalvar::XmlElement root) const override;
  // The common header; the purpose of filing names no box.
  void XmlNaglowek(kalvar::XmlElement parent) const override;
  // The taxpayer without an address, NIP or PESEL by length.
  void XmlPodmiot1OP(kalvar::XmlElement parent) const;
  // Writes whatever is set, part C and part D alike: only the verification keeps a statement
  // holding both from being filed.
  void XmlPozycjeSzczegolowe(kalvar::XmlElement root) const override;

 protected:
  explicit TCustPitOP(const TCechyFormy& cechy) : TPitGL(cechy) {}
};
