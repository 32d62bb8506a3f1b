/*
 * Finds the user's PKCS#12 certificate files and signs a declaration with one of them.
 * ListaCertyfikatow reads each file's certificate from its unencrypted bags alone and records its
 * SHA-1 thumbprint. PodpiszCertyfikatem later opens the same file with the password, checks the
 * key's certificate against that thumbprint, and builds the XAdES signature as literal text. Each
 * part it hashes (the SignedProperties, the document object, the SignedInfo) is written exactly in
 * its canonical form, so its digest is taken straight over the string. OpenSSL objects are held in
 * unique_ptr aliases whose deleters call the matching free function.
 */
#include "filing/Certyfikaty.h"

#include <libxml/c14n.h>
#include <libxml/tree.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>

#include "filing/Koperty.h"
#include "platform/Text.h"

namespace fs = std::filesystem;
using namespace kalvar::podpis;

namespace {

// ---- OpenSSL objects owned ---------------------------------------------------------------------

template <auto Fn>
struct Zwolnij {
  // The free function is a template argument, so each alias below stores no deleter object and
  // frees with the OpenSSL function matching its type.
  template <class T>
  void operator()(T* p) const {
    Fn(p);
  }
};
using P12 = std::unique_ptr<PKCS12, Zwolnij<PKCS12_free>>;
using Cert = std::unique_ptr<X509, Zwolnij<X509_free>>;
using Klucz = std::unique_ptr<EVP_PKEY, Zwolnij<EVP_PKEY_free>>;
using Bio = std::unique_ptr<BIO, Zwolnij<BIO_free>>;
using Bn = std::unique_ptr<BIGNUM, Zwolnij<BN_free>>;
using MdCtx = std::unique_ptr<EVP_MD_CTX, Zwolnij<EVP_MD_CTX_free>>;

// Stacks are released with pop_free so that every element is freed along with the stack itself.
void ZwolnijCerty(STACK_OF(X509) * s) { sk_X509_pop_free(s, X509_free); }
void ZwolnijP7(STACK_OF(PKCS7) * s) { sk_PKCS7_pop_free(s, PKCS7_free); }
void ZwolnijWorki(STACK_OF(PKCS12_SAFEBAG) * s) { sk_PKCS12_SAFEBAG_pop_free(s, PKCS12_SAFEBAG_free); }
using Certy = std::unique_ptr<STACK_OF(X509), Zwolnij<ZwolnijCerty>>;
using P7s = std::unique_ptr<STACK_OF(PKCS7), Zwolnij<ZwolnijP7>>;
using Worki = std::unique_ptr<STACK_OF(PKCS12_SAFEBAG), Zwolnij<ZwolnijWorki>>;

// Null when the file cannot be opened or is not DER-encoded PKCS#12; no password is needed at this
// stage.
P12 CzytajP12(const std::string& plik) {
  Bio bio(BIO_new_file(plik.c_str(), "rb"));
  if (!bio) return nullptr;
  return P12(d2i_PKCS12_bio(bio.get(), nullptr));
}

// Upper-case hex, two digits per byte, high nibble first: byte 0x3A gives "3A".
std::string Hex(const unsigned char* b, unsigned n) {
  static const char* cyfry = "0123456789ABCDEF";
  std::string s;
  for (unsigned i = 0; i < n; ++i) {
    s += cyfry[b[i] >> 4];
    s += cyfry[b[i] & 15];
  }
  return s;
}

// SHA-1 over the certificate's DER; empty when the digest fails. It serves as the listed
// Identyfikator and as the match for the key's certificate when signing, so both sides rely on
// this same function.
std::string Odcisk(const X509* x) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned n = 0;
  if (!X509_digest(x, EVP_sha1(), md, &n)) return {};
  return Hex(md, n);
}

std::string Utf8(const X509_NAME_ENTRY* e) {
  unsigned char* out = nullptr;
  const int n = ASN1_STRING_to_UTF8(&out, X509_NAME_ENTRY_get_data(e));
  if (n < 0) return {};
  std::string s(reinterpret_cast<char*>(out), static_cast<std::size_t>(n));
  OPENSSL_free(out);
  return s;
}

