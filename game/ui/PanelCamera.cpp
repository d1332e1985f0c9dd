/*
 * Moves the camera so that its subject shows beside a panel: SlideBeside turns the panel's resting
 * place into viewport fractions, PanelFraming computes the position, and Slide tweens to it.
 */
#include "game/ui/PanelCamera.h"

#include "game/ui/PanelFraming.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace PanelCamera {
void SlideBeside(GameObject* camera, const RectTransform* panel, float restingY, float span, float seconds) {
    const Camera* lens = camera ? camera->GetComponent<Camera>() : nullptr;
    if (!lens || !panel)
        return;
    // The panel where it comes to rest, wherever its slide stands now.
    Rect resting = panel->screenRect();
    // Shifts the pixel rectangle by the distance left to slide, converted from panel units. A
    // panel 2208 units high and 1104 pixels tall, still 2208 units below rest, moves up 1104
    // pixels.
    if (const float unitsHigh = panel->rect().height; unitsHigh > 0)
        resting.y += (restingY - panel->anchoredPosition().y) * resting.height / unitsHigh;
    const auto width = static_cast<float>(Screen::width), height = static_cast<float>(Screen::height);
    const Rect free = PanelFraming::FreePart(resting, width, height);
    const PanelFraming::View view{
        camera->transform().localRotation(),
        lens->fieldOfView,
        lens->aspect(),
        {free.x / width, free.y / height, free.width / width, free.height / height}};
    Slide(camera, PanelFraming::CameraPosition(view, span), seconds, nullptr);
}

void Slide(GameObject* camera, const Vector3& to, float seconds, std::function<void()> done) {
    if (!camera) {
        if (done)
            done();
        return;
    }
    // The target is local to the camera's parent, matching the local rotation that SlideBeside
    // passes to the framing.
    TweenHandle tween = TransformTweens::LocalMove(camera->transform(), to, seconds);
    if (done)
        tween.OnComplete(std::move(done));
}
} // namespace PanelCamera
