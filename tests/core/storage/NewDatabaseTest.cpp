// kalvar-newdb: an empty database with the whole schema and the one counter row.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>

#include "core/storage/NewDatabase.h"
#include "platform/db/Database.h"

namespace {

namespace fs = std::filesystem;

// Runs the command through the shell and returns its exit code, or -1 when the shell did not exit
// normally, e.g. it was killed by a signal.
int run(const std::string& cmd) {
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

TEST(NewDatabaseTool, CreatesTheSchemaWithOneCounterRowAndNeverOverwrites) {
    // Tests run in the folder of the built programs.
    if (!fs::exists("kalvar-newdb")) GTEST_SKIP() << "kalvar-newdb is not built beside the tests";
    // mkdtemp rewrites the trailing XXXXXX in place, so the string must be writable; the fresh
    // folder guarantees nowa.fdb does not exist yet.
    std::string tmpl = (fs::temp_directory_path() / "kalvar-newdb-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const std::string file = (fs::path(tmpl) / "nowa.fdb").string();
    EXPECT_EQ(run("./kalvar-newdb '" + file + "' > /dev/null"), 0);
    EXPECT_EQ(run("./kalvar-newdb '" + file + "' 2> /dev/null"), 1);  // an existing file stays as it is
    // Exit codes the tool is held to: 0 after creating, 1 when the file already exists, 2 when no
    // path is given.
    EXPECT_EQ(run("./kalvar-newdb 2> /dev/null"), 2);
    {
        auto con = kalvar::db::Connection::attach(file);
        kalvar::db::Transaction tr(con, kalvar::db::Isolation::ReadCommitted);
        // RDB$SYSTEM_FLAG = 0 leaves out Firebird's own relations, so this counts only the
        // schema's tables and views.
        EXPECT_EQ(kalvar::db::Statement(con, "SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$SYSTEM_FLAG = 0").first(tr)->getInt(0), 28);
        auto gener = kalvar::db::query(con, tr, "SELECT NEXT_ID FROM GENER");
        ASSERT_EQ(gener.size(), 1u);
        EXPECT_EQ(gener[0].getInt(0), 1);
        tr.commit();
    }
    fs::remove_all(tmpl);
}

TEST(NewDatabaseTool, StoppedMidSchemaItLeavesNoDatabaseUnderItsName) {
    if (!fs::exists("kalvar-newdb")) GTEST_SKIP() << "kalvar-newdb is not built beside the tests";
    std::string tmpl = (fs::temp_directory_path() / "kalvar-newdb-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const fs::path dir = tmpl;
    const std::string file = (dir / "nowa.fdb").string();
    // All signals reuse one path; a run stopped by SIGINT or SIGTERM tidies up after itself, while
    // the file left by SIGKILL stays until the creation at the end.
    for (int sig : {SIGINT, SIGTERM, SIGKILL}) {
        SCOPED_TRACE(strsignal(sig));
        // posix_spawn takes char* const[], hence the casts; the strings are only read.
        char* const argv[] = {const_cast<char*>("kalvar-newdb"), const_cast<char*>(file.c_str()), nullptr};
        pid_t pid = 0;
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        // Sends the child's stderr to /dev/null.
        posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
        ASSERT_EQ(posix_spawn(&pid, "./kalvar-newdb", &quiet, nullptr, argv, environ), 0);
        posix_spawn_file_actions_destroy(&quiet);
        // Stopped once its file exists and the schema is being written into it (it has grown).
        const std::string temp = file + ".tmp-" + std::to_string(pid);
        std::error_code ec;
        std::uintmax_t first = 0;
        int status = 0;
        bool finished = false;
        // Busy-waits until the child ends or the temporary file's size differs from the first size
        // seen; while the file is missing, ec is set and polling goes on. A first size of 0 keeps
        // first at 0, so the next size read becomes the base instead.
        for (;;) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                finished = true;
                break;
            }
            const std::uintmax_t size = fs::file_size(temp, ec);
            if (ec) continue;
            if (first == 0) first = size;
            if (size != first) break;
        }
        ASSERT_FALSE(finished) << "the tool ended before it could be stopped";
        ASSERT_EQ(kill(pid, sig), 0);
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_FALSE(fs::exists(file));
        // Asked to stop, it removes its file; killed outright, the next creation does.
        EXPECT_EQ(fs::exists(temp), sig == SIGKILL);
        if (sig != SIGKILL) {
            ASSERT_TRUE(WIFEXITED(status));
            // 128 plus the signal number is the exit code expected from a run that handled the
            // signal and stopped.
            EXPECT_EQ(WEXITSTATUS(status), 128 + sig);
        }
    }
    EXPECT_EQ(run("./kalvar-newdb '" + file + "' > /dev/null"), 0);
    // Only nowa.fdb is left, so the new creation removed SIGKILL's leftover temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // nowa.fdb alone
    {
        auto con = kalvar::db::Connection::attach(file);
        kalvar::db::Transaction tr(con, kalvar::db::Isolation::ReadCommitted);
        EXPECT_EQ(kalvar::db::query(con, tr, "SELECT NEXT_ID FROM GENER").size(), 1u);
        tr.commit();
    }
    fs::remove_all(dir);
}

TEST(NewDatabaseTool, AFailedCreationLeavesNoHalfMadeDatabase) {
    // A later start must not take a database with half a schema for a good one.
    kalvar::db::ensureLockFolder();
    std::string tmpl = (fs::temp_directory_path() / "kalvar-newdb-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    const std::string file = (fs::path(tmpl) / "nowa.fdb").string();
    // GENER is created before the unknown type fails, so the missing file shows that partial work
    // was discarded.
    EXPECT_THROW(kalvar::createDatabase(file, "CREATE TABLE GENER (NEXT_ID INTEGER);\nCREATE TABLE ZLA (X NO_SUCH_TYPE);"),
                 kalvar::db::Error);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_THROW(kalvar::createDatabase(file, "CREATE TABLE INNA (X INTEGER);"), kalvar::db::Error);  // no GENER
    EXPECT_FALSE(fs::exists(file));
    fs::remove_all(tmpl);
}

}  // namespace
