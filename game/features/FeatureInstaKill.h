#pragma once
#include "game/features/AbstractFeature.h"

// A larger crowd touching a leader's repulse zone kills it.
class FeatureInstaKill final : public AbstractFeature {
private:
    void OnApplyTesting() override;
};
