#pragma once
#include "game/features/AbstractFeature.h"

// The player's leader keeps its heading when the stick is let go.
class FeatureSmoothRotation final : public AbstractFeature {
private:
    void OnApplyTesting() override;
};
