/*
 * Funnels the overloads for each value type into one template, which creates a ValueTweener, gives
 * it to TweenManager and wraps the returned id in a handle. The manager owns the tweener, so
 * dropping the handle does not stop the tween.
 */
#include "platform/tween/Tween.h"

#include <memory>

#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTweener.h"

TweenHandle Tween::To(std::function<float()> getter, std::function<void(const float&)> setter, float endValue,
                      float duration) {
    // T is deduced from the getter, setter and end value together, so all three must agree on the
    // type.
    return Start(std::move(getter), std::move(setter), endValue, duration);
}

TweenHandle Tween::To(std::function<Vector2()> getter, std::function<void(const Vector2&)> setter,
                      const Vector2& endValue, float duration) {
    return Start(std::move(getter), std::move(setter), endValue, duration);
}

TweenHandle Tween::To(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                      const Vector3& endValue, float duration) {
    return Start(std::move(getter), std::move(setter), endValue, duration);
}

TweenHandle Tween::To(std::function<Quaternion()> getter, std::function<void(const Quaternion&)> setter,
                      const Quaternion& endValue, float duration) {
    return Start(std::move(getter), std::move(setter), endValue, duration);
}

TweenHandle Tween::To(std::function<Color()> getter, std::function<void(const Color&)> setter,
                      const Color& endValue, float duration) {
    return Start(std::move(getter), std::move(setter), endValue, duration);
}

// The template is private and defined here, so a new value type needs its own To overload in this
// file.
template <class T>
TweenHandle Tween::Start(std::function<T()> getter, std::function<void(const T&)> setter, const T& endValue,
                         float duration) {
    return TweenHandle(TweenManager::Add(
        std::make_unique<ValueTweener<T>>(std::move(getter), std::move(setter), endValue, duration)));
}
