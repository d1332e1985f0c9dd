#pragma once
#include "game/features/AbstractFeature.h"

// Downloaded maps, one played at random.
class FeatureRandomMaps final : public AbstractFeature {
private:
    void OnApplyTesting() override;
};
