#pragma once
// RAII over the Firebird 3 object API: connections, transactions, prepared statements with
// typed parameters and result rows.
//
// Text travels as UTF-8: every connection uses character set UTF8 and Firebird converts to and
// from the WIN1250 columns. A character that WIN1250 cannot hold is replaced by "?" before it is
// sent, so a save never fails on it. Amounts of type NUMERIC(18,4) travel as a signed 64-bit
// count of ten-thousandths. Dates are day numbers with day 0 = 30 December 1899.
//
// Every value reaches the server as a bound parameter; nothing is pasted into SQL text.
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Date.h"

namespace Firebird {
class IAttachment;
class ITransaction;
class IStatement;
class IResultSet;
class IMessageMetadata;
}  // namespace Firebird

namespace kalvar::db {

// A database error, carrying Firebird's own message text.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, long gdsCode = 0, std::vector<long> allCodes = {},
                   std::string detail = {});
    // The first Firebird error code of the status vector (isc_... number), 0 when none.
    long gdsCode() const { return gdsCode_; }
    // Whether the status vector holds the code.
    bool has(long code) const;
    // A lock conflict with a concurrent transaction (deadlock, update conflict, lock timeout):
    // the work may succeed when it is tried again in a new transaction. A write that meets one
    // is reported as a row in use on another workstation, with the table named.
    bool isLockConflict() const;
    // A row changed by a concurrent transaction that committed while this one waited for it,
    // or a wait for a row that ran out: the engine reports both alike, so a caller that must
    // tell them apart reads the row again.
    bool isUpdateConflict() const;
    // A primary or unique key that a row of another transaction already holds.
    bool isDuplicateKey() const;
    // A change of the schema that met another transaction's change of the same objects (the
    // same column, procedure or trigger made twice, a deadlock over the system tables, an
    // object in use): when made again in a new transaction after a new look, the work may find
    // done what the other one committed.
    bool isSchemaConflict() const;
    const std::vector<long>& codes() const { return codes_; }
    // The engine's own words behind a message of this program's (empty when the message is
    // the engine's): shown only as a detail.
    const std::string& detail() const { return detail_; }

private:
    std::string detail_;
    long gdsCode_;
    std::vector<long> codes_;
};

enum class Isolation {
    Snapshot,       // consistent view from the start of the transaction (Firebird's default)
    ReadCommitted,  // every statement sees what is committed when it runs
};

// What a transaction may do: a read-only one (for the reads of a user action) costs the engine
// no write of its own, even with forced writes.
enum class Access { ReadWrite, ReadOnly };

enum class StatementKind { Select, Insert, Update, Delete, Ddl, Other };

// Statements executed on one connection, by kind. Tests use it to prove what a save sent.
struct StatementCounts {
    long select = 0;
    long insert = 0;
    long update = 0;
    long del = 0;
    long ddl = 0;
    long other = 0;
    long total() const { return select + insert + update + del + ddl + other; }
    long writes() const { return insert + update + del; }
};

// Transactions started on one connection: every one, and the read-only ones among them.
struct TransactionCounts {
    long started = 0;
    long readOnly = 0;
    long readWrite() const { return started - readOnly; }
};

// Firebird TIMESTAMP: a day number (day 0 = 30 December 1899) and the time of day in units
// of 1/10,000 second.
struct Timestamp {
    std::int32_t day = 0;
    std::uint32_t time = 0;
    friend bool operator==(const Timestamp&, const Timestamp&) = default;
};

// Sets FIREBIRD_LOCK to a folder of our own user when it is not set, so that the embedded
// engine never uses a lock folder that another user owns. Called before the first attach.
void ensureLockFolder();

class Transaction;
class Statement;

class Connection {
public:
    Connection();
    ~Connection();
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // A plain path opens the file directly (embedded engine); "host:/path/file.fdb" reaches a
    // Firebird server. User and password come from ISC_USER and ISC_PASSWORD when set.
    static Connection attach(const std::string& database);
    // attach() on a thread of its own, for a caller with other work to do meanwhile: the
    // engine's first attach of a process loads its libraries and takes long. get() gives the
    // connection, or raises the error attach() would have raised.
    static std::future<Connection> attachInBackground(const std::string& database);
    // Creates a new database file with the given page size and default character set.
    static Connection create(const std::string& database, unsigned pageSize = 8192,
                             const std::string& charset = "WIN1250");

    // How long a statement waits for a row another transaction has changed and not yet
    // committed (another workstation's save) before it fails; for transactions started from
    // now on. By default kDefaultLockTimeout seconds.
    void setLockTimeout(int seconds) { lockTimeout_ = seconds; }
    int lockTimeout() const { return lockTimeout_; }
    static constexpr int kDefaultLockTimeout = 10;

    bool connected() const { return att_ != nullptr; }
    const std::string& database() const { return database_; }
    void disconnect();
    // Drops the database this connection is attached to (tests and tools only).
    void dropDatabase();