// Every value of that attribute in the name, in the name's order.
std::vector<std::string> Wartosci(const X509_NAME* name, int nid) {
  std::vector<std::string> w;
  // Each search starts after the last index found; -1 starts at the beginning, and a negative
  // result ends the loop.
  for (int i = X509_NAME_get_index_by_NID(name, nid, -1); i >= 0; i = X509_NAME_get_index_by_NID(name, nid, i))
    w.push_back(Utf8(X509_NAME_get_entry(name, i)));
  return w;
}

// Returns the first value that is not blank after trimming, untrimmed; empty when the attribute is
// absent or every value is blank.
std::string Pierwsza(const X509_NAME* name, int nid) {
  for (const std::string& v : Wartosci(name, nid))
    if (!kalvar::trim(v).empty()) return v;
  return {};
}

// The validity end is a UTC instant, turned into a time_t and back through the local zone, so a
// certificate ending at 23:30 UTC shows the next day in a zone one hour ahead. Returns the zero
// Date when the time cannot be parsed.
kalvar::Date DataLokalna(const ASN1_TIME* t) {
  struct tm utc {};
  if (!ASN1_TIME_to_tm(t, &utc)) return {};
  const std::time_t chwila = timegm(&utc);
  struct tm lok {};
  localtime_r(&chwila, &lok);
  return kalvar::Date::fromYmd(lok.tm_year + 1900, lok.tm_mon + 1, lok.tm_mday).value_or(kalvar::Date());
}

// The certificate of a file readable without the password: the one whose bag names its key
// (the owner's), else the first. Bags encrypted with the password are passed over.
Cert CertyfikatBezHasla(const PKCS12* p12) {
  P7s sejfy(PKCS12_unpack_authsafes(p12));
  if (!sejfy) return nullptr;
  Cert pierwszy, zKluczem;
  // Scanning of the safes stops once a certificate with a key id is found; the inner break only
  // leaves the bag loop.
  for (int i = 0; i < sk_PKCS7_num(sejfy.get()) && !zKluczem; ++i) {
    PKCS7* p7 = sk_PKCS7_value(sejfy.get(), i);
    // Only plain-data safes unpack without the password; encrypted-data safes are skipped.
    if (OBJ_obj2nid(p7->type) != NID_pkcs7_data) continue;
    Worki worki(PKCS12_unpack_p7data(p7));
    if (!worki) continue;
    for (int j = 0; j < sk_PKCS12_SAFEBAG_num(worki.get()); ++j) {
      const PKCS12_SAFEBAG* w = sk_PKCS12_SAFEBAG_value(worki.get(), j);
      if (PKCS12_SAFEBAG_get_nid(w) != NID_certBag) continue;
      Cert x(PKCS12_SAFEBAG_get1_cert(w));
      if (!x) continue;
      // A localKeyID attribute pairs the certificate with a key bag, marking it as the owner's
      // rather than a chain certificate.
      if (PKCS12_SAFEBAG_get0_attr(w, NID_localKeyID)) {
        zKluczem = std::move(x);
        break;
      }
      if (!pierwszy) pierwszy = std::move(x);
    }
  }
  return zKluczem ? std::move(zKluczem) : std::move(pierwszy);
}

// ---- texts of the signature --------------------------------------------------------------------

// Text content as Canonical XML writes it.
std::string Tekst(std::string_view s) {
  std::string w;
  for (char c : s) {
    switch (c) {
      case '&': w += "&amp;"; break;
      case '<': w += "&lt;"; break;
      case '>': w += "&gt;"; break;
      // Canonical XML also writes a carriage return in text as a character reference; quotes stay
      // literal in text content.
      case '\r': w += "&#xD;"; break;
      default: w += c;
    }
  }
  return w;
}

std::string Sha256(std::string_view dane) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned n = 0;
  if (!EVP_Digest(dane.data(), dane.size(), md, &n, EVP_sha256(), nullptr))
    throw std::runtime_error("SHA-256 nie powiodło się");
  return std::string(reinterpret_cast<char*>(md), n);
}

std::string SkrotB64(std::string_view tekst) { return kalvar::gateway::Base64(Sha256(tekst)); }

