#include "platform/prefs/Prefs.h"

#include "platform/core/Console.h"
#include "platform/prefs/InstanceLock.h"
#include <algorithm>
#include <cctype>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <sqlite3.h>
#include <unistd.h>
#include <unordered_map>
#include <variant>

namespace {

namespace fs = std::filesystem;

using Value = Prefs::Value;
using Values = std::unordered_map<std::string, Value>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

enum class Outcome { Ok, BadFile, Unavailable };

struct Attempt {
    Outcome outcome;
    std::string problem;
    int code = SQLITE_OK;
};

// The rows of a prefs table, as far as they could be read.
struct Rows {
    Values values;
    int ignored = 0;
    Attempt attempt{Outcome::Ok, ""};
};

// How long a write waits for another connection's lock (another program reading or
// writing the file) before it is queued for later.
constexpr int kBusyWaitMs = 2000;
constexpr const char* kPrefsTable = "prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)";

sqlite3* db = nullptr;
StatementPtr upsertStatement(nullptr, sqlite3_finalize);
StatementPtr deleteStatement(nullptr, sqlite3_finalize);
StatementPtr deleteAllStatement(nullptr, sqlite3_finalize);
Values values;
InstanceLock instanceLock;

// Changes the file does not hold yet: the keys whose row is behind memory, and a
// deletion of every row. While behind, writes do not wait for a lock again, so that a
// program holding the file's lock stalls the game once, not at every change.
std::set<std::string> unsaved;
bool unsavedDeleteAll = false;
bool behind = false;

// A store this game holds the lock of but could not open for writing (a full disk, an
// I/O error): it was loaded as it could be read, every change is kept in memory, and
// opening it is tried again now and then, at Save and at Close, until it works.
std::string detachedPath;
bool persisted = false; // the store is the file, written through
bool opened = false;    // between Open and Close
std::string openedPath; // the file asked for at Open, kept or not
std::chrono::steady_clock::time_point lastReattach;
constexpr std::chrono::seconds kReattachInterval{5};

const char* TypeName(const Value& value) {
    static constexpr const char* names[] = {"int", "float", "string"};
    return names[value.index()];
}

// Codes that say the file itself is wrong; anything else (permissions, locks, a full
// disk) is the environment's and leaves the file alone.
Outcome OutcomeOf(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Outcome::BadFile : Outcome::Unavailable;
}

Attempt Failure(sqlite3* connection, int code) {
    return {OutcomeOf(code), connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code), code};
}

// A full disk or a failing one: the file is fine, and will take writes again.
bool Passing(const Attempt& attempt) {
    const int primary = attempt.code & 0xff;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR;
}

void CloseConnection() {
    upsertStatement.reset();
    deleteStatement.reset();
    deleteAllStatement.reset();
    sqlite3_close(db);
    db = nullptr;
}

