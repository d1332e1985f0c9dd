#include <gtest/gtest.h>

#include <algorithm>

#include "game/maps/StreetLayout.h"

namespace {
using Area = MapTemplate::Area;

float AreaOf(const std::vector<Area>& areas) {
    float total = 0;
    for (const Area& a : areas)
        total += a.sizeX * a.sizeY;
    return total;
}

bool Overlap(const Area& a, const Area& b) {
    return std::abs(a.x - b.x) < (a.sizeX + b.sizeX) / 2 - 1e-3f &&
           std::abs(a.y - b.y) < (a.sizeY + b.sizeY) / 2 - 1e-3f;
}

float Shared(const Area& a, const Area& b) {
    const float x =
        std::min(a.x + a.sizeX / 2, b.x + b.sizeX / 2) - std::max(a.x - a.sizeX / 2, b.x - b.sizeX / 2);
    const float y =
        std::min(a.y + a.sizeY / 2, b.y + b.sizeY / 2) - std::max(a.y - a.sizeY / 2, b.y - b.sizeY / 2);
    return std::max(x, 0.0f) * std::max(y, 0.0f);
}

// A street along x at y across the 100-wide map, one along y at x, each `width` wide.
Area AlongX(float y, float width) {
    return {0, y, 100, width};
}
Area AlongY(float x, float width, float length = 100, float y = 0) {
    return {x, y, width, length};
}

TEST(StreetLayout, CrossingsSplitRoadsIntoStretchesBetweenJunctions) {
    struct Case {
        const char* name;
        std::vector<Area> streets;
        size_t junctions, roads;
    };
    const Case cases[] = {
        {"one street", {AlongX(0, 10)}, 0, 1},
        {"a crossing", {AlongX(0, 10), AlongY(0, 12)}, 1, 4},
        {"two parallel streets", {AlongX(-20, 10), AlongX(20, 10)}, 0, 2},
        {"a grid of two by two", {AlongX(-20, 10), AlongX(20, 10), AlongY(-30, 8), AlongY(30, 8)}, 4, 12},
        // A street ending in the middle of another: the junction spans the whole width of
        // the street it meets, and that street goes on either side.
        {"a T", {AlongX(0, 10), AlongY(0, 8, 50, 25)}, 1, 3},
        {"a crossing at the map's edge", {AlongX(45, 10), AlongY(-45, 10)}, 1, 2},
    };
    for (const Case& c : cases) {
        const StreetLayout layout(c.streets, 100);
        EXPECT_EQ(layout.junctions.size(), c.junctions) << c.name;
        EXPECT_EQ(layout.roads.size(), c.roads) << c.name;
        // Roads and junctions tile the streets exactly: nothing painted twice, nothing left.
        std::vector<Area> tiles = layout.roads;
        tiles.insert(tiles.end(), layout.junctions.begin(), layout.junctions.end());
        for (size_t i = 0; i < tiles.size(); ++i)
            for (size_t j = i + 1; j < tiles.size(); ++j)
                EXPECT_FALSE(Overlap(tiles[i], tiles[j])) << c.name << " tiles " << i << " and " << j;
        float streets = AreaOf(c.streets);
        for (size_t i = 0; i < c.streets.size(); ++i)
            for (size_t j = i + 1; j < c.streets.size(); ++j)
                streets -= Shared(c.streets[i], c.streets[j]);
        EXPECT_NEAR(AreaOf(tiles), streets, 0.01f) << c.name;
    }
}

TEST(StreetLayout, PavementsAndKerbsFlankTheStreetInsideTheMap) {
    const StreetLayout inside({AlongY(10, 8)}, 100);
    ASSERT_EQ(inside.pavements.size(), 1u);
    EXPECT_FLOAT_EQ(inside.pavements[0].sizeX, 8 + 2 * StreetLayout::kPavementWidth);
    EXPECT_FLOAT_EQ(inside.pavements[0].sizeY, 100);
    EXPECT_FLOAT_EQ(inside.pavements[0].x, 10);
    EXPECT_FLOAT_EQ(inside.kerbs[0].sizeX, 8 + 2 * StreetLayout::kKerbWidth);

    // A street along the edge has its pavement on the inner side only.
    const StreetLayout edge({AlongX(-45, 10)}, 100);
    const Area& pavement = edge.pavements[0];
    EXPECT_FLOAT_EQ(pavement.y - pavement.sizeY / 2, -50);
    EXPECT_FLOAT_EQ(pavement.y + pavement.sizeY / 2, -40 + StreetLayout::kPavementWidth);
}
} // namespace
