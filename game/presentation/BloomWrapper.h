#pragma once
#include "platform/scene/Component.h"

// The glow post-effect's switch. Our renderer draws no glow, so the calls do nothing; callers
// may make them freely.
class BloomWrapper final : public Component {
public:
    float minBloom = 0.01f;
    float maxBloom = 10;

    void Init() {}
    void Bloom(bool /*state*/, float /*duration*/) {}
    void FlashBloom(float /*duration*/) {}
};
