/*
 * Wraps the Firebird OO API in Connection, Transaction, Statement, ResultSet and Row, with Error
 * carrying the engine's status codes. master() loads the client once; Connection attaches or
 * creates through the dispatcher with a parameter block, and Transaction starts from a block built
 * from its isolation, its access and the connection's lock timeout. Statement prepares itself on
 * first use in a transaction, remembering its kind and output column names, collects typed
 * parameters and builds a fresh input message on every run. open hands the cursor to a ResultSet
 * that decodes each fetched row into Row values, reading blobs whole through the Connection and
 * Transaction it points to, so both must outlive it. Each run is counted by kind on the
 * Connection.
 */
#include "platform/db/Database.h"

#include "platform/Text.h"

#include <firebird/Interface.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

using namespace Firebird;

namespace kalvar::db {

namespace {

// Character set numbers as the engine's metadata takes and reports them.
constexpr unsigned kCharsetUtf8 = 4;
constexpr unsigned kCharsetNone = 0;
// The longest VARCHAR the engine takes, in bytes.
constexpr std::size_t kMaxVarcharBytes = 32765;
// ISC_DATE counts days from 17 November 1858; our day 0 is 30 December 1899.
constexpr std::int32_t kIscDateOfDayZero = 15018;

// Initialised once, on the first call from any thread. ensureLockFolder runs first, so
// FIREBIRD_LOCK is already in the environment when the client library is first asked for its
// master interface.
IMaster* master() {
    static IMaster* m = [] {
        ensureLockFolder();
        return fb_get_master_interface();
    }();
    return m;
}

// A status object that raises our Error when a call has failed.
class Status {
public:
    // Owns a fresh engine status object for its lifetime, disposed in the destructor, and so
    // cannot be copied.
    Status() : raw_(master()->getStatus()), wrapper_(raw_) {}
    ~Status() { raw_->dispose(); }
    Status(const Status&) = delete;
    Status& operator=(const Status&) = delete;

