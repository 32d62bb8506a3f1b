#include "support/TempDatabase.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "core/storage/NewDatabase.h"

namespace kalvar::test {

namespace fs = std::filesystem;

std::string backendName(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::Embedded ? "Embedded" : "Server";
}

namespace {
std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}
}  // namespace

std::optional<std::string> unavailable(Backend backend) {
    if (backend == Backend::Embedded) return std::nullopt;
    if (env("KALVAR_TEST_SERVER").empty())
        return "no Firebird server given: set KALVAR_TEST_SERVER (e.g. 127.0.0.1) with ISC_USER and "
               "ISC_PASSWORD to run the server variant";
    return std::nullopt;
}

TempDatabase::TempDatabase(Backend backend, const std::string& schemaFile) {
    if (schemaFile.empty()) throw std::runtime_error("TempDatabase: no schema file given");
    db::ensureLockFolder();
    std::string tmpl = (fs::temp_directory_path() / "kalvar-db-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("TempDatabase: cannot create a temporary folder");
    dir_ = tmpl;
    const std::string file = (fs::path(dir_) / "test.fdb").string();
    if (backend == Backend::Server) {
        // The server runs as its own user and must be able to write the file.
        chmod(dir_.c_str(), 0777);
        database_ = env("KALVAR_TEST_SERVER") + ":" + file;
    } else {
        database_ = file;
    }
    try {
#ifdef KALVAR_TEMPLATE_DB
        // A copy of the database the build made from the same schema: creating one from the
        // schema costs seconds, a copy milliseconds. The server makes its own.
        if (backend == Backend::Embedded && schemaFile == KALVAR_SCHEMA_SQL && fs::is_regular_file(KALVAR_TEMPLATE_DB)) {
            fs::copy_file(KALVAR_TEMPLATE_DB, file);
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
            con_ = db::Connection::attach(database_);
            return;
        }
#endif
        con_ = createDatabase(database_, readWholeFile(schemaFile));
    } catch (...) {
        std::error_code ec;
        fs::remove_all(dir_, ec);
        throw;
    }
}

TempDatabase::~TempDatabase() {
    try {
        if (!con_.connected()) con_ = db::Connection::attach(database_);
        con_.dropDatabase();
    } catch (...) {
        // Another attachment still open: the folder goes anyway.
    }
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

long long TempDatabase::scalar(const std::string& sql) {
    db::Transaction tr(con_, db::Isolation::ReadCommitted);
    auto row = db::Statement(con_, sql).first(tr);
    long long v = row ? row->getInt64(0) : 0;
    tr.commit();
    return v;
}

long long TempDatabase::count(const std::string& sql) {
    db::Transaction tr(con_, db::Isolation::ReadCommitted);
    auto rows = db::query(con_, tr, sql);
    tr.commit();
    return static_cast<long long>(rows.size());
}

void TempDatabase::toSchemaBeforeUpgrades() {
    exec("DROP INDEX DZIECKO_WPIS_ID");
    exec("ALTER TABLE DZIECKO DROP WPIS_ID");
    exec("ALTER TABLE EPITY DROP XML_SEND_PL, DROP XML_ANSW_PL");
    exec("DROP TABLE LEKI");
    exec("DROP DOMAIN TRODZ");
}

}  // namespace kalvar::test
