// PIT-38 and PIT-39 on stored return sets of both tax years: the sums of the taxpayer's PIT/ZG,
// the foreign-tax limits on loaded returns, saving, the factory and the declaration elements
// (compared after parsing with golden files).
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/TworzPIT.h"
#include "model/basic/uPit38_16.h"
#include "model/basic/uPit39_12.h"
#include "platform/xml/XmlWriter.h"
#include "support/StorageFixture.h"
#include "support/XmlCompare.h"

namespace {

std::int64_t Raw(long double zl) { return Currency(zl).raw(); }

// A box and an amount in złoty (of a split box: its hand-typed part).
struct Pole {
  int n;
  long double zl;
};

// One income row of a PIT/ZG at the positions the main return reads: revenue, costs and
// depreciation in KWOTY_ZG, the tax paid abroad in KWOTY.
struct WierszZG {
  int dochod, podatek;
  long double przych, koszty, amortyz, zaplacony;
};

class Pit38Pit39Zestaw : public StorageTest {
 protected:
  void Exec(const std::string& sql) { db().exec(sql); }
  static std::string Liczba(long double zl) {
    std::ostringstream s;
    s.precision(4);
    s << std::fixed << zl;
    return s.str();
  }
  // A set of the form ("PIT-38" or "PIT-39") and tax year with its PIT/ZG counts.
  void Zestaw(int id, int rok, const std::string& glowny, int zgPod = 0, int zgMal = 0) {
    Exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, PITZG_POD, PITZG_MAL) VALUES (" + std::to_string(id) +
         ", " + std::to_string(rok) + ", '" + glowny + "', '" + (glowny == "PIT-38" ? "16" : "12") + "', " +
         std::to_string(zgPod) + ", " + std::to_string(zgMal) + ")");
  }
  void Kwoty(int pit, const std::vector<Pole>& pola) {
    for (const Pole& p : pola)
      Exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (" + std::to_string(pit) + ", " + std::to_string(p.n) +
           ", " + Liczba(p.zl) + ")");
  }
  // PIT/ZG number nr of the set's person (form id pit) with its rows.
  void PitZG(int zest, int pit, int nr, const char* rodz, const std::vector<WierszZG>& wiersze) {
    Zalacznik(zest, pit, "PIT/ZG", rodz, nr);
    for (const WierszZG& w : wiersze) {
      Exec("INSERT INTO KWOTY_ZG (PIT_ID, NR_POLA, PRZYCH, KOSZTY, AMORTYZ) VALUES (" + std::to_string(pit) + ", " +
           std::to_string(w.dochod) + ", " + Liczba(w.przych) + ", " + Liczba(w.koszty) + ", " +
           Liczba(w.amortyz) + ")");
      Kwoty(pit, {{w.podatek, w.zaplacony}});
    }
  }
  std::int64_t Zapisana(int pit, int n) {
    return db().scalar("SELECT CAST(KWOTA * 10000 AS BIGINT) FROM KWOTY WHERE PIT_ID = " + std::to_string(pit) +
                       " AND NR_POLA = " + std::to_string(n));
  }
};

