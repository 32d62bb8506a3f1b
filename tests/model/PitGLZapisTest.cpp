// Loading a main return from a stored return set and saving it back, on each database backend.
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/model/TestPit.h"
#include "core/dictionaries/rokPliki.h"
#include "model/FormyCechy.h"
#include "support/StorageFixture.h"

namespace {

constexpr int kZest = 100;

class PitGLZapis : public StorageTest {
 protected:
  void Exec(const std::string& sql) { db().exec(sql); }
  long long Scalar(const std::string& sql) { return db().scalar(sql); }
  long long Count(const std::string& sql) { return db().count(sql); }

  // A set as a save of the program leaves it: a row for every stored box, texts as the
  // setters keep them.
  void Zestaw() {
    Exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, URZAD, CEL_ZLOZ, RODZ_KOREKTY, PRZYCZYNA, "
         "NIP_PES_POD, NAZWISKO_POD, IMIE_POD, DATAUR_POD, KRAJ_POD, WOJEW_POD, POWIAT_POD, GMINA_POD, ULICA_POD, "
         "POSESJA_POD, LOKAL_POD, MIASTO_POD, KOD_POCZT_POD, NIP_PES_MAL, NAZWISKO_MAL, IMIE_MAL, DATAUR_MAL, "
         "KRAJ_MAL, MIASTO_MAL, ZAPL_SPOL_POD, ZAPL_ZDROW_POD, ZAPL_SPOL_MAL, DO_ZAPLATY, OPP_KRS, OPP_CEL_SZCZEG, "
         "OPP_ZGODA, OPP_DODAT_INFO, PITD_KTO, PITD_FORM, PITD_INFO, KDR_POD, KDR_MAL, OSOBA_ZGL_POD, OSOBA_ZGL_MAL, "
         "POSIAD_RACH, BANK_KRAJ, NR_IBAN, KOD_SWIFT, PELNOMOCNIK, NR_REFER, PITB_POD, PITB_MAL, PITBR_POD, "
         "PITBR_MAL, PITZG_POD, PITZG_MAL, PITO, PITD, PIT2K, PITIP_POD, PITIP_MAL, PITDS_POD) VALUES ("
         "100, 2023, 'PIT-37', '30', 1, 'PIERWSZY URZĄD SKARBOWY W ŁODZI', 2, 2, 'Zła kwota' || ASCII_CHAR(13) || "
         "ASCII_CHAR(10) || 'w poz. 5', '44051401359', 'ŻÓŁTOWSKA', 'ANNA', '1944-05-14', 'POLSKA', 'ŁÓDZKIE', "
         "'ŁÓDŹ', 'ŁÓDŹ', 'PIOTRKOWSKA', '1', '2', 'ŁÓDŹ', '90-001', '5260250995', 'ŻÓŁTOWSKI', 'JAN', "
         "'1950-01-02', 'POLSKA', 'ŁÓDŹ', 100.5, NULL, 0, 15, '0000012345', 'CEL', 'T', 'INFO', 2, 3, 'PITD', "
         "'T', 'T', 'T', 'N', 'ANNA ŻÓŁTOWSKA', '', 'PL61109010140000071219812874', '', 'JAN PEŁNOMOCNIK', "
         "' REF-1 ', 2, 1, 0, 0, 2, 1, 1, 'T', 'N', 'T', 'N', 2)");
    // Box values: every box the version saves has a row (3 and 12 empty, 4 a stored 0).
    const char* kwoty[] = {"1, 1000", "2, 250.5", "3, NULL", "4, 0",  "5, -50",   "6, 1234", "7, 3",
                           "8, 19",   "9, 2023",  "10, 6",   "11, 7", "12, NULL", "13, 30",  "14, 77",
                           "15, 2000", "16, 999",  "20, 500", "21, 15", "22, 15",  "23, 5",   "24, 12",
                           "25, NULL"};
    for (const char* k : kwoty) Exec(std::string("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (100, ") + k + ")");
    Exec("INSERT INTO TEKSTY (PIT_ID, NR_POLA, TEKST) VALUES (100, 1550, 'EUR')");
    Exec("INSERT INTO TEKSTY (PIT_ID, NR_POLA, TEKST) VALUES (100, 1510, 'ZWROT ULGI')");
    Exec("INSERT INTO TEKSTY (PIT_ID, NR_POLA, TEKST) VALUES (100, 1500, 'NAJEM')");
    Exec("INSERT INTO TEKSTY (PIT_ID, NR_POLA, TEKST) VALUES (100, 38, '+48 600 000 000')");
    Exec("INSERT INTO LOGICZNE (PIT_ID, NR_POLA, NUMER, ZAZN) VALUES (100, 1400, 0, 'T')");
    Exec("INSERT INTO LOGICZNE (PIT_ID, NR_POLA, NUMER, ZAZN) VALUES (100, 1402, 0, 'T')");
    // Attachments: two PIT/B of the taxpayer stored out of order, one of the spouse, a spouse's
    // PIT/BR that the header does not count, two PIT/ZG of the taxpayer and one of the spouse.
    const char* zal[] = {"201, 2, 'PIT/B', 'P'",  "202, 1, 'PIT/B', 'P'",  "203, 1, 'PIT/B', 'M'",
                         "204, 1, 'PIT/BR', 'M'", "205, 1, 'PIT/ZG', 'P'", "206, 2, 'PIT/ZG', 'P'",
                         "207, 1, 'PIT/ZG', 'M'", "208, 1, 'PIT/O', 'P'",  "209, 1, 'PIT/D', 'P'",
                         "210, 1, 'PIT/IP', 'P'"};
    for (const char* z : zal)
      Exec(std::string("INSERT INTO ZALACZ (ZEST_ID, PIT_ID, NR_ZAL, SYMBOL, RODZ, WERSJA) VALUES (100, ") + z +
           ", '1')");
    Exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (208, 42, 1234.56)");  // PIT/O from income
    Exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (208, 43, 99)");       // the spouse's
    Exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (210, 44, 321)");      // PIT/IP tax
    Exec("INSERT INTO KWOTY_ZG (PIT_ID, NR_POLA, PRZYCH, KOSZTY, AMORTYZ) VALUES (205, 7, 10, 4, NULL)");
    // PIT/DS rows numbered 1 and 3 while the header counts two: the third is left out.
    Exec("INSERT INTO PITDS_PRZYCH VALUES (100, 1, 'P', 10, 1, 5, 2)");
    Exec("INSERT INTO PITDS_PRZYCH VALUES (100, 3, 'P', 1000, 1000, 1000, 1000)");
    Exec("INSERT INTO PITDS_PRZYCH VALUES (100, 1, 'M', 7, 7, 7, 7)");
    Exec("INSERT INTO PODATNIK (PODAT_ID, NIP_PES_POD, NAZWISKO_POD, IMIE_POD) "
         "VALUES (1, '44051401359', 'ŻÓŁTOWSKA', 'ANNA')");
    Exec("INSERT INTO PODPIS (NIP_PES, ROK, KWOTA) VALUES ('44051401359', 2023, 15)");
    Exec("INSERT INTO DLA_PITO (ZEST_ID, MAX_OD_DOCH_POD, MAX_OD_DOCH_MAL, MAX_OD_PODAT) VALUES (100, 0, 0, 0)");
  }

};

