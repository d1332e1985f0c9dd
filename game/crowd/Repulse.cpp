/*
 * Widens a circle collider from radius 0 in step with the time since Awake, then destroys its own
 * object, whether or not it has a collider.
 */
#include "game/crowd/Repulse.h"

#include "platform/core/Time.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/scene/GameObject.h"

namespace {
constexpr float kLifetime = 0.25f;
// Over the lifetime the radius reaches 16 * 0.25 = 4.
constexpr float kGrowthPerSecond = 4 * 4;
} // namespace

void Repulse::Awake() {
    _startTime = Time::time;
    _col = GetComponent<CircleCollider2D>();
    if (CircleCollider2D* col = _col.get())
        col->SetRadius(0);
}

void Repulse::Update() {
    const float elapsed = Time::time - _startTime;
    if (CircleCollider2D* col = _col.get())
        col->SetRadius(elapsed * kGrowthPerSecond);
    if (elapsed > kLifetime) {
        _tween.Kill();
        Object::Destroy(&gameObject());
    }
}