// Two PIT/ZG of the taxpayer are summed at the positions of the set's tax year; the spouse's
// is left out. The split boxes show the hand-typed part plus the sums, and a save stores the
// hand-typed part alone.
TEST_P(Pit38Pit39Zestaw, TheTaxpayersPitZGSumsByFormAndYear) {
  struct Przypadek {
    std::string glowny;
    int rok;
    int a, aPod, b, bPod;  // positions of the rows read (PIT-39: one row, a and aPod)
  };
  const Przypadek tabela[] = {
      {"PIT-38", 2023, 29, 30, 31, 32},
      {"PIT-38", 2022, 32, 33, 34, 35},
      {"PIT-39", 2023, 33, 34, 0, 0},
      {"PIT-39", 2022, 36, 37, 0, 0},
  };
  int zest = 700;
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.glowny + " " + std::to_string(p.rok));
    ++zest;
    Zestaw(zest, p.rok, p.glowny, 2, 1);
    const int pit = zest * 10;
    auto wiersze = [&](long double k) {
      std::vector<WierszZG> w{{p.a, p.aPod, 1000 * k, 400 * k, 100 * k, 50 * k}};
      if (p.b > 0) w.push_back({p.b, p.bPod, 300 * k, 100 * k, 0, 20 * k});
      return w;
    };
    PitZG(zest, pit + 2, 2, "P", wiersze(2));
    PitZG(zest, pit + 1, 1, "P", wiersze(1));
    PitZG(zest, pit + 3, 1, "M", wiersze(100));  // the spouse's: not a part of either return
    const bool pit38 = p.glowny == "PIT-38";
    const std::vector<int> dzielone = pit38 ? std::vector<int>{22, 23, 34, 35} : std::vector<int>{20, 21, 22};
    std::vector<Pole> wlasne;
    for (std::size_t i = 0; i < dzielone.size(); ++i) wlasne.push_back({dzielone[i], 1.5L + static_cast<long double>(i)});
    Kwoty(zest, wlasne);

    std::unique_ptr<TPitGL> m = TworzPitGL(zest);
    ASSERT_NE(m, nullptr);
    // Each split box: the hand-typed part plus the PIT/ZG sum.
    std::vector<long double> sumy;
    if (auto* m38 = dynamic_cast<TPit38_16*>(m.get())) {
      const TKwotyZG38& zg = m38->KwotyZG();
      EXPECT_EQ(zg.ZG_Podatek_A.raw(), Raw(150));
      EXPECT_EQ(zg.ZG_Podatek_B.raw(), Raw(60));
      sumy = {3000, 1200, 900, 300};
      EXPECT_EQ(zg.ZG_Przych_A.raw(), Raw(3000));
      EXPECT_EQ(zg.ZG_Koszty_B.raw(), Raw(300));
    } else {
      auto* m39 = dynamic_cast<TPit39_12*>(m.get());
      ASSERT_NE(m39, nullptr);
      const TKwotyZG39& zg = m39->KwotyZG();
      EXPECT_EQ(zg.ZG_Podatek.raw(), Raw(150));
      sumy = {3000, 1200, 300};
      EXPECT_EQ(zg.ZG_Amortyz.raw(), Raw(300));
      EXPECT_TRUE(m39->GetDruk(28));
    }
    for (std::size_t i = 0; i < dzielone.size(); ++i) {
      EXPECT_EQ(m->GetKwota2(dzielone[i]).raw(), Raw(wlasne[i].zl)) << dzielone[i];
      EXPECT_EQ(m->GetKwota(dzielone[i]).raw(), Raw(wlasne[i].zl + sumy[i])) << dzielone[i];
    }

    if (pit38)
      dynamic_cast<TPit38_16&>(*m).Zapisz();
    else
      dynamic_cast<TPit39_12&>(*m).Zapisz();
    for (const Pole& w : wlasne) EXPECT_EQ(Zapisana(zest, w.n), Raw(w.zl)) << w.n;
  }
}

