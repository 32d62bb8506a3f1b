#pragma once
// A local HTTPS server for tests (the update server, the e-declaration gateway): cpp-httplib
// on 127.0.0.1 with a free port, in a thread of its own, with a certificate issued for
// 127.0.0.1 and "localhost" by a certificate authority the test made. Clients trust it only
// when they are given caFile(); a second authority (untrustedCaFile()) stands for any other.
//
//   HttpsTestServer server;
//   server.http().Get("/plik.txt", [](const httplib::Request&, httplib::Response& res) {
//       res.set_content("01.24.02.13", "text/plain");
//   });
//   server.start();
//   httpsGet(server.url("plik.txt"), {.caFile = server.caFile()});
//
// Handlers are added before start(); the server stops when the object goes.
#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class SSLServer;
class Server;
}  // namespace httplib

namespace kalvar::test {

class HttpsTestServer {
public:
    // `names`: the subject alternative names of the server's certificate.
    explicit HttpsTestServer(const std::string& names = "IP:127.0.0.1,DNS:localhost");
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    // The server, to add handlers to before start().
    httplib::Server& http();
    // Binds to the port of 127.0.0.1 (0: a free one) and starts serving; returns when it
    // accepts.
    void start(int port = 0);
    void stop();

    int port() const { return port_; }
    // "https://127.0.0.1:<port>"
    std::string baseUrl() const;
    // baseUrl() + "/" + path
    std::string url(const std::string& path) const;
    // PEM file of the authority that issued the server's certificate.
    std::string caFile() const;
    // PEM file of another authority, which did not.
    std::string untrustedCaFile() const;
    // Requests received so far (whatever their path).
    int requests() const { return requests_.load(); }

private:
    struct Keys;
    std::unique_ptr<Keys> keys_;
    std::string dir_;  // the two CA files
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> requests_{0};
};

// A port of 127.0.0.1 on which nothing listens (for "no server").
int closedPort();

}  // namespace kalvar::test
