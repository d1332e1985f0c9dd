#pragma once
#include <nlohmann/json.hpp>
#include <sqlite3.h>
#include <string>
#include <vector>

struct EventRow {
    std::string time;
    std::string name;
    nlohmann::json properties;
};

// The events table of the database at path, in insertion order, read through a
// connection of its own as another program would.
inline std::vector<EventRow> ReadEventRows(const std::string& path) {
    std::vector<EventRow> rows;
    sqlite3* db = nullptr;
    sqlite3_stmt* select = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(db, "SELECT time, name, properties FROM events ORDER BY id", -1, &select,
                           nullptr) == SQLITE_OK) {
        const auto text = [select](int column) {
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(select, column));
            return value ? std::string(value) : std::string();
        };
        while (sqlite3_step(select) == SQLITE_ROW)
            rows.push_back({text(0), text(1), nlohmann::json::parse(text(2), nullptr, false)});
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}
