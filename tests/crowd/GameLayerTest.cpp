#include <gtest/gtest.h>

#include <string>

#include "game/crowd/GameLayer.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Engine.h"

namespace {
TEST(GameLayerTest, RegisteredUnderTheNamesTheContentAndMessagesUse) {
    Engine engine;
    GameLayer::Register();
    GameLayer::Register(); // every scene load registers again
    const LayerTable& table = Physics::layers();
    const struct {
        const char* name;
        Layer layer;
    } cases[] = {{"Default", Layer::Default},
                 {"Minion", GameLayer::Minion},
                 {"Obstacle", GameLayer::Obstacle},
                 {"TransparentObject", GameLayer::TransparentObject},
                 {"MinionTeam_1", GameLayer::MinionTeam(1)},
                 {"MinionTeam_10", GameLayer::MinionTeam(10)}};
    for (const auto& c : cases) {
        EXPECT_EQ(table.NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(table.LayerToName(c.layer), c.name) << c.name;
    }
    for (int team = 1; team <= GameLayer::TeamLayers; ++team)
        EXPECT_EQ(table.NameToLayer("MinionTeam_" + std::to_string(team)), GameLayer::MinionTeam(team));
}

TEST(GameLayerTest, OnlyTeamsOneToTenHaveALayer) {
    for (const int team : {-1, 0, 11})
        EXPECT_FALSE(GameLayer::HasTeamLayer(team)) << team;
    EXPECT_THROW(GameLayer::MinionTeam(0), std::out_of_range);
    EXPECT_NE(GameLayer::MinionTeam(1), GameLayer::MinionTeam(2));
}
} // namespace
