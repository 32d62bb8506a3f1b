#pragma once
// Certificates made by the tests with OpenSSL: an RSA key and certificate issued by a test
// authority, written as a PKCS#12 file as a user's certificate folder holds them.
#include <ctime>
#include <string>

namespace kalvar::test {

struct TestCertificate {
  std::string commonName = "JAN KOWALSKI";
  std::string organisationalUnit;  // the subject's OU, when given
  // The issuer's name: "CN=<issuerCn>, O=<issuerO>, C=<issuerC>".
  std::string issuerCn = "Kalvar Test CA";
  std::string issuerO = "Kalvar Testy";
  std::string issuerC = "PL";
  // Serial number in hexadecimal (longer than any machine integer by default).
  std::string serialHex = "5A0F3C2B1D4E6F708192A3B4C5D6E7F8";
  std::time_t notAfter = std::time(nullptr) + 30L * 24 * 3600;
  std::string password = "tajne hasło";
  // The certificate encrypted with the password too (not readable without it).
  bool encryptCertificate = false;
  // An EC key instead of RSA.
  bool ecKey = false;
};

// Writes the PKCS#12 file; returns the certificate's SHA-1 thumbprint in upper-case hex.
std::string writePkcs12(const std::string& path, const TestCertificate& wanted);

}  // namespace kalvar::test
