/*
 * Checks the dictionaries. File names are built per tax year under the program folder. Code lists
 * of countries, EU countries, tax offices, special branches and currencies are read from XSD files
 * into process-wide CodeLists, and dic() tables are filled alongside them. The OPP organisation
 * list comes from CSV, and first names and voivodeships are read too. Lookups trim and ignore
 * case. A missing file gives a warning and leaves a list untouched. A broken file throws
 * CodeListError and stops the load at that file.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/dictionaries/Slowniki.h"
#include "core/checks/NumeryPol.h"
#include "core/dictionaries/defListy.h"
#include "core/dictionaries/dicModule.h"
#include "core/dictionaries/rokPliki.h"
#include "platform/xml/XmlRead.h"
#include "support/HostileXml.h"
#include "support/RecordingMessages.h"

namespace fs = std::filesystem;
using kalvar::CodeEntry;
using kalvar::CodeList;
using kalvar::test::RecordingMessages;

namespace {

// The fixture root comes from the build as KALVAR_TEST_FIXTURES.
const std::string Fixtures = std::string(KALVAR_TEST_FIXTURES) + "/slowniki/";
// Program is a program folder laid out with its own Pliki_XSD and Pliki_CSV subfolders.
const std::string Program = Fixtures + "program/";

// Every test starts from empty process-wide lists and tables and puts the program folder back.
class Dictionaries : public ::testing::Test {
protected:
  void SetUp() override { Reset(); }
  // Setting the folder to "" puts back the default, which is the executable's folder.
  void TearDown() override {
    Reset();
    UstawKatalogProgramu("");
  }
  // Clears the six code lists, the OPP list and five dic() tables, and removes any after-load OPP
  // hook.
  static void Reset() {
    for (CodeList* l : {&ListaKrajow, &ListaKrajowZagr, &ListaKrajowUE, &ListaUrzedow, &ListaDzialowSpec,
                        &ListaWalut})
      l->clear();
    ListaOrgOPP.Clear();
    Tdic& d = dic();
    d.Kraje.emptyTable();
    d.KrajeZagr.emptyTable();
    d.KrajeUE.emptyTable();
    d.Wojew.emptyTable();
    d.Imiona.emptyTable();
    // An empty hook undoes the counting hook set in FixtureListsAndLookUps.
    UstawPoWczytaniuOPP({});
  }
  // Gives the countries list minus every entry coded "PL". The foreign countries list is expected
  // to equal it, in the same order.
  static CodeList WithoutPL(const CodeList& l) {
    CodeList out;
    for (const auto& e : l)
      if (e.Kod != "PL") out.push_back(e);
    return out;
  }
};

TEST_F(Dictionaries, FileNamesPerTaxYear) {
  UstawKatalogProgramu("/opt/kalvar");
  // A trailing slash is added to the folder as given.
  EXPECT_EQ(KatalogProgramu(), "/opt/kalvar/");
  EXPECT_EQ(PlikKrajow(2021), "/opt/kalvar/Pliki_XSD/KodyKrajow_v9-0E.xsd");
  EXPECT_EQ(PlikKrajow(2022), "/opt/kalvar/Pliki_XSD/KodyKrajow_v12-0E.xsd");
  EXPECT_EQ(PlikKrajow(2023), "/opt/kalvar/Pliki_XSD/KodyKrajow_v13-0E.xsd");
  // A year without such a file gives just the folder path. Loading that path later counts as a
  // missing file.
  EXPECT_EQ(PlikKrajowUE(2021), "/opt/kalvar/Pliki_XSD/");
  EXPECT_EQ(PlikKrajowUE(2022), "/opt/kalvar/Pliki_XSD/KodyKrajowUE_v3-0E.xsd");
  EXPECT_EQ(PlikUrzedow(2021), "/opt/kalvar/Pliki_XSD/KodyUrzedowSkarbowychExWUS_v8-0E.xsd");
  EXPECT_EQ(PlikDzialowSpec(2024), "/opt/kalvar/Pliki_XSD/");
  EXPECT_EQ(PlikWalut(2020), "/opt/kalvar/Pliki_XSD/KodyWalut_v1-0E.xsd");
  EXPECT_EQ(PlikOPP(2022), "/opt/kalvar/Pliki_CSV/ListaOPP_2022.csv");
  EXPECT_EQ(PlikOPP(2020), "/opt/kalvar/Pliki_CSV/");
  EXPECT_EQ(PlikImion(), "/opt/kalvar/Imiona.txt");
  UstawKatalogProgramu("");
  // By default the program folder is the folder of the running executable.
  EXPECT_EQ(fs::path(KatalogProgramu()), fs::canonical("/proc/self/exe").parent_path() / "");
}

TEST_F(Dictionaries, ShippedFilesOf2023FillTheLists) {
  RecordingMessages messages;
  UstawKatalogProgramu(KALVAR_DATA_DIR);
  // Loads every code list and the OPP list of 2023 from the files shipped in KALVAR_DATA_DIR.
  WczytajSlowniki(2023);
  WczytajWojew();
  WczytajImiona();
  // On failure, the last message text is printed.
  EXPECT_TRUE(messages.empty()) << (messages.empty() ? "" : messages.last().text);

  EXPECT_EQ(ListaKrajow.size(), 249u);
  EXPECT_EQ(ListaKrajowZagr, WithoutPL(ListaKrajow));
  EXPECT_EQ(ListaKrajowUE.size(), 27u);
  EXPECT_GT(ListaWalut.size(), 150u);
  EXPECT_GE(ListaOrgOPP.Count(), 1u);
  EXPECT_EQ(dic().Kraje.recordCount(), 249u);
  // The foreign countries table has 248 rows, one fewer than the 249 countries, because Poland is
  // left out.
  EXPECT_EQ(dic().KrajeZagr.recordCount(), 248u);
  EXPECT_EQ(dic().KrajeUE.recordCount(), 27u);
  EXPECT_EQ(dic().Wojew.recordCount(), 16u);
  EXPECT_GT(dic().Imiona.recordCount(), 200u);
  // The ministry's list of tax offices without the specialised ones.
  EXPECT_EQ(ListaUrzedow.size(), 379u);
  EXPECT_EQ(NazwaUrzedu("0202"), "URZĄD SKARBOWY W BOLESŁAWCU");
  // The name is matched after trimming and without regard to case, including Polish capitals.
  EXPECT_EQ(KodUrzedu(" urząd skarbowy w wysokiem mazowieckiem"), "2013");
  // A specialised office is missing from the list, so its name gives an empty code.
  EXPECT_EQ(KodUrzedu("PIERWSZY MAZOWIECKI URZĄD SKARBOWY W WARSZAWIE"), "");
  // Every code has four characters. None ends in 71 or 72, and 1436 and 1473 are absent.
  for (const auto& u : ListaUrzedow) {
    EXPECT_EQ(u.Kod.size(), 4u) << u.Kod;
    EXPECT_NE(u.Kod.substr(2), "71") << u.Nazwa;
    EXPECT_NE(u.Kod.substr(2), "72") << u.Nazwa;
    EXPECT_NE(u.Kod, "1436");
    EXPECT_NE(u.Kod, "1473");
  }
  // The special branches, each with its unit of measure.
  ASSERT_EQ(ListaDzialowSpec.size(), 46u);
  EXPECT_EQ(ListaDzialowSpec[0], (CodeEntry{"01", "SZKLARNIE OGRZEWANE – ROŚLINY OZDOBNE", "m2"}));
  EXPECT_EQ(ListaDzialowSpec[44], (CodeEntry{"84", "PSY RASOWE", "szt."}));
  for (const auto& d : ListaDzialowSpec) {
    EXPECT_EQ(d.Kod.size(), 2u) << d.Kod;
    EXPECT_FALSE(d.Nazwa.empty()) << d.Kod;
    EXPECT_FALSE(d.Jednostka.empty()) << d.Kod;
  }

  // Country lookups trim the name and ignore case.
  EXPECT_EQ(KodKraju("  polska "), "PL");
  EXPECT_EQ(KodKraju("niemcy"), "DE");
  EXPECT_EQ(KodKraju("Wielka Brytania"), "GB");
  EXPECT_EQ(KodKraju("Węgry"), "HU");
  EXPECT_EQ(KodKraju(""), "");
  // The foreign countries lookup does not find Poland.
  EXPECT_EQ(KodKrajuZagr("POLSKA"), "");
  // Names as the ministry's lists write them, so a name stored from this edition still finds
  // its code once the ministry's file replaces it.
  EXPECT_EQ(KodKraju("republika czeska"), "CZ");
  EXPECT_EQ(KodKrajuUE("republika czeska"), "CZ");
  EXPECT_EQ(KodKrajuUE("Niderlandy (Holandia)"), "NL");
  EXPECT_EQ(KodKraju("Stany Zjednoczone Ameryki"), "US");
  EXPECT_EQ(KodKrajuUE("NORWEGIA"), "");
  EXPECT_EQ(NazwaOPP("0000030897"), "FUNDACJA WIELKA ORKIESTRA ŚWIĄTECZNEJ POMOCY");
  // The currency check ignores case.
  EXPECT_TRUE(SprawdzWalute("eur"));
}

TEST_F(Dictionaries, ShippedOrganisationsAndNamesAreCp1250) {
  UstawKatalogProgramu(KALVAR_DATA_DIR);
  RecordingMessages messages;
  for (int year : {2021, 2022, 2023}) {
    // Each year's CSV is read and checked: every KRS has ten characters, and names and towns are
    // non-empty.
    ListaOrgOPP.Wczytaj(PlikOPP(year));
    ASSERT_GE(ListaOrgOPP.Count(), 1u) << year;
    for (std::size_t i = 0; i < ListaOrgOPP.Count(); ++i) {
      EXPECT_EQ(ListaOrgOPP.GetKRS(i).size(), 10u);
      EXPECT_FALSE(ListaOrgOPP.GetNazwa(i).empty());
      EXPECT_FALSE(ListaOrgOPP.GetMiasto(i).empty());
    }
  }
  EXPECT_TRUE(messages.empty());
  WczytajImiona();
  bool found = false;
  for (const auto& r : dic().Imiona.rows())
    if (r.Imie == "MAŁGORZATA") found = r.Plec == "K";
  EXPECT_TRUE(found);
}

TEST_F(Dictionaries, AYearWithoutFilesWarnsOncePerFileAndKeepsTheLists) {
  UstawKatalogProgramu(KALVAR_DATA_DIR);
  {
    // This recorder only silences the messages of the 2023 load.
    RecordingMessages quiet;
    WczytajSlowniki(2023);
  }
  const CodeList krajow = ListaKrajow, ue = ListaKrajowUE, walut = ListaWalut;
  const std::size_t opp = ListaOrgOPP.Count();

  RecordingMessages messages;
  // 2024 has no files. Every one of the six lists warns once, five times for XSD and once for CSV.
  // Each path is the bare folder followed by a space.
  WczytajSlowniki(2024);
  const std::string xsd = std::string(KALVAR_DATA_DIR) + "/Pliki_XSD/";
  const std::string csv = std::string(KALVAR_DATA_DIR) + "/Pliki_CSV/";
  const std::vector<std::string> expected = {"Brak pliku: " + xsd + " ", "Brak pliku: " + xsd + " ",
                                             "Brak pliku: " + xsd + " ", "Brak pliku: " + xsd + " ",
                                             "Brak pliku: " + xsd + " ", "Brak pliku: " + csv + " "};
  EXPECT_EQ(messages.texts(), expected);
  for (const auto& m : messages.messages()) EXPECT_EQ(m.kind, kalvar::MessageKind::Warning);
  // Each list still holds its 2023 content, and the countries table matches the countries list.
  EXPECT_EQ(ListaKrajow, krajow);
  EXPECT_EQ(ListaKrajowZagr, WithoutPL(krajow));
  EXPECT_EQ(ListaKrajowUE, ue);
  EXPECT_EQ(ListaWalut, walut);
  EXPECT_EQ(ListaOrgOPP.Count(), opp);
  EXPECT_EQ(dic().Kraje.recordCount(), krajow.size());
}

TEST_F(Dictionaries, Loading2022After2023) {
  UstawKatalogProgramu(Program);
  RecordingMessages messages;
  WczytajSlowniki(2023);
  // The fixture's 2023 list has five countries. The 2022 list replaces it with three rather than
  // adding to it.
  ASSERT_EQ(ListaKrajow.size(), 5u);
  WczytajSlowniki(2022);
  const CodeList y2022 = {{"CZ", "CZECHY"}, {"PL", "POLSKA"}, {"DE", "NIEMCY"}};
  EXPECT_EQ(ListaKrajow, y2022);
  // The foreign list drops "PL" and keeps the order, so "DE" is the second table row.
  EXPECT_EQ(ListaKrajowZagr, (CodeList{{"CZ", "CZECHY"}, {"DE", "NIEMCY"}}));
  ASSERT_EQ(dic().KrajeZagr.recordCount(), 2u);
  EXPECT_EQ(dic().KrajeZagr[1].Kod, "DE");
  // The OPP list is replaced too, by the 2022 file's single organisation.
  EXPECT_EQ(ListaOrgOPP.Count(), 1u);
  EXPECT_EQ(NazwaOPP("0000099999"), "JEDYNA");
  EXPECT_TRUE(messages.empty());
}

TEST_F(Dictionaries, FixtureListsAndLookUps) {
  UstawKatalogProgramu(Program);
  RecordingMessages messages;
  int refills = 0;
  // The hook runs once after each OPP load.
  UstawPoWczytaniuOPP([&] { ++refills; });
  WczytajSlowniki(2023);
  EXPECT_EQ(refills, 1);
  EXPECT_TRUE(messages.empty());

  // The tables keep whole names too: completion from them must give a name the list knows.
  EXPECT_EQ(ListaKrajow[3].Nazwa, "DEMOKRATYCZNA REPUBLIKA KONGA");
  EXPECT_EQ(dic().Kraje[3].Nazwa, "DEMOKRATYCZNA REPUBLIKA KONGA");
  EXPECT_EQ(KodKraju(dic().Kraje[3].Nazwa), "CD");
  // A character the database cannot store becomes "?".
  EXPECT_EQ(ListaKrajow[4].Nazwa, "ZNAK SPOZA 1250 ?");

  EXPECT_EQ(KodKraju("demokratyczna republika konga"), "CD");
  EXPECT_EQ(KodUrzedu("  urząd testowy w testowie "), "0000");
  EXPECT_EQ(NazwaUrzedu(" 0000 "), "URZĄD TESTOWY W TESTOWIE");
  // "1471" is not in the fixture's office list.
  EXPECT_EQ(NazwaUrzedu("1471"), "");
  // A second documentation of an entry is its unit; an entry without one has none.
  EXPECT_EQ(ListaDzialowSpec, (CodeList{{"1", "DZIAŁ TESTOWY", ""}, {"81", "DZIAŁ Z JEDNOSTKĄ", "rodzina"}}));
  // Codes are kept as written ("1", not "01"), and the lookup trims " 1".
  EXPECT_EQ(NazwaDzialuSpec(" 1"), "DZIAŁ TESTOWY");
  EXPECT_EQ(NazwaDzialuSpec("2"), "");
  EXPECT_EQ(NazwaDzialuSpec(""), "");
  EXPECT_EQ(NazwaOPP(""), "");
}

TEST_F(Dictionaries, OrganisationsFileEdges) {
  RecordingMessages messages;
  // The list is read from an explicit path, with no program folder involved.
  ListaOrgOPP.Wczytaj(Program + "Pliki_CSV/ListaOPP_2023.csv");
  EXPECT_TRUE(messages.empty());
  // Header, the line without ";" and the empty last line add nothing.
  ASSERT_EQ(ListaOrgOPP.Count(), 3u);
  EXPECT_EQ(ListaOrgOPP.GetKRS(0), "0000012345");
  EXPECT_EQ(ListaOrgOPP.GetNazwa(0), "ORGANIZACJA ŁĄCZNA");
  EXPECT_EQ(ListaOrgOPP.GetWojew(0), "MAŁOPOLSKIE");
  EXPECT_EQ(ListaOrgOPP.GetMiasto(0), "KRAKÓW");
  // Fields are taken unchanged; the town runs past further separators.
  EXPECT_EQ(ListaOrgOPP.GetKRS(1), "0000000007");
  // Spaces and quotes stay inside the field.
  EXPECT_EQ(ListaOrgOPP.GetNazwa(1), " \"CYTAT\" ");
  // The town takes the rest of the line, including any further ";".
  EXPECT_EQ(ListaOrgOPP.GetMiasto(1), "ŻORY;dalej;i dalej");
  // A short line: the fields whose separators are missing are empty.
  EXPECT_EQ(ListaOrgOPP.GetKRS(2), "0000000042");
  EXPECT_EQ(ListaOrgOPP.GetNazwa(2), "");
  EXPECT_EQ(ListaOrgOPP.GetMiasto(2), "");
  EXPECT_EQ(ListaOrgOPP.NazwaWgKRS("0000012345"), "ORGANIZACJA ŁĄCZNA");
  // The KRS lookup is exact: "12345" does not match "0000012345".
  EXPECT_EQ(ListaOrgOPP.NazwaWgKRS("12345"), "");
  // An index past the end throws std::out_of_range.
  EXPECT_THROW(ListaOrgOPP.GetKRS(3), std::out_of_range);

  // The town is cut to 80 characters.
  kalvar::OppLine line;
  // The town is the eighth field, after seven separators. Its 81 characters are cut to 80: 79 "x"
  // plus "ą", counted in characters.
  ASSERT_TRUE(kalvar::parseOppLine("1;2;3;4;5;6;7;" + std::string(79, 'x') + "ąę", line));
  EXPECT_EQ(line.miasto, std::string(79, 'x') + "ą");
  // A line with no ";" is rejected.
  EXPECT_FALSE(kalvar::parseOppLine("bez separatora", line));

  // A missing file warns and keeps the list.
  ListaOrgOPP.Wczytaj(Program + "Pliki_CSV/ListaOPP_1999.csv");
  EXPECT_EQ(messages.texts(),
            std::vector<std::string>{"Brak pliku: " + Program + "Pliki_CSV/ListaOPP_1999.csv "});
  // The list keeps its three entries despite the missing file.
  EXPECT_EQ(ListaOrgOPP.Count(), 3u);
}

TEST_F(Dictionaries, FirstNamesAndVoivodeships) {
  UstawKatalogProgramu(Program);
  RecordingMessages messages;
  // The fixture has five names. A name without a sex gets an empty Plec. Afterwards the table is
  // active with its cursor on row 0.
  WczytajImiona();
  const auto& rows = dic().Imiona.rows();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0].Imie, "ANNA");
  EXPECT_EQ(rows[0].Plec, "K");
  EXPECT_EQ(rows[1].Imie, "JÓZEF");
  EXPECT_EQ(rows[1].Plec, "M");
  EXPECT_EQ(rows[2].Imie, "ŻANETA");
  EXPECT_EQ(rows[3].Imie, "BEZPŁCI");
  EXPECT_EQ(rows[3].Plec, "");
  EXPECT_EQ(rows[4].Plec, "K");
  EXPECT_EQ(dic().Imiona.recNo(), 0u);
  EXPECT_TRUE(dic().Imiona.active());

  // A second call replaces the rows instead of appending them, so there are 16, not 32.
  WczytajWojew();
  WczytajWojew();
  ASSERT_EQ(dic().Wojew.recordCount(), 16u);
  EXPECT_EQ(dic().Wojew[0].Wojew, "DOLNOŚLĄSKIE");
  EXPECT_EQ(dic().Wojew[15].Wojew, "ZACHODNIOPOMORSKIE");
  EXPECT_TRUE(messages.empty());

  UstawKatalogProgramu(Fixtures + "bad");
  // The folder has no Imiona.txt: one warning, and the table keeps its five rows.
  WczytajImiona();
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Brak pliku: " + Fixtures + "bad/Imiona.txt "});
  EXPECT_EQ(dic().Imiona.recordCount(), 5u);
}

TEST_F(Dictionaries, CodeListReaderErrors) {
  RecordingMessages messages;
  const CodeList before = {{"PL", "POLSKA"}};
  // A list that declares entities (one naming a file, one expanding to a gigabyte) is refused
  // before any of them is read.
  const std::string quadratic = ::testing::TempDir() + "kalvar-encje-kody.xsd";
  std::ofstream(quadratic, std::ios::binary) << kalvar::test::quadraticEntityDocument(
      "xsd:schema",
      "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><xsd:simpleType name=\"T\">"
      "<xsd:restriction base=\"xsd:string\"><xsd:enumeration value=\"PL\"><xsd:annotation>"
      "<xsd:documentation>@</xsd:documentation></xsd:annotation></xsd:enumeration></xsd:restriction>"
      "</xsd:simpleType></xsd:schema>");
  const struct {
    std::string path;
    bool entities;
  } cases[] = {{Fixtures + "bad/KodBezOpisu.xsd", false}, {Fixtures + "bad/NieXml.xsd", false},
               {Fixtures + "bad/BezTypu.xsd", false},      {Fixtures + "bad/ZewnetrznaEncja.xsd", true},
               {quadratic, true}};
  // Each broken file must throw CodeListError and leave the list as it was. The message holds
  // kXmlDoctypeRefused exactly when the file declares entities.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    CodeList list = before;
    try {
      WczytajXSD(c.path, list);
      ADD_FAILURE() << "read";
    } catch (const kalvar::CodeListError& e) {
      EXPECT_EQ(std::string(e.what()).find(kalvar::kXmlDoctypeRefused) != std::string::npos, c.entities) << e.what();
    }
    EXPECT_EQ(list, before);
  }
  // The temporary file is deleted once all the cases have run.
  std::remove(quadratic.c_str());

  // A folder is not a file: the path of a year without a list.
  CodeList list = before;
  // A folder path gives a warning, not an exception, and the list keeps its content.
  WczytajXSD(Fixtures + "bad/", list);
  EXPECT_EQ(messages.texts(), std::vector<std::string>{"Brak pliku: " + Fixtures + "bad/ "});
  EXPECT_EQ(list, before);
}

TEST_F(Dictionaries, ACodeListErrorStopsTheLoadAndLaterListsKeepTheirContent) {
  // A program folder whose 2023 EU list is broken.
  const fs::path dir = fs::temp_directory_path() / ("kalvar-dict-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::copy(Program, dir, fs::copy_options::recursive);
  // Only the 2023 EU list is replaced, by a broken file.
  fs::copy_file(Fixtures + "bad/KodBezOpisu.xsd", dir / "Pliki_XSD/KodyKrajowUE_v3-0E.xsd",
                fs::copy_options::overwrite_existing);
  UstawKatalogProgramu(dir.string());
  RecordingMessages messages;
  // The currency list is seeded so it can be seen untouched after the failure.
  ListaWalut = {{"USD", "dolar amerykański"}};
  // The error leaves WczytajSlowniki. Countries were read before it; the EU list fails; currencies
  // and OPP are never reached.
  EXPECT_THROW(WczytajSlowniki(2023), kalvar::CodeListError);
  EXPECT_EQ(ListaKrajow.size(), 5u);       // read before the broken file
  EXPECT_TRUE(ListaKrajowUE.empty());      // the broken list itself is left as it was
  EXPECT_EQ(ListaWalut, (CodeList{{"USD", "dolar amerykański"}}));  // after it: untouched
  EXPECT_EQ(ListaOrgOPP.Count(), 0u);
  // EXPECT failures do not abort the test, so the folder is still removed.
  fs::remove_all(dir);
}

}  // namespace
