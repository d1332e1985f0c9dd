#include "platform/prefs/Prefs.h"

#include "platform/core/Console.h"
#include <bit>
#include <cfloat>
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
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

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
        std::string pattern = (fs::temp_directory_path() / "throngs-prefs-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        path = dir / "throngs.db";
        Console::SetSink([this](Console::Level level, std::string_view line) {
            if (level == Console::Level::Warning)
                warnings.emplace_back(line);
        });
    }

    void TearDown() override {
        Prefs::Close();
        Console::SetSink({});
        fs::remove_all(dir);
    }

    void Reopen() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(path.string()));
    }

    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("throngs.db.corrupt-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
                found.push_back(entry.path());
        }
        return found;
    }

    fs::path dir;
    fs::path path;
    std::vector<std::string> warnings;
};

TEST_F(PrefsTest, ValuesSurviveCloseAndOpen) {
    path = dir / "nested" / "data" / "throngs.db";
    ASSERT_TRUE(Prefs::Open(path.string()));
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
    Prefs::SetInt("retyped", 3);
    Prefs::SetString("retyped", "three");
    const std::vector<TypedRead> reads{
        {"int", 7, -1.5f, "none"},
        {"float", -1, 2.5f, "none"},
        {"string", -1, -1.5f, "12"},
        {"retyped", -1, -1.5f, "three"},
    };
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
    const std::vector<std::string> texts{
        "'; DROP TABLE prefs; --", "a\"b'c", "?1", "", std::string("with\0nul", 8), "ключ 열쇠",
    };
    ASSERT_TRUE(Prefs::Open(path.string()));
    for (size_t i = 0; i < texts.size(); ++i)
        Prefs::SetString(texts[i], texts[(i + 1) % texts.size()]);

    Reopen();
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(Prefs::GetString(texts[i], "absent"), texts[(i + 1) % texts.size()]) << texts[i];
    EXPECT_EQ(CountRows(Prefs::Database(), "prefs"), static_cast<int>(texts.size()));
}

struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
};

void FillWithGarbage(const fs::path& path) {
    std::string garbage;
    for (int i = 0; i < 5000; ++i)
        garbage += static_cast<char>((i * 131 + 7) % 256);
    WriteBytes(path, garbage);
    WriteBytes(path.string() + "-wal", garbage.substr(0, 300));
}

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
    const bool hadLog = fs::exists(path.string() + "-wal");

    EXPECT_TRUE(Prefs::Open(path.string()));
    EXPECT_FALSE(Prefs::HasKey("key0"));
    const std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadBytes(aside[0]), damaged);
    EXPECT_EQ(fs::exists(aside[0].string() + "-wal"), hadLog);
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

TEST_F(PrefsTest, TwoDamagedFilesInARowAreBothKept) {
    for (const char* bytes : {"first garbage, long enough to be no database at all",
                              "second garbage, long enough to be no database at all"}) {
        Prefs::Close();
        WriteBytes(path, bytes);
        EXPECT_TRUE(Prefs::Open(path.string()));
    }
    EXPECT_EQ(AsideFiles().size(), 2u);
}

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
    EXPECT_NE(Prefs::Database(), nullptr);
    EXPECT_EQ(ReadBytes(blocker), "not a directory");
}

TEST_F(PrefsTest, AKilledProcessLosesNothingItHadSet) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        Prefs::Open(path.string());
        Prefs::SetInt("PLAYER_PREFS_XP", 120);
        Prefs::SetString("PLAYER_PREFS_PLAYER_NAME", "Runner");
        Prefs::SetFloat("volume", 0.25f);
        Prefs::DeleteKey("volume");
        Prefs::SetFloat("volume", 0.75f);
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
    fs::copy_file(path, copy);
    Prefs::Close();

    ASSERT_TRUE(Prefs::Open(copy.string()));
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_BEST_SCORE"), 12);
}

TEST_F(PrefsTest, WithoutAStoreValuesLiveInMemoryOnly) {
    Prefs::SetInt("PLAYER_PREFS_XP", 4);
    EXPECT_EQ(Prefs::GetInt("PLAYER_PREFS_XP"), 4);
    EXPECT_EQ(Prefs::Database(), nullptr);
    Prefs::Save();
    ASSERT_TRUE(Prefs::Open(path.string()));
    EXPECT_FALSE(Prefs::HasKey("PLAYER_PREFS_XP"));
}

struct PathCase {
    const char* dataDirOverride;
    const char* xdgDataHome; // null: unset
    const char* home;        // null: unset
    const char* expected;
};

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
