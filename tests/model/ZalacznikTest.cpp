// The attachment model base: value-type rules, reads outside the version's range, arithmetic,
// report variables and titles; on stored sets: load, namespaces by the main return's prefix
// table, the attachment's element, verification and the saved positions.
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/TworzPIT.h"
#include "support/model/TestZal.h"
#include "core/storage/rw.h"
#include "support/RecordingMessages.h"
#include "support/StorageFixture.h"
#include "support/XmlCompare.h"

namespace {

using kalvar::XmlDocument;
using kalvar::XmlElement;

// The same class answering another attachment kind.
struct TZalRodzaj : TTestZal {
  // Same model as TTestZal with only GetRodzaj replaced. This lets the tests check per-kind
  // behaviour: list building, element names and namespaces.
  explicit TZalRodzaj(std::uint8_t r) : rodzaj(r) {}
  std::uint8_t rodzaj;
  std::uint8_t GetRodzaj() const override { return rodzaj; }
};

struct Nowy : TTestZal {
  // Runs one recompute in the constructor and then zeroes the counter. ObliczWywolan therefore
  // counts only the recomputes that the test's own setters trigger.
  Nowy() {
    Oblicz();
    ObliczWywolan = 0;
  }
};

// The raw value uses four decimal places: 10000 is 1, so K(1000000) is 100 in the percent rows.
recKwota K(std::int64_t raw, bool pusta = false) { return recKwota{Currency::fromRaw(raw), pusta}; }

TEST(Zalacznik, ValueTypeRulesAndRecompute) {
  struct Przypadek {
    int poz;
    recKwota dana;
    bool zapisana;
    recKwota wynik;
  };
  // Each row gives a position, the value offered, whether it is accepted, and what is then stored.
  // Position 11 takes percents from 0 to 100, 12 takes years from 1900 to 3000 rounded half to
  // even, 13 takes 0 to 12 months, and 14 is unchecked.
  const Przypadek tabela[] = {
      {11, K(1000000), true, K(1000000)},          // 100 %
      {11, K(1000001), false, {}},                 // 100.0001 %
      {11, K(-1), false, {}},                      // -0.0001 %
      {12, K(18996000), true, K(19000000)},        // 1899.6 → 1900
      {12, K(20225000), true, K(20220000)},        // 2022.5 → 2022 (half to even)
      {12, K(0), true, K(0)},                      // 0 keeps the given empty flag
      {12, K(18990000), false, {}},                // 1899
      {12, K(30010000), false, {}},                // 3001
      {13, K(0), true, K(0, true)},                // 0 months: empty
      {13, K(125000), true, K(120000)},            // 12.5 → 12
      {13, K(126000), false, {}},                  // 12.6
      {1, K(70000, true), true, K(0, true)},       // empty: amount 0
      {14, K(-12345678), true, K(-12345678)},      // whole złoty: no range, no rounding
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.poz);
    Nowy m;
    const recKwota przed = m.GetPole(p.poz);
    m.SetPole(p.poz, p.dana);
    const recKwota po = m.GetPole(p.poz);
    // A refused value must leave the position exactly as it was before the call.
    const recKwota oczekiwany = p.zapisana ? p.wynik : przed;
    EXPECT_EQ(po.Kwota.raw(), oczekiwany.Kwota.raw());
    EXPECT_EQ(po.Pusta, oczekiwany.Pusta);
    // A recompute is expected only when the value is accepted and the amount or the empty flag
    // actually changed.
    const bool zmiana = p.zapisana && (przed.Kwota.raw() != po.Kwota.raw() || przed.Pusta != po.Pusta);
    EXPECT_EQ(m.ObliczWywolan, zmiana ? 1 : 0);
  }
  Nowy m;
  m.SetKwota(1, 5);
  // Position 20 is derived as position 1 plus position 2. Here 5 + 0 = 5, which is raw 50000, read
  // back after the recompute.
  EXPECT_EQ(m.GetKwota(20).raw(), 50000);
  m.SetKwota(1, 5);  // the value it has: no recompute
  EXPECT_EQ(m.ObliczWywolan, 1);
  // BeginUpdate suspends recomputes until EndUpdate, so the change to position 2 adds no call.
  m.BeginUpdate();
  m.SetKwota(2, 1);
  m.EndUpdate();
  EXPECT_EQ(m.ObliczWywolan, 1);  // suspended; EndUpdate does not recompute by itself
}

