#pragma once
#include "game/features/AbstractFeature.h"

// A cheaper physics step.
class FeaturePhysicsOptims final : public AbstractFeature {
private:
    void OnApplyTesting() override;
};
