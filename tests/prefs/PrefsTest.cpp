/*
 * Checks that the store gives back what was set, across closing, kills, damaged files, locks and
 * read-only places. PrefsTest gives each test its own folder and gathers console warnings, so a
 * test can check both the values and what was reported; Reopen closes and opens the store, so that
 * what is read next comes from the file. Prefs is static and shared by the tests, so TearDown must
 * close it. Where a second user of the file is needed, it is a plain SQLite connection, an
 * InstanceLock or a forked child.
 */
#include "platform/prefs/Prefs.h"
#include "platform/prefs/InstanceLock.h"

#include "platform/core/Console.h"
#include "tests/core/TempFolder.h"
#include <bit>
#include <cfloat>
#include <chrono>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <sqlite3.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs SQL on a file of our own, outside the store.
void ExecOn(const fs::path& path, const std::string& sql) {
    // A failed ASSERT here leaves only this helper; the calling test goes on.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Gives -1 when the table is missing: prepare then leaves the statement null, step on null returns
// an error code and finalize on null does nothing. The table name is pasted into the SQL, so pass
// only fixed names.
int CountRows(sqlite3* db, const std::string& table) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, ("SELECT count(*) FROM " + table).c_str(), -1, &statement, nullptr);
    const int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    return count;
}

class PrefsTest : public testing::Test {
protected:
    void SetUp() override {
        // Keeps only the warnings, in order. The sink captures this, so TearDown must take it away
        // before the fixture is gone.
        Console::SetSink([this](Console::Level level, std::string_view line) {
            if (level == Console::Level::Warning)
                warnings.emplace_back(line);
        });
    }

    void TearDown() override {
        Prefs::Close();
        Console::SetSink({});
    }

    // Values read after this come from the file, not from memory. A failed ASSERT ends only this
    // function.
    void Reopen() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(path.string()));
    }

    // Finds the databases moved aside as damaged. Their -wal and -shm companions are left out, so
    // each moved store counts once.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("throngs.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
                found.push_back(entry.path());
        }
        return found;
    }

    // The order matters: dir refers into scratch and path is built from dir, and members are
    // initialised from top to bottom.
    const TempFolder scratch{"throngs-prefs"};
    const fs::path& dir = scratch.path();
    fs::path path = dir / "throngs.db";
    std::vector<std::string> warnings;
};

