// The common elements of a main return's declaration, on returns loaded from stored sets of
// 2022 and 2023: namespaces on the root, header, persons, box writers. Documents are compared
// after parsing.
#include <gtest/gtest.h>

#include <libxml/tree.h>

#include <utility>
#include <vector>

#include "support/model/TestPit.h"
#include "core/dictionaries/Slowniki.h"
#include "core/dictionaries/defListy.h"
#include "core/dictionaries/rokPliki.h"
#include "support/RecordingMessages.h"
#include "support/StorageFixture.h"
#include "support/XmlCompare.h"

namespace {

using kalvar::XmlDocument;
using kalvar::XmlElement;
using kalvar::test::canonicalXml;

// The test version with the header and section boxes a real version has.
struct TXmlPit : TTestPit {
  // These numbers name the P_n elements the expected documents check: the purpose is written as
  // poz="P_6", the KRS as P_26, the OPP consent as P_28, the correction kind as P_29, the addition
  // title as P_31, and the account boxes from P_32 to P_35_x.
  int nr_Cel_Zlozenia() const override { return 6; }
  int nr_KRS() const override { return 26; }
  int nr_Cel_Szczeg() const override { return 27; }
  int nr_Zgoda_OPP() const override { return 28; }
  int nr_Rodz_Korekty() const override { return 29; }
  int nr_Doliczenia_Tytul() const override { return 31; }
  int nr_Posiad() const override { return 32; }
  int nr_Bank_Kraj() const override { return 33; }
  int nr_Waluta() const override { return 34; }
  int nr_IBAN() const override { return 35; }
  // Boxes 1 to 40 count as written to XML. The box-writer test passes -1 and 41, which lie outside
  // this range, and expects no element for either.
  bool GetXml(int n) const override { return n >= 1 && n <= 40; }
};

// The namespaces of one tax year's schema (test URIs).
kalvar::FormSchema Schemat(int rok) {
  const std::string r = std::to_string(rok);
  kalvar::FormSchema s;
  // Both years declare etd and tns. The tns URI is the one the expected documents show as the
  // root's default namespace, and etd is the prefix on the person elements.
  s.declarations = {{"xmlns:etd", "urn:test:etd:" + r}, {"xmlns:tns", "urn:test:pit:" + r}};
  // Only 2022 gives the spouse's PIT/B a prefix of its own (zb36m). The 2023 branch makes both
  // persons share a single PIT/B declaration.
  if (rok == 2022) {
    s.declarations.push_back({"xmlns:zb36", "urn:test:pitb:2022"});
    s.declarations.push_back({"xmlns:zb36m", "urn:test:pitbm:2022"});
    s.declarations.push_back({"xmlns:zo28", "urn:test:pito:2022"});
  } else {
    s.declarations.push_back({"xmlns:zb36x", "urn:test:pitb:2023"});  // no zb36: the second choice
    s.declarations.push_back({"xmlns:zo3x", "urn:test:pito:2023"});
    // No prefix for PIT/M.
  }
  return s;
}

// The namespace declarations on an element, in order: prefix ("" default) and URI.
std::vector<std::pair<std::string, std::string>> Deklaracje(XmlElement e) {
  // The declarations are read straight from libxml's nsDef list, so their order is the order in
  // which XmlNamespaces added them. A null prefix is the default namespace and is reported as "".
  std::vector<std::pair<std::string, std::string>> d;
  for (xmlNsPtr ns = e.raw()->nsDef; ns; ns = ns->next)
    d.emplace_back(ns->prefix ? reinterpret_cast<const char*>(ns->prefix) : "",
                   reinterpret_cast<const char*>(ns->href));
  return d;
}

class PitGLXml : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    // When the base class skips this backend, no dictionary or office list is set up for it.
    if (IsSkipped()) return;
    UstawKatalogProgramu(KALVAR_DATA_DIR);
    // The program directory must be set before this call. The 2023 dictionaries supply country
    // codes such as NIEMCY → DE, which both tax years' address output relies on.
    WczytajSlowniki(2023);
    // The program ships no office list (only the ministry's gives office codes): a test entry.
    urzad_ = kalvar::CodeEntry{"9999", "URZĄD SKARBOWY TESTOWY"};
    // Zestaw stores the office's name in URZAD, while the header must show urzad_.Kod in
    // KodUrzedu. This single entry is what links the name to the code.
    ListaUrzedow = {urzad_};
  }
  void TearDown() override {
    // This reverses SetUp so that the office list and the program directory do not carry over into
    // other tests.
    ListaUrzedow.clear();
    UstawKatalogProgramu("");
    StorageTest::TearDown();
  }

  // A joint return with a taxpayer's and a spouse's PIT/B, a PIT/O and a PIT/M.
  void Zestaw(int id, int rok, int sposob = 1) {
    // The id and the year are separate arguments, so several sets can share one database. A
    // PITB_POD/PITB_MAL/PITO/PITM_POD value of 1 attaches one of each. The taxpayer's 11-character
    // PESEL is expected as etd:PESEL and the spouse's 10-character number as etd:NIP. The spouse
    // lives in NIEMCY and has no voivodeship, and is expected with AdresZagr.
    db().exec("INSERT INTO ZESTAW (ZEST_ID, ROK, GLOWNY, WERSJA, SPOSOB, URZAD, CEL_ZLOZ, NIP_PES_POD, "
              "NAZWISKO_POD, IMIE_POD, DATAUR_POD, KRAJ_POD, WOJEW_POD, POWIAT_POD, GMINA_POD, POSESJA_POD, "
              "MIASTO_POD, KOD_POCZT_POD, NIP_PES_MAL, NAZWISKO_MAL, IMIE_MAL, DATAUR_MAL, KRAJ_MAL, "
              "POSESJA_MAL, MIASTO_MAL, ULICA_MAL, PITB_POD, PITB_MAL, PITO, PITM_POD) VALUES (" +
              std::to_string(id) + ", " + std::to_string(rok) + ", 'PIT-37', '30', " + std::to_string(sposob) +
              ", '" + urzad_.Nazwa + "', 1, '44051401359', 'ŻÓŁTOWSKA', 'ANNA', '1944-05-14', 'POLSKA', "
              "'ŁÓDZKIE', 'ŁÓDŹ', 'ŁÓDŹ', '1', 'ŁÓDŹ', '90-001', '5260250995', 'ŻÓŁTOWSKI', 'JAN', '1950-01-02', "
              "'NIEMCY', '5', 'BERLIN', 'UNTER DEN LINDEN', 1, 1, 1, 1)");
  }

  // The calls run in the same order as the parts of the expected document: namespaces on the root,
  // then the header, then both persons.
  std::string Dokument(TPitGL& m) {
    XmlDocument doc;
    // The root takes the model's namespace as its default. The expected text shows it as
    // xmlns="urn:test:pit:<year>".
    XmlElement root = doc.createRoot("Deklaracja", m.GetNamespace());
    m.XmlNamespaces(root);
    m.XmlNaglowek(root);
    m.XmlPodmiot1(root);
    m.XmlPodmiot2(root);
    return doc.toString();
  }

  // Rok is the plain tax year. CelZlozenia carries poz="P_6" from the test version's purpose box.
  // The spouse's German address becomes AdresZagr with KodKraju DE, while the taxpayer gets
  // AdresPol.
  std::string Oczekiwany(int rok) {
    const std::string r = std::to_string(rok);
    return "<Deklaracja xmlns=\"urn:test:pit:" + r + "\" xmlns:etd=\"urn:test:etd:" + r +
           "\">"
           "<Naglowek><KodFormularza kodPodatku=\"PIT\" kodSystemowy=\"PIT-TEST (1)\" rodzajZobowiazania=\"Z\" "
           "wersjaSchemy=\"1-0E\">PIT-TEST</KodFormularza><WariantFormularza>1</WariantFormularza>"
           "<CelZlozenia poz=\"P_6\">1</CelZlozenia><Rok>" + r + "</Rok><KodUrzedu>" + urzad_.Kod +
           "</KodUrzedu></Naglowek>"
           "<Podmiot1 rola=\"Podatnik\"><OsobaFizyczna><etd:PESEL>44051401359</etd:PESEL>"
           "<etd:ImiePierwsze>ANNA</etd:ImiePierwsze><etd:Nazwisko>ŻÓŁTOWSKA</etd:Nazwisko>"
           "<etd:DataUrodzenia>1944-05-14</etd:DataUrodzenia></OsobaFizyczna>"
           "<AdresZamieszkania rodzajAdresu=\"RAD\"><AdresPol><KodKraju>PL</KodKraju><Wojewodztwo>ŁÓDZKIE"
           "</Wojewodztwo><Powiat>ŁÓDŹ</Powiat><Gmina>ŁÓDŹ</Gmina><NrDomu>1</NrDomu><Miejscowosc>ŁÓDŹ"
           "</Miejscowosc><KodPocztowy>90-001</KodPocztowy></AdresPol></AdresZamieszkania></Podmiot1>"
           "<Podmiot2 rola=\"Małżonek\"><OsobaFizyczna><etd:NIP>5260250995</etd:NIP>"
           "<etd:ImiePierwsze>JAN</etd:ImiePierwsze><etd:Nazwisko>ŻÓŁTOWSKI</etd:Nazwisko>"
           "<etd:DataUrodzenia>1950-01-02</etd:DataUrodzenia></OsobaFizyczna>"
           "<AdresZamieszkania rodzajAdresu=\"RAD\"><AdresZagr><KodKraju>DE</KodKraju><Miejscowosc>BERLIN"
           "</Miejscowosc><Ulica>UNTER DEN LINDEN</Ulica><NrDomu>5</NrDomu></AdresZagr></AdresZamieszkania>"
           "</Podmiot2></Deklaracja>";
  }

  kalvar::test::RecordingMessages msg;
  // SetUp fills this entry, and both the stored set and the expected header read it.
  kalvar::CodeEntry urzad_;
};

