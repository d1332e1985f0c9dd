#pragma once
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/tween/TweenHandle.h"

class Transform;

// Tweens of a transform's pose, targeting its object: they die with it.
namespace TransformTweens {
TweenHandle Move(Transform& transform, const Vector3& endValue, float duration);
TweenHandle LocalMove(Transform& transform, const Vector3& endValue, float duration);
TweenHandle Scale(Transform& transform, const Vector3& endValue, float duration);
// The same scale on all three axes.
TweenHandle Scale(Transform& transform, float endValue, float duration);
TweenHandle Rotate(Transform& transform, const Quaternion& endValue, float duration);
TweenHandle LocalRotate(Transform& transform, const Quaternion& endValue, float duration);
} // namespace TransformTweens