std::int64_t R(const TPitGL& m, int n) { return m.GetKwota(n).raw(); }

TEST_P(PitGLZapis, LoadsEveryStoredPart) {
  Zestaw();
  TTestPit m;
  {
    // The form's schema lies in fixtures/Pliki_XSD.
    struct Katalog {
      Katalog() { UstawKatalogProgramu(KALVAR_TEST_FIXTURES); }
      ~Katalog() { UstawKatalogProgramu(""); }
    } katalog;
    m.Wczytaj(kZest);
  }
  EXPECT_EQ(m.ZalacznikiXml(), (std::vector<TxlZalacz>{xlPitB, xlPitD, xlNone, xlOrdZU, xlNone}));
  EXPECT_EQ(m.GetNamespace(), "http://crd.gov.pl/wzor/test/1/");

  EXPECT_EQ(m.GetId(), kZest);
  EXPECT_EQ(m.GetRokPodatkowy(), 2023);
  EXPECT_EQ(m.GetRodzajPIT(), 8);
  EXPECT_TRUE(m.GetWspolnie());
  EXPECT_FALSE(m.Updating());  // the load ended with the compute
  EXPECT_EQ(m.ObliczWywolan, 1);

  // Boxes: values, empty and filled zeros, load-only boxes; computed boxes come from the compute.
  EXPECT_EQ(R(m, 1), 10000000);
  EXPECT_EQ(R(m, 2), 2505000);
  EXPECT_TRUE(m.GetPusta(3));
  EXPECT_FALSE(m.GetPusta(4));
  EXPECT_EQ(R(m, 5), -500000);
  EXPECT_EQ(R(m, 9), 20230000);
  EXPECT_EQ(R(m, 14), 770000);
  EXPECT_EQ(R(m, 15), 20000000);  // computed; the stored value is never loaded
  EXPECT_EQ(R(m, 16), 12505000);  // 1 + 2, not the stored 999
  EXPECT_EQ(m.GetKwota2(13).raw(), 300000);
  EXPECT_EQ(R(m, 13), 300000);  // its typed part + box 3 (empty)

  // Header and persons.
  EXPECT_TRUE(m.JestKorekta());  // a stored correction kind makes it a correction
  EXPECT_EQ(m.GetRodzKorekty(), 2);
  EXPECT_EQ(m.GetPrzyczyna(), (std::vector<std::string>{"Zła kwota", "w poz. 5"}));
  EXPECT_EQ(m.Pod().NipPes, "44051401359");
  EXPECT_EQ(m.Pod().Nazwisko, "ŻÓŁTOWSKA");
  EXPECT_EQ(m.Pod().DataUr, *kalvar::Date::fromYmd(1944, 5, 14));
  EXPECT_EQ(m.Pod().KodPoczt, "90-001");
  EXPECT_EQ(m.Mal().NipPes, "5260250995");
  EXPECT_EQ(m.Mal().Imie, "JAN");
  EXPECT_EQ(m.Mal().Miasto, "ŁÓDŹ");
  EXPECT_EQ(m.GetUrzad(), "PIERWSZY URZĄD SKARBOWY W ŁODZI");
  EXPECT_EQ(m.GetZaplSpolPod().Kwota.raw(), 1005000);
  EXPECT_TRUE(m.GetZaplZdrowPod().Pusta);
  EXPECT_FALSE(m.GetZaplSpolMal().Pusta);  // a stored 0
  EXPECT_EQ(m.GetNrKRS(), "0000012345");
  EXPECT_TRUE(m.OppZgoda);
  EXPECT_EQ(m.GetPitD_Kto(), 2);
  EXPECT_EQ(m.GetPitD_Form(), 3);
  EXPECT_TRUE(m.KdrPod && m.KdrMal && m.OsobaZglPod && !m.OsobaZglMal);
  EXPECT_TRUE(m.Art29Pod && m.Art29Mal);
  EXPECT_EQ(m.GetIBAN(), "PL61109010140000071219812874");
  EXPECT_EQ(m.UwagaIBAN().UwagaKod, 0);
  EXPECT_EQ(m.GetWaluta(), "EUR");
  EXPECT_EQ(m.GetTytulDolicz(), "ZWROT ULGI");
  EXPECT_EQ(m.GetZrodloStratOsoby(1), "NAJEM");
  EXPECT_EQ(m.GetTelefon(), "+48 600 000 000");
  EXPECT_EQ(m.GetPelnomocnik(), "JAN PEŁNOMOCNIK");
  std::string ref;
  m.GetNrRefer(ref);
  EXPECT_EQ(ref, "REF-1");

  // Attachments: counts, presence and id lists in number order.
  EXPECT_EQ(m.GetLiczbaPitB(), "3");
  EXPECT_EQ(m.GetLiczbaPitBR(), "");
  EXPECT_TRUE(m.JestPitD());
  EXPECT_FALSE(m.JestPit2K());
  const TListaId brak{"x"};
  EXPECT_EQ(m.GetListaIdZal(xlPitB, brak), (TListaId{"202", "201"}));
  EXPECT_EQ(m.GetListaIdZal(xlPitBM, brak), (TListaId{"203"}));
  EXPECT_TRUE(m.GetListaIdZal(xlPitBRM, brak).empty());  // not counted by the header
  EXPECT_EQ(m.GetListaIdZal(xlPitZG, brak), (TListaId{"205", "206", "207"}));
  EXPECT_EQ(m.ListaPitZG_Mal(), (TListaId{"207"}));
  EXPECT_EQ(m.GetListaIdZal(xlPitO, brak), (TListaId{"208"}));
  EXPECT_EQ(&m.GetListaIdZal(xlOrdZU, brak), &brak);
  EXPECT_EQ(&m.GetListaIdZal(xlNone, brak), &brak);
  EXPECT_TRUE(m.JestZalacznik(xlOrdZU));  // a correction with its reason
  EXPECT_TRUE(m.JestZalacznik(xlPitZG));
  EXPECT_FALSE(m.JestZalacznik(xlPitBRM));

  // Amounts read from the attachments.
  m.WczytajKwotyPitO();
  EXPECT_EQ(m.PitO_OdDochPod().raw(), 12345600);
  EXPECT_EQ(m.PitO_OdDochMal().raw(), 990000);
  EXPECT_EQ(m.PitIP_PodatekPod().raw(), 3210000);
  EXPECT_EQ(m.PitIP_PodatekMal().raw(), 0);
  m.WczytajSumyPitDS();
  EXPECT_EQ(m.PitDS_PrzychPod().raw(), 150000);
  EXPECT_EQ(m.PitDS_KosztyPod().raw(), 30000);
  EXPECT_EQ(m.PitDS_PrzychMal().raw(), 0);  // the header counts no PIT/DS of the spouse
  EXPECT_EQ(TPitGL::PrzychodZG(205, 7).raw(), 100000);
  EXPECT_EQ(TPitGL::AmortyzZG(205, 7).raw(), 0);
  EXPECT_EQ(TPitGL::KosztyZG(205, 8).raw(), 0);

  // A second load of the same data gives the same model.
  m.SetKwota(1, 1);
  m.SetNazwisko(1, "INNA");
  m.Wczytaj(kZest);
  EXPECT_EQ(R(m, 1), 10000000);
  EXPECT_EQ(m.Pod().Nazwisko, "ŻÓŁTOWSKA");
  EXPECT_EQ(m.GetListaIdZal(xlPitB, brak), (TListaId{"202", "201"}));
}