TEST_P(PitGLXml, HeaderAndPersonsOf2022And2023) {
  // The year doubles as the set id, so the 2022 and 2023 sets coexist within one test.
  for (int rok : {2022, 2023}) {
    SCOPED_TRACE(rok);
    Zestaw(rok, rok);
    TXmlPit m;
    m.Wczytaj(rok);
    m.UstawSchemat(Schemat(rok));
    // This checks the dictionary first, so that a missing country code fails here and not as an
    // XML mismatch.
    ASSERT_EQ(KodKraju("NIEMCY"), "DE");
    EXPECT_EQ(canonicalXml(Dokument(m)), canonicalXml(Oczekiwany(rok)));
  }
}

TEST_P(PitGLXml, NamespacesOnTheRootByTaxYear) {
  // Both sets are loaded up front. Each block below builds its own model and document, so the two
  // years never share declarations.
  Zestaw(2022, 2022);
  Zestaw(2023, 2023);
  using D = std::vector<std::pair<std::string, std::string>>;
  {
    TXmlPit m;
    m.Wczytaj(2022);
    m.UstawSchemat(Schemat(2022));
    XmlDocument doc;
    XmlElement root = doc.createRoot("Deklaracja", m.GetNamespace());
    m.XmlNamespaces(root);
    // The taxpayer's PIT/B and the spouse's own entry; PIT/M's entries are not in the schema.
    EXPECT_EQ(Deklaracje(root), (D{{"", "urn:test:pit:2022"},
                                   {"etd", "urn:test:etd:2022"},
                                   {"zb36", "urn:test:pitb:2022"},
                                   {"zb36m", "urn:test:pitbm:2022"},
                                   {"zo28", "urn:test:pito:2022"}}));
  }
  {
    TXmlPit m;
    m.Wczytaj(2023);
    m.UstawSchemat(Schemat(2023));
    XmlDocument doc;
    XmlElement root = doc.createRoot("Deklaracja", m.GetNamespace());
    m.XmlNamespaces(root);
    // One PIT/B declaration for both persons, by the chooser's second entry; no attribute without
    // a name for the PIT/M the schema has no prefix for.
    EXPECT_EQ(Deklaracje(root), (D{{"", "urn:test:pit:2023"},
                                   {"etd", "urn:test:etd:2023"},
                                   {"zb36x", "urn:test:pitb:2023"},
                                   {"zo3x", "urn:test:pito:2023"}}));
    // These values are fixed for the 2023 schema given above, which declares no prefix for PIT/M.
    EXPECT_EQ(m.PrefiksPitB(), 6);
    EXPECT_EQ(m.PrefiksPitNZI(), 0);
    const std::string text = doc.toString();
    // An empty value (=\"\") or an attribute with no name before = would show up in the serialised
    // text. The text is printed when either check fails.
    EXPECT_EQ(text.find("=\"\""), std::string::npos) << text;
    EXPECT_EQ(text.find(" =\""), std::string::npos) << text;
  }
}

