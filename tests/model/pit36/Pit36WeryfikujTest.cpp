// The PIT-36 checks of both versions on boxes set directly (no compute runs on a model that
// was not loaded): the reliefs of part D and their limits, the exemption year, the ticks that
// exclude each other, the costs beside exempt revenue, the losses, the advances paid and, on
// a stored set, the child relief.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/checks/errModule.h"
#include "model/pit36/uPit36_30.h"
#include "model/pit36/uPit36_31.h"
#include "support/StorageFixture.h"

namespace {

constexpr std::int64_t kZl = 10000;
const std::string kLimit = "Kwota przekracza dopuszczalny limit  [ 85\u00a0528,00 zł ]";
using V = std::vector<std::string>;

template <class T>
std::unique_ptr<T> Model(std::uint8_t sposob = 0) {
  auto m = std::make_unique<T>();
  m->SetSposob(sposob);
  return m;
}

void Ustaw(TPitGL& m, int n, std::int64_t raw) { m.SetKwota(n, Currency::fromRaw(raw)); }

// The findings of the whole verification at box n, as "label: message".
V Przy(TCustPit36& m, int n) {
  m.Weryfikuj();
  V w;
  for (const TBladWiersz& b : err().BledyTbl.rows())
    if (b.NrPola == n) w.push_back(b.OpisNR + ": " + b.OpisBL);
  return w;
}

// The findings at the boxes of part D (version 31: 59 to 76).
V CzescD31(TCustPit36& m) {
  m.Weryfikuj();
  V w;
  for (const TBladWiersz& b : err().BledyTbl.rows())
    if (b.NrPola >= 59 && b.NrPola <= 76) w.push_back(b.OpisNR + ": " + b.OpisBL);
  return w;
}

TEST(Pit36Weryfikuj, ExemptRevenueLimitPerBoxAndPerPerson) {
  struct Przypadek {
    const char* opis;
    std::int64_t b67, b69;
    V bledy;
  };
  const std::string suma = "75: Suma kwot z poz. 67, 69, 71, 73, 75 przekracza dopuszczalny limit  [ 85\u00a0528,00 zł ]";
  const Przypadek przypadki[] = {
      {"exactly at the limit", 855280000, 0, {}},
      {"a grosz above", 855280100, 0, {"67: " + kLimit}},
      // A box at the limit does not hide the sum above it.
      {"at the limit and another box", 855280000, 1000 * kZl, {suma}},
      {"the sum exactly at the limit", 855270000, 10000, {}},
      {"a box above the limit: its own finding only", 855280100, 1000 * kZl, {"67: " + kLimit}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    auto m = Model<TPit36_31>();
    m->UstawKwadrat(59, true);
    Ustaw(*m, 67, p.b67);
    if (p.b69) Ustaw(*m, 69, p.b69);
    EXPECT_EQ(CzescD31(*m), p.bledy);
  }
  // Version 30 sums its own five boxes; the spouse's sum only with the spouse part.
  auto v30 = Model<TPit36_30>(1);
  v30->UstawKwadrat(71, true);
  v30->UstawKwadrat(72, true);
  Ustaw(*v30, 79, 855280000);
  Ustaw(*v30, 81, 1000 * kZl);
  Ustaw(*v30, 80, 855280000);
  Ustaw(*v30, 82, 1000 * kZl);
  EXPECT_EQ(Przy(*v30, 87), V{"87: Suma kwot z poz. 79, 81, 83, 85, 87 przekracza dopuszczalny limit  [ 85\u00a0528,00 zł ]"});
  EXPECT_EQ(Przy(*v30, 88), V{"88: Suma kwot z poz. 80, 82, 84, 86, 88 przekracza dopuszczalny limit  [ 85\u00a0528,00 zł ]"});
  v30->SetSposob(0);
  EXPECT_EQ(Przy(*v30, 88), V{});
}

TEST(Pit36Weryfikuj, ExemptRevenueNeedsItsKind) {
  // An entered 0 counts as filled.
  auto m = Model<TPit36_31>();
  m->SetKwota(67, Currency());
  EXPECT_EQ(CzescD31(*m), (V{"59: Należy podać rodzaj zwolnienia (poz. 59, 61, 63, 65)",
                             "67: Gdy podano kwotę w poz. 67 należy zaznaczyć kwadrat w poz. 59, 61, 63 lub 65"}));
  // Internships only under the relief for young persons.
  auto n = Model<TPit36_31>();
  n->UstawKwadrat(61, true);
  Ustaw(*n, 71, 1000 * kZl);
  EXPECT_EQ(CzescD31(*n), (V{"59: Gdy wypełniana jest poz. 71 należy zaznaczyć kwadrat w poz. 59",
                             "71: Gdy podano kwotę w poz. 71 należy zaznaczyć kwadrat w poz. 59"}));
  // Business revenue: any kind but young persons in 2022, no kind check in 2023.
  auto b31 = Model<TPit36_31>();
  b31->UstawKwadrat(59, true);
  Ustaw(*b31, 75, 1000 * kZl);
  EXPECT_EQ(CzescD31(*b31), V{});
  auto b30 = Model<TPit36_30>();
  b30->UstawKwadrat(71, true);
  Ustaw(*b30, 87, 1000 * kZl);
  EXPECT_EQ(Przy(*b30, 87), V{"87: Gdy podano kwotę w poz. 87 należy zaznaczyć kwadrat w poz. 73, 75 lub 77"});
  // The spouse's amount without a kind is reported whatever the filing method.
  auto s = Model<TPit36_31>(0);
  Ustaw(*s, 68, 1000 * kZl);
  EXPECT_EQ(CzescD31(*s), V{"60: Należy podać rodzaj zwolnienia (poz. 60, 62, 64, 66)"});
  // Young persons and working seniors exclude each other.
  auto w = Model<TPit36_31>();
  w->UstawKwadrat(59, true);
  w->UstawKwadrat(65, true);
  EXPECT_EQ(CzescD31(*w), V{"65: Pozycja 65 nie może być zaznaczona, gdy zaznaczono pozycję 59"});
}

TEST(Pit36Weryfikuj, ExemptionYearAndItsTick) {
  struct Przypadek {
    bool v31;
    bool tick;
    int rok;  // 0: the year box left empty
    V bledy;  // at the tick and at the year box
  };
  const Przypadek przypadki[] = {
      {false, false, 0, {}},
      {false, true, 0, {"70.1: Pozycja nie została wypełniona"}},
      {false, false, 2016,
       {"40: Gdy wypełniana jest poz. 70.1 należy zaznaczyć kwadrat w poz. 40", "70.1: Dozwolony zakres lat: 2017 - 2021"}},
      {false, true, 2017, {}},
      {false, true, 2021, {}},
      {false, true, 2022, {"70.1: Dozwolony zakres lat: 2017 - 2021"}},
      {true, true, 2017, {"58.1: Dozwolony zakres lat: 2018 - 2022"}},
      {true, false, 2022, {"38: Gdy wypełniana jest poz. 58.1 należy zaznaczyć kwadrat w poz. 38"}},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.v31) + " " + std::to_string(p.tick) + " " + std::to_string(p.rok));
    std::unique_ptr<TCustPit36> m;
    if (p.v31)
      m = Model<TPit36_31>();
    else
      m = Model<TPit36_30>();
    const int kwadrat = p.v31 ? 38 : 40, pole = p.v31 ? 58 : 70;
    if (p.tick) m->SetKwadrat(kwadrat, true);
    m->BeginUpdate();  // the year as typed, whatever a compute would make of the boxes
    if (p.rok) Ustaw(*m, pole, p.rok * kZl);
    V w = Przy(*m, kwadrat);
    for (const std::string& b : Przy(*m, pole)) w.push_back(b);
    EXPECT_EQ(w, p.bledy);
  }
  // The spouse's half: its own box, the label of the printed box's second column.
  auto s = Model<TPit36_30>(1);
  Ustaw(*s, 554, 2010 * kZl);
  EXPECT_EQ(Przy(*s, 41), V{"41: Gdy wypełniana jest poz. 70.2 należy zaznaczyć kwadrat w poz. 41"});
  EXPECT_EQ(Przy(*s, 554), V{"70.2: Dozwolony zakres lat: 2017 - 2021"});
}

