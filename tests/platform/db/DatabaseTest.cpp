// The Firebird layer on a real embedded database in a temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "platform/db/Database.h"
#include "support/TempDatabase.h"
#include "support/WaitMessage.h"

using namespace kalvar::db;
using kalvar::test::TempDatabase;

namespace {

// Every test gets its own temporary database through SetUp. The table T has one column for each
// type the layer binds, and the database goes away when the fixture does.
class DbLayer : public ::testing::Test {
protected:
    void SetUp() override {
        db_ = std::make_unique<TempDatabase>();
        db_->exec(
            "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, S SMALLINT, B BIGINT, N NUMERIC(18,4), "
            "N2 NUMERIC(9,2), V VARCHAR(20), C CHAR(5), D DATE, TS TIMESTAMP, "
            "TB BLOB SUB_TYPE TEXT, BB BLOB SUB_TYPE BINARY)");
    }
    // The reference stays valid only while db_ holds the TempDatabase.
    Connection& con() { return db_->connection(); }
    std::unique_ptr<TempDatabase> db_;
};

TEST_F(DbLayer, CreatesWin1250DatabaseWithPageSizeAndDialect3) {
    Transaction tr(con(), Isolation::Snapshot);
    auto row = Statement(con(), "SELECT TRIM(RDB$CHARACTER_SET_NAME) AS CS FROM RDB$DATABASE").first(tr);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->getString("cs"), "WIN1250");
    auto mon = Statement(con(), "SELECT MON$PAGE_SIZE, MON$SQL_DIALECT FROM MON$DATABASE").first(tr);
    ASSERT_TRUE(mon);
    // The page size of 8192 and dialect 3 are read back from the monitoring table, not assumed.
    EXPECT_EQ(mon->getInt(0), 8192);
    EXPECT_EQ(mon->getInt(1), 3);
}

TEST_F(DbLayer, EveryParameterTypeRoundTrips) {
    struct Case {
        int id;
        std::int16_t s;
        std::int64_t b;
        std::int64_t n;  // ten-thousandths
        std::string v;
        std::int32_t d;
        Timestamp ts;
    };
    // The rows cover zero, the lowest and highest values of each integer type, an empty string and
    // a string with an apostrophe, so every setter's edge values go through the engine and back.
    const std::vector<Case> cases = {
        {1, 0, 0, 0, "", 0, {0, 0}},
        {2, -32768, std::numeric_limits<std::int64_t>::min(), -1, "Zażółć gęślą jaźń", 1, {45000, 1}},
        {3, 32767, std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::max(),
         "ĄĆĘŁŃÓŚŹŻ ąćęłńóśźż", 45291, {45291, 863999999}},
        {4, 12, 1, 1234567890123456789LL, "O'Brien", -693593, {-1, 5000}},
        {5, 7, -9, std::numeric_limits<std::int64_t>::min(), "Šťúř ä ß", 2958465, {2958465, 0}},
    };
    // The text blob gets many copies of a line of Polish letters, with each row's own string added
    // at the end. The binary blob holds every byte value and is longer than 65,535 bytes.
    std::string longText;
    for (int i = 0; i < 5000; ++i) longText += "Źdźbło żółtej trawy; ";
    Bytes allBytes;
    for (int i = 0; i < 70000; ++i) allBytes.push_back(static_cast<std::uint8_t>(i % 256));

    {
        Transaction tr(con(), Isolation::Snapshot);
        Statement ins(con(), "INSERT INTO T (ID, S, B, N, V, C, D, TS, TB, BB) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const auto& c : cases) {
            // Setters return the statement, so they can be chained. Parameter indexes start at 0,
            // and a value stays bound until it is set again; the loop rebinds every parameter for
            // each row.
            ins.setInt(0, c.id).setSmallint(1, c.s).setBigint(2, c.b).setNumeric(3, c.n).setString(4, c.v);
            ins.setString(5, "ab").setDate(6, kalvar::Date::fromSerial(c.d)).setTimestamp(7, c.ts).setTextBlob(8, longText + c.v);
            ins.setBinaryBlob(9, allBytes);
            // execute returns the number of rows affected, which is one here for each insert.
            EXPECT_EQ(ins.execute(tr), 1u);
        }
        // The commit comes before the read-committed transaction below starts reading, which is
        // what lets it see the rows.
        tr.commit();
    }
    Transaction tr(con(), Isolation::ReadCommitted);
    // The statement is prepared once and reused; only the ID parameter changes in each turn of the
    // loop.
    Statement sel(con(), "SELECT * FROM T WHERE ID = ?");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto row = sel.setInt(0, c.id).first(tr);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->getInt("ID"), c.id);
        // Column names match in any case, and getInt64 also reads a SMALLINT column.
        EXPECT_EQ(row->getInt64("s"), c.s);
        EXPECT_EQ(row->getInt64("B"), c.b);
        EXPECT_EQ(row->getNumeric("N"), c.n);
        EXPECT_EQ(row->getString("V"), c.v);
        // "ab" was stored in CHAR(5), so it comes back padded with three blanks.
        EXPECT_EQ(row->getString("C"), "ab   ");  // CHAR keeps its padding
        EXPECT_EQ(row->getDate("D").serial(), c.d);
        EXPECT_EQ(row->getTimestamp("TS"), c.ts);
        EXPECT_EQ(row->getString("TB"), longText + c.v);
        EXPECT_EQ(row->getBytes("BB"), allBytes);
        EXPECT_FALSE(row->isNull("N"));
    }
}

