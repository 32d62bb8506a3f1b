#pragma once
// A local stand-in for the ministry's e-declaration gateway: HTTPS on 127.0.0.1 with a free
// port and a certificate issued for 127.0.0.1 only (so "localhost" is a wrong host) by an
// authority made for it. It answers the three SOAP operations on "/uslugi/dokumenty" and
// records every request.
//
// Without a script it behaves as the gateway does for a good document: a send answers 301
// with a new reference number; a status check of a number it gave answers 301 the first time
// and 200 with a receipt (UPO) from then on, which repeats the form, the structure's name,
// the persons' identifiers and the tax office of the document sent under that number; a
// number it never gave answers 300. A test scripts the next answers of an operation (any HTTP
// status and body: a malformed one, a DOCTYPE, status 400, a body of many megabytes, an
// answer that never comes ...), and may look at the request, or at the database, before the
// answer goes out.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kalvar::test {

class HttpsTestServer;

class GatewayDouble {
public:
    struct Answer {
        int httpStatus = 200;
        std::string body;
        // The body made this long by blanks after `body`, streamed without being held whole;
        // its length is announced unless `chunked`.
        std::uint64_t padTo = 0;
        bool chunked = false;
        // No answer at all until release() (or the double goes).
        bool stall = false;
        // The answer is cut off: its status line and headers come, announcing `body`, then the
        // connection closes before any of the body.
        bool cut = false;
    };
    struct Request {
        std::string operation;   // the SOAPAction value without its quotation marks
        int soapActionLines = 0;  // how many SOAPAction header lines came
        std::string contentType;
        std::string accept;
        std::string body;      // the envelope
        std::string document;  // a send: the document decoded from its Base64
        std::string refId;     // a status check: the reference number asked for
    };

    static constexpr const char* kSendUnsign = "urn:sendUnsignDocument";
    static constexpr const char* kSend = "urn:sendDocument";
    static constexpr const char* kRequestUPO = "urn:requestUPO#requestUPO";

    // Starts serving at once, on the port given (0: a free one).
    explicit GatewayDouble(int port = 0);
    ~GatewayDouble();
    GatewayDouble(const GatewayDouble&) = delete;
    GatewayDouble& operator=(const GatewayDouble&) = delete;

    // "https://127.0.0.1:<port>/uslugi/dokumenty"; `host` replaces 127.0.0.1.
    std::string url(const std::string& host = "127.0.0.1") const;
    int port() const;
    std::string caFile() const;
    std::string untrustedCaFile() const;

    // The next answer of an operation (kSendUnsign, kSend, kRequestUPO); scripted answers go
    // out in the order given, before the default behaviour takes over again.
    void script(const std::string& operation, Answer answer);
    // Called for every request before it is answered, on the server's thread.
    void onRequest(std::function<void(const Request&)> hook);

    // Lets every stalled answer go (as an HTTP 503).
    void release();

    std::vector<Request> requests() const;
    // The reference numbers the double gave out, in order.
    std::vector<std::string> given() const;

private:
    Answer answer(const Request& r);

    std::unique_ptr<HttpsTestServer> server_;
    mutable std::mutex mutex_;
    std::map<std::string, std::deque<Answer>> scripts_;
    std::function<void(const Request&)> hook_;
    std::vector<Request> requests_;
    std::vector<std::string> given_;
    std::map<std::string, int> checks_;  // status checks so far, by reference number
    std::map<std::string, std::string> documents_;  // the document sent, by its reference number
    std::condition_variable released_;
    std::uint64_t releases_ = 0;
    bool stopping_ = false;
};

}  // namespace kalvar::test