// Every attachment kind of both persons, and a correction with its reason (ORD-ZU attached),
// against a schema that declares all 47 prefixes: the declarations in their order by tax year.
TEST_P(PitGLXml, NamespacesOfEveryAttachmentKindInOrder) {
  // Each of the 47 prefixes maps to "urn:" followed by the prefix, so an expected list can be
  // rebuilt from the prefix names alone.
  kalvar::FormSchema wszystkie;
  for (int k = 1; k <= 47; ++k) {
    const std::string p(kalvar::namespacePrefix(k));
    wszystkie.declarations.push_back({"xmlns:" + p, "urn:" + p});
  }
  // Columns for counted attachments take 1. The flag columns take 'T'.
  const std::string kolumny =
      "PIT28B = 1, PITWZR = 1, PITB_POD = 1, PITB_MAL = 1, PITBR_POD = 1, PITBR_MAL = 1, PITDS_POD = 1, "
      "PITDS_MAL = 1, PITO = 1, PITZG_POD = 1, PITZG_MAL = 1, PITMIT_POD = 1, PITMIT_MAL = 1, PITNZI_POD = 1, "
      "PITNZI_MAL = 1, PITPM_POD = 1, PITPM_MAL = 1, PITSE_POD = 1, PITSE_MAL = 1, PITWZ_POD = 1, PITWZ_MAL = 1, "
      "PITD = 'T', PIT2K = 'T', PITIP_POD = 'T', PITIP_MAL = 'T', PITM_POD = 'T', PITM_MAL = 'T', PITZ_POD = 'T', "
      "PITZ_MAL = 'T'";
  struct Przypadek {
    int rok;
    std::string ustaw;
    bool korekta;
    std::vector<std::string> prefiksy;  // after the default namespace and etd
  };
  // The 2022 list holds separate spouse entries (for example zb36m and zmm) that the 2023 list
  // leaves out. In both lists zo28 comes just before zzu.
  const Przypadek tabela[] = {
      {2022, kolumny, true,
       {"zb36", "zb36m", "zbr36", "zbr36m", "zds36", "zds36m", "zse36", "zse36m", "z36", "z36m", "zip36",
        "zip36m", "zm", "zmm", "zg36", "zmt36", "zmt36m", "zzi36", "zwz36", "zwz36m", "zpm36", "zpm36m", "zwzr",
        "z28b", "zd", "z2k", "zo28", "zzu"}},
      {2023, kolumny, true,
       {"zb36", "zbr36", "zds36", "zse36", "z36", "zip36", "zm", "zg36", "zmt36", "zzi36", "zpm36", "z28b", "zd",
        "z2k", "zo28", "zzu"}},
      // The spouse's attachments alone: the spouse's own entries before 2023, the chooser's after.
      {2022, "PITB_MAL = 1, PITM_MAL = 'T', PITZG_MAL = 1, PITWZ_MAL = 1", false, {"zb36m", "zmm", "zg36", "zwz36m"}},
      {2023, "PITB_MAL = 1, PITM_MAL = 'T', PITZG_MAL = 1, PITWZ_MAL = 1", false, {"zb36", "zm", "zg36"}},
  };
  // Each case gets a fresh set id, so its UPDATEs touch only that case's row.
  int id = 1;
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(std::to_string(p.rok) + ": " + p.ustaw);
    Zestaw(id, p.rok);
    // This clears the four attachments that Zestaw always sets, so only the columns in p.ustaw
    // decide which prefixes appear.
    db().exec("UPDATE ZESTAW SET PITB_POD = NULL, PITB_MAL = NULL, PITO = NULL, PITM_POD = NULL WHERE ZEST_ID = " +
              std::to_string(id));
    db().exec("UPDATE ZESTAW SET " + p.ustaw + " WHERE ZEST_ID = " + std::to_string(id));
    TXmlPit m;
    m.Wczytaj(id++);
    m.UstawSchemat(wszystkie);
    // Only the correction cases have a reason, and it is their reason that puts zzu at the end of
    // the expected list.
    if (p.korekta) {
      m.SetCelZloz(2, true);
      m.SetPrzyczyna({"", "BŁĄD W KWOCIE"});
    }
    XmlDocument doc;
    XmlElement root = doc.createRoot("Deklaracja", m.GetNamespace());
    m.XmlNamespaces(root);
    // Every expected list starts with the default namespace and etd, in that order, and is
    // followed by the case's prefixes.
    std::vector<std::pair<std::string, std::string>> oczekiwane{{"", "urn:tns"}, {"etd", "urn:etd"}};
    for (const std::string& x : p.prefiksy) oczekiwane.emplace_back(x, "urn:" + x);
    EXPECT_EQ(Deklaracje(root), oczekiwane);
  }

  // A correction without a reason attaches no ORD-ZU: no "zzu".
  TXmlPit m;
  // This reloads set 1, the full 2022 case. Because its reason is only blanks, zzu is dropped and
  // zo28, which stood just before it, becomes the last declaration.
  m.Wczytaj(1);
  m.UstawSchemat(wszystkie);
  m.SetCelZloz(2, true);
  m.SetPrzyczyna({"  "});
  XmlDocument doc;
  XmlElement root = doc.createRoot("Deklaracja", m.GetNamespace());
  m.XmlNamespaces(root);
  EXPECT_EQ(Deklaracje(root).back().first, "zo28");
}

