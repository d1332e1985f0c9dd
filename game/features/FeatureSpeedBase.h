#pragma once
#include "game/features/AbstractFeature.h"

// Other base speeds for the player and the bots.
class FeatureSpeedBase final : public AbstractFeature {
public:
    float PlayerBaseSpeed = 11;
    float BotBaseSpeed = 9;

private:
    void OnApplyTesting() override;
};