TEST_P(PitGLZapis, IndividualFilingIgnoresTheSpousesStoredData) {
  Zestaw();
  Exec("UPDATE ZESTAW SET SPOSOB = 7, CEL_ZLOZ = 1, RODZ_KOREKTY = 0, OSOBA_ZGL_POD = 'y', KDR_POD = 'Y' "
       "WHERE ZEST_ID = 100");
  TTestPit m;
  m.Wczytaj(kZest);
  EXPECT_EQ(m.GetSposobRozliczenia(), 0);  // an unknown method loads as individually
  EXPECT_FALSE(m.JestKorekta());
  EXPECT_TRUE(m.GetZaplSpolMal().Pusta);
  EXPECT_FALSE(m.KdrMal || m.Art29Mal);
  EXPECT_TRUE(m.OsobaZglPod);  // "y" reads as yes for the account holder flag
  EXPECT_FALSE(m.KdrPod);      // but not for the large-family card
  EXPECT_EQ(m.Mal().Nazwisko, "");
}

TEST_P(PitGLZapis, StoredCodesMapToTheModelsChoices) {
  Zestaw();
  struct Kody {
    int sposob, cel, rodzKorekty, pitdKto, pitdForm;
    int oczSposob, oczCel, oczRodzKorekty, oczKto, oczForm;
  } const przypadki[] = {
      {1, 1, 2, 1, 2, 1, 2, 2, 1, 2},   // a stored correction kind makes the return a correction
      {3, 2, 0, 2, 1, 3, 2, 0, 2, 1},
      {4, 2, 1, 0, 3, 0, 2, 1, 0, 3},   // no such filing method: individually
      {-1, 0, 3, 3, 4, 0, 1, 0, 0, 0},  // codes outside their ranges tick nothing
  };
  for (const Kody& k : przypadki) {
    Exec("UPDATE ZESTAW SET SPOSOB = " + std::to_string(k.sposob) + ", CEL_ZLOZ = " + std::to_string(k.cel) +
         ", RODZ_KOREKTY = " + std::to_string(k.rodzKorekty) + ", PITD_KTO = " + std::to_string(k.pitdKto) +
         ", PITD_FORM = " + std::to_string(k.pitdForm) + " WHERE ZEST_ID = 100");
    TTestPit m;
    m.Wczytaj(kZest);
    EXPECT_EQ(m.GetSposobRozliczenia(), k.oczSposob) << k.sposob;
    EXPECT_EQ(m.GetCelZloz(), k.oczCel) << k.cel;
    EXPECT_EQ(m.GetRodzKorekty(), k.oczRodzKorekty) << k.rodzKorekty;
    EXPECT_EQ(m.GetPitD_Kto(), k.oczKto) << k.pitdKto;
    EXPECT_EQ(m.GetPitD_Form(), k.oczForm) << k.pitdForm;
  }
}