TEST_F(DbLayer, NullsOfEveryTypeAndZeroAreDifferent) {
    Transaction tr(con(), Isolation::Snapshot);
    Statement ins(con(), "INSERT INTO T (ID, S, B, N, N2, V, C, D, TS, TB, BB) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    ins.setInt(0, 1);
    // Parameter 0 holds the key, and the remaining ten are bound as NULL.
    for (unsigned i = 1; i <= 10; ++i) ins.setNull(i);
    ins.execute(tr);
    // The second row binds the zero or empty value of every type, to show these are stored as
    // values and not as NULL.
    ins.setInt(0, 2).setSmallint(1, 0).setBigint(2, 0).setNumeric(3, 0).setNumeric(4, 0).setString(5, "");
    ins.setString(6, "").setDate(7, kalvar::Date()).setTimestamp(8, {}).setTextBlob(9, "").setBinaryBlob(10, {});
    ins.execute(tr);

    auto nulls = Statement(con(), "SELECT * FROM T WHERE ID = 1").first(tr);
    ASSERT_TRUE(nulls);
    for (const char* col : {"S", "B", "N", "N2", "V", "C", "D", "TS", "TB", "BB"}) {
        SCOPED_TRACE(col);
        EXPECT_TRUE(nulls->isNull(col));
    }
    // Getters on a NULL column return 0, "" or a zero date. Only isNull tells a NULL apart from a
    // zero.
    EXPECT_EQ(nulls->getNumeric("N"), 0);
    EXPECT_EQ(nulls->getString("V"), "");
    EXPECT_TRUE(nulls->getDate("D").isZero());

    auto zeros = Statement(con(), "SELECT * FROM T WHERE ID = 2").first(tr);
    ASSERT_TRUE(zeros);
    for (const char* col : {"S", "B", "N", "N2", "V", "C", "D", "TS"}) {
        SCOPED_TRACE(col);
        EXPECT_FALSE(zeros->isNull(col));
    }
}

// Numerics of any scale are bound and read as ten-thousandths, including results from aggregates.
TEST_F(DbLayer, NumericsOfOtherScalesAndAggregatesReadAsTenThousandths) {
    Transaction tr(con(), Isolation::Snapshot);
    Statement ins(con(), "INSERT INTO T (ID, N, N2) VALUES (?, ?, ?)");
    ins.setInt(0, 1).setNumeric(1, 12345).setNumeric(2, 1250000).execute(tr);  // 1.2345, 125.00
    ins.setInt(0, 2).setNumeric(1, -5).setNumeric(2, -100).execute(tr);         // -0.0005, -0.01
    auto row = Statement(con(), "SELECT SUM(N) AS SN, SUM(N2) AS SN2, COUNT(*) AS C FROM T").first(tr);
    ASSERT_TRUE(row);
    // 12345 plus -5 gives 12340, which is 1.2340.
    EXPECT_EQ(row->getNumeric("SN"), 12340);
    // N2 holds two decimals, yet the sum reads in ten-thousandths: 1250000 plus -100 gives
    // 1249900, which is 124.99.
    EXPECT_EQ(row->getNumeric("SN2"), 1249900);
    EXPECT_EQ(row->getInt("C"), 2);
    auto one = Statement(con(), "SELECT N2 FROM T WHERE ID = 1").first(tr);
    // getInt64 on a scaled column gives whole units, so 125.00 reads as 125.
    EXPECT_EQ(one->getInt64(0), 125);
}

TEST_F(DbLayer, PolishLettersAreStoredAsWin1250AndForeignCharactersAsQuestionMarks) {
    Transaction tr(con(), Isolation::Snapshot);
    Statement ins(con(), "INSERT INTO T (ID, V, TB) VALUES (?, ?, ?)");
    ins.setInt(0, 1).setString(1, "Łódź").setTextBlob(2, "Łódź").execute(tr);
    // The text blob receives only characters outside the code page, so it comes back as two '?'.
    ins.setInt(0, 2).setString(1, "Zoë 日本 €😀").setTextBlob(2, "日本").execute(tr);
    auto row = Statement(con(), "SELECT V, OCTET_LENGTH(V) AS L, TB FROM T WHERE ID = 1").first(tr);
    EXPECT_EQ(row->getString("V"), "Łódź");
    EXPECT_EQ(row->getInt("L"), 4);  // one byte per letter: the column holds WIN1250
    EXPECT_EQ(row->getString("TB"), "Łódź");
    auto foreign = Statement(con(), "SELECT V, TB FROM T WHERE ID = 2").first(tr);
    // Each character outside WIN1250 is stored as one '?', whether it is an ideograph or an emoji.
    // ë and € fit in the code page and survive.
    EXPECT_EQ(foreign->getString("V"), "Zoë ?? €?");
    EXPECT_EQ(foreign->getString("TB"), "??");
}

// Neither transaction commits: one rolls back explicitly, and the other is left to its destructor.
// The table must end up empty.
TEST_F(DbLayer, RollbackLeavesNothingAndDestructionRollsBack) {
    {
        Transaction tr(con(), Isolation::Snapshot);
        Statement(con(), "INSERT INTO T (ID) VALUES (?)").setInt(0, 1).execute(tr);
        tr.rollback();
        // After rollback the transaction reports itself inactive.
        EXPECT_FALSE(tr.active());
    }
    {
        Transaction tr(con(), Isolation::Snapshot);
        Statement(con(), "INSERT INTO T (ID) VALUES (?)").setInt(0, 2).execute(tr);
        // not committed: the destructor rolls back
    }
    // db_->count runs outside both transactions, so it sees only what was committed.
    EXPECT_EQ(db_->count("SELECT * FROM T"), 0);
}

// The snapshot reads once before the insert, then again after it; its count stays at 0 while the
// read-committed transaction sees the new row.
TEST_F(DbLayer, ReadCommittedSeesLaterCommitsSnapshotDoesNot) {
    Transaction snap(con(), Isolation::Snapshot);
    Transaction rc(con(), Isolation::ReadCommitted);
    Statement cnt(con(), "SELECT COUNT(*) FROM T");
    EXPECT_EQ(cnt.first(snap)->getInt(0), 0);
    // The insert goes through db_ outside both transactions. rc seeing it shows that it is
    // committed by the time rc reads.
    db_->exec("INSERT INTO T (ID) VALUES (1)");
    EXPECT_EQ(cnt.first(rc)->getInt(0), 1);
    EXPECT_EQ(cnt.first(snap)->getInt(0), 0);
}

TEST_F(DbLayer, CountsExecutedStatementsByKind) {
    // Counts are zeroed first, so only the statements in this test are tallied.
    con().resetCounts();
    Transaction tr(con(), Isolation::Snapshot);
    Statement ins(con(), "INSERT INTO T (ID) VALUES (?)");
    ins.setInt(0, 1).execute(tr);
    ins.setInt(0, 2).execute(tr);
    Statement(con(), "UPDATE T SET S = 1 WHERE ID = ?").setInt(0, 1).execute(tr);
    Statement(con(), "DELETE FROM T WHERE ID = ?").setInt(0, 2).execute(tr);
    // The select is counted once, however many rows all() fetches.
    Statement(con(), "SELECT * FROM T").open(tr).all();
    tr.commit();
    con().executeImmediate("CREATE TABLE U (X INTEGER)");
    const auto& c = con().counts();
    EXPECT_EQ(c.insert, 2);
    EXPECT_EQ(c.update, 1);
    EXPECT_EQ(c.del, 1);
    EXPECT_EQ(c.select, 1);
    EXPECT_EQ(c.ddl, 1);
    // writes() here is the two inserts, the update and the delete; the DDL statement is not
    // included.
    EXPECT_EQ(c.writes(), 4);
}

// Each failure must raise Error carrying the engine's own message text.
TEST_F(DbLayer, ErrorsCarryFirebirdsMessage) {
    Transaction tr(con(), Isolation::Snapshot);
    try {
        Statement(con(), "SELECT * FROM NO_SUCH_TABLE").open(tr);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("NO_SUCH_TABLE"), std::string::npos) << e.what();
        // Besides the message, the error exposes a nonzero engine status code.
        EXPECT_NE(e.gdsCode(), 0);
    }
    Statement ins(con(), "INSERT INTO T (ID) VALUES (?)");
    ins.setInt(0, 1).execute(tr);
    try {
        // Running the same statement again with ID 1 still bound repeats the key.
        ins.execute(tr);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("PRIMARY or UNIQUE KEY"), std::string::npos) << e.what();
    }
    try {
        // Twenty-one characters do not fit into VARCHAR(20).
        Statement(con(), "INSERT INTO T (ID, V) VALUES (?, ?)").setInt(0, 3).setString(1, std::string(21, 'x')).execute(tr);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("truncation"), std::string::npos) << e.what();
    }
    // A statement whose parameter was never set refuses to execute.
    EXPECT_THROW(Statement(con(), "INSERT INTO T (ID) VALUES (?)").execute(tr), Error);  // unset parameter
}

