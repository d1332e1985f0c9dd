#include "platform/prefs/Prefs.h"

#include "platform/core/Console.h"
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <sqlite3.h>
#include <unordered_map>
#include <variant>

namespace {

namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;
using StatementPtr = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

enum class Outcome { Ok, BadFile, Unavailable };

struct Attempt {
    Outcome outcome;
    std::string problem;
};

sqlite3* db = nullptr;
StatementPtr upsertStatement(nullptr, sqlite3_finalize);
StatementPtr deleteStatement(nullptr, sqlite3_finalize);
StatementPtr deleteAllStatement(nullptr, sqlite3_finalize);
std::unordered_map<std::string, Value> values;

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
    return {OutcomeOf(code), connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code)};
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

// The first column of a one-row query.
Attempt QueryText(sqlite3* connection, const char* sql, std::string& text) {
    int code = SQLITE_OK;
    const StatementPtr query = Prepare(connection, sql, code);
    if (code == SQLITE_OK)
        code = sqlite3_step(query.get());
    if (code != SQLITE_ROW)
        return Failure(connection, code);
    text = ColumnText(query.get(), 0);
    return {Outcome::Ok, ""};
}

// A prefs table of another shape than ours makes the file not ours.
Attempt CheckSchema(sqlite3* connection) {
    std::string tables;
    Attempt attempt = QueryText(
        connection, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", tables);
    if (attempt.outcome != Outcome::Ok || tables == "0")
        return attempt;
    int code = SQLITE_OK;
    Prepare(connection, "SELECT key, type, value FROM prefs", code);
    if (code != SQLITE_OK)
        return {Outcome::BadFile, std::string("foreign table: ") + sqlite3_errmsg(connection)};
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

Attempt LoadRows(const std::string& path) {
    int code = SQLITE_OK;
    const StatementPtr select = Prepare(db, "SELECT key, type, value FROM prefs", code);
    if (code != SQLITE_OK)
        return Failure(db, code);
    int ignored = 0;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        std::optional<Value> value = RowValue(select.get());
        if (value && sqlite3_column_type(select.get(), 0) == SQLITE_TEXT)
            values.insert_or_assign(ColumnText(select.get(), 0), std::move(*value));
        else
            ++ignored;
    }
    if (code != SQLITE_DONE)
        return Failure(db, code);
    // Such rows stay in the file untouched; setting their key replaces them.
    if (ignored > 0)
        Console::Warning("preferences store " + path + ": ignored " + std::to_string(ignored) +
                         " entries of unknown type or with an unfit value");
    return {Outcome::Ok, ""};
}

Attempt PrepareStore(const std::string& path) {
    const char* setup = "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value)";
    if (const int code = sqlite3_exec(db, setup, nullptr, nullptr, nullptr); code != SQLITE_OK)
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
    Attempt attempt = code == SQLITE_OK ? PrepareStore(path) : Failure(db, code);
    if (attempt.outcome != Outcome::Ok) {
        CloseConnection();
        values.clear();
    }
    return attempt;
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

// Moves the unreadable file and its journal files aside, then starts a fresh store. A
// write-ahead log left behind would be replayed into the fresh file, so every move must
// succeed.
Attempt MoveAsideAndRetry(const std::string& path, const std::string& problem) {
    const std::string aside = AsidePath(path);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::error_code error;
        if (fs::exists(path + suffix, error))
            fs::rename(path + suffix, aside + suffix, error);
        if (error)
            return {Outcome::Unavailable, problem + "; it could not be moved aside: " + error.message()};
    }
    Console::Warning("preferences store " + path + " is unreadable (" + problem + "); moved it to " + aside +
                     " and started a fresh store");
    return TryOpen(path);
}

template <class T> const T* Find(const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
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

// Runs a bound write; a failure costs the durability of this change, never the game.
void RunWrite(sqlite3_stmt* statement, const std::string& what) {
    if (sqlite3_step(statement) != SQLITE_DONE)
        Console::Warning("preferences store: could not write " + what + ": " + sqlite3_errmsg(db));
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void Store(const std::string& key, Value value) {
    if (upsertStatement) {
        sqlite3_stmt* statement = upsertStatement.get();
        BindText(statement, 1, key);
        sqlite3_bind_text(statement, 2, TypeName(value), -1, SQLITE_STATIC);
        BindValue(statement, 3, value);
        RunWrite(statement, "\"" + key + "\"");
    }
    values.insert_or_assign(key, std::move(value));
}

} // namespace

bool Prefs::Open(const std::string& path) {
    Close();
    // A directory that cannot be made shows up as the open failing.
    std::error_code ignored;
    fs::create_directories(fs::path(path).parent_path(), ignored);
    Attempt attempt = TryOpen(path);
    if (attempt.outcome == Outcome::BadFile)
        attempt = MoveAsideAndRetry(path, attempt.problem);
    if (attempt.outcome == Outcome::Ok)
        return true;
    Console::Warning("preferences store " + path + " cannot be used (" + attempt.problem +
                     "); preferences are kept in memory for this session");
    TryOpen(":memory:");
    return false;
}

void Prefs::Close() {
    CloseConnection();
    values.clear();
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
    if (deleteStatement) {
        BindText(deleteStatement.get(), 1, key);
        RunWrite(deleteStatement.get(), "the deletion of \"" + key + "\"");
    }
    values.erase(key);
}

void Prefs::DeleteAll() {
    if (deleteAllStatement)
        RunWrite(deleteAllStatement.get(), "the deletion of every key");
    values.clear();
}

void Prefs::Save() {
    if (!db)
        return;
    const int code = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    // Busy only means another connection is reading; the next call catches up.
    if (code != SQLITE_OK && code != SQLITE_BUSY)
        Console::Warning(std::string("preferences store: checkpoint failed: ") + sqlite3_errmsg(db));
}
