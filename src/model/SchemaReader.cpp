/*
 * Loads a form's schema file with readXmlFile and extracts two lists from it. One is the prefixed
 * namespace declarations of the root element and its siblings; the other is every namespace-free
 * "ref" attribute naming an attachment anywhere in the tree. Declarations come from each top-level
 * element's nsDef, skipping unprefixed ones and the prefixes SkippedPrefix lists. References come
 * from a depth-first walk in CollectRefs that visits each element before its children, which keeps
 * document order.
 */
#include "model/SchemaReader.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <system_error>

#include "platform/xml/XmlRead.h"

namespace kalvar {
namespace {

bool SkippedPrefix(const char* prefix) {
    static const char* const skipped[] = {"xsd", "kk", "kusex", "kw", "ssr"};
    for (const char* s : skipped)
        if (std::strcmp(prefix, s) == 0) return true;
    return false;
}

std::string Text(const xmlChar* s) { return s ? reinterpret_cast<const char*>(s) : std::string(); }

// Recursion depth follows the nesting depth of the document. Only attributes with no namespace and
// a name of exactly "ref" are read.
void CollectRefs(xmlNode* node, std::vector<std::string>& out) {
    for (xmlNode* n = node; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        for (xmlAttr* a = n->properties; a; a = a->next) {
            if (a->ns || std::strcmp(reinterpret_cast<const char*>(a->name), "ref") != 0) continue;
            // xmlNodeListGetString allocates its result, so the text is copied into value before
            // xmlFree. Text turns a null result into the empty string.
            xmlChar* v = xmlNodeListGetString(n->doc, a->children, 1);
            std::string value = Text(v);
            xmlFree(v);
            if (value.find("Zalacznik_") != std::string::npos) out.push_back(value);
        }
        CollectRefs(n->children, out);
    }
}

}  // namespace

FormSchema ReadFormSchema(const std::string& path) {
    FormSchema result;
    std::error_code ec;
    // An empty path, a missing file or a directory gives empty lists without throwing. Passing ec
    // keeps is_regular_file from throwing on an unreadable path.
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return result;

    XmlDocHandle doc;
    try {
        doc = readXmlFile(path);
    } catch (const XmlReadError& e) {
        throw std::runtime_error(path + ": " + e.what());
    }

    xmlNode* root = xmlDocGetRootElement(doc.get());
    // libxml2 keeps namespace declarations apart from attributes (nsDef); a default
    // namespace has no prefix and its attribute name "xmlns" holds no "xmlns:".
    for (xmlNode* n = root; n; n = n->next) {
        if (n->type != XML_ELEMENT_NODE) continue;
        for (xmlNs* ns = n->nsDef; ns; ns = ns->next) {
            if (!ns->prefix) continue;
            const char* prefix = reinterpret_cast<const char*>(ns->prefix);
            if (SkippedPrefix(prefix)) continue;
            result.declarations.emplace_back(std::string("xmlns:") + prefix, Text(ns->href));
        }
    }
    CollectRefs(root, result.attachmentRefs);
    return result;
}

}  // namespace kalvar
