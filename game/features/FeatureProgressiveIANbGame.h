#pragma once
#include "game/features/AbstractFeature.h"

// How many matches the bots' adaptation takes to reach full weight.
class FeatureProgressiveIANbGame final : public AbstractFeature {
public:
    int NbGame = 0;

private:
    void OnApplyTesting() override;
};
