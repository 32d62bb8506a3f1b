#pragma once
// Signing a declaration with a certificate: the user's certificates are PKCS#12 files in a
// folder of the user's own (${XDG_DATA_HOME:-~/.local/share}/kalvar/certyfikaty). A file is
// listed when its certificate can be read without a password (exported with "-certpbe NONE")
// and is still valid; the private key's password is asked only when signing.
//
// The signature is an enveloping XAdES-BES signature assembled as text: SHA-256 digests, RSA
// PKCS#1 v1.5 over SHA-256, Canonical XML 1.0. Every signed text is written in its canonical
// form (the declaration itself too), so what is hashed is exactly what a verifier
// canonicalises.
#include <ctime>
#include <string>
#include <vector>

#include "platform/Date.h"
#include "platform/xml/XmlWriter.h"

struct TCertyfikat {
  std::string Plik;           // the PKCS#12 file
  std::string Wlasciciel;     // the subject's CN (its OU when the CN is empty)
  kalvar::Date WaznyDo;       // the last day of validity (local time)
  std::string Identyfikator;  // SHA-1 thumbprint, upper-case hexadecimal without separators

  // The validity end as the list shows it ("dd.mm.yyyy").
  std::string Waznosc() const { return WaznyDo.toPolish(); }
};

// ${XDG_DATA_HOME:-~/.local/share}/kalvar/certyfikaty
std::string FolderCertyfikatow();

// The valid certificates of the folder's PKCS#12 files (".p12", ".pfx"), in the order of the
// file names. A certificate whose validity ends at or before `teraz` is left out; so is a file
// that cannot be read without its password or holds no certificate.
std::vector<TCertyfikat> ListaCertyfikatow(const std::string& folder, std::time_t teraz = std::time(nullptr));

// The certificate-signed document (UTF-8, with its XML declaration): the signature enveloping
// the declaration. Empty when the file, the password or the key does not allow signing (a key
// that is not RSA, a certificate other than the listed one); `blad` then says why.
std::string PodpiszCertyfikatem(const TCertyfikat& cert, const std::string& haslo, const kalvar::XmlDocument& doc,
                                std::string* blad = nullptr);

namespace kalvar::podpis {
inline constexpr const char* kDsNs = "http://www.w3.org/2000/09/xmldsig#";
inline constexpr const char* kXadesNs = "http://uri.etsi.org/01903/v1.3.2#";
inline constexpr const char* kC14N = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315";
inline constexpr const char* kRsaSha256 = "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256";
inline constexpr const char* kSha256 = "http://www.w3.org/2001/04/xmlenc#sha256";
inline constexpr const char* kTypSignedProperties = "http://uri.etsi.org/01903#SignedProperties";

// The canonical form (Canonical XML 1.0, without comments) of the document's root element.
std::string Kanoniczny(const kalvar::XmlDocument& doc);
}  // namespace kalvar::podpis
