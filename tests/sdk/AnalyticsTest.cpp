/*
 * Checks that a tracked event is in the store's events table as soon as TrackEvent returns, and
 * that it is also printed to the console. The fixture opens a temporary store, sorts console lines
 * into two lists by level and reads the table back through ReadEventRows, which uses a second,
 * read-only connection. Events and preferences share one database file, so closing or reopening
 * the store affects both, and some cases check that a preference survives what happens to an
 * event.
 */
#include "platform/sdk/Analytics.h"

#include "platform/core/Console.h"
#include "platform/prefs/Prefs.h"
#include "tests/progress/TempStore.h"
#include "tests/sdk/EventRows.h"
#include <chrono>
#include <ctime>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;

namespace {

// Seconds precision is enough to bracket an event's time. The clock is the precise one the
// events use: time() runs on a coarser clock that can lag a second boundary.
std::string UtcSecondsNow() {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    // The same layout as the first 19 characters of an event's time, with the largest unit first,
    // so comparing the texts compares the times.
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    return text;
}

class AnalyticsTest : public testing::Test {
protected:
    void SetUp() override {
        // Any level other than Info counts as a warning. The sink writes into this fixture's
        // members, so TearDown has to take it off before they are destroyed.
        Console::SetSink([this](Console::Level level, std::string_view line) {
            (level == Console::Level::Info ? lines : warnings).emplace_back(line);
        });
    }
    void TearDown() override { Console::SetSink({}); }

    std::vector<EventRow> Rows() const { return ReadEventRows(store.path()); }

    TempStore store;
    std::vector<std::string> lines;
    std::vector<std::string> warnings;
};

TEST_F(AnalyticsTest, EventIsStoredAtOnceWithItsTypedProperties) {
    Analytics::Initialize();
    const std::string before = UtcSecondsNow();
    Analytics::TrackEvent("Rank Up", {{"Rank", 4}, {"Skin", "NINJA_2"}, {"Ratio", 0.25}, {"First", true}});
    const std::string after = UtcSecondsNow();

    // Read by another connection while the store stays open: nothing waits for a flush.
    const std::vector<EventRow> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, "Rank Up");
    EXPECT_THAT(rows[0].time,
                MatchesRegex(R"(^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}Z$)"));
    // A text sorts before any longer text that begins with it, so "12:00:05" is below
    // "12:00:05.123Z" and the full time can be compared.
    EXPECT_GE(rows[0].time, before);
    // Here the milliseconds have to be cut off: within the same second "12:00:05.123Z" would sort
    // above "12:00:05" and fail.
    EXPECT_LE(rows[0].time.substr(0, 19), after);
    const nlohmann::json& properties = rows[0].properties;
    EXPECT_EQ(properties, nlohmann::json::parse(R"({"Rank":4,"Skin":"NINJA_2","Ratio":0.25,"First":true})"));
    // The JSON library treats 4 and 4.0 as equal, so the comparison above would not notice a rank
    // stored as a float.
    EXPECT_TRUE(properties["Rank"].is_number_integer());
    EXPECT_TRUE(properties["First"].is_boolean());
}

TEST_F(AnalyticsTest, EventsKeepTheirOrderAndOutliveTheSession) {
    // Both events are tracked without a call to Initialize, and are expected in the table all the
    // same.
    Analytics::TrackEvent("A");
    Analytics::TrackEvent("B", {{"n", 1}});
    store.Reopen();
    Analytics::Initialize();
    Analytics::TrackEvent("C");
    std::vector<std::string> names;
    for (const EventRow& row : Rows())
        names.push_back(row.name);
    EXPECT_THAT(names, ElementsAre("A", "B", "C"));
    EXPECT_EQ(Rows()[0].properties, nlohmann::json::object());
}

TEST_F(AnalyticsTest, TextsAreStoredVerbatimNeverAsSql) {
    const std::string hostile = "x'); DROP TABLE prefs; --\"";
    Prefs::SetInt("kept", 1);
    // The same text serves as event name, property key and property value, so each place where
    // text reaches the database is covered.
    Analytics::TrackEvent(hostile, {{hostile, hostile}});
    const std::vector<EventRow> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, hostile);
    EXPECT_EQ(rows[0].properties[hostile], hostile);
    store.Reopen();
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
}

TEST_F(AnalyticsTest, TextThatIsNotUtf8IsReplacedNotLost) {
    // The JSON library's dump throws on invalid UTF-8 by default, so the event is stored only if
    // bad bytes are replaced. What stands in for the byte is left open.
    Analytics::TrackEvent("Name", {{"Player", std::string("Bad\xff")}});
    const std::vector<EventRow> rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_THAT(rows[0].properties["Player"].get<std::string>(), HasSubstr("Bad"));
}

TEST_F(AnalyticsTest, EveryEventIsAConsoleLine) {
    Analytics::TrackEvent("RV Shown - Reward", {{"Level", 2}});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], HasSubstr("RV Shown - Reward {\"Level\":2}"));
}

TEST_F(AnalyticsTest, WithTheStoreClosedEventsAreOnlyPrinted) {
    Prefs::Close();
    Analytics::Initialize();
    Analytics::TrackEvent("Lost");
    // A closed store is an accepted state, so it costs no warning; the event's own line is all
    // that appears.
    EXPECT_THAT(warnings, IsEmpty());
    EXPECT_THAT(lines, ElementsAre(HasSubstr("Lost")));
}

TEST_F(AnalyticsTest, AForeignEventsTableCostsAWarningNotTheStore) {
    Prefs::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.path().c_str(), &db), SQLITE_OK);
    // Creating the table succeeds only while the file has none of that name, so opening the store
    // must not have made one. Lacking the expected columns, this one cannot take an event.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE events(other INTEGER NOT NULL)", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    store.Reopen();

    Analytics::TrackEvent("Rank Up");
    // The failed event must leave the shared connection usable: this value is written after it and
    // read back after a reopen.
    Prefs::SetInt("kept", 1);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("Rank Up")));
    store.Reopen();
    EXPECT_EQ(Prefs::GetInt("kept"), 1);
}

} // namespace
