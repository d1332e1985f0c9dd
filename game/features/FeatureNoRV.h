#pragma once
#include "game/features/AbstractFeature.h"

// Fewer rewarded-video offers: none at all, or only one of the two.
class FeatureNoRV final : public AbstractFeature {
public:
    enum class NoRVType { NoRV = 0, OnlyReward = 1, OnlyStartBigger = 2 };

    NoRVType type = NoRVType::NoRV;

private:
    void OnApplyTesting() override;
};
