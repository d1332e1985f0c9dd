#pragma once
#include <vector>

#include "game/spawn/Spawner.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

// What the spawner needs of a map, as the level designer laid it out.
class MapInfo final : public Component {
public:
    Ref<GameObject> Map;
    Ref<GameObject> MinionContent;
    std::vector<Ref<Spawner>> Spawners;
    std::vector<Ref<GameObject>> InterestPoints;
    std::vector<Ref<GameObject>> BotSpawns;
};
