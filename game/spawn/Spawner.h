#pragma once
#include "game/spawn/DIRECTION.h"
#include "platform/scene/Component.h"

// A leader spawn point of a map, on one of its edges.
class Spawner final : public Component {
public:
    DIRECTION Direction = DIRECTION::TOP;
};