TEST_F(PrefsTest, ValuesSurviveCloseAndOpen) {
    // Neither folder exists yet, so Open has to make both.
    path = dir / "nested" / "data" / "throngs.db";
    ASSERT_TRUE(Prefs::Open(path.string()));
    // Chosen for what a lossy round trip would change: the sign of zero, the smallest subnormal
    // (1e-45f), the largest float, infinity, and fractions with no exact binary form.
    const std::vector<float> floats{0.1f, -0.0f, 1e-45f, FLT_MAX, -INFINITY, 3.0f, 1.0f / 3.0f};
    for (size_t i = 0; i < floats.size(); ++i)
        Prefs::SetFloat("float" + std::to_string(i), floats[i]);
    Prefs::SetFloat("nan", NAN);
    Prefs::SetInt("PLAYER_PREFS_XP", 1234);
    Prefs::SetInt("HistoryScore1", -1);
    Prefs::SetInt("max", INT_MAX);
    Prefs::SetInt("min", INT_MIN);
    Prefs::SetString("PLAYER_PREFS_PLAYER_NAME", "Ünïcode 名前");
    Prefs::SetString("empty", "");

    Reopen();
    // Compares the bits because -0.0f == 0.0f is true: only the bits tell a lost sign.
    for (size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(Prefs::GetFloat("float" + std::to_string(i))),
                  std::bit_cast<uint32_t>(floats[i]))
            << floats[i];
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_XP"), 1234);
    EXPECT_EQ(Prefs::GetInt("HistoryScore1"), -1);
    EXPECT_EQ(Prefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(Prefs::GetString("PLAYER_PREFS_PLAYER_NAME"), "Ünïcode 名前");
    EXPECT_TRUE(Prefs::HasKey("empty"));
    EXPECT_EQ(Prefs::GetString("empty", "x"), "");
    EXPECT_TRUE(warnings.empty());
}

TEST_F(PrefsTest, AbsentKeysGiveTheDefaults) {
    ASSERT_TRUE(Prefs::Open(path.string()));
    EXPECT_FALSE(Prefs::HasKey("PLAYER_PREFS_XP"));
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_XP"), 0);
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_VIBRATION", 1), 1);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.0f);
    EXPECT_EQ(Prefs::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::GetString("PLAYER_PREFS_SKIN_ID"), "");
    EXPECT_EQ(Prefs::GetString("PLAYER_PREFS_SKIN_ID", "DEFAULT_1"), "DEFAULT_1");
}

struct TypedRead {
    const char* key;
    int asInt;
    float asFloat;
    std::string asString;
};

// Each read names a default of -1 / -1.5 / "none"; only the stored type gives its value.
TEST_F(PrefsTest, ReadingAnotherTypeGivesTheDefault) {
    ASSERT_TRUE(Prefs::Open(path.string()));
    Prefs::SetInt("int", 7);
    Prefs::SetFloat("float", 2.5f);
    Prefs::SetString("string", "12");
    // Set twice with different types: the second replaces the first, so the int read gives -1 and
    // not the old 3.
    Prefs::SetInt("retyped", 3);
    Prefs::SetString("retyped", "three");
    const std::vector<TypedRead> reads{
        {"int", 7, -1.5f, "none"},
        {"float", -1, 2.5f, "none"},
        {"string", -1, -1.5f, "12"},
        {"retyped", -1, -1.5f, "three"},
    };
    // The first round reads from the open store, the second from the file, which must have kept
    // the type beside the value: the string 12 must not turn into an int.
    for (const bool reopened : {false, true}) {
        if (reopened)
            Reopen();
        for (const TypedRead& read : reads) {
            SCOPED_TRACE(std::string(read.key) + (reopened ? " after reopening" : ""));
            EXPECT_TRUE(Prefs::HasKey(read.key));
            EXPECT_EQ(Prefs::GetInt(read.key, -1), read.asInt);
            EXPECT_EQ(Prefs::GetFloat(read.key, -1.5f), read.asFloat);
            EXPECT_EQ(Prefs::GetString(read.key, "none"), read.asString);
        }
    }
}

TEST_F(PrefsTest, DeletionsAreStoredAndOtherTablesKept) {
    ASSERT_TRUE(Prefs::Open(path.string()));
    // Another table in the same file, made through the store's own connection, to show that
    // DeleteAll empties prefs and nothing else.
    ASSERT_EQ(
        sqlite3_exec(Prefs::Database(),
                     "CREATE TABLE events(id INTEGER PRIMARY KEY, time TEXT, name TEXT, properties TEXT);"
                     "INSERT INTO events(time, name, properties) VALUES('t', 'Rank Up', '{}')",
                     nullptr, nullptr, nullptr),
        SQLITE_OK);
    Prefs::SetString("first_launch", "yes");
    Prefs::SetInt("Kill", 3);
    Prefs::SetInt("Minions", 40);
    Prefs::DeleteKey("first_launch");
    Prefs::DeleteKey("never-set");
    EXPECT_FALSE(Prefs::HasKey("first_launch"));

    Reopen();
    EXPECT_FALSE(Prefs::HasKey("first_launch"));
    EXPECT_EQ(Prefs::GetInt("Kill"), 3);
    // Called after a reopen, so the rows it must remove are in the file, including Minions, which
    // this session has not read.
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("Kill"));

    Reopen();
    EXPECT_FALSE(Prefs::HasKey("Kill"));
    EXPECT_FALSE(Prefs::HasKey("Minions"));
    EXPECT_EQ(CountRows(Prefs::Database(), "prefs"), 0);
    EXPECT_EQ(CountRows(Prefs::Database(), "events"), 1);
}

