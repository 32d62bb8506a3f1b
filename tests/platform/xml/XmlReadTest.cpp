// Documents from outside: what the readers refuse before it can cost memory or time.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/xml/XmlRead.h"
#include "platform/xml/XmlWriter.h"
#include "support/HostileXml.h"

namespace {

using kalvar::XmlReadError;

// Peak resident set size of the process as getrusage reports it; on Linux ru_maxrss is in
// kilobytes, and as a peak it can only grow.
long PeakKilobytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}


TEST(XmlRead, DocumentTypeDeclarationsAreRefusedBeforeAnythingIsExpanded) {
  const struct {
    const char* what;
    std::string text;
  } cases[] = {
      {"quadratic expansion in text", kalvar::test::quadraticEntityDocument("r", "<r>@</r>")},
      {"quadratic expansion in an attribute", kalvar::test::quadraticEntityDocument("r", "<r a=\"@\"/>")},
      {"nested entities", "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                          "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><r>&c;&c;&c;</r>"},
      {"external entity", "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><r>&e;</r>"},
      {"parameter entity", "<!DOCTYPE r [<!ENTITY % p \"<!ENTITY e 'x'>\"> %p;]><r>&e;</r>"},
      {"external subset only", "<!DOCTYPE r SYSTEM \"http://example.invalid/r.dtd\"><r/>"},
      {"empty declaration", "<!DOCTYPE r><r/>"},
  };
  const std::string file = ::testing::TempDir() + "kalvar-xmlread.xml";
  const long before = PeakKilobytes();
  // Each document goes through all three readers: text, XmlDocument::parse and a file. Only
  // readXmlText's message is compared with kXmlDoctypeRefused; the other two just have to throw
  // XmlReadError.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      kalvar::readXmlText(c.text);
      ADD_FAILURE() << "read";
    } catch (const XmlReadError& e) {
      EXPECT_STREQ(e.what(), kalvar::kXmlDoctypeRefused);
    }
    EXPECT_THROW(kalvar::XmlDocument::parse(c.text), XmlReadError);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // readXmlFile opens it.
    std::ofstream(file, std::ios::binary) << c.text;
    EXPECT_THROW(kalvar::readXmlFile(file), XmlReadError);
  }
  std::remove(file.c_str());
  // Nothing was expanded: the process grew by no more than a few megabytes.
  EXPECT_LT(PeakKilobytes() - before, 32 * 1024);
}

TEST(XmlRead, PlainDocumentsAreReadAndBrokenOnesExplained) {
  // A predefined entity in an attribute, another in the text and a character reference are all
  // accepted.
  EXPECT_NE(kalvar::readXmlText("<?xml version=\"1.0\"?><r a=\"&amp;\">&lt;&#322;</r>").get(), nullptr);
  try {
    kalvar::readXmlText("<r>\n<a></r>");
    ADD_FAILURE() << "read";
  } catch (const XmlReadError& e) {
    EXPECT_NE(std::string(e.what()).find("(wiersz 2)"), std::string::npos) << e.what();
  }
  EXPECT_THROW(kalvar::readXmlFile("/nonexistent-folder/x.xml"), XmlReadError);
  // An empty string is not a document and is refused like a broken one.
  EXPECT_THROW(kalvar::readXmlText(""), XmlReadError);
}

}  // namespace
