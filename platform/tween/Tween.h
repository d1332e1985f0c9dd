#pragma once
#include <functional>

#include "platform/core/Color.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/tween/TweenHandle.h"

// Starts tweens of a value reached through a getter and a setter. The start value is read
// when the tween starts (after its delay); the default ease is OutQuad; rotations follow
// the shorter arc at constant angular speed. The tween first advances at the next
// TweenManager::Update; a duration of 0 ends there, on the end value.
class Tween {
public:
    static TweenHandle To(std::function<float()> getter, std::function<void(const float&)> setter,
                          float endValue, float duration);
    static TweenHandle To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter,
                          const Vector2& endValue, float duration);
    static TweenHandle To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                          const Vector3& endValue, float duration);
    static TweenHandle To(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                          const Quaternion& endValue, float duration);
    static TweenHandle To(std::function<Color()> getter, std::function<void(const Color&)> setter,
                          const Color& endValue, float duration);

private:
    template <class T>
    static TweenHandle Start(std::function<T()> getter, std::function<void(const T&)> setter,
                             const T& endValue, float duration);
};