// A write that meets a row another transaction holds says which table it wrote and how long it
// really waited: the whole wait when the other still holds the row, less when the other ended.
TEST_F(DbLayer, AWriteThatWaitedForARowSaysItsTableAndHowLongItReallyWaited) {
    db_->exec("INSERT INTO T (ID, V) VALUES (1, 'abc')");
    // A second attachment, so that its transaction can hold the row against the fixture's
    // connection.
    Connection other = Connection::attach(db_->database());
    struct Case {
        const char* name;
        int commitAfterMs;  // -1: holds the row until the wait ran out
        double from, below;   // the seconds said
    } const cases[] = {{"held", -1, 1.0, 3.0}, {"committed after 0.4 s", 400, 0.3, 1.9}};
    con().setLockTimeout(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Transaction holder(other, Isolation::ReadCommitted);
        Statement(other, "UPDATE T SET V = 'x' WHERE ID = 1").execute(holder);
        // The thread commits the holder after the delay, while the main thread's update is
        // waiting; in the held case it returns at once.
        std::thread ends([&] {
            if (c.commitAfterMs < 0) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(c.commitAfterMs));
            holder.commit();
        });
        Transaction tr(con(), Isolation::ReadCommitted);
        std::string message;
        try {
            Statement(con(), "UPDATE T SET V = 'y' WHERE ID = 1").execute(tr);
        } catch (const Error& e) {
            message = e.what();
            // Both cases end in an error the layer classes as a lock conflict, with a detail text
            // attached.
            EXPECT_TRUE(e.isLockConflict());
            EXPECT_FALSE(e.detail().empty());
        }
        // The thread is joined before the holder is touched again. A holder that never committed
        // is rolled back, so the next case starts with the row free.
        ends.join();
        if (holder.active()) holder.rollback();
        // WaitedSeconds reads the seconds out of the message and checks that it names table T.
        const auto waited = kalvar::test::WaitedSeconds(message, "T");
        ASSERT_TRUE(waited) << message;
        EXPECT_GE(*waited, c.from);
        EXPECT_LT(*waited, c.below);
    }
}