TEST_P(PitGLXml, WidowsSpouseHasNoAddressAndOddIdentifiersNoElement) {
  // Filing method 2 is used here. The nine-character taxpayer identifier is neither 10 nor 11
  // characters long.
  Zestaw(1, 2023, 2);
  db().exec("UPDATE ZESTAW SET NIP_PES_POD = '123456789' WHERE ZEST_ID = 1");
  TXmlPit m;
  m.Wczytaj(1);
  m.UstawSchemat(Schemat(2023));
  XmlDocument doc;
  XmlElement root = doc.createRoot("Deklaracja", m.GetNamespace());
  m.XmlPodmiot1(root);
  m.XmlPodmiot2(root);
  const XmlDocument back = XmlDocument::parse(doc.toString());
  const XmlElement os = back.root().child("Podmiot1").child("OsobaFizyczna");
  EXPECT_EQ(os.firstChild().name(), "ImiePierwsze");  // 9 characters: neither NIP nor PESEL
  const XmlElement p2 = back.root().child("Podmiot2");
  EXPECT_TRUE(p2.child("OsobaFizyczna"));
  // Under this method the spouse still gets OsobaFizyczna but no address element.
  EXPECT_FALSE(p2.child("AdresZamieszkania"));
}

// The forms' ways of presenting the taxpayer: role, address, and how the identifier is written.
TEST_P(PitGLXml, Podmiot1VariantsByRoleAddressAndIdentifier) {
  Zestaw(1, 2023);
  TXmlPit m;
  m.Wczytaj(1);
  m.UstawSchemat(Schemat(2023));
  struct Przypadek {
    TPodmiot1Xml jak;
    std::string id;
    std::string element;  // the identifier's element, "" none
    std::string tekst;
  };
  // This is the variant for forms that take only a NIP. It has no address, and the identifier is
  // written exactly as stored.
  const TPodmiot1Xml bezAdresuNip{.Adres = false, .NipJakZapisany = true};
  // In the default variant, an 11-character id becomes PESEL and a 10-digit id becomes NIP. The
  // hyphenated NIP is neither, so no identifier element is written and the person starts with
  // ImiePierwsze.
  const Przypadek tabela[] = {
      {{}, "44051401359", "PESEL", "44051401359"},
      {{.Rola = "Składający"}, "44051401359", "PESEL", "44051401359"},
      {{.Adres = false}, "5260250995", "NIP", "5260250995"},
      {{.Adres = false}, "526-025-09-95", "", ""},
      // A form that takes only a NIP writes what is stored, a PESEL or separators included.
      {bezAdresuNip, "44051401359", "NIP", "44051401359"},
      {bezAdresuNip, "526-025-09-95", "NIP", "526-025-09-95"},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(std::string(p.jak.Rola) + " " + p.id);
    // The same loaded model is reused for every case. Only the taxpayer's identifier changes
    // between rows.
    m.SetNipPesPod(p.id);
    XmlDocument doc;
    XmlElement root = doc.createRoot("Deklaracja", m.GetNamespace());
    m.XmlNamespaces(root);
    m.XmlPodmiot1Wg(root, p.jak);
    const XmlDocument back = XmlDocument::parse(doc.toString());
    const XmlElement p1 = back.root().child("Podmiot1");
    EXPECT_EQ(p1.attribute("rola"), p.jak.Rola);
    const XmlElement pierwszy = p1.child("OsobaFizyczna").firstChild();
    if (p.element.empty()) {
      EXPECT_EQ(pierwszy.name(), "ImiePierwsze");
    } else {
      EXPECT_EQ(pierwszy.name(), p.element);
      EXPECT_EQ(pierwszy.text(), p.tekst);
    }
    // The AdresZamieszkania element appears exactly when the variant's Adres flag is set.
    EXPECT_EQ(static_cast<bool>(p1.child("AdresZamieszkania")), p.jak.Adres);
  }

  // The named variant of the NIP-only forms.
  m.SetNipPesPod("44051401359");
  XmlDocument doc;
  XmlElement root = doc.createRoot("Deklaracja", m.GetNamespace());
  m.XmlNamespaces(root);
  // The named variant gives the same output as bezAdresuNip: a PESEL string inside etd:NIP and no
  // address.
  m.XmlPodmiot1BezAdresu(root);
  EXPECT_EQ(canonicalXml(doc.toString()),
            canonicalXml("<Deklaracja xmlns=\"urn:test:pit:2023\" xmlns:etd=\"urn:test:etd:2023\">"
                         "<Podmiot1 rola=\"Podatnik\"><OsobaFizyczna><etd:NIP>44051401359</etd:NIP>"
                         "<etd:ImiePierwsze>ANNA</etd:ImiePierwsze><etd:Nazwisko>ŻÓŁTOWSKA</etd:Nazwisko>"
                         "<etd:DataUrodzenia>1944-05-14</etd:DataUrodzenia></OsobaFizyczna></Podmiot1>"
                         "</Deklaracja>"));
}

