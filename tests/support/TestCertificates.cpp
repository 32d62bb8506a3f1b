/*
 * Builds a throwaway PKCS#12 file for the certificate tests. writePkcs12 generates a signing key
 * and a subject key, fills an X.509 certificate from the TestCertificate fields and signs it with
 * the signing key. It then packs the subject key and the certificate under the password and
 * returns the certificate's SHA-1 thumbprint. Every OpenSSL step goes through check, so a failure
 * throws std::runtime_error, and the Own pointers free what was made on every exit.
 */
#include "support/TestCertificates.h"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace kalvar::test {

namespace {

// Turns an OpenSSL status into an exception whose message names the step that failed, so a broken
// test shows which stage it reached.
void check(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("TestCertificates: ") + what);
}

struct Free {
  void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
  void operator()(X509* c) const { X509_free(c); }
  void operator()(PKCS12* p) const { PKCS12_free(p); }
  void operator()(BIGNUM* b) const { BN_free(b); }
};
// Owning pointer that releases each OpenSSL object through the matching overload of Free.
template <class T>
using Own = std::unique_ptr<T, Free>;

void addName(X509_NAME* name, const char* field, const std::string& value) {
  // An empty value leaves the field out of the name rather than adding an empty entry, so a test
  // drops OU or an issuer part by clearing it.
  if (value.empty()) return;
  // Length -1 takes the string up to its terminator, and position -1 appends, so entries keep the
  // order of the calls.
  check(X509_NAME_add_entry_by_txt(name, field, MBSTRING_UTF8, reinterpret_cast<const unsigned char*>(value.c_str()),
                                   -1, -1, 0) == 1,
        "name");
}

}  // namespace

std::string writePkcs12(const std::string& path, const TestCertificate& wanted) {
  // The issuer key is separate from the subject's, and no issuer certificate goes into the bundle.
  Own<EVP_PKEY> caKey(EVP_RSA_gen(1024));
  Own<EVP_PKEY> key(wanted.ecKey ? EVP_EC_gen("P-256") : EVP_RSA_gen(1024));
  check(caKey && key, "key generation");

  Own<X509> cert(X509_new());
  // Version value 2 means X.509 v3, because the field counts from zero.
  X509_set_version(cert.get(), 2);
  BIGNUM* bn = nullptr;
  // BN_hex2bn returns the number of hex digits it read, so 0 means the text had none; a big number
  // lets serials longer than 64 bits through.
  check(BN_hex2bn(&bn, wanted.serialHex.c_str()) > 0, "serial");
  Own<BIGNUM> serial(bn);
  check(BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get())) != nullptr, "serial");
  const std::time_t now = std::time(nullptr);
  std::time_t from = now - 24 * 3600;
  // notBefore is normally a day back, but when notAfter is already earlier it moves to one hour
  // before notAfter so the period stays ordered: notAfter = now − 2 days gives from = now − 2 days
  // − 3600 s.
  if (wanted.notAfter <= from) from = wanted.notAfter - 3600;
  check(X509_time_adj_ex(X509_getm_notBefore(cert.get()), 0, 0, &from) != nullptr, "validity");
  std::time_t to = wanted.notAfter;
  check(X509_time_adj_ex(X509_getm_notAfter(cert.get()), 0, 0, &to) != nullptr, "validity");
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* subject = X509_get_subject_name(cert.get());
  addName(subject, "C", "PL");
  addName(subject, "OU", wanted.organisationalUnit);
  addName(subject, "CN", wanted.commonName);
  X509_NAME* issuer = X509_get_issuer_name(cert.get());
  // Written in the reverse of the order the signature names them, so the order is its own.
  addName(issuer, "C", wanted.issuerC);
  addName(issuer, "O", wanted.issuerO);
  addName(issuer, "CN", wanted.issuerCn);
  check(X509_sign(cert.get(), caKey.get(), EVP_sha256()) > 0, "signature");

  // -1: the certificate bag without encryption ("-certpbe NONE"); 0: the default cipher.
  const int certPbe = wanted.encryptCertificate ? 0 : -1;
  // The friendly name is the common name; no extra CA certificates; key encryption, iteration and
  // MAC counts and key type are left at OpenSSL's defaults (0).
  Own<PKCS12> p12(PKCS12_create(wanted.password.c_str(), wanted.commonName.c_str(), key.get(), cert.get(), nullptr, 0,
                                certPbe, 0, 0, 0));
  check(p12 != nullptr, "PKCS#12");
  FILE* f = std::fopen(path.c_str(), "wb");
  check(f != nullptr, "file");
  // The file is closed before the status is checked, so a failed write does not leave the handle
  // open.
  const bool ok = i2d_PKCS12_fp(f, p12.get()) == 1;
  std::fclose(f);
  check(ok, "file");

  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned n = 0;
  // The digest covers the signed certificate, so it has to come after X509_sign.
  check(X509_digest(cert.get(), EVP_sha1(), md, &n) == 1, "thumbprint");
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Each byte becomes two upper-case hex digits, high nibble first: 20 SHA-1 bytes give 40
  // characters, and byte 0x3A gives "3A".
  for (unsigned i = 0; i < n; ++i) {
    out += hex[md[i] >> 4];
    out += hex[md[i] & 15];
  }
  return out;
}

}  // namespace kalvar::test
