#pragma once
#include "game/features/AbstractFeature.h"

// Downloaded maps the player chooses among.
class FeatureSelectableMaps final : public AbstractFeature {
private:
    void OnApplyTesting() override;
};