// Keys and values come from players (names) and content: they must stay data.
TEST_F(PrefsTest, KeysAndValuesAreKeptAsData) {
    // Quotes, a placeholder and SQL would do damage if pasted into a statement. The length 8 keeps
    // the part behind the NUL, which a plain literal would lose.
    const std::vector<std::string> texts{
        "'; DROP TABLE prefs; --", "a\"b'c", "?1", "", std::string("with\0nul", 8), "ключ 열쇠",
    };
    ASSERT_TRUE(Prefs::Open(path.string()));
    // Each text is a key and also the value of the one before it: key 0 holds text 1, and the
    // last, key 5, holds text 0.
    for (size_t i = 0; i < texts.size(); ++i)
        Prefs::SetString(texts[i], texts[(i + 1) % texts.size()]);

    Reopen();
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(Prefs::GetString(texts[i], "absent"), texts[(i + 1) % texts.size()]) << texts[i];
    EXPECT_EQ(CountRows(Prefs::Database(), "prefs"), static_cast<int>(texts.size()));
}

// One way to spoil the file; apply runs before the store first opens and leaves its result at the
// given path.
struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
};

// The bytes are the same on each run: 7, 138, 13 and so on. The short -wal beside the file shows
// whether the log is moved along with its database.
void FillWithGarbage(const fs::path& path) {
    std::string garbage;
    for (int i = 0; i < 5000; ++i)
        garbage += static_cast<char>((i * 131 + 7) % 256);
    WriteBytes(path, garbage);
    WriteBytes(path.string() + "-wal", garbage.substr(0, 300));
}

// Makes a real database and then ruins its middle. SQLite's default page is 4096 bytes, so offset
// 2 * 4096 is the third page: pages 3 to 5 are overwritten, while page 1 with the header stays,
// and the file still looks like a database until its rows are read.
void DamagePages(const fs::path& path) {
    std::string rows;
    for (int i = 0; i < 300; ++i)
        rows += "INSERT INTO prefs VALUES('key" + std::to_string(i) + "', 'string', '" +
                std::string(200, 'v') + "');";
    ExecOn(path, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);" + rows);
    std::string bytes = ReadBytes(path);
    ASSERT_GT(bytes.size(), 5u * 4096);
    bytes.replace(2 * 4096, 3 * 4096, 3 * 4096, '\xAA');
    WriteBytes(path, bytes);
}

void WriteOtherSchema(const fs::path& path) {
    ExecOn(path, "CREATE TABLE prefs(name TEXT); INSERT INTO prefs VALUES('x')");
}

class PrefsDamageTest : public PrefsTest, public testing::WithParamInterface<Damage> {};

TEST_P(PrefsDamageTest, TheFileIsMovedAsideIntactAndAFreshStoreStarts) {
    GetParam().apply(path);
    const std::string damaged = ReadBytes(path);
    // True for Garbage, the one damage here that writes a log.
    const bool hadLog = fs::exists(path.string() + "-wal");

    EXPECT_TRUE(Prefs::Open(path.string()));
    EXPECT_FALSE(Prefs::HasKey("key0"));
    const std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), damaged);
    EXPECT_EQ(fs::exists(aside[0].string() + "-wal"), hadLog);
    // One warning, naming both the old place and the new one, so the user can find the file.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(path.string()), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(aside[0].string()), std::string::npos) << warnings[0];

    Prefs::SetInt("PLAYER_PREFS_XP", 5);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_XP"), 5);
    EXPECT_EQ(warnings.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(PrefsDamages, PrefsDamageTest,
                         testing::Values(Damage{"Garbage", FillWithGarbage},
                                         Damage{"DamagedPages", DamagePages},
                                         Damage{"OtherSchema", WriteOtherSchema}),
                         [](const testing::TestParamInfo<Damage>& info) { return info.param.name; });

// Damage in the analytics table costs the events, not the player's progress.
TEST_F(PrefsTest, ReadablePrefsOfADamagedFileAreKept) {
    // About 80 KB of events, to put many pages between the prefs rows, written first, and the end
    // of the file, which is then overwritten.
    std::string events;
    for (int i = 0; i < 400; ++i)
        events += "INSERT INTO events(time, name, properties) VALUES('t', 'Game Finished', '" +
                  std::string(200, 'p') + "');";
    ExecOn(path, "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
                 "INSERT INTO prefs VALUES('PLAYER_PREFS_XP', 'int', 40), ('volume', 'float', 0.5),"
                 "('PLAYER_PREFS_PLAYER_NAME', 'string', 'Ana');"
                 "CREATE TABLE events(id INTEGER PRIMARY KEY, time TEXT, name TEXT, properties TEXT);"
                 "BEGIN;" +
                     events + "COMMIT;");
    std::string bytes = ReadBytes(path);
    ASSERT_GT(bytes.size(), 20u * 4096);
    // The last pages hold the newest events only.
    bytes.replace(bytes.size() - 3 * 4096, 3 * 4096, 3 * 4096, '\xAA');
    WriteBytes(path, bytes);

    EXPECT_TRUE(Prefs::Open(path.string()));
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_XP"), 40);
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Prefs::GetString("PLAYER_PREFS_PLAYER_NAME"), "Ana");
    const std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), bytes);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("3 entries"), std::string::npos) << warnings[0];

    Reopen();
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_XP"), 40);
    EXPECT_EQ(Prefs::GetString("PLAYER_PREFS_PLAYER_NAME"), "Ana");
    EXPECT_EQ(warnings.size(), 1u);
}