TEST_P(PitGLZapis, ASecondLoadAlsoFillsTheBoxesWithoutRecompute) {
  Zestaw();
  // A family whose load writes a box through SetKwota before its closing compute.
  struct Rodzina : TTestPit {
    void Wczytaj(int id) override {
      TPitGL::Wczytaj(id);
      SetKwota(2, 1);
      Oblicz();
    }
  } m;
  m.Wczytaj(kZest);
  EXPECT_EQ(m.ObliczWywolan, 1);
  EXPECT_FALSE(m.Updating());
  m.SetKwota(1, 7);
  EXPECT_EQ(m.ObliczWywolan, 2);
  m.Wczytaj(kZest);
  EXPECT_EQ(m.ObliczWywolan, 3);  // only the closing compute
  EXPECT_EQ(R(m, 16), 10000000 + 10000);
}

TEST_P(PitGLZapis, TheLoadedTaxYearChoosesTheSchemaEdition) {
  Exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB) VALUES (100, 2023, 'PIT-38', '16', 0)");
  TPitGL m(Cechy_Pit38_16);
  EXPECT_EQ(m.GetPlikXsd(), "PIT-38(16).xsd");  // no tax year before the load
  m.Wczytaj(kZest);
  EXPECT_EQ(m.GetPlikXsd(), "PIT-38(16)v2.xsd");
  EXPECT_EQ(m.GetWersjaSchemy(), "2-0E");
  Exec("UPDATE ZESTAW SET ROK = 2022 WHERE ZEST_ID = 100");
  m.Wczytaj(kZest);
  EXPECT_EQ(m.GetPlikXsd(), "PIT-38(16).xsd");
  EXPECT_EQ(m.GetWersjaSchemy(), "1-0E");
  EXPECT_EQ(m.GetKodSystemowy(), "PIT-38 (16)");
}