    // Runs one statement without parameters (DDL) in a transaction of its own, committed.
    void executeImmediate(const std::string& sql);
    // Runs one statement without parameters in the given transaction.
    void executeImmediate(Transaction& tr, const std::string& sql);
    // Runs a script of statements separated by ";" (comments "--" to the end of a line and
    // "/* */" are skipped), each in a transaction of its own. "SET TERM ^ ;" makes "^" the
    // separator until "SET TERM ; ^", for statements such as triggers that hold ";" themselves.
    void executeScript(const std::string& script);

    const StatementCounts& counts() const { return counts_; }
    const TransactionCounts& transactionCounts() const { return transactionCounts_; }
    // Resets the statement and the transaction counts.
    void resetCounts() {
        counts_ = {};
        transactionCounts_ = {};
    }
    // Grows with every statement run that may change data (never reset): what was read before
    // is still what is stored when it has not moved.
    std::uint64_t changeSerial() const { return changeSerial_; }

    Firebird::IAttachment* handle() const { return att_; }

private:
    friend class Statement;
    friend class Transaction;
    friend class ResultSet;
    explicit Connection(Firebird::IAttachment* att, std::string database);
    void count(StatementKind kind);

    Firebird::IAttachment* att_ = nullptr;
    std::string database_;
    StatementCounts counts_;
    TransactionCounts transactionCounts_;
    std::uint64_t changeSerial_ = 0;
    int lockTimeout_ = kDefaultLockTimeout;
};

class Transaction {
public:
    // A transaction object bound to a connection, not yet started.
    explicit Transaction(Connection& con);
    // Bound and started at once.
    Transaction(Connection& con, Isolation isolation);
    // Rolls back when still active.
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Starts the transaction (read-write unless told otherwise, waiting on locks at most the
    // connection's lock timeout). Raises when already active.
    void start(Isolation isolation = Isolation::Snapshot, Access access = Access::ReadWrite);
    bool active() const { return tr_ != nullptr; }
    void commit();
    void rollback();
    Isolation isolation() const { return isolation_; }
    Access access() const { return access_; }

    Connection& connection() const { return *con_; }
    Firebird::ITransaction* handle() const;

private:
    Connection* con_;
    Firebird::ITransaction* tr_ = nullptr;
    Isolation isolation_ = Isolation::Snapshot;
    Access access_ = Access::ReadWrite;
};

// Raw bytes of a binary blob.
using Bytes = std::vector<std::uint8_t>;

// The column names of a statement's result, with their positions found once per statement.
class Columns {
public:
    explicit Columns(std::vector<std::string> upperNames);
    const std::vector<std::string>& names() const { return names_; }
    // Position of a column by name (case-insensitive), or std::nullopt.
    std::optional<std::size_t> find(std::string_view name) const;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const;
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(std::string_view a, std::string_view b) const;
    };
    std::vector<std::string> names_;
    std::unordered_map<std::string, std::size_t, Hash, Equal> index_;
};

// One row of a result: values by column index (0-based) or by column name (case-insensitive).
class Row {
public:
    std::size_t size() const { return values_.size(); }
    const std::string& name(std::size_t i) const { return names_->names().at(i); }
    // Index of a column by name, or std::nullopt.
    std::optional<std::size_t> find(std::string_view name) const;
    std::size_t index(std::string_view name) const;  // raises when there is no such column

    bool isNull(std::size_t i) const;
    bool isNull(std::string_view name) const { return isNull(index(name)); }

    // Integer value (a scaled numeric is rounded half away from zero); NULL reads as 0.
    std::int64_t getInt64(std::size_t i) const;
    std::int64_t getInt64(std::string_view n) const { return getInt64(index(n)); }
    int getInt(std::size_t i) const { return static_cast<int>(getInt64(i)); }
    int getInt(std::string_view n) const { return getInt(index(n)); }
    // Numeric value as a count of ten-thousandths (NUMERIC(18,4) exactly); NULL reads as 0.
    std::int64_t getNumeric(std::size_t i) const;
    std::int64_t getNumeric(std::string_view n) const { return getNumeric(index(n)); }
    double getDouble(std::size_t i) const;
    double getDouble(std::string_view n) const { return getDouble(index(n)); }
    // Text as UTF-8 (CHAR keeps its padding); a text blob reads whole; NULL reads as "".
    std::string getString(std::size_t i) const;
    std::string getString(std::string_view n) const { return getString(index(n)); }
    // The date (day 0 = 30 December 1899); NULL reads as day 0. A TIMESTAMP gives its day.
    Date getDate(std::size_t i) const;
    Date getDate(std::string_view n) const { return getDate(index(n)); }
    Timestamp getTimestamp(std::size_t i) const;
    Timestamp getTimestamp(std::string_view n) const { return getTimestamp(index(n)); }
    Bytes getBytes(std::size_t i) const;  // blob contents (or the text bytes)
    Bytes getBytes(std::string_view n) const { return getBytes(index(n)); }

private:
    friend class ResultSet;
    friend class Statement;
    struct Value {
        bool null = true;
        unsigned type = 0;
        int scale = 0;
        int subType = 0;  // of a blob: 1 text
        std::int64_t i = 0;
        double d = 0;
        std::string s;  // text, or blob contents
        Timestamp ts;
        bool boolean = false;
    };
    std::shared_ptr<const Columns> names_;
    std::vector<Value> values_;
    const Value& at(std::size_t i) const;
};

