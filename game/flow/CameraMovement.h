#pragma once
#include "platform/scene/Component.h"

// Circles its object around the world origin, about the world's up axis, at a steady
// rate: a slow fly-around for whatever the level designer puts it on.
class CameraMovement final : public Component {
private:
    void Update() override;
};