// Texts over the sending limit are refused by the layer before they reach the engine. The error
// starts with the parameter's index and the size it was given.
TEST_F(DbLayer, ATextTooLongToSendWholeIsRefusedNamingTheParameter) {
    db_->exec("INSERT INTO T (ID, V) VALUES (1, 'abc')");
    Transaction tr(con(), Isolation::ReadCommitted);
    Statement lookUp(con(), "SELECT ID FROM T WHERE ID > ? AND V = CAST(? AS VARCHAR(8191))");
    // Lengths past 16 bits once arrived cut to their last 16 bits: 65,539 bytes as 3.
    for (std::size_t size : {32766u, 65536u, 65539u, 70u * 1024u}) {
        SCOPED_TRACE(size);
        try {
            lookUp.setInt(0, 0).setString(1, "abc" + std::string(size - 3, 'x')).open(tr);
            ADD_FAILURE() << "sent";
        } catch (const Error& e) {
            // rfind with position 0 checks only that the message begins with this prefix.
            EXPECT_EQ(std::string(e.what()).rfind("Parametr 1 ma tekst za długi do wysłania (" + std::to_string(size), 0),
                      0u)
                << e.what();
        }
    }
    // At the limit it is sent: what the engine makes of it (longer than the cast) is its to say.
    try {
        // Parameter 0 keeps the 0 bound in the loop. 32765 bytes is at the limit and gets sent;
        // the engine then rejects it because it is longer than VARCHAR(8191).
        lookUp.setString(1, std::string(32765, 'x')).first(tr);
        ADD_FAILURE() << "accepted";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("truncation"), std::string::npos) << e.what();
    }
    Statement blob(con(), "UPDATE T SET TB = ? WHERE ID = 1");
    // A text blob of 70 KiB is not subject to the limit and is stored whole.
    blob.setTextBlob(0, std::string(70 * 1024, 'y')).execute(tr);
    EXPECT_EQ(Statement(con(), "SELECT TB FROM T WHERE ID = 1").first(tr)->getString(0).size(), 70u * 1024u);
}

