// The common checks of a main return's verification, case by case on a return loaded from a
// complete, valid joint set: each case changes what it tests and lists the exact findings (box,
// label, text) in their order.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <tuple>
#include <vector>

#include "core/Kwota.h"
#include "support/model/TestPit.h"
#include "core/dictionaries/Slowniki.h"
#include "core/dictionaries/defListy.h"
#include "core/dictionaries/rokPliki.h"
#include "support/RecordingMessages.h"
#include "support/StorageFixture.h"

namespace {

// The test version with the header boxes of a real one. Box numbers of the persons: taxpayer
// surname 41 (first name 42, birth date 43), address 50..58; spouse surname 30 (31, 32),
// address 60..68; office 45; account holder 70, bank country 71, IBAN 73, SWIFT 74, currency
// Waluta (72 before the IBAN or 76 after it); source of losses 75; addition title Tytul.
struct TWerPit : TTestPit {
  // Tests the common verification checks of a main return on a model loaded from the complete
  // joint set that SetUp stores. TWerPit overrides the header box numbers, and it exposes the form
  // kind and the currency and addition-title boxes so that a case can move them. Sprawdz builds a
  // fresh model for each case, loads set 1, applies the preparation, clears earlier findings and
  // runs one check. It then compares the error table, as rows of box, label and text in order, and
  // requires that no warning appears. The suite runs once for each database backend.
  std::uint8_t Rodzaj = 8;
  // The currency box is 72, before the IBAN, or 76, after it. -1 stands for a version without a
  // currency box.
  int Waluta = 72;
  // Set to 19 to put the title box before the addition amount box 25, which changes the order of
  // the findings.
  int Tytul = 31;
  std::uint8_t GetRodzaj() const override { return Rodzaj; }
  int nr_Nazwisko_Pod() const override { return 41; }
  int nr_Kraj_Pod() const override { return 50; }
  int nr_Kraj_Mal() const override { return 60; }
  int nr_Urzad() const override { return 45; }
  int nr_KRS() const override { return 26; }
  int nr_Posiad() const override { return 70; }
  int nr_Bank_Kraj() const override { return 71; }
  int nr_Waluta() const override { return Waluta; }
  int nr_IBAN() const override { return 73; }
  int nr_SWIFT() const override { return 74; }
  int nr_Zrodlo_Strat() const override { return 75; }
  int nr_Straty_Mal() const override { return 12; }
  int nr_Doliczenia_Tytul() const override { return Tytul; }
};

using Wiersz = std::tuple<int, std::string, std::string>;

// Flattens the error table into rows so that a whole expected list compares in one assertion.
std::vector<Wiersz> Bledy() {
  std::vector<Wiersz> w;
  for (const TBladWiersz& r : err().BledyTbl.rows()) w.emplace_back(r.NrPola, r.OpisNR, r.OpisBL);
  return w;
}

// Most findings label a box with its own number. Rows whose label differs, such as SWIFT findings
// labelled 73, are written out in full.
Wiersz B(int n, const std::string& tekst) { return {n, std::to_string(n), tekst}; }

const char* const kUrzad = "URZĄD SKARBOWY TESTOWY";

class PitGLWeryfikuj : public StorageTest {
 protected:
  // A skipped backend returns before the database is touched. The office list gets one test entry,
  // which the office checks below match against.
  void SetUp() override {
    StorageTest::SetUp();
    if (IsSkipped()) return;
    UstawKatalogProgramu(KALVAR_DATA_DIR);
    WczytajSlowniki(2023);
    // The program ships no office list (only the ministry's gives office codes): a test entry.
    ListaUrzedow = {{"9999", kUrzad}};
    // Set 1 is a 2023 PIT-37 (30) joint return (SPOSOB 1). It has a complete Polish taxpayer and a
    // spouse abroad, with only a country, a house number and a town, so every case starts from a
    // valid state.
    db().exec(std::string("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, URZAD, NIP_PES_POD, "
                          "NAZWISKO_POD, IMIE_POD, DATAUR_POD, KRAJ_POD, WOJEW_POD, POWIAT_POD, GMINA_POD, "
                          "POSESJA_POD, MIASTO_POD, KOD_POCZT_POD, NIP_PES_MAL, NAZWISKO_MAL, IMIE_MAL, "
                          "DATAUR_MAL, KRAJ_MAL, POSESJA_MAL, MIASTO_MAL) VALUES (1, 2023, 'PIT-37', '30', 1, '") +
              kUrzad +
              "', '44051401359', 'NOWAK', 'ANNA', '1944-05-14', 'POLSKA', 'ŁÓDZKIE', 'ŁÓDŹ', 'ŁÓDŹ', '1', "
              "'ŁÓDŹ', '90-001', '5260250995', 'NOWAK', 'JAN', '1950-01-02', 'NIEMCY', '5', 'BERLIN')");
  }
  // Clears the global office list and the program directory so that later suites see none of this
  // data.
  void TearDown() override {
    ListaUrzedow.clear();
    UstawKatalogProgramu("");
    StorageTest::TearDown();
  }