TEST(Zalacznik, AnEntryBeyondTheLargestAmountIsRefused) {
  Nowy m;
  // Entries are refused one raw unit above kMaxKwotaWpisu, and at INT64_MIN, with
  // KwotaPozaZakresem. The position stays empty and no recompute runs.
  EXPECT_THROW(m.SetKwota(1, Currency::fromRaw(kMaxKwotaWpisu.raw() + 1)), KwotaPozaZakresem);
  EXPECT_THROW(m.SetPole(1, K(INT64_MIN)), KwotaPozaZakresem);
  EXPECT_TRUE(m.GetPole(1).Pusta);
  EXPECT_EQ(m.ObliczWywolan, 0);
  // The negative bound itself is accepted, so the allowed range is symmetric.
  m.SetKwota(1, Currency::fromRaw(-kMaxKwotaWpisu.raw()));
  EXPECT_EQ(m.GetKwota(1).raw(), -kMaxKwotaWpisu.raw());
}

TEST(Zalacznik, ReadsOutsideTheVersionAndArithmetic) {
  Nowy m;
  // Positions outside the version's range read as an empty zero with type 0 and no XML text. This
  // covers negatives, 0, 41 to 200, and 201 and beyond.
  for (int n : {0, 41, 200, 201, -1}) {
    EXPECT_TRUE(m.GetPusta(n));
    EXPECT_EQ(m.GetKwota(n).raw(), 0);
    EXPECT_EQ(m.GetTypPola(n), 0);
    EXPECT_EQ(m.GetKwotaXml(n), "");
  }
  // Positions 41..200 were never reset: a filled 0.
  EXPECT_TRUE(m.GetWypelniona(41));
  EXPECT_FALSE(m.GetWypelniona(201));
  EXPECT_FALSE(m.GetWypelniona(3));
  // Writes and clears outside the storage are silently ignored, so none of these calls may throw.
  m.SetPole(250, K(10000));  // ignored, nothing written out of bounds
  m.ClearKwota(-3);

  m.SetKwota(3, 7);
  m.SetKwota(4, -2);
  m.SetKwota(5, 9);
  // The range sum is 7 − 2 + 9 = 14 (raw 140000). A reversed range sums to 0. The list sum is 7 +
  // 9 + 0 = 16, with position 41 read as zero.
  EXPECT_EQ(m.SumaZakresu(3, 5).raw(), 140000);
  EXPECT_EQ(m.SumaZakresu(5, 3).raw(), 0);
  EXPECT_EQ(m.SumaListy({3, 5, 41}).raw(), 160000);
  EXPECT_EQ(m.MaxZakresu(3, 5).raw(), 90000);
  // With the bounds reversed, only the value at the first position is expected: −2 at position 4.
  EXPECT_EQ(m.MaxZakresu(4, 2).raw(), -20000);
  EXPECT_TRUE(m.DodatniaLubZero(3, 4));
  EXPECT_FALSE(m.DodatniaLubZero(4, 5));
  EXPECT_TRUE(m.DodatniaLubZero(4, 6));
  // A range is empty when no position in it is filled. A reversed range counts as empty.
  EXPECT_FALSE(m.ZakresPusty(2, 3));
  EXPECT_TRUE(m.ZakresPusty(6, 9));
  EXPECT_TRUE(m.ZakresPusty(9, 6));
  EXPECT_TRUE(m.ListaPusta({6, 7}));
  EXPECT_FALSE(m.ListaPusta({6, 3}));
  // Dochod and Strata take whole amounts: 5 − 7 gives no income, and a loss of 2 (raw 20000).
  EXPECT_EQ(TZalacznik::Dochod(5, 7).raw(), 0);
  EXPECT_EQ(TZalacznik::Strata(5, 7).raw(), 20000);
  EXPECT_EQ(m.PozWiersza1(10, 3), 10);
  m.ClearKwoty(3, 5);
  EXPECT_TRUE(m.GetPusta(4));

  m.SetUwaga(3, "Limit");
  // A remark gives the position code 255 and sets its flag. ClearKwotaInfo resets the field type
  // but keeps the remark, while ClearUwaga removes both.
  EXPECT_EQ(m.GetUwagaKod(3), 255);
  EXPECT_TRUE(m.GetUwagaFlaga(3));
  m.ClearKwotaInfo(3);  // the remark stays
  EXPECT_EQ(m.GetUwaga(3), "Limit");
  EXPECT_EQ(m.GetKwotaInfo(3).TypPola, 0);
  m.ClearUwaga(3);
  EXPECT_EQ(m.GetUwagaKod(3), 0);
  EXPECT_EQ(m.GetUwaga(3), "");
}

