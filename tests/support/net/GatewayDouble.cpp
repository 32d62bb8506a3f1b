#include "support/net/GatewayDouble.h"

#include <httplib.h>
#include <openssl/evp.h>

#include <cstdio>

#include "support/GatewayAnswers.h"
#include "support/net/HttpsTestServer.h"

namespace kalvar::test {

namespace {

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
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(b64.data()), static_cast<int>(b64.size()));
    if (n < 0) return {};
    std::size_t len = static_cast<std::size_t>(n);
    for (std::size_t i = b64.size(); i > 0 && b64[i - 1] == '='; --i) --len;
    out.resize(len);
    return out;
}

std::string Unquoted(std::string s) {
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') s = s.substr(1, s.size() - 2);
    return s;
}

}  // namespace

GatewayDouble::GatewayDouble() : server_(std::make_unique<HttpsTestServer>("IP:127.0.0.1")) {
    server_->http().Post("/uslugi/dokumenty", [this](const httplib::Request& req, httplib::Response& res) {
        Request r;
        r.operation = Unquoted(req.get_header_value("SOAPAction"));
        r.soapActionLines = static_cast<int>(req.get_header_value_count("SOAPAction"));
        r.contentType = req.get_header_value("Content-Type");
        r.accept = req.get_header_value("Accept");
        r.body = req.body;
        r.document = DecodeBase64(Between(req.body, "<xsd:document>", "</xsd:document>"));
        r.refId = Between(req.body, "<xsd:refId>", "</xsd:refId>");
        std::function<void(const Request&)> hook;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(r);
            hook = hook_;
        }
        if (hook) hook(r);
        const Answer a = answer(r);
        res.status = a.httpStatus;
        res.set_content(a.body, "text/xml; charset=utf-8");
    });
    server_->start();
}

GatewayDouble::~GatewayDouble() = default;

GatewayDouble::Answer GatewayDouble::answer(const Request& r) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto& queue = scripts_[r.operation];
    if (!queue.empty()) {
        Answer a = queue.front();
        queue.pop_front();
        return a;
    }
    if (r.operation == kSendUnsign || r.operation == kSend) {
        char ref[40];
        std::snprintf(ref, sizeof ref, "d0c%029zx", given_.size() + 1);
        given_.push_back(ref);
        const std::string element = r.operation == kSend ? "sendDocumentResponse" : "sendUnsignDocumentResponse";
        return {200, OdpowiedzWysylki(ref, 301, element)};
    }
    if (r.operation == kRequestUPO) {
        bool known = false;
        for (const std::string& g : given_) known = known || g == r.refId;
        if (!known) return {200, OdpowiedzStatusu(300, "Brak dokumentu")};
        if (checks_[r.refId]++ == 0) return {200, OdpowiedzStatusu(301, "Dokument w trakcie przetwarzania")};
        return {200, OdpowiedzUPO(Upo(r.refId))};
    }
    return {500, "<?xml version=\"1.0\"?><fault>nieznana operacja</fault>"};
}

std::string GatewayDouble::url(const std::string& host) const {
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

std::vector<GatewayDouble::Request> GatewayDouble::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::vector<std::string> GatewayDouble::given() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return given_;
}

}  // namespace kalvar::test
