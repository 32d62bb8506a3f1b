// The certificate folder and the certificate signature, checked the way a verifier checks it:
// every reference is canonicalised by libxml2 from the signed document and hashed, and the
// signature over the canonical SignedInfo is verified with the embedded certificate.
#include "filing/Certyfikaty.h"

#include <gtest/gtest.h>
#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/xpath.h>
#include <libxml/xpathInternals.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "filing/Koperty.h"
#include "support/TestCertificates.h"

namespace {

namespace fs = std::filesystem;
using kalvar::test::TestCertificate;
using kalvar::test::writePkcs12;

// A fresh folder under the system temporary directory, removed with everything in it when the
// object goes, so each test lists only its own files.
struct Folder {
  fs::path path;
  Folder() {
    std::string t = (fs::temp_directory_path() / "kalvar-cert-XXXXXX").string();
    // mkdtemp fills in the six X characters in place, so the string must be writable; a failure
    // throws rather than leaving path empty.
    if (!mkdtemp(t.data())) throw std::runtime_error("no temporary folder");
    path = t;
  }
  ~Folder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  std::string file(const std::string& name) const { return (path / name).string(); }
};

// ---- an independent verifier -------------------------------------------------------------------

std::string Base64Decode(const std::string& b64) {
  // EVP_DecodeBlock writes three bytes for every four characters and counts padding as zero bytes,
  // so the length is cut by one per trailing '='. For example, "YQ==" decodes to 3, minus 2,
  // giving 1 byte. A buffer of b64.size() bytes is always large enough.
  std::string out(b64.size(), '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(b64.data()), static_cast<int>(b64.size()));
  // Input outside the base64 alphabet gives an empty string.
  if (n < 0) return {};
  std::size_t len = static_cast<std::size_t>(n);
  for (std::size_t i = b64.size(); i > 0 && b64[i - 1] == '='; --i) --len;  // padding
  out.resize(len);
  return out;
}

// Parses the signed text with libxml2 on its own, apart from the code under test, and answers
// XPath queries with the ds and xades prefixes bound to the signer's namespaces.
struct Verifier {
  xmlDoc* doc = nullptr;
  xmlXPathContext* ctx = nullptr;
  explicit Verifier(const std::string& text) {
    // XML_PARSE_NONET stops the parser from fetching anything over the network. If parsing fails,
    // doc stays null and no context is made, which the test checks before any query.
    doc = xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", XML_PARSE_NONET);
    if (!doc) return;
    ctx = xmlXPathNewContext(doc);
    xmlXPathRegisterNs(ctx, BAD_CAST "ds", BAD_CAST kalvar::podpis::kDsNs);
    xmlXPathRegisterNs(ctx, BAD_CAST "xades", BAD_CAST kalvar::podpis::kXadesNs);
  }
  ~Verifier() {
    if (ctx) xmlXPathFreeContext(ctx);
    if (doc) xmlFreeDoc(doc);
  }
  // The returned pointers belong to doc and stay valid only while this Verifier lives; a failed or
  // empty query gives an empty vector.
  std::vector<xmlNode*> nodes(const std::string& xpath) const {
    std::vector<xmlNode*> out;
    xmlXPathObject* r = xmlXPathEvalExpression(BAD_CAST xpath.c_str(), ctx);
    if (r && r->nodesetval)
      for (int i = 0; i < r->nodesetval->nodeNr; ++i) out.push_back(r->nodesetval->nodeTab[i]);
    xmlXPathFreeObject(r);
    return out;
  }
  std::string text(const std::string& xpath) const {
    const auto n = nodes(xpath);
    // A visible marker instead of an empty string, so a missing element shows in the failed
    // comparison rather than matching an empty expected value.
    if (n.empty()) return "<none>";
    xmlChar* c = xmlNodeGetContent(n[0]);
    std::string s = reinterpret_cast<const char*>(c);
    xmlFree(c);
    return s;
  }
  // Canonical XML 1.0 (no comments) of the element and everything in it, as XML-Signature
  // takes a same-document reference.
  std::string canonical(const std::string& elementXpath) const {
    // Selects every node, attribute and namespace node whose element, or an ancestor of it, is in
    // the given set. count(. | X) = count(X) holds only when the context element already belongs
    // to X, because the union then adds nothing.
    const std::string set = "(//. | //@* | //namespace::*)[ancestor-or-self::*[count(. | " + elementXpath +
                            ") = count(" + elementXpath + ")]]";
    xmlXPathObject* r = xmlXPathEvalExpression(BAD_CAST set.c_str(), ctx);
    xmlChar* out = nullptr;
    // Mode 1.0, no inclusive prefix list and 0 for with_comments, so comments inside the element
    // are dropped; a failed XPath gives -1 and an empty result.
    const int n = r ? xmlC14NDocDumpMemory(doc, r->nodesetval, XML_C14N_1_0, nullptr, 0, &out) : -1;
    xmlXPathFreeObject(r);
    if (n < 0) return {};
    std::string s(reinterpret_cast<char*>(out), static_cast<std::size_t>(n));
    xmlFree(out);
    return s;
  }
};

// SHA-256 of the bytes, base64-encoded by the gateway's own helper, which is the form a
// DigestValue takes.
std::string Sha256B64(const std::string& s) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned n = 0;
  EVP_Digest(s.data(), s.size(), md, &n, EVP_sha256(), nullptr);
  return kalvar::gateway::Base64(std::string(reinterpret_cast<char*>(md), n));
}

// A declaration written the way no canonicaliser writes it: attributes out of order, empty
// elements, a namespace declared late, escapes that canonical text writes otherwise.
kalvar::XmlDocument Deklaracja() {
  return kalvar::XmlDocument::parse(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- przed -->\n"
      "<Deklaracja xmlns=\"http://crd.gov.pl/wzor/test/\" xmlns:etd=\"urn:test:etd\">"
      "<Naglowek><KodFormularza wersjaSchemy=\"1-0E\" kodSystemowy=\"PIT-37 (30)\">PIT-37</KodFormularza>"
      "<Rok>2023</Rok></Naglowek>"
      "<Podmiot1 rola='Podatnik'><etd:Imie>ŁUKASZ</etd:Imie><etd:Nazwisko>ŻÓŁĆ &amp; &#62; SYN</etd:Nazwisko>"
      "<Pusty/><!-- uwaga --></Podmiot1></Deklaracja>");
}

// Six files, two listed: the valid certificate first, then the one named only by its unit. The
// expired one, the one whose certificate needs the password, the damaged file and the text file
// are left out.
TEST(Certyfikaty, TheFolderListsValidCertificatesReadableWithoutPassword) {
  Folder f;
  const std::time_t now = std::time(nullptr);
  TestCertificate valid;
  const std::string thumb = writePkcs12(f.file("a-jan.p12"), valid);
  TestCertificate expired;
  expired.commonName = "WYGASŁY";
  // Expired earlier today (an hour ago, or at midnight when it is not an hour past it yet).
  struct tm lok {};
  localtime_r(&now, &lok);
  lok.tm_hour = lok.tm_min = lok.tm_sec = 0;
  // At 00:30, midnight is later than 23:30 of the day before, so notAfter becomes 00:00 today; at
  // 15:00 it becomes 14:00. Either way the certificate has expired by now, yet ends on today's
  // date.
  expired.notAfter = std::max(mktime(&lok), now - 3600);
  writePkcs12(f.file("b-wygasly.p12"), expired);
  TestCertificate encrypted;
  encrypted.commonName = "ZASZYFROWANY";
  encrypted.encryptCertificate = true;
  writePkcs12(f.file("c-zaszyfrowany.pfx"), encrypted);
  TestCertificate noCn;
  noCn.commonName = "";
  noCn.organisationalUnit = "Dział Kadr";
  // With no common name, the owner shown is the organisational unit; the upper-case .PFX extension
  // is still picked up.
  const std::string thumbOu = writePkcs12(f.file("d-dzial.PFX"), noCn);
  std::ofstream(f.file("e-uszkodzony.p12")) << "to nie jest PKCS#12";
  std::ofstream(f.file("notatka.txt")) << "x";

  // now is passed so expiry is judged against the same moment the expired certificate was built
  // from.
  const auto list = ListaCertyfikatow(f.path.string(), now);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Wlasciciel, "JAN KOWALSKI");
  EXPECT_EQ(list[0].Identyfikator, thumb);
  // The identifier is the thumbprint writePkcs12 returned, 40 characters long.
  EXPECT_EQ(list[0].Identyfikator.size(), 40u);
  struct tm end {};
  localtime_r(&valid.notAfter, &end);
  // The validity shown is the notAfter day in local time, written in Polish form by Date.
  EXPECT_EQ(list[0].Waznosc(), kalvar::Date::fromYmd(end.tm_year + 1900, end.tm_mon + 1, end.tm_mday)->toPolish());
  EXPECT_EQ(list[1].Wlasciciel, "Dział Kadr");
  EXPECT_EQ(list[1].Identyfikator, thumbOu);

