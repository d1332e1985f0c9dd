/*
 * Loads the whole shipped content once for the suite and checks it against limits that the game's
 * balance and looks depend on: tuning, features, skin colours, rank costs and the layout of the
 * first map. The tests only read the shared content, so they can run in any order. Most limits are
 * ranges, which leaves room to retune the content without touching the tests.
 */
#include "game/content/ColourContrast.h"
#include "game/content/GameContentLoader.h"
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>

// What the shipped content promises the game beyond being well formed.
namespace {

class ShippedContentTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // Loading is done per suite, not per test, so all tests see the same object; it is owned
        // here and deleted in TearDownTestSuite.
        content = new GameContent(
            LoadGameContent((std::filesystem::path(THRONGS_SOURCE_DIR) / "content").string()));
    }
    static void TearDownTestSuite() {
        delete content;
        content = nullptr;
    }
    static const MapTemplate& City() {
        // The city is whichever map is listed first. at() throws if that asset name has no
        // template, and front() needs a list that isn't empty.
        return content->mapTemplates.at(content->maps.MapAssets.front().AssetName);
    }

    static GameContent* content;
};

GameContent* ShippedContentTest::content = nullptr;

// Straight-line distance between the two colours in RGB, alpha left out. It runs from 0 to about
// 1.73 when channels lie between 0 and 1.
float Distance(const Color& a, const Color& b) {
    return std::sqrt((a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b));
}

float Saturation(const Color& c) {
    const float high = std::max({c.r, c.g, c.b});
    const float low = std::min({c.r, c.g, c.b});
    // Black has no highest channel to divide by, so it counts as unsaturated. Red 1, green 0.6 and
    // blue 0.5 give (1 - 0.5) / 1 = 0.5.
    return high == 0 ? 0 : (high - low) / high;
}

TEST_F(ShippedContentTest, TuningStartsFromTheControllerDefaults) {
    const TuningParameters& t = content->tuning.parameters;
    EXPECT_EQ(t.GameTimerDuration, 90);
    EXPECT_EQ(t.TeamCount, 10);
    EXPECT_FLOAT_EQ(t.FOVMin, 35);
    EXPECT_FLOAT_EQ(t.FOVMax, 80);
    EXPECT_FLOAT_EQ(t.DezoomCurve.Evaluate(0), 0);
    // Compares two early points, so the curve must already be climbing near its start and not just
    // reach 1 at its end.
    EXPECT_GT(t.DezoomCurve.Evaluate(0.2f), t.DezoomCurve.Evaluate(0.05f));
    EXPECT_NEAR(t.DezoomCurve.Evaluate(1), 1, 0.01);
}

TEST_F(ShippedContentTest, ControlPlayersGetNoTestingFeature) {
    for (const FeatureDefinition& feature : content->features) {
        // Both parts must hold for each top-level feature: it is in the Testing state and its
        // group isn't "Control".
        EXPECT_TRUE(feature.state == FeatureState::Testing && feature.ABGroup != "Control") << feature.type;
    }
    const auto progressive =
        std::find_if(content->features.begin(), content->features.end(),
                     [](const FeatureDefinition& f) { return f.type == "FeatureProgressiveIA"; });
    // The search may give end(), which must not be dereferenced, so the test stops here if the
    // feature is gone.
    ASSERT_NE(progressive, content->features.end());
    EXPECT_FLOAT_EQ(progressive->Curve.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(progressive->Curve.Evaluate(1), 1);
}

TEST_F(ShippedContentTest, SkinCatalogueHasTheKindsTheGameCountsOn) {
    std::vector<Skin> active;
    std::copy_if(content->skins.Skins.begin(), content->skins.Skins.end(), std::back_inserter(active),
                 [](const Skin& s) { return s.Activated; });
    EXPECT_GE(active.size(), 14u);
    ASSERT_FALSE(active.empty());
    // The order of the catalogue matters: the default skin has to be the first active one.
    EXPECT_EQ(active.front().Id, "DEFAULT_1");
    EXPECT_TRUE(active.front().DefaultSkin && active.front().Unlocked && active.front().IsBaseMesh);
    const auto count = [&](auto predicate) { return std::count_if(active.begin(), active.end(), predicate); };
    EXPECT_GE(count([](const Skin& s) { return !s.IsBaseMesh; }), 3);
    EXPECT_GE(count([](const Skin& s) { return s.IsAnimal; }), 2);
    EXPECT_EQ(count([](const Skin& s) { return s.IsThief; }), 1);
}

// Teams are told apart by colour on dark streets: every skin saturated, lighter than the
// asphalt and clearly apart from every other.
TEST_F(ShippedContentTest, SkinColoursAreDistinctAndReadOnTheStreets) {
    const std::vector<Skin>& skins = content->skins.Skins;
    for (std::size_t i = 0; i < skins.size(); ++i) {
        EXPECT_GE(Saturation(skins[i].MeshColor), 0.4f) << skins[i].Id;
        EXPECT_GE(ContrastRatio(skins[i].MeshColor, City().look.street), 2.0f) << skins[i].Id;
        EXPECT_GE(ContrastRatio(skins[i].UITextColor, skins[i].UIShadowColor), 3.0f) << skins[i].Id;
        // Comparing only with earlier skins takes each pair once and never a skin with itself,
        // whose distance would be 0.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_GE(Distance(skins[i].MeshColor, skins[j].MeshColor), 0.2f)
                << skins[i].Id << " " << skins[j].Id;
        }
    }
}

