/*
 * Adjusts the scene once, on waking: below the tallest aspect it widens the camera's angle and
 * scales down the listed interface parts, and otherwise it changes nothing.
 */
#include "game/presentation/TallScreenAdjuster.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr float kTallestAspect = 0.5f;
// How much more of the map's height a tall screen shows.
constexpr float kViewGrowth = 1.214f;
} // namespace

float TallScreenAdjuster::WidenedFieldOfView(float degrees, float factor) {
    // Visible height grows with the tangent of the half angle, not with the angle itself: 60
    // degrees and a factor of 1.214 give about 70, not 72.8.
    const float halfHeight = std::tan(degrees * 0.5f * Mathf::Deg2Rad) * factor;
    return 2 * std::atan(halfHeight) * Mathf::Rad2Deg;
}

void TallScreenAdjuster::Awake() {
    if (!mainCamera)
        mainCamera = GetComponent<Camera>();
    Camera* camera = mainCamera.get();
    if (!camera || camera->aspect() >= kTallestAspect)
        return;
    camera->fieldOfView = WidenedFieldOfView(camera->fieldOfView, kViewGrowth);
    for (const Ref<RectTransform>& rect : canvasContent)
        if (rect)
            rect->transform().SetLocalScale(Vector3{canvasScale, canvasScale, canvasScale});
}
