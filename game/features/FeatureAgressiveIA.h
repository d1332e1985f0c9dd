#pragma once
#include "game/features/AbstractFeature.h"

// How often a bot hunts a smaller crowd it sees.
class FeatureAgressiveIA final : public AbstractFeature {
public:
    float Agressivity = 0.5f;

private:
    void OnApplyTesting() override;
};