// A form due in the year after the tax year, and one whose purpose names no box.
TEST_P(PitGLXml, NaglowekYearShiftAndPurposeWithoutBox) {
  Zestaw(1, 2022);
  TXmlPit m;
  m.Wczytaj(1);
  m.UstawSchemat(Schemat(2022));
  struct Przypadek {
    TNaglowekXml jak;
    std::string rok;
    std::string poz;
  };
  // PrzesuniecieRoku is added to the tax year, so 2022 + 1 is written as 2023. PozCelu = false
  // drops the poz attribute, but CelZlozenia keeps its value.
  const Przypadek tabela[] = {
      {{}, "2022", "P_6"},
      {{.PrzesuniecieRoku = 1}, "2023", "P_6"},
      {{.PozCelu = false}, "2022", ""},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.rok + p.poz);
    XmlDocument doc;
    // The root's name does not matter here. Only its Naglowek child is inspected.
    m.XmlNaglowekWg(doc.createRoot("R", m.GetNamespace()), p.jak);
    const XmlElement n = doc.root().child("Naglowek");
    EXPECT_EQ(n.child("Rok").text(), p.rok);
    const XmlElement cel = n.child("CelZlozenia");
    EXPECT_EQ(cel.text(), "1");
    // xmlHasProp tells a missing attribute apart from an empty one, which attribute("poz") alone
    // cannot do because it returns "" in both cases.
    EXPECT_EQ(xmlHasProp(cel.raw(), BAD_CAST "poz") != nullptr, !p.poz.empty());
    EXPECT_EQ(cel.attribute("poz"), p.poz);
  }
}

