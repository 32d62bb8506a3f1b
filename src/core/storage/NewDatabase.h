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

// Creates the database `path` whole or not at all. A database file is made under a temporary
// name in the same folder (temporaryDatabasePath) and takes its own name only once schema and
// counter row are committed, so an interrupted creation never leaves a half-made database
// under that name; what an earlier, interrupted creation left behind is removed. A database
// on a server ("host:/path") is made in place and dropped again when a step fails. Raises
// when `path` exists or a step fails.
void createDatabaseFile(const std::string& path, const std::string& schemaScript);

// The temporary name under which this process makes the database file `path`.
std::string temporaryDatabasePath(const std::string& path);

// Reads a whole file; raises std::runtime_error naming the file when it cannot be read.
std::string readWholeFile(const std::string& path);

}  // namespace kalvar
