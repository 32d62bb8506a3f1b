// The checks of the estate returns on stored sets: the exemption year and ticks 13/14 of 2023,
// the advance due against the monthly advances and the payments of PIT-36S; PIT-36LS of 2022
// checks neither.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/checks/errModule.h"
#include "model/pit36/Pit36SpadekZestaw.h"
#include "support/model/NowyModel.h"

namespace {

using V = std::vector<std::string>;

// The fixture adds nothing to Pit36SpadekZestaw; it gives this suite its own name for TEST_P and
// for the backend instantiation at the end.
class Pit36SpadekWeryfikuj : public Pit36SpadekZestaw {};

// Each case starts from a cleared store. It builds a set for the family (skala true is PIT-36S)
// and the year, applies its setup, loads, verifies, and compares the whole ordered list of error
// rows; an empty list means no fault is expected.
TEST_P(Pit36SpadekWeryfikuj, EachRuleFindsItsFaultAtItsBox) {
  struct Przypadek {
    const char* nazwa;
    bool skala;
    int rok;
    std::function<void(Pit36SpadekWeryfikuj&)> zestaw;
    V bledy;
  };
  // The same missing-payments fault is reported at box 112 in 2023 and at box 114 in 2022.
  const std::string wplaty2023 = "112: Suma wpłaconych zaliczek nie podana";
  const Przypadek przypadki[] = {
      {"PIT-36S 2023, payments entered", true, 2023, [](auto& t) { t.Pole(112, "0"); }, {}},
      {"PIT-36S 2023, payments left empty", true, 2023, nullptr, {wplaty2023}},
      {"PIT-36S 2022, payments left empty", true, 2022, nullptr, {"114: Suma wpłaconych zaliczek nie podana"}},
      {"PIT-36S 2023, a year out of range without tick 11", true, 2023,
       [](auto& t) {
         t.Pole(19, "2015");
         // Box 112 is filled with 0 so the PIT-36S payments rule stays silent and only the rule
         // under test reports.
         t.Pole(112, "0");
       },
       {"11: Gdy wypełniana jest poz. 19 należy zaznaczyć kwadrat w poz. 11",
        "19: Dozwolony zakres lat: 2018 - 2022"}},
      {"PIT-36S 2022 has no rule of the year", true, 2022,
       [](auto& t) {
         // These inputs produce two faults in 2023 and none in 2022, so the year rule is checked
         // only for 2023.
         t.Pole(19, "2015");
         t.Pole(112, "0");
       },
       {}},
      {"PIT-36S 2023, tick 11 without a year", true, 2023,
       [](auto& t) {
         // Tick 11 alone yields only the missing-year message at 19.
         t.Zazn(kZest, 11);
         t.Pole(112, "0");
       },
       {"19: Pozycja nie została wypełniona"}},
      {"PIT-36S 2023, ticks 13 and 14", true, 2023,
       [](auto& t) {
         t.Zazn(kZest, 13);
         t.Zazn(kZest, 14);
         t.Pole(112, "0");
       },
       {"14: Pozycja 14 nie może być zaznaczona, gdy zaznaczono pozycję 13"}},
      {"PIT-36S 2022, ticks 13 and 14", true, 2022,
       [](auto& t) {
         t.Zazn(kZest, 13);
         t.Zazn(kZest, 14);
         t.Pole(112, "0");
       },
       {}},
      {"PIT-36S 2022, advance due against the months", true, 2022,
       [](auto& t) {
         // The advance due of 5,000 differs from the monthly advances of 4,000 + 800 = 4,800, so
         // the 2022 check reports the difference.
         t.Pole(24, "5000");
         t.Pole(60, "4000");
         t.Pole(84, "800");
         t.Pole(112, "0");
       },
       {"26: Kwota należnej zaliczki z poz. 26 jest różna od sumy należnych zaliczek z poz. 92"}},
      {"PIT-36LS 2022: neither the advances nor the payments", false, 2022,
       [](auto& t) {
         // These inputs fault in the other cases, yet PIT-36LS of 2022 reports nothing, even
         // without a payments box filled in.
         t.Pole(24, "5000");
         t.Pole(19, "2015");
         t.Zazn(kZest, 13);
         t.Zazn(kZest, 14);
       },
       {}},
      {"PIT-36LS 2023: the year and the ticks", false, 2023,
       [](auto& t) {
         // In 2023 PIT-36LS reports the year and tick faults, while the advance of 5,000 with no
         // months entered is not reported.
         t.Pole(24, "5000");
         t.Zazn(kZest, 11);
         t.Zazn(kZest, 13);
         t.Zazn(kZest, 14);
       },
       {"19: Pozycja nie została wypełniona",
        "14: Pozycja 14 nie może być zaznaczona, gdy zaznaczono pozycję 13"}},
      {"PIT-36LS 2022, an addition without its title", false, 2022, [](auto& t) { t.Pole(51, "100"); },
       {"49: Tytuł doliczenia nie podany"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Wyczysc();
    Zestaw(p.skala, p.rok);
    // A null setup leaves the set exactly as Zestaw made it, which for PIT-36S leaves the payments
    // empty.
    if (p.zestaw) p.zestaw(*this);
    auto m = Wczytaj();
    m->Weryfikuj();
    // The comparison is of vectors, so the expected messages must be listed in the order the
    // checks report them.
    EXPECT_EQ(WierszeUstalen(err().BledyTbl), p.bledy);
  }
}

// Instantiates every test of this suite once for each database backend.
KALVAR_DATABASE_BACKENDS(Pit36SpadekWeryfikuj);

}  // namespace
