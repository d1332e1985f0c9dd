/*
 * Aims a screen-edge warning arrow at a world position and plays its short life. SetWorldPosition
 * projects the position through the main camera and turns the arrow, or destroys it when the
 * position is already well inside the view. Bump scales the arrow in and out and destroys it at
 * the end. The sequence handle is kept so that OnDestroy can stop the animation.
 */
#include "game/ui/UIDangerArrow.h"

#include <cmath>
#include <numbers>

#include "game/crowd/MinionManager.h"
#include "platform/core/Quaternion.h"
#include "platform/graphics/Camera.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

namespace {
constexpr float kInsideMin = 0.05f;
constexpr float kInsideMax = 0.95f;
constexpr float kPopSeconds = 0.2f;
constexpr float kHoldSeconds = 0.1f;

TweenHandle ScaleTo(Transform& transform, float scale, float duration) {
    return Tween::To([&transform] { return transform.localScale(); },
                     [&transform](const Vector3& value) { transform.SetLocalScale(value); },
                     Vector3{scale, scale, scale}, duration);
}

void KeepUpright(const Ref<GameObject>& object) {
    if (GameObject* o = object.get())
        o->transform().SetRotation(Quaternion::identity());
}
} // namespace

float UIDangerArrow::Angle(float x, float y) {
    const float degrees = std::atan2(y, x) * 180 / std::numbers::pi_v<float>;
    // Adding 360 keeps the sum positive, as fmod keeps the sign of its input. A vector pointing
    // right gives 0 - 90 + 360 = 270; one pointing left gives 450, so 90.
    return std::fmod(degrees - 90 + 360, 360.0f);
}

void UIDangerArrow::SetWorldPosition(const Vector3& worldPos) {
    _mainCamera = Camera::main();
    const Camera* camera = _mainCamera.get();
    if (!camera)
        return;
    const Vector3 v = camera->WorldToViewportPoint({worldPos.x, worldPos.y, worldPos.z + offset});
    float x = v.x, y = v.y;
    // Behind the player the projection is of little use: the warning runs along the bottom edge.
    const MinionManager* minions = MinionManager::Find();
    const GameObject* player = minions ? minions->Player.get() : nullptr;
    if (player && worldPos.y < player->transform().position().y - FarBelow) {
        x = -v.x;
        // Zero is below kInsideMin, so a position handled here cannot pass the test for being in
        // view.
        y = 0;
    }
    if (x >= kInsideMin && x <= kInsideMax && y >= kInsideMin && y <= kInsideMax) {
        Object::Destroy(&gameObject());
        return;
    }
    if (RectTransform* root = references.RectRoot.get())
        root->transform().SetLocalRotation(Quaternion::Euler(0, 0, Angle(x, y) + 180));
    // After the root has turned, since its turn would carry these two along.
    KeepUpright(references.Circle);
    KeepUpright(references.Sign);
}

void UIDangerArrow::Bump() {
    Transform& t = transform();
    t.SetLocalScale(Vector3::zero());
    _bumpSeq = Sequence::Create()
                   .Append(ScaleTo(t, 1, kPopSeconds).SetEase(Ease::OutBack))
                   .AppendInterval(kHoldSeconds)
                   .Append(ScaleTo(t, 0, kPopSeconds))
                   .OnComplete([this] { Object::Destroy(&gameObject()); })
                   .SetTarget(*this);
}

void UIDangerArrow::OnDestroy() {
    // The steps hold this object and its transform, so none may run once it is gone.
    _bumpSeq.Kill();
}