  // A folder that does not exist gives an empty list, not an error.
  EXPECT_TRUE(ListaCertyfikatow(f.file("brak")).empty());
}

// Signs a declaration, then checks the result only with libxml2 and OpenSSL, never with the
// signer's own code.
TEST(Certyfikaty, TheSignatureVerifiesIndependently) {
  Folder f;
  TestCertificate wanted;
  const std::string thumb = writePkcs12(f.file("jan.p12"), wanted);
  const auto list = ListaCertyfikatow(f.path.string());
  ASSERT_EQ(list.size(), 1u);
  std::string why;
  const std::string signed_ = PodpiszCertyfikatem(list[0], wanted.password, Deklaracja(), &why);
  ASSERT_FALSE(signed_.empty()) << why;
  // The signature is the root: it encloses the declaration rather than sitting inside it.
  EXPECT_TRUE(signed_.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ds:Signature "));

  Verifier v(signed_);
  ASSERT_NE(v.doc, nullptr);
  // Both references, each canonicalised from the signed document, hash to their digest.
  const auto refs = v.nodes("/ds:Signature/ds:SignedInfo/ds:Reference");
  // One reference to the signed properties and one to the declaration's object.
  ASSERT_EQ(refs.size(), 2u);
  for (const char* id : {"SignedProperties-0", "Dokument-0"}) {
    SCOPED_TRACE(id);
    const std::string target = std::string("//*[@Id='") + id + "']";
    const std::string digest =
        v.text(std::string("/ds:Signature/ds:SignedInfo/ds:Reference[@URI='#") + id + "']/ds:DigestValue");
    // The digest is recomputed from the canonical form of each referenced element as it sits in
    // the signed text, so any gap between what was hashed and what was written shows here.
    EXPECT_EQ(Sha256B64(v.canonical(target)), digest);
  }
  // The signature over the canonical SignedInfo, with the embedded certificate's key.
  const std::string der = Base64Decode(v.text("//ds:X509Certificate"));
  const unsigned char* p = reinterpret_cast<const unsigned char*>(der.data());
  // d2i_X509 advances the pointer it is given past the bytes it reads, so p is a separate copy and
  // der keeps its own.
  std::unique_ptr<X509, decltype(&X509_free)> cert(d2i_X509(nullptr, &p, static_cast<long>(der.size())), X509_free);
  ASSERT_NE(cert, nullptr);
  const std::string signedInfo = v.canonical("/ds:Signature/ds:SignedInfo");
  const std::string value = Base64Decode(v.text("//ds:SignatureValue"));
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  ASSERT_EQ(EVP_DigestVerifyInit(ctx.get(), nullptr, EVP_sha256(), nullptr, X509_get0_pubkey(cert.get())), 1);
  // EVP_DigestVerify returns 1 only when the signature matches the canonical SignedInfo.
  EXPECT_EQ(EVP_DigestVerify(ctx.get(), reinterpret_cast<const unsigned char*>(value.data()), value.size(),
                             reinterpret_cast<const unsigned char*>(signedInfo.data()), signedInfo.size()),
            1);
  // The signing certificate: its digest, issuer in the fixed order, serial in decimal.
  EXPECT_EQ(v.text("//xades:CertDigest/ds:DigestValue"), Sha256B64(der));
  EXPECT_EQ(v.text("//ds:X509IssuerName"), "CN=Kalvar Test CA, O=Kalvar Testy, C=PL");
  // The serial is written in decimal, not hex.
  EXPECT_EQ(v.text("//ds:X509SerialNumber"), "119709624433977545946163134056671668216");
  EXPECT_EQ(v.text("//xades:QualifyingProperties/@Target"), "#Signature-0");
  // The declaration inside is the one given, letters and all, without its comments.
  EXPECT_EQ(v.text("//ds:Object[@Id='Dokument-0']//*[local-name()='Nazwisko']"), "ŻÓŁĆ & > SYN");
  // The comment inside Podmiot1 is not carried over.
  EXPECT_EQ(signed_.find("uwaga"), std::string::npos);
  EXPECT_EQ(thumb, list[0].Identyfikator);
}

// Each failure returns an empty string and leaves in why a reason naming the cause.
TEST(Certyfikaty, SigningFailsWithAWrongPasswordOrAKeyThatIsNotRsa) {
  Folder f;
  TestCertificate rsa;
  writePkcs12(f.file("a.p12"), rsa);
  TestCertificate ec;
  ec.commonName = "EC";
  ec.ecKey = true;
  writePkcs12(f.file("b.p12"), ec);
  const auto list = ListaCertyfikatow(f.path.string());
  ASSERT_EQ(list.size(), 2u);
  std::string why;
  EXPECT_EQ(PodpiszCertyfikatem(list[0], "złe hasło", Deklaracja(), &why), "");
  EXPECT_NE(why.find("hasło"), std::string::npos) << why;
  EXPECT_EQ(PodpiszCertyfikatem(list[1], ec.password, Deklaracja(), &why), "");
  EXPECT_NE(why.find("RSA"), std::string::npos) << why;
  // A listed certificate whose file has gone since.
  TCertyfikat gone = list[0];
  // The listed entry still names the file, so the failure comes from reading it.
  fs::remove(gone.Plik);
  EXPECT_EQ(PodpiszCertyfikatem(gone, rsa.password, Deklaracja(), &why), "");
  EXPECT_FALSE(why.empty());
}

TEST(Certyfikaty, TheFolderIsTheUsersDataFolder) {
  // The variable is saved first and restored last so later tests see the same environment; if it
  // was unset, it stays unset.
  const char* old = std::getenv("XDG_DATA_HOME");
  const std::string keep = old ? old : "";
  setenv("XDG_DATA_HOME", "/dane/uzytkownika", 1);
  EXPECT_EQ(FolderCertyfikatow(), "/dane/uzytkownika/kalvar/certyfikaty");
  unsetenv("XDG_DATA_HOME");
  // Without the variable, the folder falls back to .local/share under HOME.
  EXPECT_EQ(FolderCertyfikatow(), std::string(std::getenv("HOME")) + "/.local/share/kalvar/certyfikaty");
  if (old) setenv("XDG_DATA_HOME", keep.c_str(), 1);
}

}  // namespace