TEST(Pit36Weryfikuj, TicksThatExcludeEachOther) {
  auto v30 = Model<TPit36_30>();
  for (int n : {36, 44, 48, 50}) v30->UstawKwadrat(n, true);
  EXPECT_EQ(Przy(*v30, 44), V{"44: Pozycja 44 nie może być zaznaczona, gdy zaznaczono pozycję 36"});
  EXPECT_EQ(Przy(*v30, 50), V{"50: Pozycja 50 nie może być zaznaczona, gdy zaznaczono pozycję 48"});
  auto v31 = Model<TPit36_31>();
  for (int n : {36, 44, 46, 48}) v31->UstawKwadrat(n, true);
  EXPECT_EQ(Przy(*v31, 44), V{});
  EXPECT_EQ(Przy(*v31, 48), V{"48: Pozycja 48 nie może być zaznaczona, gdy zaznaczono pozycję 46"});
}

TEST(Pit36Weryfikuj, CostsLossesAndAdvancesPaid) {
  auto m = Model<TPit36_31>();
  m->UstawKwadrat(59, true);
  Ustaw(*m, 67, 1000 * kZl);
  Ustaw(*m, 77, 500 * kZl);
  Ustaw(*m, 78, 600 * kZl);
  Ustaw(*m, 198, 500 * kZl);
  EXPECT_EQ(Przy(*m, 78), V{"78: Koszty nie mogą być większe niż przychód opodatkowany [Ulga dla ...]"});
  EXPECT_EQ(Przy(*m, 197), V{"197: Źródło strat nie podane"});
  EXPECT_EQ(Przy(*m, 198), V{"198: Źródła strat nie podane"});
  EXPECT_EQ(Przy(*m, 409), V{"409: Suma wpłaconych zaliczek nie podana"});
  m->SetKwota(409, Currency());  // an entered 0 is an answer
  EXPECT_EQ(Przy(*m, 409), V{});
  m->SetZrodloStrat(1, "działalność");
  EXPECT_EQ(Przy(*m, 198), V{});
  // Version 30 reports only the common finding on the source of losses.
  auto v30 = Model<TPit36_30>();
  Ustaw(*v30, 218, 500 * kZl);
  EXPECT_EQ(Przy(*v30, 218), V{});
  EXPECT_EQ(Przy(*v30, 217), V{"217: Źródło strat nie podane"});
  // Verifying twice gives the same table.
  m->Weryfikuj();
  const std::size_t raz = err().BledyTbl.rows().size();
  m->Weryfikuj();
  EXPECT_EQ(err().BledyTbl.rows().size(), raz);
}

