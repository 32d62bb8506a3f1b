/*
 * Fakes the document gateway over HTTPS for the network tests. Each POST to /uslugi/dokumenty
 * becomes a Request holding the SOAP action, headers, decoded document and reference; it is
 * recorded, passed to the hook and answered by answer(). A queued scripted Answer for that
 * operation comes first; otherwise sends get new references and UPO requests get a status and then
 * a receipt built from the stored document. Answers can stall until release(), cut the connection,
 * or pad the body, plain or chunked; one mutex guards all shared state.
 */
#include "support/net/GatewayDouble.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "support/GatewayAnswers.h"
#include "support/net/HttpsTestServer.h"

namespace kalvar::test {

namespace {

// Returns the text between the first `open` and the next `close` after it, or empty text when
// either is missing.
std::string Between(const std::string& text, const std::string& open, const std::string& close) {
    const std::size_t a = text.find(open);
    if (a == std::string::npos) return {};
    const std::size_t from = a + open.size();
    const std::size_t b = text.find(close, from);
    return b == std::string::npos ? std::string() : text.substr(from, b - from);
}

std::string DecodeBase64(const std::string& b64) {
    if (b64.empty()) return {};
    std::string out(b64.size(), '\0');
    // EVP_DecodeBlock writes at most three bytes per four characters, so the input's size is room
    // enough. It counts padding as zero bytes, so each trailing '=' is taken off the length
    // afterwards: a block ending in one '=' reports 3 bytes and keeps 2.
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(b64.data()), static_cast<int>(b64.size()));
    if (n < 0) return {};
    std::size_t len = static_cast<std::size_t>(n);
    for (std::size_t i = b64.size(); i > 0 && b64[i - 1] == '='; --i) --len;
    out.resize(len);
    return out;
}

// The text of the first element of the local name (whatever its prefix) at or after `from`;
// `at` receives where it ends.
std::string ElementText(const std::string& doc, const std::string& local, std::size_t from = 0,
                        std::size_t* at = nullptr) {
    // Each hit must be followed by '>' or a space and preceded, after an optional prefix, by '<',
    // so closing tags, longer names and matches inside text are skipped.
    for (std::size_t p = doc.find(local, from); p != std::string::npos; p = doc.find(local, p + 1)) {
        const std::size_t end = p + local.size();
        if (end >= doc.size() || (doc[end] != '>' && doc[end] != ' ')) continue;
        std::size_t open = p;
        while (open > 0 && doc[open - 1] != '<' && doc[open - 1] != '/' && doc[open - 1] != ' ' && doc[open - 1] != '>') --open;
        if (open == 0 || doc[open - 1] != '<') continue;
        // When a prefix was walked over, it must end in ':' right before the local name.
        if (open != p && doc[p - 1] != ':') continue;
        const std::size_t text = doc.find('>', end);
        // A self-closing element gives empty text.
        if (text == std::string::npos || doc[text - 1] == '/') return {};
        // The text runs to the next '<', so an element with children gives only its leading text.
        const std::size_t close = doc.find('<', text + 1);
        if (close == std::string::npos) return {};
        if (at) *at = close;
        return doc.substr(text + 1, close - text - 1);
    }
    return {};
}

// The value of an attribute of the first element of the local name.
std::string Attribute(const std::string& doc, const std::string& local, const std::string& attribute) {
    // A prefixed tag is preferred over an unprefixed one, and a space must follow the name, so
    // only tags carrying attributes match.
    const std::size_t p = doc.find(":" + local + " ") != std::string::npos ? doc.find(":" + local + " ")
                                                                              : doc.find("<" + local + " ");
    if (p == std::string::npos) return {};
    const std::size_t end = doc.find('>', p);
    const std::size_t a = doc.find(" " + attribute + "=\"", p);
    // An attribute found past the tag's '>' belongs to a later element and is ignored.
    if (a == std::string::npos || a > end) return {};
    const std::size_t from = a + attribute.size() + 3;
    return doc.substr(from, doc.find('"', from) - from);
}

// What the receipt of a document repeats of it: its form and structure, the identifiers of
// the persons of Podmiot1 and Podmiot2, the tax office.
UpoDokumentu ReceiptOf(const std::string& doc) {
    UpoDokumentu d;
    d.kodFormularza = ElementText(doc, "KodFormularza");
    // The structure name is code(variant)_v<wersjaSchemy>.xsd: code X, variant 1 and wersjaSchemy
    // 2 give "X(1)_v2.xsd".
    d.nazwaStruktury = d.kodFormularza + "(" + ElementText(doc, "WariantFormularza") + ")_v" +
                       Attribute(doc, "KodFormularza", "wersjaSchemy") + ".xsd";
    d.kodUrzedu = ElementText(doc, "KodUrzedu");
    d.pesel1.clear();
    // NIP and PESEL are searched from the podmiot's opening tag, and a value ending past its
    // closing tag belongs to a later element and is not taken.
    const auto person = [&](const char* podmiot, std::string& nip, std::string& pesel) {
        const std::size_t p = doc.find(std::string(podmiot) + " ");
        if (p == std::string::npos) return;
        const std::size_t end = doc.find(std::string(podmiot) + ">", p);
        std::size_t at = 0;
        const std::string n = ElementText(doc, "NIP", p, &at);
        if (!n.empty() && at < end) nip = n;
        const std::string s = ElementText(doc, "PESEL", p, &at);
        if (!s.empty() && at < end) pesel = s;
    };
    person("Podmiot1", d.nip1, d.pesel1);
    person("Podmiot2", d.nip2, d.pesel2);
    return d;
}

std::string Unquoted(std::string s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

}  // namespace

GatewayDouble::GatewayDouble(int port) : server_(std::make_unique<HttpsTestServer>("IP:127.0.0.1")) {
    server_->http().Post("/uslugi/dokumenty", [this](const httplib::Request& req, httplib::Response& res) {
        Request r;
        // The SOAPAction header arrives quoted; the quotes are stripped so it matches the
        // operation keys.
        r.operation = Unquoted(req.get_header_value("SOAPAction"));
        // The number of SOAPAction lines is kept as well, because get_header_value shows only one
        // of them.
        r.soapActionLines = static_cast<int>(req.get_header_value_count("SOAPAction"));
        r.contentType = req.get_header_value("Content-Type");
        r.accept = req.get_header_value("Accept");
        r.body = req.body;
        r.document = DecodeBase64(Between(req.body, "<xsd:document>", "</xsd:document>"));
        r.refId = Between(req.body, "<xsd:refId>", "</xsd:refId>");
        // The hook is copied under the lock and called outside it, so a hook may call script,
        // requests or release without deadlocking on the mutex.
        std::function<void(const Request&)> hook;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(r);
            hook = hook_;
        }
        if (hook) hook(r);
        const Answer a = answer(r);
        // A stalled answer waits until release() moves the counter past the value seen here, or
        // until the destructor sets stopping_, and then replies 503; a release made before this
        // point does not end the wait.
        if (a.stall) {
            std::unique_lock<std::mutex> lock(mutex_);
            const std::uint64_t seen = releases_;
            released_.wait(lock, [&] { return stopping_ || releases_ != seen; });
            res.status = 503;
            return;
        }
        res.status = a.httpStatus;
        // A cut answer announces a body of at least one byte and then makes the provider fail, so
        // the client sees the response break off.
        if (a.cut) {
            res.set_content_provider(std::max<std::size_t>(a.body.size(), 1), "text/xml",
                                     [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
            return;
        }
        // A body already padTo long or longer goes out whole and unpadded.
        if (a.padTo <= a.body.size()) {
            res.set_content(a.body, "text/xml; charset=utf-8");
            return;
        }
        // Streamed in pieces of 64 KiB: the body is never held whole.
        const auto piece = [a](std::size_t offset, httplib::DataSink& sink) {
            std::string chunk;
            if (offset < a.body.size()) chunk = a.body.substr(offset);
            // Each piece is the body left from offset, padded with spaces and capped at 64 KiB: a
            // 100-byte body padded to 200000 goes as 65536 bytes three times, then 3392.
            const std::uint64_t left = a.padTo - offset;
            chunk.resize(static_cast<std::size_t>(std::min<std::uint64_t>(left, 65536)), ' ');
            return sink.write(chunk.data(), chunk.size());
        };
        if (a.chunked) {
            // The chunked provider keeps its own count instead of httplib's offset, behind a
            // shared pointer because the lambda is not mutable.
            auto sent = std::make_shared<std::uint64_t>(0);
            res.set_chunked_content_provider("text/xml", [a, piece, sent](std::size_t, httplib::DataSink& sink) {
                // Once padTo bytes are out, done() ends the chunked stream.
                if (*sent >= a.padTo) {
                    sink.done();
                    return true;
                }
                const bool ok = piece(static_cast<std::size_t>(*sent), sink);
                *sent += std::min<std::uint64_t>(a.padTo - *sent, 65536);
                return ok;
            });
        } else {
            // Without chunking, padTo is declared as the length and httplib asks for the pieces by
            // offset.
            res.set_content_provider(static_cast<std::size_t>(a.padTo), "text/xml",
                                     [piece](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                         return piece(offset, sink);
                                     });
        }
    });
    server_->start(port);
}

GatewayDouble::~GatewayDouble() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // stopping_ is set under the lock before the notify, so stalled handlers leave their wait;
        // the server is destroyed last.
        stopping_ = true;
    }
    released_.notify_all();
    server_.reset();
}