  struct Przypadek {
    const char* opis;
    std::function<void(TWerPit&)> przygotuj;
    std::function<void(TWerPit&)> sprawdz;
    std::vector<Wiersz> oczekiwane;
  };

  void Sprawdz(const std::vector<Przypadek>& przypadki) {
    for (const Przypadek& p : przypadki) {
      SCOPED_TRACE(p.opis);
      TWerPit m;
      m.Wczytaj(1);
      p.przygotuj(m);
      // Loading and preparation may record findings of their own. Clearing here leaves the table
      // to the check alone.
      ClearBledy();
      p.sprawdz(m);
      EXPECT_EQ(Bledy(), p.oczekiwane);
      EXPECT_TRUE(err().OstrzezTbl.empty());
    }
  }

  kalvar::test::RecordingMessages msg;
};

// A preparation that changes nothing, for cases that check the loaded set as it is.
auto Nic = [](TWerPit&) {};

TEST_P(PitGLWeryfikuj, PersonsAndOffice) {
  auto podatnik = [](TWerPit& m) { m.WeryfikujPodatnika(); };
  auto dane = [](TWerPit& m) { m.WeryfikujDanePod(); };
  auto daneMal = [](TWerPit& m) { m.WeryfikujDaneMal(); };
  auto nipMal = [](TWerPit& m) { m.WeryfikujNipMal(); };
  // The loaded PESEL passes on PIT-37, but Rodzaj 1 makes it a form where only a NIP is valid. The
  // spouse's identifier is reported at box 2. A birth date before serial 0 counts as out of range,
  // and the spouse's findings fall on 30 to 32.
  Sprawdz({
      {"complete taxpayer", Nic, podatnik, {}},
      {"identifier empty", [](TWerPit& m) { m.SetNipPesPod(""); }, podatnik,
       {B(1, "Identyfikator podatkowy nie podany")}},
      {"12 characters on PIT-37", [](TWerPit& m) { m.SetNipPesPod("123456789012"); }, podatnik,
       {B(1, "Nieprawidłowy identyfikator podatkowy")}},
      {"a valid PESEL where only a NIP serves", [](TWerPit& m) { m.Rodzaj = 1; }, podatnik,
       {B(1, "Nieprawidłowy NIP")}},
      {"spouse's identifier invalid", [](TWerPit& m) { m.SetNipPesMal("5260250994"); }, nipMal,
       {B(2, "Nieprawidłowy identyfikator podatkowy")}},
      {"spouse's identifier valid", Nic, nipMal, {}},
      {"names and birth date missing",
       [](TWerPit& m) {
         m.SetNazwisko(1, "");
         m.SetImie(1, "");
         m.SetDataUr(1, kalvar::Date());
       },
       dane,
       {B(41, "Nazwisko podatnika nie podane"), B(42, "Imię podatnika nie podane"),
        B(43, "Data urodzenia podatnika nie podana")}},
      {"birth date before 1899-12-30", [](TWerPit& m) { m.SetDataUr(1, kalvar::Date::fromSerial(-1)); }, dane,
       {B(43, "Data urodzenia podatnika poza zakresem")}},
      {"spouse's data missing",
       [](TWerPit& m) {
         m.SetNazwisko(2, "");
         m.SetImie(2, "");
         m.SetDataUr(2, kalvar::Date::fromSerial(-5));
       },
       daneMal,
       {B(30, "Nazwisko małżonka nie podane"), B(31, "Imię małżonka nie podane"),
        B(32, "Data urodzenia małżonka poza zakresem")}},
      {"office empty", [](TWerPit& m) { m.SetUrzad(""); }, podatnik, {B(45, "Nazwa urzędu skarbowego nie podana")}},
      {"office not on the list", [](TWerPit& m) { m.SetUrzad("URZĄD NIEZNANY"); }, podatnik,
       {B(45, "Nazwa urzędu niezgodna z wykazem MF - zeznania nie da się wysłać elektronicznie")}},
  });
  // A model that was never loaded has no taxpayer country code.
  EXPECT_EQ(TWerPit().GetKodKrajuPod(), "");
}

TEST_P(PitGLWeryfikuj, Addresses) {
  auto adres = [](TWerPit& m) { m.WeryfikujAdresPod(); };
  auto adresMal = [](TWerPit& m) { m.WeryfikujAdresMal(); };
  // With SetSposob(2) each filled spouse field, meaning country 60, house 65 and town 67, is
  // reported with this text.
  const char* const wdowa = "Tej pozycji nie wypełnia się - sposób opodatkowania przewidziany dla wdów i wdowców";
  // Taxpayer fields are checked in box order 50 to 58. A foreign country turns each filled Polish
  // administrative field into a finding, and an empty country stops every further check. An empty
  // spouse address is accepted on the joint set but reported at 60 once SetSposob(0) applies.
  Sprawdz({
      {"Polish address without street and flat", Nic, adres, {}},
      {"Polish address with its fields wrong or missing",
       [](TWerPit& m) {
         m.SetWojew(1, "MAZURY");
         m.SetPowiat(1, "");
         m.SetGmina(1, "");
         m.SetPosesja(1, "");
         m.SetMiasto(1, "");
         m.SetKodPoczt(1, "90001");
       },
       adres,
       {B(51, "Nieprawidłowa nazwa województwa"), B(52, "Nazwa powiatu nie podana"), B(53, "Nazwa gminy nie podana"),
        B(55, "Numer domu nie podany"), B(57, "Nazwa miejscowości nie podana"),
        B(58, "Nieprawidłowy numer kod pocztowego")}},
      {"voivodeship and postal code empty",
       [](TWerPit& m) {
         m.SetWojew(1, "");
         m.SetKodPoczt(1, "");
       },
       adres, {B(51, "Nazwa województwa nie podana"), B(58, "Kod pocztowy nie podany")}},
      {"the same address abroad", [](TWerPit& m) { m.SetKraj(1, "NIEMCY"); }, adres,
       {B(51, "Nie należy podawać nazwy województwa w adresie zagranicznym"),
        B(52, "Nie należy podawać nazwy powiatu w adresie zagranicznym"),
        B(53, "Nie należy podawać nazwy gminy w adresie zagranicznym")}},
      {"a country not on the list",
       [](TWerPit& m) {
         m.SetKraj(1, "ATLANTYDA");
         m.SetWojew(1, "");
         m.SetPowiat(1, "");
         m.SetGmina(1, "");
         m.SetMiasto(1, "");
       },
       adres,
       {B(50, "Nazwa kraju niezgodna z wykazem MF - zeznania nie da się wysłać elektronicznie"),
        B(57, "Nazwa miejscowości nie podana")}},
      {"no country: nothing else is checked",
       [](TWerPit& m) {
         m.SetKraj(1, "");
         m.SetMiasto(1, "");
       },
       adres, {B(50, "Nazwa kraju nie podana")}},
      {"spouse abroad", Nic, adresMal, {}},
      {"spouse abroad with a voivodeship", [](TWerPit& m) { m.SetWojew(2, "ŁÓDZKIE"); }, adresMal,
       {B(61, "Nie należy podawać nazwy województwa w adresie zagranicznym")}},
      {"joint return, spouse's address empty",
       [](TWerPit& m) {
         m.SetKraj(2, "");
         m.SetPosesja(2, "");
         m.SetMiasto(2, "");
       },
       adresMal, {}},
      {"individual return, spouse's address empty",
       [](TWerPit& m) {
         m.SetSposob(0);
         m.SetKraj(2, "");
         m.SetPosesja(2, "");
         m.SetMiasto(2, "");
       },
       adresMal, {B(60, "Nazwa kraju nie podana")}},
      {"widow with the spouse's town only",
       [](TWerPit& m) {
         m.SetSposob(2);
         m.SetKraj(2, "");
         m.SetPosesja(2, "");
       },
       adresMal, {B(67, wdowa)}},
      {"widow with the whole foreign address", [](TWerPit& m) { m.SetSposob(2); }, adresMal,
       {B(60, wdowa), B(65, wdowa), B(67, wdowa)}},
  });
}

TEST_P(PitGLWeryfikuj, PublicBenefitSectionAndItsRemark) {
  auto opp = [](TWerPit& m) { m.WeryfikujOPP(); };
  // Fills the KRS number, the requested amount in box 23 and the tax due in box 20, all as raw
  // ten-thousandths.
  auto z = [](const char* krs, std::int64_t kwota, std::int64_t podatek) {
    return [=](TWerPit& m) {
      m.SetNrKRS(krs);
      m.SetKwota(23, Currency::fromRaw(kwota));
      m.SetKwota(20, Currency::fromRaw(podatek));
    };
  };
  // The cap is 1.5 percent of tax due: 1.50 of 100.00 passes and 1.60 fails. A five-digit KRS and
  // a zero-padded ten-digit one pass, and one with a letter fails.
  Sprawdz({
      {"not used", Nic, opp, {}},
      {"consent alone", [](TWerPit& m) { m.OppZgoda = true; }, opp,
       {B(26, "Numer KRS nie podany"), B(23, "Wnioskowana kwota nie podana")}},
      {"1.50 of tax due 100.00", z("12345", 15000, 1000000), opp, {}},
      {"1.60 of tax due 100.00", z("0000012345", 16000, 1000000), opp,
       {B(23, "Wnioskowana kwota przekracza kwotę możliwego odliczenia")}},
      {"KRS with a letter", z("12345A", 10000, 1000000), opp, {B(26, "Błędny numer KRS")}},
  });

  TWerPit m;
  m.Wczytaj(1);
  m.SetKwota(23, 1);
  // SprawdzKwotaOPP fills the remark, not the error table. Before box 20 is set, any requested
  // amount gives code 255 and the text saying no request can be made.
  m.SprawdzKwotaOPP();
  EXPECT_EQ(m.UwagaKwotaOPP.UwagaKod, 255);
  EXPECT_TRUE(m.UwagaKwotaOPP.UwagaFlaga);
  EXPECT_EQ(m.UwagaKwotaOPP.Uwaga, "Nie można wnioskować o przekazanie\r1,5% podatku należnego");
  m.SetKwota(20, 100);
  m.SetKwota(23, Currency::fromRaw(16000));
  m.SprawdzKwotaOPP();
  // With tax due 100.00, a request of 1.60 names the allowed 1,50 zł. A request of 1.50 clears the
  // code, the text and the flag.
  EXPECT_EQ(m.UwagaKwotaOPP.Uwaga, "Wnioskowana kwota przekracza kwotę\rmożliwą do przekazania [ 1,50 zł ]");
  m.SetKwota(23, Currency::fromRaw(15000));
  m.SprawdzKwotaOPP();
  EXPECT_EQ(m.UwagaKwotaOPP.UwagaKod, 0);
  EXPECT_EQ(m.UwagaKwotaOPP.Uwaga, "");
  EXPECT_FALSE(m.UwagaKwotaOPP.UwagaFlaga);
}

TEST_P(PitGLWeryfikuj, BankAccountWithTheCurrencyBeforeOrAfterTheIban) {
  auto rach = [](TWerPit& m) { m.WeryfikujRachunek(); };
  const Wiersz walutaPusta = B(72, "Waluta, w której prowadzony jest rachunek nie podana");
  const Wiersz walutaPo = B(76, "Waluta, w której prowadzony jest rachunek nie podana");
  const Wiersz swiftBrak{74, "73", "Kod SWIFT nie podany"};
  // The currency finding lands on the box that nr_Waluta names, before or after the IBAN finding
  // to match. A Polish bank country, a wrong currency code, a wrong IBAN and a malformed SWIFT
  // each give a finding. A SWIFT without a country is reported at 71, and with no currency box the
  // currency finding goes to -1.
  Sprawdz({
      {"no bank data", Nic, rach, {}},
      {"holder alone, currency box first", [](TWerPit& m) { m.SetPosiad("ANNA NOWAK"); }, rach,
       {walutaPusta, B(73, "Numer IBAN nie podany")}},
      {"foreign bank without SWIFT, currency box after the IBAN",
       [](TWerPit& m) {
         m.Waluta = 76;
         m.SetPosiad("ANNA NOWAK");
         m.SetBankKraj("NIEMCY");
         m.SetIBAN("DE89370400440532013000");
       },
       rach, {swiftBrak, walutaPo}},
      {"everything wrong",
       [](TWerPit& m) {
         m.SetBankKraj("POLSKA");
         m.SetWaluta("XYZ");
         m.SetIBAN("PL00109010140000071219812874");
         m.SetSWIFT("ab");
       },
       rach,
       {B(70, "Należy podać imię i nazwisko posiadacza rachunku"),
        B(71, "Pole wypełnić wyłącznie, gdy wskazano rachunek zagraniczny"), B(72, "Nieprawidłowy kod waluty"),
        B(73, "Nieprawidłowy numer IBAN"), Wiersz{74, "73", "Nieprawidłowy kod SWIFT"}}},
      {"SWIFT alone",
       [](TWerPit& m) {
         m.SetPosiad("ANNA NOWAK");
         m.SetWaluta("EUR");
         m.SetIBAN("DE89370400440532013000");
         m.SetSWIFT("DEUTDEFF");
       },
       rach, {B(71, "Nazwa kraju nie podana")}},
      {"no currency box", [](TWerPit& m) {
         m.Waluta = -1;
         m.SetPosiad("ANNA NOWAK");
         m.SetIBAN("PL61109010140000071219812874");
       },
       rach, {B(-1, "Waluta, w której prowadzony jest rachunek nie podana")}},
  });
}

TEST_P(PitGLWeryfikuj, LossesAdditionReliefCostsTicksAndPitO) {
  auto straty = [](TWerPit& m) { m.WeryfikujStraty(); };
  auto dolicz = [](TWerPit& m) { m.WeryfikujDoliczenie(); };
  const char* const wiecej = "Należy podać kwotę większą od 0";
  // Losses need both a source in 75 and an amount above 0 in 24. The spouse's box 12 is checked
  // only on the joint return, where it also wants the source. Addition findings follow box order.
  Sprawdz({
      {"losses: source without amount", [](TWerPit& m) { m.SetZrodloStrat(1, "NAJEM"); }, straty,
       {B(24, wiecej)}},
      {"losses: amount without source", [](TWerPit& m) { m.SetKwota(24, 10); }, straty,
       {B(75, "Źródło strat nie podane")}},
      {"spouse's losses on an individual return",
       [](TWerPit& m) {
         m.SetSposob(0);
         m.SetKwota(12, 0);
       },
       straty, {}},
      {"spouse's losses on a joint return", [](TWerPit& m) { m.SetKwota(12, 0); }, straty, {B(75, "Źródło strat nie podane"), B(12, wiecej)}},
      {"addition: amount box first", [](TWerPit& m) { m.SetKwota(25, 0); }, dolicz,
       {B(25, "Kwota doliczenia musi być większa od 0"), B(31, "Tytuł doliczenia nie podany")}},
      {"addition: title box first",
       [](TWerPit& m) {
         m.Tytul = 19;
         m.SetKwota(25, 0);
       },
       dolicz, {B(19, "Tytuł doliczenia nie podany"), B(25, "Kwota doliczenia musi być większa od 0")}},
      {"addition complete",
       [](TWerPit& m) {
         m.SetTytulDolicz("ZWROT");
         m.SetKwota(25, 5);
       },
       dolicz, {}},
      {"relief costs above revenue",
       [](TWerPit& m) {
         // Box 1 set makes the relief apply: costs of 100.0001 in box 3 against revenue of 100 in
         // box 2 are too high. With box 1 at 0 the costs are not checked.
         m.SetKwota(1, 1);
         m.SetKwota(2, 100);
         m.SetKwota(3, Currency::fromRaw(1000001));
       },
       [](TWerPit& m) { m.WeryfikujKosztyUlgi(1, 2, 3); },
       {B(3, "Koszty nie mogą być większe niż przychód opodatkowany [Ulga dla ...]")}},
      {"relief costs while its box is 0",
       [](TWerPit& m) { m.SetKwota(3, 1000); }, [](TWerPit& m) { m.WeryfikujKosztyUlgi(1, 2, 3); }, {}},
      {"amount without its tick", [](TWerPit& m) { m.SetKwota(21, 5); },
       [](TWerPit& m) { m.WeryfikujKwadratKwota(20, false, 0); },
       {B(20, "Gdy wypełniana jest poz. 21 należy zaznaczyć kwadrat w poz. 20")}},
      {"tick without its amount", Nic, [](TWerPit& m) { m.WeryfikujKwadratKwota(20, true, 0); },
       {B(21, "Gdy zaznaczono kwadrat w poz. 20 należy podać kwotę w poz. 21")}},
      {"tick with the amount elsewhere", [](TWerPit& m) { m.SetKwota(5, 1); },
       [](TWerPit& m) { m.WeryfikujKwadratKwota(20, true, 5); }, {}},
      {"tick needing PIT/O", Nic,
       [](TWerPit& m) {
         m.WeryfikujPitO(33, true);
         m.WeryfikujPitO(34, false);
       },
       {B(33, "Gdy zaznaczono kwadrat w poz. 33 do zeznania należy dołączyć PIT/O")}},
  });
}

TEST_P(PitGLWeryfikuj, AttachmentCombinationsComeFirstWithoutABox) {
  // Every attachment that needs PIT/B or PIT/D is present while those are not; PITO = 1 gives the
  // set a PIT/O.
  db().exec("UPDATE ZESTAW SET PITBR_POD = 1, PITZ_POD = 'T', PITSE_MAL = 1, PIT2K = 'T', PITO = 1 WHERE ZEST_ID = 1");
  TWerPit m;
  m.Wczytaj(1);
  // Stale findings from an earlier verification, which WeryfikujStart must clear from both tables.
  AddBlad(TBlad{.NrPola = 9, .OpisNR = "9", .OpisBL = "z poprzedniej weryfikacji"});
  AddOstrzez(TBlad{.NrPola = 9, .OpisNR = "9", .OpisBL = "z poprzedniej weryfikacji"});
  m.WeryfikujStart();
  m.WeryfikujPitO(33, true);  // the set has a PIT/O
  EXPECT_TRUE(err().OstrzezTbl.empty());
  // Attachment findings carry box 0 and no label.
  EXPECT_EQ(Bledy(), (std::vector<Wiersz>{{0, "", "Gdy składany jest PIT/BR do zestawu należy dołączyć PIT/B "},
                                          {0, "", "Gdy składany jest PIT/Z do zestawu należy dołączyć PIT/B "},
                                          {0, "", "Gdy składany jest PIT/SE do zestawu należy dołączyć PIT/B "},
                                          {0, "", "Gdy składany jest PIT-2K do zestawu należy dołączyć PIT/D "}}));

  // Adding PIT/B for both spouses and PIT/D satisfies every combination, so no error remains.
  db().exec("UPDATE ZESTAW SET PITB_POD = 1, PITB_MAL = 1, PITD = 'T' WHERE ZEST_ID = 1");
  m.Wczytaj(1);
  m.WeryfikujStart();
  EXPECT_TRUE(err().BledyTbl.empty());
}

// A negative amount in a typed box that holds none is an error at its box, whether typed or
// stored by older data, after the attachments' findings; computed boxes, boxes of the spouse
// who does not file with the taxpayer and value types with ranges of their own are no such
// finding. The typed part of a double box is what counts.
TEST_P(PitGLWeryfikuj, NegativeAmountsInTypedBoxesAreNamedAtTheirBoxes) {
  const std::string ujemna = kKwotaUjemna;
  auto ujemne = [](TWerPit& m) { m.WeryfikujUjemne(); };
  Sprawdz({
      {"none", Nic, ujemne, {}},
      {"typed amounts of every amount type",
       [](TWerPit& m) {
         // Percent box 8 takes no negative value, so only the typed amount boxes 1, 6 and 7 are
         // named. Computed boxes that go negative are not.
         m.SetKwota(1, -5);  // computed 15 = 2 x 1 and 16 = 1 + 2 go negative too
         m.SetKwota(6, -1);
         m.SetKwota(7, -2);
         m.SetKwota(8, -3);  // a percent below 0 is not taken at all
         m.SetKwota(2, 0);
       },
       ujemne, {B(1, ujemna), B(6, ujemna), B(7, ujemna)}},
      {"the spouse's box, jointly", [](TWerPit& m) { m.SetKwota(11, -4); }, ujemne, {B(11, ujemna)}},
      {"the spouse's box, individually",
       [](TWerPit& m) {
         m.SetKwota(11, -4);
         m.SetSposob(0);
       },
       ujemne, {}},
      {"the typed part of a double box", [](TWerPit& m) { m.SetKwota2(13, -6); }, ujemne, {B(13, ujemna)}},
      {"a double box whose total alone is negative", [](TWerPit& m) { m.SetKwota(3, -9); }, ujemne, {B(3, ujemna)}},
  });
  // Stored so, it loads as stored and the common start of every verification names it.
  db().exec("INSERT INTO KWOTY (PIT_ID, NR_POLA, KWOTA) VALUES (1, 2, -7)");
  TWerPit m;
  m.Wczytaj(1);
  // Stored -7 loads unchanged: loading does not apply the setter's rules.
  EXPECT_EQ(m.GetKwota(2).raw(), Currency(-7).raw());
  m.WeryfikujStart();
  EXPECT_EQ(Bledy(), std::vector<Wiersz>{B(2, ujemna)});
}

// Instantiates the parameterised suite for each database backend.
KALVAR_DATABASE_BACKENDS(PitGLWeryfikuj);

}  // namespace
