// The PIT-38 compute, print rules and checks on models filled in memory (no PIT/ZG; the
// amounts carried from PIT/ZG are tested on stored sets).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/checks/errModule.h"
#include "model/basic/uPit38_16.h"
#include "support/RecordingMessages.h"

namespace {

// A box and an amount in złoty.
struct Pole {
  int n;
  long double zl;
};

std::int64_t Raw(long double zl) { return Currency(zl).raw(); }

// The hand-typed parts of split boxes, then the typed boxes, into a model whose recompute runs.
// (A box lowered to its limit keeps the lowered value: past losses typed before the income is
// whole stay lowered.)
void Wpisz(TPit38_16& m, const std::vector<Pole>& wpisane, const std::vector<Pole>& wlasne = {}) {
  for (const Pole& p : wlasne) m.SetKwota2(p.n, Currency(p.zl));
  for (const Pole& p : wpisane) m.SetKwota(p.n, Currency(p.zl));
}

void Sprawdz(const TPit38_16& m, const std::vector<Pole>& oczekiwane) {
  for (const Pole& p : oczekiwane) EXPECT_EQ(m.GetKwota(p.n).raw(), Raw(p.zl)) << "box " << p.n;
}

// Returns worked out by hand from the form's rules.
TEST(Pit38Oblicz, ReturnsWorkedOutByHand) {
  struct Przypadek {
    const char* opis;
    std::vector<Pole> wpisane;
    std::vector<Pole> wlasne;  // hand-typed parts of 22, 23, 34, 35
    std::vector<Pole> oczekiwane;
  };
  const std::vector<Pole> sekcjaC{{20, 150000}, {21, 100000}, {30, 19}};
  auto z = [&](std::vector<Pole> dodatkowe) {
    std::vector<Pole> w = sekcjaC;
    w.insert(w.end(), dodatkowe.begin(), dodatkowe.end());
    return w;
  };
  const std::vector<Pole> wlasneC{{22, 10000}, {23, 5000}};
  const Przypadek tabela[] = {
      {"past losses leave a half złoty: the base rounds up",
       z({{28, 5000.50L}}),
       wlasneC,
       {{22, 10000}, {23, 5000}, {24, 160000}, {25, 105000}, {26, 55000}, {27, 0}, {28, 5000.50L}, {29, 50000},
        {31, 9500}, {32, 0}, {33, 9500}, {49, 9500}, {50, 0}}},
      {"a grosz more of past losses: the base rounds down, the tax due up",
       z({{28, 5000.51L}}),
       wlasneC,
       {{29, 49999}, {31, 9499.81L}, {33, 9500}, {49, 9500}}},
      {"past losses above the income are lowered to it",
       z({{28, 60000}}),
       wlasneC,
       {{28, 55000}, {29, 0}, {31, 0}, {33, 0}, {49, 0}}},
      {"a loss in section C",
       {{20, 1000}, {21, 4000}, {30, 19}},
       {},
       {{26, 0}, {27, 3000}, {29, 0}, {31, 0}, {33, 0}}},
      {"without PIT/ZG nothing paid abroad counts, whatever the boxes hold",
       z({{32, 500}, {42, 700}, {40, 19}}),
       {{22, 0}, {34, 1000}},
       {{32, 0}, {42, 0}, {33, 9500}, {39, 1000}, {41, 190}, {43, 190}, {49, 9690}}},
      {"virtual currencies: the costs of past years reduce the income",
       {{36, 3000}, {40, 19}},
       {{34, 10000.50L}, {35, 2000}},
       {{34, 10000.50L}, {35, 2000}, {37, 5000.50L}, {38, 0}, {39, 5001}, {41, 950.19L}, {43, 950}, {49, 950}}},
      {"virtual currencies: costs above the revenue are carried forward",
       {{36, 500}, {40, 19}},
       {{34, 1000}, {35, 2000}},
       {{37, 0}, {38, 1500}, {39, 0}, {41, 0}, {43, 0}}},
      {"flat-rate taxes: the difference keeps its grosze",
       {{44, 120.40L}, {45, 500.55L}, {46, 300}},
       {},
       {{46, 300}, {47, 200.55L}, {49, 320.95L}, {50, 0}}},
      {"tax paid abroad above the flat-rate tax is lowered to it",
       {{44, 120.40L}, {45, 500.55L}, {46, 600}},
       {},
       {{46, 500.55L}, {47, 0}, {49, 120.40L}}},
      {"advances above the tax due give an overpayment",
       {{44, 120.40L}, {48, 1000}},
       {},
       {{49, 0}, {50, 879.60L}}},
      {"a rate above 19 is still used",
       {{20, 10000}, {30, 19.01L}},
       {},
       {{29, 10000}, {31, 1901}, {33, 1901}}},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.opis);
    TPit38_16 m;
    m.Oblicz();
    Wpisz(m, p.wpisane, p.wlasne);
    Sprawdz(m, p.oczekiwane);
    EXPECT_FALSE(m.Updating());
  }
}