    // Each call clears the wrapper, so failed(), check() and error() see only the call made with
    // the latest st(); an earlier failure is lost once st() is called again.
    CheckStatusWrapper* operator()() {
        wrapper_.init();
        return &wrapper_;
    }
    // Only errors count; warnings leave it false.
    bool failed() const { return (wrapper_.getState() & IStatus::STATE_ERRORS) != 0; }
    void check() {
        if (failed()) throw error();
    }
    // The message is the engine's formatted text, cut to the 2047 characters the buffer holds. The
    // codes are kept in their order, so Error::has can test any of them and not just the first.
    Error error() {
        char buf[2048];
        master()->getUtilInterface()->formatStatus(buf, sizeof buf, &wrapper_);
        const intptr_t* errs = wrapper_.getErrors();
        std::vector<long> codes;
        // Walk the status vector: (argument kind, value) pairs up to isc_arg_end.
        for (const intptr_t* p = errs; p && *p != isc_arg_end;) {
            const intptr_t kind = *p++;
            if (kind == isc_arg_gds) codes.push_back(static_cast<long>(*p));
            if (kind == isc_arg_cstring) ++p;  // length, then the text
            ++p;
        }
        const long first = codes.empty() ? 0 : codes.front();
        return Error(buf, first, std::move(codes));
    }

private:
    IStatus* raw_;
    CheckStatusWrapper wrapper_;
};

// Upper-cases byte by byte with std::toupper; used on column aliases and SQL words.
std::string upper(std::string_view s) {
    std::string r(s);
    for (char& c : r) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

// SELECT ... FOR UPDATE counts as Select, and statement types not listed here (procedures, for
// one) as Other.
StatementKind kindOf(unsigned type) {
    switch (type) {
        case isc_info_sql_stmt_select:
        case isc_info_sql_stmt_select_for_upd: return StatementKind::Select;
        case isc_info_sql_stmt_insert: return StatementKind::Insert;
        case isc_info_sql_stmt_update: return StatementKind::Update;
        case isc_info_sql_stmt_delete: return StatementKind::Delete;
        case isc_info_sql_stmt_ddl: return StatementKind::Ddl;
        default: return StatementKind::Other;
    }
}

// Texts always travel as UTF-8 (lc_ctype). User and password are added only when ISC_USER or
// ISC_PASSWORD is set and non-empty. A page size means a new database, which also gets its default
// character set and SQL dialect 3; attach passes none.
std::vector<unsigned char> buildDpb(const std::optional<unsigned>& pageSize, const std::string& charset) {
    Status st;
    IXpbBuilder* dpb = master()->getUtilInterface()->getXpbBuilder(st(), IXpbBuilder::DPB, nullptr, 0);
    st.check();
    dpb->insertString(st(), isc_dpb_lc_ctype, "UTF8");
    if (const char* u = std::getenv("ISC_USER"); u && *u) dpb->insertString(st(), isc_dpb_user_name, u);
    if (const char* p = std::getenv("ISC_PASSWORD"); p && *p) dpb->insertString(st(), isc_dpb_password, p);
    if (pageSize) {
        dpb->insertInt(st(), isc_dpb_page_size, static_cast<int>(*pageSize));
        dpb->insertString(st(), isc_dpb_set_db_charset, charset.c_str());
        dpb->insertInt(st(), isc_dpb_sql_dialect, 3);
    }
    // The bytes belong to the builder, so they are copied out before dispose().
    std::vector<unsigned char> out(dpb->getBuffer(st()), dpb->getBuffer(st()) + dpb->getBufferLength(st()));
    dpb->dispose();
    return out;
}

// Only space, tab, CR and LF; script splitting and TableOf use it.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

Error::Error(const std::string& message, long gdsCode, std::vector<long> allCodes, std::string detail)
    : std::runtime_error(message), detail_(std::move(detail)), gdsCode_(gdsCode), codes_(std::move(allCodes)) {
    // An error built with one code and no list still lists that code, so has() finds it.
    if (codes_.empty() && gdsCode_ != 0) codes_.push_back(gdsCode_);
}

bool Error::has(long code) const { return std::find(codes_.begin(), codes_.end(), code) != codes_.end(); }

bool Error::isLockConflict() const {
    // Any of the four codes anywhere in the status vector makes the error a lock conflict, not
    // only the first.
    return has(isc_deadlock) || has(isc_update_conflict) || has(isc_lock_conflict) || has(isc_lock_timeout);
}

// The engine reports a wait that ran out while the other transaction still held the row in
// the same words: whoever must tell the two apart reads the row again.
bool Error::isUpdateConflict() const { return has(isc_update_conflict); }

// Either the engine's unique-constraint code or its unique-index code.
bool Error::isDuplicateKey() const { return has(isc_unique_key_violation) || has(isc_no_dup); }

bool Error::isSchemaConflict() const {
    // Also counts the engine refusing a metadata change and an object in use.
    return isLockConflict() || isDuplicateKey() || has(isc_no_meta_update) || has(isc_obj_in_use);
}

// A non-empty FIREBIRD_LOCK that is already set is kept. Otherwise the first usable folder of
// XDG_RUNTIME_DIR/kalvar/firebird-lock, ~/.cache/kalvar/firebird-lock and
// <temp>/kalvar-<uid>/firebird-lock is set; when none is usable, nothing is set and nothing is
// reported.
void ensureLockFolder() {
    const char* set = std::getenv("FIREBIRD_LOCK");
    if (set && *set) return;
    namespace fs = std::filesystem;
    std::vector<fs::path> candidates;
    if (const char* run = std::getenv("XDG_RUNTIME_DIR"); run && *run) candidates.emplace_back(run);
    if (const char* home = std::getenv("HOME"); home && *home) candidates.emplace_back(fs::path(home) / ".cache");
    candidates.emplace_back(fs::temp_directory_path() / ("kalvar-" + std::to_string(getuid())));
    for (const auto& base : candidates) {
        std::error_code ec;
        fs::path dir = base / "kalvar" / "firebird-lock";
        // The temp candidate already names the program ("kalvar-1000" for uid 1000), so it gets no
        // second kalvar level: /tmp/kalvar-1000/firebird-lock.
        if (base.filename().string().rfind("kalvar-", 0) == 0) dir = base / "firebird-lock";
        fs::create_directories(dir, ec);
        struct stat info {};
        // Only a folder of our own user: lock files in another user's folder could be tampered with.
        if (!ec && ::stat(dir.c_str(), &info) == 0 && info.st_uid == getuid() && access(dir.c_str(), W_OK) == 0) {
            setenv("FIREBIRD_LOCK", dir.c_str(), 1);
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Connection

Connection::Connection() = default;

// Takes ownership of the attachment, which disconnect() or dropDatabase() give up.
Connection::Connection(IAttachment* att, std::string database) : att_(att), database_(std::move(database)) {}

// A destructor must not throw, so a failed detach is dropped.
Connection::~Connection() {
    try {
        disconnect();
    } catch (...) {
    }
}

// The source loses its attachment, so its destructor detaches nothing; counts_ and lockTimeout_
// come with the attachment.
Connection::Connection(Connection&& o) noexcept
    : att_(std::exchange(o.att_, nullptr)), database_(std::move(o.database_)), counts_(o.counts_),
      lockTimeout_(o.lockTimeout_) {}

// The connection's own attachment is detached first, ignoring a failure, before the other's is
// taken.
Connection& Connection::operator=(Connection&& o) noexcept {
    if (this != &o) {
        try {
            disconnect();
        } catch (...) {
        }
        att_ = std::exchange(o.att_, nullptr);
        database_ = std::move(o.database_);
        counts_ = o.counts_;
        lockTimeout_ = o.lockTimeout_;
    }
    return *this;
}

// The provider is released straight after the call, before the status is checked; on failure
// check() throws and no Connection is made.
Connection Connection::attach(const std::string& database) {
    IMaster* m = master();
    auto dpb = buildDpb(std::nullopt, {});
    Status st;
    IProvider* prov = m->getDispatcher();
    IAttachment* att = prov->attachDatabase(st(), database.c_str(), static_cast<unsigned>(dpb.size()), dpb.data());
    prov->release();
    st.check();
    return Connection(att, database);
}

// The embedded engine's first attach of a process is slow: Firebird 3 finds the ICU library by
// trying some 470 library names from a list of versions built into it (nothing in its
// configuration or environment shortens that list), each a failed search of the library
// folders, before the installed version answers.
std::future<Connection> Connection::attachInBackground(const std::string& database) {
    // The client is loaded and FIREBIRD_LOCK set on the calling thread: the environment is
    // never changed while another thread may read it.
    master();
    // The lambda holds its own copy of the path, so the caller's string may go at once. A future
    // from std::async with launch::async waits in its destructor, so dropping it blocks until the
    // attach ends.
    return std::async(std::launch::async, [database] { return attach(database); });
}

// Like attach, with a parameter block that also sets the page size, the character set and dialect
// 3.
Connection Connection::create(const std::string& database, unsigned pageSize, const std::string& charset) {
    IMaster* m = master();
    auto dpb = buildDpb(pageSize, charset);
    Status st;
    IProvider* prov = m->getDispatcher();
    IAttachment* att = prov->createDatabase(st(), database.c_str(), static_cast<unsigned>(dpb.size()), dpb.data());
    prov->release();
    st.check();
    return Connection(att, database);
}

// A failed detach still gives the handle up: it is released and cleared before the error goes up,
// so the destructor never detaches a second time.
void Connection::disconnect() {
    if (!att_) return;
    Status st;
    att_->detach(st());
    if (st.failed()) {
        Error e = st.error();
        att_->release();
        att_ = nullptr;
        throw e;
    }
    att_ = nullptr;
}

// On failure check() throws before att_ is cleared, so the connection stays attached.
void Connection::dropDatabase() {
    if (!att_) return;
    Status st;
    att_->dropDatabase(st());
    st.check();
    att_ = nullptr;
}

// changeSerial_ grows by one for every executed or opened statement that is not a select (DDL and
// Other included), so two readings that differ mean a writing statement ran in between.
void Connection::count(StatementKind kind) {
    if (kind != StatementKind::Select) ++changeSerial_;
    switch (kind) {
        case StatementKind::Select: ++counts_.select; break;
        case StatementKind::Insert: ++counts_.insert; break;
        case StatementKind::Update: ++counts_.update; break;
        case StatementKind::Delete: ++counts_.del; break;
        case StatementKind::Ddl: ++counts_.ddl; break;
        case StatementKind::Other: ++counts_.other; break;
    }
}

// When the statement throws, the transaction's destructor rolls it back; only a success is
// committed.
void Connection::executeImmediate(const std::string& sql) {
    Transaction tr(*this, Isolation::Snapshot);
    executeImmediate(tr, sql);
    tr.commit();
}

// The statement is prepared and freed for this one run and gets no parameters, so SQL with "?"
// fails in buildInput.
void Connection::executeImmediate(Transaction& tr, const std::string& sql) {
    if (!att_) throw Error("Brak połączenia z bazą danych");
    Statement stmt(*this, sql);
    stmt.execute(tr);
}

void Connection::executeScript(const std::string& script) {
    // The terminator may be changed by "SET TERM x ;" (and back by "SET TERM ; x"), as isql
    // reads it: a trigger's body holds statements of its own ended by ";".
    std::string term = ";";
    // Collects the current statement's characters, without its comments.
    std::string current;
    std::size_t i = 0;
    bool inString = false;
    // Trims the collected statement; an empty one (two terminators in a row, or a script ending in
    // one) is dropped.
    auto flush = [&] {
        std::size_t a = 0, b = current.size();
        while (a < b && isBlank(current[a])) ++a;
        while (b > a && isBlank(current[b - 1])) --b;
        std::string stmt = current.substr(a, b - a);
        current.clear();
        if (stmt.empty()) return;
        std::string head = stmt.substr(0, 8);
        for (char& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // "SET TERM" must be followed by a blank, so a statement that only starts with those
        // letters is run as SQL.
        if (head == "SET TERM" && stmt.size() > 8 && isBlank(stmt[8])) {
            std::size_t t = 8;
            while (t < stmt.size() && isBlank(stmt[t])) ++t;
            std::size_t e = t;
            while (e < stmt.size() && !isBlank(stmt[e])) ++e;
            // Exactly one word must follow. With ";" as the terminator, "SET TERM ^ ;" reaches
            // here as "SET TERM ^" and makes "^" the terminator; later "SET TERM ; ^" arrives as
            // "SET TERM ;" and brings ";" back.
            if (e != stmt.size() || e == t) throw Error("Niepoprawne polecenie skryptu: " + stmt);
            term = stmt.substr(t);
            return;
        }
        // Each statement runs and commits in a transaction of its own, so a failing statement
        // stops the script with all earlier ones already committed.
        executeImmediate(stmt);
    };
    while (i < script.size()) {
        char c = script[i];
        // Inside a string only the quote matters: a doubled quote ('') closes the string and opens
        // it again at once, so the quote and the terminator inside stay in the statement.
        if (inString) {
            current += c;
            if (c == '\'') inString = false;
            ++i;
        } else if (c == '\'') {
            inString = true;
            current += c;
            ++i;
        } else if (c == '-' && i + 1 < script.size() && script[i + 1] == '-') {
            while (i < script.size() && script[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < script.size() && script[i + 1] == '*') {
            std::size_t end = script.find("*/", i + 2);
            i = end == std::string::npos ? script.size() : end + 2;
        } else if (script.compare(i, term.size(), term) == 0) {
            flush();
            i += term.size();
        } else {
            current += c;
            ++i;
        }
    }
    // A last statement without a terminator still runs.
    flush();
}

// ---------------------------------------------------------------------------------------------
// Transaction

Transaction::Transaction(Connection& con) : con_(&con) {}

// Starts at once; the other constructor leaves start() to the caller.
Transaction::Transaction(Connection& con, Isolation isolation) : con_(&con) { start(isolation); }

// An active transaction at destruction is rolled back; a failed rollback still releases the
// handle.
Transaction::~Transaction() {
    if (tr_) {
        Status st;
        tr_->rollback(st());
        if (st.failed()) tr_->release();
        tr_ = nullptr;
    }
}

// Throws when already started or when the connection has no attachment. Every transaction waits
// for locks (limited by the connection's lock timeout when it is above 0). ReadCommitted reads the
// latest committed version of a row; any other isolation becomes concurrency, a snapshot.
void Transaction::start(Isolation isolation, Access access) {
    if (tr_) throw Error("Transakcja jest już rozpoczęta");
    if (!con_->att_) throw Error("Brak połączenia z bazą danych");
    Status st;
    IXpbBuilder* tpb = master()->getUtilInterface()->getXpbBuilder(st(), IXpbBuilder::TPB, nullptr, 0);
    st.check();
    tpb->insertTag(st(), access == Access::ReadOnly ? isc_tpb_read : isc_tpb_write);
    tpb->insertTag(st(), isc_tpb_wait);
    // Never wait without limit for another workstation's uncommitted change.
    if (con_->lockTimeout_ > 0) tpb->insertInt(st(), isc_tpb_lock_timeout, con_->lockTimeout_);
    if (isolation == Isolation::ReadCommitted) {
        tpb->insertTag(st(), isc_tpb_read_committed);
        tpb->insertTag(st(), isc_tpb_rec_version);
    } else {
        tpb->insertTag(st(), isc_tpb_concurrency);
    }
    const unsigned len = tpb->getBufferLength(st());
    const unsigned char* buf = tpb->getBuffer(st());
    ITransaction* tr = con_->att_->startTransaction(st(), len, buf);
    // The builder is disposed before the status is checked, so it is freed on failure too.
    tpb->dispose();
    st.check();
    tr_ = tr;
    isolation_ = isolation;
    access_ = access;
    // Counted on the connection only once the engine has started the transaction.
    ++con_->transactionCounts_.started;
    if (access == Access::ReadOnly) ++con_->transactionCounts_.readOnly;
}

void Transaction::commit() {
    if (!tr_) return;
    Status st;
    tr_->commit(st());
    st.check();  // a failed commit leaves the transaction active; the caller may roll back
    tr_ = nullptr;
}

// Like disconnect: a failed rollback releases and clears the handle before the error goes up.
void Transaction::rollback() {
    if (!tr_) return;
    Status st;
    tr_->rollback(st());
    if (st.failed()) {
        Error e = st.error();
        tr_->release();
        tr_ = nullptr;
        throw e;
    }
    tr_ = nullptr;
}

// Every engine call that needs the transaction goes through here, so a statement run in a
// transaction not started fails with this error.
ITransaction* Transaction::handle() const {
    if (!tr_) throw Error("Transakcja nie jest rozpoczęta");
    return tr_;
}

// ---------------------------------------------------------------------------------------------
// Row

namespace {
// ASCII letters only, whatever the locale.
char upperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
}  // namespace

// An FNV-1a hash of the upper-cased ASCII bytes, so "Name" and "NAME" land in the same bucket, as
// Equal below requires.
std::size_t Columns::Hash::operator()(std::string_view s) const {
    std::size_t h = 1469598103934665603ull;
    for (char c : s) h = (h ^ static_cast<unsigned char>(upperAscii(c))) * 1099511628211ull;
    return h;
}

bool Columns::Equal::operator()(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperAscii(a[i]) != upperAscii(b[i])) return false;
    return true;
}

// The names are expected upper-cased already (Statement::prepare passes them so).
Columns::Columns(std::vector<std::string> upperNames) : names_(std::move(upperNames)) {
    // A name given twice (a join) finds its first column, as a scan from the left would.
    for (std::size_t i = 0; i < names_.size(); ++i) index_.try_emplace(names_[i], i);
}

// The map compares ASCII letters without regard to case; the scan below catches names with other
// bytes.
std::optional<std::size_t> Columns::find(std::string_view name) const {
    auto it = index_.find(name);
    if (it != index_.end()) return it->second;
    // Names of other than ASCII letters compare as the engine gave them, upper-cased.
    const std::string u = upper(name);
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == u) return i;
    return std::nullopt;
}

std::optional<std::size_t> Row::find(std::string_view name) const {
    // A Row made without column names finds no name.
    if (!names_) return std::nullopt;
    return names_->find(name);
}

std::size_t Row::index(std::string_view name) const {
    auto i = find(name);
    if (!i) throw Error("Brak kolumny " + std::string(name));
    return *i;
}

// Every typed getter goes through here, so an index past the row throws instead of reading outside
// it.
const Row::Value& Row::at(std::size_t i) const {
    if (i >= values_.size()) throw Error("Brak kolumny numer " + std::to_string(i));
    return values_[i];
}

bool Row::isNull(std::size_t i) const { return at(i).null; }

namespace {
// n of 0 or below gives 1.
std::int64_t pow10(int n) {
    std::int64_t r = 1;
    while (n-- > 0) r *= 10;
    return r;
}
// Rescales an integer of the given scale to `target` decimals, rounding half away from zero.
std::int64_t rescale(std::int64_t v, int scale, int target) {
    // Example: 123.45 stored as 12345 with scale -2 and target 4 gives shift 2 and 1234500
    // ten-thousandths.
    const int shift = target + scale;  // scale is negative for decimals
    if (shift >= 0) return v * pow10(shift);
    const std::int64_t d = pow10(-shift);
    const std::int64_t q = v / d, r = v % d;
    // Example: -123.50 (v -12350, scale -2) to 0 decimals: q -123, r -50, 100 >= 100, so -124.
    if (2 * (r < 0 ? -r : r) >= d) return q + (v < 0 ? -1 : 1);
    return q;
}
}  // namespace

// A null gives 0. Scaled integers and floating values are rounded half away from zero. A text is
// read by strtoll: leading blanks and a sign are taken, the digits up to the first other character
// count ("12abc" is 12), and a text with no digits gives 0.
std::int64_t Row::getInt64(std::size_t i) const {
    const Value& v = at(i);
    if (v.null) return 0;
    switch (v.type) {
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: return rescale(v.i, v.scale, 0);
        case SQL_FLOAT:
        case SQL_DOUBLE: return std::llround(v.d);
        case SQL_BOOLEAN: return v.boolean ? 1 : 0;
        case SQL_TEXT:
        case SQL_VARYING: return std::strtoll(v.s.c_str(), nullptr, 10);
        default: throw Error("Kolumna " + name(i) + " nie jest liczbą");
    }
}

// The amount in ten-thousandths: NUMERIC(15,2) 12.34 (1234, scale -2) gives 123400; a double
// 0.00005 gives llround(0.5) = 1. Texts are refused.
std::int64_t Row::getNumeric(std::size_t i) const {
    const Value& v = at(i);
    if (v.null) return 0;
    switch (v.type) {
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64: return rescale(v.i, v.scale, 4);
        case SQL_FLOAT:
        case SQL_DOUBLE: return std::llround(v.d * 10000.0);
        default: throw Error("Kolumna " + name(i) + " nie jest liczbą");
    }
}

double Row::getDouble(std::size_t i) const {
    const Value& v = at(i);
    if (v.null) return 0;
    switch (v.type) {
        case SQL_SHORT:
        case SQL_LONG:
        // Example: 12345 with scale -2 gives 123.45.
        case SQL_INT64: return static_cast<double>(v.i) / static_cast<double>(pow10(-v.scale));
        case SQL_FLOAT:
        case SQL_DOUBLE: return v.d;
        default: throw Error("Kolumna " + name(i) + " nie jest liczbą");
    }
}

// Texts and blobs come as read. An integer gives its decimal text only with scale 0; scaled
// numbers, floats and dates throw.
std::string Row::getString(std::size_t i) const {
    const Value& v = at(i);
    if (v.null) return {};
    switch (v.type) {
        case SQL_TEXT:
        case SQL_VARYING:
        case SQL_BLOB: return v.s;
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
            if (v.scale == 0) return std::to_string(v.i);
            [[fallthrough]];
        default: throw Error("Kolumna " + name(i) + " nie jest tekstem");
    }
}

// A timestamp gives its day only; its time is dropped.
Date Row::getDate(std::size_t i) const {
    const Value& v = at(i);
    if (v.null) return {};
    if (v.type != SQL_TYPE_DATE && v.type != SQL_TIMESTAMP) throw Error("Kolumna " + name(i) + " nie jest datą");
    return Date::fromSerial(v.ts.day);
}

Timestamp Row::getTimestamp(std::size_t i) const {
    const Value& v = at(i);
    if (v.null) return {};
    // A DATE column gives time 0, since next() resets the whole timestamp before filling its day.
    if (v.type != SQL_TYPE_DATE && v.type != SQL_TIMESTAMP) throw Error("Kolumna " + name(i) + " nie jest datą");
    return v.ts;
}

Bytes Row::getBytes(std::size_t i) const {
    const Value& v = at(i);
    if (v.null) return {};
    if (v.type != SQL_BLOB && v.type != SQL_TEXT && v.type != SQL_VARYING)
        throw Error("Kolumna " + name(i) + " nie jest blobem");
    return Bytes(v.s.begin(), v.s.end());
}

// ---------------------------------------------------------------------------------------------
// ResultSet

struct ResultSet::Column {
    // Byte offsets of the null flag and of the value in the fetch buffer, as the engine's metadata
    // gives them.
    unsigned nullOffset = 0, offset = 0, length = 0, charset = 0;
    unsigned type = 0;
    int scale = 0, subType = 0;
};

// Takes ownership of the cursor and of the output metadata, both given up in close(). The names
// are shared with the statement and with every Row copied from this one.
ResultSet::ResultSet(Connection& con, Transaction& tr, IResultSet* rs, IMessageMetadata* meta,
                     std::shared_ptr<const Columns> names)
    : con_(&con), tr_(&tr), rs_(rs), meta_(meta) {
    Status st;
    buffer_.resize(meta_->getMessageLength(st()));
    st.check();
    // Where each column lies, asked of the engine once for the whole cursor.
    const unsigned n = meta_->getCount(st());
    layout_.resize(n);
    for (unsigned i = 0; i < n; ++i) {
        Column& c = layout_[i];
        c.nullOffset = meta_->getNullOffset(st(), i);
        c.offset = meta_->getOffset(st(), i);
        // The lowest bit of an engine type only marks the column as nullable; clearing it lets one
        // case match both forms.
        c.type = meta_->getType(st(), i) & ~1u;
        c.scale = meta_->getScale(st(), i);
        c.length = meta_->getLength(st(), i);
        c.charset = meta_->getCharSet(st(), i);
        if (c.type == SQL_BLOB) c.subType = meta_->getSubType(st(), i);
    }
    st.check();
    row_.names_ = std::move(names);
    row_.values_.resize(n);
}

ResultSet::ResultSet(ResultSet&& o) noexcept
    : con_(o.con_), tr_(o.tr_), rs_(std::exchange(o.rs_, nullptr)), meta_(std::exchange(o.meta_, nullptr)),
      buffer_(std::move(o.buffer_)), layout_(std::move(o.layout_)), row_(std::move(o.row_)) {}

// Its own cursor is closed first.
ResultSet& ResultSet::operator=(ResultSet&& o) noexcept {
    if (this != &o) {
        close();
        con_ = o.con_;
        tr_ = o.tr_;
        rs_ = std::exchange(o.rs_, nullptr);
        meta_ = std::exchange(o.meta_, nullptr);
        buffer_ = std::move(o.buffer_);
        layout_ = std::move(o.layout_);
        row_ = std::move(o.row_);
    }
    return *this;
}

ResultSet::~ResultSet() {
    try {
        close();
    } catch (...) {
    }
}

// Safe to call again: each handle is cleared once given up, and a cursor whose close failed is
// released.
void ResultSet::close() {
    if (rs_) {
        Status st;
        rs_->close(st());
        if (st.failed()) rs_->release();
        rs_ = nullptr;
    }
    if (meta_) {
        meta_->release();
        meta_ = nullptr;
    }
}

// At the end the cursor is closed at once, so every later call returns false. row_ is reused for
// each fetch, so a reference from row() shows the next row after the next call.
bool ResultSet::next() {
    if (!rs_) return false;
    Status st;
    const int r = rs_->fetchNext(st(), buffer_.data());
    st.check();
    if (r != IStatus::RESULT_OK) {
        close();
        return false;
    }
    const unsigned n = static_cast<unsigned>(layout_.size());
    const unsigned char* base = buffer_.data();
    for (unsigned i = 0; i < n; ++i) {
        const Column& c = layout_[i];
        Row::Value& v = row_.values_[i];
        // The value is filled anew; its text keeps its storage for the next row.
        v.s.clear();
        v.i = 0;
        v.d = 0;
        v.ts = {};
        v.boolean = false;
        // The engine marks a null with a non-zero 16-bit flag; the value bytes of a null are not
        // read.
        v.null = *reinterpret_cast<const short*>(base + c.nullOffset) != 0;
        v.type = c.type;
        v.scale = c.scale;
        v.subType = c.subType;
        if (v.null) continue;
        const unsigned char* p = base + c.offset;
        switch (v.type) {
            case SQL_SHORT: v.i = *reinterpret_cast<const std::int16_t*>(p); break;
            case SQL_LONG: v.i = *reinterpret_cast<const std::int32_t*>(p); break;
            case SQL_INT64: v.i = *reinterpret_cast<const std::int64_t*>(p); break;
            case SQL_FLOAT: v.d = *reinterpret_cast<const float*>(p); break;
            case SQL_DOUBLE: v.d = *reinterpret_cast<const double*>(p); break;
            case SQL_BOOLEAN: v.boolean = *p != 0; break;
            case SQL_TEXT: {
                const unsigned len = c.length;
                v.s.assign(reinterpret_cast<const char*>(p), len);
                // In UTF-8 a CHAR(n) arrives padded to 4n bytes; keep its n characters.
                if (c.charset == kCharsetUtf8) {
                    // Example: CHAR(3) 'ab' arrives as 12 bytes, 'ab' and ten blanks; 12 / 4 gives
                    // 3 characters, so "ab " is kept with its one trailing blank.
                    std::size_t chars = len / 4, pos = 0;
                    while (pos < v.s.size() && chars > 0) {
                        ++pos;
                        while (pos < v.s.size() && (static_cast<unsigned char>(v.s[pos]) & 0xC0) == 0x80) ++pos;
                        --chars;
                    }
                    v.s.resize(pos);
                }
                break;
            }
            case SQL_VARYING: {
                // A 16-bit length, then that many bytes.
                const auto len = *reinterpret_cast<const std::uint16_t*>(p);
                v.s.assign(reinterpret_cast<const char*>(p + 2), len);
                break;
            }
            // Shifts the engine's day count to ours: ISC_DATE 15018 becomes day 0.
            case SQL_TYPE_DATE: v.ts.day = *reinterpret_cast<const ISC_DATE*>(p) - kIscDateOfDayZero; break;
            case SQL_TIMESTAMP: {
                const auto* ts = reinterpret_cast<const ISC_TIMESTAMP*>(p);
                v.ts.day = ts->timestamp_date - kIscDateOfDayZero;
                v.ts.time = ts->timestamp_time;
                break;
            }
            // A TIME keeps day 0.
            case SQL_TYPE_TIME: v.ts.time = *reinterpret_cast<const ISC_TIME*>(p); break;
            case SQL_BLOB: {
                ISC_QUAD id = *reinterpret_cast<const ISC_QUAD*>(p);
                Status bs;
                // Opened in the result set's transaction, so it must still be started when the row
                // is fetched.
                IBlob* blob = con_->att_->openBlob(bs(), tr_->handle(), &id, 0, nullptr);
                bs.check();
                char chunk[32768];
                for (;;) {
                    unsigned got = 0;
                    const int rc = blob->getSegment(bs(), sizeof chunk, chunk, &got);
                    if (bs.failed()) {
                        Error e = bs.error();
                        blob->release();
                        throw e;
                    }
                    // RESULT_SEGMENT hands over a part of a segment with more to follow; any other
                    // result (no more data) ends the blob, which is read whole into the text.
                    if (rc == IStatus::RESULT_OK || rc == IStatus::RESULT_SEGMENT)
                        v.s.append(chunk, got);
                    else
                        break;
                }
                blob->close(bs());
                bs.check();
                break;
            }
            // Other types are left empty but not null.
            default: break;
        }
    }
    st.check();
    return true;
}

// Each row is copied, sharing the column names, and the cursor ends closed.
std::vector<Row> ResultSet::all() {
    std::vector<Row> rows;
    while (next()) rows.push_back(row_);
    return rows;
}

// ---------------------------------------------------------------------------------------------
// Statement

struct Statement::Param {
    // Unset marks a parameter that must still be set; buildInput refuses it.
    enum Kind { Unset, Null, Int, Small, Big, Numeric, Scaled, Double, Text, DateV, Ts, TimeV, TextBlob, BinBlob, Bool } kind = Unset;
    std::int64_t i = 0;
    std::string s;
    Timestamp ts;
    int scale = 0;  // of Scaled
    double d = 0;   // of Double
};

namespace {
Statement::Param makeParam(int kind, std::int64_t i = 0, std::string s = {}, Timestamp ts = {}) {
    Statement::Param p;
    p.kind = static_cast<decltype(p.kind)>(kind);
    p.i = i;
    p.s = std::move(s);
    p.ts = ts;
    return p;
}
}  // namespace

// Nothing is sent to the engine until the first prepare, execute or open.
Statement::Statement(Connection& con, std::string sql) : con_(&con), sql_(std::move(sql)) {}

// A prepared statement is freed, and released when freeing fails.
Statement::~Statement() {
    if (st_) {
        Status st;
        st_->free(st());
        if (st.failed()) st_->release();
        st_ = nullptr;
    }
}

Statement::Statement(Statement&& o) noexcept
    : con_(o.con_), sql_(std::move(o.sql_)), st_(std::exchange(o.st_, nullptr)), kind_(o.kind_),
      inputCount_(o.inputCount_), params_(std::move(o.params_)), outNames_(std::move(o.outNames_)) {}

// Prepares only once, in the first transaction it is used with; later runs in other transactions
// reuse the same prepared statement. Parameters set before preparing are kept, and the list grows
// to the input count but never shrinks.
void Statement::prepare(Transaction& tr) {
    if (st_) return;
    if (!con_->att_) throw Error("Brak połączenia z bazą danych");
    Status st;
    IStatement* s = con_->att_->prepare(st(), tr.handle(), 0, sql_.c_str(), 3, IStatement::PREPARE_PREFETCH_METADATA);
    st.check();
    st_ = s;
    kind_ = kindOf(st_->getType(st()));
    IMessageMetadata* in = st_->getInputMetadata(st());
    st.check();
    inputCount_ = in->getCount(st());
    in->release();
    IMessageMetadata* out = st_->getOutputMetadata(st());
    st.check();
    std::vector<std::string> names;
    const unsigned n = out->getCount(st());
    // Aliases are upper-cased so Columns finds them without regard to case.
    for (unsigned i = 0; i < n; ++i) names.push_back(upper(out->getAlias(st(), i)));
    out->release();
    outNames_ = std::make_shared<const Columns>(std::move(names));
    if (params_.size() < inputCount_) params_.resize(inputCount_);
}

// Indexes count from 0, and setting one before prepare grows the list.
Statement::Param& Statement::param(unsigned i) {
    if (params_.size() <= i) params_.resize(i + 1);
    return params_[i];
}

Statement& Statement::setNull(unsigned i) {
    param(i) = makeParam(Param::Null);
    return *this;
}
Statement& Statement::setInt(unsigned i, std::int32_t v) {
    param(i) = makeParam(Param::Int, v);
    return *this;
}
Statement& Statement::setSmallint(unsigned i, std::int16_t v) {
    param(i) = makeParam(Param::Small, v);
    return *this;
}
Statement& Statement::setBigint(unsigned i, std::int64_t v) {
    param(i) = makeParam(Param::Big, v);
    return *this;
}
Statement& Statement::setNumeric(unsigned i, std::int64_t v) {
    param(i) = makeParam(Param::Numeric, v);
    return *this;
}
// Characters that WIN1250 cannot hold become "?" before sending; the text stays UTF-8 and is
// declared so in buildInput.
Statement& Statement::setString(unsigned i, std::string_view utf8) {
    param(i) = makeParam(Param::Text, 0, toWin1250Safe(utf8));
    return *this;
}
Statement& Statement::setDate(unsigned i, Date day) {
    param(i) = makeParam(Param::DateV, day.serial());
    return *this;
}
Statement& Statement::setTimestamp(unsigned i, Timestamp ts) {
    param(i) = makeParam(Param::Ts, 0, {}, ts);
    return *this;
}
Statement& Statement::setTextBlob(unsigned i, std::string_view utf8) {
    param(i) = makeParam(Param::TextBlob, 0, toWin1250Safe(utf8));
    return *this;
}
Statement& Statement::setBinaryBlob(unsigned i, const Bytes& bytes) {
    param(i) = makeParam(Param::BinBlob, 0, std::string(bytes.begin(), bytes.end()));
    return *this;
}
Statement& Statement::setBoolean(unsigned i, bool v) {
    param(i) = makeParam(Param::Bool, v ? 1 : 0);
    return *this;
}
// Copies a value as read, keeping its type: an integer keeps its scale (Scaled), a blob its
// subtype (1 text, else binary). A null becomes setNull; a text is copied without the WIN1250
// replacement setString does.
Statement& Statement::setFrom(unsigned i, const Row& row, std::size_t column) {
    const Row::Value& v = row.at(column);
    if (v.null) return setNull(i);
    Param p;
    switch (v.type) {
        case SQL_SHORT:
        case SQL_LONG:
        case SQL_INT64:
            p.kind = v.scale == 0 ? Param::Big : Param::Scaled;
            p.i = v.i;
            p.scale = v.scale;
            break;
        case SQL_FLOAT:
        case SQL_DOUBLE: p.kind = Param::Double; p.d = v.d; break;
        case SQL_BOOLEAN: p.kind = Param::Bool; p.i = v.boolean ? 1 : 0; break;
        case SQL_TEXT:
        case SQL_VARYING: p.kind = Param::Text; p.s = v.s; break;
        case SQL_TYPE_DATE: p.kind = Param::DateV; p.i = v.ts.day; break;
        case SQL_TIMESTAMP: p.kind = Param::Ts; p.ts = v.ts; break;
        case SQL_TYPE_TIME: p.kind = Param::TimeV; p.ts = v.ts; break;
        case SQL_BLOB: p.kind = v.subType == 1 ? Param::TextBlob : Param::BinBlob; p.s = v.s; break;
        default: throw Error("Kolumna " + row.name(column) + ": typu tej wartości nie można przepisać");
    }
    param(i) = std::move(p);
    return *this;
}

// Every parameter is Unset again and must be set before the next run; their count stays.
void Statement::clearParameters() { params_.assign(params_.size(), makeParam(Param::Unset)); }

// The message is built from the declared input metadata, with each parameter's type overridden by
// the type it was set with, so the engine converts it to the column; a Null keeps the declared
// type. The "+ 1" marks each type nullable.
void Statement::buildInput(Transaction& tr, std::vector<unsigned char>& buffer, IMessageMetadata*& meta) {
    meta = nullptr;
    buffer.clear();
    if (inputCount_ == 0) return;
    Status st;
    IMessageMetadata* declared = st_->getInputMetadata(st());
    st.check();
    IMetadataBuilder* b = declared->getBuilder(st());
    st.check();
    for (unsigned i = 0; i < inputCount_; ++i) {
        const Param& p = params_[i];
        switch (p.kind) {
            // Metadata and builder are released on every early throw.
            case Param::Unset:
                declared->release();
                b->release();
                throw Error("Parametr " + std::to_string(i) + " nie ma wartości: " + sql_);
            case Param::Null: break;  // the declared type, with the null flag set
            case Param::Int: b->setType(st(), i, SQL_LONG + 1); b->setScale(st(), i, 0); b->setLength(st(), i, 4); break;
            case Param::Small: b->setType(st(), i, SQL_SHORT + 1); b->setScale(st(), i, 0); b->setLength(st(), i, 2); break;
            case Param::Big: b->setType(st(), i, SQL_INT64 + 1); b->setScale(st(), i, 0); b->setLength(st(), i, 8); break;
            // An amount of ten-thousandths: scale -4, so 123400 is 12.34.
            case Param::Numeric: b->setType(st(), i, SQL_INT64 + 1); b->setScale(st(), i, -4); b->setLength(st(), i, 8); break;
            case Param::Scaled: b->setType(st(), i, SQL_INT64 + 1); b->setScale(st(), i, p.scale); b->setLength(st(), i, 8); break;
            case Param::Double: b->setType(st(), i, SQL_DOUBLE + 1); b->setScale(st(), i, 0); b->setLength(st(), i, 8); break;
            case Param::Text:
                // Its length travels in 16 bits and the engine takes no longer VARCHAR: a text
                // that cannot go whole is refused, never cut.
                if (p.s.size() > kMaxVarcharBytes) {
                    declared->release();
                    b->release();
                    throw Error("Parametr " + std::to_string(i) + " ma tekst za długi do wysłania (" +
                                std::to_string(p.s.size()) + " bajtów, najwięcej " +
                                std::to_string(kMaxVarcharBytes) + "): " + sql_);
                }
                b->setType(st(), i, SQL_VARYING + 1);
                b->setCharSet(st(), i, kCharsetUtf8);
                // A VARCHAR of length 0 cannot be declared, so an empty text is declared with
                // length 1 and sent with its own length 0.
                b->setLength(st(), i, static_cast<unsigned>(std::max<std::size_t>(p.s.size(), 1)));
                break;
            case Param::DateV: b->setType(st(), i, SQL_TYPE_DATE + 1); b->setLength(st(), i, 4); break;
            case Param::Ts: b->setType(st(), i, SQL_TIMESTAMP + 1); b->setLength(st(), i, 8); break;
            case Param::TimeV: b->setType(st(), i, SQL_TYPE_TIME + 1); b->setLength(st(), i, 4); break;
            case Param::TextBlob:
                b->setType(st(), i, SQL_BLOB + 1);
                b->setSubType(st(), i, 1);
                b->setCharSet(st(), i, kCharsetUtf8);
                b->setLength(st(), i, sizeof(ISC_QUAD));
                break;
            case Param::BinBlob:
                b->setType(st(), i, SQL_BLOB + 1);
                b->setSubType(st(), i, 0);
                b->setCharSet(st(), i, kCharsetNone);
                b->setLength(st(), i, sizeof(ISC_QUAD));
                break;
            case Param::Bool: b->setType(st(), i, SQL_BOOLEAN + 1); b->setLength(st(), i, 1); break;
        }
        if (st.failed()) {
            Error e = st.error();
            declared->release();
            b->release();
            throw e;
        }
    }
    declared->release();
    // Even when building the metadata fails, the builder is released before the check throws.
    meta = b->getMetadata(st());
    b->release();
    st.check();
    // Zeroed, so unused bytes and null values are all zero.
    buffer.assign(meta->getMessageLength(st()), 0);
    for (unsigned i = 0; i < inputCount_; ++i) {
        const Param& p = params_[i];
        unsigned char* data = buffer.data() + meta->getOffset(st(), i);
        auto* null = reinterpret_cast<short*>(buffer.data() + meta->getNullOffset(st(), i));
        *null = p.kind == Param::Null ? -1 : 0;
        switch (p.kind) {
            case Param::Unset:
            case Param::Null: break;
            case Param::Int: *reinterpret_cast<std::int32_t*>(data) = static_cast<std::int32_t>(p.i); break;
            case Param::Small: *reinterpret_cast<std::int16_t*>(data) = static_cast<std::int16_t>(p.i); break;
            case Param::Big:
            case Param::Numeric:
            case Param::Scaled: *reinterpret_cast<std::int64_t*>(data) = p.i; break;
            case Param::Double: *reinterpret_cast<double*>(data) = p.d; break;
            case Param::TimeV: *reinterpret_cast<ISC_TIME*>(data) = p.ts.time; break;
            case Param::Text:
                *reinterpret_cast<std::uint16_t*>(data) = static_cast<std::uint16_t>(p.s.size());
                std::memcpy(data + 2, p.s.data(), p.s.size());
                break;
            // Our day count back to the engine's: day 0 becomes ISC_DATE 15018.
            case Param::DateV: *reinterpret_cast<ISC_DATE*>(data) = static_cast<ISC_DATE>(p.i + kIscDateOfDayZero); break;
            case Param::Ts: {
                auto* ts = reinterpret_cast<ISC_TIMESTAMP*>(data);
                ts->timestamp_date = p.ts.day + kIscDateOfDayZero;
                ts->timestamp_time = p.ts.time;
                break;
            }
            case Param::TextBlob:
            case Param::BinBlob: {
                ISC_QUAD id{};
                Status bs;
                // Each blob is created in the statement's transaction and filled in 32768-byte
                // segments; its id goes into the message, and an empty text gives an empty blob.
                IBlob* blob = con_->att_->createBlob(bs(), tr.handle(), &id, 0, nullptr);
                bs.check();
                std::size_t pos = 0;
                while (pos < p.s.size()) {
                    const unsigned n = static_cast<unsigned>(std::min<std::size_t>(p.s.size() - pos, 32768));
                    blob->putSegment(bs(), n, p.s.data() + pos);
                    if (bs.failed()) {
                        Error e = bs.error();
                        blob->release();
                        throw e;
                    }
                    pos += n;
                }
                blob->close(bs());
                bs.check();
                *reinterpret_cast<ISC_QUAD*>(data) = id;
                break;
            }
            case Param::Bool: *data = p.i ? 1 : 0; break;
        }
    }
}

// Prepares the statement when needed, in the given transaction.
StatementKind Statement::kind(Transaction& tr) {
    prepare(tr);
    return kind_;
}

namespace {

// The table a writing statement names (UPDATE t, INSERT INTO t, DELETE FROM t, UPDATE OR
// INSERT INTO t, MERGE INTO t), or nothing.
std::string TableOf(const std::string& sql) {
    // Takes at most five words, split at blanks and "(": "INSERT INTO KLIENCI(ID) VALUES (?)"
    // gives INSERT, INTO, KLIENCI, ID), VALUES, and so the table KLIENCI.
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < sql.size() && words.size() < 5) {
        while (i < sql.size() && (isBlank(sql[i]) || sql[i] == '(')) ++i;
        std::size_t j = i;
        while (j < sql.size() && !isBlank(sql[j]) && sql[j] != '(') ++j;
        if (j > i) words.push_back(upper(std::string_view(sql).substr(i, j - i)));
        i = j;
    }
    for (std::size_t k = 0; k + 1 < words.size(); ++k) {
        const std::string& w = words[k];
        // An UPDATE followed by OR is UPDATE OR INSERT, whose table follows its INTO.
        if (w == "INTO" || w == "FROM" || (w == "UPDATE" && words[k + 1] != "OR")) return words[k + 1];
    }
    return {};
}

// A time as the wait message says it: seconds with one decimal below 10 s ("1,5"), whole ones
// above; no ",0".
std::string Sekundy(std::chrono::steady_clock::duration d) {
    // Whole tenths of a second. Examples: 1530 ms is 15 tenths, "1,5"; 2040 ms gives "2"; 12340 ms
    // is 123 tenths, rounded half up to "12".
    const long long dziesiate = std::chrono::duration_cast<std::chrono::milliseconds>(d).count() / 100;
    if (dziesiate >= 100 || dziesiate % 10 == 0) return std::to_string((dziesiate + 5) / 10);
    return std::to_string(dziesiate / 10) + "," + std::to_string(dziesiate % 10);
}

}  // namespace

std::uint64_t Statement::execute(Transaction& tr) {
    prepare(tr);
    std::vector<unsigned char> in;
    IMessageMetadata* inMeta = nullptr;
    buildInput(tr, in, inMeta);
    Status st;
    // Timed from just before the call, so the message tells how long this statement waited.
    const auto od = std::chrono::steady_clock::now();
    st_->execute(st(), tr.handle(), inMeta, inMeta ? in.data() : nullptr, nullptr, nullptr);
    if (inMeta) inMeta->release();
    if (st.failed()) {
        Error e = st.error();
        // Any error other than a lock conflict goes up with the engine's text. The rewritten one
        // keeps the codes, so callers still see isLockConflict(), and keeps the engine's text as
        // its detail.
        if (!e.isLockConflict()) throw e;
        // Another workstation's save holds the row: say so rather than only the engine's words,
        // with the table written and the time this statement really waited (the other may have
        // committed before the lock timeout ran out).
        const std::string table = TableOf(sql_);
        throw Error((table.empty() ? std::string("Dane") : "Wiersz tabeli " + table) +
                        " jest zmieniany na innym stanowisku (czekano " + Sekundy(std::chrono::steady_clock::now() - od) +
                        " s). Zapis nie został wykonany; spróbuj ponownie za chwilę.",
                    e.gdsCode(), e.codes(), e.what());
    }
    // Counted only once the statement has run.
    con_->count(kind_);
    const ISC_UINT64 n = st_->getAffectedRecords(st());
    // A run whose affected-row count cannot be read reports 0.
    return st.failed() ? 0 : n;
}

// The output metadata goes to openCursor and then to the ResultSet, which releases it. The
// statement itself is not part of the result set, so the cursor may still be read after the
// statement is gone.
ResultSet Statement::open(Transaction& tr) {
    prepare(tr);
    std::vector<unsigned char> in;
    IMessageMetadata* inMeta = nullptr;
    buildInput(tr, in, inMeta);
    Status st;
    IMessageMetadata* out = st_->getOutputMetadata(st());
    st.check();
    IResultSet* rs = st_->openCursor(st(), tr.handle(), inMeta, inMeta ? in.data() : nullptr, out, 0);
    if (inMeta) inMeta->release();
    // out->release() makes no status call, so check() still sees the failed openCursor and throws
    // it.
    if (st.failed()) {
        out->release();
        st.check();
    }
    con_->count(kind_);
    return ResultSet(*con_, tr, rs, out, outNames_);
}

// Only the first row is fetched; the cursor is closed at once and the row copied out.
std::optional<Row> Statement::first(Transaction& tr) {
    ResultSet rs = open(tr);
    if (!rs.next()) return std::nullopt;
    Row r = rs.row();
    rs.close();
    return r;
}

// The statement is freed on return, once all rows are read; the rows keep their column names
// through the shared Columns.
std::vector<Row> query(Connection& con, Transaction& tr, const std::string& sql) {
    Statement s(con, sql);
    return s.open(tr).all();
}

}  // namespace kalvar::db
