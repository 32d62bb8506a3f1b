#pragma once
// What the tests of the lump-sum returns share: amounts in złoty and grosze, returns worked out
// by hand as the boxes typed and the boxes they give, and a stored return set of either family
// loaded through the factory.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "model/TworzPIT.h"
#include "support/StorageFixture.h"

constexpr std::int64_t Zl(std::int64_t zl) { return zl * 10000; }
constexpr std::int64_t Gr(std::int64_t gr) { return gr * 100; }

inline std::int64_t R(const TPitGL& m, int n) { return m.GetKwota(n).raw(); }

// Boxes and amounts in ten-thousandths.
using Pola = std::vector<std::pair<int, std::int64_t>>;

// Types the boxes into the model one by one (each recomputes) and checks the boxes expected.
inline void Przelicz(TPitGL& m, const Pola& wpisane, const Pola& wynik) {
  for (const auto& [n, v] : wpisane) m.SetKwota(n, Currency::fromRaw(v));
  for (const auto& [n, v] : wynik) EXPECT_EQ(R(m, n), v) << "box " << n;
}

// A return worked out by hand: the version, the boxes typed and the boxes they give.
struct ZeznanieReczne {
  const char* opis;
  int wersja;
  Pola wpisane;
  Pola wynik;
};

// Each return typed into a fresh model of its version (`model(wersja)`) and checked.
template <class NowyModel>
void PrzeliczZeznania(std::span<const ZeznanieReczne> zeznania, NowyModel model) {
  for (const ZeznanieReczne& z : zeznania) {
    SCOPED_TRACE(z.opis);
    Przelicz(*model(z.wersja), z.wpisane, z.wynik);
  }
}

// A stored set of the form `Symbol` (version 25 for 2022, 26 for 2023) and its loaded model of
// the family T.
template <class T>
class TZestawRyczaltu : public StorageTest {
 protected:
  static constexpr int kZest = 300;

  explicit TZestawRyczaltu(const char* symbol) : FSymbol(symbol) {}

  void Exec(const std::string& sql) { db().exec(sql); }
  // The set with extra columns of ZESTAW, as "PIT28B, PITD" and "2, 'T'".
  void Zestaw(int rok, const std::string& kolumny = "", const std::string& wartosci = "") {
    Exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB" + (kolumny.empty() ? "" : ", " + kolumny) +
         ") VALUES (" + std::to_string(kZest) + ", " + std::to_string(rok) + ", '" + FSymbol + "', '" +
         (rok == 2022 ? "25" : "26") + "', 0" + (wartosci.empty() ? "" : ", " + wartosci) + ")");
  }
  void Kwota(int pit, int n, const std::string& v) {
    Exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(pit) + ", " + std::to_string(n) +
         ", " + v + ")");
  }
  // The model the factory makes of the set; none when it is not of the family.
  std::unique_ptr<T> Wczytaj() {
    std::unique_ptr<TPitGL> m = TworzPitGL(kZest);
    if (!dynamic_cast<T*>(m.get())) return nullptr;
    return std::unique_ptr<T>(static_cast<T*>(m.release()));
  }

 private:
  std::string FSymbol;
};
