/*
 * Checks that the collision layers are found by name and by value in the table held by Physics,
 * and that team ids without a slot are refused. Register has to run before a lookup by name, while
 * MinionTeam works without it.
 */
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
                 {"MinionTeam_1", GameLayer::MinionTeam(TeamId::Player)},
                 {"MinionTeam_10", GameLayer::MinionTeam(TeamId{10})}};
    for (const auto& c : cases) {
        EXPECT_EQ(table.NameToLayer(c.name), c.layer) << c.name;
        EXPECT_EQ(table.LayerToName(c.layer), c.name) << c.name;
    }
    // Team numbers start at 1 and MaxTeams is itself a valid team, so the loop includes it.
    for (int team = 1; team <= TeamId::MaxTeams; ++team)
        EXPECT_EQ(table.NameToLayer("MinionTeam_" + std::to_string(team)),
                  GameLayer::MinionTeam(TeamId{team}));
}

TEST(GameLayerTest, OnlyTeamsWithASlotHaveALayer) {
    // The ids tried lie on both sides of the valid range. Throwing keeps such an id from being
    // turned into a layer that belongs to something else.
    for (const TeamId team : {TeamId::None, TeamId::Neutral, TeamId{TeamId::MaxTeams + 1}})
        EXPECT_THROW(GameLayer::MinionTeam(team), std::out_of_range) << team.id();
    EXPECT_NE(GameLayer::MinionTeam(TeamId::Player), GameLayer::MinionTeam(TeamId{2}));
}
} // namespace