TEST(Zalacznik, ReportVariablesAndTitles) {
  Nowy m;
  // Raw 12345000 is 1234.5. Report text uses a non-breaking space as the thousands separator and a
  // comma for decimals. Percent positions get a " %" suffix, so 19.5 prints as "19,50 %".
  m.SetKwota(1, Currency::fromRaw(12345000));
  m.SetKwota(11, Currency::fromRaw(195000));
  std::string w = "x";
  EXPECT_TRUE(m.GetZmienna("n1", w));
  EXPECT_EQ(w, "1\u00a0234,50");
  EXPECT_TRUE(m.GetZmienna("n41", w));  // a position the version does not print
  EXPECT_EQ(w, "");
  EXPECT_TRUE(m.GetZmienna("n11", w));
  EXPECT_EQ(w, "19,50 %");
  w = "x";
  // Out-of-range numbers and unknown names return false and leave w untouched. A name with "n"
  // followed by non-digits throws instead.
  EXPECT_FALSE(m.GetZmienna("n0", w));
  EXPECT_FALSE(m.GetZmienna("n600", w));
  EXPECT_FALSE(m.GetZmienna("zpitb", w));
  EXPECT_FALSE(m.GetZmienna("Snip", w));
  EXPECT_EQ(w, "x");
  EXPECT_THROW(m.GetZmienna("nxy", w), std::invalid_argument);
  // Without a load, the count and the attachment number are both "0" and the birth date is empty.
  // The "slicz_zal" name later answers the same way, so these names match regardless of case.
  EXPECT_TRUE(m.GetZmienna("sLicz_Zal", w));
  EXPECT_EQ(w, "0");
  EXPECT_TRUE(m.GetZmienna("snrzal", w));
  EXPECT_EQ(w, "0");
  EXPECT_TRUE(m.GetZmienna("ddataur", w));
  EXPECT_EQ(w, "");

  // Without a load, the title is just the system code. After a load it is prefixed with the
  // person's name, as in "JAN NOWAK - PIT/B (21)".
  EXPECT_EQ(m.GetTytul(), "PIT/B (21)");
  EXPECT_EQ(m.GetSymbol(), "PIT/B");
  EXPECT_EQ(m.GetNazwaSzablonu(), "PitB_21.fr3");
  EXPECT_EQ(m.GetNrWersji(), 21);
  EXPECT_EQ(m.GetKodSystemowy(), "PIT/B (21)");
  EXPECT_EQ(m.GetWersjaSchemy(), "1-0E");
  // The system code follows a version that answers its form code or variant itself.
  struct TInnyWariant : TTestZal {
    std::string GetWariantFormularza() const override { return "22"; }
  };
  EXPECT_EQ(TInnyWariant().GetKodSystemowy(), "PIT/B (22)");
  // Spouse names are trimmed and uppercased, and first names are cut to 30 characters. The birth
  // date prints as dd-mm-yyyy.
  m.SetNazwiskoMal("  kowalski ");
  m.SetImieMal(std::string(40, 'a'));
  m.SetNipPesMal("5260250995");
  m.SetDataUrMal(*kalvar::Date::fromYmd(1970, 1, 2));
  EXPECT_TRUE(m.GetZmienna("smnazwisko", w));
  EXPECT_EQ(w, "KOWALSKI");
  EXPECT_EQ(m.GetImieMal(), std::string(30, 'A'));
  EXPECT_TRUE(m.GetZmienna("dmdataur", w));
  EXPECT_EQ(w, "02-01-1970");
  // The caption strikes out the PESEL label because the 10-digit number given is taken as a NIP.
  EXPECT_TRUE(m.GetZmienna("smnip_caption", w));
  EXPECT_EQ(w, "<b>2. Identyfikator podatkowy NIP / <strike>numer PESEL</strike></b> "
               "<sup>(niepotrzebne skreślić)</sup><b> małżonka</b>");
}