TEST_P(PitGLXml, BoxWritersAndSections) {
  Zestaw(1, 2023);
  TXmlPit m;
  m.Wczytaj(1);
  m.UstawSchemat(Schemat(2023));
  // Raw values are in ten-thousandths: 12345000 / 10000 = 1234.5. Box 1 writes it with two
  // decimals as 1234.50.
  m.SetKwota(1, Currency::fromRaw(12345000));  // 1234.50
  // An empty box that is still written comes out as 0.00.
  m.SetPole(2, recKwota{});                     // empty
  m.SetKwota(6, 1234);                          // whole złoty
  // 195000 / 10000 = 19.5. Box 8 is written with six decimals as 19.500000, while box 9 and box 6
  // are written with none.
  m.SetKwota(8, Currency::fromRaw(195000));     // 19.5 %
  m.SetKwota(9, 2023);
  // The KRS is padded with zeros to ten digits, so 12345 becomes 0000012345 in P_26.
  m.SetNrKRS("12345");
  m.SetKwota(23, Currency::fromRaw(123000));  // 12.30
  // A purpose made only of blanks writes no P_27.
  m.SetCelSzczeg("   ");
  m.OppZgoda = true;
  // The correction sets CelZlozenia to 2 in the header and, together with SetRodzKorekty, writes
  // P_29 as 2.
  m.SetCelZloz(2, true);
  m.SetRodzKorekty(2, true);
  m.SetTytulDolicz("ZWROT ULGI");
  m.SetKwota(25, 100);

  XmlDocument doc;
  XmlElement p = doc.createRoot("PozycjeSzczegolowe", m.GetNamespace());
  // Elements appear in the order of the calls. Box -1 and box 41 fall outside GetXml and add
  // nothing.
  for (int n : {1, 2, 6, 8, 9, -1, 41}) m.XmlPozycja(n, p);
  m.XmlPozycjaTekst(-1, "nic", p);  // a box the version lacks: no "P_-1"
  // A false condition writes nothing. A true one writes P_11 with the value 1.
  m.XmlZaznaczGdy(10, false, p);
  m.XmlZaznaczGdy(11, true, p);
  // XmlOPP writes P_26, then box 23 as 12.3, then the consent P_28. XmlDoliczenie writes the title
  // P_31 followed by box 25 as 100.00.
  m.XmlOPP(p);
  m.XmlRodzKorekty(p);
  m.XmlDoliczenie(p);
  m.XmlOswiadczenie(p);
  XmlDocument nag;
  m.XmlNaglowek(nag.createRoot("R", m.GetNamespace()));

  EXPECT_EQ(canonicalXml(doc.toString()),
            canonicalXml("<PozycjeSzczegolowe xmlns=\"urn:test:pit:2023\"><P_1>1234.50</P_1><P_2>0.00</P_2>"
                         "<P_6>1234</P_6><P_8>19.500000</P_8><P_9>2023</P_9><P_11>1</P_11>"
                         "<P_26>0000012345</P_26><P_23>12.3</P_23><P_28>1</P_28><P_29>2</P_29>"
                         "<P_31>ZWROT ULGI</P_31><P_25>100.00</P_25><Oswiadczenie>1</Oswiadczenie>"
                         "</PozycjeSzczegolowe>"));
  EXPECT_EQ(nag.root().child("Naglowek").child("CelZlozenia").text(), "2");
  EXPECT_EQ(m.GetCelZlozZnak(), "2");
  EXPECT_EQ(m.GetSposobStr(), "2");

  // A first filing writes no correction kind.
  m.SetCelZloz(1, true);
  XmlDocument d2;
  m.XmlRodzKorekty(d2.createRoot("R", m.GetNamespace()));
  EXPECT_FALSE(d2.root().firstChild());
}

