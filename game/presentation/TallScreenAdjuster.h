#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class Camera;
class RectTransform;

// On screens taller than 1:2 (width / height below 0.5), widens the camera's view and
// shrinks the given interface parts, so that nothing sits under a notch or rounded corner.
class TallScreenAdjuster final : public Component {
public:
    float canvasScale = 0.9f;
    std::vector<Ref<RectTransform>> canvasContent;
    // Empty: the camera on this object.
    Ref<Camera> mainCamera;

    // The vertical field of view that shows `factor` times the height seen with `degrees`.
    static float WidenedFieldOfView(float degrees, float factor);

private:
    void Awake() override;
};
