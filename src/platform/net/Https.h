#pragma once
// Blocking HTTPS requests over libcurl (GET for the update functions, POST for the gateway
// client).
//
// Only https URLs are fetched. The server's certificate chain and host name are always
// verified, against the system's CA store or against the CA file given; TLS 1.2 is the lowest
// version offered. Redirects are not followed. A transfer counts as complete only when the
// whole body the server announced (Content-Length) has arrived.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvar::net {

struct HttpsOptions {
    // PEM file of the certificate authorities to trust instead of the system's store.
    std::string caFile;
    long connectTimeoutSeconds = 20;
    // Whole-transfer limit; 0 for none (a large download on a slow line).
    long timeoutSeconds = 0;
    // A transfer that stays below one byte per second for this long is given up.
    long stallSeconds = 60;
    // The body may not grow beyond this many bytes (0: no limit); a larger one fails.
    std::uint64_t maxBytes = 0;
    // Called now and then while the transfer runs (bytes so far, bytes announced or 0), at
    // least every 50 ms also while the server sends nothing; answering false cancels the
    // transfer at once.
    std::function<bool(std::uint64_t received, std::uint64_t total)> progress;
    // Where the body goes; without a sink it is collected in HttpsResponse::body. Answering
    // false cancels the transfer.
    std::function<bool(const char* data, std::size_t size)> sink;
};

struct HttpsResponse {
    // The transfer completed over a verified connection and the whole announced body arrived
    // (whatever the HTTP status).
    bool completed = false;
    // The HTTP status of the answer; 0 when none arrived.
    long status = 0;
    // Its status line ("HTTP/1.1 200 OK"); empty when none arrived.
    std::string statusLine;
    // The body, unless a sink took it.
    std::string body;
    // Bytes of body received.
    std::uint64_t received = 0;
    // The body's length as the server announced it; -1 when it announced none.
    std::int64_t announced = -1;
    // Bytes of the request's body sent (a POST).
    std::uint64_t sent = 0;
    // Why it did not complete, when for one of these causes: the body went beyond maxBytes,
    // the progress callback cancelled it.
    bool tooLarge = false;
    bool cancelled = false;
    // Why the transfer did not complete, for the user; empty when it did.
    std::string error;

    // Completed with status 200.
    bool ok() const { return completed && status == 200; }
};

HttpsResponse httpsGet(const std::string& url, const HttpsOptions& options = {});

// A POST of the body under the same rules, with the header lines given ("Content-Type: ...",
// "SOAPAction: ..."); the answer is whatever the server returns, whatever its status.
HttpsResponse httpsPost(const std::string& url, std::string_view body, const std::vector<std::string>& headers,
                        const HttpsOptions& options = {});

// The address of a file under a base address ("https://host[:port][/folder]", with or
// without its closing slash): base + "/" + file.
std::string joinUrl(std::string_view base, std::string_view file);

}  // namespace kalvar::net
