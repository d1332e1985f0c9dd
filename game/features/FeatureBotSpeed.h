#pragma once
#include "game/features/AbstractFeature.h"

// Bots that speed up over the player's first matches.
class FeatureBotSpeed final : public AbstractFeature {
public:
    float startSpeed = 8;
    float endSpeed = 10;
    float nbGames = 10; // matches until endSpeed

private:
    void OnApplyTesting() override;
};
