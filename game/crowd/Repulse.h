#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/TweenHandle.h"

class CircleCollider2D;

// A short push: a circle that grows for a quarter of a second, then goes away.
class Repulse final : public Component {
private:
    void Awake() override;
    void Update() override;

    float _startTime = 0;
    Ref<CircleCollider2D> _col;
    TweenHandle _tween;
};
