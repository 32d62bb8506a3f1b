#pragma once
// Creating an empty Kalvar database: the schema script and the one row of the id counter.
#include <string>

#include "platform/db/Database.h"

namespace kalvar {

// Page size of the databases we create.
constexpr unsigned kDatabasePageSize = 8192;

// Creates the database `path` (a file path, or "host:/path" on a server), runs the schema
// script on it and stores the first id of GENER (1). Returns the open connection. When any
// step fails the new database is dropped again and the error raised.
db::Connection createDatabase(const std::string& path, const std::string& schemaScript);

// Reads a whole file; raises std::runtime_error naming the file when it cannot be read.
std::string readWholeFile(const std::string& path);

}  // namespace kalvar
