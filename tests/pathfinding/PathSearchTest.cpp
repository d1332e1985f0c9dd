#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/PathSearch.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Forty by forty cells of one unit around the origin; obstacles keep walkers 1 away
// (clearance 0.5 plus half a cell).
class PathSearchTest : public ::testing::Test {
protected:
    GridGraph graph{Settings()};
    PathSearch search;

    static GridGraph::Settings Settings() {
        GridGraph::Settings settings;
        settings.width = settings.depth = 40;
        settings.nodeSize = 1;
        settings.center = {0, 0, 0.25f};
        settings.clearance = 0.5f;
        settings.maxSnapDistance = 2;
        return settings;
    }

    Path Find(const Vector3& start, const Vector3& end) {
        Path path;
        search.Find(graph, start, end, path);
        return path;
    }

    // Every leg of the path crosses walkable cells only.
    void ExpectWalkable(const Path& path) const {
        for (size_t i = 0; i + 1 < path.vectorPath.size(); ++i)
            EXPECT_TRUE(graph.LineOfSight(path.vectorPath[i], path.vectorPath[i + 1])) << "leg " << i;
    }

    static float Length(const Path& path) {
        float length = 0;
        for (size_t i = 0; i + 1 < path.vectorPath.size(); ++i)
            length += Vector3::Distance(path.vectorPath[i], path.vectorPath[i + 1]);
        return length;
    }
};

TEST_F(PathSearchTest, OpenGroundGivesTheStraightLineOnTheGridPlane) {
    graph.Scan({});
    for (const auto& [start, end] : {std::pair{Vector3{-15.2f, -3.1f, -0.5f}, Vector3{17.8f, 12.6f, 1}},
                                     {Vector3{3, 3, 0}, Vector3{3, -18, 0}},
                                     {Vector3{0.2f, 0.2f, 0}, Vector3{0.7f, 0.9f, 0}}}) {
        const Path path = Find(start, end);
        EXPECT_FALSE(path.error());
        EXPECT_THAT(path.vectorPath,
                    ElementsAre(Vector3(start.x, start.y, 0.25f), Vector3(end.x, end.y, 0.25f)));
    }
}

TEST_F(PathSearchTest, PathGoesAroundAWallAndKeepsClearOfIt) {
    // A wall across x = 0 from y = -15 to y = 10: the way round is past its top end.
    graph.Scan({{{0, -2.5f}, {1, 25}, 0}});
    const Path path = Find({-10, 0, 0}, {10, 0, 0});
    ASSERT_FALSE(path.error());
    ASSERT_GE(path.vectorPath.size(), 3u);
    EXPECT_EQ(path.vectorPath.front(), Vector3(-10, 0, 0.25f));
    EXPECT_EQ(path.vectorPath.back(), Vector3(10, 0, 0.25f));
    ExpectWalkable(path);
    for (size_t i = 1; i + 1 < path.vectorPath.size(); ++i)
        EXPECT_GT(path.vectorPath[i].y, 10) << "corner " << i;
    // Pulled tight: straight to the wall's end, over it, straight to the end; not a
    // staircase of cells.
    EXPECT_LE(path.vectorPath.size(), 4u);
}

TEST_F(PathSearchTest, PathThreadsAMazeOfWalls) {
    graph.Scan({{{-8, -5}, {1, 30}, 0}, {{0, 5}, {1, 30}, 0}, {{8, -5}, {1, 30}, 0}});
    const Path path = Find({-15, 0, 0}, {15, 0, 0});
    ASSERT_FALSE(path.error());
    ExpectWalkable(path);
    EXPECT_GT(Length(path), 60); // down, up and down again past the three walls
}