// The foreign-tax limits on loaded returns of 2023 (amounts from the taxpayer's PIT/ZG).
TEST_P(Pit38Pit39Zestaw, ForeignTaxLimitsOnLoadedReturns) {
  struct Przypadek {
    const char* opis;
    std::string glowny;
    std::vector<WierszZG> zg;
    std::vector<Pole> kwoty;  // typed boxes and hand-typed parts as stored
    std::vector<Pole> oczekiwane;
  };
  auto a = [](long double p, long double k, long double z) { return WierszZG{29, 30, p, k, 0, z}; };
  auto b = [](long double p, long double k, long double z) { return WierszZG{31, 32, p, k, 0, z}; };
  auto c = [](long double p, long double k, long double am, long double z) { return WierszZG{33, 34, p, k, am, z}; };
  const Przypadek tabela[] = {
      {"no income: the tax paid abroad is not limited", "PIT-38",
       {a(0, 2000, 300)},
       {{20, 10000}, {21, 10000}, {30, 19}},
       {{22, 0}, {23, 2000}, {26, 0}, {27, 2000}, {32, 300}, {33, 0}, {49, 0}, {50, 0}}},
      {"the limit: the tax on the income that falls on the foreign income", "PIT-38",
       {a(40000, 30000, 2500)},
       {{20, 60000}, {21, 40000}, {30, 19}},
       {{22, 40000}, {23, 30000}, {26, 30000}, {31, 5700}, {32, 1900}, {33, 3800}}},
      {"below the limit", "PIT-38",
       {a(40000, 30000, 1500)},
       {{20, 60000}, {21, 40000}, {30, 19}},
       {{32, 1500}, {33, 4200}}},
      {"the limit is taken before past losses", "PIT-38",
       {a(40000, 30000, 2500)},
       {{20, 60000}, {21, 40000}, {28, 10000}, {30, 19}},
       {{29, 20000}, {31, 3800}, {32, 1900}, {33, 1900}}},
      {"a foreign loss: nothing paid abroad is deducted", "PIT-38",
       {a(1000, 3000, 200)},
       {{20, 10000}, {30, 19}},
       {{26, 8000}, {32, 0}, {33, 1520}}},
      // Section F is limited on its own income alone: with both foreign incomes over both
      // sections' income the limit would be 1,000.00 and box 43 only 900.
      {"virtual currencies: the limit of section F on its own income", "PIT-38",
       {a(50000, 0, 9500), b(2000, 0, 1000)},
       {{34, 8000}, {30, 19}, {40, 19}},
       {{26, 50000}, {32, 9500}, {33, 0}, {34, 10000}, {37, 10000}, {41, 1900}, {42, 380}, {43, 1520}, {49, 1520}}},
      // The part of the tax of box 41 (on the whole-złoty base) that falls on the foreign
      // income: 11,462.13 x 12,889.68 / 60,327.46; 19% of box 37 anew would give 2,449.04.
      {"virtual currencies: the limit is the part of the tax of box 41", "PIT-38",
       {b(13208.57L, 318.89L, 3000)},
       {{34, 50000}, {35, 2562.22L}, {40, 19}},
       {{34, 63208.57L}, {35, 2881.11L}, {37, 60327.46L}, {39, 60327}, {41, 11462.13L}, {42, 2449.02L},
        {43, 9013}, {49, 9013}}},
      {"virtual currencies: all the income foreign, the credit takes the whole tax", "PIT-38",
       {b(10000.40L, 0, 5000)},
       {{40, 19}},
       {{37, 10000.40L}, {39, 10000}, {41, 1900}, {42, 1900}, {43, 0}, {49, 0}}},
      {"virtual currencies: foreign income above box 37 still limits to the whole tax", "PIT-38",
       {b(12000, 0, 5000)},
       {{36, 4000}, {40, 19}},
       {{37, 8000}, {41, 1520}, {42, 1520}, {43, 0}, {49, 0}}},
      {"virtual currencies: a base rounded to 0 leaves nothing to credit", "PIT-38",
       {b(0.40L, 0, 5)},
       {{40, 19}},
       {{37, 0.40L}, {39, 0}, {41, 0}, {42, 0}, {43, 0}, {49, 0}}},
      {"virtual currencies: paid abroad below the limit", "PIT-38",
       {b(13208.57L, 318.89L, 2000)},
       {{34, 50000}, {35, 2562.22L}, {40, 19}},
       {{41, 11462.13L}, {42, 2000}, {43, 9462}, {49, 9462}}},
      {"real estate: the limit on the income before the exemption", "PIT-39",
       {c(200000, 150000, 10000, 15000)},
       {{20, 100000}, {21, 80000}},
       {{20, 300000}, {21, 230000}, {22, 10000}, {23, 80000}, {27, 15200}, {28, 11400}, {29, 3800}}},
      {"real estate: with exempt income", "PIT-39",
       {c(200000, 150000, 10000, 15000)},
       {{20, 100000}, {21, 80000}, {25, 40000}},
       {{26, 40000}, {27, 7600}, {28, 11400}, {29, 0}, {34, 0}}},
      {"real estate: a foreign loss", "PIT-39",
       {c(1000, 3000, 0, 500)},
       {{20, 10000}},
       {{23, 8000}, {28, 0}, {29, 1520}}},
      {"real estate: no income, not limited", "PIT-39",
       {c(1000, 3000, 0, 500)},
       {},
       {{23, 0}, {24, 2000}, {28, 500}, {29, 0}}},
  };
  int zest = 800;
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.opis);
    ++zest;
    Zestaw(zest, 2023, p.glowny, 1);
    PitZG(zest, zest * 10, 1, "P", p.zg);
    Kwoty(zest, p.kwoty);
    std::unique_ptr<TPitGL> m = TworzPitGL(zest);
    ASSERT_NE(m, nullptr);
    for (const Pole& o : p.oczekiwane) EXPECT_EQ(m->GetKwota(o.n).raw(), Raw(o.zl)) << "box " << o.n;
    if (p.glowny == "PIT-38" && m->GetKwota(49).raw() == 0 && m->GetKwota(50).raw() == 0) {
      EXPECT_EQ(m->GetKwotaXml(49), "0.00");
      EXPECT_TRUE(m->GetXml(49));
      EXPECT_FALSE(m->GetXml(50));
    }
  }
}