// The prefix table of a main return's schema: entry number, prefix, URI.
TPrefArray Prefiksy(std::initializer_list<std::tuple<int, const char*, const char*>> wpisy) {
  // Entries 1 and 2 are always the etd and main-return prefixes. Listed entries overwrite by
  // index, and all others stay default.
  TPrefArray t{};
  t[1] = recPref{"xmlns:etd", "urn:test:etd"};
  t[2] = recPref{"xmlns:tns", "urn:test:pit"};
  for (const auto& [k, p, u] : wpisy) t[static_cast<std::size_t>(k)] = recPref{p, u};
  return t;
}

class ZalacznikZestaw : public StorageTest {
 protected:
  // Each set's id equals its year. The taxpayer is identified by an 11-digit number and the spouse
  // by a 10-digit one, which the NIP/PESEL choice in the XML tests relies on.
  void SetUp() override {
    StorageTest::SetUp();
    if (IsSkipped()) return;
    for (int rok : {2022, 2023})
      db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, NIP_PES_POD, NAZWISKO_POD, IMIE_POD, "
                "DATAUR_POD, NIP_PES_MAL, NAZWISKO_MAL, IMIE_MAL, DATAUR_MAL) VALUES (" +
                std::to_string(rok) + ", " + std::to_string(rok) +
                ", 'PIT-36', '31', 1, '44051401359', 'NOWAK', 'ANNA', '1944-05-14', '5260250995', 'NOWAK', 'JAN', "
                "'1950-01-02')");
    // Per year: two PIT/B of the spouse (numbers 2 and 1), one of the taxpayer.
    for (int rok : {2022, 2023}) {
      // Attachment ids are 101 to 103 for 2022 and 201 to 203 for 2023. The first two in each year
      // belong to the spouse, with NR_ZAL 2 and 1.
      const int b = rok == 2022 ? 100 : 200;
      Zal(rok, b + 1, 2, "PIT/B", "M");
      Zal(rok, b + 2, 1, "PIT/B", "M");
      Zal(rok, b + 3, 1, "PIT/B", "P");
    }
  }
  // WERSJA is fixed at "21", so every attachment here maps to one version's class.
  void Zal(int zest, int pit, int nr, const char* symbol, const char* rodz) {
    db().exec("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, WERSJA, RODZ) VALUES (" + std::to_string(zest) +
              ", " + std::to_string(pit) + ", " + std::to_string(nr) + ", '" + symbol + "', '21', '" + rodz + "')");
  }
  kalvar::test::RecordingMessages msg;
};

