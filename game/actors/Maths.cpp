#include "game/actors/Maths.h"

#include <cmath>

#include "platform/core/Mathf.h"

float Maths::Vector2ToAngle(float x, float y) {
    // Single precision throughout, so that the headings match the authored tables exactly.
    return std::fmod(std::atan2(y, x) * Mathf::Rad2Deg - 90.0f + 360.0f, 360.0f);
}
