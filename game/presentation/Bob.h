#pragma once
#include "platform/scene/Component.h"

// Floats its object up and down about where it started, on game time.
class Bob final : public Component {
public:
    float amplitude = 0.15f; // world units above and below
    float period = 2;        // seconds for a full rise and fall

private:
    void Awake() override;
    void Update() override;

    float _restHeight = 0;
};
