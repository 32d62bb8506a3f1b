/*
 * Tests the HTTPS client functions against one local TLS server that the fixture starts once for
 * the whole suite and deletes afterwards. The server offers a short text file, a 100000-byte file,
 * a file that announces 1000 bytes but sends 400, and a redirect. It also has a POST route that
 * echoes back the header lines it received together with the body. Each test calls httpsGet,
 * httpsPost or joinUrl and checks the result's flags, byte counts and error text. Whether the
 * server is trusted depends on HttpsOptions::caFile: trusted() supplies the server's own
 * authority, while the refusal cases pass another file or none.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

#include "platform/net/Https.h"
#include "support/net/HttpsTestServer.h"

namespace {

using kalvar::net::HttpsOptions;
using kalvar::net::httpsGet;
using kalvar::test::HttpsTestServer;

// One server for the whole suite: a few files, an announced length it does not keep to, a
// redirect.
class Https : public ::testing::Test {
protected:
    // Every route is registered before start(), so each one exists before the first request; the
    // server then lives until TearDownTestSuite deletes it.
    static void SetUpTestSuite() {
        server_ = new HttpsTestServer;
        auto& http = server_->http();
        http.Get("/wersja.txt", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("01.24.02.13", "text/plain");
        });
        http.Get("/duzy.bin", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(100000, 'x'), "application/octet-stream");
        });
        http.Get("/uciety.bin", [](const httplib::Request&, httplib::Response& res) {
            // Announces 1000 bytes, sends 400 and drops the connection.
            res.set_content_provider(1000, "application/octet-stream",
                                     [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         // httplib calls the provider again with offset 400 after
                                         // the first write. Returning false then aborts the
                                         // response, so only 400 of the 1000 announced bytes
                                         // arrive.
                                         if (offset > 0) return false;
                                         sink.write(std::string(400, 'y').data(), 400);
                                         return true;
                                     });
        });
        http.Get("/przekieruj", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/wersja.txt");
        });
        // SA= carries the count of SOAPAction header lines, so a header sent twice would show as
        // 2. An absent Expect header leaves EX= empty.
        http.Post("/uslugi", [](const httplib::Request& req, httplib::Response& res) {
            // Echoes what came: the header lines the test looks at and the body.
            std::string echo = "CT=" + req.get_header_value("Content-Type") +
                               "|SA=" + std::to_string(req.get_header_value_count("SOAPAction")) + ":" +
                               req.get_header_value("SOAPAction") + "|EX=" + req.get_header_value("Expect") +
                               "|" + req.body;
            // The body "awaria" gets a 500 but is still echoed, so a test can check that an HTTP
            // error comes back as a completed answer.
            res.status = req.body == "awaria" ? 500 : 200;
            res.set_content(echo, "text/xml");
        });
        server_->start();
    }
    static void TearDownTestSuite() {
        delete server_;
        server_ = nullptr;
    }
    // These options trust the test server's authority and leave every other option at its default.
    static HttpsOptions trusted() {
        HttpsOptions o;
        o.caFile = server_->caFile();
        return o;
    }
    static HttpsTestServer* server_;
};

HttpsTestServer* Https::server_ = nullptr;

TEST_F(Https, FetchesAFileOverAVerifiedConnection) {
    const auto r = httpsGet(server_->url("wersja.txt"), trusted());
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "01.24.02.13");
    // received counts body bytes: the 11 characters of the content served for this file.
    EXPECT_EQ(r.received, 11u);
    EXPECT_EQ(r.error, "");
}

TEST_F(Https, AnswersThatDoNotCountAsAFetchedFile) {
    struct Case {
        const char* what;
        std::string url;
        std::string caFile;
        long status;  // 0: no answer reached us
        bool completed;
    };
    const std::vector<Case> cases = {
        {"unknown authority", server_->url("wersja.txt"), server_->untrustedCaFile(), 0, false},
        {"system store only", server_->url("wersja.txt"), "", 0, false},
        {"missing file", server_->url("brak.txt"), server_->caFile(), 404, true},
        {"body cut short", server_->url("uciety.bin"), server_->caFile(), 200, false},
        {"redirect not followed", server_->url("przekieruj"), server_->caFile(), 302, true},
        {"no server", "https://127.0.0.1:" + std::to_string(kalvar::test::closedPort()) + "/wersja.txt",
         server_->caFile(), 0, false},
        {"plain http refused", "http://127.0.0.1:" + std::to_string(server_->port()) + "/wersja.txt",
         server_->caFile(), 0, false},
    };
    // Every case must fail ok(). completed is true only when an answer with a status arrived (404,
    // 302), and then error stays empty; each transport or verification failure leaves a non-empty
    // error.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HttpsOptions o;
        o.caFile = c.caFile;
        const auto r = httpsGet(c.url, o);
        EXPECT_FALSE(r.ok());
        EXPECT_EQ(r.completed, c.completed);
        // A case status of 0 means no answer reached the client, so there is no status to compare.
        if (c.status) {
            EXPECT_EQ(r.status, c.status);
        }
        EXPECT_EQ(r.error.empty(), c.completed) << r.error;
    }
}

TEST_F(Https, ABodyCutShortIsNeverHandedOverWhole) {
    std::string got;
    HttpsOptions o = trusted();
    // The sink collects whatever the client hands over, so got shows how much of the cut body was
    // delivered.
    o.sink = [&](const char* d, std::size_t n) {
        got.append(d, n);
        return true;
    };
    const auto r = httpsGet(server_->url("uciety.bin"), o);
    EXPECT_FALSE(r.completed);
    // Fewer than the 1000 announced bytes reach the sink, and the transfer is still reported as
    // not completed with an error.
    EXPECT_LT(got.size(), 1000u);
    EXPECT_FALSE(r.error.empty());
}

TEST_F(Https, SinkProgressAndLimitsTakePartInTheTransfer) {
    // The sink takes the body in pieces; the progress hears the announced total.
    std::string got;
    std::uint64_t total = 0;
    HttpsOptions o = trusted();
    o.sink = [&](const char* d, std::size_t n) {
        got.append(d, n);
        return true;
    };
    // The total may be zero before the length is known, so only a non-zero total is kept.
    o.progress = [&](std::uint64_t, std::uint64_t t) {
        if (t) total = t;
        return true;
    };
    auto r = httpsGet(server_->url("duzy.bin"), o);
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(got, std::string(100000, 'x'));
    // With a sink set, the body goes to the sink and r.body stays empty.
    EXPECT_EQ(r.body, "");
    EXPECT_EQ(total, 100000u);

    // A body above the limit fails, and so does a sink or a progress that says stop.
    o = trusted();
    // 1000 is far below the 100000-byte body, so the limit trips: tooLarge is set, cancelled is
    // not, and the error text names the limit.
    o.maxBytes = 1000;
    r = httpsGet(server_->url("duzy.bin"), o);
    EXPECT_FALSE(r.completed);
    EXPECT_TRUE(r.tooLarge);
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(r.announced, 100000);  // told, though refused before the body came
    EXPECT_EQ(r.received, 0u);
    EXPECT_NE(r.error.find("1000"), std::string::npos) << r.error;

    o = trusted();
    // A sink that refuses its first piece stops the transfer before it completes.
    o.sink = [](const char*, std::size_t) { return false; };
    EXPECT_FALSE(httpsGet(server_->url("duzy.bin"), o).completed);

    o = trusted();
    // A progress callback returning false is reported as cancelled, which is kept apart from
    // tooLarge.
    o.progress = [](std::uint64_t, std::uint64_t) { return false; };
    r = httpsGet(server_->url("duzy.bin"), o);
    EXPECT_FALSE(r.completed);
    EXPECT_TRUE(r.cancelled);
    EXPECT_FALSE(r.tooLarge);
}

TEST_F(Https, PostSendsTheBodyWithItsHeaderLinesAndGivesEveryAnswer) {
    // The body mixes non-ASCII UTF-8 text with 70000 filler bytes, so sent must count bytes rather
    // than characters.
    const std::string body = "<a>Zażółć</a>" + std::string(70000, 'x');
    auto r = kalvar::net::httpsPost(server_->url("uslugi"), body,
                                    {"Content-Type: text/xml", "SOAPAction: \"urn:sendDocument\""}, trusted());
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(r.statusLine, "HTTP/1.1 200 OK");
    // The echo shows that both header lines arrived as given, SOAPAction exactly once and no
    // Expect header, and that the body came through unchanged.
    EXPECT_EQ(r.body, "CT=text/xml|SA=1:\"urn:sendDocument\"|EX=|" + body);
    EXPECT_EQ(r.sent, body.size());

    // An HTTP error is an answer like any other; the caller decides.
    r = kalvar::net::httpsPost(server_->url("uslugi"), "awaria", {}, trusted());
    EXPECT_TRUE(r.completed);
    EXPECT_EQ(r.status, 500);
    EXPECT_EQ(r.statusLine, "HTTP/1.1 500 Internal Server Error");

    // The same verification as a GET: an authority not trusted gives no answer.
    HttpsOptions o;
    o.caFile = server_->untrustedCaFile();
    // Default options apart from caFile: verification fails before any byte of the body is sent,
    // so sent stays 0.
    r = kalvar::net::httpsPost(server_->url("uslugi"), "x", {}, o);
    EXPECT_FALSE(r.completed);
    EXPECT_EQ(r.statusLine, "");
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(r.sent, 0u);  // nothing went to a server not verified
}

TEST(HttpsUrl, FileUnderABaseAddress) {
    using kalvar::net::joinUrl;
    // Exactly one slash ends up between base and file, whether the base ends in one, the file
    // starts with one, or neither; a port and a path in the base are kept.
    EXPECT_EQ(joinUrl("https://serwer.pl", "a.txt"), "https://serwer.pl/a.txt");
    EXPECT_EQ(joinUrl("https://serwer.pl/", "a.txt"), "https://serwer.pl/a.txt");
    EXPECT_EQ(joinUrl("https://serwer.pl:8443/aktual/", "/a.txt"), "https://serwer.pl:8443/aktual/a.txt");
}

}  // namespace