TEST_F(DbLayer, RowsByNameAndIndex) {
    db_->exec("INSERT INTO T (ID, V) VALUES (7, 'x')");
    Transaction tr(con(), Isolation::ReadCommitted);
    // The alias NUMER replaces ID as the column's name in the row.
    auto row = Statement(con(), "SELECT ID AS NUMER, V FROM T").first(tr);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->size(), 2u);
    EXPECT_EQ(row->name(0), "NUMER");
    EXPECT_EQ(row->getInt("numer"), 7);
    EXPECT_EQ(row->getString(1), "x");
    // Once a column is aliased, its table name no longer finds it: find reports nothing, and the
    // getter throws.
    EXPECT_FALSE(row->find("ID"));
    EXPECT_THROW(row->getInt("ID"), Error);
    // first gives an empty result when the query returns no rows.
    EXPECT_FALSE(Statement(con(), "SELECT * FROM T WHERE ID = 8").first(tr));
}

TEST_F(DbLayer, ARangeOverACursorVisitsEveryRowInOrderAndColumnsAreFoundInAnyCase) {
    db_->exec("INSERT INTO T (ID, V, TB) VALUES (1, 'jeden', 'długi tekst')");
    db_->exec("INSERT INTO T (ID, V) VALUES (2, NULL)");
    db_->exec("INSERT INTO T (ID, V, TB) VALUES (3, 'trzy', 'x')");
    Transaction tr(con(), Isolation::ReadCommitted);
    // The fourth column repeats the name ID as an alias for S, to test lookup of a duplicated
    // name.
    Statement st(con(), "SELECT ID, V, TB, S AS ID FROM T ORDER BY 1");
    std::vector<std::string> seen;
    // open returns a cursor that can be iterated row by row in query order. Each Row is read
    // before the loop moves on.
    for (const Row& r : st.open(tr)) {
        // A value of the row before never leaks into a null of the next one.
        seen.push_back(std::to_string(r.getInt("id")) + ":" + (r.isNull("v") ? "null" : r.getString("V")) + ":" +
                       r.getString("Tb"));
        EXPECT_EQ(r.index("ID"), 0u);  // a name given twice finds its first column
    }
    // Row 2 has V and TB as NULL: V reads as null, and TB comes back as an empty string rather
    // than "długi tekst" from row 1.
    EXPECT_EQ(seen, (std::vector<std::string>{"1:jeden:długi tekst", "2:null:", "3:trzy:x"}));
    int n = 0;
    Statement none(con(), "SELECT ID FROM T WHERE ID > 5");
    // A query with no rows leaves the loop body unrun.
    for (const Row& r : none.open(tr)) n += r.getInt(0);
    EXPECT_EQ(n, 0);
}

