/*
 * Builds each pose tween from a getter and a setter on the transform, passes them to Tween::To and
 * ties the result to the transform's game object. The world and local variants differ only in
 * which pair of accessors they use.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"

namespace TransformTweens {

TweenHandle Move(Transform& transform, const Vector3& endValue, float duration) {
    // The lambdas keep this raw pointer for the whole tween. SetTarget is what protects it: the
    // manager asks whether the target is alive before it advances the tween.
    Transform* const t = &transform;
    return Tween::To([t] { return t->position(); }, [t](const Vector3& value) { t->SetPosition(value); },
                     endValue, duration)
        .SetTarget(transform.gameObject());
}

TweenHandle LocalMove(Transform& transform, const Vector3& endValue, float duration) {
    Transform* const t = &transform;
    // Values are relative to the parent, so a parent that moves meanwhile carries the object
    // along.
    return Tween::To([t] { return t->localPosition(); },
                     [t](const Vector3& value) { t->SetLocalPosition(value); }, endValue, duration)
        .SetTarget(transform.gameObject());
}

TweenHandle Scale(Transform& transform, const Vector3& endValue, float duration) {
    Transform* const t = &transform;
    return Tween::To([t] { return t->localScale(); }, [t](const Vector3& value) { t->SetLocalScale(value); },
                     endValue, duration)
        .SetTarget(transform.gameObject());
}

TweenHandle Scale(Transform& transform, float endValue, float duration) {
    // Each axis starts from its own current scale, so (1, 2, 3) with an end value of 2 finishes at
    // (2, 2, 2).
    return Scale(transform, Vector3{endValue, endValue, endValue}, duration);
}

TweenHandle Rotate(Transform& transform, const Quaternion& endValue, float duration) {
    Transform* const t = &transform;
    return Tween::To([t] { return t->rotation(); }, [t](const Quaternion& value) { t->SetRotation(value); },
                     endValue, duration)
        .SetTarget(transform.gameObject());
}

TweenHandle LocalRotate(Transform& transform, const Quaternion& endValue, float duration) {
    Transform* const t = &transform;
    return Tween::To([t] { return t->localRotation(); },
                     [t](const Quaternion& value) { t->SetLocalRotation(value); }, endValue, duration)
        .SetTarget(transform.gameObject());
}

} // namespace TransformTweens
