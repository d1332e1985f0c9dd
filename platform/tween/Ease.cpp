/*
 * Maps linear progress to eased progress with one closed formula per shape and no stored state.
 */
#include "platform/tween/Ease.h"

namespace {
// The classic back overshoot: about 10% past the end.
constexpr float kBackOvershoot = 1.70158f;
} // namespace

float ApplyEase(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return t * (2 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InBack:
        return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::OutBack: {
        const float u = t - 1;
        // At t = 0, u is -1, so this gives (-2.70158 + 1.70158) + 1 = 0.
        return u * u * ((kBackOvershoot + 1) * u + kBackOvershoot) + 1;
    }
    }
    return t;
}
