#pragma once
#include "game/features/AbstractFeature.h"

// The easier rank table in place of the usual one.
class FeatureEasierRank final : public AbstractFeature {
private:
    void OnApplyTesting() override;
};
