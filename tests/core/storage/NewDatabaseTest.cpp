// kalvar-newdb: an empty database with the whole schema and the one counter row.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "core/storage/NewDatabase.h"
#include "platform/db/Database.h"

namespace {

namespace fs = std::filesystem;

int run(const std::string& cmd) {
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(NewDatabaseTool, CreatesTheSchemaWithOneCounterRowAndNeverOverwrites) {
    // Tests run in the folder of the built programs.
    if (!fs::exists("kalvar-newdb")) GTEST_SKIP() << "kalvar-newdb is not built beside the tests";
    std::string tmpl = (fs::temp_directory_path() / "kalvar-newdb-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const std::string file = (fs::path(tmpl) / "nowa.fdb").string();
    EXPECT_EQ(run("./kalvar-newdb '" + file + "' > /dev/null"), 0);
    EXPECT_EQ(run("./kalvar-newdb '" + file + "' 2> /dev/null"), 1);  // an existing file stays as it is
    EXPECT_EQ(run("./kalvar-newdb 2> /dev/null"), 2);
    {
        auto con = kalvar::db::Connection::attach(file);
        kalvar::db::Transaction tr(con, kalvar::db::Isolation::ReadCommitted);
        EXPECT_EQ(kalvar::db::Statement(con, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0").first(tr)->getInt(0), 27);
        auto gener = kalvar::db::query(con, tr, "SELECT NEXT_ID FROM GENER");
        ASSERT_EQ(gener.size(), 1u);
        EXPECT_EQ(gener[0].getInt(0), 1);
        tr.commit();
    }
    fs::remove_all(tmpl);
}

TEST(NewDatabaseTool, AFailedCreationLeavesNoHalfMadeDatabase) {
    // A later start must not take a database with half a schema for a good one.
    kalvar::db::ensureLockFolder();
    std::string tmpl = (fs::temp_directory_path() / "kalvar-newdb-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const std::string file = (fs::path(tmpl) / "nowa.fdb").string();
    EXPECT_THROW(kalvar::createDatabase(file, "CREATE TABLE GENER (NEXT_ID INTEGER);\nCREATE TABLE ZLA (X NO_SUCH_TYPE);"),
                 kalvar::db::Error);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_THROW(kalvar::createDatabase(file, "CREATE TABLE INNA (X INTEGER);"), kalvar::db::Error);  // no GENER
    EXPECT_FALSE(fs::exists(file));
    fs::remove_all(tmpl);
}

}  // namespace