void GatewayDouble::release() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++releases_;
    }
    released_.notify_all();
}

GatewayDouble::Answer GatewayDouble::answer(const Request& r) {
    std::lock_guard<std::mutex> lock(mutex_);
    // operator[] makes an empty queue for an operation with no script, which then falls through to
    // the built-in answers.
    auto& queue = scripts_[r.operation];
    if (!queue.empty()) {
        Answer a = queue.front();
        queue.pop_front();
        return a;
    }
    if (r.operation == kSendUnsign || r.operation == kSend) {
        char ref[40];
        // References are "d0c" plus the 1-based count in hex, zero-padded to 29 digits, 32
        // characters in all; the first ends in 28 zeros and a 1.
        std::snprintf(ref, sizeof ref, "d0c%029zx", given_.size() + 1);
        given_.push_back(ref);
        documents_[ref] = r.document;
        const std::string element = r.operation == kSend ? "sendDocumentResponse" : "sendUnsignDocumentResponse";
        return {200, OdpowiedzWysylki(ref, 301, element)};
    }
    if (r.operation == kRequestUPO) {
        bool known = false;
        for (const std::string& g : given_) known = known || g == r.refId;
        // A reference this double never gave out gets status 300.
        if (!known) return {200, OdpowiedzStatusu(300, "Brak dokumentu")};
        // The first request for a reference reports processing and every later one gets the
        // receipt, so a client must ask at least twice.
        if (checks_[r.refId]++ == 0) return {200, OdpowiedzStatusu(301, "Dokument w trakcie przetwarzania")};
        return {200, OdpowiedzUPO(Upo(r.refId, ReceiptOf(documents_[r.refId])))};
    }
    // Any other operation gets HTTP 500 with a fault body.
    return {500, "<?xml version=\"1.0\"?><fault>nieznana operacja</fault>"};
}

std::string GatewayDouble::url(const std::string& host) const {
    // The host comes from the caller, so the same server can be reached by name or by address.
    return "https://" + host + ":" + std::to_string(server_->port()) + "/uslugi/dokumenty";
}

int GatewayDouble::port() const { return server_->port(); }
std::string GatewayDouble::caFile() const { return server_->caFile(); }
std::string GatewayDouble::untrustedCaFile() const { return server_->untrustedCaFile(); }

void GatewayDouble::script(const std::string& operation, Answer answer) {
    std::lock_guard<std::mutex> lock(mutex_);
    scripts_[operation].push_back(std::move(answer));
}

void GatewayDouble::onRequest(std::function<void(const Request&)> hook) {
    std::lock_guard<std::mutex> lock(mutex_);
    hook_ = std::move(hook);
}

// The copy is taken under the lock, so the caller gets a snapshot while handlers keep appending.
std::vector<GatewayDouble::Request> GatewayDouble::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::vector<std::string> GatewayDouble::given() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return given_;
}

}  // namespace kalvar::test
