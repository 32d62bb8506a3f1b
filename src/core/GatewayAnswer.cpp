/*
 * Reads the gateway's SOAP answers and receipts with libxml2, matching elements by namespace URI
 * and local name. Parse refuses empty, oversized and DOCTYPE-carrying text. Each reader copies the
 * texts it needs out of the parsed document before the document is freed on return.
 * readGatewayAnswer descends from Envelope to Body to the answer element, and readReceiptTexts
 * flattens the text-only elements into a map.
 */
#include "core/GatewayAnswer.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <charconv>
#include <cstring>
#include <memory>

#include "platform/Text.h"

namespace kalvar {
namespace {

struct DocFree {
    void operator()(xmlDoc* d) const { xmlFreeDoc(d); }
};
using Doc = std::unique_ptr<xmlDoc, DocFree>;

// A document we received: no network, no DTD, no entity substitution, no messages on stderr.
// A DOCTYPE of any kind makes no document.
Doc Parse(std::string_view text) {
    // xmlReadMemory takes an int length, so longer text is refused instead of being cut by the
    // cast.
    if (text.empty() || text.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
    // Without XML_PARSE_NOENT no entity is substituted, and without XML_PARSE_DTDLOAD no external
    // subset is loaded.
    const int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
    Doc doc(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8", options));
    // A subset of either kind means a DOCTYPE was present, so the whole document is dropped.
    if (!doc || doc->intSubset || doc->extSubset) return nullptr;
    for (xmlNode* n = doc->children; n; n = n->next)
        if (n->type == XML_DTD_NODE) return nullptr;
    return doc;
}

// The prefix is ignored, and an element without a namespace never matches.
bool Is(const xmlNode* n, std::string_view ns, std::string_view local) {
    if (!n || n->type != XML_ELEMENT_NODE || !n->ns || !n->ns->href) return false;
    return local == reinterpret_cast<const char*>(n->name) && ns == reinterpret_cast<const char*>(n->ns->href);
}

// Only direct children are searched; a null parent gives null, so calls can be chained.
const xmlNode* Child(const xmlNode* parent, std::string_view ns, std::string_view local) {
    for (const xmlNode* c = parent ? parent->children : nullptr; c; c = c->next)
        if (Is(c, ns, local)) return c;
    return nullptr;
}

// The text of every descendant is concatenated, and the caller owns the buffer, which is freed
// after the copy.
std::string Content(const xmlNode* n) {
    if (!n) return {};
    xmlChar* s = xmlNodeGetContent(n);
    std::string out = s ? reinterpret_cast<const char*>(s) : "";
    xmlFree(s);
    return out;
}

bool OnlyText(const xmlNode* n) {
    for (const xmlNode* c = n->children; c; c = c->next)
        if (c->type == XML_ELEMENT_NODE) return false;
    return true;
}

// An empty element also counts as text-only and stores "". Names are local, without namespace.
void CollectTexts(const xmlNode* n, std::map<std::string, std::string>& out) {
    for (; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        if (OnlyText(n))
            out[reinterpret_cast<const char*>(n->name)] = Content(n);
        else
            CollectTexts(n->children, out);
    }
}

}  // namespace

int GatewayAnswer::statusCode() const {
    int v = 0;
    // The whole text must parse, so "200" gives 200, while "200a", "", "+5" and values outside int
    // give 0.
    const auto [p, ec] = std::from_chars(status.data(), status.data() + status.size(), v);
    return ec == std::errc() && p == status.data() + status.size() ? v : 0;
}

GatewayAnswer readGatewayAnswer(std::string_view soap, std::string_view answerElement) {
    GatewayAnswer a;
    const Doc doc = Parse(soap);
    if (!doc) return a;
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (!Is(root, kSoapEnvelopeNamespace, "Envelope")) return a;
    // A missing Body gives null here, which falls through to the check below.
    const xmlNode* answer = Child(Child(root, kSoapEnvelopeNamespace, "Body"), kGatewayNamespace, answerElement);
    if (!answer) return a;
    // found stays true even when the child elements are missing; their fields are then empty.
    a.found = true;
    a.refId = trim(Content(Child(answer, kGatewayNamespace, "refId")));
    a.status = trim(Content(Child(answer, kGatewayNamespace, "status")));
    // Unlike the other fields, the description is not trimmed.
    a.statusOpis = Content(Child(answer, kGatewayNamespace, "statusOpis"));
    a.upo = trim(Content(Child(answer, kGatewayNamespace, "upo")));
    return a;
}

std::map<std::string, std::string> readReceiptTexts(std::string_view upo) {
    std::map<std::string, std::string> out;
    const Doc doc = Parse(upo);
    if (doc) CollectTexts(xmlDocGetRootElement(doc.get()), out);
    return out;
}

}  // namespace kalvar