struct ForeignTable {
    const char* name;
    std::string sql; // the table and its rows
    bool keepsName;  // whether it holds a name the store can read
};

constexpr const char* kName = "INSERT INTO prefs VALUES('PLAYER_PREFS_PLAYER_NAME', 'string', 'Ana');";

// Tables the store could not write as it expects, though they have our three columns.
class PrefsForeignTableTest : public PrefsTest, public testing::WithParamInterface<ForeignTable> {};

TEST_P(PrefsForeignTableTest, IsTreatedAsDamageAndItsRowsKept) {
    ExecOn(path, GetParam().sql);

    EXPECT_TRUE(Prefs::Open(path.string()));
    EXPECT_EQ(Prefs::GetString("PLAYER_PREFS_PLAYER_NAME"), GetParam().keepsName ? "Ana" : "");
    EXPECT_EQ(AsideFiles().size(), 1u);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("moved it to"), std::string::npos) << warnings[0];

    // Each write is one that some of these tables would not take: an int in a TEXT column becomes
    // text, SQLite stores NaN as NULL against NOT NULL, a second Ana breaks UNIQUE, the int type
    // breaks the CHECK, and the trigger refuses each insert. They succeed only in a fresh table.
    Prefs::SetInt("PLAYER_PREFS_XP", 5);
    Prefs::SetFloat("nan", NAN);
    Prefs::SetString("PLAYER_PREFS_SKIN_ID", "Ana");
    Prefs::SetString("PLAYER_PREFS_SKIN_ID", "Bo");
    Reopen();
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_XP"), 5);
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    EXPECT_EQ(Prefs::GetString("PLAYER_PREFS_SKIN_ID"), "Bo");
    EXPECT_EQ(warnings.size(), 1u) << warnings.back();
}

INSTANTIATE_TEST_SUITE_P(
    PrefsTables, PrefsForeignTableTest,
    testing::Values(
        ForeignTable{"IntegerKey",
                     "CREATE TABLE prefs(key INTEGER PRIMARY KEY, type TEXT NOT NULL, value);"
                     "INSERT INTO prefs VALUES(7, 'int', 3)",
                     false},
        ForeignTable{"TextValue",
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT);" +
                         std::string(kName),
                     true},
        ForeignTable{"ValueNotNull",
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value NOT NULL);" +
                         std::string(kName),
                     true},
        ForeignTable{"UniqueValue",
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value UNIQUE);" +
                         std::string(kName),
                     true},
        ForeignTable{"Check",
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL CHECK(type = "
                     "'string'), value);" +
                         std::string(kName),
                     true},
        ForeignTable{"Trigger",
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);" +
                         std::string(kName) +
                         "CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'no'); END",
                     true}),
    [](const testing::TestParamInfo<ForeignTable>& info) { return info.param.name; });

