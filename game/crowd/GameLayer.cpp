#include "game/crowd/GameLayer.h"

#include <string>

#include "platform/physics/Physics.h"

void GameLayer::Register() {
    LayerTable& table = Physics::layers();
    table.Register(Minion, "Minion");
    table.Register(Obstacle, "Obstacle");
    table.Register(TransparentObject, "TransparentObject");
    for (int team = 1; team <= TeamLayers; ++team)
        table.Register(MinionTeam(team), "MinionTeam_" + std::to_string(team));
}
