/*
 * Checks the set of layers used to filter physics queries and the table that maps layers to names.
 * The mask tests cover membership, union, equality and the limit at LayerCount. The table tests
 * register names, look them up in both directions, and expect a std::logic_error for an unknown
 * name or a conflicting registration, with the table left as it was.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/physics/LayerMask.h"
#include "platform/physics/LayerTable.h"

namespace {
constexpr Layer kUnits{1};
constexpr Layer kBuildings{2};
constexpr Layer kLast{LayerMask::LayerCount - 1};
// The first index past the end: valid layers run from 0 to LayerCount - 1.
constexpr Layer kBeyond{LayerMask::LayerCount};

TEST(LayerMaskTest, HoldsExactlyTheLayersItIsBuiltFrom) {
    // constexpr here and static_assert below make the compiler itself evaluate the constructor and
    // Contains.
    constexpr LayerMask units{kUnits};
    static_assert(units.Contains(kUnits) && !units.Contains(kBuildings) && !units.Contains(Layer::Default));
    const LayerMask both{kUnits, kBuildings};
    EXPECT_TRUE(both.Contains(kUnits));
    EXPECT_TRUE(both.Contains(kBuildings));
    EXPECT_FALSE(both.Contains(kLast));
    // Order and repeats make no difference to a mask. The extra parentheses keep the macro from
    // splitting its arguments at the commas inside the braces.
    EXPECT_EQ(both, (LayerMask{kBuildings, kUnits, kUnits}));
    EXPECT_EQ(LayerMask{kUnits} | LayerMask{kBuildings}, both);
    EXPECT_TRUE(LayerMask{kLast}.Contains(kLast));
    EXPECT_FALSE(LayerMask{}.Contains(Layer::Default)) << "an empty mask is asked for, never a fallback";
}

TEST(LayerMaskTest, EveryLayerButNoneBeyondTheMask) {
    for (int index = 0; index < LayerMask::LayerCount; ++index)
        EXPECT_TRUE(LayerMask::All().Contains(static_cast<Layer>(index))) << index;
    // Asking about a layer out of range is answered with false, while building a mask from one
    // throws.
    EXPECT_FALSE(LayerMask::All().Contains(kBeyond));
    EXPECT_THROW(LayerMask({kUnits, kBeyond}), std::out_of_range);
}

TEST(LayerTableTest, NamesAndLayersMapBothWays) {
    LayerTable table;
    table.Register(kUnits, "Minion");
    table.Register(kLast, "Far");
    const struct {
        Layer layer;
        const char* name;
    } cases[] = {{Layer::Default, "Default"}, {kUnits, "Minion"}, {kLast, "Far"}};
    // Default is found although this test never registers it: a new table already has it.
    for (const auto& c : cases) {
        EXPECT_EQ(table.NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(table.LayerToName(c.layer), c.name) << c.name;
    }
    EXPECT_EQ(table.LayerToName(kBuildings), "2") << "a layer without a name shows its number";
    // Repeating the same pair of layer and name is accepted; only a conflicting pair is an error.
    table.Register(kUnits, "Minion"); // again, as at every scene load
    EXPECT_EQ(table.NameToLayer("Minion"), kUnits);
}

TEST(LayerTableTest, AnUnknownNameIsAnErrorThatNamesIt) {
    LayerTable table;
    table.Register(kUnits, "Minion");
    // Matching is exact: the wrong case and a trailing space count as unknown, as do the empty
    // name and one never registered.
    for (const char* name : {"", "minion", "Minion ", "Obstacle"}) {
        try {
            table.NameToLayer(name);
            ADD_FAILURE() << name << " was found";
        } catch (const std::logic_error& error) {
            // The name must stand in double quotes in the message, which keeps a trailing space
            // visible and gives the empty name something to search for.
            EXPECT_NE(std::string(error.what()).find('"' + std::string(name) + '"'), std::string::npos)
                << error.what();
        }
    }
}

TEST(LayerTableTest, MistakesInTheGamesListAreRefused) {
    const struct {
        const char* what;
        Layer layer;
        const char* name;
    } cases[] = {
        {"an empty name", kBuildings, ""},
        {"a layer beyond the mask", kBeyond, "Beyond"},
        {"a name another layer has", kBuildings, "Minion"},
        {"a second name for a layer", kUnits, "Unit"},
        {"the engine's own name", kBuildings, "Default"},
    };
    for (const auto& c : cases) {
        // A new table for each case, so that no case can be refused because of an earlier one.
        LayerTable table;
        table.Register(kUnits, "Minion");
        EXPECT_THROW(table.Register(c.layer, c.name), std::logic_error) << c.what;
        EXPECT_EQ(table.NameToLayer("Minion"), kUnits) << c.what << ": the table is unchanged";
        EXPECT_EQ(table.LayerToName(kBuildings), "2") << c.what << ": the table is unchanged";
    }
}
} // namespace
