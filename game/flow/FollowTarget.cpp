/*
 * Moves an object toward its target once a frame, then applies the axis locks and the x range.
 * LateUpdate picks one mode: a running ease wins over the constant blend, and only when both are
 * off does the object snap to the aim and possibly turn. SetTarget can restart the ease.
 */
#include "game/flow/FollowTarget.h"

#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"
#include "platform/tween/TransformTweens.h"

namespace {
constexpr float kTurnSeconds = 0.5f;
}

void FollowTarget::SetTarget(GameObject* target) {
    if (lerping)
        lerpTime = 0;
    references.target = target;
}

void FollowTarget::LateUpdate() {
    const GameObject* target = references.target.get();
    if (!target)
        return;
    const Vector3 start = transform().position();
    const Vector3 aim = target->transform().position() + references.offset;
    Vector3 position = aim;
    if (lerpTime > -1) {
        // The start is read afresh each frame, so progress is a share of the distance still left:
        // at 0.5, half of it. Past 1 the ease switches itself off.
        lerpTime += lerpSpeed * Time::deltaTime;
        position = Vector3::Lerp(start, aim, lerpTime);
        if (lerpTime > 1)
            lerpTime = -1;
    } else if (moveSpeed > -1) {
        position = Vector3::Lerp(start, aim, moveSpeed * Time::deltaTime);
    } else if (followRotation) {
        Turn(target->transform());
    }
    transform().SetPosition(Clamped(position, start));
    if (CameraMovedCallback)
        CameraMovedCallback();
}

void FollowTarget::OnDestroy() {
    rotationSequence.Kill();
}

void FollowTarget::Turn(const Transform& target) {
    const Quaternion wanted = Quaternion::Euler(target.eulerAngles() + references.offsetRotation);
    if (!smoothRotation) {
        transform().SetRotation(wanted);
        return;
    }
    const float heading = wanted.eulerAngles().z;
    // Small wobbles of the heading would restart the turn every frame and stall it.
    if (Mathf::Abs(currentAngle - heading) <= minSmoothAngle && currentAngle != 0)
        return;
    // From a stored 40 with minSmoothAngle 10, a heading of 45 is ignored and 55 restarts the
    // turn.
    currentAngle = heading;
    rotationSequence.Kill();
    rotationSequence = Sequence::Create();
    rotationSequence.Append(TransformTweens::Rotate(transform(), wanted, kTurnSeconds))
        .SetTarget(gameObject());
}

Vector3 FollowTarget::Clamped(Vector3 position, const Vector3& start) const {
    if (lockX)
        position.x = start.x;
    if (lockY)
        position.y = start.y;
    // The range comes after the lock, so a locked x outside it still moves inside.
    if (useRangeX) {
        if (position.x > rangeX.y)
            position.x = rangeX.y;
        if (position.x < rangeX.x)
            position.x = rangeX.x;
    }
    return position;
}
