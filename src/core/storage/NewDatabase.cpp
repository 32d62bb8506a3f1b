#include "core/storage/NewDatabase.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kalvar {

db::Connection createDatabase(const std::string& path, const std::string& schemaScript) {
    db::Connection con = db::Connection::create(path, kDatabasePageSize, "WIN1250");
    try {
        con.executeScript(schemaScript);
        db::Transaction tr(con, db::Isolation::Snapshot);
        db::Statement(con, "INSERT INTO GENER (NEXT_ID) VALUES (?)").setInt(0, 1).execute(tr);
        tr.commit();
    } catch (...) {
        // A database with half a schema would be taken for a good one at the next start:
        // nothing of it stays.
        try {
            con.dropDatabase();
        } catch (...) {
        }
        throw;
    }
    return con;
}

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Brak pliku: " + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace kalvar
