#include <gtest/gtest.h>

#include "platform/physics/LayerMask.h"

namespace {
TEST(LayerMaskTest, NamesAndLayersMapBothWays) {
    struct Case {
        const char* name;
        int layer;
    };
    for (const Case c : {Case{"Default", 0}, Case{"Minion", 1}, Case{"Obstacle", 2},
                         Case{"TransparentObject", 3}, Case{"MinionTeam_1", 4}, Case{"MinionTeam_10", 13}}) {
        EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(LayerMask::LayerToName(c.layer), c.name) << c.layer;
    }
    for (const int team : {1, 2, 5, 10})
        EXPECT_EQ(LayerMask::LayerToName(LayerMask::NameToLayer("MinionTeam_" + std::to_string(team))),
                  "MinionTeam_" + std::to_string(team));
}

TEST(LayerMaskTest, UnknownNamesAndLayersAreRefused) {
    for (const char* name : {"", "minion", "MinionTeam_0", "MinionTeam_11", "Obstacle "})
        EXPECT_EQ(LayerMask::NameToLayer(name), -1) << name;
    for (const int layer : {-1, 14, 31, 32})
        EXPECT_EQ(LayerMask::LayerToName(layer), "") << layer;
}

TEST(LayerMaskTest, GetMaskSetsOneBitPerKnownName) {
    EXPECT_EQ(LayerMask::GetMask("Minion"), 1 << 1);
    EXPECT_EQ(LayerMask::GetMask("Obstacle", "TransparentObject"), (1 << 2) | (1 << 3));
    EXPECT_EQ(LayerMask::GetMask("Obstacle", "NoSuchLayer"), 1 << 2);
    EXPECT_EQ(LayerMask::GetMask("Obstacle", "Obstacle"), 1 << 2);
    EXPECT_EQ(LayerMask::GetMask(std::string("MinionTeam_10")), 1 << 13);
    EXPECT_TRUE(LayerMask::Contains(LayerMask::GetMask("Minion", "Obstacle"), 2));
    EXPECT_FALSE(LayerMask::Contains(LayerMask::GetMask("Minion"), 2));
    EXPECT_FALSE(LayerMask::Contains(~0, 40));
}
} // namespace
