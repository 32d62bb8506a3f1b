#pragma once
// The dictionary tables that the form windows and the taxpayer card open for their drop-down
// and auto-completion lists: the countries of the current tax year, the voivodeships and the
// first names, and the towns, counties, communes and streets already used in the taxpayer
// register. Texts longer than a field are cut to its width (in characters).
#include <string>

#include "core/dictionaries/MemTable.h"
#include "core/dictionaries/defListy.h"

namespace kalvar::db {
class Connection;
class Transaction;
}

struct TKrajWiersz {
  std::string Kod;    // at most 20 characters
  std::string Nazwa;  // at most 100 characters: every name of the ministry's lists whole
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
  // Completion puts these names into the forms, where only a name exactly as the ministry's
  // list writes it passes verification: a cut name ("DEMOKRATYCZNA REPUBL") never would.
  static constexpr std::size_t NazwaSzer = 100;
  static constexpr std::size_t WojewSzer = 30;
  static constexpr std::size_t ImieSzer = 30;
  static constexpr std::size_t PlecSzer = 1;

  kalvar::MemTable<TKrajWiersz> Kraje;      // every country of the year
  kalvar::MemTable<TKrajWiersz> KrajeZagr;  // every country but "PL"
  kalvar::MemTable<TKrajWiersz> KrajeUE;
  kalvar::MemTable<TWojewWiersz> Wojew;
  kalvar::MemTable<TImieWiersz> Imiona;

  // The distinct values of the taxpayers' addresses, in order (a NULL reads as the empty text).
  kalvar::MemTable<std::string> Miasta;   // MIASTO_POD, up to 56 characters
  kalvar::MemTable<std::string> Powiaty;  // POWIAT_POD, up to 36 characters
  kalvar::MemTable<std::string> Gminy;    // GMINA_POD, up to 36 characters
  kalvar::MemTable<std::string> Ulice;    // ULICA_POD, up to 65 characters

  // Refills Kraje with every entry of the list and KrajeZagr with every entry but "PL".
  void WypelnijKraje(const kalvar::CodeList& lista);
  void WypelnijKrajeUE(const kalvar::CodeList& lista);

  // Open the tables when closed; their content stays.
  void OpenKraje();
  void OpenKrajeUE();
  void OpenWojew();
  void OpenImiona();

  // Run the query again in a read-committed transaction, so the values entered since are
  // included: one of its own with a connection given, the four of OpenAdres in one; on the
  // program's connection the current action's read-only one inside a ReadScope. A database
  // error reaches the caller; the table keeps its rows then.
  void OpenMiasta(kalvar::db::Connection& baza);
  void OpenPowiaty(kalvar::db::Connection& baza);
  void OpenGminy(kalvar::db::Connection& baza);
  void OpenUlice(kalvar::db::Connection& baza);
  // Every address dictionary: countries, voivodeships, counties, communes, streets, towns.
  void OpenAdres(kalvar::db::Connection& baza);
  // The same on the program's database connection (dm()).
  void OpenMiasta();
  void OpenPowiaty();
  void OpenGminy();
  void OpenUlice();
  void OpenAdres();

private:
  // Every address dictionary, the lists of the register read in `tr`.
  void CzytajAdresy(kalvar::db::Connection& baza, kalvar::db::Transaction& tr);
};

// The process's one dictionary module.
Tdic& dic();
