#pragma once
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

// The player's key-value store: int, float and string values under string keys, kept in
// an SQLite database (table `prefs`) and served from memory. Every Set and Delete is
// written through at once, so a crash loses nothing already set; a write that finds the
// file locked waits a moment, and if it still cannot be made it is kept and written with
// the next one, Save or Close. Reading a key as another type than it was stored with
// gives the default. A store file that is not a readable database of ours is moved aside
// and a fresh one started with the entries that could still be read. One game writes a
// store at a time: while another holds its lock (on the database file itself), or when the file
// can be read but not written, the store is loaded and then lives in memory for the
// session; when the file is ours but cannot be written for now (a full disk), it is
// loaded, every change is kept in memory, and opening it is tried again every few seconds
// of writes, at Save and at Close, until the changes are written; when no file can be used
// at all, it starts empty in memory. Before Open and
// after Close the store is empty and keeps what is set in memory only. Main thread only.
class Prefs {
public:
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
        bool operator==(const Entry&) const = default;
    };

    // False when the store could not be kept at path and lives in memory instead.
    static bool Open(const std::string& path);
    static void Close();
    // The file the store was opened at (whether it could be kept there or not); empty
    // before Open and after Close.
    static const std::string& Path();
    // <dataDirOverride>/throngs.db, else the user's data directory.
    static std::string DefaultPath(const std::string& dataDirOverride);
    // The open connection, for the other tables of the same file; null when closed.
    // Valid until Close.
    static sqlite3* Database();

    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Every key with its value, in key order (what a match recording keeps of the profile).
    static std::vector<Entry> Entries();
    // Moves what the write-ahead log holds into the main file; cheap, call it freely. A
    // store that could not be written (a full disk) is tried again here.
    static void Save();
    // Whether changes reach the file now; false while an opened store keeps them in memory
    // only (another game holds it, it cannot be written, or the disk is full), which the
    // player should be told. True when no store was opened: nothing was asked to be kept.
    static bool Saving();
};
