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

// Includes that still run up the floors, to be turned around with an event, an interface or
// a value handed in. The list only shrinks: a new upward include fails, and so does an entry
// that no longer stands.
const std::vector<Include> kNotYetTurned = {};

// Groups of units an include circle of more than two still joins (see Circles): the
// registry, its units and leaders call one another.
const std::vector<std::vector<std::string>> kCirclesNotYetCut = {
    {"game/crowd/MinionBase", "game/crowd/MinionDatas", "game/crowd/MinionLeader",
     "game/crowd/MinionManager"},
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

bool Contains(const std::vector<Include>& includes, const Include& include) {
    return std::find(includes.begin(), includes.end(), include) != includes.end();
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

TEST_F(LayeringTest, NoIncludeRunsUpTheFloors) {
    const std::vector<Include> upward = IncludeGraph::Upward(Sources(), kFloors);
    std::vector<Include> added, gone;
    for (const Include& include : upward)
        if (!Contains(kNotYetTurned, include))
            added.push_back(include);
    for (const Include& include : kNotYetTurned)
        if (!Contains(upward, include))
            gone.push_back(include);
    EXPECT_TRUE(added.empty()) << "includes up the floors:" << Describe(added);
    EXPECT_TRUE(gone.empty()) << "turned around, to strike from the list:" << Describe(gone);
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
    EXPECT_EQ(IncludeGraph::Circles(Sources(), kNotYetTurned), kCirclesNotYetCut)
        << Describe(IncludeGraph::Circles(Sources(), kNotYetTurned));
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
    EXPECT_EQ(IncludeGraph::Circles(sources, {{"game/high/D.cpp", "game/high/E.h"}}),
              (std::vector<std::vector<std::string>>{}));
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
