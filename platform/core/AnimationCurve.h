#pragma once
#include <vector>

#include "platform/core/Keyframe.h"

// A keyframed float curve, as designers author it: cubic Hermite between keys, flat
// (the first or last value) outside them.
class AnimationCurve {
public:
    // Inserts the key in time order and returns its index; a key at a time already
    // present is refused with -1.
    int AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return _keys; }

    // 0 for an empty curve, the value of the only key for a single key.
    float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};
