// The gateway's request envelopes, character for character, and the removal of indentation.
#include "filing/Koperty.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The envelope's fixed opening and closing, written out by hand.
const std::string kPoczatek =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
    "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
    "xmlns:xsd=\"https://bramka.e-deklaracje.mf.gov.pl/xsd\">"
    "<soapenv:Header/><soapenv:Body>";
const std::string kKoniec = "</soapenv:Body></soapenv:Envelope>";

TEST(Koperty, EveryOperationAsTheGatewayExpectsIt) {
  EXPECT_EQ(KopertaSendUnsignDocument("PD94bWw+"),
            kPoczatek + "<xsd:sendUnsignDocument><xsd:document>PD94bWw+</xsd:document></xsd:sendUnsignDocument>" +
                kKoniec);
  EXPECT_EQ(KopertaSendDocument("QUJD"),
            kPoczatek + "<xsd:sendDocument><xsd:document>QUJD</xsd:document></xsd:sendDocument>" + kKoniec);
  EXPECT_EQ(KopertaRequestUPO("d7b2a1c0e9f8"),
            kPoczatek + "<xsd:requestUPO><xsd:refId>d7b2a1c0e9f8</xsd:refId></xsd:requestUPO>" + kKoniec);
}

TEST(Koperty, ArgumentsGoInUnchanged) {
  // The reference number as stored, blanks kept; nothing is escaped.
  EXPECT_NE(KopertaRequestUPO(" R 1 ").find("<xsd:refId> R 1 </xsd:refId>"), std::string::npos);
  EXPECT_NE(KopertaSendDocument("a&b").find("<xsd:document>a&b</xsd:document>"), std::string::npos);
  EXPECT_NE(KopertaSendDocument("").find("<xsd:document></xsd:document>"), std::string::npos);
}

TEST(Koperty, SoapActionHeaderLines) {
  using namespace kalvar::gateway;
  EXPECT_EQ(NaglowekSOAPAction(kActionSendUnsignDocument), "SOAPAction: \"urn:sendUnsignDocument\"");
  EXPECT_EQ(NaglowekSOAPAction(kActionSendDocument), "SOAPAction: \"urn:sendDocument\"");
  EXPECT_EQ(NaglowekSOAPAction(kActionRequestUPO), "SOAPAction: \"urn:requestUPO#requestUPO\"");
}

TEST(UsunWciecia, LineBreaksWithTheirIndentationAndBlanksBetweenTags) {
  const std::string b12(12, ' ');
  const std::string b10(10, ' ');
  struct Przypadek {
    std::string wej, wyj;
  };
  const Przypadek przypadki[] = {
      // Nine blanks at most go with the line break; three are left ...
      {"<a>\r\n" + b12 + "x</a>", "<a>   x</a>"},
      // ... and between two tags they are removed as well.
      {"<a>\r\n" + b12 + "<b/></a>", "<a><b/></a>"},
      {"<a>\r\n" + b10 + "<b/></a>", "<a><b/></a>"},
      {"<a>\r\n<b/>\r\n</a>", "<a><b/></a>"},
      // A line break without its CR, as our own editors write it.
      {"<a>\n  <b>1</b>\n</a>\n", "<a><b>1</b></a>"},
      {"<a>  <b/> </a>", "<a><b/></a>"},
      // Blanks inside an element's text stay.
      {"<a>Jan  Nowak</a>", "<a>Jan  Nowak</a>"},
      {"<a> x </a>", "<a> x </a>"},
      {"", ""},
  };
  for (const Przypadek& p : przypadki) EXPECT_EQ(UsunWciecia(p.wej), p.wyj) << p.wej;
}

}  // namespace

namespace {

TEST(Koperty, Base64OnOneLine) {
  using kalvar::gateway::Base64;
  EXPECT_EQ(Base64(""), "");
  EXPECT_EQ(Base64("a"), "YQ==");
  EXPECT_EQ(Base64("ab"), "YWI=");
  EXPECT_EQ(Base64("<?xml?>Ł"), "PD94bWw/PsWB");
  // Long texts stay on one line.
  EXPECT_EQ(Base64(std::string(300, 'x')).find('\n'), std::string::npos);
}

}  // namespace
