#pragma once
#include <optional>
#include <vector>

#include "game/spawn/MapPopulation.h"
#include "game/spawn/Spawner.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// What the spawner needs of a map, as the level designer laid it out. A designer groups
// zones and points freely: every node under an element counts, the element included.
class MapInfo final : public Component {
public:
    // Activated while the map is in use.
    Ref<GameObject> Map;
    // Parent of the map's leaders, crowns and minions.
    Ref<GameObject> MinionContent;
    // The random obstacle placer, when the map has one: built inactive, it places its
    // obstacles when the map is first shown, before the leaders stand on it.
    Ref<GameObject> Obstacles;
    // The leaders' spawn points, on the map's edges.
    std::vector<Ref<Spawner>> Spawners;
    std::vector<Ref<GameObject>> InterestPoints;
    std::vector<Ref<GameObject>> BotSpawns;
    // The side of the map's square, centred on the origin; 0 when not known.
    float Size = 0;
    // The map's own unit count and refill; without it the spawner keeps its own.
    std::optional<MapPopulation> Population;

    // Discs where neutral minions are scattered: centred on the node, of radius half its
    // x scale.
    std::vector<GameObject*> ScatterZones() const;
    // Where wanderers head for and refills appear, in world space.
    std::vector<Vector3> InterestPositions() const;
};
