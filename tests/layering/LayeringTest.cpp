#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/layering/IncludeGraph.h"

namespace {
using IncludeGraph::Include;
using IncludeGraph::Source;

// game/ from the bottom floor up. The crowd stands alone at the bottom, the scene assembly
// alone at the top.
const IncludeGraph::Floors kFloors = {
    {"crowd"}, {"content", "spawn", "actors", "maps"}, {"progress", "skins"},
    {"flow"},  {"presentation", "ui", "features"},     {"devtools", "editor"},
    {"scene"},
};

std::string Describe(const std::vector<Include>& includes) {
    std::string text;
    for (const Include& include : includes)
        text += "\n  " + include.from + " -> " + include.to;
    return text;
}

std::string Describe(const std::vector<std::vector<std::string>>& circles) {
    std::string text;
    for (const auto& circle : circles) {
        text += "\n ";
        for (const std::string& unit : circle)
            text += " " + unit;
    }
    return text;
}

class LayeringTest : public ::testing::Test {
protected:
    static const std::vector<Source>& Sources() {
        static const std::vector<Source> sources =
            IncludeGraph::Read(THRONGS_SOURCE_DIR, {"game", "platform"});
        return sources;
    }
};

TEST_F(LayeringTest, EveryFolderOfTheGameStandsOnAFloor) {
    EXPECT_EQ(IncludeGraph::Unplaced(Sources(), kFloors), std::vector<std::string>{});
}

// A lower floor that needs a higher one is handed what it needs: an event, an interface or a
// value, which the scene assembly connects.
TEST_F(LayeringTest, NoIncludeRunsUpTheFloors) {
    const std::vector<Include> upward = IncludeGraph::Upward(Sources(), kFloors);
    EXPECT_TRUE(upward.empty()) << "includes up the floors:" << Describe(upward);
}

TEST_F(LayeringTest, TheCrowdIncludesNoOtherFolderOfTheGame) {
    std::vector<Include> found;
    for (const Source& source : Sources())
        if (IncludeGraph::GameFolder(source.path) == "crowd")
            for (const std::string& included : source.includes)
                if (const std::string folder = IncludeGraph::GameFolder(included);
                    !folder.empty() && folder != "crowd")
                    found.push_back({source.path, included});
    EXPECT_TRUE(found.empty()) << Describe(found);
}

TEST_F(LayeringTest, TheEngineIncludesNothingOfTheGame) {
    const std::vector<Include> found = IncludeGraph::IntoGameFromPlatform(Sources());
    EXPECT_TRUE(found.empty()) << Describe(found);
}

// Box2D stays inside platform/physics: only its private headers (the world and what steps
// and indexes for it) name Box2D's types, and only platform/physics includes them.
TEST_F(LayeringTest, BoxTwoDStaysBehindThePhysicsWorld) {
    const std::vector<std::string> kPrivate = {
        "platform/physics/PhysicsWorld.h", "platform/physics/TriggerGrid.h",
        "platform/physics/CrowdSolver.h",  "platform/physics/StaticShapeGrid.h",
        "platform/physics/Box2DConvert.h",
    };
    const auto isPrivate = [&](const std::string& path) {
        return std::find(kPrivate.begin(), kPrivate.end(), path) != kPrivate.end();
    };
    std::vector<Include> found;
    for (const Source& source : Sources()) {
        const bool header = source.path.ends_with(".h");
        const bool physics = source.path.starts_with("platform/physics/");
        if (isPrivate(source.path))
            continue;
        for (const std::string& included : source.includes)
            if (isPrivate(included) && (!physics || header))
                found.push_back({source.path, included});
        std::ifstream file(std::string(THRONGS_SOURCE_DIR) + "/" + source.path);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (header && text.find("<box2d/") != std::string::npos)
            found.push_back({source.path, "<box2d/...>"});
    }
    EXPECT_TRUE(found.empty()) << Describe(found);
}

TEST_F(LayeringTest, NoIncludeCircleJoinsMoreThanTwoUnits) {
    const std::vector<std::vector<std::string>> circles = IncludeGraph::Circles(Sources());
    EXPECT_TRUE(circles.empty()) << Describe(circles);
}

// The checker itself, on a tree small enough to see every fault in.
TEST(IncludeGraphTest, FindsUpwardIncludesEngineIncludesAndCircles) {
    const IncludeGraph::Floors floors = {{"low"}, {"high"}};
    const std::vector<Source> sources = {
        {"game/low/A.cpp", {"game/low/A.h", "game/high/B.h"}},
        {"game/low/A.h", {}},
        {"game/high/B.cpp", {"game/high/B.h", "game/low/A.h"}},
        {"game/high/B.h", {}},
        {"game/high/C.cpp", {"game/high/D.h"}},
        {"game/high/D.cpp", {"game/high/E.h"}},
        {"game/high/E.cpp", {"game/high/C.h", "platform/core/Color.h"}},
        {"game/high/P.cpp", {"game/low/A.h"}},
        {"game/elsewhere/F.h", {}},
        {"platform/core/Color.cpp", {"game/low/A.h", "platform/core/Color.h"}},
    };
    EXPECT_EQ(IncludeGraph::Unplaced(sources, floors), std::vector<std::string>{"elsewhere"});
    EXPECT_EQ(IncludeGraph::Upward(sources, floors),
              (std::vector<Include>{{"game/low/A.cpp", "game/high/B.h"}}));
    EXPECT_EQ(IncludeGraph::IntoGameFromPlatform(sources),
              (std::vector<Include>{{"platform/core/Color.cpp", "game/low/A.h"}}));
    // A and B include each other: a pair, allowed. C, D and E close a ring of three.
    const std::vector<std::vector<std::string>> ring = {{"game/high/C", "game/high/D", "game/high/E"}};
    EXPECT_EQ(IncludeGraph::Circles(sources), ring);
}

TEST(IncludeGraphTest, PairsSharingAUnitAreNoLongerCircleButARingOfPairsIs) {
    // Two pairs around one hub: every circle is of two units.
    const std::vector<Source> star = {
        {"game/x/Hub.cpp", {"game/x/L.h", "game/x/R.h"}},
        {"game/x/L.cpp", {"game/x/Hub.h"}},
        {"game/x/R.cpp", {"game/x/Hub.h"}},
    };
    EXPECT_EQ(IncludeGraph::Circles(star), (std::vector<std::vector<std::string>>{}));
    // Three pairs closing a ring: L, R and Hub also make a circle of three.
    std::vector<Source> ring = star;
    ring[1].includes.push_back("game/x/R.h");
    ring[2].includes.push_back("game/x/L.h");
    EXPECT_EQ(IncludeGraph::Circles(ring),
              (std::vector<std::vector<std::string>>{{"game/x/Hub", "game/x/L", "game/x/R"}}));
}
} // namespace
