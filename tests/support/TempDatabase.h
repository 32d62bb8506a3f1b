#pragma once
// A fresh Kalvar database in a temporary folder, built from sql/schema.sql, removed again when
// the fixture ends.
//
// Embedded by default. The server variant reaches a Firebird server at the address given in
// KALVAR_TEST_SERVER (for example 127.0.0.1), with ISC_USER and ISC_PASSWORD; without that
// variable a server test is skipped with the reason, never passed silently.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/db/Database.h"

#ifdef KALVAR_SCHEMA_SQL
#define KALVAR_TEMPDB_SCHEMA KALVAR_SCHEMA_SQL
#else
#define KALVAR_TEMPDB_SCHEMA ""
#endif

namespace kalvar::test {

enum class Backend { Embedded, Server };

std::string backendName(const ::testing::TestParamInfo<Backend>& info);

// Why a backend cannot run here (no server address in the environment), or nothing.
std::optional<std::string> unavailable(Backend backend);

// How an older release kept what became of a set's last send, for the list of sets.
enum class WersjaZnakow {
    BezOstatniego,  // not at all
    Najnowszy,      // ZESTAW.OST_WPIS and OST_STATUS, kept by triggers as the newest row of any kind
    NaZestawie,     // the same columns kept by triggers as the row of the set's last send (EPITY_STAN)
};

class TempDatabase {
public:
    // Creates the database with the schema and the one GENER row.
    explicit TempDatabase(Backend backend = Backend::Embedded,
                          const std::string& schemaFile = KALVAR_TEMPDB_SCHEMA);
    ~TempDatabase();
    TempDatabase(const TempDatabase&) = delete;
    TempDatabase& operator=(const TempDatabase&) = delete;

    // What to attach to: a file path, or "host:/path" for the server variant.
    const std::string& database() const { return database_; }
    // The fixture's own connection, for preparing and inspecting data.
    db::Connection& connection() { return con_; }

    // Runs one statement with no parameters in a transaction of its own.
    void exec(const std::string& sql) { con_.executeImmediate(sql); }
    // First column of the first row of a SELECT as an integer (0 when there is no row).
    long long scalar(const std::string& sql);
    // Number of rows of a SELECT.
    long long count(const std::string& sql);

    // Takes the schema back to what it was before the upgrades the program runs at start-up:
    // no DZIECKO.WPIS_ID (nor its index), no EPITY.XML_SEND_PL and XML_ANSW_PL, no table LEKI
    // (nor its domain TRODZ).
    void toSchemaBeforeUpgrades();
    // Takes the objects that keep what became of each set's last send back to those of an older
    // release.
    void toGatewayMarksOf(WersjaZnakow w);

private:
    std::string dir_;
    std::string database_;
    db::Connection con_;
};

// Base of value-parameterised storage tests: one database per test, on each backend.
class DatabaseTest : public ::testing::TestWithParam<Backend> {
protected:
    // Inline, so that the schema path of the test executable is used.
    void SetUp() override {
        if (auto why = unavailable(GetParam())) GTEST_SKIP() << *why;
        db_ = std::make_unique<TempDatabase>(GetParam());
    }
    void TearDown() override { db_.reset(); }
    TempDatabase& db() { return *db_; }

    std::unique_ptr<TempDatabase> db_;
};

}  // namespace kalvar::test

// Instantiates a DatabaseTest-derived suite on the embedded engine and on the server.
#define KALVAR_DATABASE_BACKENDS(Suite)                                                       \
    INSTANTIATE_TEST_SUITE_P(Backends, Suite,                                                \
                             ::testing::Values(::kalvar::test::Backend::Embedded,            \
                                               ::kalvar::test::Backend::Server),             \
                             ::kalvar::test::backendName)
