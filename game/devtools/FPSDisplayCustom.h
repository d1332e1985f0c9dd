#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// A frame-rate read-out for tuning sessions: the drawing's frame time, smoothed, shown as
// frames per second, with the simulation's steps a second beneath it.
class FPSDisplayCustom final : public Component {
public:
    float deltaTime = 0;
    Ref<Text> TextFps;

private:
    void Update() override;
};