TEST_P(PitGLZapis, UnchangedSaveWritesNothingAndOneBoxWritesOneRow) {
  Zestaw();
  TTestPit m;
  m.Wczytaj(kZest);
  Sent();
  m.Zapisz();
  auto c = Sent();
  EXPECT_EQ(c.writes(), 0) << "insert " << c.insert << " update " << c.update;

  m.SetKwota(2, 300);  // box 16 follows, but is never stored
  Sent();
  m.Zapisz();
  c = Sent();
  EXPECT_EQ(c.insert, 0);
  EXPECT_EQ(c.update, 2);  // and the form's change stamp, checked and moved on once per save
  EXPECT_EQ(c.del, 0);
  EXPECT_EQ(Scalar("SELECT CAST(KWOTA AS INTEGER) FROM KWOTY WHERE PIT_ID = 100 AND NR_POLA = 2"), 300);
  EXPECT_EQ(Scalar("SELECT CAST(KWOTA AS INTEGER) FROM KWOTY WHERE PIT_ID = 100 AND NR_POLA = 16"), 999);

  // A header text: one column.
  m.SetUrzad("drugi urząd");
  Sent();
  m.Zapisz();
  EXPECT_EQ(Sent().writes(), 2);  // and the form's change stamp, checked and moved on once per save
  EXPECT_EQ(Count("SELECT 1 FROM ZESTAW WHERE URZAD = 'DRUGI URZĄD'"), 1);
}

