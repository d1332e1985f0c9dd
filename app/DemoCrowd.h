#pragma once
#include <vector>

#include "platform/scene/Component.h"

class Transform;

// Walks the demonstration scene's units round their circles; Escape ends the demonstration.
class DemoCrowd final : public Component {
public:
    struct Walker {
        Transform* unit;
        float radius;
        float angle; // radians around the centre
        float speed; // units per second, negative: clockwise
    };

    std::vector<Walker> walkers;

private:
    void Update() override;
};
