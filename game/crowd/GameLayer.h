#pragma once
#include <stdexcept>

#include "game/crowd/TeamId.h"
#include "platform/scene/Layer.h"

// The game's physics layers. Their names are the physics layer table's: Register() gives
// them at start.
namespace GameLayer {
inline constexpr Layer Minion{1};
inline constexpr Layer Obstacle{2};
// Occluders that hide the player's leader without being obstacles.
inline constexpr Layer TransparentObject{3};

// One layer per team with a slot, "MinionTeam_1" to "MinionTeam_10", after the others.
constexpr Layer MinionTeam(TeamId team) {
    if (!team.HasSlot())
        throw std::out_of_range("no team layer for this team");
    return Layer{static_cast<uint8_t>(static_cast<int>(TransparentObject) + team.id())};
}

// Names every layer above in the physics layer table.
void Register();
} // namespace GameLayer