StatementPtr Prepare(sqlite3* connection, const char* sql, int& code) {
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v3(connection, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    return StatementPtr(statement, sqlite3_finalize);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

// The first column of a one-row query; an empty text when the query gives no row.
Attempt QueryText(sqlite3* connection, const char* sql, std::string& text) {
    int code = SQLITE_OK;
    const StatementPtr query = Prepare(connection, sql, code);
    if (code == SQLITE_OK)
        code = sqlite3_step(query.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        return Failure(connection, code);
    text = code == SQLITE_ROW ? ColumnText(query.get(), 0) : "";
    return {Outcome::Ok, ""};
}

// Lower case without blanks: how SQLite kept the table's text does not matter.
std::string Canonical(std::string sql) {
    std::erase_if(sql, [](unsigned char c) { return std::isspace(c); });
    std::transform(sql.begin(), sql.end(), sql.begin(), [](unsigned char c) { return std::tolower(c); });
    return sql;
}

// A prefs table of another shape than ours makes the file not ours: other columns, types
// or constraints, or an index or trigger of its own, would make writes fail or change
// what is read back.
Attempt CheckSchema(sqlite3* connection) {
    std::string table;
    Attempt attempt =
        QueryText(connection, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", table);
    if (attempt.outcome != Outcome::Ok || table.empty())
        return attempt;
    if (Canonical(table) != Canonical(std::string("CREATE TABLE ") + kPrefsTable))
        return {Outcome::BadFile, "the prefs table has other columns, types or constraints"};
    std::string extras;
    attempt = QueryText(connection,
                        "SELECT count(*) FROM sqlite_master WHERE tbl_name = 'prefs' AND type IN ('index', "
                        "'trigger') AND sql IS NOT NULL",
                        extras);
    if (attempt.outcome == Outcome::Ok && extras != "0")
        return {Outcome::BadFile, "the prefs table has indexes or triggers of its own"};
    return attempt;
}

// Looks at an existing file through a read-only connection: a bad file must be moved
// aside exactly as it was, and a writing connection would change its header or delete
// its write-ahead log on closing.
Attempt Inspect(const std::string& path) {
    std::error_code error;
    if (!fs::exists(path, error))
        return {Outcome::Ok, ""};
    sqlite3* reader = nullptr;
    const int code = sqlite3_open_v2(path.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_busy_timeout(reader, kBusyWaitMs);
    std::string verdict;
    Attempt attempt =
        code == SQLITE_OK ? QueryText(reader, "PRAGMA quick_check", verdict) : Failure(reader, code);
    if (attempt.outcome == Outcome::Ok && verdict != "ok")
        attempt = {Outcome::BadFile, "integrity check: " + verdict};
    if (attempt.outcome == Outcome::Ok)
        attempt = CheckSchema(reader);
    sqlite3_close(reader);
    return attempt;
}

// The value of one stored row, or nothing for a row of unknown type or an unfit value.
std::optional<Value> RowValue(sqlite3_stmt* row) {
    const std::string type = ColumnText(row, 1);
    const int storage = sqlite3_column_type(row, 2);
    if (type == "int" && storage == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(row, 2);
        if (number >= INT_MIN && number <= INT_MAX)
            return static_cast<int>(number);
    } else if (type == "float" && storage == SQLITE_FLOAT) {
        const double number = sqlite3_column_double(row, 2);
        if (!std::isfinite(number) || std::fabs(number) <= FLT_MAX)
            return static_cast<float>(number);
    } else if (type == "float" && storage == SQLITE_NULL) {
        return std::nanf(""); // SQLite stores a NaN as NULL
    } else if (type == "string" && storage == SQLITE_TEXT) {
        return ColumnText(row, 2);
    }
    return std::nullopt;
}

// Reads until the end or the first error; a damaged file still gives the rows before it.
Rows ReadRows(sqlite3* connection) {
    Rows rows;
    int code = SQLITE_OK;
    const StatementPtr select = Prepare(connection, "SELECT key, type, value FROM prefs", code);
    if (code != SQLITE_OK) {
        rows.attempt = Failure(connection, code);
        return rows;
    }
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::optional<Value> value = RowValue(select.get());
        if (value && sqlite3_column_type(select.get(), 0) == SQLITE_TEXT)
            rows.values.insert_or_assign(ColumnText(select.get(), 0), std::move(*value));
        else
            ++rows.ignored;
    }
    if (code != SQLITE_DONE)
        rows.attempt = Failure(connection, code);
    return rows;
}

// Such rows stay in the file untouched; setting their key replaces them.
void ReportIgnored(const std::string& path, int ignored) {
    if (ignored > 0)
        Console::Warning("preferences store " + path + ": ignored " + std::to_string(ignored) +
                         " entries of unknown type or with an unfit value");
}

Attempt LoadRows(const std::string& path) {
    Rows rows = ReadRows(db);
    if (rows.attempt.outcome != Outcome::Ok)
        return rows.attempt;
    values = std::move(rows.values);
    ReportIgnored(path, rows.ignored);
    return rows.attempt;
}

Attempt PrepareStore(const std::string& path) {
    const std::string setup =
        std::string("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; CREATE TABLE IF NOT EXISTS ") +
        kPrefsTable;
    if (const int code = sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr); code != SQLITE_OK)
        return Failure(db, code);
    // A file that opens but cannot be written (write-protected, or in a read-only folder)
    // says so only at the first write: make one that changes nothing.
    if (const int code = sqlite3_exec(db, "DELETE FROM prefs WHERE 0", nullptr, nullptr, nullptr);
        code != SQLITE_OK)
        return Failure(db, code);
    int code = SQLITE_OK;
    upsertStatement = Prepare(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", code);
    if (code == SQLITE_OK)
        deleteStatement = Prepare(db, "DELETE FROM prefs WHERE key = ?1", code);
    if (code == SQLITE_OK)
        deleteAllStatement = Prepare(db, "DELETE FROM prefs", code);
    if (code != SQLITE_OK)
        return Failure(db, code);
    return LoadRows(path);
}

Attempt TryOpen(const std::string& path) {
    if (Attempt inspection = Inspect(path); inspection.outcome != Outcome::Ok)
        return inspection;
    const int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_busy_timeout(db, kBusyWaitMs);
    Attempt attempt = code == SQLITE_OK ? PrepareStore(path) : Failure(db, code);
    if (attempt.outcome != Outcome::Ok) {
        CloseConnection();
        values.clear();
    }
    return attempt;
}

// The address of path for SQLite's URI form, which reads it as unchanging.
std::string ImmutableUri(const std::string& path) {
    std::error_code error;
    std::string uri = "file://";
    for (const char c : fs::absolute(path, error).string()) {
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

Rows ReadFile(const std::string& address, int flags) {
    sqlite3* reader = nullptr;
    const int code = sqlite3_open_v2(address.c_str(), &reader, SQLITE_OPEN_READONLY | flags, nullptr);
    sqlite3_busy_timeout(reader, kBusyWaitMs);
    Rows rows = code == SQLITE_OK ? ReadRows(reader) : Rows{{}, 0, Failure(reader, code)};
    sqlite3_close(reader);
    return rows;
}

// A reader of a write-ahead-logged file needs the file's shared-memory index beside it.
// In a folder where none can be made, nothing can write the file through SQLite either,
// so it is read as unchanging.
// On a full disk nothing can be made beside the file either.
Rows ReadWithoutWriting(const std::string& path) {
    Rows rows = ReadFile(path, 0);
    if (rows.attempt.outcome == Outcome::Ok)
        return rows;
    return ReadFile(ImmutableUri(path), SQLITE_OPEN_URI);
}

std::string UtcTimestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

// A name no earlier aside file has: renaming onto one would destroy it.
std::string AsidePath(const std::string& path) {
    const std::string base = path + ".corrupt-" + UtcTimestamp();
    std::string candidate = base;
    std::error_code error;
    for (int n = 2; fs::exists(candidate, error) || fs::exists(candidate + "-wal", error); ++n)
        candidate = base + "-" + std::to_string(n);
    return candidate;
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void BindValue(sqlite3_stmt* statement, int index, const Value& value) {
    if (const int* number = std::get_if<int>(&value))
        sqlite3_bind_int(statement, index, *number);
    else if (const float* real = std::get_if<float>(&value))
        sqlite3_bind_double(statement, index, *real);
    else
        BindText(statement, index, std::get<std::string>(value));
}

bool Run(sqlite3_stmt* statement) {
    const bool done = sqlite3_step(statement) == SQLITE_DONE;
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return done;
}

// Writes the key's row as memory has it: its value, or no row once it is deleted.
bool WriteKey(const std::string& key) {
    const auto found = values.find(key);
    if (found == values.end()) {
        BindText(deleteStatement.get(), 1, key);
        return Run(deleteStatement.get());
    }
    sqlite3_stmt* statement = upsertStatement.get();
    BindText(statement, 1, key);
    sqlite3_bind_text(statement, 2, TypeName(found->second), -1, SQLITE_STATIC);
    BindValue(statement, 3, found->second);
    return Run(statement);
}

bool WriteUnsaved() {
    if (unsavedDeleteAll) {
        if (!Run(deleteAllStatement.get()))
            return false;
        unsavedDeleteAll = false;
    }
    while (!unsaved.empty()) {
        if (!WriteKey(*unsaved.begin()))
            return false;
        unsaved.erase(unsaved.begin());
    }
    return true;
}

// Brings the file up to memory. A failure costs nothing yet: the changes stay queued
// and go with the next write, Save or Close.
bool Reattach();

void Flush(bool wait) {
    if (!detachedPath.empty()) {
        if (std::chrono::steady_clock::now() - lastReattach >= kReattachInterval)
            Reattach();
        return;
    }
    if (!db) {
        unsaved.clear();
        unsavedDeleteAll = false;
        return;
    }
    sqlite3_busy_timeout(db, wait ? kBusyWaitMs : 0);
    const bool written = WriteUnsaved();
    if (!written && !behind)
        Console::Warning(std::string("preferences store: could not write (") + sqlite3_errmsg(db) +
                         "); the changes are kept and written as soon as the store allows");
    behind = !written;
    sqlite3_busy_timeout(db, behind ? 0 : kBusyWaitMs);
}

void Store(const std::string& key, Value value) {
    values.insert_or_assign(key, std::move(value));
    unsaved.insert(key);
    Flush(!behind);
}

// Moves the unreadable file and its journal files aside, then starts a fresh store with
// whatever of its prefs table could still be read. A write-ahead log left behind would
// be replayed into the fresh file, so every move must succeed.
Attempt MoveAsideAndRetry(const std::string& path, const std::string& problem) {
    // What can still be read of the damaged file's prefs table.
    Values salvaged = ReadFile(path, 0).values;
    const std::string aside = AsidePath(path);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code error;
        if (fs::exists(path + suffix, error))
            fs::rename(path + suffix, aside + suffix, error);
        if (error)
            return {Outcome::Unavailable, problem + "; it could not be moved aside: " + error.message()};
    }
    // The lock stayed with the file moved aside: take the fresh one's.
    if (!instanceLock.Acquire(path))
        return {Outcome::Unavailable, problem + "; another instance of the game took the fresh store"};
    const std::string kept =
        salvaged.empty() ? "" : " with the " + std::to_string(salvaged.size()) + " entries it still held";
    Console::Warning("preferences store " + path + " is unreadable (" + problem + "); moved it to " + aside +
                     " and started a fresh store" + kept);
    Attempt attempt = TryOpen(path);
    if (attempt.outcome == Outcome::Ok)
        for (auto& [key, value] : salvaged)
            Store(key, std::move(value));
    return attempt;
}

// The values of a file this session must not write, kept in memory; false when the
// file cannot be read either.
bool LoadWithoutWriting(const std::string& path) {
    Rows rows = ReadWithoutWriting(path);
    if (rows.attempt.outcome != Outcome::Ok)
        return false;
    TryOpen(":memory:");
    values = std::move(rows.values);
    ReportIgnored(path, rows.ignored);
    return true;
}

bool OpenReadOnly(const std::string& path, const std::string& reason) {
    if (!LoadWithoutWriting(path))
        return false;
    Console::Warning("preferences store " + path + " cannot be written (" + reason +
                     "); its progress is loaded, but this session's progress will not be saved");
    return true;
}

bool LoadDetached(const std::string& path, const std::string& reason) {
    if (!LoadWithoutWriting(path))
        return false;
    detachedPath = path;
    lastReattach = std::chrono::steady_clock::now();
    Console::Warning("preferences store " + path + " cannot be written (" + reason +
                     "); its progress is loaded, and this session's is kept until it can be");
    return true;
}

// Opens the detached store for writing again, keeping memory's values of the keys changed
// meanwhile, and writes them; false (still detached) when it cannot be opened yet.
bool Reattach() {
    lastReattach = std::chrono::steady_clock::now();
    Values mine = std::move(values);
    CloseConnection();
    if (TryOpen(detachedPath).outcome != Outcome::Ok) {
        TryOpen(":memory:");
        values = std::move(mine);
        return false;
    }
    if (unsavedDeleteAll)
        values.clear();
    for (const std::string& key : unsaved) {
        if (const auto found = mine.find(key); found != mine.end())
            values.insert_or_assign(key, found->second);
        else
            values.erase(key);
    }
    Console::Warning("preferences store " + detachedPath + " can be written again: the progress of this " +
                     "session is saved");
    detachedPath.clear();
    persisted = true;
    Flush(true);
    return true;
}

template <class T> const T* Find(const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace

bool Prefs::Open(const std::string& path) {
    Close();
    opened = true;
    openedPath = path;
    // A directory that cannot be made shows up as the open failing.
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    std::string problem = "it is in use by another instance of the game";
    // The lock is on the database file itself: no other file's removal can lift it. (SQLite's
    // own locks are of another kind and do not meet it.)
    if (instanceLock.Acquire(path)) {
        Attempt attempt = TryOpen(path);
        if (attempt.outcome == Outcome::BadFile)
            attempt = MoveAsideAndRetry(path, attempt.problem);
        if (attempt.outcome == Outcome::Ok)
            return persisted = true;
        problem = attempt.problem;
        // This game holds the lock: the file is ours to write once the disk allows.
        if (Passing(attempt) && fs::exists(path, error) && LoadDetached(path, problem))
            return false;
    }
    if (fs::exists(path, error) && OpenReadOnly(path, problem))
        return false;
    Console::Warning("preferences store " + path + " cannot be used (" + problem +
                     "); preferences are kept in memory for this session");
    TryOpen(":memory:");
    return false;
}

void Prefs::Close() {
    if (!detachedPath.empty())
        Reattach();
    detachedPath.clear();
    persisted = false;
    opened = false;
    openedPath.clear();
    Flush(true);
    if (const size_t lost = unsaved.size() + (unsavedDeleteAll ? 1 : 0); lost > 0)
        Console::Warning("preferences store: " + std::to_string(lost) +
                         " changes could not be written and are lost");
    unsaved.clear();
    unsavedDeleteAll = false;
    behind = false;
    CloseConnection();
    values.clear();
    instanceLock.Release();
}

const std::string& Prefs::Path() {
    return openedPath;
}

std::string Prefs::DefaultPath(const std::string& dataDirOverride) {
    if (!dataDirOverride.empty())
        return (fs::path(dataDirOverride) / "throngs.db").string();
    // The data-directory convention ignores a relative XDG_DATA_HOME.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/')
        return (fs::path(dataHome) / "throngs" / "throngs.db").string();
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0')
        return (fs::path(home) / ".local" / "share" / "throngs" / "throngs.db").string();
    return "throngs.db";
}

sqlite3* Prefs::Database() {
    return db;
}

int Prefs::GetInt(const std::string& key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

void Prefs::SetInt(const std::string& key, int value) {
    Store(key, value);
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

void Prefs::SetFloat(const std::string& key, float value) {
    Store(key, value);
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : defaultValue;
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    Store(key, value);
}

bool Prefs::HasKey(const std::string& key) {
    return values.contains(key);
}

void Prefs::DeleteKey(const std::string& key) {
    values.erase(key);
    unsaved.insert(key);
    Flush(!behind);
}

void Prefs::DeleteAll() {
    values.clear();
    unsaved.clear();
    unsavedDeleteAll = true;
    Flush(!behind);
}

std::vector<Prefs::Entry> Prefs::Entries() {
    std::vector<Entry> entries;
    entries.reserve(values.size());
    for (const auto& [key, value] : values)
        entries.push_back({key, value});
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    return entries;
}

bool Prefs::Saving() {
    return persisted || !opened;
}

void Prefs::Save() {
    if (!detachedPath.empty())
        Reattach();
    if (!db)
        return;
    Flush(true);
    const int code = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Busy only means another connection is reading; the next call catches up.
    if (code != SQLITE_OK && code != SQLITE_BUSY)
        Console::Warning(std::string("preferences store: checkpoint failed: ") + sqlite3_errmsg(db));
}
