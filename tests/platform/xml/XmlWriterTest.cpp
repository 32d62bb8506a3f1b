// The XML writing layer: namespaces by URI, children by name alone, attribute order, escaping,
// and the safe parser.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/xml/XmlWriter.h"

namespace {

using kalvar::XmlDocument;
using kalvar::XmlElement;

// Three namespace URIs used across the tests; each test checks that elements keep theirs through
// writing and parsing back.
const char* const kTns = "http://example.test/tns/";
const char* const kEtd = "http://example.test/etd/";
const char* const kZal = "http://example.test/zal/";

TEST(XmlWriter, ElementsTakeTheDeclarationInScopeOfTheirNamespace) {
  XmlDocument doc;
  XmlElement root = doc.createRoot("Deklaracja", kTns);
  root.declareNamespace("", kTns);  // declaring the root's own namespace again changes nothing
  root.declareNamespace("etd", kEtd);
  root.declareNamespace("zb36", kZal);
  // Podmiot1 is in the root's namespace, which is the default in scope, so it is written without a
  // prefix.
  XmlElement p = root.addChild("Podmiot1", kTns);
  XmlElement nip = p.addTextChild("NIP", kEtd, "1234567890");
  XmlElement z = root.addChild("Zalacznik_PIT_B", kZal);
  // No declaration in scope covers this URI, and the checks below show that BezNazwy, added by
  // name alone, ends up in the same URI.
  XmlElement obcy = z.addChild("Obcy", "http://example.test/inny/");
  XmlElement gol = obcy.addChild("BezNazwy");  // by name alone: the default in scope

  EXPECT_EQ(p.prefix(), "");
  EXPECT_EQ(nip.prefix(), "etd");
  EXPECT_EQ(z.prefix(), "zb36");
  EXPECT_EQ(obcy.namespaceUri(), "http://example.test/inny/");
  EXPECT_EQ(gol.namespaceUri(), "http://example.test/inny/");

  // Written and read back, every element keeps its namespace.
  const XmlDocument back = XmlDocument::parse(doc.toString());
  XmlElement r = back.root();
  EXPECT_EQ(r.namespaceUri(), kTns);
  EXPECT_EQ(r.child("Podmiot1").child("NIP").namespaceUri(), kEtd);
  EXPECT_EQ(r.child("Podmiot1").child("NIP").text(), "1234567890");
  EXPECT_EQ(r.child("Zalacznik_PIT_B").namespaceUri(), kZal);
  EXPECT_EQ(r.child("Zalacznik_PIT_B").child("Obcy").child("BezNazwy").namespaceUri(), "http://example.test/inny/");
  const std::string text = doc.toString();
  // The first xmlns:zb36 in the text carries the attachment URI, and the root's default namespace
  // is declared only once despite the second declareNamespace.
  EXPECT_EQ(text.find("xmlns:zb36=\"http://example.test/zal/\""), text.find("xmlns:zb36"));
  EXPECT_EQ(text.rfind("xmlns=\"http://example.test/tns/\""), text.find("xmlns=\"http://example.test/tns/\""));
}

TEST(XmlWriter, ChildByNameAloneGoesToTheDefaultNamespaceNotTheParents) {
  XmlDocument doc;
  XmlElement root = doc.createRoot("Deklaracja", kTns);
  root.declareNamespace("zb36", kZal);
  XmlElement z = root.addChild("Zalacznik", kZal);
  // Pozycja is added by name alone under an element in kZal, and it takes the default namespace
  // kTns rather than its parent's prefixed one.
  XmlElement c = z.addChild("Pozycja");
  EXPECT_EQ(c.namespaceUri(), kTns);
  EXPECT_EQ(XmlDocument::parse(doc.toString()).root().child("Zalacznik").child("Pozycja").namespaceUri(), kTns);

  // No default namespace in scope: no namespace at all.
  XmlDocument bez;
  XmlElement r = bez.createRoot("Root", "");
  EXPECT_EQ(r.addChild("A").namespaceUri(), "");
}

TEST(XmlWriter, EmptyNamespaceUnderADefaultOneIsUndeclared) {
  XmlDocument doc;
  XmlElement root = doc.createRoot("Deklaracja", kTns);
  // An element with no namespace under a default one has to undo the default when written, or the
  // parser would place it in kTns.
  root.addChild("Pusty", "").addText("x");
  const XmlDocument back = XmlDocument::parse(doc.toString());
  EXPECT_EQ(back.root().child("Pusty").namespaceUri(), "");
}

TEST(XmlWriter, AttributesInOrderWithoutNamespaceTextsEscaped) {
  XmlDocument doc;
  XmlElement root = doc.createRoot("R", kTns);
  XmlElement k = root.addChild("KodFormularza", kTns);
  k.setAttribute("kodPodatku", "PIT");
  k.setAttribute("kodSystemowy", "PIT-37 (30)");
  k.setAttribute("", "bez nazwy");  // never an attribute without a name
  k.setAttribute("rola", "Małżonek & \"syn\" <x>");
  // \x01 and \x1f are control characters that XML 1.0 cannot hold, while a tab is allowed; the
  // expected text drops the first two and keeps the tab.
  k.addText("A & B < C > \"D\" ' Ł\x01\x1f\tE");
  const std::string text = doc.toString();
  // Attributes appear in the order they were set, unprefixed, with the nameless one skipped.
  EXPECT_NE(text.find("<KodFormularza kodPodatku=\"PIT\" kodSystemowy=\"PIT-37 (30)\" rola="), std::string::npos)
      << text;
  EXPECT_EQ(text.find("=\"bez nazwy\""), std::string::npos);
  EXPECT_FALSE(root.addChild("", kTns));  // never an element without a name
  EXPECT_FALSE(root.addTextChild("", kTns, "x"));
  EXPECT_FALSE(root.addChild(""));
  // 38 is the exact length of the XML declaration, which must open the text.
  EXPECT_EQ(text.substr(0, 38), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
  const XmlDocument parsed = XmlDocument::parse(text);
  const XmlElement back = parsed.root().child("KodFormularza");
  EXPECT_EQ(back.attribute("rola"), "Małżonek & \"syn\" <x>");
  // Characters XML cannot carry are left out, the rest kept as written.
  EXPECT_EQ(back.text(), "A & B < C > \"D\" ' Ł\tE");

  // Bytes that are not UTF-8 never make the document unreadable.
  XmlDocument zle;
  XmlElement z = zle.createRoot("R", kTns);
  // \xC5 followed by a space and a lone \xFF are not UTF-8, and each becomes U+FFFD. \xEF\xBF\xBF
  // encodes U+FFFF, which XML does not allow, so it is dropped, leaving "cd".
  z.addTextChild("A", kTns, "a\xC5 b\xFF" "c\xEF\xBF\xBF" "d");
  z.setAttribute("q", "\xC3");
  const XmlDocument zleBack = XmlDocument::parse(zle.toString());
  EXPECT_EQ(zleBack.root().child("A").text(), "a\uFFFD b\uFFFDcd");
  EXPECT_EQ(zleBack.root().attribute("q"), "\uFFFD");
}

TEST(XmlWriter, NamespaceUrisAreEscapedAndPrefixesMustBeXmlNames) {
  // Each URI holds characters that need escaping in an attribute value. Attribute-value
  // normalization would turn the tab, newline and carriage return into spaces unless they are
  // written as character references, and "&amp;" must come back literally.
  const std::string uris[] = {"http://example.test/?a=1&b=2", "urn:<x>", "urn:\"q\" 'a'", "urn:a\tb\nc\r",
                              "urn:&amp;"};
  for (const std::string& uri : uris) {
    SCOPED_TRACE(uri);
    XmlDocument doc;
    XmlElement root = doc.createRoot("R", uri);
    root.declareNamespace("p", uri + "/p");
    root.addChild("A", uri + "/p");
    // B's URI is declared nowhere on the root, so the writer must declare it on B.
    root.addChild("B", uri + "/b");  // declared on the child itself
    const std::string text = doc.toString();
    const XmlDocument back = XmlDocument::parse(text);
    EXPECT_EQ(back.root().namespaceUri(), uri) << text;
    EXPECT_EQ(back.root().child("A").namespaceUri(), uri + "/p");
    EXPECT_EQ(back.root().child("A").prefix(), "p");
    EXPECT_EQ(back.root().child("B").namespaceUri(), uri + "/b");
    EXPECT_EQ(doc.root().namespaceUri(), uri);  // the tree is as it was before writing
  }

  XmlDocument doc;
  XmlElement root = doc.createRoot("R", kTns);
  // None of these strings is a valid prefix: a leading digit or hyphen, a space, a colon, an
  // ampersand, a quote, or the reserved xmlns. Both ways of declaring must refuse each one.
  for (const char* prefix : {"1a", "a b", "a:b", "a&b", "xmlns", "ą\"", "-"}) {
    EXPECT_THROW(root.declareNamespace(prefix, kEtd), std::invalid_argument) << prefix;
    EXPECT_THROW(root.setAttribute(std::string("xmlns:") + prefix, kEtd), std::invalid_argument) << prefix;
  }
  // xml may be bound only to its reserved URI, as the accepted binding below shows.
  EXPECT_THROW(root.declareNamespace("xml", kEtd), std::invalid_argument);
  root.declareNamespace("zb_36.a-ż", kEtd);  // any XML name, Polish letters too
  root.declareNamespace("xml", "http://www.w3.org/XML/1998/namespace");
  EXPECT_NO_THROW(XmlDocument::parse(doc.toString()));
}

TEST(XmlWriter, ParserRefusesBrokenTextAndLoadsNoExternalEntity) {
  EXPECT_THROW(XmlDocument::parse("<a><b></a>"), std::runtime_error);
  // A document declaring an external entity must throw rather than be read with the named file's
  // contents.
  EXPECT_THROW(XmlDocument::parse(
                   "<?xml version=\"1.0\"?><!DOCTYPE a [<!ENTITY e SYSTEM \"file:///etc/hostname\">]><a>&e;</a>"),
               std::runtime_error);
}

TEST(XmlWriter, SaveWritesTheDocumentAndReportsAFolderThatIsNot) {
  XmlDocument doc;
  doc.createRoot("R", kTns).addTextChild("A", kTns, "ż");
  // A folder that does not exist makes save throw instead of returning quietly.
  EXPECT_THROW(doc.save("/nonexistent-folder/x.xml"), std::runtime_error);
  const std::string path = ::testing::TempDir() + "kalvar-xmlwriter.xml";
  doc.save(path);
  std::FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  // A single read of at most 256 bytes is enough only because this document is small; a longer one
  // would be compared truncated and fail.
  char buf[256] = {};
  const std::size_t n = std::fread(buf, 1, sizeof buf, f);
  std::fclose(f);
  std::remove(path.c_str());
  EXPECT_EQ(std::string(buf, n), doc.toString());
}

}  // namespace