// A save writes what changed only: nothing for a return as it was loaded, one row for one
// changed hand-typed part; a box lowered to its limit is saved lowered.
TEST_P(Pit38Pit39Zestaw, SavingWritesOnlyWhatChanged) {
  struct Przypadek {
    std::string glowny;
    std::vector<Pole> kwoty;
    int zmieniona;  // a split box whose hand-typed part changes without changing the tax
    std::vector<Pole> obnizone;
  };
  const Przypadek tabela[] = {
      {"PIT-38",
       {{20, 150000}, {21, 100000}, {22, 10000}, {23, 5000}, {28, 60000}, {45, 100}, {46, 150}},
       35,
       {{28, 55000}, {46, 100}}},
      {"PIT-39", {{20, 1000}, {21, 200}, {25, 1000000}, {31, 100}, {32, 150}}, 21, {{32, 100}}},
  };
  int zest = 900;
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.glowny);
    ++zest;
    Zestaw(zest, 2023, p.glowny, 1);
    PitZG(zest, zest * 10, 1, "P", {{29, 30, 10, 10, 0, 1}, {33, 34, 10, 10, 0, 1}});
    Kwoty(zest, p.kwoty);
    auto zapisz = [&](TPitGL& m) {
      if (auto* m38 = dynamic_cast<TPit38_16*>(&m))
        m38->Zapisz();
      else
        dynamic_cast<TPit39_12&>(m).Zapisz();
    };
    {
      std::unique_ptr<TPitGL> m = TworzPitGL(zest);
      ASSERT_NE(m, nullptr);
      zapisz(*m);  // the first save stores the empty boxes and the amount to pay
    }
    for (const Pole& o : p.obnizone) EXPECT_EQ(Zapisana(zest, o.n), Raw(o.zl)) << o.n;

    std::unique_ptr<TPitGL> m = TworzPitGL(zest);
    Sent();
    zapisz(*m);
    auto c = Sent();
    EXPECT_EQ(c.writes(), 0) << "insert " << c.insert << " update " << c.update;

    m->SetKwota2(p.zmieniona, Currency(7));
    Sent();
    zapisz(*m);
    c = Sent();
    EXPECT_EQ(c.insert, 0);
    EXPECT_EQ(c.update, 2);  // and the form's change stamp, checked and moved on once per save
    EXPECT_EQ(c.del, 0);
    EXPECT_EQ(Zapisana(zest, p.zmieniona), Raw(7));
  }
}

TEST_P(Pit38Pit39Zestaw, TheFactoryGivesTheOneVersionOfBothYears) {
  struct Przypadek {
    std::string glowny;
    int rok;
    const char* wersjaSchemy;
    const char* plikXsd;
  };
  const Przypadek tabela[] = {
      {"PIT-38", 2022, "1-0E", "PIT-38(16).xsd"},
      {"PIT-38", 2023, "2-0E", "PIT-38(16)v2.xsd"},
      {"PIT-39", 2022, "1-0E", "PIT-39(12).xsd"},
      {"PIT-39", 2023, "2-0E", "PIT-39(12)v2.xsd"},
  };
  int zest = 950;
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.glowny + " " + std::to_string(p.rok));
    ++zest;
    Zestaw(zest, p.rok, p.glowny);
    Kwoty(zest, {{p.glowny == "PIT-38" ? 21 : 20, 100}});
    std::unique_ptr<TPitGL> m = TworzPitGL(zest);
    ASSERT_NE(m, nullptr);
    if (p.glowny == "PIT-38") {
      EXPECT_NE(dynamic_cast<TPit38_16*>(m.get()), nullptr);
      EXPECT_EQ(m->GetKwota(27).raw(), Raw(100));  // loaded and computed
    } else {
      EXPECT_NE(dynamic_cast<TPit39_12*>(m.get()), nullptr);
      EXPECT_EQ(m->GetKwota(23).raw(), Raw(100));
    }
    EXPECT_FALSE(m->Updating());
    EXPECT_EQ(m->GetWersjaSchemy(), p.wersjaSchemy);
    EXPECT_EQ(m->GetPlikXsd(), p.plikXsd);
  }
}

// ---- the declaration ---------------------------------------------------------------------

const char* const kNs = "http://crd.gov.pl/wzor/test/pit/";

std::string Wzor(const std::string& plik) {
  std::ifstream f(std::string(KALVAR_TEST_FIXTURES) + "/" + plik);
  std::stringstream s;
  s << f.rdbuf();
  return kalvar::test::canonicalXml(s.str());
}

// The return's part under the root: the detailed elements as their canonical tree, and the
// names of the root's children.
struct Deklaracja {
  std::string pozycje;
  std::vector<std::string> czesci;
  std::string kodFormularza;  // the attributes of "KodFormularza"
};