TEST(Pit36Weryfikuj, IncomeForTheChildReliefByFilingMethod) {
  auto m = Model<TPit36_31>(1);
  Ustaw(*m, 133, 60000 * kZl);  // the taxpayer's income of part E
  Ustaw(*m, 191, 30000 * kZl);  // the spouse's
  Ustaw(*m, 200, 8000 * kZl);   // contributions
  Ustaw(*m, 201, 4000 * kZl);
  EXPECT_EQ(m->DochodDoUlgiNaDziecko().raw(), 78000 * kZl);
  m->SetSposob(0);
  EXPECT_EQ(m->DochodDoUlgiNaDziecko().raw(), 52000 * kZl);
  Ustaw(*m, 200, 70000 * kZl);
  EXPECT_EQ(m->DochodDoUlgiNaDziecko().raw(), 0);
}

class Pit36WeryfikujZestaw : public StorageTest {};

// With one child the relief is refused above the joint limit only; individually the limit is
// not checked here.
TEST_P(Pit36WeryfikujZestaw, ChildReliefWithOneChild) {
  struct Przypadek {
    int sposob;
    std::int64_t dochod;
    bool odmowa;
  };
  const Przypadek przypadki[] = {
      {1, 1120000100, true}, {1, 1120000000, false}, {3, 1120000100, true}, {0, 1120000100, false}, {0, 560000100, false}};
  int zest = 700;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(std::to_string(p.sposob) + " " + std::to_string(p.dochod));
    ++zest;
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, PITO) VALUES (" + std::to_string(zest) +
              ", 2023, 'PIT-36', '31', " + std::to_string(p.sposob) + ", 1)");
    Zalacznik(zest, zest + 100, "PIT/O", "P", 1);
    db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(zest + 100) + ", 48, 1)");
    TPit36_31 m;
    m.Wczytaj(zest);
    m.BeginUpdate();  // the boxes as set, whatever the compute would make of them
    Ustaw(m, 133, p.dochod);
    V w;
    m.Weryfikuj();
    for (const TBladWiersz& b : err().BledyTbl.rows())
      if (b.NrPola == 0) w.push_back(b.OpisNR + ": " + b.OpisBL);
    EXPECT_EQ(w, p.odmowa ? V{": Prawo do ulgi na dziecko nie przysługuje"} : V{});
  }
}

KALVAR_DATABASE_BACKENDS(Pit36WeryfikujZestaw);

}  // namespace
