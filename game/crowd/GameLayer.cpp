/*
 * Fills the physics table with the layer names, the three fixed ones first and then one for each
 * team slot.
 */
#include "game/crowd/GameLayer.h"

#include <string>

#include "platform/physics/Physics.h"

void GameLayer::Register() {
    LayerTable& table = Physics::layers();
    table.Register(Minion, "Minion");
    table.Register(Obstacle, "Obstacle");
    table.Register(TransparentObject, "TransparentObject");
    for (int slot = 0; slot < TeamId::MaxTeams; ++slot) {
        const TeamId team = TeamId::FromSlot(slot);
        // The layer number is 3 plus the id: id 1 gets layer 4, id 10 layer 13.
        table.Register(MinionTeam(team), "MinionTeam_" + std::to_string(team.id()));
    }
}