// The second move must not land on the first file's name, though both may happen within moments.
TEST_F(PrefsTest, TwoDamagedFilesInARowAreBothKept) {
    for (const char* bytes : {"first garbage, long enough to be no database at all",
                              "second garbage, long enough to be no database at all"}) {
        Prefs::Close();
        WriteBytes(path, bytes);
        EXPECT_TRUE(Prefs::Open(path.string()));
    }
    EXPECT_EQ(AsideFiles().size(), 2u);
}

// Five rows don't fit: bool is no known type, x is no integer, 1099511627776 is 2^40 and beyond
// int, 1e300 is beyond float, and the last is a blob. They are skipped with one warning, and since
// the table itself is sound the file is not moved aside.
TEST_F(PrefsTest, UnreadableEntriesAreIgnoredAndLeftInTheFile) {
    ExecOn(path,
           "CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT NOT NULL, value);"
           "INSERT INTO prefs VALUES('good', 'int', 3), ('bool', 'bool', 1), ('text as int', 'int', 'x'),"
           "('too big', 'int', 1099511627776), ('too far', 'float', 1e300), ('blob', 'string', x'00')");
    ASSERT_TRUE(Prefs::Open(path.string()));
    EXPECT_EQ(Prefs::GetInt("good"), 3);
    for (const char* key : {"bool", "text as int", "too big", "too far", "blob"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("5"), std::string::npos) << warnings[0];
    EXPECT_EQ(CountRows(Prefs::Database(), "prefs"), 6);
    EXPECT_TRUE(AsideFiles().empty());
}

TEST_F(PrefsTest, AnUnusableLocationKeepsTheStoreInMemory) {
    // A regular file where the data directory should be: no directory can be made there.
    const fs::path blocker = dir / "blocker";
    WriteBytes(blocker, "not a directory");
    const fs::path unusable = blocker / "throngs.db";

    EXPECT_FALSE(Prefs::Open(unusable.string()));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(unusable.string()), std::string::npos) << warnings[0];
    Prefs::SetInt("PLAYER_PREFS_XP", 9);
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_XP"), 9);
    // There is still a database to use, unlike before any Open, when Database gives null.
    EXPECT_NE(Prefs::Database(), nullptr);
    EXPECT_EQ(ReadBytes(blocker), "not a directory");
}

struct ReadOnlyPlace {
    const char* name;
    fs::perms folder;
    fs::perms file;
};

class PrefsReadOnlyTest : public PrefsTest, public testing::WithParamInterface<ReadOnlyPlace> {
protected:
    // Opens the store in a child process as an ordinary user (root writes any file),
    // reads the experience, sets another and closes; gives "<opened>|<experience>|" and
    // its warnings, one a line.
    std::string OpenAsAnotherUser() {
        // The child writes its report here and the parent reads it, since the child's memory is a
        // copy and its warnings would be lost with it.
        int report[2];
        EXPECT_EQ(pipe(report), 0);
        // The store must be closed by now, as a fork would otherwise share its open files with the
        // child.
        const pid_t child = fork();
        if (child == 0) {
            close(report[0]);
            // The group goes first: once the user is no longer root, setgid would fail. Code 2
            // tells the parent that the switch did not work.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(2);
            const bool opened = Prefs::Open(path.string());
            std::string line = std::string(opened ? "1" : "0") + "|" +
                               std::to_string(Prefs::GetInt("PLAYER_PREFS_XP")) + "|";
            Prefs::SetInt("PLAYER_PREFS_XP", 50);
            Prefs::Close();
            for (const std::string& warning : warnings)
                line += warning + "\n";
            // _exit, because a normal exit would run the test program's own cleanup a second time
            // in the child.
            _exit(write(report[1], line.data(), line.size()) == static_cast<ssize_t>(line.size()) ? 0 : 1);
        }
        // Without this the read loop would never see the end of the pipe, as the parent itself
        // would hold a write end.
        close(report[1]);
        std::string line;
        char buffer[512];
        // Reads to the end before waiting for the child: a child blocked on a full pipe would
        // never exit.
        for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;)
            line.append(buffer, static_cast<size_t>(n));
        close(report[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status)) << status;
        return WEXITSTATUS(status) == 2 ? "no ordinary user" : line;
    }
};