TEST_P(ZalacznikZestaw, LoadsHeaderPersonAndSameKindList) {
  TTestZal m;
  m.Wczytaj(101);
  EXPECT_EQ(m.GetId(), 101);
  EXPECT_EQ(m.GetZestId(), 2022);
  EXPECT_EQ(m.GetNrZal(), "2");
  EXPECT_EQ(m.GetGlowny(), 4);
  EXPECT_EQ(m.GetSposob(), 1);
  EXPECT_TRUE(m.GetWspolnie());
  EXPECT_EQ(m.GetRodzPM(), "M");
  EXPECT_EQ(m.GetNipPes(), "5260250995");
  EXPECT_EQ(m.GetImieNazwisko(), "JAN NOWAK");
  EXPECT_EQ(m.GetTytul(), "JAN NOWAK - PIT/B (21)");
  EXPECT_EQ(m.GetDataUr(), "02-01-1950");
  // The list holds only the same person's same-kind attachments, in NR_ZAL order. So 102 (number
  // 1) comes before 101 (number 2), and 103 (the taxpayer's) is left out.
  EXPECT_EQ(m.GetListaZal(), (TListaId{"102", "101"}));
  EXPECT_EQ(m.LiczbaZal(), 2);
  std::string w;
  EXPECT_TRUE(m.GetZmienna("slicz_zal", w));
  EXPECT_EQ(w, "2");
  EXPECT_TRUE(m.GetZmienna("srok", w));
  EXPECT_EQ(w, "2022");

  TTestZal p;
  p.Wczytaj(103);
  EXPECT_EQ(p.GetNipPes(), "44051401359");
  EXPECT_EQ(p.GetListaZal(), (TListaId{"103"}));
  // A kind without a list (PIT/IP) keeps it empty.
  TZalRodzaj ip(18);
  ip.Wczytaj(103);
  EXPECT_EQ(ip.LiczbaZal(), 0);
}

TEST_P(ZalacznikZestaw, ElementNamesAndNamespacesByPersonAndYear) {
  const TPrefArray zm = Prefiksy({{4, "xmlns:zb36", "urn:test:zb36"}, {5, "xmlns:zb36m", "urn:test:zb36m"},
                                  {6, "xmlns:zb36x", "urn:test:zb36x"}});
  const TPrefArray bezM = Prefiksy({{6, "xmlns:zb36x", "urn:test:zb36x"}});
  struct Przypadek {
    int pit;
    std::uint8_t rodzaj;
    const TPrefArray* tab;
    const char* element;
    const char* ns;
  };
  // The spouse's PIT/B uses entry 5 when present, otherwise entry 6. The taxpayer's uses entry 4.
  // The spouse's element name differs only in 2022. These tables give the other kinds no
  // namespace, and kind 0 gives no element at all.
  const Przypadek tabela[] = {
      {101, 15, &zm, "Zalacznik_PIT_BM", "urn:test:zb36m"},  // spouse's PIT/B of 2022
      {201, 15, &zm, "Zalacznik_PIT_B", "urn:test:zb36m"},   // of 2023: the taxpayer's name
      {103, 15, &zm, "Zalacznik_PIT_B", "urn:test:zb36"},
      {101, 15, &bezM, "Zalacznik_PIT_BM", "urn:test:zb36x"},
      {201, 29, &zm, "Zalacznik_PIT_WZM", ""},  // a spouse's PIT/WZ takes zwz36m or nothing
      {203, 29, &zm, "Zalacznik_PIT_WZ", ""},
      {101, 25, &zm, "Zalacznik_PIT_ZG", ""},
      {101, 0, &zm, "", ""},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(std::to_string(p.pit) + "/" + std::to_string(p.rodzaj));
    TZalRodzaj m(p.rodzaj);
    m.Wczytaj(p.pit);
    m.SetPrefiksy(*p.tab);
    EXPECT_EQ(m.GetElementXml(), p.element);
    EXPECT_EQ(m.GetNamespace(), p.ns);
    EXPECT_EQ(m.GetNamespaceEtd(), "urn:test:etd");
  }
  TZalRodzaj wz(29);
  wz.Wczytaj(101);
  // For PIT/WZ, a spouse's attachment resolves to entry 37, not 36.
  wz.SetPrefiksy(Prefiksy({{37, "xmlns:zwz36m", "urn:test:zwz36m"}, {36, "xmlns:zwz36", "urn:test:zwz36"}}));
  EXPECT_EQ(wz.GetNamespace(), "urn:test:zwz36m");
}

