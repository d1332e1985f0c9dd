#pragma once
#include "game/features/AbstractFeature.h"

// The game in English whatever the player's language.
class FeatureTranslation final : public AbstractFeature {
private:
    void OnApplyTesting() override;
};