Deklaracja Dokument(TPitGL& m) {
  kalvar::FormSchema schemat;
  schemat.declarations = {{"xmlns:etd", "http://crd.gov.pl/xml/schematy/dziedzinowe/test/etd/"}, {"xmlns:tns", kNs}};
  m.UstawSchemat(schemat);
  Deklaracja d;
  {
    kalvar::XmlDocument doc;
    m.XmlPozycjeSzczegolowe(doc.createRoot("Deklaracja", kNs));
    d.pozycje = kalvar::test::canonicalXml(doc.toString());
  }
  kalvar::XmlDocument doc;
  kalvar::XmlElement root = doc.createRoot("Deklaracja", kNs);
  m.TworzXml(root);
  for (kalvar::XmlElement e = root.firstChild(); e; e = e.nextSibling()) d.czesci.push_back(e.name());
  const kalvar::XmlElement kod = root.child("Naglowek").child("KodFormularza");
  for (const char* a : {"kodPodatku", "kodSystemowy", "rodzajZobowiazania", "wersjaSchemy"})
    d.kodFormularza += std::string(a) + "=" + kod.attribute(a) + " ";
  return d;
}

const std::vector<std::string> kCzesci{"Naglowek", "Podmiot1", "PozycjeSzczegolowe", "Pouczenia"};

// A correction of 2023 with PIT/ZG, the public-benefit request, the large-family card and a
// foreign account given by its SWIFT code alone.
TEST_P(Pit38Pit39Zestaw, Pit38DeclarationElements) {
  Zestaw(990, 2023, "PIT-38", 1);
  Exec("UPDATE ZESTAW SET CEL_ZLOZ = 2, RODZ_KOREKTY = 1, OPP_KRS = '0000012345', OPP_CEL_SZCZEG = 'NA LECZENIE', "
       "OPP_ZGODA = 'T', OPP_DODAT_INFO = 'DRUGA INFORMACJA', KDR_POD = 'T', POSIAD_RACH = 'ANNA NOWAK', "
       "KOD_SWIFT = 'DEUTDEFF', NIP_PES_POD = '44051401359' WHERE ZEST_ID = 990");
  PitZG(990, 9900, 1, "P", {{29, 30, 40000, 30000, 0, 2500}});
  Kwoty(990, {{20, 60000}, {21, 40000}, {30, 19}, {44, 120.40L}, {65, 50}});
  std::unique_ptr<TPitGL> m = TworzPitGL(990);
  auto* p = dynamic_cast<TPit38_16*>(m.get());
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->MaZalaczniki());
  const Deklaracja d = Dokument(*p);
  EXPECT_EQ(d.pozycje, Wzor("pit38/PozycjeSzczegolowe_16.xml"));
  EXPECT_EQ(d.czesci, kCzesci);
  EXPECT_EQ(d.kodFormularza, "kodPodatku=PPW kodSystemowy=PIT-38 (16) rodzajZobowiazania=Z wersjaSchemy=2-0E ");
}

// A return of 2022 whose section C gives neither income nor tax: the income box is written
// with 0, the tax paid abroad is not limited, and the PIT/ZG count closes the elements.
TEST_P(Pit38Pit39Zestaw, Pit39DeclarationElements) {
  Zestaw(991, 2022, "PIT-39", 1);
  Exec("UPDATE ZESTAW SET OPP_KRS = '0000012345', OPP_ZGODA = 'T', OPP_DODAT_INFO = 'INFORMACJA' "
       "WHERE ZEST_ID = 991");
  PitZG(991, 9910, 1, "P", {{36, 37, 0, 0, 0, 100}});
  Kwoty(991, {{20, 100}, {21, 150}, {22, 50}, {30, 10}, {40, 12}});
  std::unique_ptr<TPitGL> m = TworzPitGL(991);
  auto* p = dynamic_cast<TPit39_12*>(m.get());
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->MaZalaczniki());
  const Deklaracja d = Dokument(*p);
  EXPECT_EQ(d.pozycje, Wzor("pit39/PozycjeSzczegolowe_12.xml"));
  EXPECT_EQ(d.czesci, kCzesci);
  EXPECT_EQ(d.kodFormularza, "kodPodatku=PPR kodSystemowy=PIT-39 (12) rodzajZobowiazania=Z wersjaSchemy=1-0E ");
}

KALVAR_DATABASE_BACKENDS(Pit38Pit39Zestaw);

}  // namespace
