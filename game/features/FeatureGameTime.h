#pragma once
#include "game/features/AbstractFeature.h"

// Another match length, with every speed and turn rate scaled.
class FeatureGameTime final : public AbstractFeature {
public:
    int Duree = 90; // seconds
    float GlobalAccelerationCoef = 1.15f;

private:
    void OnApplyTesting() override;
};
