/*
 * Clamps the blend factor, then leaves the mixing to LerpUnclamped.
 */
#include "platform/core/Color.h"

#include "platform/core/Mathf.h"

Color Color::Lerp(const Color& from, const Color& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}
