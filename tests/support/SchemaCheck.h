#pragma once
// Validating a document against a schema file in tests, with libxml2: no DTD, no external
// entities, no network (a schema that imports from the network fails to load).
#include <string>

namespace kalvar::test {

struct SchemaCheck {
  bool loaded = false;  // the schema could be read (else `messages` says why)
  bool valid = false;
  // The document's root element has no global declaration in the schema.
  bool rootUndeclared = false;
  std::string messages;  // one a line
};

// The whole document, or (`firstChild`) the first element inside its root, as when an
// attachment's element is checked against the attachment's own schema.
SchemaCheck validateAgainstSchema(const std::string& xsdPath, const std::string& xml, bool firstChild = false);
// The schema's targetNamespace and the URI it declares for a prefix ("etd"); empty when absent
// or when the file cannot be read.
std::string schemaTargetNamespace(const std::string& xsdPath);
std::string schemaPrefixNamespace(const std::string& xsdPath, const std::string& prefix);

}  // namespace kalvar::test
