// Boxes of the main-return base: value-type rules, recompute, bounds, attributes.
#include <gtest/gtest.h>

#include <cstdint>

#include "support/model/TestPit.h"

namespace {

// Exercises the box store of the main-return base through a test model: which values each value
// type stores, rounds or refuses; when a change causes one compute; the entry limit that throws
// KwotaPozaZakresem; how box numbers outside the boxes read and write; and the attributes and
// helpers taken from the version table. Wart builds a recKwota from raw ten-thousandths and an
// empty flag, so 7 units is Wart(70000). Each test builds its own model and reads ObliczWywolan to
// count the computes that its own writes cause.
recKwota Wart(std::int64_t raw, bool pusta = false) { return recKwota{Currency::fromRaw(raw), pusta}; }

// A model whose first compute has run (recompute no longer suspended).
struct Model : TTestPit {
  // Oblicz ends the suspension that holds after construction, as the suspended test below shows.
  // Resetting the counter afterwards keeps this first compute out of every expectation.
  Model() {
    Oblicz();
    ObliczWywolan = 0;
  }
};

// One row of the value-type table: the box, the raw value and empty flag to write, whether the
// write should take, and, if it takes, the raw value and flag expected back.
struct RegulaSetPole {
  const char* opis;
  int pole;
  std::int64_t kwota;  // ten-thousandths
  bool pusta;
  bool zmiana;  // whether the box takes a new value
  // Read only when zmiana is true; refused rows leave it 0.
  std::int64_t wynik;
  bool wynikPusta;
};

class SetPoleReguly : public ::testing::TestWithParam<RegulaSetPole> {};

TEST_P(SetPoleReguly, StoresOrIgnoresByValueType) {
  const RegulaSetPole& r = GetParam();
  Model m;
  // The seed is written inside an update, so it is stored without being counted as the change
  // under test.
  m.BeginUpdate();
  // A value that every type accepts, so that a refused write shows as "unchanged".
  m.SetPole(r.pole, m.GetTypPola(r.pole) == tpRok ? Wart(2000 * 10000) : Wart(7 * 10000));
  m.EndUpdate();
  recKwota stare;
  m.GetPole(r.pole, stare);
  // Reset so that only the write under test is counted.
  m.ObliczWywolan = 0;

  // Written outside an update, so a change that is taken must cause exactly one compute and a
  // refused one none.
  m.SetPole(r.pole, Wart(r.kwota, r.pusta));
  recKwota teraz;
  m.GetPole(r.pole, teraz);
  if (r.zmiana) {
    EXPECT_EQ(teraz.Kwota.raw(), r.wynik) << r.opis;
    EXPECT_EQ(teraz.Pusta, r.wynikPusta) << r.opis;
    EXPECT_EQ(m.ObliczWywolan, 1) << r.opis;
  } else {
    EXPECT_EQ(teraz.Kwota.raw(), stare.Kwota.raw()) << r.opis;
    EXPECT_EQ(teraz.Pusta, stare.Pusta) << r.opis;
    EXPECT_EQ(m.ObliczWywolan, 0) << r.opis;
  }
}

// Raw values are ten-thousandths: 1000000 is 100 percent and 20235000 is the year 2023.5. Years
// and months round half to even, so 2023.5 gives 2024, 2022.5 gives 2022 and 12.5 months give 12.
// The percent rows show that the range check comes before the empty flag: 150 empty is refused,
// while 50 empty is stored as an empty 0. Years 1899 and 3001 are refused, and 3000 and 0 are
// taken. Zero months become empty, and an empty amount stores 0 whatever raw value was given.
INSTANTIATE_TEST_SUITE_P(
    Typy, SetPoleReguly,
    ::testing::Values(
        RegulaSetPole{"percent 100", 8, 1000000, false, true, 1000000, false},
        RegulaSetPole{"percent 100.0001", 8, 1000001, false, false, 0, false},
        RegulaSetPole{"percent -0.0001", 8, -1, false, false, 0, false},
        RegulaSetPole{"percent 150 empty refused before emptying", 8, 1500000, true, false, 0, false},
        RegulaSetPole{"percent 50 empty stores the empty value", 8, 500000, true, true, 0, true},
        RegulaSetPole{"year 2023.5 -> 2024", 9, 20235000, false, true, 20240000, false},
        RegulaSetPole{"year 2022.5 -> 2022", 9, 20225000, false, true, 20220000, false},
        RegulaSetPole{"year 1899", 9, 18990000, false, false, 0, false},
        RegulaSetPole{"year 3001", 9, 30010000, false, false, 0, false},
        RegulaSetPole{"year 3000", 9, 30000000, false, true, 30000000, false},
        RegulaSetPole{"year 0 stays filled", 9, 0, false, true, 0, false},
        RegulaSetPole{"year 0.4 rounds to a filled 0", 9, 4000, false, true, 0, false},
        RegulaSetPole{"months 0 becomes empty", 10, 0, false, true, 0, true},
        RegulaSetPole{"months 12.4 -> 12", 10, 124000, false, true, 120000, false},
        RegulaSetPole{"months 12.5 -> 12 (half to even)", 10, 125000, false, true, 120000, false},
        RegulaSetPole{"months 13", 10, 130000, false, false, 0, false},
        RegulaSetPole{"months -1", 10, -10000, false, false, 0, false},
        RegulaSetPole{"amount -50 filled", 1, -500000, false, true, -500000, false},
        RegulaSetPole{"amount -50 empty", 1, -500000, true, true, 0, true},
        RegulaSetPole{"amount 5 empty", 1, 50000, true, true, 0, true},
        RegulaSetPole{"whole złoty not rounded", 6, 12345, false, true, 12345, false},
        RegulaSetPole{"count not rounded", 7, -12345, false, true, -12345, false}));

// A write that matches the stored amount and flag causes no compute. The same amount with the
// empty flag set counts as a change, and so does a write to the second part of a double box.
TEST(PitGLPola, OneComputePerChangeAndNoneForTheSameValue) {
  Model m;
  m.SetKwota(1, 100);
  EXPECT_EQ(m.ObliczWywolan, 1);
  // Box 16 is derived from box 1 by the compute: 100 in box 1, with box 2 still 0, gives 100.
  EXPECT_EQ(m.GetKwota(16).raw(), 100 * 10000);
  m.SetKwota(1, 100);
  EXPECT_EQ(m.ObliczWywolan, 1);
  m.SetPole(1, recKwota{Currency(100), true});  // the empty flag differs
  EXPECT_EQ(m.ObliczWywolan, 2);
  m.SetPole2(13, Wart(30000));
  EXPECT_EQ(m.ObliczWywolan, 3);
  EXPECT_EQ(m.GetKwota(13).raw(), 30000);
  m.SetPole2(13, Wart(30000));
  EXPECT_EQ(m.ObliczWywolan, 3);
}

// Entries are limited symmetrically to plus or minus kMaxKwotaWpisu, inclusive. One raw step past
// either end, and both int64 extremes, throw. They leave the box, its second part and the compute
// counter unchanged.
TEST(PitGLPola, AnEntryBeyondTheLargestAmountIsRefusedAComputedValueIsNot) {
  const std::int64_t max = kMaxKwotaWpisu.raw();
  const struct {
    std::int64_t raw;
    bool refused;
  } cases[] = {{max, false}, {-max, false}, {max + 1, true}, {-max - 1, true},
               {INT64_MAX, true}, {INT64_MIN, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw);
    Model m;
    const auto box = [&] { return m.GetKwota(1).raw(); };
    const auto second = [&] { return m.GetKwota2(13).raw(); };
    if (c.refused) {
      EXPECT_THROW(m.SetKwota(1, Currency::fromRaw(c.raw)), KwotaPozaZakresem);
      EXPECT_THROW(m.SetPole(1, Wart(c.raw, true)), KwotaPozaZakresem);  // even as an empty value
      EXPECT_THROW(m.SetPole2(13, Wart(c.raw)), KwotaPozaZakresem);
      EXPECT_EQ(box(), 0);
      EXPECT_EQ(second(), 0);
      EXPECT_EQ(m.ObliczWywolan, 0);
    } else {
      m.SetKwota(1, Currency::fromRaw(c.raw));
      m.SetPole2(13, Wart(c.raw));
      EXPECT_EQ(box(), c.raw);
      EXPECT_EQ(second(), c.raw);
    }
  }
  // A compute writes what it computes, beyond the entry limit too.
  Model m;
  m.BeginUpdate();
  // Written inside an update, as a compute would write it; three times the limit is stored as
  // given.
  m.SetKwota(16, Currency::fromRaw(3 * max));
  m.EndUpdate();
  EXPECT_EQ(m.GetKwota(16).raw(), 3 * max);
  // The message spells the limit with non-breaking spaces between thousands and a comma before the
  // grosze.
  try {
    m.SetKwota(2, Currency::fromRaw(max + 100));
  } catch (const KwotaPozaZakresem& e) {
    EXPECT_STREQ(e.what(), "Kwota poza dopuszczalnym zakresem: największa to 9\u00a0999\u00a0999\u00a0999\u00a0999,99 zł");
  }
}

// A bare TTestPit reports Updating until Oblicz runs, so its writes are stored but cause no
// compute. After that, a write between BeginUpdate and EndUpdate causes none, EndUpdate included.
// The next plain write causes one.
TEST(PitGLPola, SuspendedAfterConstructionAndWhileUpdating) {
  TTestPit m;  // the first compute has not run
  EXPECT_TRUE(m.Updating());
  m.SetKwota(1, 5);
  m.SetPole2(13, Wart(1));
  EXPECT_EQ(m.ObliczWywolan, 0);
  EXPECT_EQ(m.GetKwota(1).raw(), 5 * 10000);
  m.Oblicz();
  EXPECT_FALSE(m.Updating());
  m.ObliczWywolan = 0;
  m.BeginUpdate();
  m.SetKwota(2, 7);
  m.EndUpdate();
  EXPECT_EQ(m.ObliczWywolan, 0);
  m.SetKwota(2, 8);
  EXPECT_EQ(m.ObliczWywolan, 1);
}

// Every setter ignores the numbers 0, -1 and anything past 600. They read as an empty zero of type
// 0. GetPole leaves its output as the caller set it, so the caller must initialise it.
TEST(PitGLPola, NumbersOutsideTheBoxesAreNeutralAndNeverWritten) {
  Model m;
  for (int n : {-1, 0, 601, 100000}) {
    m.SetPole(n, Wart(10000));
    m.SetKwota(n, 1);
    m.SetPole2(n, Wart(10000));
    m.SetZapisOdczyt(n);
    m.ClearKwotaInfo(n);
    EXPECT_EQ(m.GetKwota(n).raw(), 0) << n;
    EXPECT_EQ(m.GetKwota2(n).raw(), 0) << n;
    EXPECT_TRUE(m.GetPusta(n)) << n;
    EXPECT_FALSE(m.GetWypelniona(n)) << n;
    EXPECT_EQ(m.GetTypPola(n), 0) << n;
    recKwota k = Wart(123);
    m.GetPole(n, k);
    EXPECT_EQ(k.Kwota.raw(), 123) << n;  // untouched
  }
  m.ClearKwoty(-5, 700);  // clipped to 1..600, no write out of bounds
  EXPECT_TRUE(m.GetPusta(600));
  EXPECT_EQ(m.ObliczWywolan, 0);
}

// Box 41 lies past the test version's boxes and reads as a filled zero. Box 40 is inside and
// starts empty and unfilled.
TEST(PitGLPola, BoxesOutsideTheVersionRangeReadAsFilledZero) {
  Model m;
  EXPECT_EQ(m.GetKwota(41).raw(), 0);
  EXPECT_FALSE(m.GetPusta(41));
  EXPECT_TRUE(m.GetPusta(40));
  EXPECT_FALSE(m.GetWypelniona(40));
}

// SumaZakresu adds the boxes from the first to the last inclusive and gives 0 for a reversed
// range. SumaListy skips numbers that are not boxes. Dochod and Strata split a difference: 100
// against 150 gives income 0 and loss 50.
TEST(PitGLPola, WypelnionaSumsAndHelpers) {
  Model m;
  m.SetPole(1, Wart(-500000));
  EXPECT_TRUE(m.GetWypelniona(1));
  m.SetPole(2, Wart(20000));
  m.SetPole(3, Wart(30000));
  EXPECT_EQ(m.SumaZakresu(1, 3).raw(), -500000 + 20000 + 30000);
  EXPECT_EQ(m.SumaZakresu(10, 9).raw(), 0);
  EXPECT_EQ(m.SumaListy({2, 3, 601, 0}).raw(), 50000);
  EXPECT_EQ(TPitGL::Dochod(100, 150).raw(), 0);
  EXPECT_EQ(TPitGL::Strata(100, 150).raw(), 50 * 10000);
  recKwota k = Wart(10, true);
  // PoprawPole clears the empty flag. PoleZmienione compares the flag as well as the amount.
  TPitGL::PoprawPole(k);
  EXPECT_FALSE(k.Pusta);
  EXPECT_TRUE(m.PoleZmienione(2, Wart(20000, true)));
  EXPECT_FALSE(m.PoleZmienione(2, Wart(20000)));
}

// KwotaInfo carries the version table's per-box read and write flags, kind, list kind and Pole2
// flag. GetPozMal reports Pole2. ClearKwotaInfo zeroes the kind and Pole2 but keeps the list kind.
// SetZapisOdczytZl makes computed box 16 a writable whole-złoty box.
TEST(PitGLPola, AttributesFromTheVersionTable) {
  Model m;
  EXPECT_TRUE(m.GetZapisOdczyt(1));
  EXPECT_FALSE(m.GetZapisOdczyt(16));
  EXPECT_TRUE(m.KwotaInfo(14).Odczyt);
  EXPECT_FALSE(m.KwotaInfo(14).Zapis);
  EXPECT_TRUE(m.GetPozMal(13));  // Pole2, as the windows ask it
  EXPECT_EQ(m.GetRodzajListy(13), 7);
  EXPECT_EQ(m.KwotaInfo(13).Rodzaj, 2);
  EXPECT_EQ(m.GetTypPola(9), tpRok);
  m.ClearKwotaInfo(13);
  recKwotaInfo i;
  m.GetKwotaInfo(13, i);
  EXPECT_EQ(i.Rodzaj, 0);
  EXPECT_FALSE(i.Pole2);
  EXPECT_EQ(i.Lista, 7);  // the list kind stays
  m.SetZapisOdczytZl(16);
  EXPECT_EQ(m.GetTypPola(16), tpZlote);
  EXPECT_TRUE(m.GetZapisOdczyt(16));
}

// PoleMalzonka recognises spouse boxes either through the header operation or through the PozMal
// flag. PoleAktywne hides them once SetSposob(0) is chosen. WyczyscPolaMalzonka empties both parts
// of those boxes without causing a compute.
TEST(PitGLPola, SpouseBoxesFollowTheFilingMethod) {
  Model m;
  EXPECT_TRUE(m.PoleMalzonka(30));  // the spouse's surname, by the header operation
  EXPECT_TRUE(m.PoleMalzonka(11));  // PozMal
  EXPECT_FALSE(m.PoleMalzonka(1));
  EXPECT_FALSE(m.PoleMalzonka(-1));
  m.SetSposob(0);
  EXPECT_FALSE(m.PoleAktywne(30));
  EXPECT_TRUE(m.PoleAktywne(1));
  m.SetSposob(1);
  EXPECT_TRUE(m.PoleAktywne(30));
  m.SetKwota(11, 5);
  m.SetPole2(12, Wart(10000));
  m.ObliczWywolan = 0;
  m.WyczyscPolaMalzonka();
  EXPECT_TRUE(m.GetPusta(11));
  EXPECT_TRUE(m.GetPusta(12));
  EXPECT_EQ(m.GetKwota2(12).raw(), 0);
  EXPECT_EQ(m.ObliczWywolan, 0);
}

// GetKwotaEkran formats each box by its value type. Amounts and percents use the same helpers that
// the expectations call, years print as plain digits, and a box the version does not print gives
// empty text.
TEST(PitGLPola, ScreenTextByValueType) {
  Model m;
  m.SetKwota(1, Currency::fromRaw(12345000));
  m.SetKwota(8, 19);
  m.SetKwota(9, 2023);
  EXPECT_EQ(m.GetKwotaEkran(1), KwotaEkran(Currency::fromRaw(12345000)));
  EXPECT_EQ(m.GetKwotaEkran(8), ProcentEkran(19));
  EXPECT_EQ(m.GetKwotaEkran(9), "2023");
  EXPECT_EQ(m.GetKwotaEkran(41), "");  // not printed by the version
}

// The bare base has first box 1 and last box -1, that is, no boxes. Box 1 still reads as not empty
// because nothing resets it, and the system code has only its separators around empty parts.
TEST(PitGLPola, BareBaseHasNoBoxes) {
  TPitGL m;
  EXPECT_EQ(m.nr_Pierwsza_Poz(), 1);
  EXPECT_EQ(m.nr_Ostatnia_Poz(), -1);
  EXPECT_FALSE(m.GetPusta(1));  // never reset
  EXPECT_EQ(m.GetKodSystemowy(), " ()");
}

}  // namespace