TEST_P(PrefsReadOnlyTest, IsLoadedPlayedWithAndLeftAlone) {
    ASSERT_TRUE(Prefs::Open(path.string()));
    Prefs::SetInt("PLAYER_PREFS_XP", 40);
    Prefs::Close();
    const std::string before = ReadBytes(path);
    fs::permissions(path, GetParam().file);
    fs::permissions(dir, GetParam().folder);

    const std::string report = OpenAsAnotherUser();
    fs::permissions(dir, fs::perms::owner_all);
    if (report == "no ordinary user")
        GTEST_SKIP() << "cannot run as an ordinary user here";
    // The search starts at 2 to skip the first bar: in 0|40| it finds the bar at 4, so the first
    // five characters are compared. They say that Open gave false and that 40 was loaded all the
    // same.
    EXPECT_EQ(report.substr(0, report.find('|', 2) + 1), "0|40|") << report;
    EXPECT_NE(report.find("will not be saved"), std::string::npos) << report;
    // The first line break is also the last character, so there is exactly one line.
    EXPECT_EQ(report.find('\n'), report.size() - 1) << "one warning only: " << report;
    EXPECT_EQ(ReadBytes(path), before);
}

// Once the child has dropped root it falls under the others bits: File and Both deny it writing
// the file, Folder and Both making files beside it.
INSTANTIATE_TEST_SUITE_P(
    PrefsReadOnly, PrefsReadOnlyTest,
    testing::Values(ReadOnlyPlace{"File", fs::perms::all, fs::perms::owner_read | fs::perms::others_read},
                    ReadOnlyPlace{"Folder",
                                  fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec,
                                  fs::perms::all},
                    ReadOnlyPlace{"Both",
                                  fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec,
                                  fs::perms::owner_read | fs::perms::others_read}),
    [](const testing::TestParamInfo<ReadOnlyPlace>& info) { return info.param.name; });

// Another program (a database shell) writing the file holds its lock for a moment.
TEST_F(PrefsTest, AWriteWaitsForAnotherProgramsLock) {
    ASSERT_TRUE(Prefs::Open(path.string()));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once and holds it until COMMIT, so the store's
    // SetInt meets a locked file.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE; INSERT INTO prefs VALUES('Kill', 'int', 3)", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    Prefs::SetInt("GamePlayed", 12);
    release.join();
    sqlite3_close(other);

    EXPECT_TRUE(warnings.empty()) << warnings.front();
    Reopen();
    EXPECT_EQ(Prefs::GetInt("GamePlayed"), 12);
    EXPECT_EQ(Prefs::GetInt("Kill"), 3);
}

TEST_F(PrefsTest, WritesBlockedForLongAreKeptAndWrittenLater) {
    ASSERT_TRUE(Prefs::Open(path.string()));
    Prefs::SetInt("Deleted", 1);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // Nobody lets go of this lock until the ROLLBACK, so the three changes below can't be written
    // when made.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    Prefs::SetInt("GamePlayed", 12);
    Prefs::SetString("PLAYER_PREFS_PLAYER_NAME", "Ana");
    Prefs::DeleteKey("Deleted");
    // One warning for three blocked changes, not one for each.
    EXPECT_EQ(warnings.size(), 1u);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // With the lock gone, closing writes what was held back, the deletion included.
    Reopen();
    EXPECT_EQ(Prefs::GetInt("GamePlayed"), 12);
    EXPECT_EQ(Prefs::GetString("PLAYER_PREFS_PLAYER_NAME"), "Ana");
    EXPECT_FALSE(Prefs::HasKey("Deleted"));
    EXPECT_EQ(warnings.size(), 1u);
}

