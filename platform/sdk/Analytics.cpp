/*
 * Formats an event's time and properties, inserts them as one row if the preferences store has a
 * database, and then echoes the event. Store readies the table before each insert and binds the
 * texts to a prepared statement. SQLite failures end as console warnings, so the calling game code
 * carries on without an error to handle.
 */
#include "platform/sdk/Analytics.h"

#include "platform/core/Console.h"
#include "platform/core/UtcClock.h"
#include "platform/prefs/Prefs.h"
#include <memory>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

namespace {

using StatementPtr = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// The table is made again whenever it is missing: the store may have been reopened on
// another file since the last event.
bool EnsureTable(sqlite3* db) {
    const char* sql = "CREATE TABLE IF NOT EXISTS events(id INTEGER PRIMARY KEY, time TEXT, name TEXT, "
                      "properties TEXT)";
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
        return true;
    Console::Warning(std::string("analytics: cannot create the events table: ") + sqlite3_errmsg(db));
    return false;
}

std::string ToJson(const EventProperties& properties) {
    nlohmann::json object = nlohmann::json::object();
    for (const auto& [key, value] : properties)
        std::visit([&object, &key](const auto& v) { object[key] = v; }, value);
    // A text that is not valid UTF-8 must not cost the event.
    return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void BindText(sqlite3_stmt* statement, int index, const std::string& text) {
    // SQLITE_STATIC means SQLite keeps the pointer without copying, so the text must outlive the
    // statement's use. Store's strings belong to its caller and do.
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void Store(sqlite3* db, const std::string& time, const std::string& name, const std::string& properties) {
    if (!EnsureTable(db))
        return;
    sqlite3_stmt* raw = nullptr;
    const int code = sqlite3_prepare_v2(db, "INSERT INTO events(time, name, properties) VALUES(?1, ?2, ?3)",
                                        -1, &raw, nullptr);
    // Takes ownership before the result is checked; after a failed prepare the pointer is null and
    // the deleter is not run.
    const StatementPtr insert(raw, sqlite3_finalize);
    if (code == SQLITE_OK) {
        BindText(raw, 1, time);
        BindText(raw, 2, name);
        BindText(raw, 3, properties);
    }
    // An INSERT yields no rows, so success here is SQLITE_DONE, not SQLITE_OK. The error text is
    // read before the statement is finalized.
    if (code != SQLITE_OK || sqlite3_step(raw) != SQLITE_DONE)
        Console::Warning("analytics: could not store the event \"" + name + "\": " + sqlite3_errmsg(db));
}

} // namespace

void Analytics::Initialize() {
    if (sqlite3* db = Prefs::Database(); db && EnsureTable(db))
        Console::Log("analytics: initialised");
}

void Analytics::TrackEvent(const std::string& name, const EventProperties& properties) {
    // Taken once, so the stored row and the echoed line carry the same time.
    const std::string time = UtcClock::ToIso8601(UtcClock::Now());
    const std::string json = ToJson(properties);
    if (sqlite3* db = Prefs::Database())
        Store(db, time, name, json);
    Console::Log("analytics: " + time + " " + name + " " + json);
}
