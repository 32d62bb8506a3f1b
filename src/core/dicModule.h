#pragma once
// The dictionary tables that the form windows and the taxpayer card open for their drop-down
// and auto-completion lists: the countries of the current tax year, the voivodeships and the
// first names. Texts longer than a field are cut to its width (in characters).
#include <string>

#include "core/MemTable.h"
#include "core/defListy.h"

struct TKrajWiersz {
  std::string Kod;    // at most 20 characters
  std::string Nazwa;  // at most 20 characters
};

struct TWojewWiersz {
  std::string Wojew;  // at most 30 characters
};

struct TImieWiersz {
  std::string Imie;  // at most 30 characters
  std::string Plec;  // "K", "M" or empty
};

class Tdic {
public:
  static constexpr std::size_t KodSzer = 20;
  static constexpr std::size_t NazwaSzer = 20;
  static constexpr std::size_t WojewSzer = 30;
  static constexpr std::size_t ImieSzer = 30;
  static constexpr std::size_t PlecSzer = 1;

  kalvar::MemTable<TKrajWiersz> Kraje;      // every country of the year
  kalvar::MemTable<TKrajWiersz> KrajeZagr;  // every country but "PL"
  kalvar::MemTable<TKrajWiersz> KrajeUE;
  kalvar::MemTable<TWojewWiersz> Wojew;
  kalvar::MemTable<TImieWiersz> Imiona;

  // Refills Kraje with every entry of the list and KrajeZagr with every entry but "PL".
  void WypelnijKraje(const kalvar::CodeList& lista);
  void WypelnijKrajeUE(const kalvar::CodeList& lista);

  // Open the tables when closed; their content stays.
  void OpenKraje();
  void OpenKrajeUE();
  void OpenWojew();
  void OpenImiona();
};

// The process's one dictionary module.
Tdic& Dic();
