#pragma once
// A stored set of an enterprise in estate for the tests of the PIT-36S and PIT-36LS models: the
// set's header with the deceased entrepreneur (who passes the common checks), its boxes, ticks
// and attachments, loaded into the version of its family and tax year. Box numbers are given in
// the numbering of PIT-36S version 31; the version's Poz brings them to its own.
#include <memory>
#include <string>

#include "model/pit36/uPit36LS_19.h"
#include "model/pit36/uPit36LS_20.h"
#include "model/pit36/uPit36S_30.h"
#include "model/pit36/uPit36S_31.h"
#include "support/StorageFixture.h"
#include "support/model/TestPodatnik.h"

class Pit36SpadekZestaw : public StorageTest {
 public:
  static constexpr int kZest = 410;

  static std::unique_ptr<TCustPit36Spadek> Nowy(bool skala, int rok) {
    if (skala) {
      if (rok == 2022) return std::make_unique<TPit36S_30>();
      return std::make_unique<TPit36S_31>();
    }
    if (rok == 2022) return std::make_unique<TPit36LS_19>();
    return std::make_unique<TPit36LS_20>();
  }

  // The set of the family and tax year; `kolumny` and `wartosci` add header columns.
  void Zestaw(bool skala, int rok, const std::string& kolumny = "", const std::string& wartosci = "") {
    skala_ = skala;
    rok_ = rok;
    wzor_ = Nowy(skala, rok);
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, "
              "DATAUR_POD, URZAD" + kolumny + ") VALUES (" + std::to_string(kZest) + ", " + std::to_string(rok) +
              ", '" + wzor_->GetKodFormularza() + "', '" + wzor_->GetWariantFormularza() +
              "', 0, '5260250995', 'NOWAK', 'ANNA', '1950-03-01', '" + TUrzadTestowy::Nazwa + "'" + wartosci + ")");
  }
  void Kwota(int pit, int n, const std::string& v) {
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(pit) + ", " + std::to_string(n) +
              ", " + v + ")");
  }
  // A box of the return in the numbering of PIT-36S version 31.
  void Pole(int n, const std::string& v) { Kwota(kZest, wzor_->Poz(n), v); }
  void Zazn(int pit, int n) {
    db().exec("INSERT INTO LOGICZNE (PIT_ID, NR_POLA, NUMER, ZAZN) VALUES (" + std::to_string(pit) + ", " +
              std::to_string(n) + ", 0, 'T')");
  }
  // A row of a PIT/ZG: revenue and costs behind position n.
  void WierszZG(int pit, int n, const std::string& przych, const std::string& koszty) {
    db().exec("INSERT INTO KWOTY_ZG (PIT_ID, NR_POLA, PRZYCH, KOSZTY) VALUES (" + std::to_string(pit) + ", " +
              std::to_string(n) + ", " + przych + ", " + koszty + ")");
  }
  void Zal(int pit, const char* symbol, int nr = 1) { Zalacznik(kZest, pit, symbol, "P", nr); }
  // The taxpayer's PIT/B with its revenue, costs, income and loss (positions 30-33).
  void PitB(const std::string& przych, const std::string& koszty, const std::string& dochod = "0",
            const std::string& strata = "0") {
    Zal(501, "PIT/B");
    Kwota(501, 30, przych);
    Kwota(501, 31, koszty);
    Kwota(501, 32, dochod);
    Kwota(501, 33, strata);
  }
  std::unique_ptr<TCustPit36Spadek> Wczytaj() {
    auto m = Nowy(skala_, rok_);
    m->Wczytaj(kZest);
    return m;
  }
  void Wyczysc() {
    for (const char* t : {"KWOTY", "KWOTY_ZG", "LOGICZNE", "ZALACZ", "ZESTAW", "TEKSTY"})
      db().exec(std::string("DELETE FROM ") + t);
  }

  TUrzadTestowy urzad_;
  bool skala_ = true;
  int rok_ = 2023;
  std::unique_ptr<TCustPit36Spadek> wzor_;
};
