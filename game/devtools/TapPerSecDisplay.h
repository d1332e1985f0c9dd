#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// Counts the touches that began within the last second and shows the count in a label.
class TapPerSecDisplay final : public Component {
public:
    std::vector<float> taps; // times since the scene load of touches that began
    float tapsPerSecond = 0;
    Ref<Text> label;

private:
    void Update() override;
    void LateUpdate() override;
    void ForgetOldTaps();
};
