#include "platform/core/AnimationCurve.h"

#include <algorithm>

namespace {

bool Earlier(const Keyframe& key, float time) {
    return key.time < time;
}

// Hermite between two keys; the tangents are slopes per unit of time, so they are
// scaled by the segment's length.
float Hermite(const Keyframe& left, const Keyframe& right, float time) {
    const float span = right.time - left.time;
    const float s = (time - left.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    return h00 * left.value + h10 * span * left.outTangent + h01 * right.value + h11 * span * right.inTangent;
}

} // namespace

int AnimationCurve::AddKey(const Keyframe& key) {
    const auto place = std::lower_bound(_keys.begin(), _keys.end(), key.time, Earlier);
    if (place != _keys.end() && place->time == key.time) {
        return -1;
    }
    const auto index = place - _keys.begin();
    _keys.insert(place, key);
    return static_cast<int>(index);
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) {
        return 0;
    }
    // Written as !(time > first) so that NaN lands here too.
    if (!(time > _keys.front().time)) {
        return _keys.front().value;
    }
    if (time >= _keys.back().time) {
        return _keys.back().value;
    }
    // First key after `time`; both it and the one before exist by the tests above.
    const auto right = std::upper_bound(_keys.begin(), _keys.end(), time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    return Hermite(*(right - 1), *right, time);
}