TEST(Pit38Oblicz, TheTaxDueOfBothSectionsBoundsTheOppAmount) {
  TPit38_16 m;
  m.Oblicz();
  Wpisz(m, {{20, 10000}, {30, 19}, {40, 19}}, {{34, 10000}});
  EXPECT_EQ(m.PodatekNalezny().raw(), Raw(3800));
  EXPECT_EQ(m.MaxKwotaOPP().raw(), Raw(57));
  m.SetKwota(65, Currency(57.10L));
  EXPECT_TRUE(m.UwagaKwotaOPP.UwagaFlaga);
  m.SetKwota(65, Currency(57));
  EXPECT_FALSE(m.UwagaKwotaOPP.UwagaFlaga);
}

TEST(Pit38Oblicz, ConstantsOfTheForm) {
  TPit38_16 m;
  EXPECT_EQ(m.GetRodzaj(), 9);
  EXPECT_EQ(m.GetKodFormularza(), "PIT-38");
  EXPECT_EQ(m.GetKodPodatku(), "PPW");
  EXPECT_EQ(m.GetRodzajZobowiazania(), "Z");
  EXPECT_EQ(m.GetWariantFormularza(), "16");
  EXPECT_EQ(m.GetKodSystemowy(), "PIT-38 (16)");
  EXPECT_EQ(m.nr_Pierwsza_Poz(), 20);
  EXPECT_EQ(m.nr_Ostatnia_Poz(), 65);
  EXPECT_EQ(m.GetKwotaPodpis().raw(), Raw(-1));  // no signing amount
  EXPECT_EQ(m.nr_Podatek_Nalezny(), -1);
  // Storage: typed, split (second value stored), computed; the KRS box is no box value.
  EXPECT_TRUE(m.GetZapisOdczyt(20) && m.KwotaInfo(20).Rodzaj == 1);
  EXPECT_TRUE(m.GetZapisOdczyt(22) && m.KwotaInfo(22).Rodzaj == 2 && m.GetPozMal(22));
  EXPECT_TRUE(m.GetZapisOdczyt(35) && m.GetPozMal(35));
  EXPECT_FALSE(m.GetZapisOdczyt(24) || m.GetZapisOdczyt(49));
  EXPECT_EQ(m.KwotaInfo(64).Rodzaj, 0);
  EXPECT_EQ(m.GetTypPola(30), tpProcent);
  EXPECT_EQ(m.GetTypPola(29), tpZlote);
  EXPECT_EQ(m.GetTypPola(55), tpZlote);
  EXPECT_EQ(m.GetTypPola(47), tpKwota);
}

TEST(Pit38Druk, PrintedBoxesOfAnEmptyAndAFilledReturn) {
  kalvar::test::RecordingMessages msg;
  TPit38_16 m;
  m.Oblicz();
  std::vector<int> puste;
  for (int n = 20; n <= 65; ++n)
    if (n != 64 && m.GetDruk(n)) puste.push_back(n);
  EXPECT_EQ(puste, (std::vector<int>{24, 25, 26, 29, 30, 31, 33, 49, 50}));

  Wpisz(m, {{20, 100}, {21, 300}, {36, 0.01L}, {46, 1}, {55, 7}, {65, 1}});
  std::vector<int> wypelnione;
  for (int n = 20; n <= 65; ++n)
    if (n != 64 && m.GetDruk(n)) wypelnione.push_back(n);
  // A loss prints box 27 instead of 26; section E by its costs alone; box 47 follows box 46.
  EXPECT_EQ(wypelnione, (std::vector<int>{20, 21, 24, 25, 27, 29, 30, 31, 33, 34, 35, 36, 37, 38, 46, 47, 49, 50,
                                          55, 65}));
  m.SetKwota(40, Currency());  // a rate alone opens section F
  EXPECT_TRUE(m.GetDruk(39) && m.GetDruk(43));
  EXPECT_TRUE(msg.empty());

  for (int n : {19, 64, 66}) EXPECT_FALSE(m.GetDruk(n)) << n;
  EXPECT_EQ(msg.texts(), (std::vector<std::string>{"PIT-38 (16) GetDruk brak obsługi poz.19",
                                                   "PIT-38 (16) GetDruk brak obsługi poz.64",
                                                   "PIT-38 (16) GetDruk brak obsługi poz.66"}));
}

