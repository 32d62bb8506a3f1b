/*
 * Checks the Tdic address dictionaries. Each list holds the distinct values of one PODATNIK
 * column, and opening a list again re-reads it. The lists can use an explicit connection or the
 * program's one, and a database error reaches the caller without touching a table's rows. Reading
 * an address's lists takes one read-only transaction of its own, or joins the transaction of an
 * open ReadScope.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/dictionaries/dicModule.h"
#include "core/storage/dm.h"
#include "support/TempDatabase.h"

namespace {

using kalvar::test::TempDatabase;

// Copies a table's rows so that they compare directly with a vector.
std::vector<std::string> Rows(const kalvar::MemTable<std::string>& t) { return t.rows(); }

TEST(AddressDictionaries, DistinctValuesOfTheTaxpayerRegister) {
  TempDatabase db;
  db.exec("INSERT INTO PODATNIK (PODAT_ID, MIASTO_POD, POWIAT_POD, GMINA_POD, ULICA_POD) "
          "VALUES (1, 'ŁÓDŹ', 'ŁÓDŹ', 'ŁÓDŹ', 'PIOTRKOWSKA')");
  db.exec("INSERT INTO PODATNIK (PODAT_ID, MIASTO_POD, POWIAT_POD, GMINA_POD, ULICA_POD) "
          "VALUES (2, 'GDAŃSK', 'GDAŃSK', 'GDAŃSK', 'DŁUGA')");
  // Taxpayers 2 and 3 repeat the same address to show that duplicates are merged.
  db.exec("INSERT INTO PODATNIK (PODAT_ID, MIASTO_POD, POWIAT_POD, GMINA_POD, ULICA_POD) "
          "VALUES (3, 'GDAŃSK', 'GDAŃSK', 'GDAŃSK', 'DŁUGA')");

  Tdic d;
  d.OpenAdres(db.connection());
  // OpenAdres also activates the country, foreign country and voivodeship tables.
  EXPECT_TRUE(d.Kraje.active());
  EXPECT_TRUE(d.KrajeZagr.active());
  EXPECT_TRUE(d.Wojew.active());
  // Each value appears once, in sorted order: "GDAŃSK" comes before "ŁÓDŹ".
  EXPECT_EQ(Rows(d.Miasta), (std::vector<std::string>{"GDAŃSK", "ŁÓDŹ"}));
  EXPECT_EQ(Rows(d.Powiaty), (std::vector<std::string>{"GDAŃSK", "ŁÓDŹ"}));
  EXPECT_EQ(Rows(d.Gminy), (std::vector<std::string>{"GDAŃSK", "ŁÓDŹ"}));
  EXPECT_EQ(Rows(d.Ulice), (std::vector<std::string>{"DŁUGA", "PIOTRKOWSKA"}));

  // Opening again takes in what was entered since.
  db.exec("INSERT INTO PODATNIK (PODAT_ID, MIASTO_POD) VALUES (4, 'ELBLĄG')");
  // Reopening just the towns picks up the new taxpayer's town.
  d.OpenMiasta(db.connection());
  EXPECT_EQ(Rows(d.Miasta), (std::vector<std::string>{"ELBLĄG", "GDAŃSK", "ŁÓDŹ"}));
}

TEST(AddressDictionaries, OnTheProgramsConnection) {
  TempDatabase db;
  db.exec("INSERT INTO PODATNIK (PODAT_ID, ULICA_POD) VALUES (1, 'OGRODOWA')");
  Tdm program;
  // With the program connected, the calls without an argument use its connection.
  program.Polacz(db.database());
  dic().OpenAdres();
  EXPECT_EQ(Rows(dic().Ulice), (std::vector<std::string>{"OGRODOWA"}));
  // The taxpayer's NULL town yields a single empty value.
  EXPECT_EQ(Rows(dic().Miasta), (std::vector<std::string>{""}));  // one taxpayer without a town
  program.Rozlacz();
  // Without a connection the database error reaches the caller and the table keeps its rows.
  EXPECT_THROW(dic().OpenUlice(), std::exception);
  EXPECT_EQ(Rows(dic().Ulice), (std::vector<std::string>{"OGRODOWA"}));
}

TEST(AddressDictionaries, AnActionsListsShareItsReadOnlyTransaction) {
  TempDatabase db;
  db.exec("INSERT INTO PODATNIK (PODAT_ID, MIASTO_POD, ULICA_POD) VALUES (1, 'RADOM', 'LIPOWA')");
  Tdm program;
  program.Polacz(db.database());
  kalvar::db::Connection& baza = program.Baza();
  // Alone, the four lists of an address come in one read-only transaction.
  baza.resetCounts();
  dic().OpenAdres();
  // The four selects, one per address list, share one read-only transaction.
  EXPECT_EQ(baza.counts().select, 4);
  EXPECT_EQ(baza.transactionCounts().started, 1);
  EXPECT_EQ(baza.transactionCounts().readOnly, 1);
  // Inside an action, with its other reads, in the action's one.
  baza.resetCounts();
  {
    // The scope opens one read-only transaction for the whole action, and every read below joins
    // it.
    kalvar::ReadScope akcja(program);
    program.Zestaw_Info(1);
    dic().OpenAdres();
    dic().OpenMiasta();
  }
  // Six selects: four from OpenAdres, one from OpenMiasta, and the remaining one from Zestaw_Info.
  EXPECT_EQ(baza.counts().select, 6);
  EXPECT_EQ(baza.transactionCounts().started, 1);
  EXPECT_EQ(baza.transactionCounts().readOnly, 1);
  EXPECT_EQ(Rows(dic().Miasta), (std::vector<std::string>{"RADOM"}));
  EXPECT_EQ(Rows(dic().Ulice), (std::vector<std::string>{"LIPOWA"}));
  program.Rozlacz();
}

}  // namespace
