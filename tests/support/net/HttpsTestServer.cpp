#include "support/net/HttpsTestServer.h"

#include <httplib.h>
#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace kalvar::test {

namespace {

// Every setup failure becomes a std::runtime_error that names this class, so a broken fixture
// stops the test instead of serving half made.
void check(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(std::string("HttpsTestServer: ") + what);
}

// These deleters let unique_ptr free OpenSSL keys and certificates, so an early throw from check()
// still releases what was already made.
struct PkeyFree {
    void operator()(EVP_PKEY* k) const { EVP_PKEY_free(k); }
};
struct X509Free {
    void operator()(X509* c) const { X509_free(c); }
};
using Pkey = std::unique_ptr<EVP_PKEY, PkeyFree>;
using Cert = std::unique_ptr<X509, X509Free>;

Pkey newKey() {
    Pkey k(EVP_EC_gen("P-256"));
    check(k != nullptr, "key generation");
    return k;
}

void addExtension(X509* cert, X509* issuer, int nid, const char* value) {
    // The context names both issuer and subject so that derived extensions, such as the subject
    // key identifier "hash", can be computed without a configuration database.
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    check(ext != nullptr, "certificate extension");
    X509_add_ext(cert, ext, -1);
    X509_EXTENSION_free(ext);
}

// A certificate for `key` named `commonName`, signed by the issuer (itself when null).
Cert newCertificate(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long serial,
                    const std::string& names = "") {
    Cert cert(X509_new());
    check(cert != nullptr, "certificate");
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
    // The certificate is valid from one hour ago for seven days, so a client whose clock runs
    // slightly behind still accepts it.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Kalvar tests"), -1, -1, 0);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    // With no issuer the certificate is self-signed: its issuer name is its own subject, and it is
    // signed with its own key.
    X509* signer = issuer ? issuer : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(signer));
    // A leaf gets `names` as its alternative names and server-only key usage; a root gets CA
    // rights and a key identifier instead.
    if (issuer) {
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
        addExtension(cert.get(), signer, NID_subject_alt_name, names.c_str());
        addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
    } else {
        addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
        addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
        addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    }
    check(X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) > 0, "signature");
    return cert;
}

void writePem(const std::string& path, X509* cert) {
    FILE* f = std::fopen(path.c_str(), "w");
    check(f != nullptr, "CA file");
    // The file is closed before the result is checked, so a failed write does not leave it open.
    const bool ok = PEM_write_X509(f, cert) == 1;
    std::fclose(f);
    check(ok, "CA file");
}

}  // namespace

struct HttpsTestServer::Keys {
    Pkey caKey, serverKey, otherCaKey;
    Cert ca, server, otherCa;
};

HttpsTestServer::HttpsTestServer(const std::string& names) : keys_(std::make_unique<Keys>()) {
    Keys& k = *keys_;
    k.caKey = newKey();
    k.ca = newCertificate(k.caKey.get(), "Kalvar test CA", nullptr, nullptr, 1);
    k.serverKey = newKey();
    k.server = newCertificate(k.serverKey.get(), "127.0.0.1", k.ca.get(), k.caKey.get(), 2, names);
    k.otherCaKey = newKey();
    k.otherCa = newCertificate(k.otherCaKey.get(), "Other test CA", nullptr, nullptr, 1);

    std::string tmpl = (std::filesystem::temp_directory_path() / "kalvar-https-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so the string's own writable buffer is handed to it.
    check(mkdtemp(tmpl.data()) != nullptr, "temporary folder");
    dir_ = tmpl;
    writePem(caFile(), k.ca.get());
    writePem(untrustedCaFile(), k.otherCa.get());

    server_ = std::make_unique<httplib::SSLServer>(k.server.get(), k.serverKey.get());
    check(server_->is_valid(), "server context");
    // Returning Unhandled lets routing go on to the registered handlers after the count.
    server_->set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
        ++requests_;
        return httplib::Server::HandlerResponse::Unhandled;
    });
}

HttpsTestServer::~HttpsTestServer() {
    stop();
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(dir_, ec);
}

httplib::Server& HttpsTestServer::http() { return *server_; }

void HttpsTestServer::start(int port) {
    // A second start() while the thread is running does nothing.
    if (thread_.joinable()) return;
    if (port > 0) {
        check(server_->bind_to_port("127.0.0.1", port), "bind");
        port_ = port;
    } else {
        port_ = server_->bind_to_any_port("127.0.0.1");
    }
    check(port_ > 0, "bind");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Polls once per millisecond for at most about two seconds until listen_after_bind is running.
    for (int i = 0; i < 2000 && !server_->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    check(server_->is_running(), "start");
}

void HttpsTestServer::stop() {
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

std::string HttpsTestServer::baseUrl() const { return "https://127.0.0.1:" + std::to_string(port_); }

std::string HttpsTestServer::url(const std::string& path) const {
    return baseUrl() + (path.starts_with('/') ? "" : "/") + path;
}

std::string HttpsTestServer::caFile() const { return dir_ + "/ca.pem"; }

std::string HttpsTestServer::untrustedCaFile() const { return dir_ + "/other-ca.pem"; }

// Binding to port 0 lets the system pick a free loopback port; getsockname reads that port back,
// and the socket is closed, so nothing listens on it.
int closedPort() {
    // A port the system just gave out and that nothing listens on any more.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    check(s >= 0, "socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    const bool ok = ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
                    ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len) == 0;
    ::close(s);
    check(ok, "free port");
    return ntohs(addr.sin_port);
}

}  // namespace kalvar::test