TEST(Pit38Druk, ExactlyOneOfThePaymentBoxesGoesToTheDeclaration) {
  TPit38_16 m;
  m.Oblicz();
  EXPECT_TRUE(m.GetXml(49));  // nothing to pay and no overpayment: 0 to pay
  EXPECT_FALSE(m.GetXml(50));
  m.SetKwota(48, Currency(10));
  EXPECT_FALSE(m.GetXml(49));
  EXPECT_TRUE(m.GetXml(50));
  EXPECT_TRUE(m.GetDruk(49));  // both always printed
}

// The findings of the version's own boxes, "box: message", in order (the header's are left out).
std::vector<std::string> Bledy(TPitGL& m) {
  m.Weryfikuj();
  std::vector<std::string> w;
  for (const TBladWiersz& b : err().BledyTbl.rows())
    if (b.NrPola >= 20) w.push_back(std::to_string(b.NrPola) + ": " + b.OpisBL);
  return w;
}

TEST(Pit38Weryfikuj, RatesThenThePublicBenefitRequestThenTheAccount) {
  using V = std::vector<std::string>;
  const std::string stawka = "Stawka podatku nie może być większa niż 19%";
  const std::string ponad = "Wnioskowana kwota przekracza kwotę możliwego odliczenia";
  TPit38_16 m;
  m.Oblicz();
  Wpisz(m, {{20, 10000}, {30, 19}, {40, 19}}, {{34, 10000}});  // 33 + 43 = 3,800: 1.5% is 57.00
  m.SetNrKRS("0000012345");
  m.SetKwota(65, Currency(57));
  EXPECT_EQ(Bledy(m), V{});

  m.SetKwota(65, Currency(57.10L));
  EXPECT_EQ(Bledy(m), V{"65: " + ponad});

  m.SetKwota(30, Currency(19.01L));
  m.SetKwota(40, Currency(25));
  m.SetNrKRS("12A");
  m.SetKwota(65, Currency(100));
  m.SetSWIFT("DEUTDEFF");
  EXPECT_EQ(m.GetKwota(31).raw(), Raw(1901));  // computed at the rate as typed
  EXPECT_EQ(Bledy(m), (V{"30: " + stawka, "40: " + stawka, "64: Błędny numer KRS", "65: " + ponad,
                         "70: Należy podać imię i nazwisko posiadacza rachunku", "73: Numer IBAN nie podany",
                         "71: Nazwa kraju nie podana"}));
}

// A base taxed at an empty rate is a return of no tax: the finding names the rate box (label
// included); an empty rate without a base, or the rate given, is no finding.
TEST(Pit38Weryfikuj, ABaseWithoutItsRateIsAnError) {
  struct Przypadek {
    const char* opis;
    std::vector<Pole> wpisane;
    std::vector<Pole> wlasne;  // hand-typed parts of 34, 35
    std::vector<std::string> bledy;  // "box|label|message"
  };
  const std::string brak = "Stawka podatku nie podana";
  const Przypadek tabela[] = {
      {"securities without a rate", {{20, 10000}}, {}, {"30|30|" + brak}},
      {"virtual currencies without a rate", {{30, 19}}, {{34, 5000.60L}}, {"40|40|" + brak}},
      {"both without a rate", {{20, 10000}}, {{34, 5000}}, {"30|30|" + brak, "40|40|" + brak}},
      {"both rates given", {{20, 10000}, {30, 19}, {40, 19}}, {{34, 5000}}, {}},
      {"no base, no rate", {{20, 1000}, {21, 1500}}, {{34, 100}, {35, 400}}, {}},
      // 0.40 zł rounds to a base of 0: no tax is lost.
      {"income below the first złoty", {{20, 0.40L}}, {{34, 0.49L}}, {}},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.opis);
    TPit38_16 m;
    m.Oblicz();
    Wpisz(m, p.wpisane, p.wlasne);
    m.Weryfikuj();
    std::vector<std::string> w;
    for (const TBladWiersz& b : err().BledyTbl.rows())
      if (b.NrPola >= 20) w.push_back(std::to_string(b.NrPola) + "|" + b.OpisNR + "|" + b.OpisBL);
    EXPECT_EQ(w, p.bledy);
  }
  // The tax of a base without its rate is 0: exactly what the finding guards against.
  TPit38_16 m;
  m.Oblicz();
  Wpisz(m, {{20, 10000}});
  EXPECT_EQ(m.GetKwota(29).raw(), Raw(10000));
  EXPECT_EQ(m.GetKwota(33).raw(), 0);
  EXPECT_EQ(m.GetKwota(49).raw(), 0);
}

}  // namespace