// A second game on the same folder shows the progress but leaves the first game's file
// to the first game.
TEST_F(PrefsTest, ASecondInstanceLoadsTheStoreButNeverWritesIt) {
    // Two pipes set the order: the child reports when it has opened and set its values, and then
    // waits for the parent before it goes on. No sleep is needed.
    int toParent[2];
    int toChild[2];
    ASSERT_EQ(pipe(toParent), 0);
    ASSERT_EQ(pipe(toChild), 0);
    // Forked before either process opens the store, so each has its own connection and lock.
    const pid_t first = fork();
    ASSERT_NE(first, -1);
    if (first == 0) {
        char go = 0;
        const bool opened = Prefs::Open(path.string());
        Prefs::SetInt("PLAYER_PREFS_XP", 40);
        Prefs::SetInt("GamePlayed", 1);
        const bool told = write(toParent[1], "r", 1) == 1;
        const bool answered = read(toChild[0], &go, 1) == 1;
        // Set after the second instance has come and gone: the 2 at the end shows that the first
        // could still write.
        Prefs::SetInt("GamePlayed", 2);
        Prefs::Close();
        _exit(opened && told && answered ? 0 : 1);
    }
    char ready = 0;
    ASSERT_EQ(read(toParent[0], &ready, 1), 1);

    EXPECT_FALSE(Prefs::Open(path.string()));
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_XP"), 40);
    EXPECT_EQ(Prefs::GetInt("GamePlayed"), 1);
    // No assertion may return before the first instance is let go.
    const std::string warning = warnings.size() == 1 ? warnings[0] : testing::PrintToString(warnings);
    EXPECT_NE(warning.find("another instance"), std::string::npos) << warning;
    EXPECT_NE(warning.find("will not be saved"), std::string::npos) << warning;
    Prefs::SetInt("GamePlayed", 7);
    Prefs::SetInt("PLAYER_PREFS_XP", 90);
    Prefs::DeleteAll();
    Prefs::Close();

    // Lets the child finish; the wait below then makes sure that it has closed the store before
    // the parent reopens it.
    EXPECT_EQ(write(toChild[1], "g", 1), 1);
    int status = 0;
    ASSERT_EQ(waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    for (const int fd : {toParent[0], toParent[1], toChild[0], toChild[1]})
        close(fd);

    Reopen();
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_XP"), 40);
    EXPECT_EQ(Prefs::GetInt("GamePlayed"), 2);
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(PrefsTest, AKilledProcessLosesNothingItHadSet) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Prefs::Open(path.string());
        Prefs::SetInt("PLAYER_PREFS_XP", 120);
        Prefs::SetString("PLAYER_PREFS_PLAYER_NAME", "Runner");
        Prefs::SetFloat("volume", 0.25f);
        // Deleted and set again, so the order of the changes matters too: 0.75 must win.
        Prefs::DeleteKey("volume");
        Prefs::SetFloat("volume", 0.75f);
        // SIGKILL can't be caught, so neither Close nor any destructor runs: what is found later
        // was written by the calls themselves.
        kill(getpid(), SIGKILL);
        _exit(0); // not reached
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    ASSERT_TRUE(Prefs::Open(path.string()));
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_XP"), 120);
    EXPECT_EQ(Prefs::GetString("PLAYER_PREFS_PLAYER_NAME"), "Runner");
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.75f);
    EXPECT_TRUE(warnings.empty());
}

// After Save the main file alone holds every value, without its write-ahead log.
TEST_F(PrefsTest, SaveBringsTheMainFileUpToDate) {
    ASSERT_TRUE(Prefs::Open(path.string()));
    Prefs::SetInt("PLAYER_PREFS_BEST_SCORE", 12);
    Prefs::Save();
    const fs::path copy = dir / "copy.db";
    // Only the main file is copied, while the store is open and its log may still exist; a value
    // left in the log would be missing from the copy.
    fs::copy_file(path, copy);
    Prefs::Close();

    ASSERT_TRUE(Prefs::Open(copy.string()));
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_BEST_SCORE"), 12);
}

// Before Open the calls work on memory alone, and Open then replaces those values with the file's,
// so the 4 is gone.
TEST_F(PrefsTest, WithoutAStoreValuesLiveInMemoryOnly) {
    Prefs::SetInt("PLAYER_PREFS_XP", 4);
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_XP"), 4);
    EXPECT_EQ(Prefs::Database(), nullptr);
    Prefs::Save();
    ASSERT_TRUE(Prefs::Open(path.string()));
    EXPECT_FALSE(Prefs::HasKey("PLAYER_PREFS_XP"));
}

