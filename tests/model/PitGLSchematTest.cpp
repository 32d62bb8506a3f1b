// The form's schema: namespace declarations, attachment order, identity of the versions.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "support/model/TestPit.h"
#include "model/FormyCechy.h"
#include "model/SchemaReader.h"
#include "platform/xml/XmlRead.h"
#include "support/HostileXml.h"

namespace {

// Checks how form schemas are read and applied. ReadFormSchema returns the top-level namespace
// declarations and the attachment references in document order. It gives empty lists for a missing
// file and throws std::runtime_error for a file that is not well-formed or that declares entities.
// WczytajSchemat and UstawSchemat fill a model's prefix table, namespaces and attachment list from
// a schema, replacing whatever an earlier schema set. The last test pins each version's file name,
// system code, schema version and form codes as given by the trait tables and their helpers.
const std::string Fixtures = KALVAR_TEST_FIXTURES;

TEST(SchemaReader, TopLevelDeclarationsAndAttachmentRefsInDocumentOrder) {
  const kalvar::FormSchema s = kalvar::ReadFormSchema(Fixtures + "/Pliki_XSD/PIT-TEST(1).xsd");
  std::vector<std::string> nazwy;
  // Only the prefix names are collected here; the URIs are checked by index below.
  for (const auto& d : s.declarations) nazwy.push_back(d.first);
  // The default namespace, xsd, kw and kk are not taken; an unknown prefix is.
  EXPECT_EQ(nazwy, (std::vector<std::string>{"xmlns:etd", "xmlns:tns", "xmlns:zzu", "xmlns:zb36", "xmlns:zd",
                                             "xmlns:obcy"}));
  // Index 1 is xmlns:tns, whose URI the model later takes as its namespace.
  EXPECT_EQ(s.declarations[1].second, "http://crd.gov.pl/wzor/test/1/");
  // A reference without a prefix and one naming an unknown attachment are both kept as written, in
  // order.
  EXPECT_EQ(s.attachmentRefs,
            (std::vector<std::string>{"zb36:Zalacznik_PIT_B", "zd:Zalacznik_PIT_D", "Zalacznik_PIT_O",
                                      "zzu:Zalacznik_ORD-ZU", "zb36:Zalacznik_PIT_XYZ"}));
}

// A missing path and an empty path both yield empty lists, while an existing but malformed file
// throws.
TEST(SchemaReader, MissingFileGivesEmptyListsBrokenFileThrows) {
  const kalvar::FormSchema s = kalvar::ReadFormSchema(Fixtures + "/nie-ma-takiego.xsd");
  EXPECT_TRUE(s.declarations.empty());
  EXPECT_TRUE(s.attachmentRefs.empty());
  EXPECT_TRUE(kalvar::ReadFormSchema("").declarations.empty());
  // One element cannot declare a prefix twice: such a file is not well-formed.
  EXPECT_THROW(kalvar::ReadFormSchema(Fixtures + "/zdublowany-prefiks.xsd"), std::runtime_error);
}

// Writes a quadratic entity-expansion document to the temp directory. It and a fixture that uses
// an external entity must both fail with the path, a colon and kXmlDoctypeRefused.
TEST(SchemaReader, ASchemaThatDeclaresEntitiesIsRefused) {
  const std::string quadratic = ::testing::TempDir() + "kalvar-encje.xsd";
  std::ofstream(quadratic, std::ios::binary) << kalvar::test::quadraticEntityDocument(
      "xsd:schema", "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"><xsd:element name=\"@\"/></xsd:schema>");
  // The entity's file (which names an attachment) is never read either.
  for (const std::string& path : {Fixtures + "/encja-zewnetrzna.xsd", quadratic}) {
    try {
      kalvar::ReadFormSchema(path);
      // Reaching this line means the schema was accepted, which counts as a failure.
      ADD_FAILURE() << path;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(e.what(), path + ": " + kalvar::kXmlDoctypeRefused);
    }
  }
  // Deletes the temporary document.
  std::remove(quadratic.c_str());
}

TEST(PitGLSchemat, TablesFromTheSchema) {
  TTestPit m;
  m.WczytajSchemat(Fixtures + "/Pliki_XSD/PIT-TEST(1).xsd");
  // Each reference maps to a TxlZalacz in the same order, and one with no known attachment becomes
  // xlNone so positions stay aligned.
  EXPECT_EQ(m.ZalacznikiXml(), (std::vector<TxlZalacz>{xlPitB, xlPitD, xlNone, xlOrdZU, xlNone}));
  // The prefix table has a fixed slot per known prefix (1 etd, 4 zb36, 10 zd), slot 0 stays empty
  // and the unknown prefix gets no slot at all.
  const TPrefArray p = m.GetPrefiksy();
  EXPECT_EQ(p[1].prefix, "xmlns:etd");
  EXPECT_EQ(p[4].prefix, "xmlns:zb36");
  EXPECT_EQ(p[4].uri, "http://crd.gov.pl/wzor/test/pitb/");
  EXPECT_EQ(p[10].prefix, "xmlns:zd");
  EXPECT_EQ(p[0].prefix, "");
  for (const recPref& r : p) EXPECT_NE(r.uri, "http://example.org/obcy/");
  EXPECT_EQ(m.GetNamespace(), "http://crd.gov.pl/wzor/test/1/");
  EXPECT_EQ(m.GetNamespaceEtd(), "http://crd.gov.pl/xml/schematy/dziedzinowe/mf/test/etd/");
  EXPECT_EQ(m.GetNamespaceZzu(), "http://crd.gov.pl/wzor/test/ordzu/");

  // Reading another (missing) schema empties the tables.
  m.WczytajSchemat(Fixtures + "/nie-ma-takiego.xsd");
  // Reloading resets the attachment list, the namespace and every slot's URI.
  EXPECT_TRUE(m.ZalacznikiXml().empty());
  EXPECT_EQ(m.GetNamespace(), "");
  EXPECT_EQ(m.GetPrefiksy()[4].uri, "");
}

// When a prefix is declared twice the later URI overwrites the earlier one. The tns declaration
// sets GetNamespace wherever it appears.
TEST(PitGLSchemat, LaterDeclarationOfAPrefixWins) {
  TTestPit m;
  kalvar::FormSchema s;
  s.declarations = {{"xmlns:zb36", "urn:pierwszy"}, {"xmlns:tns", "urn:tns"}, {"xmlns:zb36", "urn:drugi"}};
  m.UstawSchemat(s);
  EXPECT_EQ(m.GetPrefiksy()[4].uri, "urn:drugi");
  EXPECT_EQ(m.GetNamespace(), "urn:tns");
}

// One expected identity: a trait table with a tax year, and the file name, system code, schema
// version and form codes it must yield.
struct Tozsamosc {
  const TCechyFormy* cechy;
  int rok;
  const char* plik;
  const char* kodSystemowy;
  const char* wersjaSchemy;
  const char* kodFormularza;
  const char* kodPodatku;
  const char* wariant;
};

TEST(PitGLSchemat, IdentityOfEveryVersion) {
  // One trait table can serve several years. PIT-38 (16) gives its first file and schema 1-0E for
  // 2022, and the v2 file with 2-0E for 2023 and 2024; DSF-1 (2) keeps one file for both years.
  // System codes differ in form: some keep the hyphen and some drop it.
  const Tozsamosc tabela[] = {
      {&Cechy_Pit16A_13, 2023, "PIT-16A(13).xsd", "PIT16A (13)", "1-0E", "PIT-16A", "KP", "13"},
      {&Cechy_Pit28_25, 2022, "PIT-28(25).xsd", "PIT-28 (25)", "1-0E", "PIT-28", "PPE", "25"},
      {&Cechy_Pit28_26, 2023, "PIT-28(26).xsd", "PIT-28 (26)", "1-0E", "PIT-28", "PPE", "26"},
      {&Cechy_Pit28S_25, 2022, "PIT-28S(25).xsd", "PIT28S (25)", "1-0E", "PIT-28S", "PPE", "25"},
      {&Cechy_Pit28S_26, 2023, "PIT-28S(26).xsd", "PIT28S (26)", "1-0E", "PIT-28S", "PPE", "26"},
      {&Cechy_Pit37_29, 2022, "PIT-37(29).xsd", "PIT-37 (29)", "1-0E", "PIT-37", "PIT", "29"},
      {&Cechy_Pit37_30, 2023, "PIT-37(30).xsd", "PIT-37 (30)", "1-0E", "PIT-37", "PIT", "30"},
      {&Cechy_Pit38_16, 2022, "PIT-38(16).xsd", "PIT-38 (16)", "1-0E", "PIT-38", "PPW", "16"},
      {&Cechy_Pit38_16, 2023, "PIT-38(16)v2.xsd", "PIT-38 (16)", "2-0E", "PIT-38", "PPW", "16"},
      {&Cechy_Pit38_16, 2024, "PIT-38(16)v2.xsd", "PIT-38 (16)", "2-0E", "PIT-38", "PPW", "16"},
      {&Cechy_Pit39_12, 2022, "PIT-39(12).xsd", "PIT-39 (12)", "1-0E", "PIT-39", "PPR", "12"},
      {&Cechy_Pit39_12, 2023, "PIT-39(12)v2.xsd", "PIT-39 (12)", "2-0E", "PIT-39", "PPR", "12"},
      {&Cechy_PitOP_2, 2022, "PIT-OP(2).xsd", "PIT-OP (2)", "1-0E", "PIT-OP", "PIT", "2"},
      {&Cechy_PitOP_3, 2023, "PIT-OP(3).xsd", "PIT-OP (3)", "1-0E", "PIT-OP", "PIT", "3"},
      {&Cechy_DSF1_2, 2022, "DSF-1(2).xsd", "DSF-1 (2)", "2-0E", "DSF-1", "DSF", "2"},
      {&Cechy_DSF1_2, 2023, "DSF-1(2).xsd", "DSF-1 (2)", "2-0E", "DSF-1", "DSF", "2"},
  };
  for (const Tozsamosc& t : tabela) {
    EXPECT_EQ(PlikXsd(*t.cechy, t.rok), t.plik);
    EXPECT_EQ(KodSystemowy(*t.cechy), t.kodSystemowy);
    EXPECT_EQ(WersjaSchemy(*t.cechy, t.rok), t.wersjaSchemy) << t.plik;
    EXPECT_STREQ(t.cechy->KodFormularza, t.kodFormularza) << t.plik;
    EXPECT_STREQ(t.cechy->KodPodatku, t.kodPodatku) << t.plik;
    // The obligation kind is Z for every listed version.
    EXPECT_STREQ(t.cechy->RodzajZobowiazania, "Z") << t.plik;
    EXPECT_STREQ(t.cechy->WariantFormularza, t.wariant) << t.plik;
  }
  EXPECT_STREQ(Cechy_Pit16A_13.KodPodatku, "KP");
  EXPECT_STREQ(Cechy_Pit28_26.KodPodatku, "PPE");
  EXPECT_STREQ(Cechy_Pit38_16.KodPodatku, "PPW");
  EXPECT_STREQ(Cechy_Pit39_12.KodPodatku, "PPR");
  EXPECT_STREQ(Cechy_DSF1_2.KodPodatku, "DSF");
  EXPECT_STREQ(Cechy_PitOP_3.RodzajZobowiazania, "Z");

  // The test model's identity comes from its own traits, and its getters take no year.
  TTestPit m;
  EXPECT_EQ(m.GetPlikXsd(), "PIT-TEST(1).xsd");
  EXPECT_EQ(m.GetKodSystemowy(), "PIT-TEST (1)");
  EXPECT_EQ(m.GetWersjaSchemy(), "1-0E");
  EXPECT_EQ(m.GetKodFormularza(), "PIT-TEST");
}

}  // namespace