TEST_P(ZalacznikZestaw, LoadsComputesVerifiesWritesAndSaves) {
  db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (201, 1, 100.5)");
  db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (201, 2, 20)");
  // The stored 999 at position 20 is never read: the load recomputes it as 100.5 + 20 = 120.5, raw
  // 1205000.
  db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (201, 20, 999)");  // computed: never loaded
  TTestZal m;
  m.Wczytaj(201);
  EXPECT_EQ(m.GetKwota(1).raw(), 1005000);
  EXPECT_EQ(m.GetKwota(20).raw(), 1205000);
  EXPECT_TRUE(m.GetPusta(3));

  // A warning left from before is removed by Weryfikuj when the model has nothing to report.
  AddOstrzez(TBlad{.NrPola = 1, .OpisNR = "1", .OpisBL = "stare"});
  m.Weryfikuj();
  EXPECT_TRUE(err().BledyTbl.empty());
  EXPECT_TRUE(err().OstrzezTbl.empty());
  // An empty position 1 raises "Kwota nie podana". Position 20 then becomes 0 − 5 and gets the
  // second error.
  m.SetPole(1, recKwota{});
  m.SetKwota(2, -5);
  m.Weryfikuj();
  ASSERT_EQ(err().BledyTbl.recordCount(), 2u);
  EXPECT_EQ(err().BledyTbl[0].OpisBL, "Kwota nie podana");
  EXPECT_EQ(err().BledyTbl[1].NrPola, 20);

  // Positions 11 and 12 are written to the XML but never saved to KWOTY, and position 30 appears
  // in neither. Position 20 comes out as 100.5 − 5 = 95.50.
  m.SetKwota(1, Currency::fromRaw(1005000));
  m.SetKwota(11, 19);
  m.SetKwota(12, 2023);
  m.SetKwota(30, 7);
  m.SetPrefiksy(Prefiksy({{4, "xmlns:zb36", "urn:test:zb36"}}));
  XmlDocument doc;
  XmlElement root = doc.createRoot("Deklaracja", "urn:test:pit");
  root.declareNamespace("etd", "urn:test:etd");
  root.declareNamespace("zb36", "urn:test:zb36");
  XmlElement zal = root.addChild("Zalaczniki", "urn:test:pit");
  m.XmlZalacznik(zal);
  // Both sides go through canonicalXml, so the expected text may bind the attachment namespace to
  // a prefix other than the declared zb36.
  EXPECT_EQ(kalvar::test::canonicalXml(doc.toString()),
            kalvar::test::canonicalXml(
                "<Deklaracja xmlns=\"urn:test:pit\" xmlns:etd=\"urn:test:etd\" xmlns:b=\"urn:test:zb36\">"
                "<Zalaczniki><b:Zalacznik_PIT_B><b:Naglowek><b:KodFormularza kodSystemowy=\"PIT/B (21)\" "
                "wersjaSchemy=\"1-0E\">PIT/B</b:KodFormularza><b:WariantFormularza>21</b:WariantFormularza>"
                "</b:Naglowek><b:Podmiot1><etd:NIP>5260250995</etd:NIP><etd:ImiePierwsze>JAN</etd:ImiePierwsze>"
                "<etd:Nazwisko>NOWAK</etd:Nazwisko><etd:DataUrodzenia>1950-01-02</etd:DataUrodzenia></b:Podmiot1>"
                "<b:PozycjeSzczegolowe><b:P_1>100.50</b:P_1><b:P_2>-5.00</b:P_2><b:P_11>19.000000</b:P_11>"
                "<b:P_12>2023</b:P_12><b:P_20>95.50</b:P_20><b:P_31>OPIS &amp; &lt;INNY&gt;</b:P_31>"
                "</b:PozycjeSzczegolowe></b:Zalacznik_PIT_B></Zalaczniki></Deklaracja>"));

  // The taxpayer's attachment names its person by PESEL.
  TTestZal p;
  // The taxpayer's attachment 203 names its person with a PESEL element first, where the spouse's
  // uses NIP.
  p.Wczytaj(203);
  p.SetPrefiksy(Prefiksy({{4, "xmlns:zb36", "urn:test:zb36"}}));
  XmlDocument d2;
  p.XmlPodmiot1(d2.createRoot("R", "urn:test:zb36"));
  EXPECT_EQ(d2.root().child("Podmiot1").firstChild().name(), "PESEL");

  // Saving writes the stored positions (the computed one too), and a load reads them back.
  m.Zapisz();
  // The computed position 20 is saved too: 95.50 is 9550 in hundredths.
  EXPECT_EQ(db().scalar("SELECT CAST(KWOTA * 100 AS BIGINT) FROM KWOTY WHERE PIT_ID = 201 AND NR_POLA = 20"), 9550);
  EXPECT_EQ(db().count("SELECT * FROM KWOTY WHERE PIT_ID = 201 AND NR_POLA IN (11, 12, 30)"), 0);
  TTestZal z;
  z.Wczytaj(201);
  for (int n = 1; n <= 10; ++n) {
    EXPECT_EQ(z.GetKwota(n).raw(), m.GetKwota(n).raw()) << n;
    EXPECT_EQ(z.GetPusta(n), m.GetPusta(n)) << n;
  }
}