TEST_P(PitGLZapis, SaveStoresEveryGroupAndReloadsTheSame) {
  Exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB) VALUES (100, 2023, 'PIT-37', '30', 1)");
  TTestPit m;
  m.Wczytaj(kZest);
  m.SetNipPesPod("44051401359");
  m.SetNazwisko(1, "nowak");
  m.SetImie(1, "ewa");
  m.SetDataUr(1, *kalvar::Date::fromYmd(1944, 5, 14));
  m.SetUrzad("urząd");
  m.SetKraj(1, "polska");
  m.SetMiasto(1, "łódź");
  m.SetNazwisko(2, "nowak");
  m.SetKwota(1, Currency::fromRaw(12345));
  m.SetPole(3, recKwota{Currency(), false});
  m.SetPole2(13, recKwota{Currency(4), false});
  m.SetKwota(14, 9);  // load-only: never written
  m.SetRodzKorekty(1, true);
  m.SetZaplSpolPod(recKwota{Currency(50), false});
  m.SetNrKRS("12345");
  m.SetPitD_Form(2, true);
  m.SetWaluta("usd");
  m.SetTytulDolicz("tytuł");
  m.Art29Pod = true;
  m.KdrMal = true;
  m.SetTelefon("123");
  m.Zapisz();

  EXPECT_EQ(Count("SELECT 1 FROM KWOTY WHERE PIT_ID = 100 AND NR_POLA = 14"), 0);
  EXPECT_EQ(Count("SELECT 1 FROM KWOTY WHERE PIT_ID = 100 AND NR_POLA = 3 AND KWOTA = 0"), 1);
  EXPECT_EQ(Count("SELECT 1 FROM KWOTY WHERE PIT_ID = 100 AND NR_POLA = 2 AND KWOTA IS NULL"), 1);
  EXPECT_EQ(Count("SELECT 1 FROM KWOTY WHERE PIT_ID = 100 AND NR_POLA = 13 AND KWOTA = 4"), 1);
  EXPECT_EQ(Count("SELECT 1 FROM ZESTAW WHERE CEL_ZLOZ = 2 AND RODZ_KOREKTY = 1 AND OPP_KRS = '0000012345' "
                  "AND PITD_FORM = 2 AND KDR_MAL = 'T' AND ZAPL_SPOL_POD = 50 AND NAZWISKO_MAL = 'NOWAK'"),
            1);
  EXPECT_EQ(Count("SELECT 1 FROM TEKSTY WHERE PIT_ID = 100 AND NR_POLA = 1550 AND TEKST = 'USD'"), 1);
  EXPECT_EQ(Count("SELECT 1 FROM LOGICZNE WHERE PIT_ID = 100 AND NR_POLA = 1400 AND ZAZN = 'T'"), 1);
  EXPECT_EQ(Count("SELECT 1 FROM LOGICZNE WHERE PIT_ID = 100 AND NR_POLA = 1402"), 0);

  TTestPit n;
  n.Wczytaj(kZest);
  for (int p = 1; p <= 40; ++p) {
    if (!n.KwotaInfo(p).Odczyt || !n.KwotaInfo(p).Zapis) continue;
    EXPECT_EQ(n.GetKwota(p).raw(), m.GetKwota(p).raw()) << p;
    EXPECT_EQ(n.GetPusta(p), m.GetPusta(p)) << p;
  }
  EXPECT_EQ(n.GetKwota2(13).raw(), 40000);
  EXPECT_EQ(n.GetRodzKorekty(), 1);
  EXPECT_EQ(n.GetTytulDolicz(), "TYTUŁ");
  EXPECT_EQ(n.GetTelefon(), "123");
  EXPECT_TRUE(n.Art29Pod);

  // Saving what was just loaded writes nothing.
  Sent();
  n.Zapisz();
  const auto c = Sent();
  EXPECT_EQ(c.writes(), 0) << "insert " << c.insert << " update " << c.update;
}