// The issuer's names in a fixed order, each only when not blank: "CN=..., O=..., C=PL".
std::string Wystawca(const X509* x) {
  struct Atrybut {
    const char* etykieta;
    int nid;
  };
  static const Atrybut kolejnosc[] = {
      {"SERIALNUMBER=", NID_serialNumber}, {"CN=", NID_commonName},        {"OU=", NID_organizationalUnitName},
      {"O=", NID_organizationName},       {"C=", NID_countryName},         {"L=", NID_localityName},
      {"ST=", NID_stateOrProvinceName},   {"STREET=", NID_streetAddress},  {"TITLE=", NID_title},
      {"MAIL=", NID_rfc822Mailbox},       {"E=", NID_pkcs9_emailAddress},  {"NAME=", NID_name},
  };
  const X509_NAME* name = X509_get_issuer_name(x);
  std::string w;
  // Attributes come out in the table's order, not the name's; several values of one attribute keep
  // the name's order, each with its own label.
  for (const Atrybut& a : kolejnosc)
    for (const std::string& v : Wartosci(name, a.nid)) {
      if (kalvar::trim(v).empty()) continue;
      if (!w.empty()) w += ", ";
      w += a.etykieta + v;
    }
  return w;
}

// Decimal, as X509SerialNumber is written; conversion goes through a BIGNUM because the serial can
// exceed any native integer.
std::string NumerSeryjny(const X509* x) {
  Bn bn(ASN1_INTEGER_to_BN(X509_get0_serialNumber(x), nullptr));
  if (!bn) throw std::runtime_error("Nie można odczytać numeru seryjnego certyfikatu");
  char* dec = BN_bn2dec(bn.get());
  if (!dec) throw std::bad_alloc();
  std::string s(dec);
  OPENSSL_free(dec);
  return s;
}

// These DER bytes are what both the XAdES certificate digest and the KeyInfo Base64 cover.
std::string Der(const X509* x) {
  unsigned char* out = nullptr;
  const int n = i2d_X509(x, &out);
  if (n <= 0) throw std::runtime_error("Nie można zakodować certyfikatu");
  std::string s(reinterpret_cast<char*>(out), static_cast<std::size_t>(n));
  OPENSSL_free(out);
  return s;
}

// RSA PKCS#1 v1.5 over SHA-256; empty when the key cannot sign.
std::string PodpisRsa(EVP_PKEY* klucz, std::string_view tekst) {
  if (EVP_PKEY_get_base_id(klucz) != EVP_PKEY_RSA) return {};
  MdCtx ctx(EVP_MD_CTX_new());
  std::size_t n = 0;
  // The first DigestSign call, with a null buffer, only reports the largest signature size into n.
  if (!ctx || EVP_DigestSignInit(ctx.get(), nullptr, EVP_sha256(), nullptr, klucz) != 1 ||
      EVP_DigestSign(ctx.get(), nullptr, &n, reinterpret_cast<const unsigned char*>(tekst.data()), tekst.size()) != 1)
    return {};
  std::string sig(n, '\0');
  if (EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(sig.data()), &n,
                     reinterpret_cast<const unsigned char*>(tekst.data()), tekst.size()) != 1)
    return {};
  // The second call sets n to the real length, which may be smaller.
  sig.resize(n);
  return sig;
}

}  // namespace

// XDG_DATA_HOME counts only when it is absolute; otherwise HOME is used, and with HOME unset the
// result is "/.local/share/kalvar/certyfikaty".
std::string FolderCertyfikatow() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  std::string baza;
  if (xdg && *xdg == '/') {
    baza = xdg;
  } else {
    const char* home = std::getenv("HOME");
    baza = std::string(home ? home : "") + "/.local/share";
  }
  return baza + "/kalvar/certyfikaty";
}

