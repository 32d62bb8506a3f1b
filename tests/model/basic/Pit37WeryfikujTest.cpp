// The PIT-37 checks of part D, the income rows and the child relief.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/checks/errModule.h"
#include "core/dictionaries/Slowniki.h"
#include "core/dictionaries/defListy.h"
#include "core/dictionaries/rokPliki.h"
#include "model/basic/uPit37_29.h"
#include "model/basic/uPit37_30.h"
#include "support/RecordingMessages.h"
#include "support/model/NowyModel.h"

namespace {

// Tests the PIT-37 verification: the part D relief-kind and limit checks, the revenue and advance
// rows, the income used for the child relief, and a few findings of a whole verification. Models
// come from ModelSposobu with a filing method, get amounts through Ustaw, and are checked by
// reading back the findings table after ClearBledy. Amounts are raw Currency values at 10000 per
// zł, so 100 raw is one grosz and 855280000 raw is the 85 528,00 zł limit in kLimit.
constexpr std::int64_t kZl = 10000;
const std::string kLimit = "Kwota przekracza dopuszczalny limit  [ 85\u00a0528,00 zł ]";

void Ustaw(TPitGL& m, int n, std::int64_t raw) { m.SetKwota(n, Currency::fromRaw(raw)); }

// The findings as "box: message".
std::vector<std::string> Bledy() {
  std::vector<std::string> w;
  for (const TBladWiersz& b : err().BledyTbl.rows()) {
    // Each finding's OpisNR must be its box number as text, or empty when the finding has no box
    // (NrPola 0).
    EXPECT_EQ(b.OpisNR, b.NrPola == 0 ? std::string() : std::to_string(b.NrPola));
    w.push_back(std::to_string(b.NrPola) + ": " + b.OpisBL);
  }
  return w;
}

// Part D checks (relief kinds, limits) of a model.
std::vector<std::string> CzescD(TCustPit37& m) {
  // Clearing first makes the result hold only this run's findings, so a test can call CzescD again
  // on the same model and compare whole lists.
  ClearBledy();
  m.WeryfikujRodzajeUlg();
  m.WeryfikujLimityUlg();
  return Bledy();
}

using V = std::vector<std::string>;

TEST(Pit37WeryfikujD, YoungPeopleAndWorkingSeniorsExcludeEachOther) {
  auto m = ModelSposobu<TPit37_30>(1);
  // In version 30, RodzajUlgi index 1 is box 34 and index 7 is box 40. In version 29 the same
  // indexes are boxes 36 and 42.
  m->RodzajUlgi[1] = m->RodzajUlgi[7] = true;  // 34 and 40
  EXPECT_EQ(CzescD(*m), V{"40: Pozycja 40 nie może być zaznaczona, gdy zaznaczono pozycję 34"});
  m->RodzajUlgi[2] = m->RodzajUlgi[8] = true;  // 35 and 41
  // Ticking the spouse's pair as well adds a second finding, one for each person's column.
  EXPECT_EQ(CzescD(*m).size(), 2u);
  auto v29 = ModelSposobu<TPit37_29>(0);
  v29->RodzajUlgi[1] = v29->RodzajUlgi[7] = true;  // 36 and 42
  EXPECT_EQ(CzescD(*v29), V{"42: Pozycja 42 nie może być zaznaczona, gdy zaznaczono pozycję 36"});
}

TEST(Pit37WeryfikujD, ExemptRevenueNeedsARelief) {
  auto m = ModelSposobu<TPit37_30>(0);
  Ustaw(*m, 44, 100 * kZl);
  Ustaw(*m, 45, 100 * kZl);  // the spouse's is checked whatever the filing method
  // With filing method 0, the 45 amount still yields the spouse's finding at 35.
  EXPECT_EQ(CzescD(*m), (V{"34: Należy podać rodzaj ulgi (poz. 34, 36, 38, 40)",
                           "35: Należy podać rodzaj ulgi (poz. 35, 37, 39, 41)"}));
  auto v29 = ModelSposobu<TPit37_29>(0);
  Ustaw(*v29, 46, 100 * kZl);
  // Version 29 words the finding as an exemption and adds a second finding at the amount's own
  // box.
  EXPECT_EQ(CzescD(*v29), (V{"36: Należy podać rodzaj zwolnienia (poz. 36, 38, 40, 42)",
                             "46: Gdy podano kwotę w poz. 46 należy zaznaczyć kwadrat w poz. 36, 38, 40 lub 42"}));
}

TEST(Pit37WeryfikujD, InternshipsNeedTheReliefForYoungPeople) {
  auto m = ModelSposobu<TPit37_30>(1);
  m->RodzajUlgi[3] = true;  // tick 36: return relief
  Ustaw(*m, 46, 100 * kZl);
  // Box 36 is ticked, but an amount in 46 still needs box 34 in particular.
  EXPECT_EQ(CzescD(*m), V{"46: Gdy podano kwotę w poz. 46 należy zaznaczyć kwadrat w poz. 34"});
  m->RodzajUlgi[4] = true;
  Ustaw(*m, 47, 100 * kZl);
  EXPECT_EQ(CzescD(*m), (V{"46: Gdy podano kwotę w poz. 46 należy zaznaczyć kwadrat w poz. 34",
                           "47: Gdy podano kwotę w poz. 47 należy zaznaczyć kwadrat w poz. 35"}));
  auto v29 = ModelSposobu<TPit37_29>(0);
  v29->RodzajUlgi[3] = true;
  Ustaw(*v29, 48, 100 * kZl);
  EXPECT_EQ(CzescD(*v29), V{"48: Gdy podano kwotę w poz. 48 należy zaznaczyć kwadrat w poz. 36"});
}

TEST(Pit37WeryfikujD, LimitPerBoxAndPerPerson) {
  struct Przypadek {
    std::int64_t b42, b44, b46;
    V bledy;
  };
  // Worked sums: 50 000 + 40 000 = 90 000 zł and 85 528 + 1 = 85 529 zł both exceed 85 528 zł.
  // They yield only the sum finding at 48, with no finding at any single box.
  const Przypadek przypadki[] = {
      {855280000, 0, 0, {}},                    // exactly at the limit
      {855280100, 0, 0, {"42: " + kLimit}},     // one grosz above
      {500000000, 400000000, 0, {"48: Suma kwot z poz. 42, 44, 46, 48 przekracza dopuszczalny limit  [ 85\u00a0528,00 zł ]"}},
      // A box exactly at the limit and 1 zł elsewhere exceed the limit as a sum.
      {855280000, 10000, 0, {"48: Suma kwot z poz. 42, 44, 46, 48 przekracza dopuszczalny limit  [ 85\u00a0528,00 zł ]"}},
      // One box above the limit: only its own finding.
      {900000000, 10000, 0, {"42: " + kLimit}},
  };
  for (const Przypadek& p : przypadki) {
    auto m = ModelSposobu<TPit37_30>(0);
    // Ticking the relief keeps the amounts from also raising the missing relief-kind finding.
    m->RodzajUlgi[1] = true;
    Ustaw(*m, 42, p.b42);
    Ustaw(*m, 44, p.b44);
    Ustaw(*m, 46, p.b46);
    EXPECT_EQ(CzescD(*m), p.bledy) << p.b42 << " " << p.b44;
  }
}

TEST(Pit37WeryfikujD, SpouseLimitsOnlyWithTheSpousePart) {
  auto m = ModelSposobu<TPit37_30>(1);
  m->RodzajUlgi[2] = true;
  Ustaw(*m, 43, 900000000);
  // In joint filing (method 1) the spouse's box 43 is held to the same per-box limit.
  EXPECT_EQ(CzescD(*m), V{"43: " + kLimit});
  m->SetSposob(3);
  m->Oblicz();
  Ustaw(*m, 43, 900000000);  // a single parent's return: the spouse column is not checked
  EXPECT_EQ(CzescD(*m), V{});
}

TEST(Pit37WeryfikujDochody, RowsInUseNeedRevenueAndAdvance) {
  auto m = ModelSposobu<TPit37_30>(1);
  // Costs alone put the row in use, so its revenue (52) and advance (56) are both required.
  Ustaw(*m, 53, 100 * kZl);  // only costs: the row is in use
  Ustaw(*m, 67, 400 * kZl);  // row 3 in the mandate-contract boxes
  Ustaw(*m, 68, 40 * kZl);
  Ustaw(*m, 94, 10 * kZl);
  ClearBledy();
  m->WeryfikujDochodyPod();
  m->WeryfikujDochodyMal();
  EXPECT_EQ(Bledy(), (V{"52: Należy podać kwotę przychodu", "56: Należy podać kwotę zaliczki",
                        "66: Należy podać kwotę zaliczki", "96: Należy podać kwotę zaliczki"}));
  // The advance check tells a filled zero apart from an empty box, so this removes the 66 finding.
  Ustaw(*m, 66, 0);  // a filled 0 is an advance given
  ClearBledy();
  m->WeryfikujDochodyPod();
  // Only WeryfikujDochodyPod runs here, so the 96 finding from WeryfikujDochodyMal is no longer
  // expected.
  EXPECT_EQ(Bledy(), (V{"52: Należy podać kwotę przychodu", "56: Należy podać kwotę zaliczki"}));
}

TEST(Pit37WeryfikujDochody, IncomeForTheChildReliefByFilingMethod) {
  auto m = ModelSposobu<TPit37_30>(1);
  Ustaw(*m, 52, 60000 * kZl);
  Ustaw(*m, 87, 52000 * kZl);
  m->SetZaplSpolPod(recKwota{Currency(1000), false});
  // Jointly: 60 000 + 52 000 − 1 000 = 111 000 zł. Filing method 3 drops the spouse's 87, which
  // gives 60 000 − 1 000 = 59 000 zł.
  EXPECT_EQ(m->DochodDoUlgiNaDziecko().raw(), 111000 * kZl);
  m->SetSposob(3);
  m->Oblicz();
  EXPECT_EQ(m->DochodDoUlgiNaDziecko().raw(), 59000 * kZl);
}

// The findings of a whole verification at one box.
V BledyPrzy(TPitGL& m, int n) {
  // Runs the whole verification and keeps only the messages at box n, without the box prefix.
  m.Weryfikuj();
  V w;
  for (const TBladWiersz& b : err().BledyTbl.rows())
    if (b.NrPola == n) w.push_back(b.OpisBL);
  return w;
}

TEST(Pit37Weryfikuj, WholeVerificationOfVersion30) {
  auto m = ModelSposobu<TPit37_30>(0);
  m->RodzajUlgi[1] = m->RodzajUlgi[7] = true;  // 34 and 40
  EXPECT_EQ(BledyPrzy(*m, 40), V{"Pozycja 40 nie może być zaznaczona, gdy zaznaczono pozycję 34"});
  m->RodzajUlgi[7] = false;
  Ustaw(*m, 42, 855280100);
  EXPECT_EQ(BledyPrzy(*m, 42), V{kLimit});
  // The amount one grosz over the limit in 42 gives no sum finding at 48.
  EXPECT_EQ(BledyPrzy(*m, 48), V{});

  auto n = ModelSposobu<TPit37_30>(0);
  // 1200004900 raw is 120 000,49 zł of revenue. With a 12 000 zł advance and a KRS number,
  // MaxKwotaOPP comes to exactly 162 zł.
  Ustaw(*n, 52, 1200004900);
  Ustaw(*n, 56, 12000 * kZl);
  n->SetNrKRS("0000012345");
  Ustaw(*n, 148, 162 * kZl);
  EXPECT_EQ(n->MaxKwotaOPP().raw(), 162 * kZl);
  EXPECT_EQ(BledyPrzy(*n, 148), V{});
  // 1621000 raw is 162,10 zł, ten grosze over the possible deduction.
  Ustaw(*n, 148, 1621000);
  EXPECT_EQ(BledyPrzy(*n, 148), V{"Wnioskowana kwota przekracza kwotę możliwego odliczenia"});
  EXPECT_EQ(n->UwagaKwotaOPP.UwagaKod, 255);  // the compute set the remark
  EXPECT_TRUE(err().OstrzezTbl.empty());
}

TEST(Pit37Weryfikuj, FamiliesOfFourNeedPitOAndCostsOfTheReliefRows) {
  auto m = ModelSposobu<TPit37_29>(1);
  // In version 29, indexes 5 and 6 are boxes 40 and 41, each requiring a PIT/O attachment.
  m->RodzajUlgi[5] = true;  // tick 40 of version 29
  m->RodzajUlgi[6] = true;
  Ustaw(*m, 44, 100 * kZl);
  Ustaw(*m, 52, 100 * kZl);
  Ustaw(*m, 53, 200 * kZl);
  m->Weryfikuj();
  const V w = Bledy();
  auto jest = [&](const std::string& s) { return std::find(w.begin(), w.end(), s) != w.end(); };
  EXPECT_TRUE(jest("40: Gdy zaznaczono kwadrat w poz. 40 do zeznania należy dołączyć PIT/O"));
  EXPECT_TRUE(jest("41: Gdy zaznaczono kwadrat w poz. 41 do zeznania należy dołączyć PIT/O"));
  // Costs of 200 zł against 100 zł of revenue in the same row break the costs rule.
  EXPECT_TRUE(jest("53: Koszty nie mogą być większe niż przychód opodatkowany [Ulga dla ...]"));
  EXPECT_TRUE(jest("56: Należy podać kwotę zaliczki"));
}

TEST(Pit37Weryfikuj, OfficeNameAgainstTheShippedListOfOffices) {
  kalvar::test::RecordingMessages messages;
  UstawKatalogProgramu(KALVAR_DATA_DIR);
  WczytajSlowniki(2023);
  const std::string kNiezgodna = "Nazwa urzędu niezgodna z wykazem MF - zeznania nie da się wysłać elektronicznie";
  struct Przypadek {
    const char* urzad;
    bool niezgodna;
  };
  const Przypadek przypadki[] = {
      {"URZĄD SKARBOWY W BOLESŁAWCU", false},
      {"urząd skarbowy w wysokiem mazowieckiem", false},
      // A specialised office is not on the list a PIT may name.
      {"PIERWSZY MAZOWIECKI URZĄD SKARBOWY W WARSZAWIE", true},
      {"URZĄD SKARBOWY W BOLESŁAWCU II", true},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.urzad);
    auto m = ModelSposobu<TPit37_30>(0);
    m->SetUrzad(p.urzad);
    ClearBledy();
    m->WeryfikujUrzad();
    // The finding sits at the model's own office box, taken from nr_Urzad.
    EXPECT_EQ(Bledy(), p.niezgodna ? V{std::to_string(m->nr_Urzad()) + ": " + kNiezgodna} : V{});
  }
  ListaUrzedow.clear();
  UstawKatalogProgramu("");
}

}  // namespace
