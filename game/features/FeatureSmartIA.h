#pragma once
#include "game/features/AbstractFeature.h"

// Sets the smart-bot switch and its sight width, which nothing reads yet.
class FeatureSmartIA final : public AbstractFeature {
public:
    float SightWidth = 0;

private:
    void OnApplyTesting() override;
};