std::vector<TCertyfikat> ListaCertyfikatow(const std::string& folder, std::time_t teraz) {
  std::vector<fs::path> pliki;
  std::error_code ec;
  // A folder that is missing or fails while being read ends the scan with the files found so far.
  for (fs::directory_iterator it(folder, ec), koniec; !ec && it != koniec; it.increment(ec)) {
    // Upper-casing the extension accepts ".p12", ".P12" and ".Pfx" alike.
    const std::string ext = kalvar::upperPl(it->path().extension().string());
    if ((ext == ".P12" || ext == ".PFX") && it->is_regular_file(ec)) pliki.push_back(it->path());
  }
  // Sorting the paths gives file-name order, since directory iteration order is unspecified.
  std::sort(pliki.begin(), pliki.end());
  std::vector<TCertyfikat> lista;
  for (const fs::path& plik : pliki) {
    const P12 p12 = CzytajP12(plik.string());
    const Cert x = p12 ? CertyfikatBezHasla(p12.get()) : nullptr;
    // Failed parses leave errors on OpenSSL's thread error queue; clearing them keeps a later
    // OpenSSL call from reporting them.
    ERR_clear_error();
    // X509_cmp_time gives -1 when notAfter is at or before teraz and 0 when it cannot compare, so
    // both leave the file out.
    if (!x || X509_cmp_time(X509_get0_notAfter(x.get()), &teraz) <= 0) continue;
    TCertyfikat c;
    c.Plik = plik.string();
    const X509_NAME* podmiot = X509_get_subject_name(x.get());
    // The owner name falls back to the first non-blank OU when the subject has no non-blank CN.
    c.Wlasciciel = Pierwsza(podmiot, NID_commonName);
    if (c.Wlasciciel.empty()) c.Wlasciciel = Pierwsza(podmiot, NID_organizationalUnitName);
    c.WaznyDo = DataLokalna(X509_get0_notAfter(x.get()));
    c.Identyfikator = Odcisk(x.get());
    lista.push_back(std::move(c));
  }
  return lista;
}

namespace kalvar::podpis {

std::string Kanoniczny(const kalvar::XmlDocument& doc) {
  // Works on a reparsed copy so the caller's document keeps its prolog nodes.
  kalvar::XmlDocument kopia = kalvar::XmlDocument::parse(doc.toString());
  xmlDoc* d = kopia.raw();
  // Only the root element: processing instructions and comments around it are not signed.
  for (xmlNode* n = d->children; n;) {
    xmlNode* nast = n->next;
    if (n->type != XML_ELEMENT_NODE) {
      xmlUnlinkNode(n);
      xmlFreeNode(n);
    }
    n = nast;
  }
  xmlChar* out = nullptr;
  // Inclusive C14N 1.0 of the whole document with comments excluded; with only the root left, the
  // output is that element alone.
  const int n = xmlC14NDocDumpMemory(d, nullptr, XML_C14N_1_0, nullptr, 0, &out);
  if (n < 0 || !out) throw std::runtime_error("Nie można zapisać dokumentu w postaci kanonicznej");
  std::string s(reinterpret_cast<char*>(out), static_cast<std::size_t>(n));
  xmlFree(out);
  return s;
}

}  // namespace kalvar::podpis

