/*
 * Exercises Terr, which keeps errors in BledyTbl and warnings in OstrzezTbl. BledyInfo summarises
 * only the errors. Each entry's label and message are cut to a width counted in characters. A
 * process-wide Terr is reached through free functions. TPoleEx keeps a field's remark as a code, a
 * text and a flag, and GetKolorPola picks a colour from a flag.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/checks/errModule.h"

namespace {

TEST(VerificationFindings, TablesInfoAndCursor) {
  Terr err;
  // With no errors recorded, the summary is the fixed "no errors found" text.
  EXPECT_EQ(err.BledyInfo(), " W formularzu nie znaleziono błędów");
  err.AddOstrzez({0, 5, "5", "ostrzeżenie"});
  // A warning alone leaves the summary unchanged: only BledyTbl is counted.
  EXPECT_EQ(err.BledyInfo(), " W formularzu nie znaleziono błędów");

  err.AddBlad({9, 12, "12", "pierwszy"});
  err.AddBlad({0, 13, "13", "drugi"});
  err.AddBlad({0, 0, "", "bez pola"});
  EXPECT_EQ(err.BledyInfo(), " Liczba błędów: 3");
  ASSERT_EQ(err.BledyTbl.recordCount(), 3u);
  // Adding entries leaves the cursor on the first record, so current() is the first error added,
  // "pierwszy".
  EXPECT_EQ(err.BledyTbl.recNo(), 0u);
  EXPECT_EQ(err.BledyTbl.current().OpisBL, "pierwszy");
  // An entry that names no field keeps field number 0 and an empty label exactly as given.
  EXPECT_EQ(err.BledyTbl[2].NrPola, 0);
  EXPECT_EQ(err.BledyTbl[2].OpisNR, "");

  err.ClearBledy();
  EXPECT_TRUE(err.BledyTbl.empty());
  // ClearBledy empties only the error table; the warning added earlier is still there.
  EXPECT_EQ(err.OstrzezTbl.recordCount(), 1u);
  err.ClearOstrzez();
  EXPECT_TRUE(err.OstrzezTbl.empty());
}

TEST(VerificationFindings, TextsCutToTheirWidthsInCharacters) {
  Terr err;
  // The label is 23 characters; the first 18 are one byte each and the Polish letters are two
  // bytes each.
  const std::string label = std::string(18, 'x') + "ąęó" + "zz";  // 23 characters
  std::string message;
  for (int i = 0; i < 130; ++i) message += "ż";  // 130 characters, 260 bytes
  err.AddBlad({0, 1, label, message});
  // The label keeps 20 characters: 18 "x" plus "ą" and "ę". A two-byte letter is never split.
  EXPECT_EQ(err.BledyTbl[0].OpisNR, std::string(18, 'x') + "ąę");
  std::string expected;
  for (int i = 0; i < 100; ++i) expected += "ż";
  // The 130 "ż" are cut to 100 characters, which is 200 bytes, not to 100 bytes.
  EXPECT_EQ(err.BledyTbl[0].OpisBL, expected);
}

TEST(VerificationFindings, TheProcessModuleAndItsFreeFunctions) {
  // The module is shared by the whole process, so both tables are emptied first to start from a
  // known state.
  ClearBledy();
  ClearOstrzez();
  AddBlad({0, 7, "7", "błąd"});
  AddOstrzez({0, 8, "8", "uwaga"});
  EXPECT_EQ(BledyInfo(), " Liczba błędów: 1");
  EXPECT_EQ(err().OstrzezTbl.recordCount(), 1u);
  ClearBledy();
  ClearOstrzez();
  EXPECT_EQ(BledyInfo(), " W formularzu nie znaleziono błędów");
}

TEST(FieldRemarks, SetAndClear) {
  TPoleEx pole;
  EXPECT_EQ(pole.UwagaKod, 0);
  pole.SetUwaga("Nieprawidłowy NIP");
  // SetUwaga also sets the code to 255 and raises the flag.
  EXPECT_EQ(pole.UwagaKod, 255);
  EXPECT_EQ(pole.Uwaga, "Nieprawidłowy NIP");
  EXPECT_TRUE(pole.UwagaFlaga);
  pole.ClearUwaga();
  EXPECT_EQ(pole.UwagaKod, 0);
  EXPECT_EQ(pole.Uwaga, "");
  EXPECT_FALSE(pole.UwagaFlaga);

  int kod = 255;
  std::string uwaga = "x";
  bool flaga = true;
  // The free form clears a remark held in three separate variables, by reference.
  ClearUwagaPola(kod, uwaga, flaga);
  EXPECT_EQ(kod, 0);
  EXPECT_EQ(uwaga, "");
  EXPECT_FALSE(flaga);

  // A set flag gives the window colour and a cleared one gives the button-face colour.
  EXPECT_EQ(GetKolorPola(true), TKolorPola::Okno);
  EXPECT_EQ(GetKolorPola(false), TKolorPola::TloPrzycisku);
}

}  // namespace
