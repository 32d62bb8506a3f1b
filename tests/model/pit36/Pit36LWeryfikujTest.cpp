// The PIT-36L checks of both versions on stored sets: the exemption year, the ticks that exclude
// each other, the ticks with their amounts, the advances, the health-contribution limit of the
// tax year.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/checks/errModule.h"
#include "model/pit36/Pit36LZestaw.h"
#include "support/model/NowyModel.h"

namespace {

using V = std::vector<std::string>;

// An empty subclass of the stored-set fixture, so these parameterized tests get their own suite
// name.
class Pit36LWeryfikuj : public Pit36LZestaw {};

// Each case runs the same way: clear the tables, store a set for its year, apply the stored edits,
// load the model, apply the in-memory edits, verify, then compare the findings with the expected
// lines in order.
TEST_P(Pit36LWeryfikuj, EachRuleFindsItsFaultAtItsBox) {
  struct Przypadek {
    const char* nazwa;
    int rok;
    // Runs against the database before loading, so its boxes and ticks reach the model through
    // Wczytaj.
    std::function<void(Pit36LWeryfikuj&)> zestaw;
    // Runs on the loaded model, for boxes set directly rather than read from storage.
    std::function<void(TCustPit36L&)> zmien;
    // Each line is "box: message"; an empty list means the set must produce no finding.
    V bledy;
  };
  // Cases stay independent because every loop pass calls Wyczysc before storing its own set.
  const Przypadek przypadki[] = {
      {"nothing entered", 2023, nullptr, nullptr, {}},
      {"tick 11 without a year", 2023, [](auto& t) { t.Zazn(kZest, 11); }, nullptr,
       {"21: Pozycja nie została wypełniona"}},
      {"a year without tick 11", 2022, [](auto& t) { t.Pole(21, "2021"); }, nullptr,
       {"11: Gdy wypełniana jest poz. 21 należy zaznaczyć kwadrat w poz. 11"}},
      {"a year out of range", 2022,
       [](auto& t) {
         // Boxes below 72 keep the same number in both versions, so box 21 is stored as 21 in 2022
         // too.
         t.Zazn(kZest, 11);
         t.Pole(21, "2016");
       },
       nullptr, {"21: Dozwolony zakres lat: 2017 - 2021"}},
      {"ticks that exclude each other", 2023, nullptr,
       [](TCustPit36L& m) {
         // Both pairs are set at once; each pair is reported at its second box, 15 and 18.
         for (int n : {14, 15, 17, 18}) m.SetKwadrat(n, true);
       },
       {"15: Kwadraty w poz. 14 i poz. 15 nie mogą być zaznaczone jednocześnie",
        "18: Kwadraty w poz. 17 i poz. 18 nie mogą być zaznaczone jednocześnie"}},
      {"tick 24 with its amount, no PIT/O", 2023, [](auto& t) { t.Pole(25, "100"); },
       [](TCustPit36L& m) { m.SetKwadrat(24, true); },
       {"24: Gdy zaznaczono kwadrat w poz. 24 do zeznania należy dołączyć PIT/O"}},
      {"an amount without its tick, a tick without its amount", 2023, [](auto& t) { t.Pole(23, "100"); },
       [](TCustPit36L& m) { m.SetKwadrat(26, true); },
       {"22: Gdy wypełniana jest poz. 23 należy zaznaczyć kwadrat w poz. 22",
        "27: Gdy zaznaczono kwadrat w poz. 26 należy podać kwotę w poz. 27"}},
      {"advances due by month against boxes 32 and 37", 2023,
       [](auto& t) {
         // Box 84 is the first month of advances due. The total due is 1000, against 600 + 399 =
         // 999 in boxes 32 and 37, so rule 32 fires. Box 33 is filled so that 37 is not reported
         // missing.
         t.Pole(84, "1000");
         t.Pole(33, "5000");
         t.Pole(37, "399");
       },
       [](TCustPit36L& m) { m.SetKwota(32, Currency(600)); },
       {"32: Suma należnych zaliczek z poz. 114 jest różna od sumy zaliczek z poz. 32 i z poz. 37"}},
      {"the same in 2022", 2022,
       [](auto& t) {
         // In 2022, Pole stores boxes 72 and above one higher, so the total due is named as box
         // 115.
         t.Pole(84, "1000");
         t.Pole(33, "5000");
         t.Pole(37, "399");
       },
       [](TCustPit36L& m) { m.SetKwota(32, Currency(600)); },
       {"32: Suma należnych zaliczek z poz. 115 jest różna od sumy zaliczek z poz. 32 i z poz. 37"}},
      {"they agree", 2023,
       [](auto& t) {
         // The same entries with 400 in box 37: 600 + 400 equals the 1000 due, so no finding is
         // expected.
         t.Pole(84, "1000");
         t.Pole(33, "5000");
         t.Pole(37, "400");
       },
       [](TCustPit36L& m) { m.SetKwota(32, Currency(600)); }, {}},
      {"PIT/B without the advance of box 32; agricultural revenue without 37", 2023,
       [](auto& t) {
         t.Zal(501, "PIT/B");
         t.Pole(33, "100");
       },
       nullptr, {"32: Pozycja nie została wypełniona", "37: Pozycja nie została wypełniona"}},
      {"losses without their source", 2023, [](auto& t) { t.Pole(39, "100"); }, nullptr,
       {"38: Źródło strat nie podane"}},
      {"an addition without its title", 2022, [](auto& t) { t.Pole(75, "100"); }, nullptr,
       {"75: Tytuł doliczenia nie podany"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    Wyczysc();
    // The PITB_POD flag is 1 only for the case whose name starts with "PIT/B", so renaming that
    // case changes its data.
    Zestaw(p.rok, ", PITB_POD", std::string(", ") + (std::string(p.nazwa).find("PIT/B") == 0 ? "1" : "0"));
    if (p.zestaw) p.zestaw(*this);
    auto m = Wczytaj();
    if (p.zmien) p.zmien(*m);
    m->Weryfikuj();
    EXPECT_EQ(WierszeUstalen(err().BledyTbl), p.bledy);
  }
}

// Art. 30c ust. 2: 8,700 zł in 2022, 10,200 zł in 2023, compared in grosze; the limit stops the
// declaration.
TEST_P(Pit36LWeryfikuj, TheHealthContributionLimitOfTheTaxYear) {
  struct Przypadek {
    int rok;
    const char* zdrow;
    V bledy;
  };
  const std::string nad = "41: Odliczana kwota składki na ubezpieczenie zdrowotne nie może być większa od ";
  const Przypadek przypadki[] = {
      {2022, "8700", {}},
      {2022, "8700.01", {nad + "8700"}},
      {2023, "10200", {}},
      {2023, "10200.01", {nad + "10200"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.rok) + " " + p.zdrow);
    Wyczysc();
    // The health contribution is stored as a header column, not as a box.
    Zestaw(p.rok, ", ZAPL_ZDROW_POD", std::string(", ") + p.zdrow);
    // Revenue in 33 with box 37 at 0 keeps rule 37 quiet, so the limit is the only finding.
    Pole(33, "100000");
    Pole(37, "0");
    auto m = Wczytaj();
    // Box 41 must load exactly as entered, so that 8700.01 reaches the limit check without being
    // rounded.
    EXPECT_EQ(m->GetKwota(41).raw(), Currency(static_cast<long double>(std::stold(p.zdrow))).raw());
    m->Weryfikuj();
    EXPECT_EQ(WierszeUstalen(err().BledyTbl), p.bledy);
  }
}

KALVAR_DATABASE_BACKENDS(Pit36LWeryfikuj);

}  // namespace
