#pragma once
#include "game/features/AbstractFeature.h"

// How much faster the player moves when zoomed out.
class FeatureSpeedZoomCoeff final : public AbstractFeature {
public:
    float Value = 0;

private:
    void OnApplyTesting() override;
};