TEST_F(PathSearchTest, RequestsThatCannotBeAnsweredReportWhy) {
    // A walled-in square around (10, 10) and a solid block around (-10, -10).
    graph.Scan({{{10, 14}, {9, 1}, 0},
                {{10, 6}, {9, 1}, 0},
                {{6, 10}, {1, 9}, 0},
                {{14, 10}, {1, 9}, 0},
                {{-10, -10}, {8, 8}, 0}});
    struct Case {
        Vector3 start, end;
        PathError error;
    };
    for (const Case c : {Case{{0, 0, 0}, {10, 10, 0}, PathError::Unreachable},
                         {{10, 10, 0}, {0, 0, 0}, PathError::Unreachable},
                         {{0, 0, 0}, {25, 0, 0}, PathError::EndOffGrid},
                         {{0, 0, 0}, {0, -20.5f, 0}, PathError::EndOffGrid},
                         {{-30, 0, 0}, {0, 0, 0}, PathError::StartOffGrid},
                         {{0, 0, 0}, {-10, -10, 0}, PathError::EndBlocked},
                         {{-10, -10, 0}, {0, 0, 0}, PathError::StartBlocked}}) {
        const Path path = Find(c.start, c.end);
        EXPECT_EQ(path.errorKind, c.error) << c.end.x << ", " << c.end.y;
        EXPECT_TRUE(path.error());
        EXPECT_THAT(path.vectorPath, IsEmpty());
    }
}

TEST_F(PathSearchTest, EndsJustInsideTheClearanceMoveToTheNearestWalkableCell) {
    // A block over x, y in [-4, 4]: cells closer than 1 to it are blocked.
    graph.Scan({{{0, 0}, {8, 8}, 0}});
    const Path toBlock = Find({-15, 0.3f, 0}, {-4.6f, 0.3f, 0});
    ASSERT_FALSE(toBlock.error());
    EXPECT_EQ(toBlock.vectorPath.back(), Vector3(-5.5f, 0.5f, 0.25f));
    const Path fromBlock = Find({4.4f, 4.4f, 0}, {15, 15, 0});
    ASSERT_FALSE(fromBlock.error());
    // Two cells are equally near; the lower row wins, every time.
    EXPECT_EQ(fromBlock.vectorPath.front(), Vector3(5.5f, 4.5f, 0.25f));
    ExpectWalkable(fromBlock);
}

TEST_F(PathSearchTest, ReusedSearchAnswersLikeAFreshOne) {
    graph.Scan({{{0, -2.5f}, {1, 25}, 0}, {{-10, 8}, {12, 1}, 0}, {{9, 3}, {6, 6}, 0.3f}});
    const std::vector<std::pair<Vector3, Vector3>> requests = {
        {{-10, 0, 0}, {10, 0, 0}},  {{-18, 18, 0}, {18, -18, 0}}, {{5, 15, 0}, {-15, -15, 0}},
        {{-10, 0, 0}, {10, 0, 0}},  {{0, 0, 0}, {0, 1, 0}},       {{15, -2, 0}, {-15, 12, 0}},
        {{-3, -19, 0}, {19, 19, 0}}};
    for (int round = 0; round < 3; ++round)
        for (const auto& [start, end] : requests) {
            PathSearch fresh;
            Path expected;
            fresh.Find(graph, start, end, expected);
            const Path reused = Find(start, end);
            EXPECT_EQ(reused.errorKind, expected.errorKind);
            EXPECT_EQ(reused.vectorPath, expected.vectorPath);
        }
}

TEST_F(PathSearchTest, SearchFollowsTheGraphItIsGiven) {
    // A larger grid than the buffers were made for, then the small one again.
    graph.Scan({});
    EXPECT_FALSE(Find({-5, -5, 0}, {5, 5, 0}).error());
    GridGraph::Settings wide = Settings();
    wide.width = wide.depth = 100;
    GridGraph large(wide);
    large.Scan({{{0, 0}, {1, 60}, 0}});
    Path path;
    search.Find(large, {-30, 0, 0}, {30, 0, 0}, path);
    ASSERT_FALSE(path.error());
    EXPECT_GT(path.vectorPath.size(), 2u);
    EXPECT_THAT(Find({-5, -5, 0}, {5, 5, 0}).vectorPath,
                ElementsAre(Vector3(-5, -5, 0.25f), Vector3(5, 5, 0.25f)));
}

} // namespace
