#pragma once
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

// Spins its object at a constant rate about its local axes.
class Rotate final : public Component {
public:
    float speed = 1;
    Vector3 eulerAngles; // degrees per second, before speed

private:
    void Update() override;
};