TEST_F(DbLayer, ReadOnlyTransactionsAreCountedAndRefuseWrites) {
    con().resetCounts();
    const auto before = con().changeSerial();
    // Built without an isolation level, this transaction starts only on the explicit start call,
    // which also chooses read-only access.
    Transaction ro(con());
    ro.start(Isolation::ReadCommitted, Access::ReadOnly);
    EXPECT_EQ(ro.access(), Access::ReadOnly);
    Statement(con(), "SELECT * FROM T").open(ro).all();
    // changeSerial stays unchanged across a read; it must grow after the committed insert below.
    EXPECT_EQ(con().changeSerial(), before);  // a read changes nothing
    // A read-only transaction rejects an insert with Error.
    EXPECT_THROW(Statement(con(), "INSERT INTO T (ID) VALUES (1)").execute(ro), Error);
    ro.commit();
    Transaction rw(con(), Isolation::Snapshot);
    Statement(con(), "INSERT INTO T (ID) VALUES (1)").execute(rw);
    rw.commit();
    EXPECT_GT(con().changeSerial(), before);
    // Two transactions started, one of them read-only, and readWrite() reports the other one.
    // resetCounts clears these counts as well.
    EXPECT_EQ(con().transactionCounts().started, 2);
    EXPECT_EQ(con().transactionCounts().readOnly, 1);
    EXPECT_EQ(con().transactionCounts().readWrite(), 1);
    con().resetCounts();
    EXPECT_EQ(con().transactionCounts().started, 0);
}

TEST_F(DbLayer, RowCopiedColumnByColumnKeepsEveryValueAndNull) {
    // Adds a floating-point, a time and a boolean column, so the copy covers types that no other
    // test binds.
    db_->exec("ALTER TABLE T ADD F DOUBLE PRECISION, ADD TM TIME, ADD L BOOLEAN");
    Bytes bytes;
    for (int i = 0; i < 300; ++i) bytes.push_back(static_cast<std::uint8_t>(i % 256));
    Transaction tr(con(), Isolation::Snapshot);
    Statement(con(), "INSERT INTO T (ID, S, B, N, N2, V, C, D, TS, TB, BB, F, TM, L) VALUES "
                     "(1, -7, 9000000000, -12.3456, 125.05, 'Łódź', 'ąę', '2023-05-31', "
                     "'2023-05-31 13:14:15.1234', 'Zażółć gęślą jaźń', x'00FF10', 0.125, '13:14:15', TRUE)")
        .execute(tr);
    // The binary blob is replaced through a parameter with 300 bytes, longer than the literal
    // value.
    Statement(con(), "UPDATE T SET BB = ? WHERE ID = 1").setBinaryBlob(0, bytes).execute(tr);
    Statement(con(), "INSERT INTO T (ID) VALUES (2)").execute(tr);  // every other column null

    Statement sel(con(), "SELECT * FROM T WHERE ID = ?");
    for (int id : {1, 2}) {
        // Row 1 has every column set and row 2 has only its key, so the copy is tested on values
        // and on NULLs alike.
        const Row src = *sel.setInt(0, id).first(tr);
        std::string cols, marks;
        for (std::size_t i = 0; i < src.size(); ++i) {
            cols += (i ? ", " : "") + src.name(i);
            marks += i ? ", ?" : "?";
        }
        // The insert lists the source row's own column names, each with a placeholder in the same
        // order.
        Statement ins(con(), "INSERT INTO T (" + cols + ") VALUES (" + marks + ")");
        // setFrom binds parameter i to column i of the source row, passing along its value or its
        // NULL. Only the key is then replaced, giving IDs 11 and 12.
        for (std::size_t i = 0; i < src.size(); ++i) ins.setFrom(static_cast<unsigned>(i), src, i);
        ins.setInt(static_cast<unsigned>(src.index("ID")), id + 10);
        ins.execute(tr);
    }
    // The copies equal their sources in every column, compared by the engine itself.
    EXPECT_EQ(Statement(con(), "SELECT COUNT(*) FROM T A JOIN T B ON B.ID = A.ID + 10 WHERE "
                               "A.S IS NOT DISTINCT FROM B.S AND A.B IS NOT DISTINCT FROM B.B AND "
                               "A.N IS NOT DISTINCT FROM B.N AND A.N2 IS NOT DISTINCT FROM B.N2 AND "
                               "A.V IS NOT DISTINCT FROM B.V AND A.C IS NOT DISTINCT FROM B.C AND "
                               "A.D IS NOT DISTINCT FROM B.D AND A.TS IS NOT DISTINCT FROM B.TS AND "
                               "A.TB IS NOT DISTINCT FROM B.TB AND A.BB IS NOT DISTINCT FROM B.BB AND "
                               "A.F IS NOT DISTINCT FROM B.F AND A.TM IS NOT DISTINCT FROM B.TM AND "
                               "A.L IS NOT DISTINCT FROM B.L")
                  .first(tr)
                  ->getInt(0),
              2);
    const Row copy = *sel.setInt(0, 11).first(tr);
    EXPECT_EQ(copy.getString("TB"), "Zażółć gęślą jaźń");
    EXPECT_EQ(copy.getBytes("BB"), bytes);
    // 125.05 in N2 reads as 1250500 ten-thousandths.
    EXPECT_EQ(copy.getNumeric("N2"), 1250500);
    const Row nulls = *sel.setInt(0, 12).first(tr);
    // Column 0 is the key; every later column of the copy of row 2 must be NULL.
    for (std::size_t i = 1; i < nulls.size(); ++i) EXPECT_TRUE(nulls.isNull(i)) << nulls.name(i);
}