TEST_F(ShippedContentTest, RanksTakeWeeksAndFirstRankUpAboutThreeMatches) {
    const std::vector<PlayerRankInfos>& ranks = content->ranks.RankInfos;
    // The count is asserted first because index 13, the one before the last rank, is read below.
    // Its bound of 14 days at 10 times 10 XP comes to at least 1400 XP.
    ASSERT_EQ(ranks.size(), 15u);
    // A new player finishing around third earns about 5 XP a match.
    EXPECT_GE(ranks[0].requiredXp, 10);
    EXPECT_LE(ranks[0].requiredXp, 20);
    // Reaching the last rank at about 10 XP a match and 10 matches a day takes weeks.
    EXPECT_GE(ranks[13].requiredXp / 10 / 10, 14);
    EXPECT_EQ(ranks[0].reward, 0);
    EXPECT_GT(ranks.back().reward, ranks.front().reward);
    // The test ranks are read by the same index, so that list needs at least as many entries as
    // the normal one.
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        EXPECT_LE(content->ranks.RankInfosTest[i].requiredXp, ranks[i].requiredXp) << i;
    }
}

TEST_F(ShippedContentTest, BuiltInCityIsAPopulatedSquare) {
    const MapTemplate& city = City();
    EXPECT_FLOAT_EQ(city.size, 340);
    EXPECT_GE(city.spawners.size(), 12u);
    // A set drops repeated directions, so a size of 4 means that spawners face four different
    // ways.
    std::set<DIRECTION> edges;
    for (const MapTemplate::SpawnPoint& point : city.spawners) {
        edges.insert(point.Direction);
    }
    EXPECT_EQ(edges.size(), 4u);
    EXPECT_GE(city.botSpawns.size(), 12u);
    EXPECT_GE(city.buildings.size(), 50u);
    EXPECT_LE(city.buildings.size(), 200u);
}

// Wanderers on the home screen walk the interest points in steps of 25.
TEST_F(ShippedContentTest, InterestCursorVisitsAtLeastAHundredPlaces) {
    const std::size_t count = City().interestPoints.size();
    ASSERT_GE(count, 100u);
    std::set<std::size_t> visited;
    std::size_t index = 0;
    for (std::size_t step = 0; step < count; ++step) {
        // Steps of 25 that wrap round reach count / gcd(25, count) places. A count of 101 reaches
        // all 101, but 120 shares the factor 5 and reaches only 24, so adding or removing a point
        // can break this even with plenty of them.
        index = (index + 25) % count;
        visited.insert(index);
    }
    EXPECT_GE(visited.size(), 100u);
}

// Scattered minions keep 5 units off every spawn point; each zone must leave room.
TEST_F(ShippedContentTest, ScatterZonesLeaveTheSpawnPointsFree) {
    for (const MapTemplate::ScatterZone& zone : City().botSpawns) {
        for (const MapTemplate::SpawnPoint& point : City().spawners) {
            // The distance is taken from the zone's centre, so its radius is added to the 5 units:
            // a zone of radius 10 must be centred at least 15 from each spawn point.
            EXPECT_GE(std::hypot(zone.x - point.x, zone.y - point.y), zone.radius + 5)
                << zone.x << "," << zone.y;
        }
    }
}

} // namespace
