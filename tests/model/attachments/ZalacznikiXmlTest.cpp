// The declaration elements of PIT/O, PIT/D and PIT-2K of every version against golden files
// (compared after parsing), as the factory creates them, and, where the ministry's schema of a
// version lies in Pliki_XSD, against that schema.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/dictionaries/rokPliki.h"
#include "core/storage/dm.h"
#include "model/TworzPIT.h"
#include "model/attachments/ZestawZalacznikow.h"
#include "model/attachments/uPit2K_9.h"
#include "model/attachments/uPitD_30.h"
#include "model/attachments/uPitD_31.h"
#include "model/attachments/uPitO_27.h"
#include "model/attachments/uPitO_28.h"
#include "support/SchemaCheck.h"

namespace {

using kalvar::Date;

std::string Plik(const std::string& nazwa) {
  std::ifstream f(std::string(KALVAR_TEST_FIXTURES) + "/attachments/" + nazwa);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

Currency Zl(std::int64_t grosze) { return Currency::fromRaw(grosze * 100); }

// One version: its golden file, the schema file the ministry would publish, and the stored
// attachment it writes (filled through the model and saved; the form id).
struct Wersja {
  const char* golden;
  const char* xsd;
  std::function<int(kalvar::test::ZestawZalacznikow&)> zrob;
};

class ZalacznikiXml : public kalvar::test::ZestawZalacznikow {
 protected:
  // Reliefs of both persons of a joint PIT-37 of 2023, a donee and two children.
  int PitO28() {
    Zestaw(1, 2023, "PIT-37", 1);
    Zal(1, 11, "PIT/O", "28");
    TPitO_28 m;
    m.Wczytaj(11);
    for (auto [n, zl] : {std::pair{11, 100}, {12, 50}, {23, 1000}, {27, 500}, {28, 200}, {40, 300}, {44, 100},
                         {48, 2}, {49, 1000}, {50, 500}, {54, 50}, {60, 100}, {61, 50}})
      m.SetKwota(n, zl);
    m.OpisInneOdDoch = {"ulga X", "cd."};
    m.OpisInneOdPodat = {"inna"};
    m.GetObdarowany(1).SetNazwa("Fundacja Dobra");
    m.SetObdarKraj(1, "polska");
    m.SetDzieckoPesel(1, "15210112348");
    m.SetKwota(m.nr_Mies_Pod(1), 12);
    m.SetKwota(m.nr_Odl_Pod(1), Zl(111204));
    m.SetKwota(m.nr_Mies_Mal(1), 12);
    m.SetKwota(m.nr_Odl_Mal(1), Zl(111204));
    m.SetDzieckoImie(2, "Ewa");
    m.SetDzieckoNazwisko(2, "Nowak");
    m.SetDzieckoDataUr(2, *Date::fromYmd(2017, 3, 5));
    m.SetKwota(m.nr_Mies_Pod(2), 6);
    m.SetKwota(m.nr_Odl_Pod(2), Zl(55602));
    m.GetDziecko(2).Ulga4Pod = true;
    m.Zapisz();
    return 11;
  }

  // A PIT-28 of 2022 filed separately: no spouse, the short child rows, no shares row.
  int PitO27() {
    Zestaw(2, 2022, "PIT-28", 0);
    Zal(2, 21, "PIT/O", "27");
    TPitO_27 m;
    m.Wczytaj(21);
    for (auto [n, zl] : {std::pair{11, 200}, {27, 300}, {41, 999}, {55, 100}, {64, 200}}) m.SetKwota(n, zl);
    m.GetObdarowany(1).SetNazwa("Caritas");
    m.SetObdarKraj(1, "Niemcy");
    m.SetKwota(52, 2);
    m.SetDzieckoPesel(1, "17220305675");
    m.SetDzieckoImie(2, "Jan");
    m.SetDzieckoNazwisko(2, "Nowak");
    m.SetDzieckoDataUr(2, *Date::fromYmd(2019, 4, 7));
    m.Zapisz();
    return 21;
  }

  // Interest relief shared by the spouses of a joint PIT-37 and housing expenses.
  int PitD30() {
    Zestaw(3, 2022, "PIT-37", 1);
    Zal(3, 31, "PIT/D", "30");
    TPitD_30 m;
    m.Wczytaj(31);
    for (auto [n, zl] : {std::pair{10, 5000}, {11, 1000}, {15, 2000}, {16, 2000}, {18, 3000}, {27, 1000}})
      m.SetKwota(n, zl);
    m.RodzajeWydatkow = {"remont", "okna"};
    m.Zapisz();
    return 31;
  }

  // Housing savings in a PIT-28 of 2023 without a spouse.
  int PitD31() {
    Zestaw(4, 2023, "PIT-28", 0);
    Zal(4, 41, "PIT/D", "31");
    TPitD_31 m;
    m.Wczytaj(41);
    for (auto [n, zl] : {std::pair{10, 1000}, {27, 500}, {28, 100}, {30, 200}}) m.SetKwota(n, zl);
    m.Zapisz();
    return 41;
  }

  int Pit2K9() {
    Zestaw(5, 2023, "PIT-37", 1);
    Zal(5, 51, "PIT-2K", "9");
    TPit2K_9 m;
    m.Wczytaj(51);
    m.SetRodzInw(1, true);
    for (auto [n, zl] : {std::pair{10, 200000}, {11, 150000}, {12, 2003}, {13, 2005}, {14, 2004}, {15, 100000}})
      m.SetKwota(n, zl);
    m.Zapisz();
    return 51;
  }

  std::vector<Wersja> Wersje() {
    return {
        {"PitO_28.xml", "PIT-O(28).xsd", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitO28(); }},
        {"PitO_27.xml", "PIT-O(27).xsd", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitO27(); }},
        {"PitD_30.xml", "PIT-D(30).xsd", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitD30(); }},
        {"PitD_31.xml", "PIT-D(31).xsd", [](auto& t) { return static_cast<ZalacznikiXml&>(t).PitD31(); }},
        {"Pit2K_9.xml", "PIT-2K(9)v2.xsd", [](auto& t) { return static_cast<ZalacznikiXml&>(t).Pit2K9(); }},
    };
  }
};

