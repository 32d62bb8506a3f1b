// The PIT-28 checks of both versions on models filled in memory; the checks of the exempt year,
// which need the tax year of a stored set, are with the loading tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/checks/errModule.h"
#include "model/lumpsum/uPit28_25.h"
#include "model/lumpsum/uPit28_26.h"
#include "support/model/NowyModel.h"
#include "support/model/TestPodatnik.h"

namespace {

using V = std::vector<std::string>;

// A return whose taxpayer passes the common checks, with revenue of 10,000 zł at 3%.
std::unique_ptr<TCustPit28> Model(int wersja) {
  // The version number picks the model class; the layouts differ, so the same finding can land on
  // box 273 in version 26 and 274 in version 25.
  auto m = ModelWersji<TCustPit28, TPit28_25, TPit28_26>(wersja);
  UstawPodatnika(*m);
  UstawAdresPolski(*m);
  // The compute runs on the taxpayer and the address alone; box 25 gets its 10,000 zł afterwards,
  // and that is the state each test starts from.
  m->Oblicz();
  m->SetKwota(25, Currency(10000));
  return m;
}

// Findings as lines of box number and text, with errors kept apart from warnings.
struct Wynik {
  V bledy, ostrzezenia;
};

// Findings are read from the shared error tables right after the check; the tests call this again
// on one model and expect earlier findings to be gone, so only the latest run counts.
Wynik Weryfikuj(TCustPit28& m) {
  m.Weryfikuj();
  return {WierszeUstalen(err().BledyTbl), WierszeUstalen(err().OstrzezTbl)};
}

class Pit28Weryfikuj : public ::testing::Test {
 protected:
  TUrzadTestowy urzad_;
};

TEST_F(Pit28Weryfikuj, AFilledReturnPasses) {
  for (int wersja : {25, 26}) {
    auto m = Model(wersja);
    const Wynik w = Weryfikuj(*m);
    EXPECT_EQ(w.bledy, V{}) << wersja;
    EXPECT_EQ(w.ostrzezenia, V{}) << wersja;
  }
}

TEST_F(Pit28Weryfikuj, PrivateRentalLimits) {
  const std::string nad100 = "45: Kwota przekracza 100\u00a0000,00 zł";
  const std::string nad200 = "45: Kwota przekracza 200\u00a0000,00 zł";
  struct Przypadek {
    int wersja;
    std::int64_t najem;  // ten-thousandths
    V bledy, ostrzezenia;
  };
  // Amounts are in ten-thousandths of a złoty: 1000000000 is exactly 100,000.00 zł and 1000000100
  // is one grosz more. Version 26 warns above 100,000 zł and errs only above 200,000 zł; version
  // 25 errs already above 100,000 zł.
  const Przypadek tabela[] = {
      {26, 1000000000, {}, {}},
      {26, 1000000100, {}, {nad100}},
      {26, 2000000000, {}, {nad100}},
      {26, 2000000100, {nad200}, {}},
      {25, 1000000000, {}, {}},
      {25, 1000000100, {nad100}, {}},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(std::to_string(p.wersja) + " " + std::to_string(p.najem));
    auto m = Model(p.wersja);
    // Set from the raw value so the one-grosz step stays exact.
    m->SetKwota(45, Currency::fromRaw(p.najem));
    const Wynik w = Weryfikuj(*m);
    EXPECT_EQ(w.bledy, p.bledy);
    EXPECT_EQ(w.ostrzezenia, p.ostrzezenia);
  }
}

TEST_F(Pit28Weryfikuj, DeductionsAboveTheRevenue) {
  auto m = Model(26);
  m->SetKwota(25, Currency(5000));
  m->SetKwota(96, Currency(5000));
  EXPECT_EQ(Weryfikuj(*m).bledy, V{});
  // Equal sums of 5,000 passed, so only deductions larger than the revenue are a finding, here
  // 10,000 against 5,000.
  m->SetKwota(96, Currency(10000));
  EXPECT_EQ(Weryfikuj(*m).bledy,
            V{"96: Poz. 96, 97 i 98 - suma odliczeń przekracza sumę przychodów z poz. 62 i 73"});
  // The authority's revenue counts as revenue.
  m->SetKwota(63, Currency(5000));
  // 5,000 in box 63 brings the revenue to 10,000, equal to the deductions again.
  EXPECT_EQ(Weryfikuj(*m).bledy, V{});
}

TEST_F(Pit28Weryfikuj, ReliefTicksAndTheirAmounts) {
  auto m = Model(26);
  m->Ulga2 = true;
  m->SetKwota(22, Currency(1000));
  EXPECT_EQ(Weryfikuj(*m).bledy, V{"21: Gdy zaznaczono kwadrat w poz. 21 do zeznania należy dołączyć PIT/O"});
  // Box 22 keeps its 1,000 zł, so dropping the tick turns the missing-PIT/O finding into a
  // missing-tick one.
  m->Ulga2 = false;
  m->Ulga3 = true;  // a tick without its amount, and an amount without its tick
  EXPECT_EQ(Weryfikuj(*m).bledy, (V{"21: Gdy wypełniana jest poz. 22 należy zaznaczyć kwadrat w poz. 21",
                                    "24: Gdy zaznaczono kwadrat w poz. 23 należy podać kwotę w poz. 24"}));
}

TEST_F(Pit28Weryfikuj, CorrectionOfTheSecondKindNeedsAReason) {
  for (int wersja : {25, 26}) {
    auto m = Model(wersja);
    m->SetCelZloz(2, true);
    m->SetRodzKorekty(2, true);
    m->Weryfikuj();
    // Exactly one finding is expected: the correction of the second kind without its reason.
    ASSERT_EQ(err().BledyTbl.recordCount(), 1u) << wersja;
    const TBladWiersz& b = err().BledyTbl.rows()[0];
    EXPECT_EQ(b.NrPola, wersja == 26 ? 273 : 274);
    EXPECT_EQ(b.OpisNR, "6a");
    EXPECT_EQ(b.OpisBL, "Należy podać przyczynę złożenia korekty");
    // A single reason is enough to clear the finding in both versions.
    m->SetPrzyczyna({"błąd w kwocie"});
    EXPECT_EQ(Weryfikuj(*m).bledy, V{});
  }
}

// Who attaches PIT/D to which return, when PIT/D is not in this set: boxes 260 to 262 of
// version 26, one higher in version 25.
TEST_F(Pit28Weryfikuj, PitDAttachedToAnotherReturn) {
  struct Przypadek {
    int wersja;
    int kto, form;
    const char* info;
    V bledy;
  };
  // A zero leaves that tick unset. Each pair of the three boxes is checked in both directions, and
  // text of spaces around one letter counts as filled, which on its own yields two findings.
  const Przypadek tabela[] = {
      {26, 2, 1, "", {"262: Jeżeli w poz. 260 zaznaczono kwadrat 2, należy również wypełnić poz. 262"}},
      {25, 2, 1, "", {"263: Jeżeli w poz. 261 zaznaczono kwadrat 2, należy również wypełnić poz. 263"}},
      {26, 2, 1, "małżonek", {}},
      {26, 1, 0, "", {"261: Gdy wypełniono poz. 260 należy również wypełnić poz. 261"}},
      {26, 0, 2, "", {"261: Gdy wypełniono poz. 261 należy również wypełnić poz. 260"}},
      {26, 0, 0, "  x ",
       {"260: Gdy wypełniono poz. 262 należy również wypełnić poz. 260",
        "261: Gdy wypełniono poz. 262 należy również wypełnić poz. 261"}},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(std::to_string(p.wersja) + " " + std::to_string(p.kto) + " " + std::to_string(p.form));
    auto m = Model(p.wersja);
    if (p.kto) m->SetPitD_Kto(p.kto, true);
    if (p.form) m->SetPitD_Form(p.form, true);
    // The text is set in every case, the empty one included.
    m->SetPitD_Info(p.info);
    EXPECT_EQ(Weryfikuj(*m).bledy, p.bledy);
  }
}

TEST_F(Pit28Weryfikuj, TheExemptAmountNeedsItsYear) {
  auto m = Model(26);
  m->SetKwota(233, Currency(500));
  EXPECT_EQ(Weryfikuj(*m).bledy, V{"232: Rok podatkowy musi być podany"});
}

}  // namespace
