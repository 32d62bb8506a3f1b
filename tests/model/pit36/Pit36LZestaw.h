#pragma once
// A stored PIT-36L set for the tests of the PIT-36L models: the set's header with the taxpayer
// (who passes the common checks), its boxes, ticks and attachments, loaded into the version of
// its tax year. Box numbers are given in the numbering of version 20; the model's Poz brings
// them to version 19's.
#include <memory>
#include <string>

#include "model/pit36/uPit36L_19.h"
#include "model/pit36/uPit36L_20.h"
#include "support/StorageFixture.h"
#include "support/model/TestPodatnik.h"

class Pit36LZestaw : public StorageTest {
 public:
  static constexpr int kZest = 400;

  // The set of the tax year; `kolumny` and `wartosci` add header columns (", PITB_POD", ", 1").
  void Zestaw(int rok, const std::string& kolumny = "", const std::string& wartosci = "") {
    rok_ = rok;
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, "
              "DATAUR_POD, URZAD" + kolumny + ") VALUES (" + std::to_string(kZest) + ", " + std::to_string(rok) +
              ", 'PIT-36L', '" + (rok == 2022 ? "19" : "20") + "', 0, '5260250995', 'NOWAK', 'ANNA', '1970-03-01', '" +
              TUrzadTestowy::Nazwa + "'" + wartosci + ")");
  }
  void Kwota(int pit, int n, const std::string& v) {
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(pit) + ", " + std::to_string(n) +
              ", " + v + ")");
  }
  // A box of the return given in the numbering of version 20.
  void Pole(int n20, const std::string& v) { Kwota(kZest, n20 >= 72 && rok_ == 2022 ? n20 + 1 : n20, v); }
  void Zazn(int pit, int n) {
    db().exec("INSERT INTO LOGICZNE (PIT_ID, NR_POLA, NUMER, ZAZN) VALUES (" + std::to_string(pit) + ", " +
              std::to_string(n) + ", 0, 'T')");
  }
  // A row of a PIT/ZG: revenue and costs behind position n.
  void WierszZG(int pit, int n, const std::string& przych, const std::string& koszty) {
    db().exec("INSERT INTO KWOTY_ZG (PIT_ID, NR_POLA, PRZYCH, KOSZTY) VALUES (" + std::to_string(pit) + ", " +
              std::to_string(n) + ", " + przych + ", " + koszty + ")");
  }
  // The taxpayer's attachment `pit` of the symbol, number `nr`.
  void Zal(int pit, const char* symbol, int nr = 1) { Zalacznik(kZest, pit, symbol, "P", nr); }
  // The advances due and paid, the same amount in every month.
  void ZaliczkiMiesieczne(const std::string& kwota) {
    const int k = rok_ == 2022 ? 1 : 0;
    for (int m = 0; m < 6; ++m)
      for (int kotwica : {84, 108, 102, 129}) Kwota(kZest, kotwica + k + m, kwota);
  }
  std::unique_ptr<TCustPit36L> Wczytaj() {
    std::unique_ptr<TCustPit36L> m;
    if (rok_ == 2022)
      m = std::make_unique<TPit36L_19>();
    else
      m = std::make_unique<TPit36L_20>();
    m->Wczytaj(kZest);
    return m;
  }
  long long Licz(const std::string& sql) { return db().scalar(sql); }
  void Wyczysc() {
    for (const char* t : {"KWOTY", "KWOTY_ZG", "LOGICZNE", "ZALACZ", "UTRATA_PRAWA", "ZESTAW", "TEKSTY"})
      db().exec(std::string("DELETE FROM ") + t);
  }

  TUrzadTestowy urzad_;
  int rok_ = 2023;
};
