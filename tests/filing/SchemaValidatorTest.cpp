// The schema validator reads the ministry's schema files: one that declares entities is
// refused before the schema parser (which substitutes entities) gets to it.
#include "filing/SchemaValidator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/xml/XmlRead.h"
#include "support/HostileXml.h"

namespace {

namespace fs = std::filesystem;

// The schema namespace declaration put into each test schema.
const char* const kXsd = "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"";

TEST(SchemaValidator, ASchemaOrAnImportThatDeclaresEntitiesIsRefused) {
  const fs::path dir = fs::path(::testing::TempDir()) / "kalvar-xsd-encje";
  // The folder has a fixed name, so leftovers of an earlier run are cleared first.
  fs::remove_all(dir);
  fs::create_directories(dir);
  auto write = [&](const char* name, const std::string& text) { std::ofstream(dir / name, std::ios::binary) << text; };
  write("Encje.xsd", kalvar::test::quadraticEntityDocument(
                         "xsd:schema", std::string("<xsd:schema ") + kXsd +
                                           "><xsd:element name=\"R\" type=\"xsd:string\" default=\"@\"/></xsd:schema>"));
  // The import names an http address, yet the refusal below names the Encje.xsd of this folder, so
  // the file is taken from there by its name.
  write("Importuje.xsd", std::string("<?xml version=\"1.0\"?><xsd:schema ") + kXsd +
                             " xmlns:e=\"urn:e\"><xsd:import namespace=\"urn:e\" "
                             "schemaLocation=\"http://crd.gov.pl/xml/Encje.xsd\"/></xsd:schema>");
  for (const char* name : {"Encje.xsd", "Importuje.xsd"}) {
    SCOPED_TRACE(name);
    const kalvar::XsdSchema schema((dir / name).string());
    // Both schemas fail to load, and the problem is reported against Encje.xsd whichever file was
    // opened.
    EXPECT_FALSE(schema.ready());
    EXPECT_NE(schema.problems().message().find((dir / "Encje.xsd").string() + ": " + kalvar::kXmlDoctypeRefused),
              std::string::npos)
        << schema.problems().message();
  }
  fs::remove_all(dir);
}

}  // namespace
