/*
 * Computes the height from the clock rather than adding steps, so errors do not build up; x and y
 * are kept.
 */
#include "game/presentation/Bob.h"

#include <cmath>
#include <numbers>

#include "platform/core/Time.h"
#include "platform/scene/Transform.h"

void Bob::Awake() {
    _restHeight = transform().localPosition().z;
}

void Bob::Update() {
    Vector3 position = transform().localPosition();
    // With period 2 the top comes at 0.5 s.
    const float phase = 2 * std::numbers::pi_v<float> * Time::time / period;
    position.z = _restHeight - amplitude * std::sin(phase); // up is -z
    transform().SetLocalPosition(position);
}
