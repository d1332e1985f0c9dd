#pragma once
#include "game/features/AbstractFeature.h"

// The end-of-match variant whose buttons process the result.
class FeaturEndGameFS final : public AbstractFeature {
private:
    void OnApplyTesting() override;
};