// The attachments of one person's same-kind list, each as a freshly loaded model of the
// version's registered class with the namespaces of the one that asks, in NR_ZAL order.
TEST_P(ZalacznikZestaw, SiblingsAsLoadedModelsOfTheVersion) {
  db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (101, 1, 7)");
  // Keeps the creator registered for kind 15, version 21, and reinstates it before the final check
  // so other tests see the registry unchanged.
  const TTworzZalacz przed = TworcaZalacz(15, 21);
  RejestrujZalacz(15, 21, TworzModel<TTestZal>);
  TTestZal m;
  m.Wczytaj(101);
  m.SetPrefiksy(Prefiksy({{5, "xmlns:zb36m", "urn:test:zb36m"}}));
  std::vector<std::string> widziane;
  m.DlaKazdegoZListy([&](const TZalacznik& z) {
    widziane.push_back(z.GetNrZal() + ":" + std::to_string(z.GetKwota(1).raw()) + ":" + z.GetNamespace());
  });
  // Both siblings are reloaded from storage in NR_ZAL order. 102 has no amount (0) and 101 has 7
  // (raw 70000). Each takes the asking model's zb36m namespace, even 101, which is the asking
  // model itself.
  EXPECT_EQ(widziane, (std::vector<std::string>{"1:0:urn:test:zb36m", "2:70000:urn:test:zb36m"}));
  // 101 has NR_ZAL 2, so it is not first in its list, while 102 with number 1 is.
  EXPECT_FALSE(m.PierwszyZListy());
  TTestZal pierwszy;
  pierwszy.Wczytaj(102);
  EXPECT_TRUE(pierwszy.PierwszyZListy());

  // A version without a registered class: nothing.
  RejestrujZalacz(15, 21, nullptr);
  int ile = 0;
  m.DlaKazdegoZListy([&](const TZalacznik&) { ++ile; });
  RejestrujZalacz(15, 21, przed);
  EXPECT_EQ(ile, 0);
}

// A person without a birth date is written without the element: the date 0 is no date.
TEST(Zalacznik, PersonWithoutBirthDate) {
  // An unloaded model has the zero date, so DataUrodzenia is omitted while Nazwisko is still
  // written.
  TTestZal m;
  XmlDocument d;
  m.XmlPodmiot1(d.createRoot("R", ""));
  EXPECT_FALSE(d.root().child("Podmiot1").child("DataUrodzenia").valid());
  EXPECT_TRUE(d.root().child("Podmiot1").child("Nazwisko").valid());
  XmlDocument d2;
  // Per the expected output, a zero date drops DataUrodzenia, and this nine-digit identifier
  // produces no identifier element either.
  m.XmlOsoba(d2.createRoot("R", ""), "Podmiot2", "Małżonek", "123456789", "JAN", "NOWAK", kalvar::Date());
  EXPECT_EQ(kalvar::test::canonicalXml(d2.toString()),
            "{}R\n  {}Podmiot2 rola=\"Małżonek\"\n    {}ImiePierwsze = JAN\n    {}Nazwisko = NOWAK\n");
}

KALVAR_DATABASE_BACKENDS(ZalacznikZestaw);

}  // namespace