// The refund account by the version's box numbers: a Polish account, a foreign one by its
// SWIFT code alone (the country's element written empty), a country off the list, a currency.
TEST_P(PitGLXml, AccountElementsByTheVersionsBoxes) {
  Zestaw(1, 2023);
  TXmlPit m;
  m.Wczytaj(1);
  m.UstawSchemat(Schemat(2023));
  struct Przypadek {
    const char* kraj;
    const char* swift;
    const char* waluta;
    const char* iban;
    std::string elementy;
  };
  // For a Polish IBAN, neither the country element nor the SWIFT element is written. When a SWIFT
  // code or a foreign country is given, P_33A, P_35_2 and P_35_1 are written, empty where there is
  // no value. A country missing from the dictionary (ATLANTYDA) leaves P_33A empty.
  const Przypadek tabela[] = {
      {"", "", "", "PL61109010140000071219812874",
       "<P_32>ANNA NOWAK</P_32><P_35_1>PL61109010140000071219812874</P_35_1>"},
      {"", "DEUTDEFF", "", "", "<P_32>ANNA NOWAK</P_32><P_33A/><P_35_2>DEUTDEFF</P_35_2><P_35_1/>"},
      {"NIEMCY", "DEUTDEFF", "EUR", "DE89370400440532013000",
       "<P_32>ANNA NOWAK</P_32><P_33A>DE</P_33A><P_35_2>DEUTDEFF</P_35_2><P_34>EUR</P_34>"
       "<P_35_1>DE89370400440532013000</P_35_1>"},
      {"ATLANTYDA", "", "", "X1", "<P_32>ANNA NOWAK</P_32><P_33A/><P_35_2/><P_35_1>X1</P_35_1>"},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.elementy);
    // All five account fields are set on every row, so no value carries over from the previous
    // case. The holder is expected upper-cased, as ANNA NOWAK.
    m.SetPosiad("Anna Nowak");
    m.SetBankKraj(p.kraj);
    m.SetSWIFT(p.swift);
    m.SetWaluta(p.waluta);
    m.SetIBAN(p.iban);
    XmlDocument doc;
    m.XmlRachunek(doc.createRoot("R", m.GetNamespace()));
    EXPECT_EQ(canonicalXml(doc.toString()), canonicalXml("<R xmlns=\"urn:test:pit:2023\">" + p.elementy + "</R>"));
  }
}

// This runs every test in the fixture once for each database backend.
KALVAR_DATABASE_BACKENDS(PitGLXml);

}  // namespace
