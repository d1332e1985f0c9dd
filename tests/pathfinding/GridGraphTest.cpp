#include <gtest/gtest.h>

#include <numbers>
#include <optional>

#include "platform/pathfinding/GridGraph.h"

namespace {

// Ten by ten cells of one unit around the origin: cell centres at -4.5 .. 4.5. A cell is
// blocked when its centre comes within clearance + half a cell = 1 of an obstacle.
GridGraph::Settings SmallGrid() {
    GridGraph::Settings settings;
    settings.width = 10;
    settings.depth = 10;
    settings.nodeSize = 1;
    settings.clearance = 0.5f;
    settings.maxSnapDistance = 2;
    return settings;
}

GridGraph Scanned(const std::vector<ObstacleBox>& obstacles, GridGraph::Settings settings = SmallGrid()) {
    GridGraph graph(settings);
    graph.Scan(obstacles);
    return graph;
}

bool WalkableAt(const GridGraph& graph, float x, float y) {
    return graph.IsWalkable(*graph.CellAt({x, y}));
}

TEST(GridGraphTest, ObstaclesBlockCellsWithinClearanceAndHalfACell) {
    const GridGraph graph = Scanned({{{0, 0}, {2, 2}, 0}});
    struct Case {
        float x, y;
        bool walkable;
    };
    for (const Case c : {Case{0.5f, 0.5f, false},
                         {1.5f, 0.5f, false},
                         {1.5f, 1.5f, false},
                         {2.5f, 0.5f, true},
                         {2.5f, 1.5f, true},
                         {-1.5f, -0.5f, false},
                         {-2.5f, -0.5f, true},
                         {0.5f, -2.5f, true},
                         {4.5f, 4.5f, true}})
        EXPECT_EQ(WalkableAt(graph, c.x, c.y), c.walkable) << c.x << ", " << c.y;
}

TEST(GridGraphTest, TurnedObstacleBlocksAlongItsOwnAxis) {
    // A thin bar 8 long turned 45 degrees counter-clockwise: it runs from (-, -) to (+, +).
    const GridGraph graph = Scanned({{{0, 0}, {8, 0.2f}, std::numbers::pi_v<float> / 4}});
    EXPECT_FALSE(WalkableAt(graph, 2.5f, 2.5f));
    EXPECT_FALSE(WalkableAt(graph, -2.5f, -2.5f));
    EXPECT_TRUE(WalkableAt(graph, 2.5f, -2.5f));
    EXPECT_TRUE(WalkableAt(graph, -2.5f, 2.5f));
}

TEST(GridGraphTest, ScanForgetsObstaclesThatAreGone) {
    GridGraph graph = Scanned({{{0, 0}, {2, 2}, 0}});
    graph.Scan({});
    EXPECT_TRUE(WalkableAt(graph, 0.5f, 0.5f));
}

TEST(GridGraphTest, PointsOutsideTheSquareAreOffTheGrid) {
    GridGraph::Settings settings = SmallGrid();
    settings.center = {100, -50, 0};
    const GridGraph graph = Scanned({}, settings);
    struct Case {
        float x, y;
        bool inside;
    };
    for (const Case c : {Case{100, -50, true},
                         {95, -55, true},
                         {104.9f, -45.1f, true},
                         {105, -50, false},
                         {94.9f, -50, false},
                         {100, -44.9f, false},
                         {0, 0, false}}) {
        EXPECT_EQ(graph.Contains({c.x, c.y}), c.inside) << c.x << ", " << c.y;
        EXPECT_EQ(graph.CellAt({c.x, c.y}).has_value(), c.inside) << c.x << ", " << c.y;
    }
    EXPECT_EQ(graph.CellAt({95.2f, -54.8f}), 0);
    EXPECT_EQ(graph.NodePosition(0), Vector3(95.5f, -54.5f, 0));
    EXPECT_EQ(graph.NodePosition(12), Vector3(97.5f, -53.5f, 0));
}

TEST(GridGraphTest, NearestSnapsBlockedPointsWithinTheSnapDistanceOnly) {
    // A 4 x 4 block: cells with centres inside |x|, |y| < 3 are blocked.
    const GridGraph graph = Scanned({{{0, 0}, {4, 4}, 0}});
    EXPECT_EQ(graph.GetNearest({-3.7f, 4.2f}), graph.CellAt({-3.7f, 4.2f})); // walkable: its own cell
    const std::optional<int> edge = graph.GetNearest({2.2f, 0.6f});
    ASSERT_TRUE(edge);
    EXPECT_EQ(graph.NodePosition(*edge), Vector3(3.5f, 0.5f, 0));
    EXPECT_FALSE(graph.GetNearest({0.2f, 0.1f})); // deeper than 2 inside
    EXPECT_FALSE(graph.GetNearest({20, 0}));
}

TEST(GridGraphTest, WalledInCellsFormTheirOwnRegion) {
    // A ring of four walls around the centre of a 14 x 14 grid cuts the middle off.
    GridGraph::Settings settings = SmallGrid();
    settings.width = settings.depth = 14;
    const GridGraph graph = Scanned(
        {{{0, 3.5f}, {7, 1}, 0}, {{0, -3.5f}, {7, 1}, 0}, {{3.5f, 0}, {1, 7}, 0}, {{-3.5f, 0}, {1, 7}, 0}},
        settings);
    const int inside = *graph.CellAt({0.5f, 0.5f});
    ASSERT_TRUE(graph.IsWalkable(inside));
    EXPECT_EQ(graph.Region(inside), graph.Region(*graph.CellAt({-1.5f, -1.5f})));
    EXPECT_NE(graph.Region(inside), graph.Region(*graph.CellAt({-6.5f, 6.5f})));
    EXPECT_EQ(graph.Region(*graph.CellAt({6.5f, -6.5f})), graph.Region(*graph.CellAt({-6.5f, 6.5f})));
}

TEST(GridGraphTest, LineOfSightStopsAtBlockedCellsAndClosedCorners) {
    // Blocked: the cell with centre (0.5, 0.5) only, with no clearance and a tiny box.
    GridGraph::Settings settings = SmallGrid();
    settings.clearance = 0;
    const GridGraph graph =
        Scanned({{{0.5f, 0.5f}, {0.2f, 0.2f}, 0}, {{-0.5f, -0.5f}, {0.2f, 0.2f}, 0}}, settings);
    struct Case {
        Vector2 from, to;
        bool clear;
    };
    for (const Case c : {Case{{-4.5f, 0.5f}, {4.5f, 0.5f}, false}, // straight through the block
                         {{-4.5f, 1.5f}, {4.5f, 1.5f}, true},      // the row above
                         {{-3.2f, -4.1f}, {2.7f, 3.9f}, false},    // slanted across
                         {{-4.5f, 4.5f}, {4.5f, -4.5f}, false},    // between two blocked corners
                         {{-4.5f, -3.5f}, {3.5f, 4.5f}, false},    // touches a blocked corner
                         {{-4.5f, -2.5f}, {2.5f, 4.5f}, true},     // a diagonal further off
                         {{2.5f, 2.5f}, {2.5f, 2.5f}, true},
                         {{-5.5f, 0}, {1.5f, 1.5f}, false}}) // starts off the grid
        EXPECT_EQ(graph.LineOfSight(c.from, c.to), c.clear)
            << c.from.x << ", " << c.from.y << " -> " << c.to.x << ", " << c.to.y;
}

} // namespace
