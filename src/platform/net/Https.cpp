#include "platform/net/Https.h"

#include <curl/curl.h>

#include <strings.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>

namespace kalvar::net {

namespace {

void initialiseOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
    const HttpsOptions* options = nullptr;
    HttpsResponse* response = nullptr;
    bool tooLarge = false;
    bool sinkRefused = false;
    bool cancelled = false;  // by the progress callback between two waits
};

std::size_t onData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (t->options->maxBytes && t->response->received + n > t->options->maxBytes) {
        t->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    if (t->options->sink) {
        if (!t->options->sink(data, n)) {
            t->sinkRefused = true;
            return 0;
        }
    } else {
        t->response->body.append(data, n);
    }
    t->response->received += n;
    return n;
}

int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (!t->options->progress) return 0;
    return t->options->progress(static_cast<std::uint64_t>(now), static_cast<std::uint64_t>(total)) ? 0 : 1;
}

struct CurlDeleter {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

// The status line of the last answer (a "100 Continue" before the real answer is replaced).
std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    std::string_view line(data, n);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        t->response->statusLine = std::string(line);
        t->response->announced = -1;
    } else if (line.size() > 15 && strncasecmp(line.data(), "content-length:", 15) == 0) {
        // Kept here too: curl does not tell it when it refuses a body announced too large.
        const std::string value(line.substr(15));
        char* end = nullptr;
        const long long v = std::strtoll(value.c_str(), &end, 10);
        if (end != value.c_str() && v >= 0) t->response->announced = v;
    }
    return n;
}

struct SlistDeleter {
    void operator()(curl_slist* l) const { curl_slist_free_all(l); }
};

struct MultiDeleter {
    void operator()(CURLM* m) const { curl_multi_cleanup(m); }
};

// Runs the transfer to its end. curl's own waits last up to a second while the server sends
// nothing; here they last at most 50 ms, and the progress callback is asked between them, so
// a caller that lets its window's events run there answers a click at once and may cancel.
CURLcode run(CURL* c, Transfer& transfer) {
    std::unique_ptr<CURLM, MultiDeleter> multi(curl_multi_init());
    if (!multi || curl_multi_add_handle(multi.get(), c) != CURLM_OK) return CURLE_OUT_OF_MEMORY;
    CURLcode rc = CURLE_OK;
    bool done = false;
    while (!done) {
        int running = 0;
        if (curl_multi_perform(multi.get(), &running) != CURLM_OK) {
            rc = CURLE_SEND_ERROR;
            break;
        }
        int queued = 0;
        while (CURLMsg* m = curl_multi_info_read(multi.get(), &queued)) {
            if (m->msg == CURLMSG_DONE) {
                rc = m->data.result;
                done = true;
            }
        }
        if (done || running == 0) break;
        const auto& progress = transfer.options->progress;
        if (progress) {
            curl_off_t total = -1;
            curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
            if (!progress(transfer.response->received, total > 0 ? static_cast<std::uint64_t>(total) : 0)) {
                transfer.cancelled = true;
                rc = CURLE_ABORTED_BY_CALLBACK;
                break;
            }
        }
        if (curl_multi_poll(multi.get(), nullptr, 0, 50, nullptr) != CURLM_OK) {
            rc = CURLE_RECV_ERROR;
            break;
        }
    }
    curl_multi_remove_handle(multi.get(), c);
    return rc;
}

// One transfer under the rules of every request: https only, the peer and host verified,
// TLS 1.2 at least, no redirects, the whole announced body. `prepare` sets what differs.
HttpsResponse perform(const std::string& url, const HttpsOptions& options, const std::function<void(CURL*)>& prepare) {
    initialiseOnce();
    HttpsResponse response;
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        response.error = "Nie można przygotować połączenia HTTPS";
        return response;
    }
    CURL* c = curl.get();
    Transfer transfer{&options, &response};
    char errbuf[CURL_ERROR_SIZE] = {};

    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    if (!options.caFile.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, options.caFile.c_str());
    // A body announced larger than the limit is refused before any of it arrives.
    if (options.maxBytes)
        curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBytes));
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, options.connectTimeoutSeconds);
    if (options.timeoutSeconds > 0) curl_easy_setopt(c, CURLOPT_TIMEOUT, options.timeoutSeconds);
    if (options.stallSeconds > 0) {
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, options.stallSeconds);
    }
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Kalvar");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, onData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    prepare(c);

    const CURLcode rc = run(c, transfer);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    curl_off_t announced = -1;
    if (curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK && announced >= 0)
        response.announced = announced;
    else
        announced = response.announced;
    curl_off_t sent = 0;
    if (curl_easy_getinfo(c, CURLINFO_SIZE_UPLOAD_T, &sent) == CURLE_OK && sent > 0)
        response.sent = static_cast<std::uint64_t>(sent);

    if (rc != CURLE_OK) {
        response.tooLarge = transfer.tooLarge || rc == CURLE_FILESIZE_EXCEEDED;
        response.cancelled = transfer.cancelled || rc == CURLE_ABORTED_BY_CALLBACK;
        if (response.tooLarge)
            response.error = "Odpowiedź serwera jest większa niż " + std::to_string(options.maxBytes) + " bajtów";
        else if (transfer.sinkRefused)
            response.error = "Nie udało się zapisać pobieranych danych";
        else if (response.cancelled)
            response.error = "Pobieranie przerwane";
        else
            response.error = errbuf[0] ? std::string(errbuf) : std::string(curl_easy_strerror(rc));
        return response;
    }
    // curl already fails a connection closed before the announced length; a body that does
    // not match the announced length is refused here as well.
    if (response.announced >= 0 && static_cast<std::uint64_t>(response.announced) != response.received) {
        response.error = "Odebrano " + std::to_string(response.received) + " z " + std::to_string(announced) +
                         " bajtów zapowiedzianych przez serwer";
        return response;
    }
    response.completed = true;
    return response;
}

}  // namespace

HttpsResponse httpsGet(const std::string& url, const HttpsOptions& options) {
    return perform(url, options, [](CURL* c) { curl_easy_setopt(c, CURLOPT_HTTPGET, 1L); });
}

HttpsResponse httpsPost(const std::string& url, std::string_view body, const std::vector<std::string>& headers,
                        const HttpsOptions& options) {
    std::unique_ptr<curl_slist, SlistDeleter> list;
    for (const std::string& h : headers) {
        curl_slist* more = curl_slist_append(list.get(), h.c_str());
        if (!more) {
            HttpsResponse r;
            r.error = "Nie można przygotować nagłówków żądania";
            return r;
        }
        (void)list.release();
        list.reset(more);
    }
    // No "Expect: 100-continue" round trip before the body.
    curl_slist* more = curl_slist_append(list.get(), "Expect:");
    if (more) {
        (void)list.release();
        list.reset(more);
    }
    return perform(url, options, [&](CURL* c) {
        curl_easy_setopt(c, CURLOPT_POST, 1L);
        curl_easy_setopt(c, CURLOPT_POSTFIELDS, body.data());
        curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
        curl_easy_setopt(c, CURLOPT_HTTPHEADER, list.get());
    });
}

std::string joinUrl(std::string_view base, std::string_view file) {
    std::string url(base);
    while (!url.empty() && url.back() == '/') url.pop_back();
    while (!file.empty() && file.front() == '/') file.remove_prefix(1);
    url += '/';
    url += file;
    return url;
}

}  // namespace kalvar::net