TEST_P(PitGLZapis, DodajPodatnikaAddsTheTaxpayerOnce) {
  Exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB) VALUES (100, 2023, 'PIT-37', '30', 0)");
  TTestPit m;
  m.Wczytaj(kZest);
  m.SetNipPesPod("44051401359");
  m.SetNazwisko(1, "nowak");
  m.SetImie(1, "ewa");
  m.SetUrzad("urząd");
  m.Zapisz();  // no birth date: not added
  EXPECT_EQ(Count("SELECT 1 FROM PODATNIK"), 0);

  m.SetDataUr(1, *kalvar::Date::fromYmd(1944, 5, 14));
  m.SetKraj(1, "polska");  // no town: the address is not copied
  m.Zapisz();
  EXPECT_EQ(Count("SELECT 1 FROM PODATNIK WHERE NIP_PES_POD = '44051401359' AND NAZWISKO_POD = 'NOWAK' AND "
                  "URZAD = 'URZĄD' AND (KRAJ_POD IS NULL OR KRAJ_POD = '')"),
            1);

  m.SetNazwisko(1, "kowalska");
  m.Zapisz();  // an existing entry is never changed, nor added again
  EXPECT_EQ(Count("SELECT 1 FROM PODATNIK"), 1);
  EXPECT_EQ(Count("SELECT 1 FROM PODATNIK WHERE NAZWISKO_POD = 'NOWAK'"), 1);
}

TEST_P(PitGLZapis, AFailedSaveLeavesTheStoredFormAsItWas) {
  Zestaw();
  TTestPit m;
  m.Wczytaj(kZest);
  m.SetKwota(1, 5);
  m.SetUrzad("inny");
  EXPECT_THROW(TPitGL::ZapiszWJednejTransakcji([&] {
                 m.ZapiszKwoty();
                 m.ZapiszUrzad();
                 throw std::runtime_error("awaria");
               }),
               std::runtime_error);
  EXPECT_EQ(Scalar("SELECT CAST(KWOTA AS INTEGER) FROM KWOTY WHERE PIT_ID = 100 AND NR_POLA = 1"), 1000);
  EXPECT_EQ(Count("SELECT 1 FROM ZESTAW WHERE URZAD = 'PIERWSZY URZĄD SKARBOWY W ŁODZI'"), 1);
}

TEST_P(PitGLZapis, ASetWithoutARowLoadsAsAnEmptyReturn) {
  TTestPit m;
  m.Wczytaj(555);
  EXPECT_EQ(m.GetRodzajPIT(), 0);
  EXPECT_EQ(m.GetRokPodatkowy(), 0);
  EXPECT_EQ(m.Pod().Nazwisko, "");
  EXPECT_TRUE(m.GetPusta(1));
  EXPECT_EQ(m.GetLiczbaPitB(), "");
}

KALVAR_DATABASE_BACKENDS(PitGLZapis);

}  // namespace
