#include "core/storage/NewDatabase.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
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

std::string temporaryDatabasePath(const std::string& path) { return path + ".tmp-" + std::to_string(::getpid()); }

namespace {

namespace fs = std::filesystem;

// Temporary files of creations whose process no longer runs (killed outright).
void RemoveLeftovers(const fs::path& path) {
    const std::string prefix = path.filename().string() + ".tmp-";
    std::error_code ec;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string pid = name.substr(prefix.size());
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        if (::kill(static_cast<pid_t>(std::stol(pid)), 0) != 0 && errno == ESRCH) fs::remove(entry.path(), ec);
    }
}

}  // namespace

void createDatabaseFile(const std::string& path, const std::string& schemaScript) {
    if (path.find(':') != std::string::npos) {  // on a server: no file of ours to rename
        createDatabase(path, schemaScript).disconnect();
        return;
    }
    std::error_code ec;
    if (fs::exists(path, ec)) throw std::runtime_error("Plik już istnieje: " + path);
    RemoveLeftovers(path);
    const std::string temp = temporaryDatabasePath(path);
    fs::remove(temp, ec);
    try {
        createDatabase(temp, schemaScript).disconnect();
        // Only now, whole and committed, does it take its name; never over another file.
        if (::renameat2(AT_FDCWD, temp.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
            const int err = errno;
            if (err == EEXIST) throw std::runtime_error("Plik już istnieje: " + path);
            throw std::runtime_error("Nie można nadać bazie nazwy " + path + ": " + std::strerror(err));
        }
    } catch (...) {
        fs::remove(temp, ec);
        throw;
    }
    // The new name must survive a power failure as the database's pages do.
    const fs::path folder = fs::path(path).has_parent_path() ? fs::path(path).parent_path() : fs::path(".");
    if (const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Brak pliku: " + path);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace kalvar
