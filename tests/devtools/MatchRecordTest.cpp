/*
 * Checks the JSON line that a finished match is written as, starting from one filled-in record.
 * Key order is checked on the raw text, while values are checked after parsing the line back. Two
 * further cases cover the rounding of durations and a name with invalid bytes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/devtools/MatchRecord.h"

namespace {
MatchRecord Sample() {
    MatchRecord record;
    record.match = 2;
    record.seed = 7;
    record.map = "Harbour";
    record.cohort = "FastGame";
    record.features = {"FeatureGameTime"};
    record.frames = 2700;
    record.place = 3;
    record.xp = 5;
    record.xpTotal = 65;
    record.rank = 3;
    record.skinsUnlocked = 2;
    record.standings = {{4, "Ana", 80, false, "CAT", "Harbour"},
                        {1, "Player", 57, false, "DEFAULT_1", "Harbour"},
                        {2, "Bo", 0, true, "DEFAULT_2", "Harbour"}};
    record.units = 1500;
    record.frame = {2.00049, 3.5, 9.25};
    record.physics = {1.2344, 1.9, 2.5};
    record.reloadMs = 41.2;
    return record;
}

TEST(MatchRecord, IsOneLineOfJsonInTheDocumentedOrder) {
    const std::string line = Sample().ToJsonLine();
    EXPECT_EQ(line.find('\n'), std::string::npos);
    // Searching backwards from position 0 can match just at the start, so this is a prefix test.
    // It runs on the text because nlohmann::json sorts keys when parsing and would hide a changed
    // order.
    EXPECT_EQ(
        line.rfind(
            R"({"match":2,"seed":7,"map":"Harbour","cohort":"FastGame","features":["FeatureGameTime"],"frames":2700,"dead":false,"place":3,"xp":5,"xp_total":65,"rank":3,"skins_unlocked":2,"standings":[)",
            0),
        0u);
    const auto json = nlohmann::json::parse(line);
    ASSERT_EQ(json["standings"].size(), 3u);
    EXPECT_EQ(json["standings"][1],
              nlohmann::json::parse(
                  R"({"team":1,"name":"Player","size":57,"dead":false,"skin":"DEFAULT_1","map":"Harbour"})"));
    EXPECT_EQ(json["standings"][2]["dead"], true);
    EXPECT_EQ(json["units"], 1500);
    // The sample leaves some of these timings unset, and their keys must be present all the same.
    for (const char* key : {"frame_ms", "physics_ms", "steering_ms", "cutoff_main_ms", "rest_ms"})
        for (const char* stat : {"median", "p99", "max"})
            EXPECT_TRUE(json[key].contains(stat)) << key << " " << stat;
}

TEST(MatchRecord, DurationsAreRoundedToTheMicrosecond) {
    const auto json = nlohmann::json::parse(Sample().ToJsonLine());
    // Durations are in milliseconds, so a microsecond is the third decimal: 2.00049 becomes 2.000
    // and 1.2344 becomes 1.234.
    EXPECT_DOUBLE_EQ(json["frame_ms"]["median"].get<double>(), 2.0);
    EXPECT_DOUBLE_EQ(json["physics_ms"]["median"].get<double>(), 1.234);
    EXPECT_DOUBLE_EQ(json["reload_ms"].get<double>(), 41.2);
}

TEST(MatchRecord, ANameThatIsNotUtf8StillPrints) {
    MatchRecord record = Sample();
    // The byte 0xff cannot occur in UTF-8, and nlohmann's default dump throws on it, so the line
    // has to be written with a more lenient error handling.
    record.standings[0].name = "bad\xff";
    EXPECT_NO_THROW(nlohmann::json::parse(record.ToJsonLine()));
}
} // namespace
