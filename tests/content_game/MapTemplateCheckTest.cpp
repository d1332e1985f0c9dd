/*
 * Runs CheckMapTemplate over maps built in memory and compares the returned list of MapProblem
 * values with the expected one. The tests start from PlayableMap, which passes with an empty list,
 * and then break chosen parts, so what is reported comes from the edit. Whole lists are compared,
 * so the order of the problems and the exact wording of their text are part of what is checked.
 */
#include "game/content/MapTemplateCheck.h"
#include <gtest/gtest.h>
#include <ostream>

// GoogleTest finds this through argument-dependent lookup, so it stands outside the unnamed
// namespace below; inside it, a failed comparison would not print the problems as text.
void PrintTo(const MapProblem& problem, std::ostream* out) {
    *out << problem.where << ": " << problem.reason;
}

namespace {

// A 100 x 100 map that plays: two spawn points on their edges, a building, a tree, a zone
// and an interest point in the open.
MapTemplate PlayableMap() {
    // Positions run from -50 to 50 for a size of 100. The map holds six objects (2 spawners, 1
    // building, 1 tree, 1 zone, 1 interest point), and the totals expected further down count on
    // that.
    MapTemplate map;
    map.name = "Test";
    map.size = 100;
    map.spawners = {{0, 45, DIRECTION::TOP}, {0, -45, DIRECTION::BOTTOM}};
    map.buildings = {{{20, 20, 10, 10}, 5, {}}};
    map.trees = {{{-20, 20, 2, 2}, 3}};
    map.botSpawns = {{0, 0, 10}};
    map.interestPoints = {{-20, -20}};
    return map;
}

TEST(MapTemplateCheck, APlayableMapHasNoProblem) {
    EXPECT_EQ(CheckMapTemplate(PlayableMap()), std::vector<MapProblem>{});
}

// Each fault is named on its own object, in the order of the lists, so that an editor can
// mark every one.
TEST(MapTemplateCheck, NamesEachObjectThatKeepsTheMapFromPlaying) {
    MapTemplate map = PlayableMap();
    // At x 45 with a width of 20, the street passes the edge at 50.
    map.streets.push_back({45, 0, 20, 4});
    map.buildings.push_back({{22, 22, 4, 4}, 5, {}});
    map.buildings.push_back({{30, 20, 10, 10}, 5, {}}); // shares a wall: fine
    map.trees.push_back({{20, 24, 2, 2}, 3});
    map.spawners.push_back({0, 45, DIRECTION::TOP});
    // This is about 3.2 from spawners[1] at (0, -45), so it is too near without being the same
    // point.
    map.spawners.push_back({3, -46, DIRECTION::BOTTOM});
    // The point lies by the left edge but claims the top one, so the direction is what gets
    // reported.
    map.spawners.push_back({-45, 0, DIRECTION::TOP});
    map.botSpawns.push_back({20, 20, 5});
    map.interestPoints.push_back({-20, 20});
    EXPECT_EQ(CheckMapTemplate(map),
              (std::vector<MapProblem>{
                  {"streets[0]", "reaches outside the map"},
                  {"buildings[1]", "overlaps buildings[0]"},
                  {"trees[1]", "overlaps buildings[0]"},
                  {"spawners[2]", "lies on spawners[0]"},
                  {"spawners[3]", "lies within 10 of spawners[1]; leaders need room to start"},
                  {"spawners[4].Direction", "the point is not on that edge of the map"},
                  {"botSpawns[1]", "lies inside buildings[0]"},
                  {"interestPoints[1]", "lies inside trees[0]"},
              }));
}

TEST(MapTemplateCheck, RandomObstaclesMustFitTheMapAndShow) {
    MapTemplate map = PlayableMap();
    map.obstacles = MapTemplate::RandomObstacles{30, {0.5f, 0.5f, 0.5f, 1}, 4};
    EXPECT_EQ(CheckMapTemplate(map), std::vector<MapProblem>{});
    // Two faults at once: the side of 50 is too large for a map of 100, and an alpha of 0 draws
    // nothing.
    map.obstacles = MapTemplate::RandomObstacles{30, {0.5f, 0.5f, 0.5f, 0}, 50};
    EXPECT_EQ(CheckMapTemplate(map),
              (std::vector<MapProblem>{
                  {"obstacles.maxSide", "obstacles of 50 a side leave no room in the map"},
                  {"obstacles.color", "the obstacles would be invisible"},
              }));
    // Random obstacles count towards the total: 50000 of them and the six objects make 50006. The
    // total comes first in the list, hence front().
    map.obstacles = MapTemplate::RandomObstacles{static_cast<int>(kMostMapObjects), {0, 0, 0, 1}, 4};
    EXPECT_EQ(CheckMapTemplate(map).front(),
              (MapProblem{"", "holds 50006 objects; a map holds at most 50000"}));
}

TEST(MapTemplateCheck, EmptyListsAndTooManyObjectsAreRefused) {
    MapTemplate empty = PlayableMap();
    empty.spawners.clear();
    empty.botSpawns.clear();
    empty.interestPoints.clear();
    EXPECT_EQ(CheckMapTemplate(empty), (std::vector<MapProblem>{
                                           {"spawners", "a map needs at least one spawn point"},
                                           {"botSpawns", "a map needs at least one scatter zone"},
                                           {"interestPoints", "a map needs at least one interest point"},
                                       }));

    MapTemplate crowded = PlayableMap();
    crowded.spawners.resize(kMostSpawnPoints + 1, {0, 45, DIRECTION::TOP});
    // The total is 65 spawners + 1 building + 1 tree + 1 zone + 50000 interest points = 50068. The
    // spawners added here share one point, yet no overlap is expected: the counts are the whole
    // answer for a crowded map.
    crowded.interestPoints.resize(kMostMapObjects, {-20, -20});
    EXPECT_EQ(CheckMapTemplate(crowded), (std::vector<MapProblem>{
                                             {"", "holds 50068 objects; a map holds at most 50000"},
                                             {"spawners", "holds 65 spawn points; a map holds at most 64"},
                                         }));
}

// However broken, the list stops at a length a reader can use.
TEST(MapTemplateCheck, StopsListingAfterTheMostProblems) {
    MapTemplate map = PlayableMap();
    // All 1000 points lie inside buildings[0], far more faults than the list may hold.
    map.interestPoints.assign(1000, {20, 20});
    EXPECT_EQ(CheckMapTemplate(map).size(), kMostMapProblems);
}

} // namespace