TEST_P(ZalacznikiXml, EveryVersionWritesItsGoldenElement) {
  for (const Wersja& w : Wersje()) {
    SCOPED_TRACE(w.golden);
    // As printing and filing get it: through the factory.
    std::unique_ptr<TZalacznik> m = TworzZalacz(w.zrob(*this));
    ASSERT_NE(m, nullptr);
    m->Weryfikuj();
    EXPECT_TRUE(kalvar::test::Bledy().empty()) << ::testing::PrintToString(kalvar::test::Bledy());
    EXPECT_EQ(Xml(*m), kalvar::test::canonicalXml(Plik(w.golden)));
  }
  EXPECT_TRUE(msg.empty()) << ::testing::PrintToString(msg.texts());
}

// The ministry's schemas are not shipped (see README): without any of them in Pliki_XSD beside
// the program there is nothing to check, and no database is made for it.
class ZalacznikiXsd : public ZalacznikiXml {
 protected:
  void SetUp() override {
    std::vector<std::string> brak;
    for (const Wersja& w : Wersje())
      if (!std::filesystem::exists(KatalogXSD() + w.xsd)) brak.push_back(w.xsd);
    if (brak.size() == Wersje().size())
      GTEST_SKIP() << "the ministry's attachment schemas are not in " << KatalogXSD() << ": "
                   << ::testing::PrintToString(brak);
    ZalacznikiXml::SetUp();
  }
};

TEST_P(ZalacznikiXsd, EveryVersionPresentIsValidAgainstTheMinistrysSchema) {
  for (const Wersja& w : Wersje()) {
    const std::string xsd = KatalogXSD() + w.xsd;
    if (!std::filesystem::exists(xsd)) continue;
    SCOPED_TRACE(xsd);
    std::unique_ptr<TZalacznik> m = TworzZalacz(w.zrob(*this));
    ASSERT_NE(m, nullptr);
    TPrefArray t{};
    t[1] = recPref{"xmlns:etd", kalvar::test::schemaPrefixNamespace(xsd, "etd")};
    for (int k : {10, 11, 27}) t[static_cast<std::size_t>(k)] = recPref{"xmlns:z", kalvar::test::schemaTargetNamespace(xsd)};
    m->SetPrefiksy(t);
    kalvar::XmlDocument doc;
    kalvar::XmlElement root = doc.createRoot("Zalaczniki", "");
    root.declareNamespace("etd", t[1].uri);
    root.declareNamespace("z", t[27].uri);
    m->XmlZalacznik(root);
    const kalvar::test::SchemaCheck c = kalvar::test::validateAgainstSchema(xsd, doc.toString(), true);
    ASSERT_TRUE(c.loaded) << c.messages;
    // A schema that declares the attachment's element only inside the main form's cannot check
    // it alone.
    if (c.rootUndeclared) continue;
    EXPECT_TRUE(c.valid) << c.messages;
  }
}

KALVAR_DATABASE_BACKENDS(ZalacznikiXsd);

// The check above would pass silently if it could not tell a valid element from an invalid one.
TEST(ZalacznikiXsdCheck, TellsValidInvalidAndUndeclaredElements) {
  const std::filesystem::path xsd =
      std::filesystem::temp_directory_path() / ("kalvar-zal-" + std::to_string(::getpid()) + ".xsd");
  std::ofstream(xsd) << "<xsd:schema xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:etd=\"urn:e\" "
                        "targetNamespace=\"urn:z\" elementFormDefault=\"qualified\">"
                        "<xsd:element name=\"Zalacznik_X\"><xsd:complexType><xsd:sequence>"
                        "<xsd:element name=\"P_1\" type=\"xsd:decimal\"/></xsd:sequence></xsd:complexType>"
                        "</xsd:element></xsd:schema>";
  using kalvar::test::validateAgainstSchema;
  EXPECT_EQ(kalvar::test::schemaTargetNamespace(xsd), "urn:z");
  EXPECT_EQ(kalvar::test::schemaPrefixNamespace(xsd, "etd"), "urn:e");
  const auto dobry = validateAgainstSchema(xsd, "<R><Zalacznik_X xmlns=\"urn:z\"><P_1>1.50</P_1></Zalacznik_X></R>", true);
  EXPECT_TRUE(dobry.loaded && dobry.valid) << dobry.messages;
  const auto zly = validateAgainstSchema(xsd, "<R><Zalacznik_X xmlns=\"urn:z\"><P_1>x</P_1></Zalacznik_X></R>", true);
  EXPECT_TRUE(zly.loaded && !zly.valid && !zly.rootUndeclared);
  const auto obcy = validateAgainstSchema(xsd, "<R><Zalacznik_Y xmlns=\"urn:z\"/></R>", true);
  EXPECT_TRUE(!obcy.valid && obcy.rootUndeclared) << obcy.messages;
  std::filesystem::remove(xsd);
}
KALVAR_DATABASE_BACKENDS(ZalacznikiXml);

}  // namespace