// ensureLockFolder leaves FIREBIRD_LOCK alone when it is already set. When it is unset, it sets
// the variable to a folder that exists. The value found at the start is put back at the end only
// if it was non-empty.
TEST(DbLockFolder, SetWhenUnsetAndKeptWhenSet) {
    const char* before = std::getenv("FIREBIRD_LOCK");
    const std::string saved = before ? before : "";
    setenv("FIREBIRD_LOCK", "/somewhere/else", 1);
    ensureLockFolder();
    EXPECT_STREQ(std::getenv("FIREBIRD_LOCK"), "/somewhere/else");
    unsetenv("FIREBIRD_LOCK");
    ensureLockFolder();
    const char* now = std::getenv("FIREBIRD_LOCK");
    ASSERT_NE(now, nullptr);
    EXPECT_TRUE(std::filesystem::is_directory(now));
    if (!saved.empty()) setenv("FIREBIRD_LOCK", saved.c_str(), 1);
}

// Attaching a file that does not exist throws Error, and the message names the file.
TEST(DbAttach, MissingDatabaseRaisesWithFirebirdsMessage) {
    try {
        Connection::attach("/nonexistent/folder/none.fdb");
        FAIL() << "attached";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("none.fdb"), std::string::npos) << e.what();
    }
}

// get on the pending attach gives the connection once it is ready, or throws the same Error that
// attach would throw, status code included.
TEST(DbAttach, InTheBackgroundGivesTheConnectionOrTheErrorAttachRaises) {
    TempDatabase db;
    auto pending = Connection::attachInBackground(db.database());
    Connection con = pending.get();
    ASSERT_TRUE(con.connected());
    EXPECT_EQ(con.database(), db.database());
    Transaction tr(con, Isolation::Snapshot);
    EXPECT_EQ(Statement(con, "SELECT COUNT(*) FROM RDB$DATABASE").first(tr)->getInt(0), 1);
    tr.commit();

    auto failing = Connection::attachInBackground("/nonexistent/folder/none.fdb");
    try {
        failing.get();
        FAIL() << "attached";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("none.fdb"), std::string::npos) << e.what();
        EXPECT_NE(e.gdsCode(), 0);
    }
}

}  // namespace
