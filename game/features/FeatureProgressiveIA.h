#pragma once
#include "game/features/AbstractFeature.h"
#include "platform/core/AnimationCurve.h"

// Bots whose sight follows the player's recent results.
class FeatureProgressiveIA final : public AbstractFeature {
public:
    AnimationCurve Curve; // adaptation input 0..1 -> sight factor 0..1

private:
    void OnApplyTesting() override;
};
