/*
 * Builds an entity-expansion document from a root name and a body template.
 */
#include "support/HostileXml.h"

namespace kalvar::test {

std::string quadraticEntityDocument(const std::string& root, const std::string& body) {
    std::string refs;
    for (int i = 0; i < 20000; ++i) refs += "&e;";
    std::string doc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE " + root + " [<!ENTITY e \"" +
                      std::string(50000, 'x') + "\">]>\n";
    for (char c : body) {
        // Each '@' becomes 20,000 references to the 50,000-character entity, which is
        // 1,000,000,000 characters once expanded.
        if (c == '@')
            doc += refs;
        else
            doc += c;
    }
    return doc;
}

}  // namespace kalvar::test
