/*
 * Creates, queries and removes the temporary Firebird databases of storage tests. The constructor
 * makes a fresh temporary folder, places the file there (reached through the server for that
 * backend) and fills it from a template copy or from the schema; the destructor drops the database
 * and deletes the folder. Two methods reshape the schema into older forms.
 */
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
// An unset variable reads as empty, so unset and empty are treated alike.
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
    // The header's default is empty when the build defines no KALVAR_SCHEMA_SQL, so such a build
    // fails here.
    if (schemaFile.empty()) throw std::runtime_error("TempDatabase: no schema file given");
    db::ensureLockFolder();
    std::string tmpl = (fs::temp_directory_path() / "kalvar-db-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place and creates the folder, so tmpl then holds its path.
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
    // A failure from here on removes the folder and rethrows, since no destructor runs for a
    // constructor that throws.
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
        // A connection that is not held is attached again so the database can be dropped through
        // it.
        if (!con_.connected()) con_ = db::Connection::attach(database_);
        con_.dropDatabase();
    } catch (...) {
        // Another attachment still open: the folder goes anyway.
    }
    // The error-code overload keeps the destructor from throwing; a failure leaves the folder
    // behind.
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
    // The index goes first, since Firebird will not drop a column that an index uses.
    exec("DROP INDEX DZIECKO_WPIS_ID");
    exec("ALTER TABLE DZIECKO DROP WPIS_ID");
    exec("ALTER TABLE EPITY DROP XML_SEND_PL, DROP XML_ANSW_PL");
    // LEKI is dropped before TRODZ because a domain still used by a column cannot be dropped.
    exec("DROP TABLE LEKI");
    exec("DROP DOMAIN TRODZ");
}

namespace {
// The triggers of the releases that kept the row on the set, choosing it with `wybor`.
void TriggeryNaZestawie(TempDatabase& db, const std::string& wybor, const std::string& wyborZestawu) {
    // The two ZESTAW columns are added only when the catalogue shows that OST_WPIS is missing.
    if (db.count("SELECT 1 FROM RDB$RELATION_FIELDS WHERE TRIM(RDB$RELATION_NAME) = 'ZESTAW' "
                 "AND TRIM(RDB$FIELD_NAME) = 'OST_WPIS'") == 0)
        db.exec("ALTER TABLE ZESTAW ADD OST_WPIS INTEGER, ADD OST_STATUS INTEGER");
    // Each change runs two steps: step 0 refreshes the set of the old row and step 1 that of the
    // new one, so a row moved between sets updates both; the UPDATE is skipped when nothing would
    // change.
    db.exec(
        "CREATE TRIGGER EPITY_OSTATNI FOR EPITY ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0 AS\n"
        "DECLARE VARIABLE ZEST INTEGER;\nDECLARE VARIABLE WPIS INTEGER;\nDECLARE VARIABLE STAT INTEGER;\n"
        "DECLARE VARIABLE KROK INTEGER = 0;\nBEGIN\n  WHILE (KROK < 2) DO\n  BEGIN\n    ZEST = NULL;\n"
        "    IF (KROK = 0 AND NOT INSERTING) THEN ZEST = OLD.ZEST_ID;\n"
        "    IF (KROK = 1 AND NOT DELETING) THEN ZEST = NEW.ZEST_ID;\n    IF (ZEST IS NOT NULL) THEN\n    BEGIN\n"
        "      WPIS = NULL;\n      STAT = NULL;\n      " + wybor + "\n"
        "      UPDATE ZESTAW SET OST_WPIS = :WPIS, OST_STATUS = :STAT\n"
        "        WHERE ZEST_ID = :ZEST AND (OST_WPIS IS DISTINCT FROM :WPIS OR OST_STATUS IS DISTINCT FROM :STAT);\n"
        "    END\n    KROK = KROK + 1;\n  END\nEND");
    // A new set takes the marks of EPITY rows already filed under its id, or nulls when there are
    // none.
    db.exec(
        "CREATE TRIGGER ZESTAW_OSTATNI FOR ZESTAW ACTIVE BEFORE INSERT POSITION 0 AS\n"
        "DECLARE VARIABLE WPIS INTEGER;\nDECLARE VARIABLE STAT INTEGER;\nBEGIN\n  WPIS = NULL;\n  STAT = NULL;\n  " +
        wyborZestawu + "\n  NEW.OST_WPIS = WPIS;\n  NEW.OST_STATUS = STAT;\nEND");
}
}  // namespace

void TempDatabase::toGatewayMarksOf(WersjaZnakow w) {
    exec("DROP TRIGGER EPITY_OSTATNI");
    exec("DROP PROCEDURE STAN_WYSYLKI_ZAPISZ");
    exec("DROP TABLE STAN_WYSYLKI");
    // EPITY_STAN stays only for NaZestawie, whose triggers select from it; BezOstatniego ends with
    // no triggers at all.
    if (w != WersjaZnakow::NaZestawie) exec("DROP PROCEDURE EPITY_STAN");
    if (w == WersjaZnakow::Najnowszy)
        TriggeryNaZestawie(
            *this, "SELECT FIRST 1 NR_WPIS, STATUS FROM EPITY WHERE ZEST_ID = :ZEST ORDER BY NR_WPIS DESC INTO :WPIS, :STAT;",
            "SELECT FIRST 1 NR_WPIS, STATUS FROM EPITY WHERE ZEST_ID = NEW.ZEST_ID ORDER BY NR_WPIS DESC INTO :WPIS, :STAT;");
    if (w == WersjaZnakow::NaZestawie)
        TriggeryNaZestawie(*this, "SELECT WPIS, STAT FROM EPITY_STAN(:ZEST) INTO :WPIS, :STAT;",
                           "SELECT WPIS, STAT FROM EPITY_STAN(NEW.ZEST_ID) INTO :WPIS, :STAT;");
}

}  // namespace kalvar::test
