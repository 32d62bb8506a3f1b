#pragma once
// Validation of a built document against a form's schema with libxml2.
//
// The ministry's schemas import one another (and the code lists) by http addresses. Nothing is
// ever fetched: every file the schema reads, the schema itself and each file it imports or
// includes, is taken by its file name from the folder of the schema. Only ".xsd" files are
// read that way; a DTD or an external entity is never loaded. A parsed schema is kept for the
// life of the program (keyed by its path and its file's time and size), so that a second
// declaration of the same form is validated without parsing the schemas again.
#include <memory>
#include <string>
#include <vector>

#include "platform/xml/XmlWriter.h"

struct _xmlSchema;

namespace kalvar {

struct SchemaValidation {
  // The full path of the first file the schema needs that the folder does not have (the
  // schema itself or an import); empty when every file was there.
  std::string missingFile;
  // What the schema parser or the validator reported, one message a line, in order.
  std::vector<std::string> errors;

  bool valid() const { return missingFile.empty() && errors.empty(); }
  // The messages joined by line feeds.
  std::string message() const;
};

// A form's schema ready to validate documents.
class XsdSchema {
public:
  // Reads the schema and what it imports (or takes it from the cache); problems() tells what
  // was missing or wrong when it could not be read.
  explicit XsdSchema(const std::string& schemaPath);
  bool ready() const { return schema_ != nullptr; }
  const SchemaValidation& problems() const { return problems_; }
  // Validates the document's tree (exactly what is saved and sent); a schema that is not ready
  // answers its problems.
  SchemaValidation validate(const XmlDocument& doc) const;

private:
  std::shared_ptr<_xmlSchema> schema_;
  std::string path_;
  SchemaValidation problems_;
};

}  // namespace kalvar