// An open cursor. Fetches row by row; closing happens on destruction or at the end. A range-for
// over it visits the rows without copying them: `for (const Row& r : st.open(tr))`, where the
// statement `st` outlives the loop (not a temporary Statement: its cursor would go with it).
class ResultSet {
public:
    struct Column;  // where a column lies in the fetch buffer (internal)
    class iterator {
    public:
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        const Row& operator*() const { return rs_->row(); }
        const Row* operator->() const { return &rs_->row(); }
        iterator& operator++() {
            if (!rs_->next()) rs_ = nullptr;
            return *this;
        }
        bool operator==(const iterator& o) const { return rs_ == o.rs_; }

    private:
        friend class ResultSet;
        explicit iterator(ResultSet* rs) : rs_(rs) {}
        ResultSet* rs_;
    };
    iterator begin() { return iterator(next() ? this : nullptr); }
    iterator end() { return iterator(nullptr); }

    ResultSet(ResultSet&&) noexcept;
    ResultSet& operator=(ResultSet&&) noexcept;
    ~ResultSet();

    // Moves to the next row; false at the end (the cursor is then closed).
    bool next();
    const Row& row() const { return row_; }
    // Reads all remaining rows.
    std::vector<Row> all();
    void close();

private:
    friend class Statement;
    ResultSet(Connection& con, Transaction& tr, Firebird::IResultSet* rs,
              Firebird::IMessageMetadata* meta, std::shared_ptr<const Columns> names);
    Connection* con_;
    Transaction* tr_;
    Firebird::IResultSet* rs_ = nullptr;
    Firebird::IMessageMetadata* meta_ = nullptr;
    std::vector<unsigned char> buffer_;
    std::vector<Column> layout_;
    Row row_;
};

// A prepared statement. Parameters ("?" in the SQL text) are numbered from 0 and keep their
// values between executions until set again or cleared. The statement is prepared on first use
// and may then run in any transaction of its connection.
class Statement {
public:
    Statement(Connection& con, std::string sql);
    ~Statement();
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) = delete;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    const std::string& sql() const { return sql_; }

    Statement& setNull(unsigned i);
    Statement& setInt(unsigned i, std::int32_t v);
    Statement& setSmallint(unsigned i, std::int16_t v);
    Statement& setBigint(unsigned i, std::int64_t v);
    // NUMERIC(18,4) value given as a count of ten-thousandths.
    Statement& setNumeric(unsigned i, std::int64_t tenThousandths);
    // UTF-8 text for a CHAR/VARCHAR parameter. A parameter takes the type of what it is compared
    // with or stored in: a text longer than that column fails the statement ("string
    // truncation"). Where a longer text must simply match nothing (a look-up by a typed value),
    // write the parameter as CAST(? AS VARCHAR(8191)). A text of more than 32,765 bytes (after
    // conversion) cannot be sent whole: running the statement raises an error naming the
    // parameter (a text blob takes any length).
    Statement& setString(unsigned i, std::string_view utf8);
    Statement& setDate(unsigned i, Date day);
    Statement& setTimestamp(unsigned i, Timestamp ts);
    Statement& setTextBlob(unsigned i, std::string_view utf8);
    Statement& setBinaryBlob(unsigned i, const Bytes& bytes);
    Statement& setBoolean(unsigned i, bool v);
    // The value of a column of a row read, in the column's own type (null stays null): rows
    // copied column by column keep every value exactly.
    Statement& setFrom(unsigned i, const Row& row, std::size_t column);
    void clearParameters();

    // Runs a statement that returns no rows; returns the number of rows it changed.
    std::uint64_t execute(Transaction& tr);
    // Runs a SELECT and returns its cursor.
    ResultSet open(Transaction& tr);
    // Runs a SELECT and returns its first row, or std::nullopt when it has none.
    std::optional<Row> first(Transaction& tr);

    StatementKind kind(Transaction& tr);

public:
    struct Param;  // one bound value (internal)

private:
    void prepare(Transaction& tr);
    Param& param(unsigned i);
    void buildInput(Transaction& tr, std::vector<unsigned char>& buffer,
                    Firebird::IMessageMetadata*& meta);

    Connection* con_;
    std::string sql_;
    Firebird::IStatement* st_ = nullptr;
    StatementKind kind_ = StatementKind::Other;
    unsigned inputCount_ = 0;
    std::vector<Param> params_;
    std::shared_ptr<const Columns> outNames_;
};

// Convenience: prepare, bind nothing, run and collect every row.
std::vector<Row> query(Connection& con, Transaction& tr, const std::string& sql);

}  // namespace kalvar::db