// What a match recording keeps of the profile: every entry with its type, in key order.
TEST_F(PrefsTest, EntriesListEveryKeyWithItsTypeInKeyOrder) {
    ASSERT_TRUE(Prefs::Open(path.string()));
    Prefs::SetString("b", "name");
    Prefs::SetFloat("c", 0.5f);
    Prefs::SetInt("a", 3);
    Prefs::SetInt("c", 2); // a key set again takes its new type
    EXPECT_EQ(Prefs::Entries(), (std::vector<Prefs::Entry>{{"a", 3}, {"b", std::string("name")}, {"c", 2}}));
}

struct PathCase {
    const char* dataDirOverride;
    const char* xdgDataHome; // null: unset
    const char* home;        // null: unset
    const char* expected;
};

// The environment belongs to the whole process, so each test puts back what it changed for those
// that follow.
class PrefsDefaultPathTest : public testing::TestWithParam<PathCase> {
protected:
    void SetUp() override {
        savedXdg = Saved("XDG_DATA_HOME");
        savedHome = Saved("HOME");
    }
    void TearDown() override {
        Restore("XDG_DATA_HOME", savedXdg);
        Restore("HOME", savedHome);
    }

    static std::optional<std::string> Saved(const char* name) {
        // Copied into a string, since a later setenv may invalidate the pointer. An unset variable
        // gives nullopt, which is not the same as an empty one.
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    std::optional<std::string> savedXdg;
    std::optional<std::string> savedHome;
};

TEST_P(PrefsDefaultPathTest, FollowsOverrideThenDataHomeThenHome) {
    const PathCase& c = GetParam();
    Restore("XDG_DATA_HOME", c.xdgDataHome ? std::optional<std::string>(c.xdgDataHome) : std::nullopt);
    Restore("HOME", c.home ? std::optional<std::string>(c.home) : std::nullopt);
    EXPECT_EQ(Prefs::DefaultPath(c.dataDirOverride), c.expected);
}

// A relative XDG_DATA_HOME is passed over in favour of HOME, and with no folder known the file
// name alone is left, relative to the current folder.
INSTANTIATE_TEST_SUITE_P(
    PrefsPaths, PrefsDefaultPathTest,
    testing::Values(PathCase{"/tmp/run", "/xdg", "/home/p", "/tmp/run/throngs.db"},
                    PathCase{"rel", nullptr, nullptr, "rel/throngs.db"},
                    PathCase{"", "/xdg", "/home/p", "/xdg/throngs/throngs.db"},
                    PathCase{"", "", "/home/p", "/home/p/.local/share/throngs/throngs.db"},
                    PathCase{"", "relative/xdg", "/home/p", "/home/p/.local/share/throngs/throngs.db"},
                    PathCase{"", nullptr, "/home/p", "/home/p/.local/share/throngs/throngs.db"},
                    PathCase{"", nullptr, nullptr, "throngs.db"}));

} // namespace

// The store's lock lives on the database file: a game started while another holds it does
// not write, whatever became of any file beside it.
TEST_F(PrefsTest, AStoreHeldByAnotherGameStaysItsOwnWhateverFilesBesideItAreRemoved) {
    Reopen();
    Prefs::SetInt("PLAYER_PREFS_XP", 40);
    Prefs::Close();
    InstanceLock otherGame;
    ASSERT_TRUE(otherGame.Acquire(path.string()));
    // fs::remove gives false and no error for a file that isn't there, so either may be absent.
    for (const char* beside : {"throngs.lock", "throngs.db-shm"})
        fs::remove(dir / beside);
    // False means not saving, yet the values are loaded: 40 is read, and the 90 stays in memory.
    EXPECT_FALSE(Prefs::Open(path.string()));
    EXPECT_FALSE(Prefs::Saving());
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_XP"), 40);
    Prefs::SetInt("PLAYER_PREFS_XP", 90);
    Prefs::Close();
    // Before the Reopen, which asserts that the store can be opened for writing.
    otherGame.Release();
    Reopen();
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_XP"), 40);
}