std::string PodpiszCertyfikatem(const TCertyfikat& cert, const std::string& haslo, const kalvar::XmlDocument& doc,
                                std::string* blad) {
  // Every failure path goes through here: the reason goes to blad when given, queued OpenSSL
  // errors are cleared, and the result is empty.
  auto nie = [&](const std::string& dlaczego) {
    if (blad) *blad = dlaczego;
    ERR_clear_error();
    return std::string();
  };
  try {
    const P12 p12 = CzytajP12(cert.Plik);
    if (!p12) return nie("Nie można odczytać pliku " + cert.Plik);
    EVP_PKEY* k = nullptr;
    X509* c = nullptr;
    STACK_OF(X509)* ca = nullptr;
    // A wrong password and a damaged file fail alike here, hence the single message. The outputs
    // are taken into owners right after, so they are freed on every return.
    if (!PKCS12_parse(p12.get(), haslo.c_str(), &k, &c, &ca)) return nie("Błędne hasło klucza prywatnego albo uszkodzony plik " + cert.Plik);
    const Klucz klucz(k);
    const Cert x(c);
    const Certy lancuch(ca);
    if (!klucz || !x) return nie("Plik nie zawiera klucza prywatnego certyfikatu");
    // The key must belong to the certificate picked from the list; a file that now holds another
    // certificate is refused.
    if (Odcisk(x.get()) != cert.Identyfikator) return nie("Klucz prywatny pliku należy do innego certyfikatu");

    const std::string ds = kDsNs, xades = kXadesNs;
    const std::string der = Der(x.get());
    const std::string certTekst = kalvar::gateway::Base64(der);
    const std::string skrotCert = SkrotB64(der);
    // Written exactly in canonical form: both ds and xades are declared because both are in scope
    // here in the assembled signature and inclusive C14N puts them on this element; empty elements
    // carry end tags, and the issuer name is text-escaped. Its digest is taken over this very
    // string.
    const std::string signedProperties =
        "<xades:SignedProperties xmlns:ds=\"" + ds + "\" xmlns:xades=\"" + xades + "\" Id=\"SignedProperties-0\">" +
        "<xades:SignedSignatureProperties><xades:SigningCertificate><xades:Cert><xades:CertDigest>" +
        "<ds:DigestMethod Algorithm=\"" + kSha256 + "\"></ds:DigestMethod><ds:DigestValue>" + skrotCert +
        "</ds:DigestValue></xades:CertDigest><xades:IssuerSerial><ds:X509IssuerName>" + Tekst(Wystawca(x.get())) +
        "</ds:X509IssuerName><ds:X509SerialNumber>" + NumerSeryjny(x.get()) +
        "</ds:X509SerialNumber></xades:IssuerSerial></xades:Cert></xades:SigningCertificate>" +
        "</xades:SignedSignatureProperties></xades:SignedProperties>";
    const std::string obiektKwalifikujacy = "<ds:Object><xades:QualifyingProperties xmlns:xades=\"" + xades +
                                            "\" Target=\"#Signature-0\">" + signedProperties +
                                            "</xades:QualifyingProperties></ds:Object>";
    const std::string skrotWlasciwosci = SkrotB64(signedProperties);
    // The document object declares ds for the same reason, and its Id is what the second Reference
    // points to; the declaration goes inside in canonical form.
    const std::string obiektDokumentu =
        "<ds:Object xmlns:ds=\"" + ds + "\" Id=\"Dokument-0\">" + Kanoniczny(doc) + "</ds:Object>";
    const std::string skrotDokumentu = SkrotB64(obiektDokumentu);
    const std::string metodaSkrotu = std::string("<ds:DigestMethod Algorithm=\"") + kSha256 + "\"></ds:DigestMethod>";
    // SignedInfo can be built only after both digests exist; it is the text the RSA signature
    // covers, so it too is written canonically.
    const std::string signedInfo =
        "<ds:SignedInfo xmlns:ds=\"" + ds + "\" Id=\"SignedInfo-0\">" + "<ds:CanonicalizationMethod Algorithm=\"" +
        kC14N + "\"></ds:CanonicalizationMethod>" + "<ds:SignatureMethod Algorithm=\"" + kRsaSha256 +
        "\"></ds:SignatureMethod>" + "<ds:Reference Id=\"SignedProperties-Reference0\" Type=\"" +
        kTypSignedProperties + "\" URI=\"#SignedProperties-0\">" + metodaSkrotu + "<ds:DigestValue>" +
        skrotWlasciwosci + "</ds:DigestValue></ds:Reference>" + "<ds:Reference URI=\"#Dokument-0\">" + metodaSkrotu +
        "<ds:DigestValue>" + skrotDokumentu + "</ds:DigestValue></ds:Reference></ds:SignedInfo>";
    // An empty signature comes from a non-RSA key or an OpenSSL failure; both report the RSA
    // message.
    const std::string wartosc = PodpisRsa(klucz.get(), signedInfo);
    if (wartosc.empty()) return nie("Klucz certyfikatu nie pozwala podpisać dokumentu (wymagany klucz RSA).");
    const std::string keyInfo = "<ds:KeyInfo Id=\"KeyInfo-0\"><ds:X509Data><ds:X509Certificate>" + certTekst +
                                "</ds:X509Certificate></ds:X509Data></ds:KeyInfo>";
    // The order is SignedInfo, SignatureValue, KeyInfo, then the objects; the strings are inserted
    // unchanged, so the bytes sent are the bytes that were hashed.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><ds:Signature xmlns:ds=\"" + ds + "\" Id=\"Signature-0\">" +
           signedInfo + "<ds:SignatureValue Id=\"SignatureValue-0\">" + kalvar::gateway::Base64(wartosc) +
           "</ds:SignatureValue>" + keyInfo + obiektKwalifikujacy + obiektDokumentu + "</ds:Signature>";
  } catch (const std::exception& e) {
    // Exceptions from the encoders, the digest or canonicalisation become an empty result carrying
    // their message.
    return nie(e.what());
  }
}
